#include "components/Hoverer.h"

#include "analyzer/ZantherAnalyzer.h"
#include "dialect/DialectManager.h"
#include "document/DialectedZantherDocument.h"

const std::string Hoverer::hoverableNodesQuery = "hoverableNodesQuery";

const QueryTable Hoverer::queryStringsByName = {
    {hoverableNodesQuery, {tree_sitter_zanther(), R"(
(document_part_type) @node
(zobject_type) @node
(short_inner_environment_type) @node
(verbose_inner_environment_type) @node
(outer_environment_type) @node
)"}},
};

Hoverer::Hoverer(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

std::string Hoverer::hover(const TextDocumentPositionParams& params) {
    const ZantherDocument* document = analyzer->getDocumentByUri(params.text_document.uri);
    if (document == nullptr || analyzer->dialectManager == nullptr) {
        return "";
    }
    const Position point = document->utf8ToUtf16Mapping->utf16ToUtf8(params.position.line, params.position.character);

    // Only a type name that overlaps the column under the cursor counts: one
    // that ends right before it does not.
    QueryCursorPtr cursor = newQueryCursor();
    const TSPoint start{point.line, point.character};
    ts_query_cursor_set_point_range(cursor.get(), start, nextColumn(start));
    ts_query_cursor_exec(cursor.get(), query(hoverableNodesQuery), document->rootNode());
    TSQueryMatch match;
    if (!ts_query_cursor_next_match(cursor.get(), &match) || match.capture_count == 0) {
        return "";
    }
    const TSNode typeName = match.captures[0].node;
    return analyzer->dialectManager->getDescription(ts_node_type(typeName), document->getNodeText(typeName));
}
