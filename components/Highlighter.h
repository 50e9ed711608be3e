// Semantic tokens of includes, meta-block YAML and comment lines, in the
// protocol's relative five-integer encoding.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"

class ZantherDocument;

// A token at its place in the document, in UTF-16 columns.
struct SemanticToken {
    uint32_t line;
    uint32_t character;
    uint32_t length;
    uint32_t type;
    uint32_t modifiers;
};

struct NodeInfo {
    TSPoint startPoint;
    TSPoint endPoint;
    std::string tokenType;
    uint32_t tokenModifiers = 0;  // bit i set: modifier i of the legend
};

// The document rows from `first` to `last` (both included) that a request
// for a part of a document covers; by default every row.
struct RowSpan {
    uint32_t first = 0;
    uint32_t last = UINT32_MAX;

    bool contains(uint32_t row) const { return first <= row && row <= last; }

    // Whether `node` reaches into the rows, as a query cursor's point range
    // from the first row's start to the last row's end takes it.
    bool reaches(TSNode node) const {
        const TSPoint end = ts_node_end_point(node);
        return ts_node_start_point(node).row <= last && (end.row > first || (end.row == first && end.column > 0));
    }
    // No node that ends before the first point or starts after the second
    // reaches into the rows.
    TSPoint start() const { return TSPoint{first, 0}; }
    TSPoint end() const { return TSPoint{last, UINT32_MAX}; }
};

// The tokens of the document asked for last, kept so that after a change of
// a part of it only the rows the change reached are collected again: an
// editor asks for the tokens of the document it edits after every change.
class TokenCache {
public:
    // Collects the tokens whose lines are in the rows, in order.
    using TokensInRows = std::function<std::vector<SemanticToken>(RowSpan)>;

    // The tokens of `document`, encoded as Highlighter::relativeEncoding
    // encodes them. The tokens of the rows a change left alone are the old
    // ones, on rows moved by the lines the change added or took away, and
    // keep their encoding but for the first after the change. `dialect` and
    // `legendVersion` stand for what else the tokens depend on: when either
    // differs, every row is collected again.
    const std::vector<int>& encodedTokensOf(const ZantherDocument* document, const void* dialect,
                                            uint64_t legendVersion, const TokensInRows& inRows);

private:
    // Encodes tokens_[first, last) into encoded_.
    void encode(size_t first, size_t last);

    const ZantherDocument* document_ = nullptr;
    uint64_t generation_ = 0;
    const void* dialect_ = nullptr;
    uint64_t legendVersion_ = 0;
    std::vector<SemanticToken> tokens_;
    std::vector<int> encoded_;  // five integers a token
};

class Highlighter : public Component {
public:
    explicit Highlighter(ZantherAnalyzer* analyzer);

    void setTokenTypes(std::vector<std::string> tokenTypes);
    void setTokenModifiers(std::vector<std::string> tokenModifiers);
    std::vector<int> semanticTokens(const TextDocumentIdentifier& textDocument);

    // Each collects the candidates of nodes that reach into `rows`.
    void addZantherNodes(ZantherDocument* document, std::vector<NodeInfo>& nodes, RowSpan rows = {});
    void addMetaBlocksNodes(ZantherDocument* document, std::vector<NodeInfo>& nodes, RowSpan rows = {});
    void addCommentNodes(ZantherDocument* document, std::vector<NodeInfo>& nodes, RowSpan rows = {});
    std::vector<int> encode(const ZantherDocument* document, const std::vector<NodeInfo>& nodes) const;
    // What encode encodes: the tokens kept, in order, at their places.
    std::vector<SemanticToken> placedTokens(const ZantherDocument* document, const std::vector<NodeInfo>& nodes) const;
    // Renewed by every change of the legend.
    uint64_t legendVersion() const { return legendVersion_; }
    static std::vector<int> relativeEncoding(const std::vector<SemanticToken>& tokens);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName; }

    // Appends the token of `extent`, a piece of `source`, one per line it covers.
    static void appendPerLine(std::vector<NodeInfo>& nodes, std::string_view source, const TextSpan& extent,
                              std::string_view tokenType, uint32_t tokenModifiers = 0);

    std::vector<std::string> tokenTypes;
    std::vector<std::string> tokenModifiers;
    std::unordered_map<std::string, uint64_t> tokenTypeIndices;
    std::unordered_map<std::string, uint64_t> tokenModifierIndices;

    static const std::string zantherHighlightQuery;
    static const std::string yamlHighlightQuery;
    static const QueryTable queryStringsByName;

private:
    // The tokens whose lines are in `rows`.
    std::vector<SemanticToken> tokensInRows(ZantherDocument* document, RowSpan rows);

    uint64_t legendVersion_ = 0;
    TokenCache tokenCache_;
};
