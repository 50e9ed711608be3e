#include "components/SyntaxExplainer.h"

#include <utility>

#include "analyzer/ZantherAnalyzer.h"
#include "components/Linter.h"
#include "components/MetaBlockSyntax.h"
#include "components/SlipWarnings.h"
#include "document/DialectedZantherDocument.h"

const QueryTable SyntaxExplainer::queryStringsByName = {};

SyntaxExplainer::SyntaxExplainer(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

// For now every syntax diagnostic is passed on as the linter words it.
std::vector<ExplainedDiagnostic> SyntaxExplainer::explainSyntax(const TextDocumentIdentifier& textDocument) {
    std::vector<ExplainedDiagnostic> explained;
    for (Diagnostic& diagnostic : analyzer->diagnose(textDocument)) {
        ExplainedDiagnostic item;
        item.range = diagnostic.range;
        item.message = std::move(diagnostic.message);
        item.source = std::move(diagnostic.source);
        item.severity = diagnostic.severity;
        item.code = "other-syntax-errors";
        explained.push_back(std::move(item));
    }
    if (const ZantherDocument* document = analyzer->getDocumentByUri(textDocument.uri)) {
        explainMetaBlockSyntax(*document, explained);
        warnOfLikelySlips(*document, explained);
    }
    return explained;
}
