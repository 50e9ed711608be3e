/*
 * Finds lines, indentation and blank lines around a byte of a document's text, recognises the
 * shapes of header and include lines, and builds the edits that mend them. SlipText holds a view,
 * so the text it was made from must outlive it. Positions are byte offsets: a line is handed from
 * one method to the next by the offset of its start, and none means the text ran out, which
 * callers test before reading on. The lineshape functions see a single line without its break,
 * while the slips functions join a site of the tree with the lines around it.
 */
#include <cctype>

#include "components/SyntaxSlips.h"

Slip slipAt(const char* code, std::string message, uint32_t start, uint32_t end) {
    Slip slip;
    slip.code = code;
    slip.message = std::move(message);
    slip.start = start;
    slip.end = end;
    return slip;
}

uint32_t SlipText::lineStart(uint32_t byte) const {
    byte = std::min<uint32_t>(byte, text.size());
    // Searching from byte - 1 makes a line feed belong to the line it ends: in "ab\ncd" byte 2
    // gives 0 and byte 3 gives 3. Byte 0 is handled apart because byte - 1 would wrap round.
    const size_t feed = byte == 0 ? std::string_view::npos : text.rfind('\n', byte - 1);
    return feed == std::string_view::npos ? 0 : static_cast<uint32_t>(feed + 1);
}

uint32_t SlipText::lineEnd(uint32_t byte) const {
    const size_t feed = text.find('\n', std::min<uint32_t>(byte, text.size()));
    uint32_t end = feed == std::string_view::npos ? text.size() : static_cast<uint32_t>(feed);
    // The lineStart test keeps an empty line from looking at the byte before it, which belongs to
    // the line above or, at offset 0, does not exist.
    if (end > lineStart(byte) && text[end - 1] == '\r') {
        --end;
    }
    return end;
}

uint32_t SlipText::nextLine(uint32_t byte) const {
    const size_t feed = text.find('\n', std::min<uint32_t>(byte, text.size()));
    // A text that ends in a line feed has one more, empty line: for "a\n" this gives 2, the size
    // of the text, and from there none. So a returned offset may have no byte to read.
    return feed == std::string_view::npos ? none : static_cast<uint32_t>(feed + 1);
}

uint32_t SlipText::previousLine(uint32_t byte) const {
    const uint32_t start = lineStart(byte);
    return start == 0 ? none : lineStart(start - 1);
}

std::string_view SlipText::line(uint32_t byte) const {
    const uint32_t start = lineStart(byte);
    return text.substr(start, lineEnd(byte) - start);
}

bool SlipText::blank(uint32_t byte) const {
    for (char c : line(byte)) {
        // A tab makes the line count as content here, whereas allBlank lets tabs pass.
        if (c != ' ') {
            return false;
        }
    }
    return true;
}

// A tab counts as one, so the result is a number of bytes and can serve as the length of an edit.
uint32_t SlipText::indentWidth(uint32_t byte) const {
    const std::string_view l = line(byte);
    uint32_t n = 0;
    while (n < l.size() && (l[n] == ' ' || l[n] == '\t')) {
        ++n;
    }
    return n;
}

bool SlipText::indentHasTab(uint32_t byte) const {
    return line(byte).substr(0, indentWidth(byte)).find('\t') != std::string_view::npos;
}

uint32_t SlipText::blankLinesBefore(uint32_t byte, uint32_t& above) const {
    // Comment lines among the blank lines neither count nor end them.
    uint32_t count = 0;
    uint32_t at = previousLine(byte);
    // Only a "%" in the first column makes a comment line. For "A\n\n% note\n\nB", asked at B, the
    // count is 2 and `above` is the start of A.
    while (at != none && (blank(at) || text[at] == '%')) {
        count += text[at] != '%';
        at = previousLine(at);
    }
    above = at;
    return count;
}

uint32_t SlipText::nextContentLine(uint32_t byte, int limit) const {
    uint32_t at = lineStart(byte);
    // The limit counts blank lines too, and a comment line is returned as content; contentLineFrom
    // is the one that skips comments.
    for (int i = 0; i < limit && at != none; ++i, at = nextLine(at)) {
        if (!blank(at)) {
            return at;
        }
    }
    return none;
}

bool SlipText::allBlank() const {
    for (char c : text) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            return false;
        }
    }
    return true;
}

std::string SlipText::lineBreaks(uint32_t byte, uint32_t count) const {
    const uint32_t start = lineStart(byte);
    const uint32_t line = start > 0 ? lineStart(start - 1) : start;
    const size_t feed = text.find('\n', line);
    // With "a\r\nb" and byte 3, the line above starts at 0 and its feed is at 2 with a carriage
    // return before it, so each break is "\r\n". A line with no feed gives "\n".
    const bool crlf = feed != std::string_view::npos && feed > line && text[feed - 1] == '\r';
    std::string breaks;
    for (uint32_t i = 0; i < count; ++i) {
        breaks += crlf ? "\r\n" : "\n";
    }
    return breaks;
}

namespace lineshape {

namespace {

bool asciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool asciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

uint32_t partHeaderType(std::string_view line) {
    if (line.size() < 2 || line[0] != '.' || !asciiUpper(line[1])) {
        return 0;
    }
    uint32_t n = 1;
    while (n < line.size() && asciiLetter(line[n])) {
        ++n;
    }
    // For ".Section Intro" n stops at 8, so the result is 7, the letters without the dot. The
    // space is required, but a title after it is not checked.
    return n < line.size() && line[n] == ' ' ? n - 1 : 0;
}

std::optional<std::pair<uint32_t, uint32_t>> structureHeader(std::string_view line, bool withColon) {
    uint32_t n = 0;
    while (n < line.size() && line[n] == ' ') {
        ++n;
    }
    if (n + 1 >= line.size() || (line[n] != '.' && line[n] != '!') || !asciiLetter(line[n + 1])) {
        return std::nullopt;
    }
    const uint32_t nameStart = n + 1;
    n = nameStart;
    while (n < line.size() && asciiLetter(line[n])) {
        ++n;
    }
    const bool colon = n < line.size() && line[n] == ':';
    // When no colon is wanted, ".Section Intro" matches too, so the caller must look at what
    // follows the name. For "  .Theorem:" with a colon wanted, the result is start 3 and length 7.
    if (colon != withColon) {
        return std::nullopt;
    }
    return std::make_pair(nameStart, n - nameStart);
}

bool isInclude(std::string_view line) {
    const size_t first = line.find_first_not_of(' ');
    return first != std::string_view::npos && line.substr(first, 8) == ".include" &&
           (line.size() == first + 8 || line[first + 8] == ' ');
}

std::string spacesWord(uint32_t count) {
    if (count == 0) {
        return "no spaces";
    }
    return count == 1 ? "one space" : std::to_string(count) + " spaces";
}

std::string excerpt(std::string_view text, size_t limit) {
    const size_t feed = text.find_first_of("\r\n");
    std::string_view first = text.substr(0, feed);
    while (!first.empty() && first.front() == ' ') {
        first.remove_prefix(1);
    }
    if (first.size() <= limit) {
        return std::string(first);
    }
    // The limit is in bytes. If byte 30 is the second byte of a character, the cut goes back to
    // 29, where the character starts, and the whole character is left out.
    size_t cut = limit;
    // Never cut a UTF-8 character in two.
    while (cut > 0 && (static_cast<unsigned char>(first[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(first.substr(0, cut)) + "…";
}

}  // namespace lineshape

namespace slips {

uint32_t siteStart(const SlipSite& site) {
    return ts_node_start_byte(site.node);
}

uint32_t siteEnd(const SlipSite& site) {
    return ts_node_end_byte(site.node);
}

bool isError(const SlipSite& site) {
    return !site.missing && !site.emptyFormula;
}

// The first line from the line of `byte` on that is neither blank nor a
// comment line, or none.
uint32_t contentLineFrom(const SlipText& text, uint32_t byte) {
    uint32_t at = text.nextContentLine(byte, 8);
    for (int i = 0; i < 64 && at != SlipText::none && text.text[at] == '%'; ++i) {
        const uint32_t next = text.nextLine(at);
        at = next == SlipText::none ? SlipText::none : text.nextContentLine(next, 8);
    }
    return at;
}

// The first non-blank line from the site's line on, within the site (or the
// line right after it).
uint32_t firstContentLine(const SlipSite& site, const SlipText& text) {
    // An error that starts at the end of a line starts with the line after it.
    uint32_t from = siteStart(site);
    // On a CRLF line a site can start at the line feed, one byte past lineEnd; the min makes the
    // length 0 instead of letting the subtraction wrap.
    const std::string_view rest = text.text.substr(from, text.lineEnd(from) - std::min(from, text.lineEnd(from)));
    if (rest.find_first_not_of(' ') == std::string_view::npos && text.nextLine(from) != SlipText::none) {
        from = text.nextLine(from);
    }
    const uint32_t at = contentLineFrom(text, from);
    // The line found may start before the site, when the site begins inside it. A line that starts
    // exactly at the site's end still counts.
    if (at == SlipText::none || at > siteEnd(site)) {
        return SlipText::none;
    }
    return at;
}

// Whether the line of `byte` sits in a meta block: the non-blank lines
// directly above it (no blank line between) lead up to a header line less
// indented than it.
bool isMetaLine(const SlipText& text, uint32_t byte) {
    const uint32_t indent = text.indentWidth(byte);
    uint32_t at = text.previousLine(byte);
    for (int i = 0; i < 64 && at != SlipText::none && !text.blank(at); ++i, at = text.previousLine(at)) {
        const std::string_view l = text.line(at);
        if (text.indentWidth(at) < indent &&
            (lineshape::partHeaderType(l) > 0 || lineshape::structureHeader(l, true))) {
            return true;
        }
    }
    return false;
}

ByteFix insertFix(std::string title, uint32_t at, std::string text) {
    return ByteFix{std::move(title), {ByteEdit{at, at, std::move(text)}}};
}

// Re-indents the lines from `first` on that share its indentation and follow
// it without a blank line, by `delta` spaces (the indentation is rewritten as
// spaces).
ByteFix reindentFix(const SlipText& text, uint32_t first, int delta, std::string title) {
    ByteFix fix{std::move(title), {}};
    const uint32_t width = text.indentWidth(first);
    for (uint32_t at = text.lineStart(first); at != SlipText::none && !text.blank(at); at = text.nextLine(at)) {
        if (at != text.lineStart(first) && text.indentWidth(at) != width) {
            break;
        }
        // An indent of 1 with a delta of -2 is held at 0, since a negative number would turn into
        // a huge size_t. A tab counts as one space.
        const int wanted = std::max(0, static_cast<int>(text.spaces(at)) + delta);
        fix.edits.push_back(ByteEdit{at, at + text.indentWidth(at), std::string(static_cast<size_t>(wanted), ' ')});
    }
    return fix;
}

ByteFix setIndentFix(const SlipText& text, uint32_t lineAt, uint32_t wanted) {
    const uint32_t start = text.lineStart(lineAt);
    return ByteFix{"Indent by " + lineshape::spacesWord(wanted),
                   {ByteEdit{start, start + text.indentWidth(start), std::string(wanted, ' ')}}};
}

// Whether the lines from `at` on, to the next blank line, are followed by a
// more indented line after that blank line (a body after a meta block).
bool followedByBody(const SlipText& text, uint32_t at) {
    const uint32_t width = text.indentWidth(at);
    uint32_t line = at;
    for (int i = 0; i < 64 && line != SlipText::none && !text.blank(line); ++i) {
        line = text.nextLine(line);
    }
    if (line == SlipText::none) {
        return false;
    }
    // The limit of 2 covers the blank line and the one after it, so a second blank line gives
    // none.
    const uint32_t next = text.nextContentLine(line, 2);
    // The body may stand up to two columns further left than the lines at `at`, but it must be
    // indented: with a width of 4, an indent of 2 passes and 1 does not.
    return next != SlipText::none && text.indentWidth(next) + 2 >= width && text.indentWidth(next) > 0;
}

}  // namespace slips
