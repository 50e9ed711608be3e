// The one object the host talks to. It owns the parser, the feature
// components, the dialect managers and the registry of projects and
// documents, and routes each request to the component that answers it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
class SymbolIndex;
class Outliner;
class WorkspaceSymbols;
class ReferenceChecker;
class DialectChecker;
class ProjectChecker;
class LabelLocator;
class SyntaxExplainer;
class StructureHighlighter;
class ReferenceHoverer;
class Linker;
class StructureCompleter;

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

    // Outline, workspace symbols, checks and label lookup.
    std::vector<DocumentSymbol> outline(const TextDocumentIdentifier& textDocument);
    std::vector<WorkspaceSymbol> workspaceSymbols(const std::string& query, size_t limit);
    std::vector<Diagnostic> checkDocument(const TextDocumentIdentifier& textDocument);
    std::vector<DocumentDiagnostics> checkProject(const TextDocumentIdentifier& textDocument);
    std::vector<DocumentDiagnostics> checkWorkspace();
    uint64_t labelsVersion(const TextDocumentIdentifier& textDocument);
    LabelReference labelAt(const TextDocumentPositionParams& params);
    // Syntax diagnostics in the writer's words, with likely slips and fixes.
    std::vector<ExplainedDiagnostic> explainSyntax(const TextDocumentIdentifier& textDocument);
    // Editing operations beyond the core ones: structure tokens (whole,
    // by rows, as an edit), completion with edit ranges, hover on references
    // and includes, document links, and checks of a dialect file.
    static std::pair<std::vector<std::string>, std::vector<std::string>> tokenLegend();
    std::vector<int> structureTokens(const TextDocumentIdentifier& textDocument);
    std::vector<int> structureTokensInRange(const TextDocumentIdentifier& textDocument, const Range& range);
    static std::vector<SemanticTokensEdit> tokenEdits(const std::vector<int>& previous,
                                                      const std::vector<int>& current);
    RichCompletionList completeStructure(const CompletionParams& params);
    std::string hoverMarkdown(const TextDocumentPositionParams& params);
    std::vector<DocumentLink> documentLinks(const TextDocumentIdentifier& textDocument);
    static std::string dialectHover(const std::string& text, const Position& position);
    static std::vector<RichCompletionItem> dialectComplete(const std::string& text, const Position& position);
    static std::vector<Diagnostic> dialectDiagnose(const std::string& path);

    // Registry lookups for the components; null when not registered.
    DialectedZantherDocument* getDocumentByUri(const std::string& uri) const;
    DialectedZantherDocument* getDocument(const std::string& path) const;
    std::vector<DialectedZantherDocument*> getDocumentsFromTheSameProject(
        const DialectedZantherDocument* document) const;

    // Workspace operations.
    std::optional<std::filesystem::path> findProjectFolder(const std::string& uri) const;
    std::optional<std::filesystem::path> findProjectFolderOf(const std::filesystem::path& documentPath) const;
    // The walks skip a folder below `folder` that cannot be read and add its
    // path to `unreadable`.
    std::vector<std::filesystem::path> findProjectFolders(const std::filesystem::path& folder,
                                                          std::vector<std::string>& unreadable) const;
    std::vector<std::filesystem::path> findAllZanFiles(const std::filesystem::path& folder,
                                                       std::vector<std::string>& unreadable) const;
    void loadDocument(const std::string& projectFolder, const std::string& documentPath);
    // Registers a loaded document under `documentPath` in one more project,
    // replacing a document already registered under that path.
    void registerDocument(const std::string& projectFolder, const std::string& documentPath,
                          std::unique_ptr<DialectedZantherDocument> document);
    void handleDocumentChange(const TextDocumentIdentifier& textDocument, const std::string& text);
    void deleteDocument(const std::string& uri);
    void deleteDocument(DialectedZantherDocument* document);

    // One document per path, however many projects hold it: project folders
    // nested in one another each hold the documents below the inner one, and
    // all of them must see its changes, its move and its deletion.
    struct Registration {
        std::unique_ptr<DialectedZantherDocument> document;
        // The project folders that hold it, in the order it joined them; the
        // last is its own project, the one its cross-document features search.
        std::vector<std::string> projects;
    };

    // Document path -> its document and projects.
    std::unordered_map<std::string, Registration> documents;
    // Project folder -> the paths of its documents; documents outside every
    // project are under "".
    std::unordered_map<std::string, std::unordered_set<std::string>> projects;
    std::unique_ptr<Parser> parser;
    std::unique_ptr<Hoverer> hoverer;
    std::unique_ptr<Highlighter> highlighter;
    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<Completer> completer;
    std::unique_ptr<Linter> linter;
    std::unique_ptr<Folder> folder;
    std::unique_ptr<StructureHighlighter> structureHighlighter;
    std::unique_ptr<ReferenceHoverer> referenceHoverer;
    std::unique_ptr<Linker> linker;
    std::unique_ptr<StructureCompleter> structureCompleter;
    DialectManager* dialectManager = nullptr;
    std::filesystem::path workspaceRoot;
    // The folders and files the last loadWorkspace left out because they
    // could not be read, each once, in the order met.
    std::vector<std::string> unreadablePaths;
    // The threads loadWorkspace reads documents on; 0 for one per core.
    std::size_t loadThreads = 0;

    // Outline, workspace symbols, checks and label lookup, over one index.
    std::unique_ptr<SymbolIndex> symbolIndex;
    std::unique_ptr<Outliner> outliner;
    std::unique_ptr<WorkspaceSymbols> workspaceSymbolFinder;
    std::unique_ptr<ReferenceChecker> referenceChecker;
    std::unique_ptr<DialectChecker> dialectChecker;
    std::unique_ptr<ProjectChecker> projectChecker;
    std::unique_ptr<LabelLocator> labelLocator;
    std::unique_ptr<SyntaxExplainer> syntaxExplainer;

    // Adds a registered document to one more project, which becomes its own.
    void addToProject(const std::string& projectFolder, const std::string& documentPath);
    // Takes the document registered under `documentPath` out of every project
    // that holds it; a registration without document when none is.
    Registration takeOut(const std::string& documentPath);
    // Registers a document taken out under `documentPath` in its projects,
    // replacing a document already registered there.
    void putIn(const std::string& documentPath, Registration registration);

private:
    // One step of loadWorkspace: a document read into a project, or one read
    // before joining one more project.
    struct PlannedLoad {
        std::string projectFolder;
        std::string documentPath;
        bool read;
    };
    void planWorkspaceLoad(std::vector<PlannedLoad>& plan, std::vector<std::string>& unreadable) const;
    void loadPlanned(const std::vector<PlannedLoad>& plan, const LoadProgress& progress);
    void registerReadable(const std::string& projectFolder, const std::string& documentPath,
                          std::unique_ptr<DialectedZantherDocument> document);

    // One document to move in a call of renameFiles.
    struct Rename {
        std::string oldPath;
        std::string newPath;
        // The project it joins at its new path; none when the new path is no
        // ".zan" file, so the document is forgotten.
        std::optional<std::string> newProject;
        // The renamed folder it moves with, old and new path; empty when the
        // pair names the document itself.
        std::string oldFolder;
        std::string newFolder;
        Registration moving;
    };

    // The documents one (old path, new path) pair of renameFiles moves.
    void addRenamesOfPair(const std::string& oldPath, const std::string& newPath,
                          std::vector<std::string>& registeredPaths, std::vector<Rename>& pending) const;
    // The key of the project a document at `documentPath` joins.
    std::string projectKeyOf(const std::string& documentPath) const;

    // Frees the managers that neither the registry's documents nor the
    // analyzer use any more.
    void releaseUnusedDialectManagers();

    // Every manager set so far; replaced ones stay alive for the documents
    // loaded while they were current.
    std::vector<std::unique_ptr<DialectManager>> dialectManagers_;
    // The buffer of the text a change replaced last, emptied, for the next
    // change's text: a keystroke in a large document then neither allocates
    // nor faults in a buffer of the document's size.
    std::string spareText_;
};
