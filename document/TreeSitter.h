// Owners for tree-sitter objects and the two languages the engine parses.
#pragma once

#include <tree_sitter/api.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

extern "C" {
const TSLanguage* tree_sitter_zanther();
const TSLanguage* tree_sitter_yaml();
// How many quotes the Zanther scanner has left undecided on this thread.
uint64_t tree_sitter_zanther_undecided_quotes();
// How many of them the rest of their paragraph let open or close alike, with
// no syntax error being recovered from.
uint64_t tree_sitter_zanther_ambiguous_quotes();
// Where the undecided quotes handed out on this thread since they were last
// forgotten start, as byte offsets; `complete` is false where there were
// more than the scanner notes.
const uint32_t* tree_sitter_zanther_undecided_quote_bytes(size_t* count, bool* complete);
void tree_sitter_zanther_forget_undecided_quote_bytes();
}

struct TreeDeleter {
    void operator()(TSTree* tree) const { ts_tree_delete(tree); }
};
struct QueryDeleter {
    void operator()(TSQuery* query) const { ts_query_delete(query); }
};
struct QueryCursorDeleter {
    void operator()(TSQueryCursor* cursor) const { ts_query_cursor_delete(cursor); }
};
struct ParserDeleter {
    void operator()(TSParser* parser) const { ts_parser_delete(parser); }
};

using TreePtr = std::unique_ptr<TSTree, TreeDeleter>;
using QueryPtr = std::unique_ptr<TSQuery, QueryDeleter>;
using QueryCursorPtr = std::unique_ptr<TSQueryCursor, QueryCursorDeleter>;
using ParserPtr = std::unique_ptr<TSParser, ParserDeleter>;

inline QueryCursorPtr newQueryCursor() {
    return QueryCursorPtr(ts_query_cursor_new());
}

inline bool hasType(TSNode node, std::string_view type) {
    return type == ts_node_type(node);
}

// A piece of a text: its bytes [startByte, endByte) and the points (rows and
// byte columns) where it starts and ends.
struct TextSpan {
    uint32_t startByte = 0;
    uint32_t endByte = 0;
    TSPoint start{0, 0};
    TSPoint end{0, 0};
};

inline TextSpan spanOf(TSNode node) {
    return {ts_node_start_byte(node), ts_node_end_byte(node), ts_node_start_point(node), ts_node_end_point(node)};
}

// The named symbols of a language that have one of a few names, every symbol
// an alias gives such a name included: where a walk meets every node of a
// tree, a test by symbol costs less than hasType.
class SymbolSet {
public:
    SymbolSet(const TSLanguage* language, std::initializer_list<std::string_view> names) {
        const uint32_t count = ts_language_symbol_count(language);
        symbols_.assign(count, false);
        for (TSSymbol symbol = 0; symbol < count; ++symbol) {
            if (ts_language_symbol_type(language, symbol) != TSSymbolTypeRegular) {
                continue;
            }
            const std::string_view name = ts_language_symbol_name(language, symbol);
            for (const std::string_view wanted : names) {
                symbols_[symbol] = symbols_[symbol] || name == wanted;
            }
        }
    }

    bool contains(TSNode node) const { return contains(ts_node_symbol(node)); }
    bool contains(TSSymbol symbol) const { return symbol < symbols_.size() && symbols_[symbol]; }

private:
    std::vector<bool> symbols_;
};

// Whether point `a` comes before point `b`.
inline bool isBefore(TSPoint a, TSPoint b) {
    return a.row < b.row || (a.row == b.row && a.column < b.column);
}

// Move `cursor` to the first child of its node that ends at or after
// `goal`; false, with the cursor left in place, when no child does. The
// runtime's ts_tree_cursor_goto_first_child_for_byte and _for_point go to the
// first child that ends after their goal, never to an empty child at the
// very start; and they give up (and answer that no child does) where they go
// down into a hidden node whose visible children all end before the goal, as
// an element of the document followed by its separator. The child is then
// found by halving the children, and gone to by its first byte, which no
// earlier child ends after.
template <typename EndsBefore>
bool goToFirstChildNotEndingBefore(TSTreeCursor* cursor, EndsBefore&& endsBefore) {
    const TSNode parent = ts_tree_cursor_current_node(cursor);
    const uint32_t count = ts_node_child_count(parent);
    uint32_t low = 0;
    uint32_t high = count;
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        if (endsBefore(ts_node_child(parent, middle))) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low == count) {
        return false;
    }
    const TSNode child = ts_node_child(parent, low);
    const uint32_t start = ts_node_start_byte(child);
    if (ts_node_end_byte(child) > start && ts_tree_cursor_goto_first_child_for_byte(cursor, start) >= 0) {
        if (ts_node_eq(ts_tree_cursor_current_node(cursor), child)) {
            return true;
        }
        ts_tree_cursor_goto_parent(cursor);
    }
    // An empty child (a missing token) is counted to.
    ts_tree_cursor_goto_first_child(cursor);
    for (uint32_t index = 0; index < low; ++index) {
        ts_tree_cursor_goto_next_sibling(cursor);
    }
    return true;
}

inline bool goToFirstChildEndingAtOrAfter(TSTreeCursor* cursor, uint32_t goal) {
    if (goal == 0) {
        return ts_tree_cursor_goto_first_child(cursor);
    }
    return ts_tree_cursor_goto_first_child_for_byte(cursor, goal - 1) >= 0 ||
           goToFirstChildNotEndingBefore(cursor, [goal](TSNode node) { return ts_node_end_byte(node) < goal; });
}

// The point just before `point`: a node ends after it when it ends at or
// after `point`. Not for (0, 0).
inline TSPoint pointBefore(TSPoint point) {
    return point.column > 0 ? TSPoint{point.row, point.column - 1} : TSPoint{point.row - 1, UINT32_MAX};
}

inline bool goToFirstChildEndingAtOrAfter(TSTreeCursor* cursor, TSPoint goal) {
    if (goal.row == 0 && goal.column == 0) {
        return ts_tree_cursor_goto_first_child(cursor);
    }
    return ts_tree_cursor_goto_first_child_for_point(cursor, pointBefore(goal)) >= 0 ||
           goToFirstChildNotEndingBefore(cursor,
                                         [goal](TSNode node) { return isBefore(ts_node_end_point(node), goal); });
}

inline std::string_view captureName(const TSQuery* query, const TSQueryCapture& capture) {
    uint32_t length = 0;
    const char* name = ts_query_capture_name_for_id(query, capture.index, &length);
    return std::string_view(name, length);
}

// Runs `query` over `node` and calls `visit(capture)` for every capture of
// every match, in the order the query cursor reports them.
template <typename Visit>
void forEachCapture(const TSQuery* query, TSNode node, Visit&& visit) {
    QueryCursorPtr cursor = newQueryCursor();
    ts_query_cursor_exec(cursor.get(), query, node);
    TSQueryMatch match;
    while (ts_query_cursor_next_match(cursor.get(), &match)) {
        for (uint16_t i = 0; i < match.capture_count; ++i) {
            visit(match.captures[i]);
        }
    }
}

// The point one column to the right, for the end of a one-column query range.
// At the largest column it stays put: a column that wrapped to 0 would make
// the end (0, 0), which a query cursor reads as "no end", so a position far
// past the end of the first line would match nodes anywhere below it.
inline TSPoint nextColumn(TSPoint point) {
    return TSPoint{point.row, point.column == UINT32_MAX ? point.column : point.column + 1};
}

// Visits every node below `root` (named and anonymous) in document order,
// depth first, without recursion. `visit(node, parent)` returns whether to
// descend into `node`.
template <typename Visit>
void walkTree(TSNode root, Visit&& visit) {
    TSTreeCursor cursor = ts_tree_cursor_new(root);
    std::vector<TSNode> parents{root};
    if (!ts_tree_cursor_goto_first_child(&cursor)) {
        ts_tree_cursor_delete(&cursor);
        return;
    }
    for (;;) {
        const TSNode node = ts_tree_cursor_current_node(&cursor);
        if (visit(node, parents.back()) && ts_tree_cursor_goto_first_child(&cursor)) {
            parents.push_back(node);
            continue;
        }
        while (!ts_tree_cursor_goto_next_sibling(&cursor)) {
            if (parents.size() == 1 || !ts_tree_cursor_goto_parent(&cursor)) {
                ts_tree_cursor_delete(&cursor);
                return;
            }
            parents.pop_back();
        }
    }
}
