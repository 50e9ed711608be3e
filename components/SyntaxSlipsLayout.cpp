// Slips of the layout: blank lines and indentation.
#include <string>

#include "components/SyntaxSlips.h"

using namespace slips;

namespace {

// --- Messages, one place per family -----------------------------------------



namespace blankLineMessages {
std::string beforePart(uint32_t count) {
    return std::string("A part header needs two blank lines before it; there is ") + (count == 0 ? "none." : "only one.");
}
std::string beforeObject(uint32_t count) {
    return std::string("An object needs two blank lines before it; there is ") + (count == 0 ? "none." : "only one.");
}
std::string noBlankAfterHeader(bool object, std::string_view name) {
    return std::string(object ? "The object \"" : "The environment \"") + std::string(name) +
           "\" needs a blank line between its header and its body; the lines directly under a header are its meta "
           "block.";
}
const char* const spacesAtEnd =
    "The text ends with a line of only spaces; the last line ends with a line break, or the spaces go.";
const char* const noBlankAfterMeta =
    "This line directly follows a meta block but is not indented like it: a meta line is indented by 2 spaces under "
    "its header, and the body is separated from the meta block by a blank line.";
std::string tooMany(uint32_t count, bool afterHeader) {
    return "There are " + std::to_string(count) + " blank lines here; " +
           (afterHeader ? "a header is followed by one blank line before its body."
                        : "only one blank line fits here.");
}
}  // namespace blankLineMessages



namespace indentationMessages {
std::string noBody(bool object, std::string_view name) {
    return std::string(object ? "The object \"" : "The environment \"") + std::string(name) +
           "\" has no body; its body follows its header (and meta block) after a blank line, indented by 2 spaces.";
}
std::string odd(uint32_t spaces, bool meta) {
    return meta ? "This meta line is indented by " + lineshape::spacesWord(spaces) +
                      "; meta lines are indented by 2 spaces under their header."
                : "This line is indented by " + lineshape::spacesWord(spaces) +
                      "; indentation goes in steps of two spaces.";
}
const char* const tab = "This line is indented with a tab; indentation is made of spaces, two for each level.";
std::string bodyNotIndented(bool object, std::string_view name) {
    return std::string("The body of the ") + (object ? "object" : "environment") + " \"" + std::string(name) +
           "\" is not indented; its body is indented by 2 spaces more than its header.";
}
std::string strayDedent(uint32_t spaces, uint32_t above) {
    return "This line is indented by " + lineshape::spacesWord(spaces) + ", less than the line above it (" +
           std::to_string(above) + "); the lines of a paragraph share one indentation.";
}
std::string tooFar(uint32_t spaces, bool meta) {
    return meta ? "This meta line is indented by " + lineshape::spacesWord(spaces) +
                      "; meta lines are indented by 2 spaces under their header."
                : "This line is indented by " + lineshape::spacesWord(spaces) +
                      ", more than one level deeper than the line above it.";
}
const char* const unexpected = "The indentation does not fit here: a region opens or closes where the layout does not allow it.";
}  // namespace indentationMessages

}  // namespace

// --- Blank lines --------------------------------------------------------------

namespace {

// A part header at `at` with fewer than two blank lines above it.
Slip partHeaderTooEarly(const SlipText& text, uint32_t at, uint32_t blanks) {
    Slip slip = slipAt(slipcode::blankLines, blankLineMessages::beforePart(blanks), at, at + 1);
    slip.fixes.push_back(
        insertFix(blanks == 0 ? "Insert two blank lines" : "Insert a blank line", at, text.lineBreaks(at, 2 - blanks)));
    return slip;
}

// Whether a line starts a part, an include, an object or an environment.
bool startsStructure(std::string_view line) {
    return lineshape::partHeaderType(line) > 0 || lineshape::isInclude(line) || lineshape::structureHeader(line, true);
}

// Whether a line is shaped like a meta field: a key without spaces and ":".
bool looksLikeField(std::string_view line) {
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return false;
    }
    const std::string_view trimmed = line.substr(first);
    const size_t colon = trimmed.find(':');
    return colon != std::string_view::npos && colon > 0 && trimmed.substr(0, colon).find(' ') == std::string_view::npos &&
           (colon + 1 == trimmed.size() || trimmed[colon + 1] == ' ');
}

// An object or environment header, ending at its colon, whose body is
// missing: the lines directly under it are its meta block, and no more
// indented line follows after a blank line. Lines under it that read as text
// are more likely the body without its blank line.
std::optional<Slip> explainHeaderWithoutBody(const SlipText& text, uint32_t at) {
    const std::string_view l = text.line(at);
    const auto header = lineshape::structureHeader(l, true);
    if (!header || l.find_first_not_of(' ', header->first + header->second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const bool object = l[header->first] >= 'A' && l[header->first] <= 'Z';
    const std::string_view name = l.substr(header->first, header->second);
    const uint32_t next = text.nextLine(at);
    const bool linesUnder = next != SlipText::none && next < text.text.size() && !text.blank(next) &&
                            text.indentWidth(next) > text.indentWidth(at);
    if (linesUnder && followedByBody(text, next)) {
        return std::nullopt;
    }
    if (linesUnder && !looksLikeField(text.line(next))) {
        Slip slip = slipAt(slipcode::blankLines, blankLineMessages::noBlankAfterHeader(object, name), next, next);
        slip.fixes.push_back(insertFix("Insert a blank line", next, text.lineBreaks(next, 1)));
        return slip;
    }
    if (!linesUnder) {
        // Something follows after a blank line: no body only where it is the next header.
        const uint32_t below = next == SlipText::none ? SlipText::none : text.nextContentLine(next, 4);
        if (below != SlipText::none && !startsStructure(text.line(below))) {
            return std::nullopt;
        }
    }
    return slipAt(slipcode::indentation, indentationMessages::noBody(object, name), at + header->first,
                  at + header->first + header->second);
}

}  // namespace

namespace {

// The last line holds only spaces and no line break: while a writer starts
// a new line at the end of the text.
std::optional<Slip> spacesEndingTheText(const SlipSite& site, const SlipText& text) {
    const uint32_t end = static_cast<uint32_t>(text.text.size());
    const uint32_t lastLine = text.lineStart(end);
    if (siteStart(site) < lastLine || lastLine >= end || !text.blank(lastLine)) {
        return std::nullopt;
    }
    Slip slip = slipAt(slipcode::blankLines, blankLineMessages::spacesAtEnd, lastLine, end);
    slip.fixes.push_back(ByteFix{"Remove the spaces", {ByteEdit{lastLine, end, ""}}});
    slip.fixes.push_back(ByteFix{"End the line", {ByteEdit{end, end, text.lineBreaks(end, 1)}}});
    return slip;
}

// An object or environment that took its body's lines for its meta block,
// and whose body the parser then looks for in vain.
std::optional<Slip> bodyTakenForMetaBlock(const SlipSite& site, const SlipText& text) {
    if (!hasType(site.parent, "zobject") && !hasType(site.parent, "classic_outer_environment") &&
        !hasType(site.parent, "fragile_outer_environment")) {
        return std::nullopt;
    }
    return explainHeaderWithoutBody(text, text.lineStart(ts_node_start_byte(site.parent)));
}

// A whole part that error recovery set aside, because the header after it
// comes too early: the slip is at that header.
std::optional<Slip> partSetAside(const SlipSite& site, const SlipText& text) {
    const TSNode first = ts_node_named_child(site.node, 0);
    const uint32_t end = siteEnd(site);
    if (ts_node_is_null(first) || !hasType(first, "document_part") || ts_node_has_error(first) ||
        end >= text.text.size() || end != text.lineStart(end) || lineshape::partHeaderType(text.line(end)) == 0) {
        return std::nullopt;
    }
    uint32_t above = SlipText::none;
    const uint32_t blanks = text.blankLinesBefore(end, above);
    if (above == SlipText::none || blanks >= 2) {
        return std::nullopt;
    }
    return partHeaderTooEarly(text, end, blanks);
}

// An error of nothing but blank lines: too many of them.
std::optional<Slip> tooManyBlankLines(const SlipSite& site, const SlipText& text) {
    uint32_t first = text.lineStart(siteStart(site));
    if (!text.blank(first)) {
        first = text.nextLine(first);
    }
    if (first == SlipText::none) {
        return std::nullopt;
    }
    uint32_t above = SlipText::none;
    uint32_t count = text.blankLinesBefore(first, above) + 1;
    uint32_t last = first;
    for (uint32_t n = text.nextLine(first); n != SlipText::none && text.blank(n) && n < text.text.size();
         n = text.nextLine(n)) {
        ++count;
        last = n;
    }
    if (count < 2) {
        return std::nullopt;
    }
    const bool afterHeader = above != SlipText::none && !text.line(above).empty() && text.line(above).back() == ':';
    const uint32_t firstBlank = above == SlipText::none ? 0 : text.nextLine(above);
    const uint32_t keepEnd = text.nextLine(firstBlank);
    const uint32_t dropEnd = text.nextLine(last);
    Slip slip = slipAt(slipcode::blankLines, blankLineMessages::tooMany(count, afterHeader), keepEnd, keepEnd);
    if (dropEnd != SlipText::none) {
        slip.fixes.push_back(ByteFix{"Remove the extra blank lines", {ByteEdit{keepEnd, dropEnd, ""}}});
    }
    return slip;
}

// A line at `at` directly under a meta block, less indented than it: a meta
// line dedented, or the body without its blank line. Both fixes are offered
// where the line reads as a field.
std::optional<Slip> lineUnderMetaBlock(const SlipText& text, uint32_t at, uint32_t above) {
    if (!isMetaLine(text, above) || text.indentWidth(at) >= text.indentWidth(above) || text.indentWidth(at) % 2 != 0) {
        return std::nullopt;
    }
    Slip slip = slipAt(slipcode::blankLines, blankLineMessages::noBlankAfterMeta, at, at);
    slip.fixes.push_back(insertFix("Insert a blank line before the body", at, text.lineBreaks(at, 1)));
    // Only a line shaped like a meta field may belong to the block.
    if (looksLikeField(text.line(at))) {
        slip.fixes.insert(slip.fixes.begin(), setIndentFix(text, at, text.indentWidth(above)));
        slip.alternatives = true;
    }
    return slip;
}

// An object header after a paragraph with one blank line between.
std::optional<Slip> objectTooEarly(const SlipText& text, uint32_t at, uint32_t above) {
    const std::string_view l = text.line(at);
    const auto object = lineshape::structureHeader(l, true);
    if (!object || l[object->first] < 'A' || l[object->first] > 'Z' || l[object->first - 1] != '.' ||
        lineshape::partHeaderType(text.line(above)) > 0 || lineshape::structureHeader(text.line(above), true)) {
        return std::nullopt;
    }
    const uint32_t indent = text.indentWidth(at);
    Slip slip = slipAt(slipcode::blankLines, blankLineMessages::beforeObject(1), at + indent, at + indent + 1);
    slip.fixes.push_back(insertFix("Insert a blank line", at, text.lineBreaks(at, 1)));
    return slip;
}

// The blank lines above the first line of text that the error holds.
std::optional<Slip> blankLinesAbove(const SlipSite& site, const SlipText& text, uint32_t at) {
    if (auto slip = explainHeaderWithoutBody(text, at)) {
        return slip;
    }
    uint32_t above = SlipText::none;
    const uint32_t blanks = text.blankLinesBefore(at, above);
    if (above == SlipText::none || blanks >= 2) {
        return std::nullopt;
    }
    if (lineshape::partHeaderType(text.line(at)) > 0 && at >= siteStart(site)) {
        return partHeaderTooEarly(text, at, blanks);
    }
    if (blanks == 0) {
        return lineUnderMetaBlock(text, at, above);
    }
    return objectTooEarly(text, at, above);
}

}  // namespace

std::optional<Slip> explainBlankLines(const SlipSite& site, const SlipText& text) {
    if (site.emptyFormula) {
        return std::nullopt;
    }
    if (auto slip = spacesEndingTheText(site, text)) {
        return slip;
    }
    if (!isError(site)) {
        return std::nullopt;
    }
    if (auto slip = bodyTakenForMetaBlock(site, text)) {
        return slip;
    }
    if (auto slip = partSetAside(site, text)) {
        return slip;
    }
    const uint32_t at = firstContentLine(site, text);
    return at == SlipText::none ? tooManyBlankLines(site, text) : blankLinesAbove(site, text, at);
}

// --- Indentation --------------------------------------------------------------

namespace {

// The header of the body that starts at `at`: a header line with a colon
// above it, with one blank line between.
std::optional<uint32_t> bodyHeaderAbove(const SlipText& text, uint32_t at) {
    uint32_t above = SlipText::none;
    if (text.blankLinesBefore(at, above) != 1 || above == SlipText::none) {
        return std::nullopt;
    }
    if (!lineshape::structureHeader(text.line(above), true)) {
        return std::nullopt;
    }
    const std::string_view l = text.line(above);
    if (l.find_first_not_of(' ', l.find(':') + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return above;
}

// A tab in the indentation: replaced by two spaces each, or by the levels
// around that width.
Slip tabIndent(const SlipText& text, uint32_t at) {
    const uint32_t width = text.indentWidth(at);
    const uint32_t start = text.lineStart(at);
    Slip slip = slipAt(slipcode::indentation, indentationMessages::tab, start, start + width);
    std::string spaces;
    for (char c : text.line(at).substr(0, width)) {
        spaces += c == '\t' ? "  " : " ";
    }
    slip.fixes.push_back(ByteFix{"Replace the tab with spaces", {ByteEdit{start, start + width, spaces}}});
    const uint32_t rounded = static_cast<uint32_t>(spaces.size()) & ~1u;
    for (uint32_t wanted : {rounded, rounded + 2, rounded >= 2 ? rounded - 2 : rounded}) {
        if (wanted != spaces.size()) {
            slip.fixes.push_back(setIndentFix(text, at, wanted));
        }
    }
    return slip;
}

// The first line of a body at `at`, not indented deeper than its header.
std::optional<Slip> bodyNotIndented(const SlipText& text, uint32_t at) {
    const auto header = bodyHeaderAbove(text, at);
    const uint32_t width = text.indentWidth(at);
    if (!header || width > text.indentWidth(*header)) {
        return std::nullopt;
    }
    const std::string_view h = text.line(*header);
    const auto name = lineshape::structureHeader(h, true);
    const bool object = h[name->first] >= 'A' && h[name->first] <= 'Z';
    const uint32_t place = text.lineStart(at) + width;
    Slip slip = slipAt(slipcode::indentation,
                       indentationMessages::bodyNotIndented(object, h.substr(name->first, name->second)), place, place);
    slip.fixes.push_back(
        reindentFix(text, at, static_cast<int>(text.indentWidth(*header) + 2 - width), "Indent the body"));
    slip.related = std::make_pair(*header, text.lineEnd(*header));
    slip.relatedMessage = "the header of this body";
    return slip;
}

// A line indented more than one level deeper than the line directly above
// it, or less deep within the same paragraph or meta block.
std::optional<Slip> offTheLineAbove(const SlipText& text, uint32_t at, bool meta) {
    const uint32_t above = text.previousLine(at);
    if (above == SlipText::none || text.blank(above)) {
        return std::nullopt;
    }
    const uint32_t width = text.indentWidth(at);
    const uint32_t start = text.lineStart(at);
    const uint32_t aboveWidth = text.indentWidth(above);
    const std::string_view aboveLine = text.line(above);
    const bool aboveIsHeader = lineshape::partHeaderType(aboveLine) > 0 || lineshape::structureHeader(aboveLine, true);
    if (width > aboveWidth + 2) {
        Slip slip = slipAt(slipcode::indentation, indentationMessages::tooFar(width, meta || aboveIsHeader), start,
                           start + width);
        slip.fixes.push_back(reindentFix(text, at, static_cast<int>(aboveWidth + 2) - static_cast<int>(width),
                                         "Indent by " + lineshape::spacesWord(aboveWidth + 2)));
        return slip;
    }
    if (width >= aboveWidth || aboveIsHeader) {
        return std::nullopt;
    }
    Slip slip = slipAt(slipcode::indentation,
                       meta ? indentationMessages::odd(width, true) : indentationMessages::strayDedent(width, aboveWidth),
                       start, start + width);
    slip.fixes.push_back(setIndentFix(text, at, aboveWidth));
    return slip;
}

std::optional<Slip> explainLineIndentation(const SlipText& text, uint32_t at) {
    if (text.indentHasTab(at)) {
        return tabIndent(text, at);
    }
    const uint32_t width = text.indentWidth(at);
    const bool meta = isMetaLine(text, at);
    if (width % 2 == 1) {
        const uint32_t start = text.lineStart(at);
        Slip slip = slipAt(slipcode::indentation, indentationMessages::odd(width, meta), start, start + width);
        slip.fixes.push_back(setIndentFix(text, at, width - 1));
        slip.fixes.push_back(setIndentFix(text, at, width + 1));
        return slip;
    }
    if (auto slip = bodyNotIndented(text, at)) {
        return slip;
    }
    return offTheLineAbove(text, at, meta);
}

}  // namespace

std::optional<Slip> explainIndentation(const SlipSite& site, const SlipText& text) {
    if (site.missing) {
        const std::string_view type = ts_node_type(site.node);
        if (type != "_ex_indent" && type != "_ex_dedent") {
            return std::nullopt;
        }
        const uint32_t place = siteStart(site);
        return slipAt(slipcode::indentation, indentationMessages::unexpected, place, place);
    }
    if (!isError(site)) {
        return std::nullopt;
    }
    // The lines the error covers, and the one after it when it ends at a line
    // break (the slip is often the line the parser could not go on with).
    uint32_t last = text.lineStart(siteEnd(site));
    if (const uint32_t after = text.nextLine(siteEnd(site) > 0 ? siteEnd(site) - 1 : 0);
        after != SlipText::none && after == siteEnd(site)) {
        last = after;
    }
    const uint32_t firstLine = text.lineStart(siteStart(site));
    int looked = 0;
    for (uint32_t at = firstLine; at != SlipText::none && at <= last && looked < 64; at = text.nextLine(at), ++looked) {
        if (text.blank(at) || at >= text.text.size()) {
            continue;
        }
        // The error's first line counts only when the error starts at its indentation.
        if (at == firstLine && siteStart(site) > at + text.indentWidth(at)) {
            continue;
        }
        if (auto slip = explainLineIndentation(text, at)) {
            return slip;
        }
    }
    return std::nullopt;
}
