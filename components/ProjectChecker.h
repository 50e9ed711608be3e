// The diagnostics beyond syntax errors for one document, and every
// diagnostic of a whole project or workspace at once (for refreshing a
// project after a label changed, and for checking from the command line).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

class DialectedZantherDocument;
struct IndexedDocument;
struct ProjectIndex;

class ProjectChecker : public Component {
public:
    explicit ProjectChecker(ZantherAnalyzer* analyzer);

    // Reference and dialect diagnostics, in document order.
    std::vector<Diagnostic> checkDocument(const TextDocumentIdentifier& textDocument);
    // For every document of the project of `textDocument`, ordered by path:
    // its syntax diagnostics, then its reference and dialect diagnostics.
    std::vector<DocumentDiagnostics> checkProject(const TextDocumentIdentifier& textDocument);
    // The same for every registered document; a document that nested
    // projects hold twice is checked once, in the project its URI finds.
    std::vector<DocumentDiagnostics> checkWorkspace();
    // Changes whenever a change of labels in the project of `textDocument`
    // may change another document's diagnostics.
    uint64_t labelsVersion(const TextDocumentIdentifier& textDocument);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const QueryTable queryStringsByName;

private:
    std::vector<Diagnostic> checks(const IndexedDocument& indexed, const ProjectIndex& project,
                                   const std::string& projectKey);
    DocumentDiagnostics allDiagnostics(DialectedZantherDocument& document, const ProjectIndex& project,
                                       const std::string& projectKey);
};
