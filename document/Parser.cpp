#include "document/Parser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "document/DialectedZantherDocument.h"
#include "document/TreeSitterMemory.h"
#include "document/utils.h"

const std::string MetaContext::metaFieldQueryString = R"(
(block_mapping_pair 
  key: (flow_node 
          [
            (double_quote_scalar) 
            (single_quote_scalar) 
            (plain_scalar)
          ] @key
       ) 
  value: (flow_node) @value
)
)";

namespace {

// Every outer environment kind is one structure type.
std::string structureTypeOf(std::string_view ownerType) {
    return std::string(ownerType.find("outer_environment") != std::string_view::npos ? "outer_environment" : ownerType);
}

}  // namespace

MetaContext::MetaContext(TreePtr tree, uint32_t lineOffset, uint32_t byteOffset, std::string_view structureType,
                         std::string structureName)
    : tree(std::move(tree)),
      lineOffset(lineOffset),
      byteOffset(byteOffset),
      structureType(structureTypeOf(structureType)),
      structureName(std::move(structureName)) {}

std::optional<MetaField> metaFieldOf(const TSQuery* fieldQuery, const TSQueryMatch& match) {
    std::optional<TSNode> key;
    std::optional<TSNode> value;
    for (uint16_t i = 0; i < match.capture_count; ++i) {
        const std::string_view name = captureName(fieldQuery, match.captures[i]);
        if (name == "key" && !key) {
            key = match.captures[i].node;
        } else if (name == "value" && !value) {
            value = match.captures[i].node;
        }
    }
    if (!key || !value) {
        return std::nullopt;
    }
    return MetaField{*key, *value};
}

Parser::Parser() : zantherParser(ts_parser_new()), yamlParser(ts_parser_new()) {
    cacheTreeSitterBlocks();
    ts_parser_set_language(zantherParser.get(), tree_sitter_zanther());
    ts_parser_set_language(yamlParser.get(), tree_sitter_yaml());
    prepareQueries();
}

void Parser::prepareQueries() {
    referencesQuery_.reset(
        utils::compileQuery("referencesQuery", tree_sitter_zanther(), DialectedZantherDocument::referencesQueryString));
    referencesNodeTypes_.emplace(referencesQuery_.get(), DialectedZantherDocument::referencesQueryString,
                                 tree_sitter_zanther());
}

TreePtr Parser::parseZanther(const std::string& text, const TSTree* previous) {
    const uint64_t undecidedBefore = tree_sitter_zanther_undecided_quotes();
    const uint64_t ambiguousBefore = tree_sitter_zanther_ambiguous_quotes();
    tree_sitter_zanther_forget_undecided_quote_bytes();
    TreePtr tree(
        ts_parser_parse_string(zantherParser.get(), previous, text.data(), static_cast<uint32_t>(text.size())));
    lastParseKeptTwoReadings_ = tree_sitter_zanther_undecided_quotes() != undecidedBefore;
    lastParseMetAmbiguousQuote_ = tree_sitter_zanther_ambiguous_quotes() != ambiguousBefore;
    size_t count = 0;
    bool complete = true;
    const uint32_t* bytes = tree_sitter_zanther_undecided_quote_bytes(&count, &complete);
    lastUndecidedQuotes_.assign(bytes, bytes + count);
    // Where the scanner could not note them all, the quotes are taken for
    // ambiguous: the next change parses afresh.
    lastParseMetAmbiguousQuote_ = lastParseMetAmbiguousQuote_ || !complete;
    tree_sitter_zanther_forget_undecided_quote_bytes();
    std::sort(lastUndecidedQuotes_.begin(), lastUndecidedQuotes_.end());
    lastUndecidedQuotes_.erase(std::unique(lastUndecidedQuotes_.begin(), lastUndecidedQuotes_.end()),
                               lastUndecidedQuotes_.end());
    return tree;
}

TreePtr Parser::parseYaml(std::string_view text) {
    return TreePtr(ts_parser_parse_string(yamlParser.get(), nullptr, text.data(), static_cast<uint32_t>(text.size())));
}

namespace {

// Whether YAML flow collections in `text` nest deeper than `limit`: brackets
// and braces outside quoted scalars and comments, counted without parsing.
bool flowNestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    char quote = 0;
    bool escaped = false;
    bool comment = false;
    char previous = '\n';
    for (const char c : text) {
        if (comment) {
            comment = c != '\n';
        } else if (quote != 0) {
            if (escaped) {
                escaped = false;
            } else if (quote == '"' && c == '\\') {
                escaped = true;
            } else if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '#' && (previous == ' ' || previous == '\t' || previous == '\n')) {
            comment = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return true;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
        previous = c;
    }
    return false;
}

}  // namespace

namespace {

// What the walk for meta blocks needs to know of each Zanther symbol.
class MetaBlockSymbols {
public:
    bool isMetaBlock(TSNode node) const { return metaBlock_.contains(node); }
    bool isMetaBlock(TSSymbol symbol) const { return metaBlock_.contains(symbol); }
    // Unless an error inside the node hides one there.
    bool mayHoldOne(TSNode node) const { return !holdNone_.contains(node) || ts_node_has_error(node); }
    // Whether a node without errors may hold a meta block or a reference.
    bool mayHoldAny(TSSymbol symbol) const { return !holdNothing_.contains(symbol); }

private:
    SymbolSet metaBlock_{tree_sitter_zanther(), {"meta_block"}};
    // Nodes of these types hold no meta block: lines of text and inline
    // constructs, titles, includes and verbatim bodies.
    SymbolSet holdNone_{
        tree_sitter_zanther(),
        {"text", "include", "document_part_title", "short_inner_environment", "verbose_inner_environment",
         "math_environment", "fragile_outer_environment_body", "meta_block"}};
    // Of those, the ones that hold no reference either.
    SymbolSet holdNothing_{tree_sitter_zanther(),
                           {"text", "include", "short_inner_environment", "math_environment",
                            "fragile_outer_environment_body", "meta_block"}};
};

}  // namespace

MetaBlockSource Parser::blockSourceOf(TSNode metaBlock, TSNode owner, const std::string& source) {
    const uint32_t start = ts_node_start_byte(metaBlock);
    const uint32_t end = ts_node_end_byte(metaBlock);
    return {std::string_view(source).substr(start, end - start), ts_node_start_point(metaBlock).row, start,
            ts_node_type(owner), structureNameOf(owner, source)};
}

namespace {

// Walks the tree below `root` in document order and passes each meta block
// with its owner to `addBlock(node, owner)`. Without `references` the walk
// enters only nodes that may hold a block; with it, it enters every node, as
// NodeTypeQuery::forEachCapture does, passes the captures of each node (root
// included) to `addCapture`, and finds the same blocks as the walk without.
template <typename AddBlock, typename AddCapture>
void walkForMetaBlocks(TSNode root, const NodeTypeQuery* references, AddBlock&& addBlock, AddCapture&& addCapture) {
    static const MetaBlockSymbols symbols;
    if (references != nullptr) {
        references->forEachCaptureOfNode(root, addCapture);
    }
    TSTreeCursor cursor = ts_tree_cursor_new(root);
    std::vector<TSNode> parents{root};
    // The depth of the nodes below the first node a walk for blocks alone
    // would not enter (0: none); parents.size() is the depth of a node.
    size_t blocksNotBelow = 0;
    bool moved = ts_tree_cursor_goto_first_child(&cursor);
    while (moved) {
        const TSNode node = ts_tree_cursor_current_node(&cursor);
        const size_t depth = parents.size();
        bool enter = references != nullptr;
        if (blocksNotBelow == 0 || depth < blocksNotBelow) {
            blocksNotBelow = 0;
            const bool metaBlock = symbols.isMetaBlock(node);
            if (metaBlock) {
                addBlock(node, parents.back());
            }
            if (metaBlock || !symbols.mayHoldOne(node)) {
                blocksNotBelow = depth + 1;
            } else {
                enter = true;
            }
        }
        if (references != nullptr) {
            references->forEachCaptureOfNode(node, addCapture);
        }
        if (enter && ts_tree_cursor_goto_first_child(&cursor)) {
            parents.push_back(node);
            continue;
        }
        while (!(moved = ts_tree_cursor_goto_next_sibling(&cursor)) && parents.size() > 1 &&
               ts_tree_cursor_goto_parent(&cursor)) {
            parents.pop_back();
        }
    }
    ts_tree_cursor_delete(&cursor);
}

bool isLandmarkByte(char c) {
    return c == '\n' || c == ':' || c == '#' || c == '@';
}

// The first byte from `p` on that isLandmarkByte, or `end`.
const char* nextLandmarkByte(const char* p, const char* end) {
#ifdef __SSE2__
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i colon = _mm_set1_epi8(':');
    const __m128i hash = _mm_set1_epi8('#');
    const __m128i at = _mm_set1_epi8('@');
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, newline), _mm_cmpeq_epi8(chunk, colon)),
                                           _mm_or_si128(_mm_cmpeq_epi8(chunk, hash), _mm_cmpeq_epi8(chunk, at)));
        if (const int mask = _mm_movemask_epi8(found)) {
            return p + __builtin_ctz(static_cast<unsigned>(mask));
        }
    }
#endif
    while (p != end && !isLandmarkByte(*p)) {
        ++p;
    }
    return p;
}

// Byte offsets that lie, in a tree without errors, inside every meta block
// and every node the references query captures, in increasing order. No
// comment can stand between two tokens of one line, so:
//   - a meta block begins after the indentation of a line that follows a
//     line that is not blank (its owner's, or a comment), and its
//     indentation is deeper than that of its owner's lines, and so than the
//     least of the lines since the last blank one. The scanner passes over
//     a carriage return among a line's indentation and counts the spaces
//     after it: a line's indentation is taken as its leading spaces and
//     carriage returns for the line itself, as its leading spaces alone for
//     the least, so that a landmark too many is possible, none too few;
//   - a short inner environment holds a ":" between its type and its body;
//   - a label word follows the "#" or "@" after a closing quote.
std::vector<uint32_t> landmarksOf(std::string_view source) {
    const auto isTypeByte = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
    };
    const auto isLabelWordByte = [&](char c) { return isTypeByte(c) || (c >= '0' && c <= '9'); };
    std::vector<uint32_t> landmarks;
    // About one in forty bytes, in documents that use references freely.
    landmarks.reserve(source.size() / 32);
    const char* const begin = source.data();
    const char* const end = begin + source.size();
    const auto add = [&](const char* at) { landmarks.push_back(static_cast<uint32_t>(at - begin)); };
    const char* p = begin;
    // Whether the line before the current one holds more than spaces, and
    // the least indentation of the lines since the last line that did not.
    bool afterText = false;
    std::ptrdiff_t leastIndentation = 0;
    while (p != end) {
        // At the start of a line.
        const char* const lineStart = p;
        while (p != end && *p == ' ') {
            ++p;
        }
        if (p == end) {
            break;
        }
        const bool blank = *p == '\n';
        const std::ptrdiff_t indentation = p - lineStart;
        const char* text = p;
        while (text != end && (*text == ' ' || *text == '\r')) {
            ++text;
        }
        if (!blank && afterText && text - lineStart > leastIndentation) {
            add(text != end && *text != '\n' ? text : p);
        }
        leastIndentation = afterText ? std::min(leastIndentation, indentation) : indentation;
        afterText = !blank;
        // The rest of the line.
        for (;;) {
            p = nextLandmarkByte(p, end);
            if (p == end || *p == '\n') {
                break;
            }
            const char* const at = p++;
            if (at == begin || p == end) {
                continue;
            }
            if (*at == ':') {
                if (isTypeByte(at[-1]) &&
                    (isLabelWordByte(*p) || *p == '/' || static_cast<unsigned char>(*p) >= 0x80)) {
                    add(at);
                }
            } else if (at[-1] == '"' && isLabelWordByte(*p)) {
                add(p);
            }
        }
        if (p != end) {
            ++p;
        }
    }
    return landmarks;
}

// Moves `cursor` to the first child of its node that ends after `offset`;
// false, with the cursor left in place, when there is none.
bool goToChildHolding(TSTreeCursor& cursor, uint32_t offset, TSNode& child) {
    if (!goToFirstChildEndingAtOrAfter(&cursor, offset + 1)) {
        return false;
    }
    child = ts_tree_cursor_current_node(&cursor);
    return true;
}

// The walk of walkForMetaBlocks with references, for a tree without errors:
// it passes only the nodes that hold a landmark of `source` (which every
// meta block and every capture holds) and their ancestors, in document
// order, each once. From the node reached for one landmark, the cursor
// climbs until it meets a node that ends after the next landmark, and goes
// down from there.
template <typename AddBlock, typename AddCapture>
void walkToLandmarks(TSNode root, std::string_view source, const NodeTypeQuery& references, AddBlock&& addBlock,
                     AddCapture&& addCapture) {
    static const MetaBlockSymbols symbols;
    // A node of the path from the root to the cursor's node.
    struct Step {
        TSNode node;
        uint32_t start;
        uint32_t end;
        // Whether a meta block or a reference may lie below it.
        bool holdsMore;
    };
    const auto pass = [&](TSNode node, const Step* parent) {
        const TSSymbol symbol = ts_node_symbol(node);
        if (parent != nullptr && symbols.isMetaBlock(symbol)) {
            addBlock(node, parent->node);
        }
        references.forEachCaptureOfNode(node, symbol, addCapture);
        return Step{node, ts_node_start_byte(node), ts_node_end_byte(node),
                    ts_node_child_count(node) > 0 && symbols.mayHoldAny(symbol)};
    };
    TSTreeCursor cursor = ts_tree_cursor_new(root);
    std::vector<Step> path{pass(root, nullptr)};
    path.reserve(64);
    for (const uint32_t landmark : landmarksOf(source)) {
        while (path.size() > 1 && path.back().end <= landmark) {
            ts_tree_cursor_goto_parent(&cursor);
            path.pop_back();
        }
        // Down to the landmark, unless it lies before the node, between two
        // of its parent's children.
        if (path.back().start > landmark) {
            continue;
        }
        TSNode child;
        while (path.back().holdsMore && goToChildHolding(cursor, landmark, child)) {
            path.push_back(pass(child, &path.back()));
            if (path.back().start > landmark) {
                break;
            }
        }
    }
    ts_tree_cursor_delete(&cursor);
}

}  // namespace

std::vector<MetaBlockSource> Parser::findMetaBlocks(const TSTree* tree, const std::string& source) {
    // A walk rather than a query: the walk knows each meta block's owner,
    // which ts_node_parent would have to search for from the root.
    std::vector<MetaBlockSource> blocks;
    walkForMetaBlocks(
        ts_tree_root_node(tree), nullptr,
        [&](TSNode node, TSNode owner) { blocks.push_back(blockSourceOf(node, owner, source)); },
        [](const TSQueryCapture&) {});
    return blocks;
}

TreeFindings Parser::findMetaBlocksAndReferences(const TSTree* tree, const std::string& source) const {
    TreeFindings findings;
    const TSNode root = ts_tree_root_node(tree);
    const auto addBlock = [&](TSNode node, TSNode owner) {
        findings.metaBlocks.push_back(blockSourceOf(node, owner, source));
    };
    if (!referencesNodeTypes().simple()) {
        walkForMetaBlocks(root, nullptr, addBlock, [](const TSQueryCapture&) {});
        return findings;
    }
    std::vector<TSQueryCapture>& references = findings.references.emplace();
    const auto addCapture = [&](const TSQueryCapture& capture) { references.push_back(capture); };
    if (ts_node_has_error(root)) {
        walkForMetaBlocks(root, &referencesNodeTypes(), addBlock, addCapture);
    } else {
        walkToLandmarks(root, source, referencesNodeTypes(), addBlock, addCapture);
    }
    return findings;
}

std::vector<std::unique_ptr<MetaContext>> Parser::parseMetas(const TSTree* tree, const std::string& source) {
    return parseMetas(findMetaBlocks(tree, source));
}

std::vector<std::unique_ptr<MetaContext>> Parser::parseMetas(std::vector<MetaBlockSource> blocks, bool withTrees) {
    std::vector<std::unique_ptr<MetaContext>> metas;
    metas.reserve(blocks.size());
    for (MetaBlockSource& block : blocks) {
        metas.push_back(parseBlock(std::move(block), withTrees));
    }
    return metas;
}

std::unique_ptr<MetaContext> Parser::parseMeta(TSNode metaBlock, TSNode owner, const std::string& source) {
    return parseBlock(blockSourceOf(metaBlock, owner, source));
}

std::unique_ptr<MetaContext> Parser::parseBlock(MetaBlockSource block, bool withTree) {
    auto meta = std::make_unique<MetaContext>(nullptr, block.row, block.byteOffset, block.structureType,
                                              std::string(block.structureName));
    meta->byteLength = static_cast<uint32_t>(block.text.size());
    meta->nestedTooDeeply = flowNestsDeeperThan(block.text, MetaContext::maxFlowNesting);
    if (withTree) {
        parseMetaTree(*meta, block.text);
    }
    return meta;
}

void Parser::parseMetaTree(const MetaContext& block, std::string_view text) {
    block.tree = parseYaml(block.nestedTooDeeply ? std::string_view() : text);
    block.endRow = ts_node_end_point(ts_tree_root_node(block.tree.get())).row;
}

void MetaContext::setOwner(TSNode owner, const std::string& source) {
    structureType = structureTypeOf(ts_node_type(owner));
    structureName = Parser::extractStructureName(owner, source);
}

std::string Parser::extractStructureName(TSNode node, const std::string& source) {
    return std::string(structureNameOf(node, source));
}

std::string_view Parser::structureNameOf(TSNode node, std::string_view source) {
    const std::string_view type = ts_node_type(node);
    const char* nameType = nullptr;
    if (type == "document_part") {
        nameType = "document_part_type";
    } else if (type.find("outer_environment") != std::string_view::npos) {
        nameType = "outer_environment_type";
    } else if (type == "zobject") {
        nameType = "zobject_type";
    } else {
        return {};
    }
    const auto child = utils::getChild(node, nameType);
    if (!child) {
        return {};
    }
    const uint32_t start = ts_node_start_byte(*child);
    const uint32_t end = ts_node_end_byte(*child);
    return source.substr(start, end - start);
}
