#include "components/Linter.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "document/DialectedZantherDocument.h"

const std::string Linter::errorNodesQuery = "errorNodesQuery";

const QueryTable Linter::queryStringsByName = {
    {errorNodesQuery, {tree_sitter_zanther(), "(ERROR) @error"}},
};

namespace {

const char* const diagnosticSource = "source";

Position toUtf16(const ZantherDocument* document, TSPoint point) {
    return document->utf8ToUtf16Mapping->utf8ToUtf16(point.row, point.column);
}

Diagnostic syntaxError(const Range& range, std::string message) {
    return Diagnostic(range, std::move(message), diagnosticSource, DiagnosticSeverity::Error);
}

// An error node keeps its extent when it stays on one line; otherwise only
// its first column is marked, so the editor does not underline whole regions.
Diagnostic errorNodeDiagnostic(const ZantherDocument* document, TSNode node) {
    const TSPoint startPoint = ts_node_start_point(node);
    const TSPoint endPoint = ts_node_end_point(node);
    const Position start = toUtf16(document, startPoint);
    Position end = toUtf16(document, endPoint);
    if (endPoint.row != startPoint.row) {
        end = Position(start.line, start.character + 1);
    }
    return syntaxError(Range(start, end), "Syntax error");
}

// A missing node is empty; its diagnostic covers the column where it was assumed.
Diagnostic missingNodeDiagnostic(const ZantherDocument* document, TSNode node) {
    const Position start = toUtf16(document, ts_node_start_point(node));
    Position end = toUtf16(document, ts_node_end_point(node));
    end.character += 1;
    return syntaxError(Range(start, end), std::string("Syntax error: MISSING ") + ts_node_type(node));
}

}  // namespace

Linter::Linter(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

std::vector<Diagnostic> Linter::diagnose(const TextDocumentIdentifier& textDocument) {
    std::vector<Diagnostic> diagnostics;
    ZantherDocument* document = analyzer->getDocumentByUri(textDocument.uri);
    // The tree of an empty text is one empty error node: a document not
    // written yet shows no syntax error.
    if (document == nullptr || document->source.empty()) {
        return diagnostics;
    }
    const SyntaxErrors& syntaxErrors = syntaxErrorsOf(document);
    diagnostics = syntaxErrors.errors;
    diagnostics.insert(diagnostics.end(), syntaxErrors.missing.begin(), syntaxErrors.missing.end());
    diagnoseRefusedMetaBlocks(document, diagnostics);
    return diagnostics;
}

Linter::SyntaxErrors& Linter::syntaxErrorsOf(const ZantherDocument* document) {
    auto entry = std::find_if(kept_.begin(), kept_.end(),
                              [&](const SyntaxErrors& kept) { return kept.document == document; });
    if (entry == kept_.end()) {
        if (kept_.size() >= documentsKept) {
            kept_.pop_back();
        }
        entry = kept_.insert(kept_.end(), SyntaxErrors{});
    }
    std::rotate(kept_.begin(), entry, entry + 1);
    update(kept_.front(), document);
    return kept_.front();
}

namespace {

// The first row of the document's top-level element that holds the start
// of row `row`, or `row`: the errors of the elements before it lie on rows
// before `row` and are those of the text before the change.
uint32_t elementStartRow(TSNode root, uint32_t row) {
    TSTreeCursor cursor = ts_tree_cursor_new(root);
    uint32_t start = row;
    if (goToFirstChildEndingAtOrAfter(&cursor, TSPoint{row, 0})) {
        start = std::min(start, ts_node_start_point(ts_tree_cursor_current_node(&cursor)).row);
    }
    ts_tree_cursor_delete(&cursor);
    return start;
}

// Replaces the diagnostics of `diagnostics` (in document order) that start
// on rows `fromRow` to `oldLastRow` by `fresh`, and moves those after them
// from the old rows to the new ones.
void replaceRows(std::vector<Diagnostic>& diagnostics, std::vector<Diagnostic>& fresh, uint32_t fromRow,
                 uint32_t oldLastRow, uint32_t newLastRow) {
    const auto first = std::partition_point(diagnostics.begin(), diagnostics.end(),
                                            [&](const Diagnostic& found) { return found.range.start.line < fromRow; });
    const auto below = std::partition_point(
        first, diagnostics.end(), [&](const Diagnostic& found) { return found.range.start.line <= oldLastRow; });
    for (auto moved = below; moved != diagnostics.end(); ++moved) {
        moved->range.start.line = moved->range.start.line - oldLastRow + newLastRow;
        moved->range.end.line = moved->range.end.line - oldLastRow + newLastRow;
    }
    const auto at = diagnostics.erase(first, below);
    diagnostics.insert(at, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
}

}  // namespace

// Below the rows a change touched, the tree and the text are those of the
// old text, moved down by the same number of rows; above them, they are
// the same. An error node that starts above the change and reaches into it
// may end elsewhere now: the rows walked again start at the top-level
// element holding the change.
void Linter::update(SyntaxErrors& kept, const ZantherDocument* document) const {
    if (kept.document == document && kept.generation == document->generation) {
        return;
    }
    const std::optional<ChangedRows>& changed = document->changedRows;
    if (kept.document != document || !changed || changed->previousGeneration != kept.generation) {
        kept.errors.clear();
        kept.missing.clear();
        syntaxErrorsInRows(document, 0, UINT32_MAX, kept.errors, kept.missing);
    } else if (!ts_node_has_error(document->rootNode())) {
        kept.errors.clear();
        kept.missing.clear();
    } else {
        const uint32_t fromRow = elementStartRow(document->rootNode(), changed->firstRow);
        std::vector<Diagnostic> errors;
        std::vector<Diagnostic> missing;
        syntaxErrorsInRows(document, fromRow, changed->newLastRow, errors, missing);
        replaceRows(kept.errors, errors, fromRow, changed->oldLastRow, changed->newLastRow);
        replaceRows(kept.missing, missing, fromRow, changed->oldLastRow, changed->newLastRow);
    }
    kept.document = document;
    kept.generation = document->generation;
}

void Linter::diagnoseSyntaxErrors(ZantherDocument* document, std::vector<Diagnostic>& diagnostics) {
    std::vector<Diagnostic> missing;
    syntaxErrorsInRows(document, 0, UINT32_MAX, diagnostics, missing);
    diagnostics.insert(diagnostics.end(), missing.begin(), missing.end());
}

// A meta block nested too deeply for the YAML parser was not parsed; its
// first line says so, rather than its fields and tokens missing unexplained.
void Linter::diagnoseRefusedMetaBlocks(ZantherDocument* document, std::vector<Diagnostic>& diagnostics) {
    for (const auto& metaBlock : document->metaBlocks) {
        if (metaBlock->nestedTooDeeply) {
            const uint32_t line = metaBlock->lineOffset + 1;
            diagnostics.push_back(syntaxError(Range(Position(line, 0), Position(line, 1)),
                                              "Meta block nested too deeply: more than " +
                                                  std::to_string(MetaContext::maxFlowNesting) +
                                                  " levels of \"[\" and \"{\""));
        }
    }
}

// One walk enters only the subtrees that hold an error: the errors query
// runs on each outermost error node (a query over the whole tree would visit
// every node of a long document for the one error a writer is typing), and
// each missing node on the way has its diagnostic. Only the nodes that start
// on rows `fromRow` to `toRow` have theirs; the walk starts at the top-level
// element holding the first of them and ends at the first node after them.
void Linter::syntaxErrorsInRows(const ZantherDocument* document, uint32_t fromRow, uint32_t toRow,
                                std::vector<Diagnostic>& errors, std::vector<Diagnostic>& missing) const {
    // A tree without any syntax error holds neither error nor missing nodes.
    const TSNode root = document->rootNode();
    if (!ts_node_has_error(root)) {
        return;
    }
    const auto inRows = [&](TSNode node) {
        const uint32_t row = ts_node_start_point(node).row;
        return row >= fromRow && row <= toRow;
    };
    const auto diagnoseBelow = [&](TSNode node) {
        forEachCaptureOf(errorNodesQuery, node, [&](const TSQueryCapture& capture) {
            if (inRows(capture.node)) {
                errors.push_back(errorNodeDiagnostic(document, capture.node));
            }
        });
    };
    // The depth below the root of the outermost error node the walk is in,
    // or -1.
    int errorDepth = -1;
    if (hasType(root, "ERROR")) {
        diagnoseBelow(root);
        errorDepth = 0;
    }
    TSTreeCursor cursor = ts_tree_cursor_new(root);
    for (int depth = goToFirstChildEndingAtOrAfter(&cursor, TSPoint{fromRow, 0}) ? 1 : 0; depth > 0;) {
        const TSNode node = ts_tree_cursor_current_node(&cursor);
        // The walk meets nodes in the order of their starts.
        if (ts_node_start_point(node).row > toRow) {
            break;
        }
        if (errorDepth >= depth) {
            errorDepth = -1;
        }
        if (ts_node_is_missing(node) && inRows(node)) {
            missing.push_back(missingNodeDiagnostic(document, node));
        }
        const bool holdsError = ts_node_has_error(node);
        if (holdsError && errorDepth < 0 && hasType(node, "ERROR")) {
            diagnoseBelow(node);
            errorDepth = depth;
        }
        if (holdsError && ts_tree_cursor_goto_first_child(&cursor)) {
            ++depth;
            continue;
        }
        while (depth > 0 && !ts_tree_cursor_goto_next_sibling(&cursor)) {
            depth = depth > 1 && ts_tree_cursor_goto_parent(&cursor) ? depth - 1 : 0;
        }
    }
    ts_tree_cursor_delete(&cursor);
}
