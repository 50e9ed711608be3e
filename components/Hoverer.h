// Hover: the dialect's description of the type name under the cursor.
#pragma once

#include <string>

#include "bindings/protocol.h"
#include "components/Component.h"

class Hoverer : public Component {
public:
    explicit Hoverer(ZantherAnalyzer* analyzer);

    std::string hover(const TextDocumentPositionParams& params);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const std::string hoverableNodesQuery;
    static const QueryTable queryStringsByName;
};
