// The query tables of the linter, folder, hoverer and highlighter: each
// component compiles exactly its own table, and a bad entry stops construction.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "components/Folder.h"
#include "components/Highlighter.h"
#include "components/Hoverer.h"
#include "components/Linter.h"
#include "query_names.h"

namespace {

std::set<std::string> tableNames(const QueryTable& table) {
    std::set<std::string> names;
    for (const auto& [name, entry] : table) {
        names.insert(name);
    }
    return names;
}

template <typename T>
void expectExactlyItsTable(const std::set<std::string>& expected) {
    T component(nullptr);
    EXPECT_EQ(tableNames(component.getQueryStringByName()), expected);
    EXPECT_EQ(compiledNames(component), expected);
}

// A component whose one query names a node type the grammar does not have.
class BrokenComponent : public Component {
public:
    BrokenComponent() : Component(nullptr) { prepareQueries(); }
    const QueryTable& getQueryStringByName() const override { return table; }

    static const QueryTable table;
};

const QueryTable BrokenComponent::table = {
    {"brokenQuery", {tree_sitter_zanther(), "(no_such_node) @node"}},
};

}  // namespace

TEST(ComponentQueries, EachComponentCompilesExactlyItsTable) {
    expectExactlyItsTable<Linter>({"errorNodesQuery"});
    expectExactlyItsTable<Folder>({"foldableTypesQuery"});
    expectExactlyItsTable<Hoverer>({"hoverableNodesQuery"});
    expectExactlyItsTable<Highlighter>({"zantherHighlightQuery", "yamlHighlightQuery"});
}

TEST(ComponentQueries, NameConstantsAreTheirOwnIdentifiers) {
    EXPECT_EQ(Linter::errorNodesQuery, "errorNodesQuery");
    EXPECT_EQ(Folder::foldableTypesQuery, "foldableTypesQuery");
    EXPECT_EQ(Hoverer::hoverableNodesQuery, "hoverableNodesQuery");
    EXPECT_EQ(Highlighter::zantherHighlightQuery, "zantherHighlightQuery");
    EXPECT_EQ(Highlighter::yamlHighlightQuery, "yamlHighlightQuery");
}

TEST(ComponentQueries, BadEntryFailsConstructionNamingIt) {
    try {
        BrokenComponent component;
        FAIL() << "construction should have thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Error compiling query 'brokenQuery'", 0), 0u) << error.what();
    }
}

// The highlighter's Zanther query keeps its switched-off patterns as comments:
// only the include and file-name patterns take effect.
TEST(ComponentHighlighter, ZantherQueryHasOnlyIncludePatterns) {
    Highlighter highlighter(nullptr);
    const TSQuery* zantherQuery = highlighter.query(Highlighter::zantherHighlightQuery);
    ASSERT_EQ(ts_query_pattern_count(zantherQuery), 2u);
    ASSERT_EQ(ts_query_capture_count(zantherQuery), 2u);
    uint32_t length = 0;
    EXPECT_EQ(std::string(ts_query_capture_name_for_id(zantherQuery, 0, &length)), "keyword");
    EXPECT_EQ(std::string(ts_query_capture_name_for_id(zantherQuery, 1, &length)), "string");
}

// The YAML query captures exactly the nine token types a legend can name.
TEST(ComponentHighlighter, YamlCapturesAreTheTokenTypes) {
    Highlighter highlighter(nullptr);
    const TSQuery* yamlQuery = highlighter.query(Highlighter::yamlHighlightQuery);
    std::set<std::string> captures;
    for (uint32_t id = 0; id < ts_query_capture_count(yamlQuery); ++id) {
        uint32_t length = 0;
        const char* name = ts_query_capture_name_for_id(yamlQuery, id, &length);
        captures.insert(std::string(name, length));
    }
    EXPECT_EQ(captures, std::set<std::string>({"keyword", "string", "property", "enum", "number", "comment", "type",
                                               "modifier", "operator"}));
}
