// The one object the host talks to. It owns the parser, the feature
// components, the dialect managers and the registry of projects and
// documents, and routes each request to the component that answers it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bindings/protocol.h"

class Parser;
class DialectManager;
class DialectedZantherDocument;
class Hoverer;
class Highlighter;
class Navigator;
class Completer;
class Linter;
class Folder;

class ZantherAnalyzer {
public:
    ZantherAnalyzer();
    ~ZantherAnalyzer();
    ZantherAnalyzer(const ZantherAnalyzer&) = delete;
    ZantherAnalyzer& operator=(const ZantherAnalyzer&) = delete;

    // Called after each document that loadWorkspace reads, with the number
    // of documents read so far and the number it will read in all.
    using LoadProgress = std::function<void(std::size_t loaded, std::size_t total)>;

    // Host operations.
    void setDialect(const std::string& path);
    void loadWorkspace(const std::string& workspaceUri, const LoadProgress& progress = {});
    std::string hover(const TextDocumentPositionParams& params);
    std::vector<int> semanticTokens(const TextDocumentIdentifier& textDocument);
    Location goToDefinition(const DefinitionParams& params);
    std::vector<Location> references(const ReferenceParams& params);
    WorkspaceEdit rename(const RenameParams& params);
    std::vector<CompletionItem> complete(const CompletionParams& params);
    std::vector<FoldingRange> foldingRanges(const TextDocumentIdentifier& textDocument);
    std::vector<Diagnostic> diagnose(const TextDocumentIdentifier& textDocument);
    void documentDidChange(const TextDocumentIdentifier& textDocument, const std::string& text);
    void openDocument(const TextDocumentIdentifier& textDocument);
    WorkspaceEdit renameFiles(const std::vector<std::pair<std::string, std::string>>& renames);
    void didDeleteFiles(const std::vector<std::string>& uris);
    void setTokenTypes(std::vector<std::string> tokenTypes);
    void setTokenModifiers(std::vector<std::string> tokenModifiers);

    // Registry lookups for the components; null when not registered.
    DialectedZantherDocument* getDocumentByUri(const std::string& uri) const;
    DialectedZantherDocument* getDocument(const std::string& path) const;
    std::vector<DialectedZantherDocument*> getDocumentsFromTheSameProject(
        const DialectedZantherDocument* document) const;

    // Workspace operations.
    std::optional<std::filesystem::path> findProjectFolder(const std::string& uri) const;
    std::vector<std::filesystem::path> findProjectFolders(const std::filesystem::path& folder) const;
    std::vector<std::filesystem::path> findAllZanFiles(const std::filesystem::path& folder) const;
    void loadDocument(const std::string& projectFolder, const std::string& documentPath);
    void handleDocumentChange(const TextDocumentIdentifier& textDocument, const std::string& text);
    void deleteDocument(const std::string& uri);
    void deleteDocument(DialectedZantherDocument* document);

    using DocumentMap = std::unordered_map<std::string, std::unique_ptr<DialectedZantherDocument>>;

    // Project folder -> (document path -> document); documents outside every
    // project live under "".
    std::unordered_map<std::string, DocumentMap> projects;
    std::unordered_map<std::string, std::string> docToProject;
    std::unique_ptr<Parser> parser;
    std::unique_ptr<Hoverer> hoverer;
    std::unique_ptr<Highlighter> highlighter;
    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<Completer> completer;
    std::unique_ptr<Linter> linter;
    std::unique_ptr<Folder> folder;
    DialectManager* dialectManager = nullptr;
    std::filesystem::path workspaceRoot;

private:
    // Frees the managers that neither the registry's documents nor the
    // analyzer use any more.
    void releaseUnusedDialectManagers();

    // Every manager set so far; replaced ones stay alive for the documents
    // loaded while they were current.
    std::vector<std::unique_ptr<DialectManager>> dialectManagers_;
};
