#include "components/ProjectChecker.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "analyzer/ZantherAnalyzer.h"
#include "components/DialectChecker.h"
#include "components/Linter.h"
#include "components/ReferenceChecker.h"
#include "components/SymbolIndex.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

// The checks read the symbol index; no query runs per request.
const QueryTable ProjectChecker::queryStringsByName = {};

namespace {

bool startsBefore(const Diagnostic& a, const Diagnostic& b) {
    return std::tie(a.range.start.line, a.range.start.character) <
           std::tie(b.range.start.line, b.range.start.character);
}

}  // namespace

ProjectChecker::ProjectChecker(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

std::vector<Diagnostic> ProjectChecker::checks(const DialectedZantherDocument& document) {
    std::vector<Diagnostic> diagnostics = analyzer->referenceChecker->check(document);
    for (Diagnostic& diagnostic : analyzer->dialectChecker->check(document)) {
        diagnostics.push_back(std::move(diagnostic));
    }
    std::stable_sort(diagnostics.begin(), diagnostics.end(), startsBefore);
    return diagnostics;
}

std::vector<Diagnostic> ProjectChecker::checkDocument(const TextDocumentIdentifier& textDocument) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(textDocument.uri);
    return document == nullptr ? std::vector<Diagnostic>() : checks(*document);
}

DocumentDiagnostics ProjectChecker::allDiagnostics(DialectedZantherDocument& document) {
    DocumentDiagnostics result;
    result.uri = utils::pathToUri(document.documentPath);
    if (ts_node_has_error(document.rootNode())) {
        analyzer->linter->diagnoseErrors(&document, result.diagnostics);
        analyzer->linter->diagnoseMissingNodes(&document, result.diagnostics);
    }
    for (Diagnostic& diagnostic : checks(document)) {
        result.diagnostics.push_back(std::move(diagnostic));
    }
    return result;
}

std::vector<DocumentDiagnostics> ProjectChecker::checkProject(const TextDocumentIdentifier& textDocument) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(textDocument.uri);
    if (document == nullptr) {
        return {};
    }
    std::map<std::string, DialectedZantherDocument*> byPath;
    for (DialectedZantherDocument* member : analyzer->getDocumentsFromTheSameProject(document)) {
        byPath.emplace(member->documentPath.string(), member);
    }
    std::vector<DocumentDiagnostics> results;
    for (const auto& [path, member] : byPath) {
        results.push_back(allDiagnostics(*member));
    }
    return results;
}

std::vector<DocumentDiagnostics> ProjectChecker::checkWorkspace() {
    std::map<std::string, DialectedZantherDocument*> byPath;
    for (const auto& [path, project] : analyzer->docToProject) {
        if (DialectedZantherDocument* document = analyzer->getDocument(path)) {
            byPath.emplace(path, document);
        }
    }
    std::vector<DocumentDiagnostics> results;
    for (const auto& [path, document] : byPath) {
        results.push_back(allDiagnostics(*document));
    }
    return results;
}

uint64_t ProjectChecker::labelsVersion(const TextDocumentIdentifier& textDocument) {
    const ProjectIndex* project = analyzer->symbolIndex->projectOf(analyzer->getDocumentByUri(textDocument.uri));
    return project == nullptr ? 0 : project->labelsVersion;
}
