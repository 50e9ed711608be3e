// File renames and deletions reported by the host: registry moves, include
// rewriting, and forgetting deleted documents.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "components/Navigator.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

namespace {

constexpr const char* zanExtension = ".zan";

// Takes the document registered under `path` out of the registry; null when
// none is.
std::unique_ptr<DialectedZantherDocument> takeDocument(ZantherAnalyzer& analyzer, const std::string& path) {
    const auto projectKey = analyzer.docToProject.find(path);
    if (projectKey == analyzer.docToProject.end()) {
        return nullptr;
    }
    const auto project = analyzer.projects.find(projectKey->second);
    if (project == analyzer.projects.end()) {
        return nullptr;
    }
    const auto entry = project->second.find(path);
    if (entry == project->second.end() || !entry->second) {
        return nullptr;
    }
    std::unique_ptr<DialectedZantherDocument> document = std::move(entry->second);
    project->second.erase(entry);
    analyzer.docToProject.erase(projectKey);
    return document;
}

// Moves a registered document to `newPath` in the project that holds
// `newUri`. The document is taken out before it is put back, so a move onto
// its own path keeps it. False when nothing is registered under `oldPath`.
bool moveDocument(ZantherAnalyzer& analyzer, const std::string& oldPath, const std::string& newPath,
                  const std::string& newUri) {
    const auto projectFolder = analyzer.findProjectFolder(newUri);
    const std::string newProject = projectFolder ? projectFolder->string() : std::string();
    std::unique_ptr<DialectedZantherDocument> document = takeDocument(analyzer, oldPath);
    if (!document) {
        return false;
    }
    document->documentPath = newPath;
    analyzer.projects[newProject][newPath] = std::move(document);
    analyzer.docToProject[newPath] = newProject;
    return true;
}

}  // namespace

WorkspaceEdit ZantherAnalyzer::renameFiles(const std::vector<std::pair<std::string, std::string>>& renames) {
    std::vector<std::pair<std::string, std::string>> moves;
    for (const auto& [oldUri, newUri] : renames) {
        std::string oldPath = utils::uriToPathString(oldUri);
        std::string newPath = utils::uriToPathString(newUri);
        if (!utils::endsWith(oldPath, zanExtension)) {
            continue;
        }
        if (!utils::endsWith(newPath, zanExtension)) {
            deleteDocument(oldUri);
            continue;
        }
        if (moveDocument(*this, oldPath, newPath, newUri)) {
            moves.emplace_back(std::move(oldPath), std::move(newPath));
        }
    }
    return navigator->refactorDocumentReferences(moves);
}

void ZantherAnalyzer::didDeleteFiles(const std::vector<std::string>& uris) {
    for (const std::string& uri : uris) {
        deleteDocument(uri);
    }
}

void ZantherAnalyzer::deleteDocument(const std::string& uri) {
    DialectedZantherDocument* document = getDocumentByUri(uri);
    if (document != nullptr) {
        deleteDocument(document);
    }
}

// The project entry stays, even when it becomes empty.
void ZantherAnalyzer::deleteDocument(DialectedZantherDocument* document) {
    const std::string path = document->documentPath.string();
    std::string projectKey;
    const auto owner = docToProject.find(path);
    if (owner != docToProject.end()) {
        projectKey = owner->second;
        docToProject.erase(owner);
    }
    const auto project = projects.find(projectKey);
    if (project != projects.end()) {
        project->second.erase(path);
    }
}
