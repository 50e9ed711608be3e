#include "components/LabelLocator.h"

#include <tuple>

#include "analyzer/ZantherAnalyzer.h"
#include "components/Navigator.h"
#include "components/SymbolIndex.h"
#include "dialect/DialectManager.h"
#include "document/DialectedZantherDocument.h"

// The places come from the symbol index; no query runs per request.
const QueryTable LabelLocator::queryStringsByName = {};

namespace {

// Ends included: the cursor right after a name still stands on it.
bool contains(const Range& range, const Position& position) {
    const auto at = std::tie(position.line, position.character);
    return std::tie(range.start.line, range.start.character) <= at &&
           at <= std::tie(range.end.line, range.end.character);
}

}  // namespace

LabelLocator::LabelLocator(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

LabelReference LabelLocator::labelAt(const TextDocumentPositionParams& params) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(params.text_document.uri);
    const IndexedDocument* indexed = analyzer->symbolIndex->document(document);
    if (indexed == nullptr) {
        return {};
    }
    const auto& targetsByName = document->dialectManager->referencesByTypeName;
    for (const ReferenceSite& site : indexed->references) {
        if (!contains(site.lineRange, params.position) || targetsByName.count(site.typeName) == 0) {
            continue;
        }
        // The label a reference names is what go to definition finds for it.
        const Location label =
            analyzer->navigator->goToDefinition(DefinitionParams(params.text_document, site.range.start));
        return label.uri.empty() ? LabelReference() : LabelReference{site.range, label};
    }
    for (const size_t index : indexed->labels) {
        const IndexedField& field = indexed->fields[index];
        if (contains(Range(field.keyRange.start, field.valueRange.end), params.position)) {
            return LabelReference{field.valueRange, Location(indexed->uri, field.valueRange)};
        }
    }
    return {};
}
