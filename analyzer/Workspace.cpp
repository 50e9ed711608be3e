// The registry of projects and documents: loading the workspace, opening
// and changing documents, and the lookups the components use.
#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <unordered_set>

#include "analyzer/ZantherAnalyzer.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

namespace fs = std::filesystem;

namespace {

const char* const projectMarker = "Zanfile";

// A link whose target cannot be resolved (it is missing, or links loop back)
// is no regular file; asking without an error code would throw for a loop.
bool isRegularFile(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error);
}

// The regular files (links to regular files included) below `folder`, in
// directory-iteration order, whose extension is exactly ".zan".
std::vector<fs::path> zanFilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (isRegularFile(entry) && entry.path().extension() == ".zan") {
            files.push_back(entry.path());
        }
    }
    return files;
}

// The number of documents loadWorkspace reads: every file below each project
// folder, then each other file of the workspace that is not registered yet.
std::size_t countDocumentsToLoad(const ZantherAnalyzer& analyzer) {
    std::unordered_set<std::string> inProjects;
    std::size_t count = 0;
    for (const fs::path& projectFolder : analyzer.findProjectFolders(analyzer.workspaceRoot)) {
        for (const fs::path& file : zanFilesBelow(projectFolder)) {
            inProjects.insert(file.string());
            ++count;
        }
    }
    for (const fs::path& file : analyzer.findAllZanFiles(analyzer.workspaceRoot)) {
        const std::string path = file.string();
        if (analyzer.documents.count(path) == 0 && inProjects.count(path) == 0) {
            ++count;
        }
    }
    return count;
}

}  // namespace

// A file below nested project folders is read once, into the first project
// walked, and joins the others as they are walked.
void ZantherAnalyzer::loadWorkspace(const std::string& workspaceUri, const LoadProgress& progress) {
    workspaceRoot = utils::uriToPathString(workspaceUri);
    const std::size_t total = progress ? countDocumentsToLoad(*this) : 0;
    std::size_t done = 0;
    auto reportProgress = [&] {
        if (progress) {
            progress(++done, total);
        }
    };
    std::unordered_set<std::string> loaded;
    for (const fs::path& projectFolder : findProjectFolders(workspaceRoot)) {
        for (const fs::path& file : zanFilesBelow(projectFolder)) {
            if (loaded.insert(file.string()).second) {
                loadDocument(projectFolder.string(), file.string());
            } else {
                addToProject(projectFolder.string(), file.string());
            }
            reportProgress();
        }
    }
    for (const fs::path& file : findAllZanFiles(workspaceRoot)) {
        if (documents.count(file.string()) == 0) {
            loadDocument("", file.string());
            reportProgress();
        }
    }
}

std::vector<fs::path> ZantherAnalyzer::findProjectFolders(const fs::path& folder) const {
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (isRegularFile(entry) && entry.path().filename() == projectMarker) {
            folders.push_back(entry.path().parent_path());
        }
    }
    return folders;
}

std::vector<fs::path> ZantherAnalyzer::findAllZanFiles(const fs::path& folder) const {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return {};
    }
    return zanFilesBelow(folder);
}

void ZantherAnalyzer::loadDocument(const std::string& projectFolder, const std::string& documentPath) {
    if (dialectManager == nullptr) {
        throw std::runtime_error("No dialect is set: call set_dialect before loading documents");
    }
    auto document = std::make_unique<DialectedZantherDocument>(documentPath, parser.get(), dialectManager);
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
    std::string newSource = text;
    document->updateSource(newSource);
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
