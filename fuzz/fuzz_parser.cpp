// The Zanther parser alone on arbitrary bytes: parsing must finish, and every
// node must lie inside the input and inside its parent.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "document/TreeSitter.h"

namespace {

struct ByteRange {
    uint32_t start;
    uint32_t end;
};

ByteRange rangeOf(TSNode node) {
    return ByteRange{ts_node_start_byte(node), ts_node_end_byte(node)};
}

[[noreturn]] void fail(const char* what, TSNode node, ByteRange outer) {
    std::fprintf(stderr, "%s: node '%s' [%u, %u) outside [%u, %u)\n", what, ts_node_type(node),
                 ts_node_start_byte(node), ts_node_end_byte(node), outer.start, outer.end);
    std::abort();
}

// Walks the tree with a cursor (no recursion: fuzzed input nests deeply) and
// checks that each node's byte range nests in its parent's, the root's in the input.
void checkNesting(TSNode root, uint32_t inputSize) {
    TSTreeCursor cursor = ts_tree_cursor_new(root);
    std::vector<ByteRange> enclosing{ByteRange{0, inputSize}};
    for (;;) {
        const TSNode node = ts_tree_cursor_current_node(&cursor);
        const ByteRange range = rangeOf(node);
        const ByteRange outer = enclosing.back();
        if (range.start > range.end || range.start < outer.start || range.end > outer.end) {
            fail("nesting", node, outer);
        }
        if (ts_tree_cursor_goto_first_child(&cursor)) {
            enclosing.push_back(range);
            continue;
        }
        while (!ts_tree_cursor_goto_next_sibling(&cursor)) {
            if (!ts_tree_cursor_goto_parent(&cursor)) {
                ts_tree_cursor_delete(&cursor);
                return;
            }
            enclosing.pop_back();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ParserPtr parser = [] {
        ParserPtr created(ts_parser_new());
        ts_parser_set_language(created.get(), tree_sitter_zanther());
        return created;
    }();
    const TreePtr tree(ts_parser_parse_string(parser.get(), nullptr, reinterpret_cast<const char*>(data),
                                              static_cast<uint32_t>(size)));
    if (!tree) {
        std::fprintf(stderr, "parsing returned no tree\n");
        std::abort();
    }
    checkNesting(ts_tree_root_node(tree.get()), static_cast<uint32_t>(size));
    return 0;
}
