#include "components/Outliner.h"

#include <algorithm>
#include <utility>

#include "analyzer/ZantherAnalyzer.h"
#include "components/SymbolIndex.h"

// The outline reads the symbol index and runs no query of its own.
const QueryTable Outliner::queryStringsByName = {};

namespace {

// The text of the first label in the structure's meta block, or "".
std::string labelOf(const IndexedDocument& indexed, const Structure& structure) {
    if (structure.metaBlock == nullptr) {
        return {};
    }
    for (const size_t index : indexed.labels) {
        if (indexed.fields[index].metaBlock == structure.metaBlock) {
            return indexed.fields[index].value;
        }
    }
    return {};
}

// A document part is named by its type and title, anything else by its type;
// an editor refuses an empty name, so a structure that error recovery left
// without one is named by its kind.
DocumentSymbol symbolOf(const IndexedDocument& indexed, const Structure& structure) {
    DocumentSymbol symbol;
    symbol.name = structure.typeName;
    if (!structure.title.empty()) {
        symbol.name += symbol.name.empty() ? structure.title : " " + structure.title;
    }
    if (symbol.name.empty()) {
        symbol.name = structure.kind;
    }
    symbol.detail = labelOf(indexed, structure);
    symbol.kind = structure.kind;
    symbol.range = structure.range;
    symbol.selection_range = structure.nameRange;
    return symbol;
}

}  // namespace

Outliner::Outliner(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

std::vector<DocumentSymbol> Outliner::outline(const TextDocumentIdentifier& textDocument) {
    const IndexedDocument* indexed = analyzer->symbolIndex->document(analyzer->getDocumentByUri(textDocument.uri));
    if (indexed == nullptr) {
        return {};
    }
    // Structures come parents first, so walking them backwards finishes each
    // symbol's children before the symbol moves into its parent; children are
    // gathered last to first and turned round once complete.
    std::vector<DocumentSymbol> symbols;
    for (const Structure& structure : indexed->structures) {
        symbols.push_back(symbolOf(*indexed, structure));
    }
    std::vector<DocumentSymbol> roots;
    for (size_t i = symbols.size(); i-- > 0;) {
        std::reverse(symbols[i].children.begin(), symbols[i].children.end());
        const int parent = indexed->structures[i].parent;
        auto& siblings = parent < 0 ? roots : symbols[parent].children;
        siblings.push_back(std::move(symbols[i]));
    }
    std::reverse(roots.begin(), roots.end());
    return roots;
}
