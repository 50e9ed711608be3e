// Slips of the lines that open things: includes, part headers, and the
// colons after the names of objects and environments.
#include <cctype>
#include <string>

#include "components/SyntaxSlips.h"

using namespace slips;

namespace {

// Lines of an error node looked at, at most: an error node may hold the
// rest of a long text.
constexpr uint32_t linesLooked = 64;

// --- Messages, one place per family -----------------------------------------

namespace includeMessages {
std::string indented(uint32_t spaces) {
    return "This include is indented by " + lineshape::spacesWord(spaces) + "; an include starts in the first column.";
}
const char* const noFileName = "This include has no file name; write it after \".include \", as in \".include chapter.zan\".";
const char* const partAfter =
    "A part header directly follows this include; a part after an include needs a blank line before it.";
// The wording fits a count of 0 or 1 only; explainInclude calls it after checking that there are
// fewer than two blank lines.
std::string afterPart(uint32_t count) {
    return std::string("An include after a part needs two blank lines before it; there is ") +
           (count == 0 ? "none." : "only one.");
}
const char* const noSpace = "\".include\" is followed by one space and the file name.";
std::string unfinished(std::string_view word) {
    return "\"" + std::string(word) + "\" is an unfinished include: an include is \".include \" and a file name.";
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
std::string afterType(std::string_view type) {
    return "The part type \"" + std::string(type) + "\" is followed by one space and the title.";
}
const char* const noPart =
    "The document holds no part yet; a document starts with a part header, as in \".Section Introduction\", or with "
    "an include.";
const char* const loneDot =
    "A \".\" alone on its line starts nothing: a part header is \".\", the part type, one space and a title.";
const char* const startsWithParagraph =
    "The document starts with a paragraph; a document starts with a part header, as in \".Section Introduction\", or "
    "with an include.";
}  // namespace headerMessages

namespace colonMessages {
std::string missing(bool object, std::string_view name) {
    return std::string(object ? "The object name \"" : "The environment name \"") + std::string(name) +
           "\" needs a colon after it.";
}
// Only an excerpt of the text is quoted, so a long line does not swell the message; the
// diagnostic's range still covers all of it.
std::string textAfter(bool object, std::string_view text) {
    return std::string(object ? "An object header" : "An environment header") +
           " ends at its colon; the text after it, \"" + lineshape::excerpt(text) + "\", cannot stand there.";
}
const char* const afterPartType =
    "A part type takes no colon: a part header is \".\", the part type, one space and a title, as in \".Section "
    "Introduction\".";
}  // namespace colonMessages

}  // namespace

// --- Includes -----------------------------------------------------------------

namespace {

// A line in the first column that is the start of ".include" (a writer
// typing one), or ".include" run into its file name.
std::optional<Slip> explainUnfinishedInclude(const SlipText& text, uint32_t at) {
    const std::string_view l = text.line(at);
    const std::string_view include = ".include";
    // For ".includechapter.zan" the ninth character is not a space, so the slip is the empty range
    // at offset 8 of the line, and the fix puts the space there.
    if (l.size() > include.size() && l.substr(0, include.size()) == include && l[include.size()] != ' ') {
        const uint32_t place = at + static_cast<uint32_t>(include.size());
        Slip slip = slipAt(slipcode::includes, includeMessages::noSpace, place, place);
        slip.fixes.push_back(insertFix("Add the space", place, " "));
        return slip;
    }
    // From here on the line must be a true beginning of ".include", such as ".inc". The complete
    // word is turned away by the size test and left to explainInclude, which reports the absent
    // file name.
    if (l.empty() || l.size() >= include.size() || include.substr(0, l.size()) != l) {
        return std::nullopt;
    }
    // A lone dot is also a beginning of ".include", but it could open a part header just as well,
    // so it is reported under headers.
    if (l == ".") {
        return slipAt(slipcode::headers, headerMessages::loneDot, at, at + 1);
    }
    return slipAt(slipcode::includes, includeMessages::unfinished(l), at, at + static_cast<uint32_t>(l.size()));
}

}  // namespace

// Walks the lines the error touches and returns the first slip it finds. On each line the checks
// run in order, and the later ones lean on the earlier: the file name is looked for at a fixed
// offset, which holds only once an indented include has been dealt with.
std::optional<Slip> explainInclude(const SlipSite& site, const SlipText& text) {
    if (!isError(site)) {
        return std::nullopt;
    }
    const uint32_t last = text.lineStart(siteEnd(site));
    // Starts at the beginning of the line, not at the error itself, because the error node may
    // begin in the middle of the include. The line that holds the end of the node is looked at
    // too.
    for (uint32_t at = text.lineStart(siteStart(site)), looked = 0; at != SlipText::none && at <= last && looked < linesLooked;
         at = text.nextLine(at), ++looked) {
        const std::string_view l = text.line(at);
        // This has to come before the isInclude test, which would skip ".includechapter.zan" and
        // ".inc" as lines of no interest.
        if (auto slip = explainUnfinishedInclude(text, at)) {
            return slip;
        }
        if (!lineshape::isInclude(l)) {
            continue;
        }
        // isInclude lets only spaces stand before the dot, so this width counts no tabs and the
        // message can speak of spaces.
        const uint32_t indent = text.indentWidth(at);
        if (indent > 0) {
            Slip slip = slipAt(slipcode::includes, includeMessages::indented(indent), at, at + indent);
            slip.fixes.push_back(ByteFix{"Move the include to the first column", {ByteEdit{at, at + indent, ""}}});
            return slip;
        }
        // The line starts with ".include" here, so offset 8 is the first byte after it; nothing
        // but spaces from there on means no file name.
        if (l.find_first_not_of(' ', 8) == std::string_view::npos) {
            const uint32_t end = text.lineEnd(at);
            return slipAt(slipcode::includes, includeMessages::noFileName, end, end);
        }
        uint32_t above = SlipText::none;
        const uint32_t blanks = text.blankLinesBefore(at, above);
        // An include at the top of the text, with nothing but blank lines and comments above,
        // needs no gap, and neither does one that follows another include.
        if (above != SlipText::none && blanks < 2 && !lineshape::isInclude(text.line(above))) {
            Slip slip = slipAt(slipcode::includes, includeMessages::afterPart(blanks), at, at + 1);
            // Each line break inserted at the start of the line adds one blank line above it, so
            // one existing blank line calls for one more and none for two. The test above keeps 2
            // - blanks from wrapping.
            slip.fixes.push_back(insertFix(blanks == 0 ? "Insert two blank lines" : "Insert a blank line", at,
                                           text.lineBreaks(at, 2 - blanks)));
            return slip;
        }
        const uint32_t next = text.nextLine(at);
        // Only the line right below is tested, so one blank line, or a comment line, between the
        // include and the part is enough to pass. The slip lies on the part's dot and points back
        // to the include as the related place.
        if (next != SlipText::none && lineshape::partHeaderType(text.line(next)) > 0) {
            Slip slip = slipAt(slipcode::includes, includeMessages::partAfter, next, next + 1);
            slip.fixes.push_back(insertFix("Insert a blank line", next, text.lineBreaks(next, 1)));
            slip.related = std::make_pair(at, text.lineEnd(at));
            slip.relatedMessage = "the include";
            return slip;
        }
    }
    return std::nullopt;
}

// --- Headers ------------------------------------------------------------------

namespace {

// The end of the type word of a header line ".Type…" (the byte after its
// last letter, in the line), or 0 where the line is no such header.
size_t typeWordEnd(std::string_view l, bool upper) {
    // At least two characters must follow the dot, so ".S" is no type word. Only the case of the
    // first letter is tested; the rest may be either.
    if (l.size() < 3 || l[0] != '.' || (upper ? (l[1] < 'A' || l[1] > 'Z') : (l[1] < 'a' || l[1] > 'z'))) {
        return 0;
    }
    size_t n = 1;
    // The cast is needed because isalpha is undefined for a negative char, which a byte of a UTF-8
    // character can be.
    while (n < l.size() && std::isalpha(static_cast<unsigned char>(l[n]))) {
        ++n;
    }
    return n;
}

// ".section Intro": a lower-case type word with a title after it.
std::optional<Slip> lowerCaseType(const SlipText& text, uint32_t at) {
    const std::string_view l = text.line(at);
    const size_t n = typeWordEnd(l, false);
    // Exactly one space and then a title must follow the word, so that the capital letter is the
    // one thing to mend. ".include" is itself a lower-case word and has to be kept out.
    if (n == 0 || lineshape::isInclude(l) || n + 1 >= l.size() || l[n] != ' ' || l[n + 1] == ' ') {
        return std::nullopt;
    }
    Slip slip = slipAt(slipcode::headers, headerMessages::lowerCaseType(l.substr(1, n - 1)), at + 1,
                       at + static_cast<uint32_t>(n));
    // In ".section Intro" only the "s" is replaced, while the slip covers the whole word, bytes 1
    // to 8 of the line. The sum works because typeWordEnd has checked that this letter is between
    // a and z.
    slip.fixes.push_back(ByteFix{"Capitalise the part type",
                                 {ByteEdit{at + 1, at + 2, std::string(1, static_cast<char>(l[1] - 'a' + 'A'))}}});
    return slip;
}

// ".Section" alone on its line, where the next lines are not its body.
std::optional<Slip> typeWithoutTitle(const SlipText& text, uint32_t at) {
    const std::string_view l = text.line(at);
    const size_t n = typeWordEnd(l, true);
    if (n == 0 || l.find_first_not_of(' ', n) != std::string_view::npos) {
        return std::nullopt;
    }
    const uint32_t next = text.nextLine(at) == SlipText::none ? SlipText::none : text.nextContentLine(text.nextLine(at), 4);
    // An indented line below makes ".Theorem" look like a name that lacks its colon. That is left
    // to colonOfLine, which looks the same four lines ahead for a body.
    if (next != SlipText::none && text.indentWidth(next) > 0) {
        return std::nullopt;
    }
    const uint32_t end = text.lineEnd(at);
    return slipAt(slipcode::headers, headerMessages::noTitle, end, end);
}

// ".Section\tIdeas": the type word runs into something that is no space.
std::optional<Slip> typeRunOn(const SlipText& text, uint32_t at) {
    const std::string_view l = text.line(at);
    const size_t n = typeWordEnd(l, true);
    // A colon is left to colonOfLine. A byte from 0x80 up belongs to a longer UTF-8 character, and
    // the one-byte range below would cover only a part of it.
    if (n == 0 || n >= l.size() || l[n] == ' ' || l[n] == ':' || static_cast<unsigned char>(l[n]) >= 0x80) {
        return std::nullopt;
    }
    const uint32_t place = at + static_cast<uint32_t>(n);
    Slip slip = slipAt(slipcode::headers, headerMessages::afterType(l.substr(1, n - 1)), place, place + 1);
    // Only a tab has a plain replacement. For ".Section2 Ideas" the slip is reported at the "2"
    // without a fix, as the digit may be meant.
    if (l[n] == '\t') {
        slip.fixes.push_back(ByteFix{"Replace the tab with a space", {ByteEdit{place, place + 1, " "}}});
    }
    return slip;
}

}  // namespace

std::optional<Slip> explainHeader(const SlipSite& site, const SlipText& text) {
    if (site.missing) {
        const std::string_view type = ts_node_type(site.node);
        // The title can be missing as a whole or as the text inside it, so the parent is asked as
        // well. Any other missing node is left to the other families.
        if (type != "document_part_title" && !(type == "text" && hasType(site.parent, "document_part_title"))) {
            return std::nullopt;
        }
        const uint32_t end = text.lineEnd(siteStart(site));
        return slipAt(slipcode::headers, headerMessages::noTitle, end, end);
    }
    if (!isError(site)) {
        return std::nullopt;
    }
    // Kept for the last check as well, which needs to know whether the error's line is the first
    // content of the document.
    const uint32_t first = contentLineFrom(text, 0);
    if (first == SlipText::none) {
        // Only comment lines and blank lines.
        const uint32_t end = static_cast<uint32_t>(text.text.size());
        return slipAt(slipcode::headers, headerMessages::noPart, end, end);
    }
    // This is the start of a line and may lie before the error, so the checks below can read the
    // header from its dot.
    const uint32_t at = firstContentLine(site, text);
    if (at == SlipText::none) {
        return std::nullopt;
    }
    if (auto slip = lowerCaseType(text, at)) {
        return slip;
    }
    if (auto slip = typeWithoutTitle(text, at)) {
        return slip;
    }
    // A type word that runs on is blamed only when the error begins at the dot. An error further
    // along the line has its cause elsewhere.
    if (at == siteStart(site)) {
        if (auto slip = typeRunOn(text, at)) {
            return slip;
        }
    }
    // A document that starts with text rather than a header or an include.
    if (first == at && text.text[at] != '.') {
        return slipAt(slipcode::headers, headerMessages::startsWithParagraph, at, text.lineEnd(at));
    }
    return std::nullopt;
}

// --- Colons -------------------------------------------------------------------

namespace {

// The case of the first letter decides between the two wordings: upper case is called an object,
// anything else an environment. structureHeader promises at least one letter, so the index is in
// range.
bool upperName(std::string_view line, std::pair<uint32_t, uint32_t> name) {
    return line[name.first] >= 'A' && line[name.first] <= 'Z';
}

// The colon a name needs, inserted at `place`, the end of the name.
Slip missingColon(bool object, std::string_view name, uint32_t place) {
    Slip slip = slipAt(slipcode::colons, colonMessages::missing(object, name), place, place);
    slip.fixes.push_back(insertFix("Add the colon", place, ":"));
    return slip;
}

// The colon slips of the header line at `at`: a name with a body below but
// no colon, text after the colon of a header with a body, or ".Type: Title".
std::optional<Slip> colonOfLine(const SlipText& text, uint32_t at) {
    const std::string_view l = text.line(at);
    // On the last line there is no next line, so the search starts at the line itself and may
    // return it; the `next != at` test below then keeps a line from being its own body.
    const uint32_t next = text.nextContentLine(text.nextLine(at) == SlipText::none ? at : text.nextLine(at), 4);
    const bool bodyBelow = next != SlipText::none && next != at && text.indentWidth(next) > text.indentWidth(at);
    if (const auto name = lineshape::structureHeader(l, false)) {
        const uint32_t end = name->first + name->second;
        // Both conditions keep part headers out: ".Section Intro" has text after the name, and
        // ".Section" with no indented line below has no body. For ".Theorem" at byte 100 with a
        // body, the name starts at 1 and is 7 long, so the colon goes in at 108.
        if (bodyBelow && l.find_first_not_of(' ', end) == std::string_view::npos) {
            return missingColon(upperName(l, *name), l.substr(name->first, name->second), at + end);
        }
    }
    const auto name = lineshape::structureHeader(l, true);
    if (!name) {
        return std::nullopt;
    }
    const uint32_t colon = name->first + name->second;
    const size_t after = l.find_first_not_of(' ', colon + 1);
    // Nothing but spaces after the colon is how a header should end, so there is no slip.
    if (after == std::string_view::npos) {
        return std::nullopt;
    }
    // The body decides what the line was meant to be. ".Proof: Trivial" above an indented line is
    // a header with stray text, and the slip covers bytes 8 to 15 of the line; without a body it
    // may be a part header, tested next.
    if (bodyBelow) {
        return slipAt(slipcode::colons, colonMessages::textAfter(upperName(l, *name), l.substr(after)),
                      at + static_cast<uint32_t>(after), at + static_cast<uint32_t>(l.size()));
    }
    // Reading the byte after the colon is within the line, because text was found after it. The
    // space is required since the fix removes only the colon: ".Section: Intro" becomes ".Section
    // Intro".
    if (upperName(l, *name) && name->first == 1 && l[0] == '.' && l[colon + 1] == ' ') {
        Slip slip = slipAt(slipcode::colons, colonMessages::afterPartType, at + colon, at + colon + 1);
        slip.fixes.push_back(ByteFix{"Remove the colon", {ByteEdit{at + colon, at + colon + 1, ""}}});
        return slip;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Slip> explainColon(const SlipSite& site, const SlipText& text) {
    if (site.missing) {
        if (std::string_view(ts_node_type(site.node)) != ":") {
            return std::nullopt;
        }
        // Tree-sitter gives a missing node an empty range where the token belongs, so the place
        // comes from the tree and the line is read only to word the message.
        const uint32_t place = siteStart(site);
        const std::string_view l = text.line(place);
        const auto name = lineshape::structureHeader(l, false);
        return missingColon(name && upperName(l, *name), name ? l.substr(name->first, name->second) : std::string_view(),
                            place);
    }
    if (!isError(site)) {
        return std::nullopt;
    }
    const uint32_t last = text.lineStart(siteEnd(site));
    // Whole lines are read, from the one where the error starts to the one where it ends, and the
    // first with a colon slip wins. The name may stand before the error node, which is why the
    // walk begins at the start of the line.
    for (uint32_t at = text.lineStart(siteStart(site)), looked = 0; at != SlipText::none && at <= last && looked < linesLooked;
         at = text.nextLine(at), ++looked) {
        if (auto slip = colonOfLine(text, at)) {
            return slip;
        }
    }
    return std::nullopt;
}
