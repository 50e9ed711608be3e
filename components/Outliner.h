// The outline of a document: its document parts, objects and explicit outer
// environments, nested as in the syntax tree.
#pragma once

#include <string>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

class Outliner : public Component {
public:
    explicit Outliner(ZantherAnalyzer* analyzer);

    std::vector<DocumentSymbol> outline(const TextDocumentIdentifier& textDocument);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const QueryTable queryStringsByName;
};
