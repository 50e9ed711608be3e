// File renames and deletions reported by the host: registry moves, include
// rewriting, and forgetting deleted documents.
#include <exception>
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

// One pair of a rename, its URIs converted. A pair whose old path is no
// ".zan" file moves nothing.
struct Rename {
    std::string oldPath;
    std::string newPath;
    // The project the document joins at its new path; none when the new path
    // is no ".zan" file, so the document is forgotten.
    std::optional<std::string> newProject;
    ZantherAnalyzer::Registration moving;
};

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

// The pairs of one call are one simultaneous move: every document is taken
// out under its old path before any is put in under its new one, so swaps and
// cycles of names lose nothing. A URI that cannot be converted fails the call
// after the pairs before it have moved.
WorkspaceEdit ZantherAnalyzer::renameFiles(const std::vector<std::pair<std::string, std::string>>& renames) {
    std::vector<Rename> pending;
    std::exception_ptr failure;
    try {
        for (const auto& [oldUri, newUri] : renames) {
            Rename rename{utils::uriToPathString(oldUri), utils::uriToPathString(newUri), std::nullopt, {}};
            if (!utils::endsWith(rename.oldPath, zanExtension)) {
                continue;  // folders and other files
            }
            if (utils::endsWith(rename.newPath, zanExtension)) {
                const auto projectFolder = findProjectFolder(newUri);
                rename.newProject = projectFolder ? projectFolder->string() : std::string();
            }
            pending.push_back(std::move(rename));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    for (Rename& rename : pending) {
        rename.moving = takeOut(rename.oldPath);
    }
    std::vector<std::pair<std::string, std::string>> moves;
    for (Rename& rename : pending) {
        if (!rename.moving.document || !rename.newProject) {
            continue;  // nothing registered, or forgotten
        }
        rename.moving.document->documentPath = rename.newPath;
        rename.moving.projects = projectsAfterMove(rename.moving.projects, rename.newPath, *rename.newProject);
        putIn(rename.newPath, std::move(rename.moving));
        moves.emplace_back(std::move(rename.oldPath), std::move(rename.newPath));
    }
    if (failure) {
        std::rethrow_exception(failure);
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
