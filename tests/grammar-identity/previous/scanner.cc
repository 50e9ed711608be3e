// External scanner of the Zanther grammar.
//
// Zanther's structure is carried by layout. Two spaces of indentation make
// one level; a deeper line opens a region (meta block, body, implicit outer
// environment) and a shallower one closes it. A single line end continues a
// paragraph, one blank line separates the elements of a block and two or more
// blank lines separate larger pieces. Running text, verbatim bodies and
// comment lines cannot be described by fixed patterns either. This scanner
// produces those tokens; nothing is ever skipped as whitespace, so every
// space and line break belongs to the token that consumed it.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "runtime_lexer.h"
#include "tree_sitter/parser.h"
#include "unicode_classes.h"

namespace {

// In exactly the order of the grammar's `externals`.
enum TokenType {
    TEXT_NO_SPACE_NO_DOT,
    TEXT,
    FRAGILE_OUTER_ENVIRONMENT_BODY,
    COMMENT,
    VERBOSE_INNER_ENVIRONMENT_META,
    EX_INDENT,
    EX_DEDENT,
    EX_NEWLINE,
    EX_EMPTY_LINE,
    EX_MULTI_EMPTY_LINE,
    ERROR_SENTINEL,
};

// The serialized state keeps each level in one signed byte.
constexpr int kMaxIndentation = 127;
// A run of this many quotes in running text can only open verbose inner
// environments, each inside the one before. The parse stack would grow by
// one entry per quote, and the syntax error that ends such a run wraps the
// stack into one node, whose child count the runtime keeps in 16 bits: some
// 65,530 quotes made it wrap, and releasing the tree freed memory twice.
constexpr int kMaxQuoteRun = 128;

bool isAsciiLetter(int32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLetter(int32_t c) {
    if (c < 128)
        return isAsciiLetter(c);
    return zanther_unicode::inRanges(zanther_unicode::kLetterRanges, c);
}

bool isLowercase(int32_t c) {
    if (c < 128)
        return c >= 'a' && c <= 'z';
    return zanther_unicode::inRanges(zanther_unicode::kLowercaseRanges, c);
}

bool isAlphanumeric(int32_t c) {
    if (c < 128)
        return isAsciiLetter(c) || (c >= '0' && c <= '9');
    return zanther_unicode::inRanges(zanther_unicode::kAlphanumericRanges, c);
}

class Scanner {
public:
    int16_t indentation = 0;
    int16_t unprocessedIndentation = -1;
    // Spaces counted on the line being examined; lives for one scan call.
    int32_t spaceCount = 0;
    // Working storage of one scan call: the byte column where it began and
    // the characters it has advanced over since, up to the first line break.
    uint32_t startByteColumnValue = 0;
    uint32_t advancedSinceStart = 0;
    bool crossedLineBreak = false;
    // The start's column in characters, once it had to be asked for.
    int64_t startColumnValue = -1;

    bool scan(TSLexer* lexer, const bool* valid);
    bool handleUnprocessedIndentation(TSLexer* lexer, const bool* valid);
    bool consumeComment(TSLexer* lexer);
    bool onNewline(TSLexer* lexer);
    void advance(TSLexer* lexer);
    bool scanText(TSLexer* lexer, const bool* valid);
    bool scanFragile(TSLexer* lexer);
    bool refuseQuoteRun(TSLexer* lexer, const bool* valid);
    bool isOperatorColonOp(TSLexer* lexer, int& consumed, int& separators, char op);

    unsigned serialize(char* buffer) const {
        buffer[0] = static_cast<char>(indentation & 0xFF);
        buffer[1] = static_cast<char>(unprocessedIndentation & 0xFF);
        return 2;
    }

    void deserialize(const char* buffer, unsigned length) {
        indentation = 0;
        unprocessedIndentation = -1;
        spaceCount = 0;
        if (length == 0)
            return;
        indentation = static_cast<int8_t>(buffer[0]);
        if (length > 1)
            unprocessedIndentation = static_cast<int8_t>(buffer[1]);
    }

private:
    static bool atEnd(TSLexer* lexer) { return lexer->eof(lexer); }
    // The lookahead character, or 0 at the end of input (where the lexer may
    // still hold a stale character).
    static int32_t peek(TSLexer* lexer) { return atEnd(lexer) ? 0 : lexer->lookahead; }
    static void markEnd(TSLexer* lexer) { lexer->mark_end(lexer); }
    bool atLineStartOrEnd(TSLexer* lexer) { return atEnd(lexer) || byteColumn(lexer) == 0; }
    bool startedWithin(TSLexer* lexer, uint32_t columns);
    uint32_t startColumn(TSLexer* lexer);
    bool isIndentBoundary(int spaces) const { return spaces == 2 * indentation || spaces == 2 * indentation + 2; }
    // Whether the token began within the current level's indentation (or the
    // scan has crossed a line break).
    bool atLineStart(TSLexer* lexer, int newlines) {
        return newlines > 0 || startedWithin(lexer, static_cast<uint32_t>(2 * indentation));
    }
    void rawAdvance(TSLexer* lexer);
    int lineStart(TSLexer* lexer);
    int skipBlankLines(TSLexer* lexer, int& newlines);
    void countSpaces(TSLexer* lexer);
    bool report(TSLexer* lexer, TokenType token) {
        lexer->result_symbol = token;
        return true;
    }
};

// Whether the scan began at most `columns` characters into its line. The
// byte column settles it unless the line's first bytes may hold multi-byte
// characters; only then is the lexer asked, and its answer costs a re-read of
// those few bytes (at most four per character) and of what this call consumed.
bool Scanner::startedWithin(TSLexer* lexer, uint32_t columns) {
    if (startByteColumnValue <= columns)
        return true;
    if (startByteColumnValue / 4 > columns)
        return false;
    return startColumn(lexer) <= columns;
}

// The start's column in characters: the lexer's column less what this call
// advanced over, asked before the first line break is crossed.
uint32_t Scanner::startColumn(TSLexer* lexer) {
    if (startColumnValue < 0) {
        const uint32_t current = atEnd(lexer) ? advancedSinceStart : lexer->get_column(lexer);
        startColumnValue = current >= advancedSinceStart ? current - advancedSinceStart : 0;
    }
    return static_cast<uint32_t>(startColumnValue);
}

void Scanner::rawAdvance(TSLexer* lexer) {
    if (atEnd(lexer))
        return;
    if (peek(lexer) == '\n' && !crossedLineBreak) {
        if (startByteColumnValue > 0 && startByteColumnValue <= 4 * 2 * kMaxIndentation + 8)
            startColumn(lexer);
        crossedLineBreak = true;
    }
    advancedSinceStart++;
    lexer->advance(lexer, false);
}

// A comment line ("%" in the first column) that directly follows a line break
// belongs to the token that consumes the break: advancing over a line break
// also takes every comment line right after it, each with its own break.
void Scanner::advance(TSLexer* lexer) {
    int32_t previous = peek(lexer);
    rawAdvance(lexer);
    while (previous == '\n' && peek(lexer) == '%') {
        while (!atEnd(lexer) && peek(lexer) != '\n') rawAdvance(lexer);
        if (atEnd(lexer))
            return;
        rawAdvance(lexer);
    }
}

// The line-start step: a carriage return is taken as part of the line end;
// at the start of a line (or at the end of input) the indentation is consumed
// and its width returned. Elsewhere nothing else is consumed.
int Scanner::lineStart(TSLexer* lexer) {
    if (peek(lexer) == '\r') {
        // After a carriage return the lexer is past the first column.
        advance(lexer);
        return 0;
    }
    if (peek(lexer) != ' ' || !atLineStartOrEnd(lexer))
        return 0;
    int spaces = 0;
    while (peek(lexer) == ' ') {
        advance(lexer);
        spaces++;
    }
    return spaces;
}

// Consumes consecutive blank lines; returns the indentation of the first
// line that is not blank.
int Scanner::skipBlankLines(TSLexer* lexer, int& newlines) {
    for (;;) {
        int spaces = lineStart(lexer);
        if (peek(lexer) != '\n')
            return spaces;
        newlines++;
        advance(lexer);
    }
}

void Scanner::countSpaces(TSLexer* lexer) {
    while (peek(lexer) == ' ') {
        advance(lexer);
        spaceCount++;
    }
}

// A comment is a line whose first character is "%". Outside a line break
// (which absorbs the comment lines after it) it is a token of its own that
// runs up to and including its line break.
bool Scanner::consumeComment(TSLexer* lexer) {
    if (peek(lexer) != '%' || !atLineStartOrEnd(lexer))
        return false;
    while (!atEnd(lexer) && peek(lexer) != '\n') rawAdvance(lexer);
    if (!atEnd(lexer))
        advance(lexer);
    return true;
}

// Examines the start of a line; true when the line is blank. The spaces of a
// line that is not blank are counted.
bool Scanner::onNewline(TSLexer* lexer) {
    int spaces = lineStart(lexer);
    bool blank = peek(lexer) == '\n';
    if (!blank)
        spaceCount += spaces;
    return blank;
}

// A line that changed the indentation by several levels owes one token per
// level. Deeper: each further `_ex_indent` takes two spaces of the line.
// Shallower: the owed `_ex_dedent` tokens are empty, except that blank lines
// waiting at a level the region returns to are handed out as the separator.
bool Scanner::handleUnprocessedIndentation(TSLexer* lexer, const bool* valid) {
    if (valid[FRAGILE_OUTER_ENVIRONMENT_BODY]) {
        unprocessedIndentation = -1;
        return false;
    }
    if (unprocessedIndentation == -1)
        return false;

    if (indentation < unprocessedIndentation) {
        advance(lexer);
        advance(lexer);
        markEnd(lexer);
        indentation++;
        if (indentation >= unprocessedIndentation)
            unprocessedIndentation = -1;
        return report(lexer, EX_INDENT);
    }
    if (indentation == unprocessedIndentation)
        return false;

    markEnd(lexer);
    if (valid[EX_MULTI_EMPTY_LINE]) {
        int blank = 0;
        spaceCount += skipBlankLines(lexer, blank);
        countSpaces(lexer);
        if (spaceCount / 2 >= indentation) {
            markEnd(lexer);
            bool single = blank == 1 && valid[EX_EMPTY_LINE];
            bool multiple = blank >= 2 && valid[EX_MULTI_EMPTY_LINE];
            if (single || multiple) {
                unprocessedIndentation = -1;
                return report(lexer, single ? EX_EMPTY_LINE : EX_MULTI_EMPTY_LINE);
            }
        }
    }
    indentation--;
    if (indentation <= unprocessedIndentation)
        unprocessedIndentation = -1;
    return report(lexer, EX_DEDENT);
}

// Whether any token that scan reads spaces and line breaks for is valid.
bool canFollowPreamble(const bool* valid) {
    for (TokenType token : {TEXT_NO_SPACE_NO_DOT, TEXT, FRAGILE_OUTER_ENVIRONMENT_BODY, VERBOSE_INNER_ENVIRONMENT_META,
                            EX_INDENT, EX_DEDENT, EX_NEWLINE, EX_EMPTY_LINE, EX_MULTI_EMPTY_LINE}) {
        if (valid[token])
            return true;
    }
    return false;
}

bool Scanner::scan(TSLexer* lexer, const bool* valid) {
    startByteColumnValue = atEnd(lexer) ? 0 : byteColumn(lexer);
    advancedSinceStart = 0;
    crossedLineBreak = false;
    startColumnValue = -1;
    if (handleUnprocessedIndentation(lexer, valid))
        return true;
    if (consumeComment(lexer))
        return report(lexer, COMMENT);
    // At a quote only a verbatim body can begin, so outside one the scan
    // ends here either way.
    const bool verbatim = valid[FRAGILE_OUTER_ENVIRONMENT_BODY] && !valid[ERROR_SENTINEL];
    if (peek(lexer) == '"' && !verbatim)
        return refuseQuoteRun(lexer, valid);
    // Where only a comment could follow (as between the spaces of a line end
    // that the parser takes one at a time), reading on would only find out
    // again, at every one of those spaces, that nothing else is valid.
    if (!canFollowPreamble(valid))
        return false;

    int newlines = 0;

    // Preamble: the spaces before the token and at most one line break with
    // the next line's indentation. The token's end is kept at the line break,
    // or after exactly the current level's (or one more level's) indentation.
    for (;;) {
        int spaces = lineStart(lexer);
        if (peek(lexer) == '\n') {
            if (newlines == 1)
                break;
            spaceCount = 0;
            advance(lexer);
            newlines = 1;
            markEnd(lexer);
            continue;
        }
        if (spaces > 0) {
            spaceCount += spaces;
            if (isIndentBoundary(spaceCount))
                markEnd(lexer);
            continue;
        }
        if (peek(lexer) == ' ') {
            spaceCount++;
            advance(lexer);
            if (isIndentBoundary(spaceCount))
                markEnd(lexer);
            continue;
        }
        break;
    }
    // While recovering, a run of spaces wider than any level the state can
    // hold goes whole into the token. Cut at the last level boundary, every
    // later position of the run would be scanned again to its end.
    if (valid[ERROR_SENTINEL] && spaceCount > 2 * kMaxIndentation + 2)
        markEnd(lexer);

    if (atEnd(lexer))
        spaceCount = 0;
    const int spaces = spaceCount;
    int level = spaces / 2;

    // Indent: a line deeper than the current level opens one level now; the
    // further levels of the same line are paid out by
    // handleUnprocessedIndentation. Odd indentation is refused (outside error
    // recovery, where it is rounded down), and so is a level the serialized
    // state could not hold.
    if (valid[EX_INDENT] && level > indentation && atLineStart(lexer, newlines)) {
        bool recovering = valid[ERROR_SENTINEL];
        if (spaces % 2 == 1 && !recovering)
            return false;
        if (level > kMaxIndentation) {
            if (!recovering)
                return false;
        } else {
            indentation++;
            unprocessedIndentation = static_cast<int16_t>(level > indentation ? level : -1);
            return report(lexer, EX_INDENT);
        }
    }

    if (!atEnd(lexer) && newlines == 0) {
        if (scanText(lexer, valid))
            return true;
        if (!atEnd(lexer))
            return false;
    }

    // Dedent: the next line that is not blank is shallower. Where a separator
    // could follow, blank lines that lead back to the current level are the
    // separator instead; otherwise one level closes with the first line break.
    if (valid[EX_DEDENT] && level < indentation) {
        spaceCount = 0;
        if (valid[EX_EMPTY_LINE] || valid[EX_MULTI_EMPTY_LINE]) {
            markEnd(lexer);
            int spacesAfter = lineStart(lexer);
            if (peek(lexer) == '\n') {
                newlines++;
                advance(lexer);
                bool multi = false;
                if (onNewline(lexer) && valid[EX_MULTI_EMPTY_LINE]) {
                    spaceCount += skipBlankLines(lexer, newlines);
                    multi = true;
                }
                countSpaces(lexer);
                level = spaceCount / 2;
                if (level == indentation) {
                    markEnd(lexer);
                    return report(lexer, multi || startByteColumnValue == 0 ? EX_MULTI_EMPTY_LINE : EX_EMPTY_LINE);
                }
            } else {
                spaceCount += spacesAfter;
            }
        } else {
            markEnd(lexer);
            spaceCount = 0;
            spaceCount += skipBlankLines(lexer, newlines);
            countSpaces(lexer);
            level = spaceCount / 2 < indentation ? spaceCount / 2 : indentation - 1;
        }
        if (level < indentation) {
            indentation--;
            unprocessedIndentation = static_cast<int16_t>(level < indentation ? level : -1);
            return report(lexer, EX_DEDENT);
        }
    }

    if (valid[EX_NEWLINE])
        return report(lexer, EX_NEWLINE);
    if (!valid[EX_EMPTY_LINE] && !valid[EX_MULTI_EMPTY_LINE])
        return false;

    // Blank lines: one gives the weaker separator, two or more the stronger.
    for (;;) {
        int spacesAfter = lineStart(lexer);
        if (peek(lexer) == '\n') {
            newlines++;
            spaceCount = 0;
            advance(lexer);
            markEnd(lexer);
            continue;
        }
        spaceCount += spacesAfter;
        if (spacesAfter > 0) {
            if (spaceCount == 2 * indentation)
                markEnd(lexer);
            continue;
        }
        if (peek(lexer) == ' ') {
            advance(lexer);
            spaceCount++;
            if (spaceCount == 2 * indentation)
                markEnd(lexer);
            continue;
        }
        break;
    }
    if (newlines >= 2)
        return report(lexer, EX_MULTI_EMPTY_LINE);
    if (atEnd(lexer) || !valid[EX_EMPTY_LINE] || spaceCount / 2 != indentation)
        return false;
    return report(lexer, EX_EMPTY_LINE);
}

// At a quote where running text could stand, a run of kMaxQuoteRun quotes
// or more is refused as a whole: reported as a token no rule takes, it is one syntax
// error. A shorter run is left to the parser (reading it cost at most the
// limit).
bool Scanner::refuseQuoteRun(TSLexer* lexer, const bool* valid) {
    if (!valid[TEXT])
        return false;
    int quotes = 0;
    while (peek(lexer) == '"' && quotes < kMaxQuoteRun) {
        rawAdvance(lexer);
        quotes++;
    }
    if (quotes < kMaxQuoteRun)
        return false;
    while (peek(lexer) == '"') rawAdvance(lexer);
    markEnd(lexer);
    return report(lexer, TEXT_NO_SPACE_NO_DOT);
}

// Running text runs to the end of the line, a quote or a "$", and stops
// before an opening: "." or "!" followed by a lowercase name and ":". Right
// after a verbose environment's type, a "." with an alphanumeric word is the
// environment's metadata instead.
bool Scanner::scanText(TSLexer* lexer, const bool* valid) {
    // A "." in the first column begins a header, never text.
    if (peek(lexer) == '.' && atLineStartOrEnd(lexer))
        return false;
    if (!valid[ERROR_SENTINEL] && valid[FRAGILE_OUTER_ENVIRONMENT_BODY])
        return scanFragile(lexer);
    if (!valid[TEXT] && !valid[TEXT_NO_SPACE_NO_DOT] && !valid[VERBOSE_INNER_ENVIRONMENT_META]) {
        return false;
    }

    int consumed = spaceCount;
    int separators = spaceCount;
    bool startsWithDot = false;
    auto isMeta = [&] {
        return separators == 1 && startsWithDot && consumed >= 2 && valid[VERBOSE_INNER_ENVIRONMENT_META];
    };

    while (!atEnd(lexer)) {
        lineStart(lexer);
        const int32_t c = peek(lexer);
        if (c == '\n' || c == '"' || c == '$')
            break;
        if (!isAlphanumeric(c) && isMeta()) {
            markEnd(lexer);
            return report(lexer, VERBOSE_INNER_ENVIRONMENT_META);
        }
        if ((c == '.' || c == ' ') && separators == 0 && valid[TEXT_NO_SPACE_NO_DOT] && consumed > 0) {
            return report(lexer, TEXT_NO_SPACE_NO_DOT);
        }
        if (c == ' ') {
            separators++;
            advance(lexer);
            consumed++;
            continue;
        }
        if (c == '.' || c == '!') {
            if (c == '.' && consumed == 0)
                startsWithDot = true;
            markEnd(lexer);
            const int before = consumed;
            if (isOperatorColonOp(lexer, consumed, separators, static_cast<char>(c))) {
                if (before == 0)
                    return false;
                return report(lexer, TEXT);
            }
            continue;
        }
        advance(lexer);
        consumed++;
    }

    if (consumed == 0)
        return false;
    TokenType token = TEXT;
    if (separators == 0 && valid[TEXT_NO_SPACE_NO_DOT]) {
        token = TEXT_NO_SPACE_NO_DOT;
    } else if (isMeta()) {
        token = VERBOSE_INNER_ENVIRONMENT_META;
    }
    markEnd(lexer);
    return report(lexer, token);
}

// Does an opening follow: op, a lowercase letter, further letters and ":"?
// Everything examined is consumed (and stays in the text when the answer is
// no); letters above U+00FF never qualify here.
bool Scanner::isOperatorColonOp(TSLexer* lexer, int& consumed, int& separators, char op) {
    if (peek(lexer) != op)
        return false;
    advance(lexer);
    consumed++;
    if (op == '.' || op == ' ')
        separators++;
    if (peek(lexer) > 255 || !isLowercase(peek(lexer)))
        return false;
    advance(lexer);
    consumed++;
    while (peek(lexer) <= 255 && isLetter(peek(lexer))) {
        advance(lexer);
        consumed++;
    }
    return peek(lexer) == ':';
}

// A fragile body is verbatim. A line directly below a body line belongs to
// it whatever its indentation; after a blank line the body continues only on
// a line indented at least to the body's level. Two blank lines, a blank line
// before a shallower line, or the end of input end it. The line break before
// the ending blank line stays outside the body.
bool Scanner::scanFragile(TSLexer* lexer) {
    if (!atEnd(lexer)) {
        bool afterBreak = false;
        for (;;) {
            lineStart(lexer);
            if (peek(lexer) == '\n') {
                if (!afterBreak) {
                    markEnd(lexer);
                    advance(lexer);
                    afterBreak = true;
                    if (atEnd(lexer))
                        break;
                    continue;
                }
                advance(lexer);
                int indent = 0;
                while (peek(lexer) == ' ') {
                    advance(lexer);
                    indent++;
                }
                if (peek(lexer) == '\r')
                    advance(lexer);
                lineStart(lexer);
                if (peek(lexer) == '\n')
                    break;
                if (indent < 2 * indentation)
                    break;
            }
            markEnd(lexer);
            advance(lexer);
            afterBreak = false;
            if (atEnd(lexer))
                break;
        }
    }
    if (atEnd(lexer))
        markEnd(lexer);
    return report(lexer, FRAGILE_OUTER_ENVIRONMENT_BODY);
}

}  // namespace

extern "C" {

void* tree_sitter_zanther_previous_external_scanner_create() {
    return new Scanner();
}

void tree_sitter_zanther_previous_external_scanner_destroy(void* payload) {
    delete static_cast<Scanner*>(payload);
}

bool tree_sitter_zanther_previous_external_scanner_scan(void* payload, TSLexer* lexer, const bool* valid_symbols) {
    return static_cast<Scanner*>(payload)->scan(lexer, valid_symbols);
}

unsigned tree_sitter_zanther_previous_external_scanner_serialize(void* payload, char* buffer) {
    return static_cast<Scanner*>(payload)->serialize(buffer);
}

void tree_sitter_zanther_previous_external_scanner_deserialize(void* payload, const char* buffer, unsigned length) {
    static_cast<Scanner*>(payload)->deserialize(buffer, length);
}

}  // extern "C"
