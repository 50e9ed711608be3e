// File renames and deletions reported by the host: registry moves, include
// rewriting, and forgetting deleted documents.
#include <algorithm>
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

std::string withoutTrailingSlashes(const std::string& path) {
    return path.substr(0, path.find_last_not_of('/') + 1);
}

// Where `path` goes when `oldFolder` is renamed to `newFolder`: unchanged
// unless it is that folder or lies below it.
std::string movedWithFolder(const std::string& path, const std::string& oldFolder, const std::string& newFolder) {
    if (oldFolder.empty() || path.empty() || !isBelow(path, oldFolder)) {
        return path;
    }
    if (path == oldFolder) {
        return newFolder;
    }
    return (fs::path(newFolder) / fs::path(path).lexically_relative(oldFolder)).string();
}

// The projects a moved document belongs to: those it was in (moved with
// their folder) that still hold its new path, nested project folders, then
// its own.
std::vector<std::string> projectsAfterMove(const std::vector<std::string>& before, const std::string& newPath,
                                           const std::string& newProject, const std::string& oldFolder,
                                           const std::string& newFolder) {
    std::vector<std::string> after;
    for (const std::string& project : before) {
        const std::string moved = movedWithFolder(project, oldFolder, newFolder);
        if (!moved.empty() && moved != newProject && isBelow(newPath, moved)) {
            after.push_back(moved);
        }
    }
    after.push_back(newProject);
    return after;
}

}  // namespace

// The pairs of one call are one simultaneous move: every document is taken
// out under its old path before any is put in under its new one, so swaps and
// cycles of names lose nothing. A pair names a file or a folder: the
// documents registered below a renamed folder move with it. A URI that
// cannot be converted fails the call after the pairs before it have moved.
WorkspaceEdit ZantherAnalyzer::renameFiles(const std::vector<std::pair<std::string, std::string>>& renames) {
    std::vector<std::string> registeredPaths;
    std::vector<Rename> pending;
    std::exception_ptr failure;
    try {
        for (const auto& [oldUri, newUri] : renames) {
            addRenamesOfPair(utils::uriToPathString(oldUri), utils::uriToPathString(newUri), registeredPaths, pending);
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
        rename.moving.projects = projectsAfterMove(rename.moving.projects, rename.newPath, *rename.newProject,
                                                   rename.oldFolder, rename.newFolder);
        putIn(rename.newPath, std::move(rename.moving));
        moves.emplace_back(std::move(rename.oldPath), std::move(rename.newPath));
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return navigator->refactorDocumentReferences(moves);
}

// A ".zan" path moves its document, or forgets it when the new name is no
// ".zan" file; any path moves the documents registered below it, names kept.
// `registeredPaths` are the paths of all documents, sorted so that those
// below a folder follow one another; filled on first use.
void ZantherAnalyzer::addRenamesOfPair(const std::string& oldPath, const std::string& newPath,
                                       std::vector<std::string>& registeredPaths, std::vector<Rename>& pending) const {
    if (utils::endsWith(oldPath, zanExtension)) {
        std::optional<std::string> newProject;
        if (utils::endsWith(newPath, zanExtension)) {
            newProject = projectKeyOf(newPath);
        }
        pending.push_back(Rename{oldPath, newPath, std::move(newProject), "", "", {}});
    }
    const std::string oldFolder = withoutTrailingSlashes(oldPath);
    const std::string newFolder = withoutTrailingSlashes(newPath);
    if (oldFolder.empty() || newFolder.empty() || documents.count(oldPath) != 0) {
        return;  // the root, or a document: no folder
    }
    if (registeredPaths.empty()) {
        for (const auto& [path, registration] : documents) {
            registeredPaths.push_back(path);
        }
        std::sort(registeredPaths.begin(), registeredPaths.end());
    }
    const std::string prefix = oldFolder + '/';
    for (auto below = std::lower_bound(registeredPaths.begin(), registeredPaths.end(), prefix);
         below != registeredPaths.end() && below->compare(0, prefix.size(), prefix) == 0; ++below) {
        const std::string movedPath = movedWithFolder(*below, oldFolder, newFolder);
        // A project folder inside the renamed folder goes with it; its marker
        // is not at the new place until the folder has moved on disk.
        const std::string& ownProject = documents.at(*below).projects.back();
        const std::string movedProject = movedWithFolder(ownProject, oldFolder, newFolder);
        const std::string newProject = movedProject != ownProject ? movedProject : projectKeyOf(movedPath);
        pending.push_back(Rename{*below, movedPath, newProject, oldFolder, newFolder, {}});
    }
}

std::string ZantherAnalyzer::projectKeyOf(const std::string& documentPath) const {
    const auto projectFolder = findProjectFolderOf(documentPath);
    return projectFolder ? projectFolder->string() : std::string();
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
