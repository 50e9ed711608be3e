/*
 * Answers a tree-sitter query made only of node types by looking up each node's symbol in a table.
 * The constructor cuts the query text into patterns, reads each with a small hand-written reader
 * and gathers capture indices by type name, then spreads them over a table indexed by symbol. The
 * lookup and the search for a first capture read only that table. One pattern of another form
 * makes the whole query not simple and leaves the table empty, so lookups then find nothing.
 */
#include "document/NodeTypeQuery.h"

#include <cctype>
#include <cstring>

namespace {

// The symbol the runtime gives error nodes.
constexpr TSSymbol errorSymbol = static_cast<TSSymbol>(-1);

bool isNameCharacter(char c) {
    // The cast is needed because isalnum is undefined for the negative values a signed char can
    // hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
}

// A pattern's text without its comments (from ";" to the end of the line).
std::string withoutComments(std::string_view text) {
    std::string kept;
    bool comment = false;
    for (const char c : text) {
        if (c == ';') {
            comment = true;
        } else if (c == '\n') {
            // The flag falls before the test below, so the newline itself is kept and still
            // separates the tokens of two lines.
            comment = false;
        }
        if (!comment) {
            kept.push_back(c);
        }
    }
    return kept;
}

class PatternReader {
public:
    explicit PatternReader(std::string_view text) : text(text) {}

    void skipSpace() {
        while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position]))) ++position;
    }
    // On a mismatch only the white space is consumed, so the caller can go on to try something
    // else.
    bool take(char c) {
        skipSpace();
        if (position < text.size() && text[position] == c) {
            ++position;
            return true;
        }
        return false;
    }
    std::string_view name() {
        skipSpace();
        const size_t start = position;
        while (position < text.size() && isNameCharacter(text[position])) ++position;
        return text.substr(start, position - start);
    }
    bool atEnd() {
        skipSpace();
        return position == text.size();
    }

private:
    std::string_view text;
    size_t position = 0;
};

// `found` tells a missing name from a real capture, since 0 is a valid index.
uint32_t captureIndex(const TSQuery* query, std::string_view name, bool& found) {
    const uint32_t count = ts_query_capture_count(query);
    for (uint32_t index = 0; index < count; ++index) {
        uint32_t length = 0;
        const char* captureName = ts_query_capture_name_for_id(query, index, &length);
        if (std::string_view(captureName, length) == name) {
            found = true;
            return index;
        }
    }
    found = false;
    return 0;
}

// Whether the node lies partly between the points (bytes are not bounded),
// as a query cursor takes it: an empty node at the start lies there.
bool precedes(TSNode node, TSPoint start) {
    // A node from (1, 0) to (2, 0) precedes a start of (2, 0), while an empty node at (2, 0) does
    // not.
    const TSPoint end = ts_node_end_point(node);
    const bool empty = ts_node_start_byte(node) == ts_node_end_byte(node);
    return isBefore(end, start) || (!empty && end.row == start.row && end.column == start.column);
}

bool follows(TSNode node, TSPoint end) {
    const TSPoint start = ts_node_start_point(node);
    return start.row > end.row || (start.row == end.row && start.column >= end.column);
}

}  // namespace

NodeTypeQuery::NodeTypeQuery(const TSQuery* query, std::string_view text, const TSLanguage* language) {
    std::unordered_map<std::string, std::vector<uint32_t>> capturesByType;
    const uint32_t patterns = ts_query_pattern_count(query);
    for (uint32_t pattern = 0; pattern < patterns && simple_; ++pattern) {
        const uint32_t start = ts_query_start_byte_for_pattern(query, pattern);
        // The slice runs up to the next pattern, so comments written between the two fall into it
        // and have to be stripped.
        const uint32_t end = pattern + 1 < patterns ? ts_query_start_byte_for_pattern(query, pattern + 1)
                                                    : static_cast<uint32_t>(text.size());
        uint32_t predicateSteps = 0;
        ts_query_predicates_for_pattern(query, pattern, &predicateSteps);
        if (start > end || end > text.size() || predicateSteps > 0) {
            simple_ = false;
            break;
        }
        // Kept in a named string because the reader and `type` are views into it.
        const std::string patternText = withoutComments(text.substr(start, end - start));
        PatternReader reader(patternText);
        std::string_view type;
        // "(a (b) @x)" fails here at the second "(".
        if (!reader.take('(') || (type = reader.name()).empty() || !reader.take(')')) {
            simple_ = false;
            break;
        }
        // Patterns of the same type share one list, so "(a) @x (a) @y" gives a the captures x,
        // then y.
        std::vector<uint32_t>& captures = capturesByType[std::string(type)];
        while (simple_ && reader.take('@')) {
            bool found = false;
            const uint32_t index = captureIndex(query, reader.name(), found);
            simple_ = found;
            // An unknown name pushes 0 here, but simple_ is then false and the table is never
            // filled.
            captures.push_back(index);
        }
        simple_ = simple_ && reader.atEnd();
    }
    if (!simple_) {
        return;
    }
    // Error nodes have a symbol of their own beyond the language's symbols.
    capturesBySymbol_.resize(ts_language_symbol_count(language) + 1);
    // With 200 symbols the table has 201 slots: this loop fills 0 to 199 and leaves the last for
    // errors. Symbols that share a name each get the list.
    for (TSSymbol symbol = 0; symbol + 1u < capturesBySymbol_.size(); ++symbol) {
        const auto found = capturesByType.find(ts_language_symbol_name(language, symbol));
        if (found != capturesByType.end()) {
            capturesBySymbol_[symbol] = found->second;
        }
    }
    const auto errors = capturesByType.find("ERROR");
    if (errors != capturesByType.end()) {
        capturesBySymbol_.back() = errors->second;
    }
}

const std::vector<uint32_t>* NodeTypeQuery::capturesOf(TSSymbol symbol) const {
    if (symbol == errorSymbol) {
        // With an empty table the subtraction wraps to the largest symbol, and the bounds check
        // below returns null.
        symbol = static_cast<TSSymbol>(capturesBySymbol_.size() - 1);
    }
    if (symbol >= capturesBySymbol_.size() || capturesBySymbol_[symbol].empty()) {
        return nullptr;
    }
    return &capturesBySymbol_[symbol];
}

std::optional<TSNode> NodeTypeQuery::firstCapture(TSNode root, TSPoint start, TSPoint end) const {
    if (end.row == 0 && end.column == 0) {
        end = TSPoint{UINT32_MAX, UINT32_MAX};
    }
    TSTreeCursor cursor = ts_tree_cursor_new(root);
    std::optional<TSNode> first;
    for (;;) {
        const TSNode node = ts_tree_cursor_current_node(&cursor);
        if (follows(node, end)) {
            break;  // and so do all the nodes after it
        }
        const bool inside = !precedes(node, start);
        if (inside && capturesOf(node) != nullptr) {
            first = node;
            break;
        }
        // A node that ends before the start is passed over with its whole subtree, since its
        // children end no later than it does.
        if (inside && ts_tree_cursor_goto_first_child(&cursor)) {
            continue;
        }
        bool moved = ts_tree_cursor_goto_next_sibling(&cursor);
        // Climbs until some ancestor has a next sibling; ancestors were tested on the way down and
        // are not tested again.
        while (!moved && ts_tree_cursor_goto_parent(&cursor)) {
            moved = ts_tree_cursor_goto_next_sibling(&cursor);
        }
        if (!moved) {
            break;
        }
    }
    // Each exit from the loop is a break, so the cursor is freed here exactly once.
    ts_tree_cursor_delete(&cursor);
    return first;
}
