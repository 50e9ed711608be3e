/*
 * Gathers the diagnostics of one document, one project or the whole workspace by running the
 * reference and dialect checkers over the shared symbol index. The public operations first look up
 * the project in the index and hand it down; checks() then merges what the two checkers find into
 * document order. The project and workspace variants go through allDiagnostics(), which puts
 * syntax errors ahead of those findings. Document and project passed along must belong together,
 * because labels are looked up in that project alone.
 */
#include "components/ProjectChecker.h"

#include <algorithm>
#include <filesystem>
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

// Compares starts alone, line before character: (3, 9) precedes (4, 0), and two diagnostics with
// the same start count as equal.
bool startsBefore(const Diagnostic& a, const Diagnostic& b) {
    return std::tie(a.range.start.line, a.range.start.character) <
           std::tie(b.range.start.line, b.range.start.character);
}

}  // namespace

ProjectChecker::ProjectChecker(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

// The index of one request is synced once, by the public operations; the
// checks below only read it.
std::vector<Diagnostic> ProjectChecker::checks(const IndexedDocument& indexed, const ProjectIndex& project,
                                               const std::string& projectKey) {
    // An empty key means no project folder, so the places of duplicate labels are then shown below
    // the workspace root.
    const std::filesystem::path folder =
        projectKey.empty() ? analyzer->workspaceRoot : std::filesystem::path(projectKey);
    std::vector<Diagnostic> diagnostics = analyzer->referenceChecker->check(indexed, project, folder);
    for (Diagnostic& diagnostic : analyzer->dialectChecker->check(indexed)) {
        diagnostics.push_back(std::move(diagnostic));
    }
    // The two lists were appended one after the other. A stable sort keeps a reference finding
    // ahead of a dialect finding with the same start, so the order is repeatable.
    std::stable_sort(diagnostics.begin(), diagnostics.end(), startsBefore);
    return diagnostics;
}

std::vector<Diagnostic> ProjectChecker::checkDocument(const TextDocumentIdentifier& textDocument) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(textDocument.uri);
    const ProjectIndex* project = analyzer->symbolIndex->projectOf(document);
    if (project == nullptr) {
        return {};
    }
    // find() is dereferenced unchecked: this relies on projectOf() returning either null or a
    // project whose index holds the document.
    return checks(*project->find(document), *project, analyzer->symbolIndex->projectKeyOf(document));
}

DocumentDiagnostics ProjectChecker::allDiagnostics(DialectedZantherDocument& document, const ProjectIndex& project,
                                                   const std::string& projectKey) {
    DocumentDiagnostics result;
    result.uri = utils::pathToUri(document.documentPath);
    // The test covers the whole tree below the root, so a document that parsed without errors
    // skips the linter.
    if (ts_node_has_error(document.rootNode())) {
        analyzer->linter->diagnoseSyntaxErrors(&document, result.diagnostics);
    }
    if (const IndexedDocument* indexed = project.find(&document)) {
        for (Diagnostic& diagnostic : checks(*indexed, project, projectKey)) {
            result.diagnostics.push_back(std::move(diagnostic));
        }
    }
    return result;
}

std::vector<DocumentDiagnostics> ProjectChecker::checkProject(const TextDocumentIdentifier& textDocument) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(textDocument.uri);
    const ProjectIndex* project = analyzer->symbolIndex->projectOf(document);
    if (project == nullptr) {
        return {};
    }
    const std::string projectKey = analyzer->symbolIndex->projectKeyOf(document);
    // The map orders the results by path and, as emplace keeps the first entry, gives each path
    // one result.
    std::map<std::string, DialectedZantherDocument*> byPath;
    for (DialectedZantherDocument* member : analyzer->getDocumentsFromTheSameProject(document)) {
        byPath.emplace(member->documentPath.string(), member);
    }
    std::vector<DocumentDiagnostics> results;
    for (const auto& [path, member] : byPath) {
        results.push_back(allDiagnostics(*member, *project, projectKey));
    }
    return results;
}

std::vector<DocumentDiagnostics> ProjectChecker::checkWorkspace() {
    const auto& projects = analyzer->symbolIndex->allProjects();
    std::map<std::string, std::pair<DialectedZantherDocument*, std::string>> byPath;
    for (const auto& [path, registration] : analyzer->documents) {
        if (registration.document != nullptr) {
            // Of several projects the last one listed decides which labels the document is checked
            // against.
            const std::string projectKey = registration.projects.empty() ? std::string() : registration.projects.back();
            byPath.emplace(path, std::make_pair(registration.document.get(), projectKey));
        }
    }
    std::vector<DocumentDiagnostics> results;
    for (const auto& [path, entry] : byPath) {
        const auto& [document, projectKey] = entry;
        // A document whose project key has no index is left out altogether, syntax errors
        // included.
        const auto project = projects.find(projectKey);
        if (project != projects.end()) {
            results.push_back(allDiagnostics(*document, project->second, projectKey));
        }
    }
    return results;
}

// Without a project the version is a constant 0.
uint64_t ProjectChecker::labelsVersion(const TextDocumentIdentifier& textDocument) {
    const ProjectIndex* project = analyzer->symbolIndex->projectOf(analyzer->getDocumentByUri(textDocument.uri));
    return project == nullptr ? 0 : project->labelsVersion;
}
