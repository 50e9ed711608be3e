#include "components/Highlighter.h"

#include <algorithm>
#include <string_view>

#include "analyzer/ZantherAnalyzer.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

const std::string Highlighter::zantherHighlightQuery = "zantherHighlightQuery";
const std::string Highlighter::yamlHighlightQuery = "yamlHighlightQuery";

const QueryTable Highlighter::queryStringsByName = {
    {zantherHighlightQuery, {tree_sitter_zanther(), R"(
; Include statement
(include) @keyword
(filename) @string

; Document part
; The editor client colours document-part titles itself.
; (document_part "." @punctuation.delimiter)
; (document_part_type) @type
; (document_part " " @punctuation.delimiter)

; Object
; (zobject "." @punctuation.delimiter)
; (zobject_type) @type
; (zobject ":" @punctuation.delimiter)

; Block

; Short inner environment
; (short_inner_environment "." @punctuation.delimiter)
; (short_inner_environment_type) @function
; (short_inner_environment ":" @punctuation.delimiter)

; Verbose inner environment
; (verbose_inner_environment_classic "\"" @punctuation.bracket)
; (verbose_inner_environment_classic "." @punctuation.delimiter)
; (verbose_inner_environment_type) @function
; (verbose_inner_environment_at "@" @punctuation.delimiter)
; (verbose_inner_environment_hash "#" @punctuation.delimiter)

; Outer environments
; (classic_outer_environment "." @punctuation.delimiter)
; (classic_outer_environment ":" @punctuation.delimiter)
; (fragile_outer_environment "!" @punctuation.delimiter)
; (fragile_outer_environment ":" @punctuation.delimiter)
; (outer_environment_type) @function

; Maths
; (math_environment "$" @punctuation.special)
; (math_environment_body) @string.special
)"}},
    {yamlHighlightQuery, {tree_sitter_yaml(), R"(
; Patterns taken from a public collection of YAML highlighting queries, reordered.
; The order of the patterns is their priority: when several patterns capture
; the same node, the type of the first one counts.
(block_mapping_pair
  key: (flow_node [(double_quote_scalar) (single_quote_scalar)] @property))
(block_mapping_pair
  key: (flow_node (plain_scalar (string_scalar) @property)))

(flow_mapping
  (_ key: (flow_node [(double_quote_scalar) (single_quote_scalar)] @property)))
(flow_mapping
  (_ key: (flow_node (plain_scalar (string_scalar) @property))))

(boolean_scalar) @keyword
(null_scalar) @enum
(double_quote_scalar) @string
(single_quote_scalar) @string
((block_scalar) @string (#set! "priority" 99))
(string_scalar) @string
(escape_sequence) @string
(integer_scalar) @number
(float_scalar) @number
(comment) @comment
(anchor_name) @type
(alias_name) @type
(tag) @type

[
  (yaml_directive)
  (tag_directive)
  (reserved_directive)
] @modifier

[
 ","
 "-"
 ":"
 ">"
 "?"
 "|"
] @operator

[
 "["
 "]"
 "{"
 "}"
] @operator

[
 "*"
 "&"
 "---"
 "..."
] @operator
)"}},
};

namespace {

const char* const commentTokenType = "comment";

// A node of no width is no token: the parser puts one where a node is missing
// (an include whose file name is not written has an empty file name).
bool coversNoText(TSNode node) {
    return ts_node_start_byte(node) == ts_node_end_byte(node);
}

// Appends the token of one captured node. Editors do not all accept tokens
// that span lines, so a node covering several lines becomes one token per
// line: the first from the node's start to the end of that line, the middle
// ones whole, the last from column 0 to the node's end; empty pieces are
// dropped. Line ends (a carriage return before the line feed included) belong
// to no piece.
void appendPiecesPerLine(std::vector<NodeInfo>& nodes, std::string_view source, const TextSpan& extent,
                         std::string_view tokenType, uint32_t tokenModifiers) {
    if (extent.start.row == extent.end.row) {
        nodes.push_back(NodeInfo{extent.start, extent.end, std::string(tokenType), tokenModifiers});
        return;
    }
    const size_t stop = std::min<size_t>(extent.endByte, source.size());
    size_t pieceStart = extent.startByte;
    TSPoint pieceStartPoint = extent.start;
    for (;;) {
        const size_t lineFeed = source.find('\n', pieceStart);
        size_t pieceEnd = std::min(lineFeed, stop);
        if (pieceEnd > pieceStart && source[pieceEnd - 1] == '\r' && pieceEnd < source.size() &&
            source[pieceEnd] == '\n') {
            --pieceEnd;
        }
        if (pieceEnd > pieceStart) {
            const auto endColumn = static_cast<uint32_t>(pieceStartPoint.column + (pieceEnd - pieceStart));
            nodes.push_back(NodeInfo{pieceStartPoint, TSPoint{pieceStartPoint.row, endColumn}, std::string(tokenType),
                                     tokenModifiers});
        }
        if (lineFeed >= stop) {
            return;
        }
        pieceStart = lineFeed + 1;
        pieceStartPoint = TSPoint{pieceStartPoint.row + 1, 0};
    }
}

// Runs `query` with `cursor` over `root` for the nodes that reach into `rows`
// (with rows of the tree shifted by `lineOffset`) and calls `visit(capture)`
// for each capture.
template <typename Visit>
void forEachCaptureInRows(TSQueryCursor* cursor, const TSQuery* query, TSNode root, RowSpan rows, uint32_t lineOffset,
                          Visit&& visit) {
    const uint32_t first = rows.first > lineOffset ? rows.first - lineOffset : 0;
    const uint32_t last = rows.last >= lineOffset ? rows.last - lineOffset : 0;
    ts_query_cursor_set_point_range(cursor, TSPoint{first, 0}, TSPoint{last, UINT32_MAX});
    ts_query_cursor_exec(cursor, query, root);
    TSQueryMatch match;
    while (ts_query_cursor_next_match(cursor, &match)) {
        for (uint16_t i = 0; i < match.capture_count; ++i) {
            visit(match.captures[i]);
        }
    }
}

// A candidate token: its start in UTF-16 columns, packed as line and column
// into one sortable key, and its place in the order of collection.
struct Candidate {
    uint64_t start;
    uint32_t index;

    bool operator<(const Candidate& other) const {
        return start != other.start ? start < other.start : index < other.index;
    }
};

uint64_t packed(const Position& position) {
    return uint64_t{position.line} << 32 | position.character;
}

// Each name of a legend to its position; a name listed twice keeps the later one.
std::unordered_map<std::string, uint64_t> positionsByName(const std::vector<std::string>& legend) {
    std::unordered_map<std::string, uint64_t> positions;
    positions.reserve(legend.size());
    for (uint64_t i = 0; i < legend.size(); ++i) {
        positions[legend[i]] = i;
    }
    return positions;
}

}  // namespace

Highlighter::Highlighter(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

void Highlighter::setTokenTypes(std::vector<std::string> types) {
    tokenTypes = std::move(types);
    tokenTypeIndices = positionsByName(tokenTypes);
    ++legendVersion_;
}

void Highlighter::setTokenModifiers(std::vector<std::string> modifiers) {
    tokenModifiers = std::move(modifiers);
    tokenModifierIndices = positionsByName(tokenModifiers);
    ++legendVersion_;
}

std::vector<int> Highlighter::semanticTokens(const TextDocumentIdentifier& textDocument) {
    ZantherDocument* document = analyzer->getDocument(utils::uriToPathString(textDocument.uri));
    if (document == nullptr) {
        return {};
    }
    return tokenCache_.encodedTokensOf(document, nullptr, legendVersion_,
                                       [&](RowSpan rows) { return tokensInRows(document, rows); });
}

namespace {

// Makes the `count` items of `list` from `at` on `newCount` items, moving
// the items after them once at most (a keystroke often gives as many tokens
// as it takes away); the items left in that room are to be overwritten.
template <typename T>
void resizeRoom(std::vector<T>& list, size_t at, size_t count, size_t newCount) {
    if (newCount > count) {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at + count), newCount - count, T{});
    } else if (newCount < count) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at + newCount),
                   list.begin() + static_cast<std::ptrdiff_t>(at + count));
    }
}

// Writes five integers for each of the `count` tokens from `tokens` on: its
// line and start relative to the token before it (`previous` for the first),
// its length, type and modifiers.
void encodeRelatively(const SemanticToken* tokens, size_t count, SemanticToken previous, int* out) {
    for (const SemanticToken* token = tokens; token != tokens + count; ++token) {
        out[0] = static_cast<int>(token->line - previous.line);
        out[1] =
            static_cast<int>(token->line == previous.line ? token->character - previous.character : token->character);
        out[2] = static_cast<int>(token->length);
        out[3] = static_cast<int>(token->type);
        out[4] = static_cast<int>(token->modifiers);
        out += 5;
        previous = *token;
    }
}

}  // namespace

const std::vector<int>& TokenCache::encodedTokensOf(const ZantherDocument* document, const void* dialect,
                                                    uint64_t legendVersion, const TokensInRows& inRows) {
    const bool sameSource = document_ == document && dialect_ == dialect && legendVersion_ == legendVersion;
    if (sameSource && generation_ == document->generation) {
        return encoded_;
    }
    const std::optional<ChangedRows>& changed = document->changedRows;
    if (!sameSource || !changed || changed->previousGeneration != generation_) {
        tokens_ = inRows(RowSpan{});
        encoded_.assign(5 * tokens_.size(), 0);
        encode(0, tokens_.size());
    } else {
        const auto firstChanged =
            std::lower_bound(tokens_.begin(), tokens_.end(), changed->firstRow,
                             [](const SemanticToken& token, uint32_t row) { return token.line < row; });
        const auto firstBelow =
            std::upper_bound(firstChanged, tokens_.end(), changed->oldLastRow,
                             [](uint32_t row, const SemanticToken& token) { return row < token.line; });
        const auto first = static_cast<size_t>(firstChanged - tokens_.begin());
        const auto count = static_cast<size_t>(firstBelow - firstChanged);
        const std::vector<SemanticToken> changedTokens = inRows(RowSpan{changed->firstRow, changed->newLastRow});
        resizeRoom(tokens_, first, count, changedTokens.size());
        std::copy(changedTokens.begin(), changedTokens.end(), tokens_.begin() + static_cast<std::ptrdiff_t>(first));
        const size_t below = first + changedTokens.size();
        if (changed->newLastRow != changed->oldLastRow) {
            for (size_t token = below; token < tokens_.size(); ++token) {
                tokens_[token].line = tokens_[token].line - changed->oldLastRow + changed->newLastRow;
            }
        }
        // Below the change, every token but the first keeps its place
        // relative to the one before it.
        resizeRoom(encoded_, 5 * first, 5 * count, 5 * changedTokens.size());
        encode(first, std::min(below + 1, tokens_.size()));
    }
    document_ = document;
    generation_ = document->generation;
    dialect_ = dialect;
    legendVersion_ = legendVersion;
    return encoded_;
}

void TokenCache::encode(size_t first, size_t last) {
    encodeRelatively(tokens_.data() + first, last - first, first > 0 ? tokens_[first - 1] : SemanticToken{},
                     encoded_.data() + 5 * first);
}

std::vector<SemanticToken> Highlighter::tokensInRows(ZantherDocument* document, RowSpan rows) {
    std::vector<NodeInfo> nodes;
    nodes.reserve(document->commentLines.size() + 8 * document->metaBlocks.size() + 16);
    addZantherNodes(document, nodes, rows);
    addMetaBlocksNodes(document, nodes, rows);
    addCommentNodes(document, nodes, rows);
    // A node that reaches into the rows may have pieces on other lines.
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                               [&](const NodeInfo& node) { return !rows.contains(node.startPoint.row); }),
                nodes.end());
    return placedTokens(document, nodes);
}

void Highlighter::appendPerLine(std::vector<NodeInfo>& nodes, std::string_view source, const TextSpan& extent,
                                std::string_view tokenType, uint32_t tokenModifiers) {
    appendPiecesPerLine(nodes, source, extent, tokenType, tokenModifiers);
}

void Highlighter::addZantherNodes(ZantherDocument* document, std::vector<NodeInfo>& nodes, RowSpan rows) {
    const TSQuery* zantherQuery = query(zantherHighlightQuery);
    const auto append = [&](const TSQueryCapture& capture) {
        if (coversNoText(capture.node) || !rows.reaches(capture.node)) {
            return;
        }
        appendPerLine(nodes, document->source, spanOf(capture.node), captureName(zantherQuery, capture));
    };
    // A tree walk, not a query cursor with a point range: see NodeTypeQuery.
    // Nodes inside a node that does not reach into the rows do not either.
    forEachCaptureOfWhere(
        zantherHighlightQuery, document->rootNode(), [&](TSNode node) { return rows.reaches(node); }, append,
        rows.start(), rows.end());
}

void Highlighter::addMetaBlocksNodes(ZantherDocument* document, std::vector<NodeInfo>& nodes, RowSpan rows) {
    const TSQuery* yamlQuery = query(yamlHighlightQuery);
    QueryCursorPtr cursor = newQueryCursor();
    for (const auto& metaBlock : document->metaBlocks) {
        if (metaBlock->lastRow() < rows.first || metaBlock->lineOffset > rows.last) {
            continue;
        }
        const TSNode root = ts_tree_root_node(document->metaTree(*metaBlock));
        forEachCaptureInRows(cursor.get(), yamlQuery, root, rows, metaBlock->lineOffset,
                             [&](const TSQueryCapture& capture) {
                                 if (coversNoText(capture.node)) {
                                     return;
                                 }
                                 if (const std::optional<TextSpan> extent =
                                         document->metaExtent(*metaBlock, spanOf(capture.node))) {
                                     appendPerLine(nodes, document->source, *extent, captureName(yamlQuery, capture));
                                 }
                             });
    }
}

void Highlighter::addCommentNodes(ZantherDocument* document, std::vector<NodeInfo>& nodes, RowSpan rows) {
    for (const CommentLine& comment : document->commentLines) {
        if (rows.contains(comment.lineNumber)) {
            nodes.push_back(NodeInfo{TSPoint{comment.lineNumber, 0}, TSPoint{comment.lineNumber, comment.length},
                                     commentTokenType});
        }
    }
}

// Keeps the first candidate at each start position (a Zanther token before a
// meta-block token before a comment token; among one query's captures, the one
// reported first), orders the survivors by position and writes each as five
// integers relative to the previous token.
//
// One sort does both: candidates ordered by UTF-16 start and then by order of
// collection put the one to keep first among those sharing a start. Within a
// line, UTF-16 columns grow with byte columns, so this is also the order of
// the byte positions.
std::vector<int> Highlighter::encode(const ZantherDocument* document, const std::vector<NodeInfo>& nodes) const {
    return relativeEncoding(placedTokens(document, nodes));
}

std::vector<SemanticToken> Highlighter::placedTokens(const ZantherDocument* document,
                                                     const std::vector<NodeInfo>& nodes) const {
    const UTF8toUTF16Mapping& mapping = *document->utf8ToUtf16Mapping;
    std::vector<Candidate> candidates;
    candidates.reserve(nodes.size());
    for (uint32_t i = 0; i < nodes.size(); ++i) {
        const TSPoint& startPoint = nodes[i].startPoint;
        candidates.push_back(Candidate{packed(mapping.utf8ToUtf16(startPoint.row, startPoint.column)), i});
    }
    std::sort(candidates.begin(), candidates.end());

    std::vector<SemanticToken> tokens;
    tokens.reserve(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0 && candidates[i].start == candidates[i - 1].start) {
            continue;
        }
        const NodeInfo* node = &nodes[candidates[i].index];
        const auto line = static_cast<uint32_t>(candidates[i].start >> 32);
        const auto character = static_cast<uint32_t>(candidates[i].start);
        const Position end = mapping.utf8ToUtf16(node->endPoint.row, node->endPoint.column);
        const auto type = tokenTypeIndices.find(node->tokenType);
        tokens.push_back(SemanticToken{line, character, end.character - character,
                                       type == tokenTypeIndices.end() ? 0 : static_cast<uint32_t>(type->second),
                                       node->tokenModifiers});
    }
    return tokens;
}

std::vector<int> Highlighter::relativeEncoding(const std::vector<SemanticToken>& tokens) {
    // Written in place: a large document sends every token on each keystroke.
    std::vector<int> encoded(5 * tokens.size());
    encodeRelatively(tokens.data(), tokens.size(), SemanticToken{}, encoded.data());
    return encoded;
}
