// A query made only of patterns that capture one node by its type, as
// "(block) @b", answered by walking the tree instead of by a query cursor.
//
// The runtime leaves a long repetition unbalanced when the parse ended with
// two branches alive (a text ending in blank lines, verbose environments in
// the last part): ten thousand document parts then hang below one chain of
// hidden nodes ten thousand deep. For every node it enters, a query cursor
// climbs the hidden nodes above it, so one query over such a tree took time
// growing with the square of the parts, and every request ran one. A tree
// cursor passes the chain once; the matches and their order are those of a
// query cursor (document order, a node before the nodes inside it, the
// patterns of one node in their order).
#pragma once

#include <tree_sitter/api.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "document/TreeSitter.h"

class NodeTypeQuery {
public:
    // Reads the node type and captures of each pattern of `query`, compiled
    // from `text` for `language`; simple() is false when a pattern has any
    // other form.
    NodeTypeQuery(const TSQuery* query, std::string_view text, const TSLanguage* language);

    bool simple() const { return simple_; }

    // Every capture over `root` (itself included), as a query cursor reports them.
    template <typename Visit>
    void forEachCapture(TSNode root, Visit&& visit) const;

    // forEachCapture over the nodes for which `enter(node)` holds: a node for
    // which it does not is left out with every node inside it. When `enter`
    // holds for no node that ends before `from` or starts after `until`, the
    // walk passes over such nodes without looking at each of them.
    template <typename Enter, typename Visit>
    void forEachCaptureWhere(TSNode root, Enter&& enter, Visit&& visit, TSPoint from = {0, 0},
                             TSPoint until = {UINT32_MAX, UINT32_MAX}) const;

    // The captures of `node` itself, in the order forEachCapture reports them.
    template <typename Visit>
    void forEachCaptureOfNode(TSNode node, Visit&& visit) const;
    // The same, for a node whose symbol is known: `symbol` is ts_node_symbol(node).
    template <typename Visit>
    void forEachCaptureOfNode(TSNode node, TSSymbol symbol, Visit&& visit) const;

    // The first capture whose node lies partly between the points `start`
    // and `end` (an end of (0, 0) meaning no end), as a query cursor with
    // that point range reports it.
    std::optional<TSNode> firstCapture(TSNode root, TSPoint start, TSPoint end) const;

private:
    const std::vector<uint32_t>* capturesOf(TSNode node) const { return capturesOf(ts_node_symbol(node)); }
    const std::vector<uint32_t>* capturesOf(TSSymbol symbol) const;

    bool simple_ = true;
    // The captures of each symbol of the language (aliases included), then
    // of error nodes; looked up for every node a walk passes.
    std::vector<std::vector<uint32_t>> capturesBySymbol_;
};

template <typename Visit>
void NodeTypeQuery::forEachCapture(TSNode root, Visit&& visit) const {
    forEachCaptureWhere(
        root, [](TSNode) { return true; }, visit);
}

template <typename Enter, typename Visit>
void NodeTypeQuery::forEachCaptureWhere(TSNode root, Enter&& enter, Visit&& visit, TSPoint from, TSPoint until) const {
    const bool fromStart = from.row == 0 && from.column == 0;
    TSTreeCursor cursor = ts_tree_cursor_new(root);
    for (;;) {
        const TSNode node = ts_tree_cursor_current_node(&cursor);
        // The later siblings of a node that starts after `until` do too.
        bool afterUntil = isBefore(until, ts_node_start_point(node));
        const bool entered = !afterUntil && enter(node);
        if (entered) {
            forEachCaptureOfNode(node, visit);
        }
        if (entered &&
            (fromStart ? ts_tree_cursor_goto_first_child(&cursor) : goToFirstChildEndingAtOrAfter(&cursor, from))) {
            continue;
        }
        while (afterUntil || !ts_tree_cursor_goto_next_sibling(&cursor)) {
            afterUntil = false;
            if (!ts_tree_cursor_goto_parent(&cursor)) {
                ts_tree_cursor_delete(&cursor);
                return;
            }
        }
    }
}

template <typename Visit>
void NodeTypeQuery::forEachCaptureOfNode(TSNode node, Visit&& visit) const {
    forEachCaptureOfNode(node, ts_node_symbol(node), visit);
}

template <typename Visit>
void NodeTypeQuery::forEachCaptureOfNode(TSNode node, TSSymbol symbol, Visit&& visit) const {
    const std::vector<uint32_t>* captures = capturesOf(symbol);
    if (captures != nullptr) {
        for (const uint32_t index : *captures) {
            visit(TSQueryCapture{node, index});
        }
    }
}
