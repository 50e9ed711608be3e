#include "components/SlipWarnings.h"

#include <optional>
#include <string>
#include <string_view>

#include "components/MetaLines.h"
#include "document/Parser.h"
#include "document/ZantherDocument.h"
#include "document/utils.h"

namespace {

// Whether some line of `text` is indented by an odd number of spaces: a
// quick look that spares the layout of the blocks that have none.
bool hasOddIndentation(std::string_view text) {
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        size_t spaces = 0;
        while (at + 1 + spaces < text.size() && text[at + 1 + spaces] == ' ') {
            ++spaces;
        }
        if (spaces % 2 == 1) {
            return true;
        }
    }
    return false;
}

// Meta lines indented by 3 spaces (or another odd count) that the YAML
// still reads, as a deeper level or a continued value.
void warnOfOddMetaIndentation(const ZantherDocument& document, std::vector<ExplainedDiagnostic>& found) {
    for (const auto& block : document.metaBlocks) {
        if (block->nestedTooDeeply || uint64_t{block->byteOffset} + block->byteLength > document.source.size()) {
            continue;
        }
        const std::string_view text = std::string_view(document.source).substr(block->byteOffset, block->byteLength);
        if (!hasOddIndentation(text)) {
            continue;
        }
        TreePtr reread;
        if (ts_node_has_error(ts_tree_root_node(meantYaml(document, *block, text, reread)))) {
            continue;
        }
        const MetaLayout layout = layOutMetaLines(text);
        std::vector<MetaSlip> slips;
        for (const MetaIndentSlip& slip : metaIndentSlips(layout, false)) {
            slips.push_back(indentSlip(layout, slip));
        }
        if (!slips.empty() && mendsCleanly(document, text, slips)) {
            reportMetaSlips(MetaPlace{document, *block, text}, layout, slips, DiagnosticSeverity::Warning, true,
                            found);
        }
    }
}

// A line of the source: its start and its text without the line end.
struct SourceLine {
    uint32_t row;
    size_t start;
    std::string_view text;
};

std::optional<SourceLine> lineAt(std::string_view source, uint32_t row, size_t start) {
    if (start > source.size()) {
        return std::nullopt;
    }
    size_t end = source.find('\n', start);
    if (end == std::string_view::npos) {
        end = source.size();
    }
    std::string_view text = source.substr(start, end - start);
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    return SourceLine{row, start, text};
}

std::optional<SourceLine> nextLine(std::string_view source, const SourceLine& line) {
    const size_t end = line.start + line.text.size();
    const size_t feed = source.find('\n', end);
    if (feed == std::string_view::npos) {
        return std::nullopt;
    }
    return lineAt(source, line.row + 1, feed + 1);
}

// "label: intro" or "authors:": a field as a meta block writes it, with a
// key of lower-case letters, digits, "_" and "-".
bool looksLikeField(std::string_view text) {
    const size_t key = plainKeyLength(text);
    return key > 0 && text[0] >= 'a' && text[0] <= 'z' && (key + 1 == text.size() || text[key + 1] == ' ');
}

// Whether `rest`, a line after its expected indentation, continues a meta
// block begun by a field: another field, a list item, or a deeper line.
bool continuesFields(std::string_view rest) {
    return looksLikeField(rest) || rest.substr(0, 2) == "- " || (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t'));
}

std::optional<TSNode> firstNamedChildOfType(TSNode node, std::string_view type) {
    const TSNode child = ts_node_named_child(node, 0);
    if (ts_node_is_null(child) || !hasType(child, type)) {
        return std::nullopt;
    }
    return child;
}

struct PartHead {
    TSNode part;
    TSNode title;
    TSNode body;
};

// The head and body of a part without a meta block and without errors.
std::optional<PartHead> partWithoutMeta(TSNode part) {
    if (!hasType(part, "document_part") || ts_node_has_error(part)) {
        return std::nullopt;
    }
    const std::optional<TSNode> title = utils::getChild(part, "document_part_title");
    const std::optional<TSNode> body = utils::getChild(part, "document_part_body");
    if (!title || !body || utils::getChild(part, "meta_block")) {
        return std::nullopt;
    }
    return PartHead{part, *title, *body};
}

// The text block that holds `line` and the lines of it that follow, if
// every one of them starts with `indent` and reads as meta fields.
bool linesReadAsFields(std::string_view source, TSNode textBlock, const SourceLine& first, std::string_view indent) {
    if (utils::getChild(textBlock, "meta_block")) {
        return false;
    }
    const uint32_t end = ts_node_end_byte(textBlock);
    std::optional<SourceLine> line = first;
    if (line->text.substr(0, indent.size()) != indent || !looksLikeField(line->text.substr(indent.size()))) {
        return false;
    }
    for (; line && line->start < end; line = nextLine(source, *line)) {
        if (line->text.substr(0, indent.size()) != indent || !continuesFields(line->text.substr(indent.size()))) {
            return false;
        }
    }
    return true;
}

class PartSlips {
public:
    PartSlips(const ZantherDocument& document, std::vector<ExplainedDiagnostic>& found)
        : document(document), source(document.source), found(found) {}

    void check(TSNode node) {
        const std::optional<PartHead> head = partWithoutMeta(node);
        if (!head) {
            return;
        }
        const std::optional<SourceLine> titleLine =
            lineAt(source, ts_node_start_point(head->part).row, ts_node_start_byte(head->part));
        const std::optional<SourceLine> below = titleLine ? nextLine(source, *titleLine) : std::nullopt;
        const std::optional<TSNode> block = firstNamedChildOfType(head->body, "block");
        if (!below || !block) {
            return;
        }
        if (const std::optional<TSNode> paragraph = firstNamedChildOfType(*block, "text_block")) {
            metaIndentedWrongly(*head, *paragraph, *below);
        } else if (const std::optional<TSNode> indented = firstNamedChildOfType(*block, "implicit_outer_environment")) {
            metaAfterBlankLine(*head, *indented, *below);
        }
    }

private:
    // ".Section A" and then " label: intro", by one space or a tab: the
    // scanner takes the line for the body, not for a meta block.
    void metaIndentedWrongly(const PartHead& head, TSNode paragraph, const SourceLine& line) {
        if (ts_node_start_byte(paragraph) > line.start + 1 || line.text.empty()) {
            return;
        }
        const bool tab = line.text[0] == '\t';
        const std::string_view indent = tab ? "\t" : " ";
        if (!linesReadAsFields(source, paragraph, line, indent)) {
            return;
        }
        ExplainedDiagnostic warning = slip(line.row, 0, line.row, 1,
                                           std::string("This line is indented by ") + (tab ? "a tab" : "one space") +
                                               ", so it becomes the part's body; meta lines are indented by 2 "
                                               "spaces under their header.");
        SyntaxFix fix{"Indent as the part's meta block", {}};
        const uint32_t end = ts_node_end_byte(paragraph);
        for (std::optional<SourceLine> at = line; at && at->start < end; at = nextLine(source, *at)) {
            fix.edits.emplace_back(range(at->row, 0, at->row, 1), "  ");
        }
        finish(head, std::move(warning), std::move(fix));
    }

    // ".Section A", a blank line, then "  label: intro": the indented lines
    // become an indented block of the body.
    void metaAfterBlankLine(const PartHead& head, TSNode indented, const SourceLine& blank) {
        const std::optional<SourceLine> line = nextLine(source, blank);
        const TSNode inner = ts_node_named_child(indented, 0);
        if (blank.text.find_first_not_of(' ') != std::string_view::npos || !line || ts_node_is_null(inner) ||
            ts_node_named_child_count(inner) != 1) {
            return;
        }
        const std::optional<TSNode> paragraph = firstNamedChildOfType(inner, "text_block");
        if (!paragraph || !linesReadAsFields(source, *paragraph, *line, "  ")) {
            return;
        }
        ExplainedDiagnostic warning =
            slip(blank.row, 0, line->row, 0,
                 "A blank line separates these lines from the part header, so they become the part's body; a meta "
                 "block follows its header directly.");
        SyntaxFix fix{"Remove the blank line", {}};
        fix.edits.emplace_back(range(blank.row, 0, line->row, 0), "");
        finish(head, std::move(warning), std::move(fix));
    }

    Range range(uint32_t startRow, uint32_t startColumn, uint32_t endRow, uint32_t endColumn) const {
        return Range(document.utf8ToUtf16Mapping->utf8ToUtf16(startRow, startColumn),
                     document.utf8ToUtf16Mapping->utf8ToUtf16(endRow, endColumn));
    }

    ExplainedDiagnostic slip(uint32_t startRow, uint32_t startColumn, uint32_t endRow, uint32_t endColumn,
                             std::string message) const {
        ExplainedDiagnostic warning;
        warning.range = range(startRow, startColumn, endRow, endColumn);
        warning.message = std::move(message);
        warning.source = "source";
        warning.severity = DiagnosticSeverity::Warning;
        warning.code = metaBlocksCode;
        return warning;
    }

    void finish(const PartHead& head, ExplainedDiagnostic warning, SyntaxFix fix) {
        const TSPoint start = ts_node_start_point(head.part);
        const TSPoint end = ts_node_end_point(head.title);
        warning.related.push_back(DiagnosticRelatedInformation{
            Location(utils::pathToUri(document.documentPath), range(start.row, start.column, end.row, end.column)),
            "The part header"});
        warning.fixes.push_back(std::move(fix));
        found.push_back(std::move(warning));
    }

    const ZantherDocument& document;
    std::string_view source;
    std::vector<ExplainedDiagnostic>& found;
};

}  // namespace

void warnOfLikelySlips(const ZantherDocument& document, std::vector<ExplainedDiagnostic>& found) {
    if (!document.tree) {
        return;
    }
    PartSlips parts(document, found);
    const TSNode root = document.rootNode();
    const uint32_t count = ts_node_named_child_count(root);
    for (uint32_t i = 0; i < count; ++i) {
        parts.check(ts_node_named_child(root, i));
    }
    warnOfOddMetaIndentation(document, found);
}
