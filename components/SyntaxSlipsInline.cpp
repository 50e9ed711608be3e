// Slips inside lines of text: quotes, formulas, labels, short environments;
// and the wording of errors no family explains.
#include <string>

#include "components/SyntaxSlips.h"

namespace {

// --- Messages, one place per family -----------------------------------------

namespace quoteMessages {
// The three endings listed here and in the next message match the ones explainQuote accepts after
// a closing quote, so a change to that test must be made here too.
const char* const unclosed =
    "This quote is never closed; a quoted stretch ends with a closing quote followed by \".\" and a name, by \"@\" "
    "and a label, or by \"#\" and a label.";
const char* const noEnding =
    "This closing quote has nothing after it; a closing quote is followed by \".\" and a name, by \"@\" and a label, "
    "or by \"#\" and a label, as in \"text\".emph.";
const char* const acrossBlankLine =
    "This quote runs across a blank line; a quoted stretch stays within one paragraph.";
const char* const unclosedFormula = "This formula is never closed; a formula ends with a \"$\" in the same paragraph.";
// Two paths share this text through unclosedFormula: an error that starts at the opening "$", and
// a missing closing "$" inside a formula node.
const char* const displayMaths =
    "Display maths \"$$ … $$\" is not part of the layout; a formula stands between single \"$\" signs.";
const char* const emptyFormula =
    "The formula \"$$\" is empty; write the formula between the two \"$\" signs, as in \"$x$\".";
}  // namespace quoteMessages

namespace labelMessages {
std::string emptyLabel(char sign) {
    return std::string("A label is missing after \"") + sign + "\"; the label follows it directly, as in \"text\"" +
           sign + "label.";
}
std::string noBody(std::string_view name) {
    return "\"." + std::string(name) +
           ":\" starts a short environment, but no body follows its colon; the body follows the colon directly, as in "
           "\"." +
           std::string(name) + ":word\" (a dotted word followed by a colon in running text reads the same way).";
}
std::string oneLetter(char letter) {
    return std::string("The short environment name \"") + letter + "\" has one letter; a name has at least two letters.";
}
std::string atBlockStart(std::string_view name) {
    return "A short environment cannot start a block: \"." + std::string(name) +
           ":\" at the start of a line reads as the header of an environment. Start the line with some text.";
}
}  // namespace labelMessages

namespace otherMessages {
std::string unexpected(std::string_view text) {
    const std::string shown = lineshape::excerpt(text);
    // An excerpt that comes back empty has nothing to quote, so the wording names a line break
    // instead. explainOther passes "" to get that sentence.
    return shown.empty() ? std::string("Unexpected line break here.") : "Unexpected text here: \"" + shown + "\".";
}
// What a missing token is, in words: never the grammar's own names.
std::string missing(std::string_view type) {
    if (type == "\n" || type == "\r\n") {
        return "A line break is missing here.";
    }
    if (type == " ") {
        return "A space is missing here.";
    }
    // This rule name and "filename" must be tested before the general check on names below, which
    // would otherwise give them its vaguer sentence.
    if (type == "verbose_inner_environment_type") {
        return "A name is missing after the closing quote and \".\", as in \"text\".emph.";
    }
    if (type == "filename") {
        return "A file name is missing here.";
    }
    // A type that begins with a letter or "_" is taken for a grammar name and stays hidden from
    // the writer; a sign such as ":" falls through and is quoted. The cast matters because
    // std::isalpha is undefined for negative char values.
    const bool named = !type.empty() && (std::isalpha(static_cast<unsigned char>(type[0])) || type[0] == '_');
    if (named) {
        return "The line breaks off here, before what it has begun is complete.";
    }
    return "The line breaks off here: \"" + std::string(type) + "\" is expected.";
}
}  // namespace otherMessages

// Plain ASCII comparison, so the answer does not depend on the locale and bytes of multi-byte
// characters never match.
bool lowercase(char c) {
    return c >= 'a' && c <= 'z';
}

bool labelChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// The end of the paragraph holding `byte`: the start of its first blank line
// after it (or the end of the text).
uint32_t paragraphEnd(const SlipText& text, uint32_t byte) {
    // The search begins at the next line, so the line holding `byte` is not tested for being
    // blank. After 256 lines without a blank one it stops, and the line reached counts as the end.
    uint32_t at = text.nextLine(byte);
    for (int i = 0; i < 256 && at != SlipText::none; ++i, at = text.nextLine(at)) {
        if (text.blank(at)) {
            return at;
        }
    }
    return at == SlipText::none ? static_cast<uint32_t>(text.text.size()) : at;
}

// The start of the paragraph holding `byte`: the line after the blank line
// above it (or the start of the text).
uint32_t paragraphStart(const SlipText& text, uint32_t byte) {
    // Climbs line by line while the line above exists and is not blank, for at most 256 lines. The
    // result is the start of a line, so its indentation is included.
    uint32_t at = text.lineStart(byte);
    for (int i = 0; i < 256; ++i) {
        const uint32_t above = text.previousLine(at);
        if (above == SlipText::none || text.blank(above)) {
            break;
        }
        at = above;
    }
    return at;
}

// Whether the `sign` at `at` closes what one before it in its paragraph
// opened: an odd number of them stands before it.
bool closesPair(const SlipText& text, uint32_t at, char sign) {
    // In a paragraph `a "b" c "d`, the second quote has one before it and closes a pair; the third
    // has two before it and opens one. The count starts afresh in each paragraph, so an unclosed
    // sign does not upset the paragraphs below.
    const uint32_t from = paragraphStart(text, at);
    size_t count = 0;
    for (uint32_t i = from; i < at; ++i) {
        count += text.text[i] == sign;
    }
    return count % 2 == 1;
}

// `open` must be the offset of an opening quote. The result is empty when the quote is closed and
// properly ended, because the error then has some other cause.
std::optional<Slip> explainQuote(const SlipText& text, uint32_t open) {
    const uint32_t end = paragraphEnd(text, open);
    // This searches the whole text, not just the paragraph, so that a closing quote beyond the
    // blank line can still be found and pointed out.
    const size_t close = text.text.find('"', open + 1);
    if (close == std::string_view::npos || close >= end) {
        // Closed after a blank line, within the next paragraph?
        if (close != std::string_view::npos && close < paragraphEnd(text, end == text.text.size() ? end : end + 1) &&
            close < open + 4096) {
            // Reached only if the closing quote lies before the end found for the following
            // paragraph and less than 4096 bytes away. A quote farther off more likely belongs to
            // other text, and the opening one is then reported as unclosed.
            Slip slip = slipAt(slipcode::quotesAndMaths, quoteMessages::acrossBlankLine, open, open + 1);
            slip.coversUntil = static_cast<uint32_t>(close) + 1;
            slip.related = std::make_pair(static_cast<uint32_t>(close), static_cast<uint32_t>(close) + 1);
            slip.relatedMessage = "the quote that closes it";
            return slip;
        }
        return slipAt(slipcode::quotesAndMaths, quoteMessages::unclosed, open, open + 1);
    }
    // `close + 1` is at most the text's size, so substr cannot throw; a quote that ends the text
    // gives an empty view, which counts as having no ending.
    const std::string_view after = text.text.substr(close + 1, 2);
    // A "." counts only with a lowercase letter after it: `"text".emph` passes, while `"text".
    // Then` is a full stop after a bare quote. "@" and "#" pass on their own, since a missing
    // label after them is explained by explainLabelOrShortEnvironment.
    const bool ended = !after.empty() && (after[0] == '@' || after[0] == '#' ||
                                          (after[0] == '.' && after.size() > 1 && lowercase(after[1])));
    if (ended) {
        return std::nullopt;
    }
    const uint32_t closing = static_cast<uint32_t>(close);
    // The mark goes on the closing quote, where the ending has to be added, and not on the opening
    // one.
    Slip slip = slipAt(slipcode::quotesAndMaths, quoteMessages::noEnding, closing, closing + 1);
    slip.coversUntil = closing + 1;
    return slip;
}

Slip unclosedFormula(const SlipText& text, uint32_t open) {
    Slip slip = slipAt(slipcode::quotesAndMaths, quoteMessages::unclosedFormula, open, open + 1);
    // The edit has equal start and end, so it inserts a "$" without replacing anything. It goes at
    // the end of the opening line even when the paragraph continues.
    const uint32_t close = text.lineEnd(open);
    slip.fixes.push_back(ByteFix{"Close the formula at the end of the line", {ByteEdit{close, close, "$"}}});
    return slip;
}

// "$$x$$": the error is the first "$"; the closing pair is on the same line.
std::optional<Slip> explainDisplayMaths(const SlipText& text, uint32_t dollar) {
    // The offset given may be either sign of the pair. A "$" just before it moves `open` back to
    // the first sign; otherwise a second "$" must follow, or this is not display maths.
    uint32_t open = dollar;
    if (open > 0 && text.text[open - 1] == '$') {
        --open;
    } else if (text.text.substr(open, 2) != "$$") {
        return std::nullopt;
    }
    Slip slip = slipAt(slipcode::quotesAndMaths, quoteMessages::displayMaths, open, open + 2);
    const uint32_t lineEnd = text.lineEnd(open);
    const size_t close = text.text.find("$$", open + 2);
    // The fix is offered only when the closing pair lies wholly on the opening line; without one
    // the slip is still reported, but with no fix.
    if (close != std::string_view::npos && close + 2 <= lineEnd) {
        const uint32_t c = static_cast<uint32_t>(close);
        // One sign of each pair is deleted. In `$$x$$` the pairs start at bytes 0 and 3, and
        // removing those two bytes leaves `$x$`. Both offsets refer to the text before either
        // deletion.
        slip.fixes.push_back(ByteFix{"Use single \"$\" signs", {ByteEdit{open, open + 1, ""}, ByteEdit{c, c + 1, ""}}});
        // The last "$" opens a formula that the parser closes at the start
        // of the next line: the same slip.
        slip.coversUntil = lineEnd + 2;
    }
    return slip;
}

}  // namespace

std::optional<Slip> explainQuoteOrMaths(const SlipSite& site, const SlipText& text) {
    const uint32_t start = ts_node_start_byte(site.node);
    if (site.emptyFormula) {
        // The mark covers two bytes from the one before the node, so that both "$" signs are
        // included; at the start of the text there is no byte to step back to.
        const uint32_t open = start > 0 ? start - 1 : start;
        return slipAt(slipcode::quotesAndMaths, quoteMessages::emptyFormula, open, open + 2);
    }
    if (site.missing) {
        if (std::string_view(ts_node_type(site.node)) != "$" || !hasType(site.parent, "math_environment")) {
            return std::nullopt;
        }
        // The missing "$" is the closing one, so the opening sign is found at the start of the
        // parent formula.
        const uint32_t open = ts_node_start_byte(site.parent);
        if (open > 0 && text.text[open - 1] == '$') {
            // The last "$" of "$$x$$", explained with the first.
            Slip slip = slipAt(slipcode::quotesAndMaths, quoteMessages::displayMaths, open - 1, open + 1);
            return slip;
        }
        return unclosedFormula(text, open);
    }
    // An error may begin with the line breaks before its first character.
    uint32_t first = start;
    while (first < ts_node_end_byte(site.node) &&
           (text.text[first] == '\n' || text.text[first] == '\r' || text.text[first] == ' ')) {
        ++first;
    }
    if (first >= text.text.size() || first >= ts_node_end_byte(site.node)) {
        return std::nullopt;
    }
    // Only a quote that opens a stretch is explained. One with an odd number of quotes before it
    // closes an earlier stretch, and searching onward from it would pair it with the wrong quote.
    if (text.text[first] == '"') {
        if (closesPair(text, first, '"')) {
            return std::nullopt;
        }
        return explainQuote(text, first);
    }
    if (text.text[start] == '"') {
        return explainQuote(text, start);
    }
    // An error of exactly one "$" is tried as display maths first; if no second "$" stands beside
    // it, the check for an unclosed formula below still runs.
    if (text.text[start] == '$' && ts_node_end_byte(site.node) == start + 1) {
        if (auto slip = explainDisplayMaths(text, start)) {
            return slip;
        }
    }
    // An even number of "$" signs before this one means that it opens a formula. It is reported
    // only if no other "$" follows in the same paragraph.
    if (text.text[start] == '$' && !closesPair(text, start, '$')) {
        const size_t close = text.text.find('$', start + 1);
        if (close == std::string_view::npos || close >= paragraphEnd(text, start)) {
            return unclosedFormula(text, start);
        }
    }
    return std::nullopt;
}

std::optional<Slip> explainLabelOrShortEnvironment(const SlipSite& site, const SlipText& text) {
    const uint32_t start = ts_node_start_byte(site.node);
    if (site.missing) {
        const std::string_view type = ts_node_type(site.node);
        if (type == "verbose_inner_environment_hash_end" || type == "verbose_inner_environment_at_end") {
            const char sign = type == "verbose_inner_environment_hash_end" ? '#' : '@';
            // Where the sign stands just before the missing label, the mark moves back onto it, so
            // that the writer sees a character and not an empty place.
            const uint32_t at = start > 0 && text.text[start - 1] == sign ? start - 1 : start;
            return slipAt(slipcode::labelsAndShortEnvironments, labelMessages::emptyLabel(sign), at, at + 1);
        }
        if (type == "short_inner_environment_body") {
            // The name between the "." and the ":" just before the missing body.
            const size_t dot = start >= 2 ? text.text.rfind('.', start - 2) : std::string_view::npos;
            // With `.ref:` at byte 0 the missing body starts at 5. The search for the dot begins
            // at byte 3, before the colon, and finds 0, so the name is the 3 bytes from 1: "ref".
            // Without a dot the name is empty.
            const std::string_view name = dot == std::string_view::npos || dot + 2 > start
                                              ? std::string_view()
                                              : text.text.substr(dot + 1, start - dot - 2);
            return slipAt(slipcode::labelsAndShortEnvironments, labelMessages::noBody(name), start, start);
        }
        return std::nullopt;
    }
    if (site.emptyFormula) {
        return std::nullopt;
    }
    const std::string_view rest = text.text.substr(start, text.lineEnd(start) - start);
    // The shortest text of this shape has four characters, as in ".a:x": dot, letter, colon and
    // body.
    if (rest.size() < 4 || rest[0] != '.' || !lowercase(rest[1])) {
        return std::nullopt;
    }
    // Counting starts after the dot, so `n` ends as the index of the first character behind the
    // name, and the name has n - 1 characters. For ".ref:x" n is 4.
    size_t n = 1;
    while (n < rest.size() && (std::isalpha(static_cast<unsigned char>(rest[n])) || rest[n] == '_' || rest[n] == '-')) {
        ++n;
    }
    // A colon at the end of the line or before a space does not start a short environment, so
    // ".ref: x" is left to other explanations.
    if (n >= rest.size() || rest[n] != ':' || n + 1 >= rest.size() || rest[n + 1] == ' ') {
        return std::nullopt;
    }
    // Bytes from 0x80 up belong to characters outside ASCII and are accepted as the start of a
    // body. The unsigned type keeps them from comparing as negative.
    const unsigned char next = static_cast<unsigned char>(rest[n + 1]);
    if (next < 0x80 && !labelChar(static_cast<char>(next)) && next != '/') {
        // ".ref:.x": what follows the colon cannot begin a body.
        const uint32_t place = start + static_cast<uint32_t>(n + 1);
        return slipAt(slipcode::labelsAndShortEnvironments, labelMessages::noBody(rest.substr(1, n - 1)), place, place);
    }
    // The mark stays on one line: an error that runs past the line's end is cut back to just
    // behind the colon.
    const uint32_t end = ts_node_end_byte(site.node) <= text.lineEnd(start) ? ts_node_end_byte(site.node)
                                                                             : start + static_cast<uint32_t>(n + 1);
    // This comes before the check for a block start, so ".a:x" at the start of a line is told
    // about its one-letter name first.
    if (n == 2) {
        return slipAt(slipcode::labelsAndShortEnvironments, labelMessages::oneLetter(rest[1]), start, end);
    }
    // True when only indentation stands before the dot. Further along a line the same text is no
    // slip of this family, and the result is empty.
    if (start == text.lineStart(start) + text.indentWidth(start)) {
        return slipAt(slipcode::labelsAndShortEnvironments, labelMessages::atBlockStart(rest.substr(1, n - 1)), start,
                      end);
    }
    return std::nullopt;
}

// The fallback returns a Slip and not an optional, so every site that reaches it gets some
// message.
Slip explainOther(const SlipSite& site, const SlipText& text) {
    const uint32_t start = ts_node_start_byte(site.node);
    if (site.missing) {
        return slipAt(slipcode::other, otherMessages::missing(ts_node_type(site.node)), start, start);
    }
    const uint32_t end = std::min(ts_node_end_byte(site.node), text.lineEnd(start));
    // Where the error begins with blank lines, the unexpected text is the first after them.
    uint32_t shown = start;
    // Line breaks and comment lines can alternate, so the skipping repeats until neither is left.
    // In "\n% note\nfoo" it moves from byte 0 to 1, then past the comment to "foo" at 8.
    for (;;) {
        while (shown < text.text.size() &&
               (text.text[shown] == '\n' || text.text[shown] == ' ' || text.text[shown] == '\r')) {
            ++shown;
        }
        // Comment lines are no part of what is unexpected.
        const uint32_t next = text.nextLine(shown);
        // Only a "%" in the first column marks a line to skip. If the next line lies outside the
        // error the loop stops, so an error made up of just a comment still shows that comment.
        if (shown >= text.text.size() || text.text[shown] != '%' || shown != text.lineStart(shown) ||
            next == SlipText::none || next >= ts_node_end_byte(site.node)) {
            break;
        }
        shown = next;
    }
    // The skipping above is bounded by the text and not by the node, so it may have run past the
    // error; text from beyond it must not be quoted.
    if (shown < ts_node_end_byte(site.node)) {
        const uint32_t shownEnd = std::min(ts_node_end_byte(site.node), text.lineEnd(shown));
        return slipAt(slipcode::other, otherMessages::unexpected(text.text.substr(shown, shownEnd - shown)), shown,
                      shownEnd);
    }
    // Nothing visible lies in the error, so the line-break wording is used and the mark stays on
    // the first line. std::max keeps the range from ending before it starts.
    return slipAt(slipcode::other, otherMessages::unexpected(""), start, std::max(start, end));
}
