// Parses document texts into Zanther trees and meta blocks into YAML trees.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/NodeTypeQuery.h"
#include "document/TreeSitter.h"

// One meta block parsed on its own. Rows of its tree map to document rows by
// adding `lineOffset`; byte offsets by adding `byteOffset`; columns are kept.
class MetaContext {
public:
    MetaContext(TreePtr tree, uint32_t lineOffset, uint32_t byteOffset, std::string_view structureType,
                std::string structureName);

    // Takes the structure type and name of `owner`, the node holding the block.
    void setOwner(TSNode owner, const std::string& source);
    // The document row of the end of the block's tree.
    uint32_t lastRow() const { return lineOffset + endRow; }

    // Null once released: ZantherDocument::metaTree parses the block again.
    mutable TreePtr tree;
    uint32_t lineOffset;
    uint32_t byteOffset;
    uint32_t byteLength = 0;      // of the block's text in the document
    mutable uint32_t endRow = 0;  // the row of the end of `tree`, set by each parse
    std::string structureType;    // every outer environment kind becomes "outer_environment"
    std::string structureName;
    // Set when the block's flow collections nest deeper than the YAML parser
    // is given: `tree` is then the tree of an empty text.
    bool nestedTooDeeply = false;
    // The row and byte column where `byteOffset` lies in the text of the
    // document generation `placedGeneration` (see ZantherDocument::placeMetaBlock).
    mutable uint64_t placedGeneration = 0;
    mutable uint32_t placedRow = 0;
    mutable uint32_t placedColumn = 0;

    // Flow collections ("[", "{") nest at most this deep in a block that is
    // parsed. Each level adds two levels to the YAML tree, and a query cursor
    // counts depth in 16 bits: a tree deeper than that lost matches (and the
    // query took seconds), so deeper blocks are refused.
    static constexpr int maxFlowNesting = 10'000;

    // Captures `key` (a quoted or plain key scalar) and `value` (its flow node).
    static const std::string metaFieldQueryString;
};

// The `key` and `value` nodes of one match of the meta-field query.
struct MetaField {
    TSNode key;
    TSNode value;
};

// The pair a match of a query compiled from metaFieldQueryString
// captured; nothing when the match lacks either node.
std::optional<MetaField> metaFieldOf(const TSQuery* fieldQuery, const TSQueryMatch& match);

// A meta block of a Zanther tree, before it is parsed.
struct MetaBlockSource {
    std::string_view text;  // in the document's text
    uint32_t row;
    uint32_t byteOffset;
    const char* structureType;       // the node type of the owner
    std::string_view structureName;  // in the document's text
};

// What one walk of a Zanther tree finds for a load: its meta blocks, not
// parsed yet, and the captures of the references query.
struct TreeFindings {
    std::vector<MetaBlockSource> metaBlocks;
    // As a query cursor reports them; none when the query is not one that
    // a walk answers (see NodeTypeQuery::simple).
    std::optional<std::vector<TSQueryCapture>> references;
};

class Parser {
public:
    Parser();
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // With `previous`, the tree of the text before an edit that ts_tree_edit
    // has been told of, the parse reuses its unchanged parts.
    TreePtr parseZanther(const std::string& text, const TSTree* previous = nullptr);
    // Whether the last parseZanther met a quote that the rest of its
    // paragraph lets open or close: the parser then kept both readings, and
    // the one it chose may differ between a fresh and an incremental parse.
    bool lastParseKeptTwoReadings() const { return lastParseKeptTwoReadings_; }
    // Whether one of those quotes came with no syntax error to explain it:
    // its paragraph can be read both ways while the text is valid. (Also
    // where there were too many undecided quotes to note each.)
    bool lastParseMetAmbiguousQuote() const { return lastParseMetAmbiguousQuote_; }
    // Where the quotes it left undecided start, in order, each once.
    const std::vector<uint32_t>& lastUndecidedQuotes() const { return lastUndecidedQuotes_; }
    TreePtr parseYaml(std::string_view text);

    // One MetaContext per meta block of `tree` (parsed from `source`), in document order.
    std::vector<std::unique_ptr<MetaContext>> parseMetas(const TSTree* tree, const std::string& source);
    // The same for the blocks a walk found.
    // Without `withTrees`, the blocks are not parsed yet: their trees and
    // `endRow` are set by the first parse of each (see
    // ZantherDocument::parseMetaTree).
    std::vector<std::unique_ptr<MetaContext>> parseMetas(std::vector<MetaBlockSource> blocks, bool withTrees = true);
    // Sets the tree of `block` from `text`, its text in the document (the
    // tree of an empty text when it nests too deeply), and its `endRow`.
    void parseMetaTree(const MetaContext& block, std::string_view text);
    // The MetaContext of the meta block `metaBlock`, a child of `owner`.
    std::unique_ptr<MetaContext> parseMeta(TSNode metaBlock, TSNode owner, const std::string& source);
    // The meta blocks of `tree`, in document order, not parsed yet.
    static std::vector<MetaBlockSource> findMetaBlocks(const TSTree* tree, const std::string& source);
    // The meta blocks and the captures of referencesQuery(), in one walk.
    TreeFindings findMetaBlocksAndReferences(const TSTree* tree, const std::string& source) const;

    static std::string extractStructureName(TSNode node, const std::string& source);
    // The same, in `source`.
    static std::string_view structureNameOf(TSNode node, std::string_view source);

    // Queries every dialected document runs; compiled once and shared.
    const TSQuery* referencesQuery() const { return referencesQuery_.get(); }
    // The references query answered by a tree walk (see NodeTypeQuery).
    const NodeTypeQuery& referencesNodeTypes() const { return *referencesNodeTypes_; }

private:
    void prepareQueries();
    // The meta block `metaBlock`, a child of `owner`, as the walk finds it.
    static MetaBlockSource blockSourceOf(TSNode metaBlock, TSNode owner, const std::string& source);
    std::unique_ptr<MetaContext> parseBlock(MetaBlockSource block, bool withTree = true);

    ParserPtr zantherParser;
    ParserPtr yamlParser;
    QueryPtr referencesQuery_;
    std::optional<NodeTypeQuery> referencesNodeTypes_;
    bool lastParseKeptTwoReadings_ = false;
    bool lastParseMetAmbiguousQuote_ = false;
    std::vector<uint32_t> lastUndecidedQuotes_;
};
