#include "components/Linter.h"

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
    // A tree without any syntax error holds neither error nor missing nodes.
    // The tree of an empty text is one empty error node: a document not
    // written yet shows no syntax error.
    if (document == nullptr || document->source.empty()) {
        return diagnostics;
    }
    if (ts_node_has_error(document->rootNode())) {
        diagnoseSyntaxErrors(document, diagnostics);
    }
    diagnoseRefusedMetaBlocks(document, diagnostics);
    return diagnostics;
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
// each missing node on the way has its diagnostic, after those of the errors.
void Linter::diagnoseSyntaxErrors(ZantherDocument* document, std::vector<Diagnostic>& diagnostics) {
    const TSNode root = document->rootNode();
    std::vector<Diagnostic> missing;
    const auto diagnoseBelow = [&](TSNode node) {
        forEachCaptureOf(errorNodesQuery, node, [&](const TSQueryCapture& capture) {
            diagnostics.push_back(errorNodeDiagnostic(document, capture.node));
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
    for (int depth = ts_tree_cursor_goto_first_child(&cursor) ? 1 : 0; depth > 0;) {
        const TSNode node = ts_tree_cursor_current_node(&cursor);
        if (errorDepth >= depth) {
            errorDepth = -1;
        }
        if (ts_node_is_missing(node)) {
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
    diagnostics.insert(diagnostics.end(), missing.begin(), missing.end());
}
