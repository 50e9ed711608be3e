/*
 * Turns the nodes captured by one query into folding ranges in the editor's coordinates.
 * foldingRanges finds the document by its URI, runs the query from the root and passes each
 * captured node to regionOf.
 */
#include "components/Folder.h"

#include "analyzer/ZantherAnalyzer.h"
#include "document/DialectedZantherDocument.h"

// Must stay above the table, which copies it as a key during static initialisation; below it, the
// string would be read before it is constructed.
const std::string Folder::foldableTypesQuery = "foldableTypesQuery";

const QueryTable Folder::queryStringsByName = {
    {foldableTypesQuery, {tree_sitter_zanther(), R"(
(document_part) @dp
(zobject) @ob
(block) @b
)"}},
};

namespace {

FoldingRange regionOf(const ZantherDocument* document, TSNode node) {
    const TSPoint startPoint = ts_node_start_point(node);
    const TSPoint endPoint = ts_node_end_point(node);
    const UTF8toUTF16Mapping& mapping = *document->utf8ToUtf16Mapping;
    FoldingRange range;
    range.start_line = startPoint.row;
    // Tree-sitter columns count bytes and the editor's count UTF-16 units, so columns go through
    // the mapping, while rows are the same in both.
    range.start_character = mapping.utf8ToUtf16(startPoint.row, startPoint.column).character;
    range.end_line = endPoint.row;
    range.end_character = mapping.utf8ToUtf16(endPoint.row, endPoint.column).character;
    range.kind = "region";
    return range;
}

}  // namespace

Folder::Folder(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

std::vector<FoldingRange> Folder::foldingRanges(const TextDocumentIdentifier& textDocument) {
    std::vector<FoldingRange> ranges;
    const ZantherDocument* document = analyzer->getDocumentByUri(textDocument.uri);
    // A URI the analyzer has no document for gives an empty list, not an error.
    if (document == nullptr) {
        return ranges;
    }
    forEachCaptureOf(foldableTypesQuery, document->rootNode(),
                     [&](const TSQueryCapture& capture) { ranges.push_back(regionOf(document, capture.node)); });
    return ranges;
}
