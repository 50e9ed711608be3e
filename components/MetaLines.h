// The lines of a meta block as a writer lays them out: their indentation,
// which of them start a field or an item, and which quotes and brackets are
// left open. A light reading of the YAML text, without parsing it, for
// telling the writer where a block goes wrong and how to mend it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bindings/protocol.h"
#include "components/SlipCache.h"
#include "document/TreeSitter.h"

class MetaContext;
class ZantherDocument;

struct MetaLine {
    uint32_t row = 0;     // in the block's text
    uint32_t start = 0;   // byte offset of the line in the block's text
    uint32_t indent = 0;  // leading spaces
    // After the indentation, without the line end (a carriage return
    // included) and without a trailing comment or spaces.
    std::string_view content;
    // The line begins inside a quoted value, a bracketed list or mapping, or
    // a block scalar ("|" or ">"): its indentation is the value's own.
    bool insideValue = false;
    // Whether the line ends in a key without a value ("key:"), or is a bare
    // "-": the lines below it may be nested one level deeper.
    bool opensNesting = false;

    uint32_t contentStart() const { return start + indent; }
    uint32_t contentEnd() const { return contentStart() + static_cast<uint32_t>(content.size()); }
};

// A quote or bracket that the block leaves open.
struct MetaOpening {
    char symbol = 0;
    uint32_t offset = 0;  // in the block's text
    size_t line = 0;      // index into MetaLayout::lines
};

struct MetaLayout {
    std::vector<MetaLine> lines;  // lines with content only
    // The quotes and brackets left open: at the end of the block or before
    // a line that is not indented under the line that opened them. Of a
    // bracket holding an open quote, only the quote.
    std::vector<MetaOpening> openQuotes;
    std::vector<MetaOpening> openBrackets;  // in the order they were opened
};

// Comment lines of the document ("%" in the first column) inside the block
// are no meta lines.
MetaLayout layOutMetaLines(std::string_view text);

// The text the YAML of a block means: its comment lines as YAML comments.
std::string withYamlComments(std::string_view text);
// What the YAML of a block is, its comment lines read as YAML comments.
enum class MetaYaml {
    Fields,    // a mapping, or nothing at all
    NoFields,  // a lone scalar or list: valid YAML that defines no field
    Broken,    // not valid YAML
};
// Costs a check of the block's tree, or, for a block with comment lines
// whose tree has an error, a parse of its text the first time that text is
// seen on this thread.
MetaYaml readMetaYaml(const ZantherDocument& document, const MetaContext& block, std::string_view text);

// The YAML tree of `block` (whose text is `text`) as its comment lines
// leave it: its own tree, unless that has an error and the block holds
// comment lines; the tree of withYamlComments is then kept in `reread`.
const TSTree* meantYaml(const ZantherDocument& document, const MetaContext& block, std::string_view text,
                        TreePtr& reread);

// The length of the plain key at the start of `content` when a colon follows
// it ("label:"), else 0. Keys are words of letters, digits, "_" and "-".
size_t plainKeyLength(std::string_view content);

// A meta line whose indentation is off: odd under its header, or deeper than
// the field above it allows. `wanted` is the nearest indentation that fits.
struct MetaIndentSlip {
    size_t line = 0;
    uint32_t wanted = 0;
    bool tooDeep = false;  // even, but deeper than a field with a value allows
};

// The indentation slips of the lines that start a field or an item; with
// `deepToo`, also the lines nested under a field that already has a value.
std::vector<MetaIndentSlip> metaIndentSlips(const MetaLayout& layout, bool deepToo);

// A place in a meta block's text, for building ranges through the document.
struct MetaPlace {
    const ZantherDocument& document;
    const MetaContext& block;
    std::string_view text;  // the block's text

    // The document range of bytes [from, to) of the block's text on line `line`.
    std::optional<Range> range(const MetaLine& line, uint32_t from, uint32_t to) const;
};

// The wording of an indentation slip.
std::string metaIndentMessage(const MetaLayout& layout, const MetaIndentSlip& slip, uint32_t baseIndent);

// A replacement of bytes [from, to) of line `line` of a block's text.
struct MetaEdit {
    size_t line = 0;
    uint32_t from = 0;
    uint32_t to = 0;
    std::string text;
};

// A slip in a meta block: where it is (bytes of one line), what it is, and
// the edits that mend it.
struct MetaSlip {
    size_t line = 0;
    uint32_t from = 0;
    uint32_t to = 0;
    std::string message;
    std::string fixTitle;
    std::vector<MetaEdit> edits;
};

// The slip of an indentation that is off, mended by re-indenting its line.
MetaSlip indentSlip(const MetaLayout& layout, const MetaIndentSlip& slip);

// Whether the block's text with the edits of every slip applied is YAML
// without an error.
bool mendsCleanly(const ZantherDocument& document, std::string_view text, const std::vector<MetaSlip>& slips);

// Appends a diagnostic for each slip, with its fix when `withFixes`; a slip
// whose place cannot be mapped to the document is left out.
void reportMetaSlips(const MetaPlace& place, const MetaLayout& layout, const std::vector<MetaSlip>& slips,
                     DiagnosticSeverity severity, bool withFixes, std::vector<ExplainedDiagnostic>& found);

// The code of every diagnostic about meta blocks.
extern const char* const metaBlocksCode;

// What one check finds in one meta block (its text `text`).
using MetaBlockCheck =
    std::function<void(const MetaContext& block, std::string_view text, std::vector<ExplainedDiagnostic>& found)>;

// Runs `check` on the meta blocks of `document` that `cache` does not hold
// the findings of, and appends the findings of every block to `found`.
// Blocks nested too deeply for the YAML parser are left out.
void checkMetaBlocks(SlipCache& cache, const ZantherDocument& document, const MetaBlockCheck& check,
                     std::vector<ExplainedDiagnostic>& found);
