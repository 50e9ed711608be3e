// The registry of projects and documents: loading the workspace, opening
// and changing documents, and the lookups the components use.
#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <system_error>
#include <unordered_set>

#include "analyzer/DocumentLoader.h"
#include "analyzer/ZantherAnalyzer.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

namespace fs = std::filesystem;

namespace {

const char* const projectMarker = "Zanfile";
const char* const noDialectMessage = "No dialect is set: call set_dialect before loading documents";

// A link whose target cannot be resolved (it is missing, or links loop back)
// is no regular file; asking without an error code would throw for a loop.
bool isRegularFile(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error);
}

// A folder itself, not a link to one: links to folders are not followed.
bool isFolder(const fs::directory_entry& entry) {
    std::error_code error;
    return fs::is_directory(entry.symlink_status(error));
}

void addOnce(std::vector<std::string>& paths, std::string path) {
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
        paths.push_back(std::move(path));
    }
}

// Calls `visit` with every entry below `folder`, depth first, in
// directory-iteration order. A folder below it that cannot be read is left
// out with everything in it and its path added to `unreadable`; the folder
// itself must be readable, or its file-system error is thrown.
void forEachEntryBelow(const fs::path& folder, const std::function<void(const fs::directory_entry&)>& visit,
                       std::vector<std::string>& unreadable) {
    std::vector<fs::directory_iterator> walking;
    walking.emplace_back(folder);
    while (!walking.empty()) {
        fs::directory_iterator& entries = walking.back();
        if (entries == fs::directory_iterator()) {
            walking.pop_back();
            continue;
        }
        const fs::directory_entry entry = *entries;
        std::error_code error;
        entries.increment(error);
        if (error) {  // the rest of this folder cannot be listed
            addOnce(unreadable, entry.path().parent_path().string());
        }
        visit(entry);
        if (!isFolder(entry)) {
            continue;
        }
        fs::directory_iterator below(entry.path(), error);
        if (error) {
            addOnce(unreadable, entry.path().string());
        } else {
            walking.push_back(std::move(below));
        }
    }
}

// The regular files (links to regular files included) below `folder`, in
// directory-iteration order, whose extension is exactly ".zan".
std::vector<fs::path> zanFilesBelow(const fs::path& folder, std::vector<std::string>& unreadable) {
    std::vector<fs::path> files;
    forEachEntryBelow(
        folder,
        [&](const fs::directory_entry& entry) {
            if (isRegularFile(entry) && entry.path().extension() == ".zan") {
                files.push_back(entry.path());
            }
        },
        unreadable);
    return files;
}

}  // namespace

// Every file below each project folder, in walk order, then each other file
// of the workspace that is not registered yet. A file below nested project
// folders is read once, into the first project walked, and joins the others
// as they are walked. A walk that fails leaves in `plan` what the walks
// before it found.
void ZantherAnalyzer::planWorkspaceLoad(std::vector<PlannedLoad>& plan, std::vector<std::string>& unreadable) const {
    std::unordered_set<std::string> read;
    for (const fs::path& projectFolder : findProjectFolders(workspaceRoot, unreadable)) {
        for (const fs::path& file : zanFilesBelow(projectFolder, unreadable)) {
            std::string path = file.string();
            const bool first = read.insert(path).second;
            plan.push_back({projectFolder.string(), std::move(path), first});
        }
    }
    for (const fs::path& file : findAllZanFiles(workspaceRoot, unreadable)) {
        std::string path = file.string();
        if (documents.count(path) == 0 && read.count(path) == 0) {
            plan.push_back({std::string(), std::move(path), true});
        }
    }
}

// With progress the total is reported from the start, so every walk runs
// before anything is loaded and a failed walk loads nothing; without, the
// documents the walks before the failed one found are loaded first.
void ZantherAnalyzer::loadWorkspace(const std::string& workspaceUri, const LoadProgress& progress) {
    workspaceRoot = utils::uriToPathString(workspaceUri);
    unreadablePaths.clear();
    std::vector<PlannedLoad> plan;
    std::exception_ptr walkError;
    try {
        planWorkspaceLoad(plan, unreadablePaths);
    } catch (...) {
        if (progress) {
            throw;
        }
        walkError = std::current_exception();
    }
    loadPlanned(plan, progress);
    if (walkError) {
        std::rethrow_exception(walkError);
    }
}

// Documents are read on the loader's threads but registered here, one by one
// in plan order, and progress is called on this thread after each.
void ZantherAnalyzer::loadPlanned(const std::vector<PlannedLoad>& plan, const LoadProgress& progress) {
    std::vector<std::string> toRead;
    for (const PlannedLoad& load : plan) {
        if (load.read) {
            toRead.push_back(load.documentPath);
        }
    }
    if (!toRead.empty() && dialectManager == nullptr) {
        throw std::runtime_error(noDialectMessage);
    }
    DocumentLoader loader(std::move(toRead), parser.get(), dialectManager, loadThreads);
    for (std::size_t done = 0; done < plan.size(); ++done) {
        const PlannedLoad& load = plan[done];
        if (load.read) {
            registerReadable(load.projectFolder, load.documentPath, loader.next());
        } else if (documents.count(load.documentPath) != 0) {
            addToProject(load.projectFolder, load.documentPath);
        }
        if (progress) {
            progress(done + 1, plan.size());
        }
    }
}

std::vector<fs::path> ZantherAnalyzer::findProjectFolders(const fs::path& folder,
                                                          std::vector<std::string>& unreadable) const {
    std::vector<fs::path> folders;
    forEachEntryBelow(
        folder,
        [&](const fs::directory_entry& entry) {
            if (isRegularFile(entry) && entry.path().filename() == projectMarker) {
                folders.push_back(entry.path().parent_path());
            }
        },
        unreadable);
    return folders;
}

std::vector<fs::path> ZantherAnalyzer::findAllZanFiles(const fs::path& folder,
                                                       std::vector<std::string>& unreadable) const {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return {};
    }
    return zanFilesBelow(folder, unreadable);
}

void ZantherAnalyzer::loadDocument(const std::string& projectFolder, const std::string& documentPath) {
    if (dialectManager == nullptr) {
        throw std::runtime_error(noDialectMessage);
    }
    registerDocument(projectFolder, documentPath,
                     std::make_unique<DialectedZantherDocument>(documentPath, parser.get(), dialectManager));
}

// A file that could not be read is left out, and kept in `unreadablePaths`.
void ZantherAnalyzer::registerReadable(const std::string& projectFolder, const std::string& documentPath,
                                       std::unique_ptr<DialectedZantherDocument> document) {
    if (document->unreadable) {
        addOnce(unreadablePaths, documentPath);
        return;
    }
    registerDocument(projectFolder, documentPath, std::move(document));
}

void ZantherAnalyzer::registerDocument(const std::string& projectFolder, const std::string& documentPath,
                                       std::unique_ptr<DialectedZantherDocument> document) {
    documents[documentPath].document = std::move(document);
    addToProject(projectFolder, documentPath);
}

void ZantherAnalyzer::addToProject(const std::string& projectFolder, const std::string& documentPath) {
    std::vector<std::string>& holders = documents.at(documentPath).projects;
    holders.erase(std::remove(holders.begin(), holders.end(), projectFolder), holders.end());
    holders.push_back(projectFolder);
    projects[projectFolder].insert(documentPath);
}

ZantherAnalyzer::Registration ZantherAnalyzer::takeOut(const std::string& documentPath) {
    const auto registered = documents.find(documentPath);
    if (registered == documents.end()) {
        return {};
    }
    Registration registration = std::move(registered->second);
    documents.erase(registered);
    for (const std::string& projectFolder : registration.projects) {
        projects[projectFolder].erase(documentPath);
    }
    return registration;
}

void ZantherAnalyzer::putIn(const std::string& documentPath, Registration registration) {
    takeOut(documentPath);
    for (const std::string& projectFolder : registration.projects) {
        projects[projectFolder].insert(documentPath);
    }
    documents[documentPath] = std::move(registration);
}

std::optional<fs::path> ZantherAnalyzer::findProjectFolder(const std::string& uri) const {
    return findProjectFolderOf(utils::uriToPathString(uri));
}

std::optional<fs::path> ZantherAnalyzer::findProjectFolderOf(const fs::path& documentPath) const {
    const fs::path workspaceParent = workspaceRoot.parent_path();
    fs::path current = documentPath.parent_path();
    for (;;) {
        const fs::path parent = current.parent_path();
        if (current == workspaceParent || current == parent) {
            return std::nullopt;
        }
        std::error_code error;
        if (fs::exists(current / projectMarker, error)) {
            return current;
        }
        current = parent;
    }
}

void ZantherAnalyzer::openDocument(const TextDocumentIdentifier& textDocument) {
    const std::string path = utils::uriToPathString(textDocument.uri);
    if (documents.count(path) != 0) {
        return;
    }
    const auto projectFolder = findProjectFolder(textDocument.uri);
    loadDocument(projectFolder ? projectFolder->string() : std::string(), path);
}

void ZantherAnalyzer::handleDocumentChange(const TextDocumentIdentifier& textDocument, const std::string& text) {
    DialectedZantherDocument* document = getDocumentByUri(textDocument.uri);
    if (document == nullptr) {
        return;
    }
    spareText_.assign(text);
    document->updateSource(spareText_);
}

DialectedZantherDocument* ZantherAnalyzer::getDocumentByUri(const std::string& uri) const {
    return getDocument(utils::uriToPathString(uri));
}

DialectedZantherDocument* ZantherAnalyzer::getDocument(const std::string& path) const {
    const auto registered = documents.find(path);
    return registered == documents.end() ? nullptr : registered->second.document.get();
}

std::vector<DialectedZantherDocument*> ZantherAnalyzer::getDocumentsFromTheSameProject(
    const DialectedZantherDocument* document) const {
    const auto registered = documents.find(document->documentPath.string());
    const bool inAProject = registered != documents.end() && !registered->second.projects.empty();
    const auto project = projects.find(inAProject ? registered->second.projects.back() : std::string());
    if (project == projects.end()) {
        return {};
    }
    std::vector<DialectedZantherDocument*> result;
    result.reserve(project->second.size());
    for (const std::string& path : project->second) {
        result.push_back(documents.at(path).document.get());
    }
    return result;
}
