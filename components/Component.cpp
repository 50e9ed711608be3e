/*
 * Compiles a component's named queries and answers them by a tree walk where the query is simple
 * enough, otherwise with a new query cursor. prepareQueries fills both maps, so it has to run
 * before any lookup.
 */
#include "components/Component.h"

#include "document/ZantherDocument.h"
#include "document/utils.h"

void Component::prepareQueries() {
    for (const auto& [name, entry] : getQueryStringByName()) {
        const auto& [language, text] = entry;
        queries[name] = QueryPtr(utils::compileQuery(name, language, text));
        NodeTypeQuery nodeTypeQuery(queries[name].get(), text, language);
        // A simple query is held in both maps, because the walker is built on the compiled query
        // that `queries` owns.
        if (nodeTypeQuery.simple()) {
            nodeTypeQueries.insert_or_assign(name, std::move(nodeTypeQuery));
        }
    }
}

TSPoint Component::bytePoint(const ZantherDocument& document, const Position& position) {
    // After a leading "é", one UTF-16 unit but two UTF-8 bytes, character 1 becomes byte column 2.
    const Position converted = document.utf8ToUtf16Mapping->utf16ToUtf8(position.line, position.character);
    return TSPoint{converted.line, converted.character};
}

std::optional<TSNode> Component::firstCapture(const std::string& name, TSNode root, TSPoint start, TSPoint end) const {
    const auto nodeTypeQuery = nodeTypeQueries.find(name);
    if (nodeTypeQuery != nodeTypeQueries.end()) {
        return nodeTypeQuery->second.firstCapture(root, start, end);
    }
    QueryCursorPtr cursor = newQueryCursor();
    ts_query_cursor_set_point_range(cursor.get(), start, end);
    ts_query_cursor_exec(cursor.get(), query(name), root);
    TSQueryMatch match;
    // Only the first match is looked at; without captures it has no captures[0] to read.
    if (!ts_query_cursor_next_match(cursor.get(), &match) || match.capture_count == 0) {
        return std::nullopt;
    }
    return match.captures[0].node;
}
