// The registry of projects and documents: loading the workspace, opening
// and changing documents, and the lookups the components use.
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
        if (analyzer.docToProject.count(path) == 0 && inProjects.count(path) == 0) {
            ++count;
        }
    }
    return count;
}

}  // namespace

void ZantherAnalyzer::loadWorkspace(const std::string& workspaceUri, const LoadProgress& progress) {
    workspaceRoot = utils::uriToPathString(workspaceUri);
    const std::size_t total = progress ? countDocumentsToLoad(*this) : 0;
    std::size_t loaded = 0;
    auto load = [&](const std::string& projectFolder, const std::string& documentPath) {
        loadDocument(projectFolder, documentPath);
        if (progress) {
            progress(++loaded, total);
        }
    };
    for (const fs::path& projectFolder : findProjectFolders(workspaceRoot)) {
        for (const fs::path& file : zanFilesBelow(projectFolder)) {
            load(projectFolder.string(), file.string());
        }
    }
    for (const fs::path& file : findAllZanFiles(workspaceRoot)) {
        if (docToProject.count(file.string()) == 0) {
            load("", file.string());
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
    projects[projectFolder][documentPath] = std::move(document);
    docToProject[documentPath] = projectFolder;
}

std::optional<fs::path> ZantherAnalyzer::findProjectFolder(const std::string& uri) const {
    const fs::path workspaceParent = workspaceRoot.parent_path();
    fs::path current = fs::path(utils::uriToPathString(uri)).parent_path();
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
    if (docToProject.count(path) != 0) {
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
    const auto project = docToProject.find(path);
    if (project == docToProject.end()) {
        return nullptr;
    }
    const auto documents = projects.find(project->second);
    if (documents == projects.end()) {
        return nullptr;
    }
    const auto document = documents->second.find(path);
    return document == documents->second.end() ? nullptr : document->second.get();
}

std::vector<DialectedZantherDocument*> ZantherAnalyzer::getDocumentsFromTheSameProject(
    const DialectedZantherDocument* document) const {
    const auto project = docToProject.find(document->documentPath.string());
    const std::string projectKey = project == docToProject.end() ? std::string() : project->second;
    const auto documents = projects.find(projectKey);
    if (documents == projects.end()) {
        return {};
    }
    std::vector<DialectedZantherDocument*> result;
    result.reserve(documents->second.size());
    for (const auto& [path, projectDocument] : documents->second) {
        result.push_back(projectDocument.get());
    }
    return result;
}
