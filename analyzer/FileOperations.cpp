// File renames and deletions reported by the host: registry moves, include
// rewriting, and forgetting deleted documents.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "components/Navigator.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* zanExtension = ".zan";

// Whether `path` lies in `folder` or below it, compared element by element.
bool isBelow(const fs::path& path, const fs::path& folder) {
    auto element = path.begin();
    for (const fs::path& folderElement : folder) {
        if (element == path.end() || *element != folderElement) {
            return false;
        }
        ++element;
    }
    return true;
}

// The projects a document moved to `newPath` belongs to: those it was in
// that still hold its new path (nested project folders), then `newProject`,
// its own.
std::vector<std::string> projectsAfterMove(const std::vector<std::string>& before, const std::string& newPath,
                                           const std::string& newProject) {
    std::vector<std::string> after;
    for (const std::string& project : before) {
        if (!project.empty() && project != newProject && isBelow(newPath, project)) {
            after.push_back(project);
        }
    }
    after.push_back(newProject);
    return after;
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
        const auto projectFolder = findProjectFolder(newUri);
        Registration moving = takeOut(oldPath);
        if (!moving.document) {
            continue;
        }
        moving.document->documentPath = newPath;
        moving.projects =
            projectsAfterMove(moving.projects, newPath, projectFolder ? projectFolder->string() : std::string());
        putIn(newPath, std::move(moving));
        moves.emplace_back(std::move(oldPath), std::move(newPath));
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

// Every project that holds the document forgets it; the project entries stay,
// even when they become empty.
void ZantherAnalyzer::deleteDocument(DialectedZantherDocument* document) {
    takeOut(document->documentPath.string());
}
