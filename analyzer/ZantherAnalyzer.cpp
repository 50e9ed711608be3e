/*
 * Builds the components, owns their lifetime together with that of the dialect managers, and
 * passes each host request on to one component. The components get a pointer to the analyzer,
 * through which they can reach the shared registry of documents and projects. A dialect has to be
 * set before documents are loaded, since loading without one throws. A later dialect serves
 * documents loaded from then on, while those already registered keep the manager they were loaded
 * with. The dialect file requests at the end are static and use no analyzer state.
 */
#include "analyzer/ZantherAnalyzer.h"

#include <algorithm>
#include <unordered_set>

#include "components/Completer.h"
#include "components/DialectChecker.h"
#include "components/Folder.h"
#include "components/Highlighter.h"
#include "components/Hoverer.h"
#include "components/LabelLocator.h"
#include "components/SyntaxExplainer.h"
#include "components/Linker.h"
#include "components/Linter.h"
#include "components/Navigator.h"
#include "components/Outliner.h"
#include "components/ProjectChecker.h"
#include "components/ReferenceChecker.h"
#include "components/ReferenceHoverer.h"
#include "components/StructureCompleter.h"
#include "components/StructureHighlighter.h"
#include "components/SymbolIndex.h"
#include "components/WorkspaceSymbols.h"
#include "dialect/DialectManager.h"
#include "dialect/DialectSchema.h"
#include "document/DialectedZantherDocument.h"
#include "document/Parser.h"

// The header only forward-declares the component types, so the constructor and destructor must be
// defined here, where their includes make them complete for unique_ptr. Each component receives
// `this` while the analyzer is still half built: the registry is empty, `dialectManager` is null
// and components created further down are still null pointers. A component's constructor must
// therefore not rely on any of these.
ZantherAnalyzer::ZantherAnalyzer() : parser(std::make_unique<Parser>()) {
    highlighter = std::make_unique<Highlighter>(this);
    hoverer = std::make_unique<Hoverer>(this);
    navigator = std::make_unique<Navigator>(this);
    completer = std::make_unique<Completer>(this);
    linter = std::make_unique<Linter>(this);
    folder = std::make_unique<Folder>(this);

    // Created ahead of the components that share the index, so the pointer is already set when
    // their constructors run.
    symbolIndex = std::make_unique<SymbolIndex>(this);
    outliner = std::make_unique<Outliner>(this);
    workspaceSymbolFinder = std::make_unique<WorkspaceSymbols>(this);
    referenceChecker = std::make_unique<ReferenceChecker>(this);
    dialectChecker = std::make_unique<DialectChecker>(this);
    projectChecker = std::make_unique<ProjectChecker>(this);
    labelLocator = std::make_unique<LabelLocator>(this);
    syntaxExplainer = std::make_unique<SyntaxExplainer>(this);
    structureHighlighter = std::make_unique<StructureHighlighter>(this);
    referenceHoverer = std::make_unique<ReferenceHoverer>(this);
    linker = std::make_unique<Linker>(this);
    structureCompleter = std::make_unique<StructureCompleter>(this);
}

// Components not reset in the body, such as `outliner` and `projectChecker`, are destroyed after
// it ends, when the index, the documents and the managers are gone. Their destructors must not
// reach for any of these.
ZantherAnalyzer::~ZantherAnalyzer() {
    parser.reset();
    highlighter.reset();
    hoverer.reset();
    navigator.reset();
    completer.reset();
    linter.reset();
    folder.reset();
    // The index points into the documents: it goes before them.
    symbolIndex.reset();
    structureHighlighter.reset();
    referenceHoverer.reset();
    linker.reset();
    structureCompleter.reset();
    // Documents hold raw pointers to their dialect managers, so they go first. Member order alone
    // would do the reverse: `dialectManagers_` is declared after `documents` and would be
    // destroyed before it.
    documents.clear();
    projects.clear();
    dialectManager = nullptr;
    dialectManagers_.clear();
}

// The manager is built before any member changes, so if its constructor throws, the current
// dialect stays in force. Registered documents are not parsed again: loading the workspace once
// more replaces those below project folders, but opening a registered document leaves it as it is.
void ZantherAnalyzer::setDialect(const std::string& path) {
    auto manager = std::make_unique<DialectManager>(path);
    dialectManager = manager.get();
    dialectManagers_.push_back(std::move(manager));
    releaseUnusedDialectManagers();
}

// Runs only when a dialect is set, so a manager whose last document was deleted lives on until the
// next call. Example: documents are loaded under A, then B is set: A stays because they point to
// it. If C is set next and nothing was loaded under B, B is freed and A still stays.
void ZantherAnalyzer::releaseUnusedDialectManagers() {
    std::unordered_set<const DialectManager*> inUse{dialectManager};
    for (const auto& [path, registration] : documents) {
        // Dereferences without a check: a registry entry must always hold a document.
        inUse.insert(registration.document->dialectManager);
    }
    auto unused = [&](const std::unique_ptr<DialectManager>& manager) { return inUse.count(manager.get()) == 0; };
    dialectManagers_.erase(std::remove_if(dialectManagers_.begin(), dialectManagers_.end(), unused),
                           dialectManagers_.end());
}

std::string ZantherAnalyzer::hover(const TextDocumentPositionParams& params) {
    return hoverer->hover(params);
}

std::vector<int> ZantherAnalyzer::semanticTokens(const TextDocumentIdentifier& textDocument) {
    return highlighter->semanticTokens(textDocument);
}

Location ZantherAnalyzer::goToDefinition(const DefinitionParams& params) {
    return navigator->goToDefinition(params);
}

std::vector<Location> ZantherAnalyzer::references(const ReferenceParams& params) {
    return navigator->references(params);
}

WorkspaceEdit ZantherAnalyzer::rename(const RenameParams& params) {
    return navigator->rename(params);
}

std::vector<CompletionItem> ZantherAnalyzer::complete(const CompletionParams& params) {
    return completer->complete(params);
}

std::vector<FoldingRange> ZantherAnalyzer::foldingRanges(const TextDocumentIdentifier& textDocument) {
    return folder->foldingRanges(textDocument);
}

std::vector<Diagnostic> ZantherAnalyzer::diagnose(const TextDocumentIdentifier& textDocument) {
    return linter->diagnose(textDocument);
}

// `text` is the whole new content, not a delta. A change to a document that is not registered is
// ignored.
void ZantherAnalyzer::documentDidChange(const TextDocumentIdentifier& textDocument, const std::string& text) {
    handleDocumentChange(textDocument, text);
}

// Reaches only the tokens of semanticTokens; structure tokens have the separate lists that
// tokenLegend returns.
void ZantherAnalyzer::setTokenTypes(std::vector<std::string> tokenTypes) {
    highlighter->setTokenTypes(std::move(tokenTypes));
}

void ZantherAnalyzer::setTokenModifiers(std::vector<std::string> tokenModifiers) {
    highlighter->setTokenModifiers(std::move(tokenModifiers));
}

// ---------------------------------------------------------------------------
// Outline, workspace symbols, checks and label lookup

std::vector<DocumentSymbol> ZantherAnalyzer::outline(const TextDocumentIdentifier& textDocument) {
    return outliner->outline(textDocument);
}

std::vector<WorkspaceSymbol> ZantherAnalyzer::workspaceSymbols(const std::string& query, size_t limit) {
    return workspaceSymbolFinder->workspaceSymbols(query, limit);
}

std::vector<Diagnostic> ZantherAnalyzer::checkDocument(const TextDocumentIdentifier& textDocument) {
    return projectChecker->checkDocument(textDocument);
}

std::vector<DocumentDiagnostics> ZantherAnalyzer::checkProject(const TextDocumentIdentifier& textDocument) {
    return projectChecker->checkProject(textDocument);
}

std::vector<DocumentDiagnostics> ZantherAnalyzer::checkWorkspace() {
    return projectChecker->checkWorkspace();
}

uint64_t ZantherAnalyzer::labelsVersion(const TextDocumentIdentifier& textDocument) {
    return projectChecker->labelsVersion(textDocument);
}

LabelReference ZantherAnalyzer::labelAt(const TextDocumentPositionParams& params) {
    return labelLocator->labelAt(params);
}

std::vector<ExplainedDiagnostic> ZantherAnalyzer::explainSyntax(const TextDocumentIdentifier& textDocument) {
    return syntaxExplainer->explainSyntax(textDocument);
}

// ---------------------------------------------------------------------------
// Editing operations

std::pair<std::vector<std::string>, std::vector<std::string>> ZantherAnalyzer::tokenLegend() {
    // Returned as copies, so a caller may alter them without touching the shared lists.
    return {StructureHighlighter::legendTokenTypes, StructureHighlighter::legendTokenModifiers};
}

std::vector<int> ZantherAnalyzer::structureTokens(const TextDocumentIdentifier& textDocument) {
    return structureHighlighter->semanticTokens(textDocument);
}

std::vector<int> ZantherAnalyzer::structureTokensInRange(const TextDocumentIdentifier& textDocument,
                                                         const Range& range) {
    return structureHighlighter->semanticTokensInRange(textDocument, range);
}

std::vector<SemanticTokensEdit> ZantherAnalyzer::tokenEdits(const std::vector<int>& previous,
                                                            const std::vector<int>& current) {
    // The caller supplies both arrays; the analyzer keeps no earlier result to compare with.
    return StructureHighlighter::tokenEdits(previous, current);
}

RichCompletionList ZantherAnalyzer::completeStructure(const CompletionParams& params) {
    return structureCompleter->complete(params);
}

std::string ZantherAnalyzer::hoverMarkdown(const TextDocumentPositionParams& params) {
    return referenceHoverer->hover(params);
}

std::vector<DocumentLink> ZantherAnalyzer::documentLinks(const TextDocumentIdentifier& textDocument) {
    return linker->documentLinks(textDocument);
}

std::string ZantherAnalyzer::dialectHover(const std::string& text, const Position& position) {
    return DialectSchema::hover(text, position);
}

std::vector<RichCompletionItem> ZantherAnalyzer::dialectComplete(const std::string& text, const Position& position) {
    return DialectSchema::complete(text, position);
}

std::vector<Diagnostic> ZantherAnalyzer::dialectDiagnose(const std::string& path) {
    // Takes a path, unlike the two requests above, which work on text passed in. Checking a file
    // does not make it the current dialect; only setDialect does.
    return DialectSchema::diagnose(path);
}
