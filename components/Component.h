// Base of the feature components: a pointer back to the analyzer and the
// component's named tree-sitter queries, compiled once at construction.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "bindings/protocol.h"
#include "document/NodeTypeQuery.h"
#include "document/TreeSitter.h"

class ZantherAnalyzer;
class ZantherDocument;

// Query name -> (language, query text).
using QueryTable = std::unordered_map<std::string, std::pair<const TSLanguage*, std::string>>;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const QueryTable& getQueryStringByName() const = 0;

    // Compiles every entry of the table into `queries`; throws on the first failure.
    void prepareQueries();

    // The compiled query of that name (one of the component's own name constants).
    const TSQuery* query(const std::string& name) const { return queries.at(name).get(); }

    // The node of the first capture of the first match of the named query
    // over `root`, searched only between the points `start` and `end`.
    std::optional<TSNode> firstCapture(const std::string& name, TSNode root, TSPoint start, TSPoint end) const;

    // Calls `visit(capture)` for every capture of the named query over `node`,
    // in the order a query cursor reports them.
    template <typename Visit>
    void forEachCaptureOf(const std::string& name, TSNode node, Visit&& visit) const;

    // forEachCaptureOf, leaving out the nodes for which `enter(node)` does
    // not hold, with every node inside them, where the query is answered by a
    // tree walk. `enter` must not hold for a node inside one for which it does
    // not; `visit` still sees captures of nodes left out when a query cursor
    // answers.
    template <typename Enter, typename Visit>
    void forEachCaptureOfWhere(const std::string& name, TSNode node, Enter&& enter, Visit&& visit,
                               TSPoint from = {0, 0}, TSPoint until = {UINT32_MAX, UINT32_MAX}) const;

    std::unordered_map<std::string, QueryPtr> queries;
    // The queries made only of one-node patterns, answered by tree walks
    // (see NodeTypeQuery), by name.
    std::unordered_map<std::string, NodeTypeQuery> nodeTypeQueries;

protected:
    explicit Component(ZantherAnalyzer* analyzer) : analyzer(analyzer) {}

    // The host position (UTF-16 columns) as a row and a byte column of `document`.
    static TSPoint bytePoint(const ZantherDocument& document, const Position& position);

    ZantherAnalyzer* analyzer;
};

template <typename Visit>
void Component::forEachCaptureOf(const std::string& name, TSNode node, Visit&& visit) const {
    const auto nodeTypeQuery = nodeTypeQueries.find(name);
    if (nodeTypeQuery != nodeTypeQueries.end()) {
        nodeTypeQuery->second.forEachCapture(node, visit);
    } else {
        forEachCapture(query(name), node, visit);
    }
}

template <typename Enter, typename Visit>
void Component::forEachCaptureOfWhere(const std::string& name, TSNode node, Enter&& enter, Visit&& visit, TSPoint from,
                                      TSPoint until) const {
    const auto nodeTypeQuery = nodeTypeQueries.find(name);
    if (nodeTypeQuery != nodeTypeQueries.end()) {
        nodeTypeQuery->second.forEachCaptureWhere(node, enter, visit, from, until);
    } else {
        forEachCapture(query(name), node, visit);
    }
}
