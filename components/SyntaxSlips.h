// The slips behind syntax errors: what a writer did (a blank line too few, a
// name without its colon, a quote left open), found from an error node or a
// missing node of the tree and the lines of text around it. Everything here
// works in bytes of the document's text; SyntaxExplainer turns a slip into
// rows and UTF-16 columns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/TreeSitter.h"

// The family names, which are also the anchors of the syntax guide's sections.
namespace slipcode {
inline constexpr const char* blankLines = "blank-lines";
inline constexpr const char* indentation = "indentation";
inline constexpr const char* colons = "colons";
inline constexpr const char* headers = "headers";
inline constexpr const char* quotesAndMaths = "quotes-and-maths";
inline constexpr const char* labelsAndShortEnvironments = "labels-and-short-environments";
inline constexpr const char* includes = "includes";
inline constexpr const char* metaBlocks = "meta-blocks";
inline constexpr const char* other = "other-syntax-errors";
}  // namespace slipcode

struct ByteEdit {
    uint32_t start = 0;
    uint32_t end = 0;
    std::string newText;
};

struct ByteFix {
    std::string title;
    std::vector<ByteEdit> edits;
};

// One slip. `start`/`end` are the bytes the diagnostic covers (equal for a
// place where something must be inserted). `fixes` are candidates: each is
// checked by parsing it before it is offered, and only the first that holds
// is kept. Sites that start before `coversUntil` are the same slip.
struct Slip {
    std::string code;
    std::string message;
    uint32_t start = 0;
    uint32_t end = 0;
    std::vector<ByteFix> fixes;
    std::optional<std::pair<uint32_t, uint32_t>> related;
    std::string relatedMessage;
    uint32_t coversUntil = 0;
    // Offer every fix that holds, not only the first: the slip may be either.
    bool alternatives = false;
};

Slip slipAt(const char* code, std::string message, uint32_t start, uint32_t end);

// An error the grammar reports: an outermost error node, a missing node, or
// a formula with nothing between its two "$" (whose missing token is hidden).
struct SlipSite {
    TSNode node;
    TSNode parent;
    bool missing = false;
    bool emptyFormula = false;
};

// Line-wise reading of a document's text around a byte.
class SlipText {
public:
    explicit SlipText(std::string_view text) : text(text) {}

    static constexpr uint32_t none = UINT32_MAX;

    uint32_t lineStart(uint32_t byte) const;
    // The byte of the line's line feed, or the end of the text; a carriage
    // return before the line feed is left out.
    uint32_t lineEnd(uint32_t byte) const;
    uint32_t nextLine(uint32_t byte) const;      // start of the next line, or none
    uint32_t previousLine(uint32_t byte) const;  // start of the previous line, or none
    std::string_view line(uint32_t byte) const;  // without its line break
    bool blank(uint32_t byte) const;             // only spaces on the line
    uint32_t indentWidth(uint32_t byte) const;   // leading spaces and tabs
    bool indentHasTab(uint32_t byte) const;
    uint32_t spaces(uint32_t byte) const { return indentWidth(byte); }
    // Blank lines directly above the line of `byte` (comment lines among
    // them skipped); `above` is set to the start of the line above them, or none.
    uint32_t blankLinesBefore(uint32_t byte, uint32_t& above) const;
    // The next non-blank line from the line of `byte` on (that line
    // included), or none; at most `limit` lines are looked at.
    uint32_t nextContentLine(uint32_t byte, int limit = 64) const;
    bool allBlank() const;
    // `count` line breaks written as the text writes the one that ends the
    // line above `byte` (or, at the first line, the line of `byte`).
    std::string lineBreaks(uint32_t byte, uint32_t count) const;

    std::string_view text;
};

// Each family's explanation of a site, or nothing when the site is not one
// of its slips. Tried in a fixed order by SyntaxExplainer.
std::optional<Slip> explainInclude(const SlipSite& site, const SlipText& text);
std::optional<Slip> explainQuoteOrMaths(const SlipSite& site, const SlipText& text);
std::optional<Slip> explainLabelOrShortEnvironment(const SlipSite& site, const SlipText& text);
std::optional<Slip> explainHeader(const SlipSite& site, const SlipText& text);
std::optional<Slip> explainBlankLines(const SlipSite& site, const SlipText& text);
std::optional<Slip> explainColon(const SlipSite& site, const SlipText& text);
std::optional<Slip> explainIndentation(const SlipSite& site, const SlipText& text);
// Whatever no family explains.
Slip explainOther(const SlipSite& site, const SlipText& text);

// Shapes of lines shared by the families.
namespace lineshape {
// ".Type Title" in the first column: the length of "Type", or 0.
uint32_t partHeaderType(std::string_view line);
// An object or environment header: optional spaces, "." or "!", a name, and
// (when `withColon`) ":"; the name's start and length in `line`, or nothing.
std::optional<std::pair<uint32_t, uint32_t>> structureHeader(std::string_view line, bool withColon);
bool isInclude(std::string_view line);  // ".include" after optional spaces
// "one space" / "3 spaces"
std::string spacesWord(uint32_t count);
// A short quote of the writer's text, cut at `limit` characters.
std::string excerpt(std::string_view text, size_t limit = 30);
}  // namespace lineshape

// Reading a site and the lines around it, and the edits most fixes are made of.
namespace slips {
uint32_t siteStart(const SlipSite& site);
uint32_t siteEnd(const SlipSite& site);
// An error node (not a missing node or an empty formula).
bool isError(const SlipSite& site);
// The first line from the line of `byte` on that is neither blank nor a
// comment line, or none.
uint32_t contentLineFrom(const SlipText& text, uint32_t byte);
// The first such line of the site, from the line where it starts (or the
// next, where it starts at the end of a line) to its end; or none.
uint32_t firstContentLine(const SlipSite& site, const SlipText& text);
// Whether the line of `byte` sits in a meta block: the lines directly above
// it (no blank line between) lead up to a header line less indented than it.
bool isMetaLine(const SlipText& text, uint32_t byte);
// Whether the lines from `at` on, to the next blank line, are followed by a
// more indented line after that blank line (a body after a meta block).
bool followedByBody(const SlipText& text, uint32_t at);
ByteFix insertFix(std::string title, uint32_t at, std::string text);
// Re-indents the lines from `first` on that share its indentation and follow
// it without a blank line, by `delta` spaces (written as spaces).
ByteFix reindentFix(const SlipText& text, uint32_t first, int delta, std::string title);
// Sets the indentation of the line of `lineAt` to `wanted` spaces.
ByteFix setIndentFix(const SlipText& text, uint32_t lineAt, uint32_t wanted);
}  // namespace slips
