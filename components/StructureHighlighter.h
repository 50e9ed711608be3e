// Semantic tokens of the document's structure: type names of headers and
// objects, part titles, environment names, labels, formulas and verbatim
// bodies, together with the tokens of includes, meta blocks and comments.
// Whole documents, rows of a range, and the edit between two encodings.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"
#include "components/Highlighter.h"

class DialectedZantherDocument;

class StructureHighlighter : public Component {
public:
    explicit StructureHighlighter(ZantherAnalyzer* analyzer);

    std::vector<int> semanticTokens(const TextDocumentIdentifier& textDocument);
    // The tokens of the lines from the range's start line to its end line.
    std::vector<int> semanticTokensInRange(const TextDocumentIdentifier& textDocument, const Range& range);
    // The edit that turns `previous` into `current`: what lies between their
    // common beginning and their common end; no edit when they are equal.
    static std::vector<SemanticTokensEdit> tokenEdits(const std::vector<int>& previous,
                                                      const std::vector<int>& current);

    // Every token type and modifier the engine can emit, in legend order: the
    // host announces these lists and hands them back with set_token_types and
    // set_token_modifiers.
    static const std::vector<std::string> legendTokenTypes;
    static const std::vector<std::string> legendTokenModifiers;

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    static const std::string structureHighlightQuery;
    static const QueryTable queryStringsByName;

private:
    std::vector<SemanticToken> tokensInRows(DialectedZantherDocument* document, RowSpan rows);
    void addStructureNodes(const DialectedZantherDocument& document, std::vector<NodeInfo>& nodes, RowSpan rows);
    // The modifier bit of `declared` or `undeclared` in the host's legend.
    uint32_t declarationModifier(bool declared) const;

    TokenCache tokenCache_;
};
