// Syntax diagnostics: one error per error node and per missing node, and one
// per meta block too deeply nested to be parsed.
#pragma once

#include <string>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

class ZantherDocument;

class Linter : public Component {
public:
    explicit Linter(ZantherAnalyzer* analyzer);

    std::vector<Diagnostic> diagnose(const TextDocumentIdentifier& textDocument);
    void diagnoseSyntaxErrors(ZantherDocument* document, std::vector<Diagnostic>& diagnostics);
    void diagnoseRefusedMetaBlocks(ZantherDocument* document, std::vector<Diagnostic>& diagnostics);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const std::string errorNodesQuery;
    static const QueryTable queryStringsByName;
};
