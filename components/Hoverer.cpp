/*
 * Answers a hover request: a tree-sitter query prepared in the constructor finds the type name at
 * the cursor, and the dialect manager is asked for a description by its node type and text.
 * Without a document, a dialect manager or such a name, the answer is an empty string.
 */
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
    // Only a type name that overlaps the column under the cursor counts: one
    // that ends right before it does not.
    const TSPoint point = bytePoint(*document, params.position);
    const std::optional<TSNode> typeName =
        firstCapture(hoverableNodesQuery, document->rootNode(), point, nextColumn(point));
    if (!typeName) {
        return "";
    }
    // The node type goes along because the text alone does not tell which of the queried kinds it
    // is.
    return analyzer->dialectManager->getDescription(ts_node_type(*typeName), document->getNodeText(*typeName));
}
