// Slips of the layout: includes, part headers, blank lines, colons after
// names, indentation.
#include <string>

#include "components/SyntaxSlips.h"

namespace {

// --- Messages, one place per family -----------------------------------------

namespace includeMessages {
std::string indented(uint32_t spaces) {
    return "This include is indented by " + lineshape::spacesWord(spaces) + "; an include starts in the first column.";
}
const char* const noFileName = "This include has no file name; write it after \".include \", as in \".include chapter.zan\".";
const char* const partAfter =
    "A part header directly follows this include; a part after an include needs a blank line before it.";
std::string afterPart(uint32_t count) {
    return std::string("An include after a part needs two blank lines before it; there is ") +
           (count == 0 ? "none." : "only one.");
}
}  // namespace includeMessages

namespace headerMessages {
std::string lowerCaseType(std::string_view type) {
    return "The part type \"" + std::string(type) +
           "\" starts with a lower-case letter; a part type starts with an upper-case letter.";
}
const char* const noTitle =
    "This part header has no title; a part header is \".\", the part type, one space and a title, as in \".Section "
    "Introduction\".";
const char* const startsWithParagraph =
    "The document starts with a paragraph; a document starts with a part header, as in \".Section Introduction\", or "
    "with an include.";
}  // namespace headerMessages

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
const char* const noBlankAfterMeta =
    "This line directly follows a meta block but is not indented like it: a meta line is indented by 2 spaces under "
    "its header, and the body is separated from the meta block by a blank line.";
std::string tooMany(uint32_t count, bool afterHeader) {
    return "There are " + std::to_string(count) + " blank lines here; " +
           (afterHeader ? "a header is followed by one blank line before its body."
                        : "only one blank line fits here.");
}
}  // namespace blankLineMessages

namespace colonMessages {
std::string missing(bool object, std::string_view name) {
    return std::string(object ? "The object name \"" : "The environment name \"") + std::string(name) +
           "\" needs a colon after it.";
}
std::string textAfter(bool object, std::string_view text) {
    return std::string(object ? "An object header" : "An environment header") +
           " ends at its colon; the text after it, \"" + lineshape::excerpt(text) + "\", cannot stand there.";
}
const char* const afterPartType =
    "A part type takes no colon: a part header is \".\", the part type, one space and a title, as in \".Section "
    "Introduction\".";
}  // namespace colonMessages

namespace indentationMessages {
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

// --- Helpers ------------------------------------------------------------------

uint32_t siteStart(const SlipSite& site) {
    return ts_node_start_byte(site.node);
}

uint32_t siteEnd(const SlipSite& site) {
    return ts_node_end_byte(site.node);
}

bool isError(const SlipSite& site) {
    return !site.missing && !site.emptyFormula;
}

// The first non-blank line from the site's line on, within the site (or the
// line right after it).
uint32_t firstContentLine(const SlipSite& site, const SlipText& text) {
    // An error that starts at the end of a line starts with the line after it.
    uint32_t from = siteStart(site);
    const std::string_view rest = text.text.substr(from, text.lineEnd(from) - std::min(from, text.lineEnd(from)));
    if (rest.find_first_not_of(' ') == std::string_view::npos && text.nextLine(from) != SlipText::none) {
        from = text.nextLine(from);
    }
    const uint32_t at = text.nextContentLine(from, 8);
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
    const uint32_t next = text.nextContentLine(line, 2);
    return next != SlipText::none && text.indentWidth(next) + 2 >= width && text.indentWidth(next) > 0;
}

}  // namespace

// --- Includes -----------------------------------------------------------------

std::optional<Slip> explainInclude(const SlipSite& site, const SlipText& text) {
    if (!isError(site)) {
        return std::nullopt;
    }
    const uint32_t last = text.lineStart(siteEnd(site));
    for (uint32_t at = text.lineStart(siteStart(site)); at != SlipText::none && at <= last; at = text.nextLine(at)) {
        const std::string_view l = text.line(at);
        if (!lineshape::isInclude(l)) {
            continue;
        }
        const uint32_t indent = text.indentWidth(at);
        if (indent > 0) {
            Slip slip = slipAt(slipcode::includes, includeMessages::indented(indent), at, at + indent);
            slip.fixes.push_back(ByteFix{"Move the include to the first column", {ByteEdit{at, at + indent, ""}}});
            return slip;
        }
        if (l.find_first_not_of(' ', 8) == std::string_view::npos) {
            const uint32_t end = text.lineEnd(at);
            return slipAt(slipcode::includes, includeMessages::noFileName, end, end);
        }
        uint32_t above = SlipText::none;
        const uint32_t blanks = text.blankLinesBefore(at, above);
        if (above != SlipText::none && blanks < 2 && !lineshape::isInclude(text.line(above))) {
            Slip slip = slipAt(slipcode::includes, includeMessages::afterPart(blanks), at, at + 1);
            slip.fixes.push_back(insertFix(blanks == 0 ? "Insert two blank lines" : "Insert a blank line", at,
                                           std::string(2 - blanks, '\n')));
            return slip;
        }
        const uint32_t next = text.nextLine(at);
        if (next != SlipText::none && lineshape::partHeaderType(text.line(next)) > 0) {
            Slip slip = slipAt(slipcode::includes, includeMessages::partAfter, next, next + 1);
            slip.fixes.push_back(insertFix("Insert a blank line", next, "\n"));
            slip.related = std::make_pair(at, text.lineEnd(at));
            slip.relatedMessage = "the include";
            return slip;
        }
    }
    return std::nullopt;
}

// --- Headers ------------------------------------------------------------------

std::optional<Slip> explainHeader(const SlipSite& site, const SlipText& text) {
    if (site.missing) {
        const std::string type = ts_node_type(site.node);
        const bool title = type == "document_part_title" ||
                           (type == "text" && hasType(site.parent, "document_part_title"));
        if (!title) {
            return std::nullopt;
        }
        const uint32_t end = text.lineEnd(siteStart(site));
        return slipAt(slipcode::headers, headerMessages::noTitle, end, end);
    }
    if (!isError(site)) {
        return std::nullopt;
    }
    const uint32_t at = firstContentLine(site, text);
    if (at == SlipText::none) {
        return std::nullopt;
    }
    const std::string_view l = text.line(at);
    // ".section Intro": a lower-case type word with a title after it.
    if (l.size() > 2 && l[0] == '.' && l[1] >= 'a' && l[1] <= 'z' && !lineshape::isInclude(l)) {
        size_t n = 1;
        while (n < l.size() && std::isalpha(static_cast<unsigned char>(l[n]))) {
            ++n;
        }
        if (n < l.size() && l[n] == ' ' && n + 1 < l.size() && l[n + 1] != ' ') {
            Slip slip = slipAt(slipcode::headers, headerMessages::lowerCaseType(l.substr(1, n - 1)), at + 1,
                               at + static_cast<uint32_t>(n));
            slip.fixes.push_back(ByteFix{"Capitalise the part type",
                                         {ByteEdit{at + 1, at + 2, std::string(1, static_cast<char>(l[1] - 'a' + 'A'))}}});
            return slip;
        }
    }
    // ".Section" alone on its line, where the next lines are not its body.
    if (auto name = lineshape::structureHeader(l, false)) {
        const uint32_t next = text.nextLine(at) == SlipText::none ? SlipText::none : text.nextContentLine(text.nextLine(at), 4);
        const bool bodyBelow = next != SlipText::none && text.indentWidth(next) > 0;
        if (name->first == 1 && l[0] == '.' && l[1] >= 'A' && l[1] <= 'Z' && !bodyBelow &&
            l.find_first_not_of(' ', name->first + name->second) == std::string_view::npos) {
            const uint32_t end = text.lineEnd(at);
            return slipAt(slipcode::headers, headerMessages::noTitle, end, end);
        }
    }
    // A document that starts with text rather than a header or an include.
    if (text.nextContentLine(0, 64) == at && l[0] != '.' && l[0] != '%') {
        return slipAt(slipcode::headers, headerMessages::startsWithParagraph, at, text.lineEnd(at));
    }
    return std::nullopt;
}

// --- Blank lines --------------------------------------------------------------

std::optional<Slip> explainBlankLines(const SlipSite& site, const SlipText& text) {
    if (!isError(site)) {
        return std::nullopt;
    }
    const uint32_t at = firstContentLine(site, text);
    if (at == SlipText::none) {
        // Nothing but blank lines: too many of them.
        uint32_t above = SlipText::none;
        uint32_t first = text.lineStart(siteStart(site));
        if (!text.blank(first)) {
            first = text.nextLine(first);
        }
        if (first == SlipText::none) {
            return std::nullopt;
        }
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
    const std::string_view l = text.line(at);
    uint32_t above = SlipText::none;
    const uint32_t blanks = text.blankLinesBefore(at, above);
    if (above == SlipText::none || blanks >= 2) {
        return std::nullopt;
    }
    const std::string missing(2 - blanks, '\n');
    const char* title = blanks == 0 ? "Insert two blank lines" : "Insert a blank line";
    if (lineshape::partHeaderType(l) > 0 && at >= siteStart(site)) {
        Slip slip = slipAt(slipcode::blankLines, blankLineMessages::beforePart(blanks), at, at + 1);
        slip.fixes.push_back(insertFix(title, at, missing));
        return slip;
    }
    if (const auto header = lineshape::structureHeader(l, true)) {
        const uint32_t next = text.nextLine(at);
        const bool object = l[header->first] >= 'A' && l[header->first] <= 'Z';
        const bool endsAtColon = l.find_first_not_of(' ', header->first + header->second + 1) == std::string_view::npos;
        if (endsAtColon && next != SlipText::none && !text.blank(next) && text.indentWidth(next) > text.indentWidth(at) &&
            !followedByBody(text, next)) {
            Slip slip = slipAt(slipcode::blankLines,
                               blankLineMessages::noBlankAfterHeader(object, l.substr(header->first, header->second)),
                               next, next);
            slip.fixes.push_back(insertFix("Insert a blank line", next, "\n"));
            return slip;
        }
    }
    if (blanks == 0 && isMetaLine(text, above) && text.indentWidth(at) < text.indentWidth(above) &&
        text.indentWidth(at) % 2 == 0) {
        Slip slip = slipAt(slipcode::blankLines, blankLineMessages::noBlankAfterMeta, at, at);
        const ByteFix indent = setIndentFix(text, at, text.indentWidth(above));
        const ByteFix blankLine = insertFix("Insert a blank line before the body", at, "\n");
        // A line shaped like a meta field most likely belongs to the block.
        const std::string_view trimmed = l.substr(text.indentWidth(at));
        const size_t colon = trimmed.find(": ");
        const bool field = colon != std::string_view::npos && trimmed.substr(0, colon).find(' ') == std::string_view::npos;
        slip.fixes = field ? std::vector<ByteFix>{indent, blankLine} : std::vector<ByteFix>{blankLine, indent};
        slip.alternatives = true;
        return slip;
    }
    if (const auto object = lineshape::structureHeader(l, true)) {
        const bool upper = l[object->first] >= 'A' && l[object->first] <= 'Z';
        const bool afterPartHeader = lineshape::partHeaderType(text.line(above)) > 0;
        if (upper && l[object->first - 1] == '.' && blanks == 1 && !afterPartHeader &&
            !lineshape::structureHeader(text.line(above), true)) {
            const uint32_t indent = text.indentWidth(at);
            Slip slip = slipAt(slipcode::blankLines, blankLineMessages::beforeObject(blanks), at + indent,
                               at + indent + 1);
            slip.fixes.push_back(insertFix(title, at, missing));
            return slip;
        }
    }
    return std::nullopt;
}

// --- Colons -------------------------------------------------------------------

std::optional<Slip> explainColon(const SlipSite& site, const SlipText& text) {
    if (site.missing) {
        if (std::string_view(ts_node_type(site.node)) != ":") {
            return std::nullopt;
        }
        const uint32_t place = siteStart(site);
        const std::string_view l = text.line(place);
        const auto name = lineshape::structureHeader(l, false);
        const bool object = name && l[name->first] >= 'A' && l[name->first] <= 'Z';
        const std::string nameText = name ? std::string(l.substr(name->first, name->second)) : std::string();
        Slip slip = slipAt(slipcode::colons, colonMessages::missing(object, nameText), place, place);
        slip.fixes.push_back(insertFix("Add the colon", place, ":"));
        return slip;
    }
    if (!isError(site)) {
        return std::nullopt;
    }
    const uint32_t last = text.lineStart(siteEnd(site));
    for (uint32_t at = text.lineStart(siteStart(site)); at != SlipText::none && at <= last; at = text.nextLine(at)) {
        const std::string_view l = text.line(at);
        const uint32_t next = text.nextContentLine(text.nextLine(at) == SlipText::none ? at : text.nextLine(at), 4);
        const bool bodyBelow = next != SlipText::none && next != at && text.indentWidth(next) > text.indentWidth(at);
        if (const auto name = lineshape::structureHeader(l, false)) {
            const uint32_t end = name->first + name->second;
            if (bodyBelow && l.find_first_not_of(' ', end) == std::string_view::npos) {
                const bool object = l[name->first] >= 'A' && l[name->first] <= 'Z';
                Slip slip = slipAt(slipcode::colons, colonMessages::missing(object, l.substr(name->first, name->second)),
                                   at + end, at + end);
                slip.fixes.push_back(insertFix("Add the colon", at + end, ":"));
                return slip;
            }
        }
        if (const auto name = lineshape::structureHeader(l, true)) {
            const uint32_t colon = name->first + name->second;
            const size_t after = l.find_first_not_of(' ', colon + 1);
            if (after == std::string_view::npos) {
                continue;
            }
            const bool object = l[name->first] >= 'A' && l[name->first] <= 'Z';
            if (bodyBelow) {
                return slipAt(slipcode::colons, colonMessages::textAfter(object, l.substr(after)),
                              at + static_cast<uint32_t>(after), at + static_cast<uint32_t>(l.size()));
            }
            if (object && name->first == 1 && l[0] == '.' && at == text.lineStart(at) && l[colon + 1] == ' ') {
                Slip slip = slipAt(slipcode::colons, colonMessages::afterPartType, at + colon, at + colon + 1);
                slip.fixes.push_back(ByteFix{"Remove the colon", {ByteEdit{at + colon, at + colon + 1, ""}}});
                return slip;
            }
        }
    }
    return std::nullopt;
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

std::optional<Slip> explainLineIndentation(const SlipText& text, uint32_t at) {
    const uint32_t width = text.indentWidth(at);
    const uint32_t start = text.lineStart(at);
    if (text.indentHasTab(at)) {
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
    const bool meta = isMetaLine(text, at);
    if (width % 2 == 1) {
        Slip slip = slipAt(slipcode::indentation, indentationMessages::odd(width, meta), start, start + width);
        slip.fixes.push_back(setIndentFix(text, at, width - 1));
        slip.fixes.push_back(setIndentFix(text, at, width + 1));
        return slip;
    }
    if (const auto header = bodyHeaderAbove(text, at)) {
        const uint32_t headerIndent = text.indentWidth(*header);
        if (width <= headerIndent) {
            const std::string_view h = text.line(*header);
            const auto name = lineshape::structureHeader(h, true);
            const bool object = h[name->first] >= 'A' && h[name->first] <= 'Z';
            Slip slip = slipAt(slipcode::indentation,
                               indentationMessages::bodyNotIndented(object, h.substr(name->first, name->second)),
                               start + width, start + width);
            slip.fixes.push_back(reindentFix(text, at, static_cast<int>(headerIndent + 2 - width), "Indent the body"));
            slip.related = std::make_pair(*header, text.lineEnd(*header));
            slip.relatedMessage = "the header of this body";
            return slip;
        }
    }
    const uint32_t above = text.previousLine(at);
    if (above == SlipText::none || text.blank(above)) {
        return std::nullopt;
    }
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
    if (width < aboveWidth && !aboveIsHeader) {
        Slip slip = slipAt(slipcode::indentation,
                           meta ? indentationMessages::odd(width, true) : indentationMessages::strayDedent(width, aboveWidth),
                           start, start + width);
        slip.fixes.push_back(setIndentFix(text, at, aboveWidth));
        return slip;
    }
    return std::nullopt;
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
