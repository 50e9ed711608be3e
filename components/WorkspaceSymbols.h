// Workspace symbols: the labels of every project that match what the user
// typed, best matches first, read from the symbol index.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

class WorkspaceSymbols : public Component {
public:
    explicit WorkspaceSymbols(ZantherAnalyzer* analyzer);

    // At most `limit` symbols (every match when it is 0).
    std::vector<WorkspaceSymbol> workspaceSymbols(const std::string& query, size_t limit);

    // How well `name` matches `query` as editors match symbols: the query's
    // characters, ignoring ASCII case, must appear in `name` in order.
    // Higher is better; nothing when they do not appear.
    static std::optional<int> matchScore(std::string_view name, std::string_view query);
    // The same with a query already lower-cased (ASCII).
    static std::optional<int> matchFolded(std::string_view name, std::string_view folded);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const QueryTable queryStringsByName;
};
