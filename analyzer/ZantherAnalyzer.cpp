#include "analyzer/ZantherAnalyzer.h"

#include <algorithm>
#include <unordered_set>

#include "components/Completer.h"
#include "components/Folder.h"
#include "components/Highlighter.h"
#include "components/Hoverer.h"
#include "components/Linter.h"
#include "components/Navigator.h"
#include "dialect/DialectManager.h"
#include "document/DialectedZantherDocument.h"
#include "document/Parser.h"

ZantherAnalyzer::ZantherAnalyzer() : parser(std::make_unique<Parser>()) {
    highlighter = std::make_unique<Highlighter>(this);
    hoverer = std::make_unique<Hoverer>(this);
    navigator = std::make_unique<Navigator>(this);
    completer = std::make_unique<Completer>(this);
    linter = std::make_unique<Linter>(this);
    folder = std::make_unique<Folder>(this);
}

ZantherAnalyzer::~ZantherAnalyzer() {
    parser.reset();
    highlighter.reset();
    hoverer.reset();
    navigator.reset();
    completer.reset();
    linter.reset();
    folder.reset();
    documents.clear();
    dialectManager = nullptr;
    dialectManagers_.clear();
}

void ZantherAnalyzer::setDialect(const std::string& path) {
    auto manager = std::make_unique<DialectManager>(path);
    dialectManager = manager.get();
    dialectManagers_.push_back(std::move(manager));
    releaseUnusedDialectManagers();
}

void ZantherAnalyzer::releaseUnusedDialectManagers() {
    std::unordered_set<const DialectManager*> inUse{dialectManager};
    for (const auto& [path, registration] : documents) {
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

void ZantherAnalyzer::documentDidChange(const TextDocumentIdentifier& textDocument, const std::string& text) {
    handleDocumentChange(textDocument, text);
}

void ZantherAnalyzer::setTokenTypes(std::vector<std::string> tokenTypes) {
    highlighter->setTokenTypes(std::move(tokenTypes));
}

void ZantherAnalyzer::setTokenModifiers(std::vector<std::string> tokenModifiers) {
    highlighter->setTokenModifiers(std::move(tokenModifiers));
}
