// One .zan file: its text, syntax tree, meta blocks, comment lines and the
// position mapping. A new text is compared with the old one: only the span
// that differs is re-parsed and re-derived, the rest is kept and shifted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/Parser.h"
#include "document/UTF8toUTF16Mapping.h"

struct CommentLine {
    uint32_t lineNumber;
    uint32_t length;  // bytes, without the line feed
};

// The one span where two texts differ: bytes [start, oldEnd) of the old text
// became bytes [start, newEnd) of the new one, the bytes around it are equal.
struct TextChange {
    uint32_t start = 0;
    uint32_t oldEnd = 0;
    uint32_t newEnd = 0;
    TSPoint startPoint{0, 0};
    TSPoint oldEndPoint{0, 0};
    TSPoint newEndPoint{0, 0};

    // The span between the longest common prefix and suffix, never cutting a
    // UTF-8 sequence. With `oldRoot`, the root of a tree of `oldText`, the
    // point of the span's start is counted from the node that holds it
    // rather than from the start of the text.
    static TextChange between(std::string_view oldText, std::string_view newText,
                              std::optional<TSNode> oldRoot = std::nullopt);

    // The same change, its span reaching on over the bytes both texts share
    // up to the next blank line of `newText` (or its end).
    TextChange reachingNextBlankLine(std::string_view newText) const;
    // The same change, its span reaching back over the bytes both texts
    // share to the line after the last blank line before it (or the start).
    TextChange reachingPreviousBlankLine(std::string_view newText) const;

    TSInputEdit inputEdit() const;
    // Positions of the new text outside the span, as they were in the old one.
    uint32_t oldByte(uint32_t newByte) const { return newByte < newEnd ? newByte : newByte - newEnd + oldEnd; }
    // Positions of the old text outside the span, as they are in the new one.
    uint32_t newByte(uint32_t oldByte) const { return oldByte < oldEnd ? oldByte : oldByte - oldEnd + newEnd; }
    TSPoint newPoint(TSPoint oldPoint) const;
};

// The bytes of the new text whose syntax or text may differ from the old
// one: the changed span and the ranges the parser reports as restructured.
// A node that touches none of them is the old node, moved.
class ChangedRegion {
public:
    ChangedRegion(TextChange change, const TSTree* oldTree, const TSTree* newTree);

    bool touches(TSNode node) const;
    const TextChange& change() const { return change_; }
    // The first and the last row of the new text the region covers.
    std::pair<uint32_t, uint32_t> rows() const { return rows_; }

    // Walks the tree below `root` in document order. Nodes that touch the
    // region are passed to `visit(node, parent)`, which returns whether to
    // descend into them; for the others, `keep(node, parent)` takes over what
    // was derived from the old node. The children of `root` before and after
    // the region are passed over together: `keepSpan(oldStart, oldEnd)` takes
    // over what was derived from the old text between those bytes.
    template <typename Visit, typename Keep, typename KeepSpan>
    void walk(TSNode root, Visit&& visit, Keep&& keep, KeepSpan&& keepSpan) const;

private:
    TextChange change_;
    std::vector<std::pair<uint32_t, uint32_t>> ranges_;  // byte ranges, both ends included
    uint32_t firstByte_;
    uint32_t lastByte_;
    std::pair<uint32_t, uint32_t> rows_;
};

// The rows an update may have changed anything on: rows `firstRow` to
// `oldLastRow` of the text of generation `previousGeneration` became rows
// `firstRow` to `newLastRow`; the rows around them are the old ones, moved.
struct ChangedRows {
    uint64_t previousGeneration = 0;
    uint32_t firstRow = 0;
    uint32_t oldLastRow = 0;
    uint32_t newLastRow = 0;
};

class ZantherDocument {
public:
    // With `metaTreesLater`, reading the file leaves the meta blocks
    // unparsed, for the subclass to parse each when it indexes it.
    ZantherDocument(std::filesystem::path documentPath, Parser* parser, bool metaTreesLater = false);
    virtual ~ZantherDocument();
    ZantherDocument(const ZantherDocument&) = delete;
    ZantherDocument& operator=(const ZantherDocument&) = delete;

    // Re-reads the file; an unreadable file is reported on stderr, changes
    // nothing and sets `unreadable`.
    void updateSource();
    // Takes over `text` (left empty, holding the buffer of the current text)
    // and re-parses what differs from the current text. Every result is that
    // of a document loaded with `text`.
    virtual void updateSource(std::string& text);

    std::string substr(uint32_t start, uint32_t end) const;
    std::string getNodeText(TSNode node) const;
    std::string getMetaNodeText(const MetaContext* context, TSNode node) const;
    MetaContext* getMetaContextByLine(uint32_t line) const;

    // Where `span`, a piece of `block`'s text (bytes of that text, points of
    // the block's tree), lies in this document: document bytes and points
    // (byte columns). A block starts where its owner's line ends, or, after
    // an error, inside a line: only the tree's first row is shifted by the
    // column where the block starts. Every range the engine derives from a
    // meta block goes through here and is checked against the text: nothing
    // comes back when the span's bytes lie outside the block, when its
    // points do not fall at its bytes, or when `text` is given and the
    // bytes there are not `text`.
    std::optional<TextSpan> metaExtent(const MetaContext& block, const TextSpan& span,
                                       std::optional<std::string_view> text = std::nullopt) const;
    // The same as a UTF-16 range.
    std::optional<Range> metaRange(const MetaContext& block, const TextSpan& span, std::string_view text) const;
    // The point of `block`'s tree at `point`, a point of the document (byte
    // column); nothing when it lies before the block.
    std::optional<TSPoint> metaPoint(const MetaContext& block, TSPoint point) const;

    // The YAML tree of `block`, one of `metaBlocks`. A released tree is
    // parsed again, and the document joins the few whose trees are kept.
    const TSTree* metaTree(const MetaContext& block) const;
    // Drops the YAML trees of every meta block: a loaded workspace keeps
    // what its features need from them in its indexes, and a request parses
    // the trees of the document it reads again.
    void releaseMetaTrees();
    // How many documents keep their YAML trees once a request or an edit
    // has needed them; the least recently used one releases its trees first.
    static constexpr size_t documentsKeepingMetaTrees = 8;

    TSNode rootNode() const { return ts_tree_root_node(tree.get()); }

    TreePtr tree;
    std::vector<std::unique_ptr<MetaContext>> metaBlocks;
    std::vector<CommentLine> commentLines;
    Parser* parser;
    std::unique_ptr<UTF8toUTF16Mapping> utf8ToUtf16Mapping;
    std::filesystem::path documentPath;
    std::string source;
    // Whether the last read of the file failed (it is no regular file, or
    // cannot be opened or read).
    bool unreadable = false;
    // Unique across all documents, renewed by every updateSource: an index
    // built from this document is current while the generation is the same.
    uint64_t generation = 0;
    // Set by an update that re-derived only a part of the document, so that
    // what was derived from the previous generation can be updated alike.
    std::optional<ChangedRows> changedRows;

protected:
    void report(const char* problem) const;
    // Makes this the most recently used document keeping its YAML trees.
    void keepMetaTrees() const;
    // Drops the trees without touching the list of documents keeping theirs.
    void dropMetaTrees() const;
    // Parses the tree of `block` without joining the documents keeping
    // theirs, and sets its `endRow`.
    const TSTree* parseMetaTree(const MetaContext& block) const;
    // While set, a full re-derive leaves the meta blocks unparsed.
    bool metaTreesLater_ = false;
    // Where each meta block came from after an update that re-derived only
    // a part of the document: the index it had in `metaBlocks` before (its
    // YAML tree kept), or `parsedAnew`. Empty after a full re-derive.
    static constexpr size_t parsedAnew = SIZE_MAX;
    std::vector<size_t> metaBlockOrigins_;
    // Whether the last update kept every meta block with its place in the
    // list, its structure type and name (only moved).
    bool metaBlocksKept_ = false;
    // Whether the last update kept every meta block it did not parse anew
    // with its place in the list, its structure type and name.
    bool keptMetaBlocksInPlace_ = false;
    // The meta blocks of the text before the last update that it did not
    // keep, at their old indices (null where a block was kept), until the
    // document's index has taken what it needs from them.
    std::vector<std::unique_ptr<MetaContext>> replacedMetaBlocks_;
    // Where the quotes start that the parses which built `tree` left
    // undecided (in order): the parser chose between two readings, and a
    // re-parse that reuses parts of the tree may choose otherwise. (Reading
    // only the parts a change touches afresh is not enough: which reading a
    // fresh parse keeps can depend on the parts after the quote's.) So an
    // update whose text is valid parses afresh while the tree holds one;
    // while the text has errors, the choice is one of error recovery's, and
    // the update re-parses what it reaches.
    std::vector<uint32_t> undecidedQuotes_;
    // Whether one of those quotes came with no error to explain it (see
    // Parser::lastParseMetAmbiguousQuote): the next update parses afresh.
    bool treeMetAmbiguousQuote_ = false;
    // The region the last update re-derived; none after a full re-parse.
    std::optional<ChangedRegion> changedRegion_;
    // The captures of the parser's references query over `tree`, found by
    // the walk that found the meta blocks of a full re-parse, until an index
    // takes them.
    std::optional<std::vector<TSQueryCapture>> referenceCaptures_;

private:
    // Counts the row and column where `block` starts in `source`, once per
    // text; whether it is one of `metaBlocks` and its `lineOffset` is that row.
    bool placeMetaBlock(const MetaContext& block) const;
    void deriveEverything(TreePtr parsed);
    void deriveChanged(const TextChange& typed);
    // The undecided quotes of the tree a re-parse over `change` gave.
    std::vector<uint32_t> undecidedQuotesAfter(const TextChange& change) const;
    // Returns the rows of the new text where blocks were parsed anew or
    // dropped, as a first and a last row (first > last when there are none).
    std::pair<uint32_t, uint32_t> updateMetaBlocks(const ChangedRegion& region);
    void updateComments(const TextChange& change);
    // Appends the comment lines among the lines starting at `lineStart`, the
    // first of which is line `lineNumber`, up to the line holding `end`.
    void collectComments(size_t lineStart, uint32_t lineNumber, size_t end);
};

template <typename Visit, typename Keep, typename KeepSpan>
void ChangedRegion::walk(TSNode root, Visit&& visit, Keep&& keep, KeepSpan&& keepSpan) const {
    const auto walkBelow = [&](TSNode node, TSNode parent) {
        if (!touches(node)) {
            keep(node, parent);
            return false;
        }
        return visit(node, parent);
    };
    // The first child that reaches the region; those before it end before
    // the region, and so before the change.
    TSTreeCursor cursor = ts_tree_cursor_new(root);
    const uint32_t firstByte = firstByte_ > 0 ? firstByte_ - 1 : 0;
    if (!goToFirstChildEndingAtOrAfter(&cursor, firstByte)) {
        // Every child ends before the region (a text cut back to its first
        // lines): only the old text before the region is kept, nothing of
        // what the change removed.
        keepSpan(0, firstByte);
        ts_tree_cursor_delete(&cursor);
        return;
    }
    keepSpan(0, std::min(ts_node_start_byte(ts_tree_cursor_current_node(&cursor)), firstByte));
    do {
        const TSNode node = ts_tree_cursor_current_node(&cursor);
        if (ts_node_start_byte(node) > lastByte_) {
            keepSpan(change_.oldByte(ts_node_start_byte(node)), UINT32_MAX);
            break;
        }
        if (walkBelow(node, root)) {
            walkTree(node, walkBelow);
        }
    } while (ts_tree_cursor_goto_next_sibling(&cursor));
    ts_tree_cursor_delete(&cursor);
}
