// The editing components: their query tables, the engine's token legend and
// the edit between two token encodings.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "components/Highlighter.h"
#include "components/Linker.h"
#include "components/ReferenceHoverer.h"
#include "components/StructureCompleter.h"
#include "components/StructureHighlighter.h"
#include "query_names.h"

namespace {

// Every capture name of every query of `component`.
std::set<std::string> captureNames(const Component& component) {
    // A set, so a name captured by several queries, or by several patterns of one query, is kept
    // once.
    std::set<std::string> names;
    for (const auto& [name, compiled] : component.queries) {
        for (uint32_t i = 0; i < ts_query_capture_count(compiled.get()); ++i) {
            uint32_t length = 0;
            const char* capture = ts_query_capture_name_for_id(compiled.get(), i, &length);
            // The length comes back through the out parameter, so the string is built from it and
            // not from a terminator.
            names.insert(std::string(capture, length));
        }
    }
    return names;
}

// Plays the client's part: `tokens` is a copy, and the edits are applied in order, each start
// counted in the array as the edits before it left it. Each edit's range must lie inside that
// array. With start 7, one deletion and data {5}, the eighth integer is replaced by 5.
std::vector<int> applied(std::vector<int> tokens, const std::vector<SemanticTokensEdit>& edits) {
    for (const SemanticTokensEdit& edit : edits) {
        const auto start = tokens.begin() + edit.start;
        tokens.erase(start, start + edit.delete_count);
        // `erase` invalidates `start`, so the position is computed again from `begin()`.
        tokens.insert(tokens.begin() + edit.start, edit.data.begin(), edit.data.end());
    }
    return tokens;
}

}  // namespace

TEST(EditingComponents, EachCompilesExactlyItsTable) {
    EXPECT_EQ(compiledNames(StructureHighlighter(nullptr)), std::set<std::string>{"structureHighlightQuery"});
    EXPECT_EQ(compiledNames(ReferenceHoverer(nullptr)), std::set<std::string>{"includeFileNameQuery"});
    EXPECT_EQ(compiledNames(Linker(nullptr)), std::set<std::string>{"includeFileNameQuery"});
    EXPECT_TRUE(compiledNames(StructureCompleter(nullptr)).empty());
}

// A token type the legend lacks would be encoded as the legend's first name
// (or, for structure tokens, left out): every capture must be in it.
TEST(EditingComponents, LegendHoldsEveryTokenTypeTheQueriesCapture) {
    const std::vector<std::string>& legend = StructureHighlighter::legendTokenTypes;
    std::set<std::string> captured = captureNames(StructureHighlighter(nullptr));
    const std::set<std::string> core = captureNames(Highlighter(nullptr));
    captured.insert(core.begin(), core.end());
    // Added by hand, so the legend must hold it whether or not a query captures it.
    captured.insert("comment");
    for (const std::string& name : captured) {
        EXPECT_NE(std::find(legend.begin(), legend.end(), name), legend.end()) << name;
    }
    // The sizes differ if a name is listed twice; a token type is sent as its index in the legend,
    // so each name needs one index.
    EXPECT_EQ(std::set<std::string>(legend.begin(), legend.end()).size(), legend.size());
    // Modifiers are sent as a bit set, one bit per legend entry, which must fit in 32 bits.
    EXPECT_LE(StructureHighlighter::legendTokenModifiers.size(), 32u);
}

struct EditCase {
    const char* name;
    std::vector<int> previous;
    std::vector<int> current;
    // Start and delete count are in integers of the flat array, not in tokens of five; they and
    // `data` go unread when both encodings are equal.
    uint32_t start;
    uint32_t deleteCount;
    std::vector<int> data;
};

class TokenEdits : public testing::TestWithParam<EditCase> {};

TEST_P(TokenEdits, OneEditBetweenCommonStartAndEnd) {
    const EditCase& c = GetParam();
    const std::vector<SemanticTokensEdit> edits = StructureHighlighter::tokenEdits(c.previous, c.current);
    // Replacing the whole array would pass this too, so the checks below also pin the edit's exact
    // extent.
    EXPECT_EQ(applied(c.previous, edits), c.current);
    if (c.previous == c.current) {
        EXPECT_TRUE(edits.empty());
        return;
    }
    // Fatal, because `edits[0]` is read next.
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].start, c.start);
    EXPECT_EQ(edits[0].delete_count, c.deleteCount);
    EXPECT_EQ(edits[0].data, c.data);
}

// In "changedInside", seven integers match at the start and two at the end, so 10 - 7 - 2 = 1 is
// replaced at 7. The case names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, TokenEdits,
    testing::Values(EditCase{"equal", {0, 1, 2, 3, 0}, {0, 1, 2, 3, 0}, 0, 0, {}},
                    EditCase{"bothEmpty", {}, {}, 0, 0, {}},
                    EditCase{
                        "changedInside", {0, 1, 2, 3, 0, 1, 0, 4, 2, 0}, {0, 1, 2, 3, 0, 1, 0, 5, 2, 0}, 7, 1, {5}},
                    EditCase{"appended", {0, 1, 2, 3, 0}, {0, 1, 2, 3, 0, 1, 0, 4, 2, 0}, 5, 0, {1, 0, 4, 2, 0}},
                    EditCase{"removedAtStart", {2, 0, 1, 1, 0, 0, 4, 1, 1, 0}, {0, 4, 1, 1, 0}, 0, 5, {}},
                    EditCase{"toEmpty", {0, 1, 2, 3, 0}, {}, 0, 5, {}},
                    EditCase{"fromEmpty", {}, {0, 1, 2, 3, 0}, 0, 0, {0, 1, 2, 3, 0}},
                    // The common end never overlaps the common start.
                    EditCase{"repeatedValues", {1, 1, 1}, {1, 1, 1, 1}, 3, 0, {1}}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });
