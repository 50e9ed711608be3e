// Syntax diagnostics: one error per error node and per missing node, and one
// per meta block too deeply nested to be parsed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

class ZantherDocument;

class Linter : public Component {
public:
    explicit Linter(ZantherAnalyzer* analyzer);

    std::vector<Diagnostic> diagnose(const TextDocumentIdentifier& textDocument);
    // Every syntax error of the document's tree, found by walking it.
    void diagnoseSyntaxErrors(ZantherDocument* document, std::vector<Diagnostic>& diagnostics);
    void diagnoseRefusedMetaBlocks(ZantherDocument* document, std::vector<Diagnostic>& diagnostics);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const std::string errorNodesQuery;
    static const QueryTable queryStringsByName;

private:
    // The syntax errors of a document as last diagnosed, each list in
    // document order: after a change, only the rows it changed are walked.
    struct SyntaxErrors {
        const ZantherDocument* document = nullptr;
        uint64_t generation = 0;
        std::vector<Diagnostic> errors;
        std::vector<Diagnostic> missing;
    };
    static constexpr size_t documentsKept = 8;

    SyntaxErrors& syntaxErrorsOf(const ZantherDocument* document);
    void update(SyntaxErrors& kept, const ZantherDocument* document) const;
    void syntaxErrorsInRows(const ZantherDocument* document, uint32_t fromRow, uint32_t toRow,
                            std::vector<Diagnostic>& errors, std::vector<Diagnostic>& missing) const;

    std::vector<SyntaxErrors> kept_;  // the most recently diagnosed first
};
