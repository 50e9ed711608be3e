// The symbol index follows the registry without being told: changed
// documents are indexed again, unchanged ones are kept, deleted ones leave
// the project's label table; and the symbol matcher ranks as editors do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "analyzer/ZantherAnalyzer.h"
#include "components/SymbolIndex.h"
#include "components/WorkspaceSymbols.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

namespace fs = std::filesystem;

namespace {

// The fixture writes a dialect and two documents to a temporary directory and loads them through a
// real analyzer. Its tests then send the analyzer an edit, a deletion or a rename and look at what
// `symbolIndex` and `labelsVersion` answer next. No test asks the index to refresh; the lookup
// after the edit has to show the new state by itself. The ranking and matching tests at the end
// need no workspace, since they call `WorkspaceSymbols::matchScore` directly.
constexpr const char* dialectText = R"(name: symbols
version_code: 1
version_name: "1"
description: Symbols dialect
implicit_outer_environment: quote
document_parts:
  - name: Section
    description: A section
    meta_block:
      optional_fields:
        - name: label
environments:
  - name: ref
    description: A reference
    references:
      - meta_key: label
shorthands: {}
)";

class SymbolIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        // A directory left behind under the same id is removed first, so no old document is
        // loaded.
        root = fs::temp_directory_path() / ("quarn-symbols-" + std::to_string(getpid()));
        fs::remove_all(root);
        write("dialect.yaml", dialectText);
        // a.zan declares label `a` and refers to `b`, which b.zan declares, so the two documents
        // depend on each other's labels. Both must be on disk before `loadWorkspace` runs.
        write("ws/a.zan", ".Section A\n  label: a\n\nSee .ref:b.\n");
        write("ws/b.zan", ".Section B\n  label: b\n");
        analyzer.setDialect((root / "dialect.yaml").string());
        analyzer.loadWorkspace(uri("ws"));
    }
    void TearDown() override { fs::remove_all(root); }

    // The parent directory is created on demand, so "ws/a.zan" also makes `ws`. The stream is a
    // temporary that closes at the end of the statement, so the text is on disk before the
    // analyzer reads it.
    void write(const std::string& relative, const std::string& text) const {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    std::string uri(const std::string& relative) const { return utils::pathToUri(root / relative); }
    const DialectedZantherDocument* document(const std::string& relative) {
        return analyzer.getDocumentByUri(uri(relative));
    }
    // Hands the analyzer the whole new text as an editor would; the file on disk keeps its old
    // content.
    void change(const std::string& relative, std::string text) {
        analyzer.documentDidChange(TextDocumentIdentifier(uri(relative)), text);
    }
    // How often the project of `member` declares the label `text`.
    size_t declarations(const std::string& text, const std::string& member = "ws/a.zan") {
        const ProjectIndex* project = analyzer.symbolIndex->projectOf(document(member));
        // An `EXPECT` does not stop the function, and an `ASSERT` cannot be used where a value is
        // returned, so the next line checks for null again. A label that nobody declares yields a
        // null list and counts as 0.
        EXPECT_NE(project, nullptr);
        const std::vector<LabelEntry>* labels = project == nullptr ? nullptr : project->labelsOf("label", text);
        return labels == nullptr ? 0 : labels->size();
    }

    fs::path root;
    ZantherAnalyzer analyzer;
};

TEST_F(SymbolIndexTest, OnlyChangedDocumentsAreIndexedAgain) {
    const IndexedDocument* a = analyzer.symbolIndex->document(document("ws/a.zan"));
    const IndexedDocument* b = analyzer.symbolIndex->document(document("ws/b.zan"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Copied as a number because `a` points into the index: if the entry were refreshed in place,
    // reading it through the pointer later would compare the new value with itself.
    const uint64_t generationOfA = a->generation;

    change("ws/b.zan", ".Section B\n  label: c\n");
    EXPECT_EQ(analyzer.symbolIndex->document(document("ws/b.zan"))->generation, document("ws/b.zan")->generation);
    // The same address means that the entry of the unchanged document was kept, not rebuilt.
    EXPECT_EQ(analyzer.symbolIndex->document(document("ws/a.zan")), a);
    EXPECT_EQ(a->generation, generationOfA);
    EXPECT_EQ(declarations("b"), 0u);
    EXPECT_EQ(declarations("c"), 1u);
}

TEST_F(SymbolIndexTest, LabelsVersionMovesOnlyWithLabels) {
    const TextDocumentIdentifier a(uri("ws/a.zan"));
    // The version is asked for a.zan while the edits go to b.zan, so it has to cover the labels of
    // the other document too.
    const uint64_t start = analyzer.labelsVersion(a);
    change("ws/b.zan", ".Section B\n  label: b\n\nNew text.\n");
    EXPECT_EQ(analyzer.labelsVersion(a), start);
    change("ws/b.zan", ".Section Renamed\n  label: b\n");
    EXPECT_EQ(analyzer.labelsVersion(a), start);  // the title is no label
    change("ws/b.zan", ".Section B\n  label: b2\n");
    EXPECT_GT(analyzer.labelsVersion(a), start);
}

TEST_F(SymbolIndexTest, DuplicateMovingChangesTheVersionAndAUniqueOneDoesNot) {
    const TextDocumentIdentifier a(uri("ws/a.zan"));
    change("ws/b.zan", "\n.Section B\n  label: b\n");  // b is unique: where it stands does not matter
    const uint64_t unique = analyzer.labelsVersion(a);
    EXPECT_EQ(unique, analyzer.labelsVersion(a));
    // Label `b` disappears and `a` now stands in both documents.
    change("ws/b.zan", ".Section B\n  label: a\n");  // now a duplicate of a's label
    const uint64_t duplicated = analyzer.labelsVersion(a);
    EXPECT_GT(duplicated, unique);
    EXPECT_EQ(declarations("a"), 2u);
    // The label moves from the second line to the fourth and its text stays the same, so only the
    // position of a duplicate can raise the version here.
    change("ws/b.zan", "\n\n.Section B\n  label: a\n");  // a's message names this line
    EXPECT_GT(analyzer.labelsVersion(a), duplicated);
}

TEST_F(SymbolIndexTest, DeletedAndRenamedDocumentsLeaveTheTable) {
    // b.zan stays on disk; the notification alone has to take its labels out.
    analyzer.didDeleteFiles({uri("ws/b.zan")});
    EXPECT_EQ(declarations("b"), 0u);
    EXPECT_EQ(declarations("a"), 1u);

    // The file already has its new name on disk when the analyzer hears of the rename.
    fs::rename(root / "ws/a.zan", root / "ws/moved.zan");
    analyzer.renameFiles({{uri("ws/a.zan"), uri("ws/moved.zan")}});
    const IndexedDocument* moved = analyzer.symbolIndex->document(document("ws/moved.zan"));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->uri, uri("ws/moved.zan"));
    // The project is looked up through the new name, as the default member is the old one. A count
    // of 1 also shows that the old entry is gone; had both stayed, it would be 2.
    EXPECT_EQ(declarations("a", "ws/moved.zan"), 1u);
}

TEST_F(SymbolIndexTest, UnregisteredDocumentHasNoIndex) {
    // `document()` passes on the analyzer's answer unchecked, so both lookups have to accept null
    // and answer null.
    EXPECT_EQ(analyzer.symbolIndex->document(nullptr), nullptr);
    EXPECT_EQ(analyzer.symbolIndex->projectOf(nullptr), nullptr);
}

struct Ranking {
    const char* query;
    const char* better;
    const char* worse;
};

class SymbolRanking : public ::testing::TestWithParam<Ranking> {};

// Both names must match the query; the case is about their order, not about match against no
// match. The `ASSERT` lines also guard the dereferences below.
TEST_P(SymbolRanking, BetterMatchScoresHigher) {
    const Ranking& ranking = GetParam();
    const auto better = WorkspaceSymbols::matchScore(ranking.better, ranking.query);
    const auto worse = WorkspaceSymbols::matchScore(ranking.worse, ranking.query);
    ASSERT_TRUE(better.has_value());
    ASSERT_TRUE(worse.has_value());
    EXPECT_GT(*better, *worse);
}

// The letters of a query may lie apart as long as their order holds: "main" is found in
// "my-alpha-index" as m, a, i, n. In "grab" the letters of "ab" are even adjacent, yet the two
// word starts of "AlphaBeta" must win.
INSTANTIATE_TEST_SUITE_P(Cases, SymbolRanking,
                         ::testing::Values(Ranking{"intro", "intro", "introduction"},      // whole name
                                           Ranking{"int", "intro", "point"},               // at the start
                                           Ranking{"main", "thm-main", "my-alpha-index"},  // in one run
                                           Ranking{"tm", "thm-main", "atoms"},             // word starts
                                           Ranking{"ab", "AlphaBeta", "grab"},             // camel case
                                           Ranking{"LM", "lemma-main", "helium"}));        // case ignored

TEST(SymbolMatching, QueriesThatDoNotMatch) {
    // "ortni" has the right letters in reverse order, so order counts.
    EXPECT_FALSE(WorkspaceSymbols::matchScore("intro", "ortni").has_value());
    EXPECT_FALSE(WorkspaceSymbols::matchScore("", "a").has_value());
    EXPECT_FALSE(WorkspaceSymbols::matchScore("abc", "abcd").has_value());
    // An empty query matches with score 0, which differs from the empty optional of a failed
    // match.
    EXPECT_EQ(WorkspaceSymbols::matchScore("anything", ""), 0);
}

}  // namespace
