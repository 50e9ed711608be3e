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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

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
    EX_PART_EMPTY_LINE,
    EX_PART_MULTI_EMPTY_LINE,
    EX_OPENING_QUOTE,
    EX_CLOSING_QUOTE,
    EX_QUOTE,
    EX_META_LINES,
    EX_META_BLOCK,
    EX_UNFINISHED_NAME,
    EX_UNFINISHED_TITLE,
    TOKEN_COUNT,
};

// The serialized state keeps each level in one signed byte.
constexpr int kMaxIndentation = 127;
// A run of this many quotes in running text can only open verbose inner
// environments, each inside the one before. The parse stack would grow by
// one entry per quote, and the syntax error that ends such a run wraps the
// stack into one node, whose child count the runtime keeps in 16 bits: some
// 65,530 quotes made it wrap, and releasing the tree freed memory twice.
constexpr int kMaxQuoteRun = 128;
// How far past a quote the scanner reads to find out whether it opens or
// closes; a paragraph that goes on beyond it takes the ending after the quote
// as the answer (see quoteByParagraph).
constexpr int kQuoteLookahead = 4096;
// Where a look-ahead runs out before its paragraph ends, it reads on this far
// to find which of the paragraph's later quotes have more than a look-ahead
// of paragraph after them, noting where it stands every kReachStep items.
constexpr int kQuoteReach = 4 * kQuoteLookahead;
constexpr int kReachStep = 256;
// How many undecided quotes the scanner has handed out on this thread. Only
// an undecided quote makes the parser keep two readings, and which one wins
// can depend on whether the runtime reused parts of an older tree; a host
// that re-parses incrementally asks this to know when it must parse afresh.
thread_local uint64_t undecidedQuotesHandedOut = 0;
// How many of those no syntax error explains: the quote came with no error
// being recovered from and no earlier quote of its paragraph left undecided,
// and the rest of its paragraph lets it open or close alike. A host may
// re-parse a text with errors incrementally while it holds no such quote.
thread_local uint64_t ambiguousQuotesHandedOut = 0;
// Where each undecided quote handed out on this thread starts (its byte
// offset), until the host forgets them: a host that re-parses incrementally
// knows which of them a tree may still hold. A host that never forgets them
// (an editor's own parser) keeps no more than kMaxNotedQuotes; past that the
// list is incomplete.
constexpr size_t kMaxNotedQuotes = 1 << 16;
thread_local std::vector<uint32_t> undecidedQuoteBytes;
thread_local bool undecidedQuoteBytesComplete = true;
// The nesting depth of verbose inner environments when it is not known.
constexpr int8_t kUnknownDepth = -1;
constexpr int8_t kMaxQuoteDepth = 100;

// An undecided quote that no syntax error explains, counted.
TokenType ambiguous(TokenType token) {
    ambiguousQuotesHandedOut++;
    return token;
}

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

bool isLabelCharacter(int32_t c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool isAlphanumeric(int32_t c) {
    if (c < 128)
        return isAsciiLetter(c) || (c >= '0' && c <= '9');
    return zanther_unicode::inRanges(zanther_unicode::kAlphanumericRanges, c);
}

// Tokens that never stand inside a verbose inner environment: after one, no
// environment is open.
bool isBetweenParagraphs(TokenType token) {
    switch (token) {
        case FRAGILE_OUTER_ENVIRONMENT_BODY:
        case EX_INDENT:
        case EX_DEDENT:
        case EX_EMPTY_LINE:
        case EX_MULTI_EMPTY_LINE:
        case EX_PART_EMPTY_LINE:
        case EX_PART_MULTI_EMPTY_LINE:
        case EX_META_BLOCK: return true;
        default: return false;
    }
}

// Where a line must go on: with a name (after "@", "#", the "." of an
// ending, the ":" of a short environment) or with a part's title, places the
// grammar marks with tokens that are never produced; or with another line of
// the same paragraph (inside a quote's body or a formula, where a line break
// is valid but no separator and no dedent). A writer leaves such a construct
// unfinished at a line end while typing it.
enum class LineMustGoOn { No, WithName, WithTitle, WithParagraphLine };

class Scanner {
public:
    int16_t indentation = 0;
    int16_t unprocessedIndentation = -1;
    // How many verbose inner environments are open at the last quote the
    // scanner decided, or kUnknownDepth after a quote it left undecided. Any
    // layout token between paragraphs sets it back to 0.
    int8_t quoteDepth = 0;
    // Spaces counted on the line being examined; lives for one scan call.
    int32_t spaceCount = 0;
    // Working storage of one scan call: the byte column where it began and
    // the characters it has advanced over since, and whether it has crossed
    // a line break.
    uint32_t startByteColumnValue = 0;
    uint32_t advancedSinceStart = 0;
    bool crossedLineBreak = false;
    // The start's column in characters, once it had to be asked for.
    int64_t startColumnValue = -1;
    // The reach of the last look-ahead that ran out before its paragraph
    // ended (see quoteByParagraph): every quote of the paragraph before that
    // point has more paragraph after it than a look-ahead reads. Kept as the
    // line breaks from the end of the last token to the point, and the
    // point's byte column on its line; reachLines is -1 when there is none.
    int32_t reachLines = -1;
    uint32_t reachColumn = 0;
    // Working storage of one scan call: the line breaks it has advanced
    // over, and how many of them lie before the token's marked end (-1 while
    // no end is marked).
    uint32_t lineBreaksAdvanced = 0;
    int64_t lineBreaksAtMark = -1;

    bool scan(TSLexer* lexer, const bool* valid);
    bool handleUnprocessedIndentation(TSLexer* lexer, const bool* valid);
    bool consumeComment(TSLexer* lexer);
    bool onNewline(TSLexer* lexer);
    void advance(TSLexer* lexer);
    bool scanText(TSLexer* lexer, const bool* valid);
    bool scanMetaLines(TSLexer* lexer);
    bool scanMetaBlock(TSLexer* lexer);
    bool consumeMetaText(TSLexer* lexer);
    enum class MetaBreak { NextLine, BlockEnds, Unclear };
    MetaBreak metaLineBreak(TSLexer* lexer);
    bool scanFragile(TSLexer* lexer);
    bool scanQuote(TSLexer* lexer, const bool* valid);
    TokenType decideQuote(TSLexer* lexer, const bool* valid, bool quoteFollows);
    enum class Ending { None, Unfinished, Complete };
    Ending endingAfter(TSLexer* lexer);
    TokenType quoteByParagraph(TSLexer* lexer);
    struct ReadPoint {
        uint32_t lines;
        uint32_t column;
    };
    void rememberReach(TSLexer* lexer, ReadPoint* points, uint32_t lines);
    bool withinReach(TSLexer* lexer) const;
    void carryReach(TokenType token);
    bool nextParagraphLine(TSLexer* lexer);
    bool reportQuote(TSLexer* lexer, TokenType token, uint32_t quoteByte);
    bool refuseQuoteLines(TSLexer* lexer);
    bool reportSeparator(TSLexer* lexer, TokenType token);
    void finishLine(bool* valid, LineMustGoOn line);
    bool partFollows(TSLexer* lexer, bool headerToo);
    bool isOperatorColonOp(TSLexer* lexer, int& consumed, int& separators, char op);

    // The depth of open verbose environments is only written when it is not
    // 0 or a reach follows, which keeps the state of layout tokens at two
    // bytes. A reach follows as two numbers of seven bits a byte (lines, then
    // column), lowest bits first; only tokens inside a long paragraph carry it.
    unsigned serialize(char* buffer) const {
        buffer[0] = static_cast<char>(indentation & 0xFF);
        buffer[1] = static_cast<char>(unprocessedIndentation & 0xFF);
        if (quoteDepth == 0 && reachLines < 0)
            return 2;
        buffer[2] = static_cast<char>(quoteDepth);
        if (reachLines < 0)
            return 3;
        unsigned length = writeNumber(buffer, 3, static_cast<uint32_t>(reachLines));
        return writeNumber(buffer, length, reachColumn);
    }

    void deserialize(const char* buffer, unsigned length) {
        indentation = 0;
        unprocessedIndentation = -1;
        quoteDepth = 0;
        spaceCount = 0;
        reachLines = -1;
        reachColumn = 0;
        if (length == 0)
            return;
        indentation = static_cast<int8_t>(buffer[0]);
        if (length > 1)
            unprocessedIndentation = static_cast<int8_t>(buffer[1]);
        if (length > 2)
            quoteDepth = static_cast<int8_t>(buffer[2]);
        if (length > 3) {
            unsigned at = 3;
            reachLines = static_cast<int32_t>(readNumber(buffer, length, at));
            reachColumn = readNumber(buffer, length, at);
        }
    }

private:
    // The runtime reads the lookahead when a token begins, unless it begins at
    // the end of input: the lexer then still holds the character before.
    // Each advance sets it again, to 0 at the end. So once the scan has begun
    // before the end, a lookahead other than 0 settles that the input goes on.
    bool lookaheadIsFresh = false;
    bool atEnd(TSLexer* lexer) const { return (!lookaheadIsFresh || lexer->lookahead == 0) && lexer->eof(lexer); }
    // The lookahead character, or 0 at the end of input.
    int32_t peek(TSLexer* lexer) const { return atEnd(lexer) ? 0 : lexer->lookahead; }
    void markEnd(TSLexer* lexer) {
        lexer->mark_end(lexer);
        lineBreaksAtMark = lineBreaksAdvanced;
    }
    static unsigned writeNumber(char* buffer, unsigned at, uint32_t number) {
        do {
            buffer[at++] = static_cast<char>((number & 0x7F) | (number > 0x7F ? 0x80 : 0));
            number >>= 7;
        } while (number != 0);
        return at;
    }
    static uint32_t readNumber(const char* buffer, unsigned length, unsigned& at) {
        uint32_t number = 0;
        for (int shift = 0; at < length && shift < 32; shift += 7) {
            const auto byte = static_cast<unsigned char>(buffer[at++]);
            number |= static_cast<uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
                break;
        }
        return number;
    }
    bool atLineStartOrEnd(TSLexer* lexer) { return atEnd(lexer) || byteColumn(lexer) == 0; }
    bool startedWithin(TSLexer* lexer, uint32_t columns);
    uint32_t startColumn(TSLexer* lexer);
    bool isIndentBoundary(int spaces) const { return spaces == 2 * indentation || spaces == 2 * indentation + 2; }
    // Whether the token began within the current level's indentation (or the
    // scan has crossed a line break).
    bool atLineStart(TSLexer* lexer, int newlines) {
        return newlines > 0 || crossedLineBreak || startedWithin(lexer, static_cast<uint32_t>(2 * indentation));
    }
    void rawAdvance(TSLexer* lexer);
    int lineStart(TSLexer* lexer);
    int skipBlankLines(TSLexer* lexer, int& newlines);
    void countSpaces(TSLexer* lexer);
    int levelAfterBlankLines(TSLexer* lexer, int& newlines);
    void closeLevel(int level);
    bool report(TSLexer* lexer, TokenType token) {
        lexer->result_symbol = token;
        if (isBetweenParagraphs(token))
            quoteDepth = 0;
        carryReach(token);
        return true;
    }
    // The tokens the parser asked for in this scan call. The scan itself
    // reads a part separator as the blank lines it is made of.
    const bool* requested = nullptr;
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
// advanced over. Only asked while the scan is on the line it began on (past a
// line break the token is at a line start anyway), and only where the byte
// column cannot settle it, so the runtime's re-read of the line is rare.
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
    if (lexer->lookahead == '\n') {
        crossedLineBreak = true;
        lineBreaksAdvanced++;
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

// A dedent that cannot be a separator ends here, and the next line that is
// not blank says how many levels close with it: the level it returns to, at
// most one below the current one (the dedents owed for the others follow).
int Scanner::levelAfterBlankLines(TSLexer* lexer, int& newlines) {
    markEnd(lexer);
    spaceCount = skipBlankLines(lexer, newlines);
    countSpaces(lexer);
    return spaceCount / 2 < indentation ? spaceCount / 2 : indentation - 1;
}

// Closes the current level on the way back to `level`.
void Scanner::closeLevel(int level) {
    indentation--;
    unprocessedIndentation = static_cast<int16_t>(level < indentation ? level : -1);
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
    // Owed dedents that the parser cannot take close levels whose indents
    // error recovery skipped (a line indented by several levels where only
    // one may open, as in a meta block): the levels close with no token and
    // the scan goes on at the level the line returns to, so that blank lines
    // after it are still the separator before a body.
    if (!valid[EX_DEDENT] && !valid[ERROR_SENTINEL]) {
        indentation = unprocessedIndentation;
        unprocessedIndentation = -1;
        return false;
    }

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
                return reportSeparator(lexer, single ? EX_EMPTY_LINE : EX_MULTI_EMPTY_LINE);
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

LineMustGoOn lineMustGoOn(int32_t lookahead, const bool* valid) {
    if (valid[ERROR_SENTINEL] || (lookahead != '\n' && lookahead != '\r'))
        return LineMustGoOn::No;
    if (valid[EX_UNFINISHED_NAME])
        return LineMustGoOn::WithName;
    if (valid[EX_UNFINISHED_TITLE])
        return LineMustGoOn::WithTitle;
    const bool paragraphMayEnd = valid[EX_EMPTY_LINE] || valid[EX_MULTI_EMPTY_LINE] || valid[EX_DEDENT];
    return valid[EX_NEWLINE] && !paragraphMayEnd ? LineMustGoOn::WithParagraphLine : LineMustGoOn::No;
}

// The tokens that may follow the line at its line break once it is finished:
// a text line's break, a header's separator (a paragraph's, once it ends at a
// blank line), a dedent, or the indent of a meta block below the line.
bool followsFinishedLine(TokenType token, LineMustGoOn line) {
    switch (token) {
        case EX_DEDENT: return true;
        case EX_NEWLINE: return line == LineMustGoOn::WithName;
        case EX_INDENT:
        case EX_META_BLOCK: return line != LineMustGoOn::WithParagraphLine;
        case EX_EMPTY_LINE:
        case EX_MULTI_EMPTY_LINE:
        case EX_PART_EMPTY_LINE:
        case EX_PART_MULTI_EMPTY_LINE: return line != LineMustGoOn::WithName;
        default: return false;
    }
}

// The line ends here with a construct unfinished. The scanner hands out the
// token that would follow the line if the construct were finished, which the
// parser cannot take where it stands: error recovery then assumes the missing
// name or title (or wraps the open construct in an error) and goes on with
// the token in the paragraph's own block. Without it the parser met the line
// end, or the blank lines after it, only while recovering, where blank lines
// are a part's separator: the text after them fell out of its part, and the
// meta blocks there out of their owners.
void Scanner::finishLine(bool* valid, LineMustGoOn line) {
    for (int token = 0; token < TOKEN_COUNT; ++token)
        valid[token] = followsFinishedLine(static_cast<TokenType>(token), line);
    // Separators are then chosen as where a paragraph or a header may end:
    // for a part where a part or an include follows.
    requested = valid;
}

bool Scanner::scan(TSLexer* lexer, const bool* validTokens) {
    lookaheadIsFresh = !lexer->eof(lexer);
    requested = validTokens;
    bool valid[TOKEN_COUNT];
    std::copy(validTokens, validTokens + TOKEN_COUNT, valid);
    valid[EX_EMPTY_LINE] = valid[EX_EMPTY_LINE] || valid[EX_PART_EMPTY_LINE];
    valid[EX_MULTI_EMPTY_LINE] = valid[EX_MULTI_EMPTY_LINE] || valid[EX_PART_MULTI_EMPTY_LINE];
    startByteColumnValue = atEnd(lexer) ? 0 : byteColumn(lexer);
    advancedSinceStart = 0;
    crossedLineBreak = false;
    startColumnValue = -1;
    lineBreaksAdvanced = 0;
    lineBreaksAtMark = -1;
    if (reachLines == 0 && startByteColumnValue > reachColumn)
        reachLines = -1;
    if (handleUnprocessedIndentation(lexer, valid))
        return true;
    if (consumeComment(lexer))
        return report(lexer, COMMENT);
    // A meta line's text; where there is none (the line break after a line
    // of spaces, say), the block may end here instead.
    if (valid[EX_META_LINES] && !valid[ERROR_SENTINEL] && scanMetaLines(lexer))
        return true;
    // At a quote only a verbatim body can begin, so outside one the scan
    // ends here either way.
    const bool verbatim = valid[FRAGILE_OUTER_ENVIRONMENT_BODY] && !valid[ERROR_SENTINEL];
    if (peek(lexer) == '"' && !verbatim)
        return scanQuote(lexer, valid);
    const LineMustGoOn mustGoOn = lineMustGoOn(peek(lexer), valid);
    // Where only a comment could follow (as between the spaces of a line end
    // that the parser takes one at a time), reading on would only find out
    // again, at every one of those spaces, that nothing else is valid.
    if (!canFollowPreamble(valid) && mustGoOn == LineMustGoOn::No)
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
    // Before a name or a title any line break ends the line unfinished; in a
    // paragraph, a blank line after the line break ends it.
    const bool blankLineAfterBreak = newlines == 1 && peek(lexer) == '\n';
    if (mustGoOn == LineMustGoOn::WithName || mustGoOn == LineMustGoOn::WithTitle ||
        (mustGoOn == LineMustGoOn::WithParagraphLine && blankLineAfterBreak))
        finishLine(valid, mustGoOn);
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
            // The indentation of a meta block's first line, and nothing
            // after it read yet: the whole block may be one token. Not after
            // a quote left undecided: the parser then holds two readings of
            // the paragraph, and which one it keeps depends on where their
            // stacks meet again, which the block's indent token is one of.
            const bool metaBlockMayFollow = valid[EX_META_BLOCK] && !recovering && quoteDepth != kUnknownDepth &&
                                            level == indentation && newlines == 1 &&
                                            byteColumn(lexer) == static_cast<uint32_t>(spaces);
            if (metaBlockMayFollow && scanMetaBlock(lexer))
                return true;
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
                    return reportSeparator(lexer,
                                           multi || startByteColumnValue == 0 ? EX_MULTI_EMPTY_LINE : EX_EMPTY_LINE);
                }
            } else {
                spaceCount += spacesAfter;
            }
        } else {
            level = levelAfterBlankLines(lexer, newlines);
        }
        if (level < indentation) {
            closeLevel(level);
            return report(lexer, EX_DEDENT);
        }
    }

    // While recovering, a line break into blank lines is read with them, so
    // that blank lines before an element can be its separator.
    const bool blankLineFollows = newlines == 1 && peek(lexer) == '\n';
    if (valid[EX_NEWLINE] && !(valid[ERROR_SENTINEL] && blankLineFollows))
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
        return reportSeparator(lexer, EX_MULTI_EMPTY_LINE);
    if (atEnd(lexer) || !valid[EX_EMPTY_LINE] || spaceCount / 2 != indentation)
        return false;
    return reportSeparator(lexer, EX_EMPTY_LINE);
}

// Blank lines that end a document part are reported as a part separator
// where the parser could also take them as the part's own: the lexer stands
// after them, on the first character of the next line that is not blank, and
// the part ends when that line is an include, a part header (after two blank
// lines or more), or the end of input. No body can begin with either. One
// blank line after an element of a block (where an implicit environment, and
// so an indent, could follow, and the scan began on the blank line itself)
// always continues the block.
bool Scanner::reportSeparator(TSLexer* lexer, TokenType token) {
    const TokenType separator = token == EX_EMPTY_LINE ? EX_PART_EMPTY_LINE : EX_PART_MULTI_EMPTY_LINE;
    if (!requested[separator])
        return report(lexer, token);
    // While recovering, blank lines are a separator: the parser can then
    // close the element the error stands in, wherever it resumes.
    if (requested[ERROR_SENTINEL])
        return report(lexer, separator);
    if (!requested[token]) {
        // One blank line is a separator only before an include.
        if (separator == EX_PART_EMPTY_LINE && !partFollows(lexer, false))
            return false;
        return report(lexer, separator);
    }
    if (token == EX_EMPTY_LINE && requested[EX_INDENT] && startByteColumnValue == 0)
        return report(lexer, token);
    return report(lexer, partFollows(lexer, token == EX_MULTI_EMPTY_LINE) ? separator : token);
}

// Does an include (".include ") or, when `headerToo`, a part header ("." and
// a letter that is not lowercase, further letters and a space) begin here?
// A header whose first letter is no uppercase letter is no part, but no body
// content either: both readings fail alike.
bool Scanner::partFollows(TSLexer* lexer, bool headerToo) {
    if (atEnd(lexer))
        return true;
    if (byteColumn(lexer) != 0 || peek(lexer) != '.')
        return false;
    rawAdvance(lexer);
    if (peek(lexer) == 'i') {
        for (const char* rest = "include "; *rest != '\0'; ++rest) {
            if (peek(lexer) != *rest)
                return false;
            rawAdvance(lexer);
        }
        return true;
    }
    if (!headerToo || !isLetter(peek(lexer)) || isLowercase(peek(lexer)))
        return false;
    while (isLetter(peek(lexer))) rawAdvance(lexer);
    return peek(lexer) == ' ';
}

// A quote where running text could stand. A run of kMaxQuoteRun quotes or
// more is refused as a whole: reported as a token no rule takes, it is one
// syntax error (the parse stack would otherwise grow by one entry per quote,
// and the error node that ends such a run overflowed the runtime's child
// count). Otherwise the token is the one quote.
bool Scanner::scanQuote(TSLexer* lexer, const bool* valid) {
    const bool quoteValid = valid[EX_OPENING_QUOTE] || valid[EX_CLOSING_QUOTE] || valid[EX_QUOTE];
    if (!quoteValid && !valid[TEXT])
        return false;
    const uint32_t quoteByte = byteOffset(lexer);
    rawAdvance(lexer);
    markEnd(lexer);
    if (peek(lexer) == '"' && valid[TEXT]) {
        int quotes = 1;
        while (peek(lexer) == '"' && quotes < kMaxQuoteRun) {
            rawAdvance(lexer);
            quotes++;
        }
        if (quotes >= kMaxQuoteRun) {
            while (peek(lexer) == '"') rawAdvance(lexer);
            markEnd(lexer);
            return report(lexer, TEXT_NO_SPACE_NO_DOT);
        }
        // Another quote follows, so this one cannot close.
        return quoteValid && reportQuote(lexer, decideQuote(lexer, valid, true), quoteByte);
    }
    if (atEnd(lexer) || peek(lexer) == '\n' || peek(lexer) == '\r')
        return valid[TEXT] && refuseQuoteLines(lexer);
    return quoteValid && reportQuote(lexer, decideQuote(lexer, valid, false), quoteByte);
}

// A quote right before a line break can neither open (a body begins with
// text) nor close (an ending must follow): no token. A run of kMaxQuoteRun
// lines or more that hold one such quote each is refused whole, like a run
// of quotes: a syntax error of that many parts would not fit the runtime's
// child count.
bool Scanner::refuseQuoteLines(TSLexer* lexer) {
    int lines = 1;
    for (;;) {
        if (peek(lexer) == '\r')
            rawAdvance(lexer);
        if (peek(lexer) != '\n')
            break;
        rawAdvance(lexer);
        if (peek(lexer) != '"')
            break;
        rawAdvance(lexer);
        if (!atEnd(lexer) && peek(lexer) != '\n' && peek(lexer) != '\r')
            break;
        lines++;
        if (lines >= kMaxQuoteRun)
            markEnd(lexer);
    }
    return lines >= kMaxQuoteRun && report(lexer, TEXT_NO_SPACE_NO_DOT);
}

bool Scanner::reportQuote(TSLexer* lexer, TokenType token, uint32_t quoteByte) {
    if (token == EX_OPENING_QUOTE && quoteDepth < kMaxQuoteDepth) {
        quoteDepth++;
    } else if (token == EX_CLOSING_QUOTE && quoteDepth > 0) {
        quoteDepth--;
    } else {
        quoteDepth = kUnknownDepth;
    }
    if (token == EX_QUOTE) {
        undecidedQuotesHandedOut++;
        if (undecidedQuoteBytes.size() < kMaxNotedQuotes)
            undecidedQuoteBytes.push_back(quoteByte);
        else
            undecidedQuoteBytesComplete = false;
    }
    return report(lexer, token);
}

// Opening or closing? Inside a verbose environment's body, a quote closes it
// only when an ending follows (".type", "@label", "#label"), and both
// readings must leave every environment closed when the paragraph ends. The
// parser is handed the undecided `_ex_quote` while recovering from an error,
// once an earlier quote of the paragraph was left undecided, and where the
// rest of the paragraph allows both readings, as in "a ".cc d".ee".ff.
TokenType Scanner::decideQuote(TSLexer* lexer, const bool* valid, bool quoteFollows) {
    if (valid[ERROR_SENTINEL] || quoteDepth == kUnknownDepth)
        return EX_QUOTE;
    if (!valid[EX_CLOSING_QUOTE])
        return valid[EX_OPENING_QUOTE] ? EX_OPENING_QUOTE : ambiguous(EX_QUOTE);
    // Where a closing quote is valid, an opening one was too before the
    // parser reduced for the closing reading of an `_ex_quote`: the quote is
    // read again for that reading, and must come out the same.
    // (A quote that may close with no environment known to be open means the
    // count is off, as it can be after a syntax error.)
    if (quoteDepth == 0)
        return EX_QUOTE;
    // An ending that is not finished yet ("@" or "#" without its label, "."
    // without its type) cannot close the environment, but a writer is
    // typing one: where the rest of the paragraph lets the quote close, it
    // does, and the missing name is the whole error. Read as an opening
    // quote, it left every environment after it open to the paragraph's end.
    if (quoteFollows || endingAfter(lexer) == Ending::None)
        return EX_OPENING_QUOTE;
    return quoteByParagraph(lexer);
}

// Whether the text after a quote may end a verbose environment: "." with a
// lowercase letter (any letter beyond ASCII) and a label character, or "@"
// or "#" with a label character (`Complete`). `Unfinished`: the same mark
// with a name cut short, as while it is typed: "@" or "#" with anything else,
// "." with a space, a line end or the end of input, or with a lowercase
// letter that ends there. Consumes what it reads.
Scanner::Ending Scanner::endingAfter(TSLexer* lexer) {
    const int32_t mark = peek(lexer);
    if (mark != '.' && mark != '@' && mark != '#')
        return Ending::None;
    rawAdvance(lexer);
    if (mark == '.') {
        const int32_t first = peek(lexer);
        if (first == ' ' || first == '\n' || first == '\r' || first == 0)
            return Ending::Unfinished;
        if (first < 128 && (first < 'a' || first > 'z'))
            return Ending::None;
        rawAdvance(lexer);
    }
    return isLabelCharacter(peek(lexer)) ? Ending::Complete : Ending::Unfinished;
}

// Reads on to the end of the paragraph (a blank line or the end of input)
// and follows both readings of the quote: every later quote outside a
// formula opens, or closes when ".", "@" or "#" follows it. Each reading may
// end the paragraph at any line end where it can stand at depth 0. The
// depths a reading can reach are every other number from the smallest one,
// so the smallest is all that needs keeping. A reading that can never get
// back to 0 is impossible; when exactly one is left, it is the quote's.
// Where the paragraph goes on past what the scan may read, the quote closes,
// as the ending after it says: left undecided, every later quote of a long
// line would be too, and the parser's versions over a line of some 16,000
// environments made the runtime free memory twice.
//
// A paragraph longer than the look-ahead would make every quote that may
// close read the look-ahead's full length again, over and over on a long
// line. So where the look-ahead runs out, it reads on (rememberReach) and
// notes in the state how far the paragraph is sure to go on; a later quote
// of the paragraph before that point closes without reading at all. That is
// the one place the rule differs from reading ahead: such a quote's own
// look-ahead could also have run out, and found both readings able to end
// the paragraph at some line end inside it (then it was left undecided).
// Every quote whose paragraph ends within its look-ahead reads it as before.
TokenType Scanner::quoteByParagraph(TSLexer* lexer) {
    if (withinReach(lexer))
        return EX_CLOSING_QUOTE;
    int closing = quoteDepth - 1;
    int opening = quoteDepth + 1;
    bool closingFits = false;
    bool openingFits = false;
    bool inMath = false;
    bool paragraphEnded = false;
    ReadPoint points[kQuoteReach / kReachStep];
    uint32_t lines = 0;
    auto step = [](int depth, bool mayClose) { return mayClose ? (depth == 0 ? 1 : depth - 1) : depth + 1; };
    // The runtime's lookahead is read directly: this loop runs over whole
    // paragraphs, and the end of input shows as a 0 (the check for it is
    // only made then).
    int read = 0;
    for (; read < kQuoteLookahead; ++read) {
        if (read % kReachStep == 0)
            points[read / kReachStep] = {lines, byteColumn(lexer)};
        const int32_t c = lexer->lookahead;
        if (c == '\n' || (c == 0 && atEnd(lexer))) {
            closingFits = closingFits || closing == 0;
            openingFits = openingFits || opening == 0;
            if (closingFits && openingFits)
                break;
            lines++;
            if (!nextParagraphLine(lexer)) {
                paragraphEnded = true;
                break;
            }
            continue;
        }
        lexer->advance(lexer, false);
        if (c == '$') {
            inMath = !inMath;
        } else if (c == '"' && !inMath) {
            const int32_t next = lexer->lookahead;
            const bool mayClose = next == '.' || next == '@' || next == '#';
            closing = step(closing, mayClose);
            opening = step(opening, mayClose);
        }
    }
    if (read == kQuoteLookahead)
        rememberReach(lexer, points, lines);
    if (!closingFits && !openingFits && !paragraphEnded)
        return EX_CLOSING_QUOTE;
    // Where neither reading can end the paragraph, it has a syntax error
    // either way.
    if (closingFits && openingFits)
        return ambiguous(EX_QUOTE);
    if (!closingFits && !openingFits)
        return EX_QUOTE;
    return closingFits ? EX_CLOSING_QUOTE : EX_OPENING_QUOTE;
}

// The look-ahead ran out: reads on, up to kQuoteReach items (a character or
// a line end each, as the look-ahead counts them), to the paragraph's end.
// A quote whose own look-ahead would begin at or before the point read
// kQuoteLookahead items before where this stops has a paragraph longer than
// its look-ahead; the last such point noted is the reach. (Points, not the
// text between: the state only keeps a few bytes.)
void Scanner::rememberReach(TSLexer* lexer, ReadPoint* points, uint32_t lines) {
    int read = kQuoteLookahead;
    for (; read < kQuoteReach; ++read) {
        if (read % kReachStep == 0)
            points[read / kReachStep] = {lines, byteColumn(lexer)};
        const int32_t c = lexer->lookahead;
        if (c == '\n' || (c == 0 && atEnd(lexer))) {
            lines++;
            if (!nextParagraphLine(lexer))
                break;
            continue;
        }
        lexer->advance(lexer, false);
    }
    const int point = (read - kQuoteLookahead) / kReachStep;
    if (point == 0)
        return;
    reachLines = static_cast<int32_t>(points[point].lines);
    reachColumn = points[point].column;
}

// Whether the look-ahead that would begin here lies within the reach: on a
// line before the reach's, or on its line no further than its column.
bool Scanner::withinReach(TSLexer* lexer) const {
    return reachLines > 0 || (reachLines == 0 && byteColumn(lexer) <= reachColumn);
}

// The reach is counted from the end of the last token: each token takes off
// the line breaks it holds (a paragraph's lines are only ever crossed by the
// scanner's own tokens). Gone once passed, at a token between paragraphs and
// while the parser recovers from an error.
void Scanner::carryReach(TokenType token) {
    if (reachLines < 0)
        return;
    const int64_t lines = lineBreaksAtMark >= 0 ? lineBreaksAtMark : lineBreaksAdvanced;
    if (isBetweenParagraphs(token) || requested[ERROR_SENTINEL] || lines > reachLines) {
        reachLines = -1;
        return;
    }
    reachLines -= static_cast<int32_t>(lines);
}

// At a line break: moves to the next line of the paragraph, false when the
// paragraph ends there (a blank line or the end of input). A comment line is
// left to be read as a line of its own, which only adds line ends.
bool Scanner::nextParagraphLine(TSLexer* lexer) {
    if (atEnd(lexer))
        return false;
    rawAdvance(lexer);
    if (peek(lexer) == '%') {
        while (!atEnd(lexer) && peek(lexer) != '\n') rawAdvance(lexer);
        return true;
    }
    while (peek(lexer) == ' ' || peek(lexer) == '\r') rawAdvance(lexer);
    return !atEnd(lexer) && peek(lexer) != '\n';
}

// A meta block's lines in one token: the text of a line and, for each line
// that follows, the line break and that line's text. Token by token, the
// same stretch is `_meta_block_content`, `_ex_newline`, `_meta_block_content`
// and so on; the token ends after a line's text wherever the break that
// follows is anything else than a plain one into a further line of the block,
// and the parser then takes it and what comes after one token at a time.
bool Scanner::scanMetaLines(TSLexer* lexer) {
    if (!consumeMetaText(lexer))
        return false;
    do {
        markEnd(lexer);
    } while (metaLineBreak(lexer) == MetaBreak::NextLine && consumeMetaText(lexer));
    return report(lexer, EX_META_LINES);
}

// A whole meta block in one token, from its first line's indentation (the
// `_ex_indent` that opened it has been counted, its end marked) through its
// lines to where its `_ex_dedent` would end, with the state that dedent
// leaves. Token by token the block would be `_ex_indent`, its lines
// (`_ex_meta_lines`) and `_ex_dedent`; wherever the end is not a plain one,
// false, and the caller hands out the indent alone.
bool Scanner::scanMetaBlock(TSLexer* lexer) {
    if (!consumeMetaText(lexer))
        return false;
    MetaBreak next = metaLineBreak(lexer);
    while (next == MetaBreak::NextLine) {
        consumeMetaText(lexer);
        next = metaLineBreak(lexer);
    }
    if (next != MetaBreak::BlockEnds)
        return false;
    // As the dedent does.
    int newlines = 0;
    closeLevel(levelAfterBlankLines(lexer, newlines));
    return report(lexer, EX_META_BLOCK);
}

// The text of a meta line: up to its line end, a NUL or the end of input.
// Consumes nothing when there is none.
bool Scanner::consumeMetaText(TSLexer* lexer) {
    bool consumed = false;
    for (int32_t c = peek(lexer); c != '\n' && c != '\r' && c != 0; c = peek(lexer)) {
        rawAdvance(lexer);
        consumed = true;
    }
    return consumed;
}

// What follows a meta line's text. `NextLine`: "\n" or "\r\n" (with the
// comment lines that the break absorbs), then a line indented at least to the
// block's level and holding more than spaces; a scan for `_ex_newline` finds
// one there and the line's text follows it. `BlockEnds`: the end of input, or
// a line break into a blank or shallower line; the lexer then stands where
// the scan for `_ex_dedent` marks that token's end. `Unclear`: anything else
// (a line of spaces as deep as the block, a carriage return of its own, a
// NUL), which only the token-by-token scan settles.
Scanner::MetaBreak Scanner::metaLineBreak(TSLexer* lexer) {
    if (peek(lexer) == '\r') {
        advance(lexer);
        if (peek(lexer) != '\n')
            return MetaBreak::Unclear;
    }
    if (atEnd(lexer))
        return MetaBreak::BlockEnds;
    if (peek(lexer) != '\n')
        return MetaBreak::Unclear;
    advance(lexer);
    int spaces = 0;
    while (peek(lexer) == ' ') {
        advance(lexer);
        spaces++;
    }
    if (atEnd(lexer))
        return MetaBreak::BlockEnds;
    const bool deepEnough = spaces / 2 >= indentation;
    // A blank line ends the block; the dedent keeps its carriage return.
    if (peek(lexer) == '\r') {
        advance(lexer);
        return peek(lexer) == '\n' && !deepEnough ? MetaBreak::BlockEnds : MetaBreak::Unclear;
    }
    const int32_t c = peek(lexer);
    if (c == 0)
        return MetaBreak::Unclear;
    if (c == '\n')
        return deepEnough ? MetaBreak::Unclear : MetaBreak::BlockEnds;
    return deepEnough ? MetaBreak::NextLine : MetaBreak::BlockEnds;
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

uint64_t tree_sitter_zanther_undecided_quotes() {
    return undecidedQuotesHandedOut;
}

uint64_t tree_sitter_zanther_ambiguous_quotes() {
    return ambiguousQuotesHandedOut;
}

const uint32_t* tree_sitter_zanther_undecided_quote_bytes(size_t* count, bool* complete) {
    *count = undecidedQuoteBytes.size();
    *complete = undecidedQuoteBytesComplete;
    return undecidedQuoteBytes.data();
}

void tree_sitter_zanther_forget_undecided_quote_bytes() {
    undecidedQuoteBytes.clear();
    undecidedQuoteBytesComplete = true;
}

void* tree_sitter_zanther_external_scanner_create() {
    return new Scanner();
}

void tree_sitter_zanther_external_scanner_destroy(void* payload) {
    delete static_cast<Scanner*>(payload);
}

bool tree_sitter_zanther_external_scanner_scan(void* payload, TSLexer* lexer, const bool* valid_symbols) {
    return static_cast<Scanner*>(payload)->scan(lexer, valid_symbols);
}

unsigned tree_sitter_zanther_external_scanner_serialize(void* payload, char* buffer) {
    return static_cast<Scanner*>(payload)->serialize(buffer);
}

void tree_sitter_zanther_external_scanner_deserialize(void* payload, const char* buffer, unsigned length) {
    static_cast<Scanner*>(payload)->deserialize(buffer, length);
}

}  // extern "C"
