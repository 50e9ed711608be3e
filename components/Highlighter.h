// Semantic tokens of includes, meta-block YAML and comment lines, in the
// protocol's relative five-integer encoding.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

class ZantherDocument;

struct NodeInfo {
    TSPoint startPoint;
    TSPoint endPoint;
    std::string tokenType;
};

class Highlighter : public Component {
public:
    explicit Highlighter(ZantherAnalyzer* analyzer);

    void setTokenTypes(std::vector<std::string> tokenTypes);
    void setTokenModifiers(std::vector<std::string> tokenModifiers);
    std::vector<int> semanticTokens(const TextDocumentIdentifier& textDocument);

    void addZantherNodes(ZantherDocument* document, std::vector<NodeInfo>& nodes);
    void addMetaBlocksNodes(ZantherDocument* document, std::vector<NodeInfo>& nodes);
    void addCommentNodes(ZantherDocument* document, std::vector<NodeInfo>& nodes);
    std::vector<int> encode(const ZantherDocument* document, const std::vector<NodeInfo>& nodes) const;

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    std::vector<std::string> tokenTypes;
    std::vector<std::string> tokenModifiers;
    std::unordered_map<std::string, uint64_t> tokenTypeIndices;
    std::unordered_map<std::string, uint64_t> tokenModifierIndices;

    static const std::string zantherHighlightQuery;
    static const std::string yamlHighlightQuery;
    static const QueryTable queryStringsByName;
};
