#include "components/SlipWarnings.h"

#include <algorithm>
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
void warnOfOddIndentation(const MetaPlace& place, std::vector<ExplainedDiagnostic>& found) {
    const MetaLayout layout = layOutMetaLines(place.text);
    std::vector<MetaSlip> slips;
    for (const MetaIndentSlip& slip : metaIndentSlips(layout, false)) {
        slips.push_back(indentSlip(layout, slip));
    }
    if (!slips.empty() && mendsCleanly(place.document, place.text, slips)) {
        reportMetaSlips(place, layout, slips, DiagnosticSeverity::Warning, true, found);
    }
}

// "Text.", then "  more text" directly below: the indented lines become the
// paragraph's meta block, which defines no field. A blank line between
// them makes them the indented block they look like. Lines that look like
// a field with a slip in it are the YAML check's.
void warnOfProseAsMetaBlock(const MetaPlace& place, std::vector<ExplainedDiagnostic>& found) {
    const MetaLayout layout = layOutMetaLines(place.text);
    const bool fieldLike = std::any_of(layout.lines.begin(), layout.lines.end(),
                                       [](const MetaLine& line) { return plainKeyLength(line.content) > 0; });
    if (layout.lines.empty() || fieldLike || layout.lines.front().row != 1) {
        return;
    }
    const MetaLine& first = layout.lines.front();
    MetaSlip slip{0, first.start, first.contentStart(),
                  "This indented line becomes the paragraph's meta block, but it is no \"key: value\" field; an "
                  "indented block after a paragraph needs a blank line before it.",
                  "Add a blank line before it", {}};
    slip.edits.push_back(MetaEdit{0, first.start, first.start, "\n"});
    reportMetaSlips(place, layout, {slip}, DiagnosticSeverity::Warning, true, found);
}

void warnOfMetaLineSlips(const ZantherDocument& document, std::vector<ExplainedDiagnostic>& found) {
    thread_local SlipCache cache;
    checkMetaBlocks(
        cache, document,
        [&](const MetaContext& block, std::string_view text, std::vector<ExplainedDiagnostic>& inBlock) {
            const MetaPlace place{document, block, text};
            if (block.structureType == "text_block" && readMetaYaml(document, block, text) == MetaYaml::NoFields) {
                warnOfProseAsMetaBlock(place, inBlock);
            } else if (hasOddIndentation(text) && readMetaYaml(document, block, text) == MetaYaml::Fields) {
                warnOfOddIndentation(place, inBlock);
            }
        },
        found);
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
// block begun by a field: another field, a list item, or a line indented
// deeper by spaces.
bool continuesFields(std::string_view rest) {
    return looksLikeField(rest) || rest.substr(0, 2) == "- " || (!rest.empty() && rest[0] == ' ');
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

// Whether the lines of `textBlock` from `first` on all start with `indent`
// and read as meta lines, the first of them a field.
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
        if (!mayHoldSlip(ts_node_start_byte(node))) {
            return;
        }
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
    // A look at the bytes after the header line that starts at `start`,
    // which spares the tree of almost every part: the line below starts
    // with one space or a tab, or is blank and followed by two spaces and a
    // lower-case letter.
    bool mayHoldSlip(size_t start) const {
        const size_t feed = source.find('\n', start);
        if (feed == std::string_view::npos || feed + 2 >= source.size()) {
            return false;
        }
        const std::string_view below = source.substr(feed + 1, 5);
        if (below[0] == '\t' || (below[0] == ' ' && below[1] != ' ')) {
            return true;
        }
        const size_t blank = below[0] == '\n' ? 1 : below.substr(0, 2) == "\r\n" ? 2 : 0;
        const std::string_view after = below.substr(blank);
        return blank > 0 && after.size() >= 3 && after.substr(0, 2) == "  " && after[2] >= 'a' && after[2] <= 'z';
    }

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
        TSPoint end = ts_node_end_point(head.title);
        // The title keeps the carriage return of a CRLF line end.
        const uint32_t endByte = ts_node_end_byte(head.title);
        if (endByte > 0 && end.column > 0 && source[endByte - 1] == '\r') {
            --end.column;
        }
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
    thread_local SlipCache cache;
    const auto inRows = [&](const SlipRows& rows, std::vector<UnitSlip>& into) {
        std::vector<ExplainedDiagnostic> inPart;
        PartSlips parts(document, inPart);
        TSTreeCursor cursor = ts_tree_cursor_new(document.rootNode());
        for (bool more = goToFirstChildEndingAtOrAfter(&cursor, TSPoint{rows.first, 0}); more;
             more = ts_tree_cursor_goto_next_sibling(&cursor)) {
            const TSNode node = ts_tree_cursor_current_node(&cursor);
            const SlipRows unit{ts_node_start_point(node).row, ts_node_end_point(node).row};
            if (unit.first > rows.last) {
                break;
            }
            if (unit.last < rows.first) {
                continue;
            }
            parts.check(node);
            for (ExplainedDiagnostic& diagnostic : inPart) {
                into.push_back(UnitSlip{unit, std::move(diagnostic)});
            }
            inPart.clear();
        }
        ts_tree_cursor_delete(&cursor);
    };
    cache.find(document, inRows, found);
    warnOfMetaLineSlips(document, found);
}
