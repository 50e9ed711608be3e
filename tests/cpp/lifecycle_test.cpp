// An analyzer's whole life: every object it creates on the way (parser,
// components, dialect managers, documents and their trees) must be released
// by the time it is destroyed. Under the sanitizer build (`make asan-test`,
// detect_leaks=1) LeakSanitizer checks that at exit of the test binary; the
// assertions here check that each step did what it should, so that the life
// really passes through every state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

namespace fs = std::filesystem;

namespace {

// The key label is what the field see, the environment ref and the shorthand hash refer to, so a
// label can be reached in three ways. The tests count on that when they ask for the references of
// one.
constexpr const char* dialectText = R"(name: life
version_code: 1
version_name: "1"
description: Lifecycle dialect
implicit_outer_environment: quote
document_parts:
  - name: Section
    description: A section
    meta_block:
      optional_fields:
        - name: label
        - name: see
          references:
            - meta_key: label
environments:
  - name: ref
    description: A reference
    references:
      - meta_key: label
shorthands:
  hash:
    description: By hash
    references:
      - meta_key: label
)";

// Positions in the tests count lines and columns of this text from zero: (4, 9) is the o of "one"
// in the label line. A line added above it would move that place.
constexpr const char* chapterText =
    ".include part.zan\n"
    "\n"
    "\n"
    ".Section One\n"
    "  label: one\n"
    "\n"
    "See .ref:two and \"x\"#one.\n";

// Its field see points back at the chapter's label, which makes references cross files in both
// directions. The nested project test writes the same text to i.zan.
constexpr const char* partText =
    ".Section Two\n"
    "  label: two\n"
    "  see: one\n";

// A workspace in a temporary folder: a project "book" (with a
// Zanfile) holding two documents, one document outside every project, and two
// dialect files beside the workspace.
class Lifecycle : public ::testing::Test {
protected:
    // The process id keeps test binaries running at the same time apart. The folder is cleared
    // first because an earlier run under the same id may have left files behind.
    void SetUp() override {
        root = fs::temp_directory_path() / ("quarn-lifecycle-" + std::to_string(getpid()));
        fs::remove_all(root);
        write("dialect-a.yaml", dialectText);
        // The raw text ends with a line feed, so zobjects starts at column zero as one more
        // top-level key. That gives a second valid dialect which differs from the first.
        write("dialect-b.yaml", std::string(dialectText) + "zobjects:\n  - name: Note\n    description: A note\n");
        write("workspace/book/Zanfile", "");
        write("workspace/book/chapter.zan", chapterText);
        write("workspace/book/part.zan", partText);
        write("workspace/loose.zan", ".Section Loose\n\n%  a comment\n");
    }
    // Runs after the test body even when an ASSERT left it early, so the folder does not pile up.
    void TearDown() override { fs::remove_all(root); }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // when this returns. Binary mode keeps the bytes as given.
    void write(const std::string& relative, const std::string& text) const {
        const fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string path(const std::string& relative) const { return (root / relative).string(); }
    std::string uri(const std::string& relative) const { return utils::pathToUri(root / relative); }
    TextDocumentIdentifier document(const std::string& relative) const { return TextDocumentIdentifier(uri(relative)); }

    fs::path root;
};

TEST_F(Lifecycle, FullLifeReleasesEverything) {
    // Held by a pointer so that the last step can destroy the analyzer at a chosen point, with the
    // workspace still on disk.
    auto analyzer = std::make_unique<ZantherAnalyzer>();
    analyzer->setDialect(path("dialect-a.yaml"));
    // The first dialect is replaced before a document has been loaded under it, the case where no
    // document shares it.
    analyzer->setDialect(path("dialect-b.yaml"));
    // The failed load must throw and leave an analyzer that can carry on with the rest of its
    // life.
    EXPECT_THROW(analyzer->setDialect(path("missing.yaml")), std::exception);
    analyzer->setTokenTypes({"keyword", "string", "property", "comment"});
    analyzer->setTokenModifiers({});

    analyzer->loadWorkspace(uri("workspace"));
    ASSERT_NE(analyzer->getDocumentByUri(uri("workspace/book/chapter.zan")), nullptr);
    ASSERT_NE(analyzer->getDocumentByUri(uri("workspace/loose.zan")), nullptr);

    // Documents loaded under dialect b keep it alive after a is set again.
    analyzer->setDialect(path("dialect-a.yaml"));
    const TextDocumentIdentifier chapter = document("workspace/book/chapter.zan");
    analyzer->documentDidChange(chapter, std::string(chapterText) + "\n\n.Section Three\n  label: three\n");
    EXPECT_FALSE(analyzer->semanticTokens(chapter).empty());
    EXPECT_FALSE(analyzer->foldingRanges(chapter).empty());
    // Run for the objects it creates; what it reports is not checked here.
    analyzer->diagnose(chapter);
    // The three are the label itself, see in part.zan and the shorthand #one on the chapter's last
    // line. The .ref there names two and does not count.
    EXPECT_EQ(analyzer->references(ReferenceParams(chapter, Position(4, 9), true)).size(), 3u);
    EXPECT_FALSE(analyzer->rename(RenameParams(chapter, Position(4, 9), "first")).changes.empty());

    // The loose document is loaded again, replacing the registered one.
    analyzer->loadWorkspace(uri("workspace"));

    // The file moves on disk before the analyzer hears of it. The loose document is renamed in the
    // call alone, to an extension that is not .zan, and must no longer be found under its old URI.
    fs::rename(path("workspace/book/part.zan"), path("workspace/book/moved.zan"));
    analyzer->renameFiles({{uri("workspace/book/part.zan"), uri("workspace/book/moved.zan")},
                           {uri("workspace/loose.zan"), uri("workspace/loose.txt")}});
    EXPECT_EQ(analyzer->getDocumentByUri(uri("workspace/book/part.zan")), nullptr);
    EXPECT_NE(analyzer->getDocumentByUri(uri("workspace/book/moved.zan")), nullptr);
    EXPECT_EQ(analyzer->getDocumentByUri(uri("workspace/loose.zan")), nullptr);

    // Both files stay on disk; only the analyzer is told they are gone. That is why chapter.zan
    // can be opened again below.
    analyzer->didDeleteFiles({uri("workspace/book/moved.zan"), uri("workspace/book/chapter.zan")});
    EXPECT_EQ(analyzer->getDocumentByUri(uri("workspace/book/chapter.zan")), nullptr);

    analyzer->openDocument(document("workspace/book/chapter.zan"));
    EXPECT_NE(analyzer->getDocumentByUri(uri("workspace/book/chapter.zan")), nullptr);
    // Destroys the analyzer while it holds a document that was deleted and opened anew.
    analyzer.reset();
}

// Compares addresses and never reads the document, so a test can still ask for one whose path has
// been deleted.
bool holds(const std::vector<DialectedZantherDocument*>& documents, const DialectedZantherDocument* document) {
    return std::find(documents.begin(), documents.end(), document) != documents.end();
}

// One document per path, shared by nested projects, handed from path to path
// by simultaneous moves, a folder rename and a deletion.
TEST_F(Lifecycle, NestedProjectsShareDocumentsThroughMovesAndDeletion) {
    // SetUp has already written the project book. This second Zanfile lies inside it, so the files
    // in inner belong to both projects, and it must be there before the workspace is loaded.
    write("workspace/book/inner/Zanfile", "");
    write("workspace/book/inner/i.zan", partText);
    write("workspace/book/inner/j.zan", ".Section J\n");
    ZantherAnalyzer analyzer;
    analyzer.setDialect(path("dialect-a.yaml"));
    analyzer.loadWorkspace(uri("workspace"));
    const DialectedZantherDocument* chapter = analyzer.getDocumentByUri(uri("workspace/book/chapter.zan"));
    // These pointers are kept through the moves below, which must carry the same objects to new
    // paths instead of loading new ones.
    DialectedZantherDocument* i = analyzer.getDocumentByUri(uri("workspace/book/inner/i.zan"));
    DialectedZantherDocument* j = analyzer.getDocumentByUri(uri("workspace/book/inner/j.zan"));
    ASSERT_TRUE(chapter != nullptr && i != nullptr && j != nullptr);
    EXPECT_TRUE(holds(analyzer.getDocumentsFromTheSameProject(chapter), i));

    // A swap within one call. Done one after the other, the first move would land on the path j
    // still holds, so both must be taken as happening at once.
    analyzer.renameFiles({{uri("workspace/book/inner/i.zan"), uri("workspace/book/inner/j.zan")},
                          {uri("workspace/book/inner/j.zan"), uri("workspace/book/inner/i.zan")}});
    EXPECT_EQ(analyzer.getDocumentByUri(uri("workspace/book/inner/j.zan")), i);
    EXPECT_EQ(analyzer.getDocumentByUri(uri("workspace/book/inner/i.zan")), j);
    EXPECT_EQ(i->documentPath, path("workspace/book/inner/j.zan"));

    // Names the folder, not its documents. After the swap i lies at inner/j.zan, so it must turn
    // up at part2/j.zan and stay in the same project as the chapter and j.
    analyzer.renameFiles({{uri("workspace/book/inner"), uri("workspace/book/part2")}});
    EXPECT_EQ(analyzer.getDocumentByUri(uri("workspace/book/part2/j.zan")), i);
    EXPECT_EQ(analyzer.getDocumentByUri(uri("workspace/book/inner/j.zan")), nullptr);
    EXPECT_TRUE(holds(analyzer.getDocumentsFromTheSameProject(chapter), i));
    EXPECT_TRUE(holds(analyzer.getDocumentsFromTheSameProject(i), j));

    // After the two moves this path belongs to i, so i must leave the project while j stays.
    analyzer.didDeleteFiles({uri("workspace/book/part2/j.zan")});
    EXPECT_EQ(analyzer.getDocumentByUri(uri("workspace/book/part2/j.zan")), nullptr);
    EXPECT_FALSE(holds(analyzer.getDocumentsFromTheSameProject(chapter), i));
    EXPECT_TRUE(holds(analyzer.getDocumentsFromTheSameProject(chapter), j));
}

// At the end of the body the analyzer holds documents loaded under dialect a and one opened under
// b, and both dialects must be released with it.
TEST_F(Lifecycle, DestroyedWithDocumentsOfReplacedDialects) {
    ZantherAnalyzer analyzer;
    analyzer.setDialect(path("dialect-a.yaml"));
    analyzer.loadWorkspace(uri("workspace"));
    analyzer.setDialect(path("dialect-b.yaml"));
    analyzer.openDocument(document("workspace/elsewhere.zan"));  // unreadable: loads as the empty text
    const DialectedZantherDocument* chapter = analyzer.getDocumentByUri(uri("workspace/book/chapter.zan"));
    ASSERT_NE(chapter, nullptr);
    // Setting a dialect does not move loaded documents to it: the chapter keeps the manager it was
    // loaded with.
    EXPECT_NE(chapter->dialectManager, analyzer.dialectManager);
}

// No dialect is ever set, so the destructor meets the members as the constructor left them.
TEST_F(Lifecycle, ConstructedAndDestroyedOnly) {
    ZantherAnalyzer analyzer;
}

}  // namespace
