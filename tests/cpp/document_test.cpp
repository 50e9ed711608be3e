// Documents: meta-block extraction by the parser, the document's derived
// state (comment lines, meta blocks by line, reading its file), and the
// dialected document's index of labels and its search for references.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dialect/DialectManager.h"
#include "document/DialectedZantherDocument.h"
#include "document/Parser.h"
#include "document/ZantherDocument.h"
#include "document/utils.h"

static void PrintTo(const CommentLine& line, std::ostream* out) {
    *out << "{line " << line.lineNumber << ", length " << line.length << "}";
}

static bool operator==(const CommentLine& left, const CommentLine& right) {
    return left.lineNumber == right.lineNumber && left.length == right.length;
}

namespace {

namespace fs = std::filesystem;

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
        : path(fs::temp_directory_path() /
               ("quarn_document_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++))) {
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    fs::path write(const std::string& name, const std::string& text) const {
        const fs::path file = path / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    const fs::path path;

private:
    static inline int counter = 0;
};

// The S-expression of a tree, shown when a test about it fails.
std::string treeString(const TSTree* tree) {
    char* text = ts_node_string(ts_tree_root_node(tree));
    std::string result(text);
    std::free(text);
    return result;
}

bool hasErrorNode(TSNode node) {
    return ts_node_has_error(node);
}

// ---------------------------------------------------------------------------
// Parser

class ParserMetas : public testing::Test {
protected:
    std::vector<std::unique_ptr<MetaContext>> metasOf(const std::string& source) {
        tree = parser.parseZanther(source);
        return parser.parseMetas(tree.get(), source);
    }

    Parser parser;
    TreePtr tree;
};

// Only flow collections count towards the nesting limit: brackets inside
// quoted scalars (escaped quotes included) and comments do not.
TEST_F(ParserMetas, FlowNestingBeyondTheLimitIsRefused) {
    const int limit = MetaContext::maxFlowNesting;
    const std::string deep = std::string(limit + 1, '[') + std::string(limit + 1, ']');
    const struct {
        std::string value;
        bool refused;
    } cases[] = {
        {std::string(limit, '[') + std::string(limit, ']'), false},
        {deep, true},
        {"\"" + deep + "\"", false},
        {"\"a \\\" " + deep + "\"", false},
        {"'it''s " + deep + "'", false},
        {"x # " + deep, false},
        {"{a: " + deep + "}", true},
    };
    for (const auto& testCase : cases) {
        const auto metas = metasOf(".Section A\n  label: " + testCase.value + "\n\nText.\n");
        ASSERT_EQ(metas.size(), 1u);
        EXPECT_EQ(metas[0]->nestedTooDeeply, testCase.refused) << testCase.value.substr(0, 20);
        const TSNode root = ts_tree_root_node(metas[0]->tree.get());
        EXPECT_EQ(ts_node_end_byte(root) == 0, testCase.refused) << testCase.value.substr(0, 20);
    }
}

TEST_F(ParserMetas, DocumentWithoutMetaBlocksHasNone) {
    EXPECT_TRUE(metasOf(".Section A\n\nText .ref:x and \"y\"#z.\n\n\n.Theorem:\n\n  Body.\n").empty());
    EXPECT_TRUE(metasOf("").empty());
}

struct OwnerCase {
    const char* name;
    std::string source;
    std::string structureType;
    std::string structureName;
    uint32_t lineOffset;
    std::string yaml;  // the block's text, from the line break before its first line
};

class ParserMetaOwners : public ParserMetas, public testing::WithParamInterface<OwnerCase> {};

TEST_P(ParserMetaOwners, BlockKnowsItsStructureAndPlace) {
    const OwnerCase& owner = GetParam();
    const auto metas = metasOf(owner.source);
    SCOPED_TRACE(treeString(tree.get()));
    ASSERT_EQ(metas.size(), 1u);
    const MetaContext& meta = *metas[0];
    EXPECT_EQ(meta.structureType, owner.structureType);
    EXPECT_EQ(meta.structureName, owner.structureName);
    EXPECT_EQ(meta.lineOffset, owner.lineOffset);
    EXPECT_EQ(owner.source.substr(meta.byteOffset, owner.yaml.size()), owner.yaml);
    EXPECT_FALSE(hasErrorNode(ts_tree_root_node(meta.tree.get()))) << treeString(meta.tree.get());
}

INSTANTIATE_TEST_SUITE_P(
    Owners, ParserMetaOwners,
    testing::Values(OwnerCase{"DocumentPart", ".Chapter One\n  label: c1\n\nText.\n", "document_part", "Chapter", 0,
                              "\n  label: c1"},
                    OwnerCase{"Zobject", ".Section A\n\n.Theorem:\n  label: t1\n\n  Body.\n", "zobject", "Theorem", 2,
                              "\n  label: t1"},
                    OwnerCase{"ClassicOuterEnvironment", ".Section A\n\n.quote:\n  source: q\n\n  Inside.\n",
                              "outer_environment", "quote", 2, "\n  source: q"},
                    OwnerCase{"FragileOuterEnvironment", ".Section A\n\n!code:\n  lang: zan\n\n  let x = 1;\n",
                              "outer_environment", "code", 2, "\n  lang: zan"},
                    OwnerCase{"TextBlock", ".Section A\n\nFirst line.\nSecond line.\n  label: p1\n", "text_block", "",
                              3, "\n  label: p1"}),
    [](const testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });

TEST_F(ParserMetas, BlocksComeInDocumentOrder) {
    const std::string source = ".Chapter One\n  label: first\n\n.Theorem:\n  label: second\n\n  Body.\n";
    const auto metas = metasOf(source);
    SCOPED_TRACE(treeString(tree.get()));
    ASSERT_EQ(metas.size(), 2u);
    EXPECT_EQ(metas[0]->structureName, "Chapter");
    EXPECT_EQ(metas[1]->structureName, "Theorem");
    EXPECT_LT(metas[0]->byteOffset, metas[1]->byteOffset);
    EXPECT_EQ(metas[1]->lineOffset, 3u);
}

TEST_F(ParserMetas, InvalidYamlStillGivesAContextWithErrors) {
    const auto metas = metasOf(".Chapter One\n  label: [unclosed\n  : {\n\nText.\n");
    SCOPED_TRACE(treeString(tree.get()));
    ASSERT_EQ(metas.size(), 1u);
    EXPECT_EQ(metas[0]->structureName, "Chapter");
    EXPECT_TRUE(hasErrorNode(ts_tree_root_node(metas[0]->tree.get()))) << treeString(metas[0]->tree.get());
}

// The block's tree starts with the rest of its header line (row 0), so tree
// rows plus lineOffset are document rows; columns are document columns.
TEST_F(ParserMetas, TreeRowsPlusLineOffsetAreDocumentRows) {
    const std::string source =
        ".Section A\n"  // 0
        "\n"            // 1
        "Text.\n"       // 2
        "More.\n"       // 3
        "\n"            // 4
        "\n"            // 5
        ".Section B\n"  // 6
        "  label: b\n"  // 7: the block's first line
        "  note: n\n"   // 8
        "  see: s\n"    // 9
        "\n"
        "Body.\n";
    const auto metas = metasOf(source);
    SCOPED_TRACE(treeString(tree.get()));
    ASSERT_EQ(metas.size(), 1u);
    const MetaContext& meta = *metas[0];
    EXPECT_EQ(meta.lineOffset, 6u);
    EXPECT_EQ(meta.byteOffset, source.find("\n  label"));

    // The third pair's key, "see", found by its text in the YAML tree.
    const TSNode root = ts_tree_root_node(meta.tree.get());
    const uint32_t keyStart = static_cast<uint32_t>(source.find("see")) - meta.byteOffset;
    const TSNode key = ts_node_named_descendant_for_byte_range(root, keyStart, keyStart + 3);
    EXPECT_EQ(source.substr(meta.byteOffset + ts_node_start_byte(key), 3), "see");
    EXPECT_EQ(ts_node_start_point(key).row, 3u);
    EXPECT_EQ(ts_node_start_point(key).row + meta.lineOffset, 9u);
    EXPECT_EQ(ts_node_start_point(key).column, 2u);
}

// Seventy thousand lines that each open a verbose environment make an error
// node with more children than a 16-bit count holds (the runtime the engine
// links counts in 32 bits). Its tree spans the whole text, and replacing or
// dropping it is safe (ASan checks the release).
TEST(ParserZanther, ErrorNodeWithMoreThan65535ChildrenSpansTheText) {
    Parser parser;
    std::string text = ".Section T\n\n";
    for (int line = 0; line < 70'000; line++) text += "\"a\n";
    TreePtr tree = parser.parseZanther(text);
    const TSNode root = ts_tree_root_node(tree.get());
    EXPECT_TRUE(ts_node_has_error(root));
    EXPECT_EQ(ts_node_start_byte(root), 0u);
    EXPECT_EQ(ts_node_end_byte(root), text.size());
    EXPECT_GT(ts_node_child_count(root), 65'535u);
    tree = parser.parseZanther(text);
    tree = parser.parseZanther(".Section T\n\nText.\n");
    EXPECT_FALSE(ts_node_has_error(ts_tree_root_node(tree.get())));
}

TEST(ParserStructureName, OuterEnvironmentKindsAreOneStructureType) {
    for (const char* type : {"classic_outer_environment", "fragile_outer_environment", "implicit_outer_environment"}) {
        const MetaContext meta(nullptr, 0, 0, type, "");
        EXPECT_EQ(meta.structureType, "outer_environment") << type;
    }
    EXPECT_EQ(MetaContext(nullptr, 0, 0, "zobject", "").structureType, "zobject");
}

// ---------------------------------------------------------------------------
// Document

// Documents read from files in a temporary folder, parsed by one parser.
class DocumentTest : public testing::Test {
protected:
    std::unique_ptr<ZantherDocument> documentOf(const std::string& source) {
        return std::make_unique<ZantherDocument>(folder.write("doc" + std::to_string(++files) + ".zan", source),
                                                 &parser);
    }

    Parser parser;
    TempFolder folder;
    int files = 0;
};

struct CommentCase {
    const char* name;
    std::string source;
    std::vector<CommentLine> expected;
};

class DocumentComments : public DocumentTest, public testing::WithParamInterface<CommentCase> {};

TEST_P(DocumentComments, OnlyLinesStartingWithPercent) {
    EXPECT_EQ(documentOf(GetParam().source)->commentLines, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DocumentComments,
    testing::Values(CommentCase{"FirstColumnOnly",
                                "% head\n.Section A\n\n%xy\n\nText % not a comment.\n  % indented\n",
                                {{0, 6}, {3, 3}}},
                    CommentCase{"PercentAloneAndEmptyLines", "%\n\n%\n\n", {{0, 1}, {2, 1}}},
                    CommentCase{"CarriageReturnCounts", "% ab\r\n.Section A\r\n%\r\n", {{0, 5}, {2, 2}}},
                    CommentCase{"LastLineWithoutLineFeed", ".Section A\n%end", {{1, 4}}},
                    CommentCase{"MultiByteLengthInBytes", "% café\n", {{0, 7}}}),
    [](const testing::TestParamInfo<CommentCase>& info) { return std::string(info.param.name); });

// The document row of the last row of a block's tree.
uint32_t lastRowOf(const ZantherDocument& document, const MetaContext& meta) {
    return meta.lineOffset + ts_node_end_point(ts_tree_root_node(document.metaTree(meta))).row;
}

// A block covers the rows from its header line to the end of its tree; the
// first block in document order wins where two would cover a line.
TEST_F(DocumentTest, MetaContextByLineCoversEachBlocksRows) {
    const auto document = documentOf(
        "% one\n"         // 0
        "% two\n"         // 1
        "% three\n"       // 2
        "% four\n"        // 3
        ".Chapter One\n"  // 4
        "  label: c1\n"   // 5
        "  note: n\n"     // 6
        "  see: s\n"      // 7
        "\n"              // 8
        ".Theorem:\n"     // 9
        "  label: t1\n"   // 10
        "  see: c1\n"     // 11
        "\n"              // 12
        "  Body.\n");
    SCOPED_TRACE(treeString(document->tree.get()));
    ASSERT_EQ(document->metaBlocks.size(), 2u);
    const MetaContext* first = document->metaBlocks[0].get();
    const MetaContext* second = document->metaBlocks[1].get();
    ASSERT_EQ(first->lineOffset, 4u);
    ASSERT_EQ(second->lineOffset, 9u);
    ASSERT_GE(lastRowOf(*document, *first), 7u);
    ASSERT_GE(lastRowOf(*document, *second), 11u);

    for (uint32_t line = 0; line < 20; ++line) {
        const MetaContext* expected = nullptr;
        if (line >= 4 && line <= lastRowOf(*document, *first)) {
            expected = first;
        } else if (line >= 9 && line <= lastRowOf(*document, *second)) {
            expected = second;
        }
        EXPECT_EQ(document->getMetaContextByLine(line), expected) << "line " << line;
    }
}

// A block at the end of the text without a final line break ends on its last line.
TEST_F(DocumentTest, MetaContextByLineOfALastBlock) {
    const auto document = documentOf("%\n%\n%\n%\n.Chapter One\n  a: 1\n  b: 2\n  c: 3");
    ASSERT_EQ(document->metaBlocks.size(), 1u);
    const MetaContext* meta = document->metaBlocks[0].get();
    EXPECT_EQ(lastRowOf(*document, *meta), 7u);
    for (uint32_t line = 0; line < 10; ++line) {
        EXPECT_EQ(document->getMetaContextByLine(line), line >= 4 && line <= 7 ? meta : nullptr) << "line " << line;
    }
}

TEST_F(DocumentTest, UpdateSourceReplacesEverything) {
    const auto document = documentOf("% note\n.Chapter One\n  label: c1\n\nText.\n");
    ASSERT_EQ(document->metaBlocks.size(), 1u);
    ASSERT_EQ(document->commentLines.size(), 1u);

    std::string text = ".Section Two\n\n%\nOther.\n";
    const std::string expected = text;
    document->updateSource(text);

    EXPECT_TRUE(text.empty());
    EXPECT_EQ(document->source, expected);
    EXPECT_TRUE(document->metaBlocks.empty());
    EXPECT_EQ(document->commentLines, (std::vector<CommentLine>{{2, 1}}));
    for (uint32_t line = 0; line < 8; ++line) {
        EXPECT_EQ(document->getMetaContextByLine(line), nullptr) << "line " << line;
    }
    const TSNode root = document->rootNode();
    EXPECT_EQ(ts_node_end_byte(root), expected.size());
    EXPECT_EQ(document->getNodeText(ts_node_named_child(root, 0)).rfind(".Section Two", 0), 0u);
}

TEST_F(DocumentTest, SubstrTakesAnEndOffsetAndStopsAtTheSource) {
    const auto document = documentOf("0123456789ab");
    EXPECT_EQ(document->substr(4, 9), "45678");
    EXPECT_EQ(document->substr(10, 50), "ab");
    EXPECT_EQ(document->substr(3, 3), "");
}

TEST_F(DocumentTest, NodeTextsOfBothTrees) {
    const auto document = documentOf(".Chapter Café\n  label: 'é x'\n\nText.\n");
    ASSERT_EQ(document->metaBlocks.size(), 1u);
    const TSNode part = ts_node_named_child(document->rootNode(), 0);
    EXPECT_EQ(utils::getChildText(part, "document_part_type", document.get()), "Chapter");
    EXPECT_EQ(utils::getChildText(part, "document_part_title", document.get()), "Café");
    EXPECT_EQ(utils::getChildText(part, "no_such_type", document.get()), "");

    const MetaContext* meta = document->metaBlocks[0].get();
    const TSNode root = ts_tree_root_node(document->metaTree(*meta));
    const uint32_t value = static_cast<uint32_t>(document->source.find("'é")) - meta->byteOffset;
    const TSNode scalar = ts_node_named_descendant_for_byte_range(root, value, value + 1);
    EXPECT_EQ(std::string(ts_node_type(scalar)), "single_quote_scalar") << treeString(meta->tree.get());
    EXPECT_EQ(document->getMetaNodeText(meta, scalar), "'é x'");
}

// A block indented deeper than its header allows starts inside its first
// line, after part of the indentation: only the first row of its tree is
// shifted, by the column where the block starts.
TEST_F(DocumentTest, MetaExtentsOfABlockStartingInsideALine) {
    const auto document = documentOf(".Chapter Één\n      label: ébc\n\nText.\n");
    SCOPED_TRACE(treeString(document->tree.get()));
    ASSERT_EQ(document->metaBlocks.size(), 1u);
    const MetaContext& meta = *document->metaBlocks[0];
    const std::string& source = document->source;
    ASSERT_EQ(meta.lineOffset, 1u);
    ASSERT_NE(source[meta.byteOffset - 1], '\n') << "the block starts at its first line's start";

    const TSNode root = ts_tree_root_node(document->metaTree(meta));
    const auto nodeAt = [&](const std::string& text) {
        const uint32_t start = static_cast<uint32_t>(source.find(text)) - meta.byteOffset;
        return ts_node_named_descendant_for_byte_range(root, start, start + static_cast<uint32_t>(text.size()));
    };
    const TSNode label = nodeAt("ébc");
    ASSERT_EQ(document->getMetaNodeText(&meta, label), "ébc") << treeString(document->metaTree(meta));

    const std::optional<TextSpan> labelExtent = document->metaExtent(meta, spanOf(label), "ébc");
    ASSERT_TRUE(labelExtent);
    EXPECT_EQ(labelExtent->startByte, source.find("ébc"));
    EXPECT_EQ(std::make_tuple(labelExtent->start.row, labelExtent->start.column, labelExtent->end.column),
              std::make_tuple(1u, 13u, 17u));
    const std::optional<Range> range = document->metaRange(meta, spanOf(label), "ébc");
    ASSERT_TRUE(range);
    EXPECT_EQ(std::make_tuple(range->start.character, range->end.character), std::make_tuple(13u, 16u));

    // Document points back to points of the tree.
    const std::optional<TSPoint> onLabel = document->metaPoint(meta, TSPoint{1, 13});
    ASSERT_TRUE(onLabel);
    EXPECT_EQ(ts_node_start_byte(ts_node_named_descendant_for_point_range(root, *onLabel, *onLabel)),
              ts_node_start_byte(label));
    EXPECT_EQ(document->metaPoint(meta, TSPoint{2, 5})->column, 5u) << "a row below the first";
    EXPECT_FALSE(document->metaPoint(meta, TSPoint{1, 0})) << "before the block";
    EXPECT_FALSE(document->metaPoint(meta, TSPoint{0, 4}));
}

// What does not agree with the text is not placed at all.
TEST_F(DocumentTest, MetaExtentsThatDisagreeWithTheTextAreRefused) {
    const auto document = documentOf(".Chapter One\n  label: abc\n  see: abd\n\nText.\n");
    ASSERT_EQ(document->metaBlocks.size(), 1u);
    MetaContext& meta = *document->metaBlocks[0];
    const TSNode root = ts_tree_root_node(document->metaTree(meta));
    const uint32_t start = static_cast<uint32_t>(document->source.find("abc")) - meta.byteOffset;
    const TextSpan label = spanOf(ts_node_named_descendant_for_byte_range(root, start, start + 3));
    ASSERT_TRUE(document->metaExtent(meta, label, "abc"));

    EXPECT_FALSE(document->metaExtent(meta, label, "abd")) << "another text";
    TextSpan shifted = label;
    ++shifted.start.column;
    ++shifted.end.column;
    EXPECT_FALSE(document->metaExtent(meta, shifted)) << "columns that do not fall at the bytes";
    TextSpan twoRows = label;
    ++twoRows.end.row;
    EXPECT_FALSE(document->metaExtent(meta, twoRows)) << "rows that its bytes do not span";
    TextSpan pastTheBlock = label;
    pastTheBlock.endByte = meta.byteLength + 1;
    EXPECT_FALSE(document->metaExtent(meta, pastTheBlock));
    ++meta.byteOffset;
    EXPECT_FALSE(document->metaExtent(meta, label, "abc")) << "a block that is not where it was";
    --meta.byteOffset;
    ++meta.lineOffset;
    EXPECT_FALSE(document->metaExtent(meta, label, "abc")) << "a block on another line";
    --meta.lineOffset;
    ASSERT_TRUE(document->metaExtent(meta, label, "abc"));
    const MetaContext stranger(nullptr, meta.lineOffset, meta.byteOffset, meta.structureType, meta.structureName);
    EXPECT_FALSE(document->metaExtent(stranger, label, "abc")) << "a block of another document";
}

// Rows are counted once per text, from block to block, whatever order the
// blocks are asked for in; a changed text counts them again.
TEST_F(DocumentTest, MetaRowsAreCountedAgainInANewText) {
    std::string source;
    for (int part = 0; part < 5; ++part) {
        source += ".Chapter C" + std::to_string(part) + "\n  label: l" + std::to_string(part) + "\n\nText.\n\n\n";
    }
    const auto document = documentOf(source);
    ASSERT_EQ(document->metaBlocks.size(), 5u);
    const auto labelOf = [&](size_t block) {
        const MetaContext& meta = *document->metaBlocks[block];
        const std::string label = "l" + std::to_string(block);
        const uint32_t start = static_cast<uint32_t>(document->source.find("label: " + label) + 7) - meta.byteOffset;
        const TSNode root = ts_tree_root_node(document->metaTree(meta));
        return document->metaExtent(meta, spanOf(ts_node_named_descendant_for_byte_range(root, start, start + 2)),
                                    label);
    };
    for (const size_t block : {3u, 1u, 4u, 0u, 2u}) {
        const std::optional<TextSpan> extent = labelOf(block);
        ASSERT_TRUE(extent) << block;
        EXPECT_EQ(extent->start.row, 6 * block + 1);
    }
    std::string changed = "\n\n" + source;
    document->updateSource(changed);
    for (const size_t block : {4u, 0u}) {
        const std::optional<TextSpan> extent = labelOf(block);
        ASSERT_TRUE(extent) << block;
        EXPECT_EQ(extent->start.row, 6 * block + 3);
    }
}

// An unreadable file is reported and read as the empty text, so the
// document still has a tree; the path is quoted with its quotes escaped.
TEST_F(DocumentTest, MissingFileIsReportedAndReadsAsEmpty) {
    const fs::path missing = folder.path / "no \"such\" file.zan";
    testing::internal::CaptureStderr();
    const ZantherDocument document(missing, &parser);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(errors, "Could not open file: \"" + (folder.path / "no \\\"such\\\" file.zan").string() + "\"\n");
    EXPECT_EQ(document.source, "");
    ASSERT_NE(document.tree, nullptr);
    EXPECT_EQ(ts_node_end_byte(document.rootNode()), 0u);
    EXPECT_TRUE(document.metaBlocks.empty());
    EXPECT_TRUE(document.commentLines.empty());
}

// Only regular files are read; a folder is reported like a missing file.
TEST_F(DocumentTest, FolderIsReportedAndReadsAsEmpty) {
    const fs::path path = folder.path / "folder.zan";
    fs::create_directory(path);
    testing::internal::CaptureStderr();
    const ZantherDocument document(path, &parser);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not open file: \"" + path.string() + "\"\n");
    EXPECT_EQ(document.source, "");
    EXPECT_NE(document.tree, nullptr);
}

// Re-reading a file that has become unreadable keeps the last text.
TEST_F(DocumentTest, RereadingAVanishedFileKeepsTheText) {
    const fs::path path = folder.write("gone.zan", ".Chapter One\n  label: c1\n\nText.\n");
    ZantherDocument document(path, &parser);
    fs::remove(path);
    testing::internal::CaptureStderr();
    document.updateSource();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not open file: "), std::string::npos);
    EXPECT_EQ(document.source, ".Chapter One\n  label: c1\n\nText.\n");
    EXPECT_EQ(document.metaBlocks.size(), 1u);
}

// ---------------------------------------------------------------------------
// Dialected document

const std::string dialectHead = R"(name: Test
version_code: 1
version_name: one
description: A test dialect
implicit_outer_environment: paragraph
document_parts:
  - name: Chapter
    description: A chapter
    meta_block:
      optional_fields:
        - name: label
        - name: see
          references:
            - meta_key: label
  - name: Theorem
    description: A part that shares its type name with an object
    meta_block:
      optional_fields:
        - name: label
zobjects:
  - name: Theorem
    description: A theorem
    meta_block:
      optional_fields:
        - name: label
        - name: see
          references:
            - meta_key: label
environments:
  - name: ref
    description: Refers to any label
    references:
      - meta_key: label
  - name: thm
    description: Refers to labels of theorems
    references:
      - meta_key: label
        structure_type: zobject
        structure_name: Theorem
  - name: cite
    description: Refers to keys
    references:
      - meta_key: key
  - name: emph
    description: Emphasis
)";

// "@" refers to labels; "#" to keys.
const std::string dialectWithShorthands = dialectHead + R"(shorthands:
  at:
    description: At
    references:
      - meta_key: label
  hash:
    description: Hash
    references:
      - meta_key: key
)";

class DialectedDocumentTest : public testing::Test {
protected:
    explicit DialectedDocumentTest(const std::string& dialect = dialectWithShorthands)
        : dialectManager(folder.write("dialect.yaml", dialect).string()) {}

    std::unique_ptr<DialectedZantherDocument> documentOf(const std::string& source) {
        const fs::path path = folder.write("doc" + std::to_string(++files) + ".zan", source);
        return std::make_unique<DialectedZantherDocument>(path, &parser, &dialectManager);
    }

    // The texts of the values `typeName` can point to, in index order.
    static std::vector<std::string> referencableTexts(const DialectedZantherDocument& document,
                                                      const std::string& typeName) {
        std::vector<std::string> texts;
        for (const auto& [meta, pair] : document.getReferencablesBy(typeName)) {
            texts.push_back(pair->valueText);
        }
        return texts;
    }

    static std::optional<std::string> foundText(const DialectedZantherDocument& document,
                                                const std::vector<Reference>& references, const std::string& value) {
        const auto found = document.findReferencable(references, value);
        if (!found) {
            return std::nullopt;
        }
        return found->second->valueText;
    }

    using Span = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>;
    static std::vector<Span> spans(const std::vector<Location>& locations) {
        std::vector<Span> result;
        for (const Location& location : locations) {
            result.emplace_back(location.range.start.line, location.range.start.character, location.range.end.line,
                                location.range.end.character);
        }
        return result;
    }

    Parser parser;
    TempFolder folder;
    DialectManager dialectManager;
    int files = 0;
};

const Reference anyLabel("label", "", "");
const Reference theoremLabel("label", "zobject", "Theorem");

// Labels under every kind of owner. Line numbers are on the right.
const std::string labelledDocument =
    ".Chapter One\n"   // 0
    "  label: c1\n"    // 1
    "  see: t1\n"      // 2
    "\n"               // 3
    ".Theorem:\n"      // 4
    "  label: t1\n"    // 5
    "  see: c1\n"      // 6
    "\n"               // 7
    "  Body.\n"        // 8
    "\n"               // 9
    "\n"               // 10
    ".quote:\n"        // 11
    "  label: q1\n"    // 12
    "\n"               // 13
    "  Quoted.\n"      // 14
    "\n"               // 15
    "\n"               // 16
    "Para.\n"          // 17
    "  label: p1\n"    // 18
    "\n"               // 19
    "\n"               // 20
    ".Theorem Part\n"  // 21
    "  label: tp\n";   // 22

TEST_F(DialectedDocumentTest, DocumentWithoutMetaBlocksHasAnEmptyIndex) {
    const auto document = documentOf(".Chapter One\n\nSee .ref:c1 and \"x\"@c1.\n");
    const std::vector<std::string> names = dialectManager.getReferencingTypeNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_TRUE(document->getReferencablesBy(name).empty()) << name;
        EXPECT_FALSE(document->findReferencable(dialectManager.getPossibleReferencesByTypeName(name), "c1")) << name;
    }
}

TEST_F(DialectedDocumentTest, OnlyReferencingTypeNamesListReferencables) {
    const auto document = documentOf(labelledDocument);
    SCOPED_TRACE(treeString(document->tree.get()));
    ASSERT_EQ(document->metaBlocks.size(), 5u);
    // "label" is a meta key but no referencing type name; "emph" has no references.
    for (const char* name : {"label", "emph", "nothing", ""}) {
        EXPECT_TRUE(document->getReferencablesBy(name).empty()) << name;
    }
    EXPECT_EQ(referencableTexts(*document, "ref"), (std::vector<std::string>{"c1", "t1", "q1", "p1", "tp"}));
    EXPECT_EQ(referencableTexts(*document, "@"), (std::vector<std::string>{"c1", "t1", "q1", "p1", "tp"}));
    // Keys: nothing is labelled with "key".
    EXPECT_TRUE(document->getReferencablesBy("cite").empty());
    EXPECT_TRUE(document->getReferencablesBy("#").empty());
}

// "thm" is restricted to objects named Theorem: not to the part named Theorem.
TEST_F(DialectedDocumentTest, StructureRestrictionsSelectTheMetaBlocks) {
    const auto document = documentOf(labelledDocument);
    EXPECT_EQ(referencableTexts(*document, "thm"), (std::vector<std::string>{"t1"}));

    EXPECT_EQ(foundText(*document, {theoremLabel}, "t1"), "t1");
    EXPECT_EQ(foundText(*document, {theoremLabel}, "tp"), std::nullopt);
    EXPECT_EQ(foundText(*document, {theoremLabel}, "c1"), std::nullopt);
    EXPECT_EQ(foundText(*document, {theoremLabel, anyLabel}, "c1"), "c1");
    EXPECT_EQ(foundText(*document, {anyLabel}, "q1"), "q1");
    // A reference no name of the dialect holds was never indexed.
    EXPECT_EQ(foundText(*document, {Reference("label", "document_part", "")}, "c1"), std::nullopt);
}

// "see" is declared by two structures, so it is listed twice and its list of
// references holds both declarations once per listing (four references).
// Indexing runs per listing and per reference: each value eight times, in
// block order each time.
TEST_F(DialectedDocumentTest, NameListedTwiceIndexesPerListingAndReference) {
    const auto document = documentOf(labelledDocument);
    ASSERT_EQ(dialectManager.getPossibleReferencesByTypeName("see").size(), 4u);
    const std::vector<std::string> once = {"c1", "t1", "q1", "p1", "tp"};
    std::vector<std::string> expected;
    for (int time = 0; time < 8; ++time) {
        expected.insert(expected.end(), once.begin(), once.end());
    }
    EXPECT_EQ(referencableTexts(*document, "see"), expected);
}

TEST_F(DialectedDocumentTest, LaterDuplicateWinsButBothAreListed) {
    const auto document = documentOf(".Chapter One\n  label: same\n\n.Theorem:\n  label: same\n\n  Body.\n");
    ASSERT_EQ(document->metaBlocks.size(), 2u);
    const auto listed = document->getReferencablesBy("ref");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].first, document->metaBlocks[0].get());
    EXPECT_EQ(listed[1].first, document->metaBlocks[1].get());

    const auto found = document->findReferencable({anyLabel}, "same");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->first, document->metaBlocks[1].get());
}

TEST_F(DialectedDocumentTest, QuotedValuesAreFoundWithTheirQuotes) {
    const auto document = documentOf(".Chapter One\n  label: \"a b\"\n\n.Theorem:\n  label: 'c'\n\n  Body.\n");
    EXPECT_EQ(referencableTexts(*document, "ref"), (std::vector<std::string>{"\"a b\"", "'c'"}));
    EXPECT_EQ(foundText(*document, {anyLabel}, "\"a b\""), "\"a b\"");
    EXPECT_EQ(foundText(*document, {anyLabel}, "'c'"), "'c'");
    EXPECT_EQ(foundText(*document, {anyLabel}, "a b"), std::nullopt);
    EXPECT_EQ(foundText(*document, {anyLabel}, "c"), std::nullopt);
}

// Places referring to "v": meta fields whose key refers to labels (see),
// short inner environments of such a type (ref, thm) and "@" names. Rows of
// meta fields are offset by their block; every column is in bytes.
const std::string referringDocument =
    ".Chapter Über\n"                              // 0
    "  label: v\n"                                 // 1
    "  see: v\n"                                   // 2
    "\n"                                           // 3
    "Café .ref:v .thm:v .cite:v .emph:v .ref:w\n"  // 4
    "é \"x\"@v and \"y\"#v.\n"                     // 5
    "\n"                                           // 6
    "\n"                                           // 7
    ".Theorem:\n"                                  // 8
    "  key: v\n"                                   // 9
    "  label: x\n"                                 // 10
    "  see: v\n"                                   // 11
    "\n"                                           // 12
    "  Body.\n";                                   // 13

TEST_F(DialectedDocumentTest, ReferencesToALabelInByteColumns) {
    const auto document = documentOf(referringDocument);
    SCOPED_TRACE(treeString(document->tree.get()));
    ASSERT_EQ(document->metaBlocks.size(), 2u);
    const std::vector<Span> expected = {
        {2, 7, 2, 8},    // see: v in the chapter
        {11, 7, 11, 8},  // see: v in the theorem
        {4, 11, 4, 12},  // .ref:v after "Café " (six bytes)
        {4, 18, 4, 19},  // .thm:v: the restriction is not consulted here
        {5, 7, 5, 8},    // "x"@v after "é " (three bytes)
    };
    EXPECT_EQ(spans(document->findLocationsOfReferences(anyLabel, "v")), expected);
    // Only the meta key of the asked reference counts.
    EXPECT_EQ(spans(document->findLocationsOfReferences(Reference("label", "zobject", "Nothing"), "v")), expected);
    for (const Location& location : document->findLocationsOfReferences(anyLabel, "v")) {
        EXPECT_EQ(location.uri, utils::pathToUri(document->documentPath));
    }
    EXPECT_TRUE(document->findLocationsOfReferences(anyLabel, "none").empty());
}

// ".cite" and "#" refer to keys only.
TEST_F(DialectedDocumentTest, ReferencesToAKeyComeFromItsOwnTypes) {
    const auto document = documentOf(referringDocument);
    EXPECT_EQ(spans(document->findLocationsOfReferences(Reference("key", "", ""), "v")),
              (std::vector<Span>{{4, 26, 4, 27}, {5, 17, 5, 18}}));
}

// Without a "#" shorthand in the dialect, "#" names refer to nothing.
class DialectedDocumentWithoutHash : public DialectedDocumentTest {
protected:
    DialectedDocumentWithoutHash()
        : DialectedDocumentTest(dialectHead + "shorthands:\n  hash:\n    description: No references\n") {}
};

TEST_F(DialectedDocumentWithoutHash, HashNamesReferToNothing) {
    const auto document = documentOf(".Chapter One\n  label: v\n\nSee \"x\"#v and \"y\"@v.\n");
    EXPECT_TRUE(document->findLocationsOfReferences(Reference("key", "", ""), "v").empty());
    EXPECT_TRUE(document->findLocationsOfReferences(anyLabel, "v").empty());
}

// A meta block that starts on line 10 gives rows from 10 on.
TEST_F(DialectedDocumentTest, MetaBlockRowsAreDocumentRows) {
    std::string source;
    for (int line = 0; line < 10; ++line) {
        source += "% filler\n";
    }
    source += ".Chapter One\n  label: a\n  see: v\n  see2: v\n\nText.\n";
    const auto document = documentOf(source);
    ASSERT_EQ(document->metaBlocks.size(), 1u);
    EXPECT_EQ(document->metaBlocks[0]->lineOffset, 10u);
    EXPECT_EQ(spans(document->findLocationsOfReferences(anyLabel, "v")), (std::vector<Span>{{12, 7, 12, 8}}));
}

TEST_F(DialectedDocumentTest, UpdateSourceReindexes) {
    const auto document = documentOf(".Chapter One\n  label: c1\n\nSee .ref:c1.\n");
    ASSERT_TRUE(document->findReferencable({anyLabel}, "c1"));
    ASSERT_EQ(document->findLocationsOfReferences(anyLabel, "c1").size(), 1u);

    std::string text = ".Chapter One\n\nSee .ref:c2.\n\n\n.Theorem:\n  label: c2\n\n  Body.\n";
    document->updateSource(text);

    EXPECT_FALSE(document->findReferencable({anyLabel}, "c1"));
    EXPECT_TRUE(document->findLocationsOfReferences(anyLabel, "c1").empty());
    EXPECT_EQ(referencableTexts(*document, "ref"), (std::vector<std::string>{"c2"}));
    EXPECT_EQ(referencableTexts(*document, "thm"), (std::vector<std::string>{"c2"}));
    EXPECT_EQ(spans(document->findLocationsOfReferences(anyLabel, "c2")), (std::vector<Span>{{2, 9, 2, 11}}));
}

// A loaded document keeps no YAML tree: what its features need is in its
// index, and a request that reads a tree parses the block again. Only the
// documents used last keep their trees, and an edited one keeps those the
// edit left alone.
TEST_F(DialectedDocumentTest, MetaTreesAreReleasedAndParsedAgainOnDemand) {
    const size_t kept = ZantherDocument::documentsKeepingMetaTrees;
    std::vector<std::unique_ptr<DialectedZantherDocument>> documents;
    for (size_t i = 0; i < kept + 2; ++i) {
        documents.push_back(documentOf(".Chapter One\n  label: c" + std::to_string(i) +
                                       "\n  see: [a, {b: c}]\n\nText.\n\n\n.Theorem:\n  label: t\n\n  Body.\n"));
    }
    const auto keepsTrees = [](const DialectedZantherDocument& document) {
        return std::all_of(document.metaBlocks.begin(), document.metaBlocks.end(),
                           [](const auto& block) { return block->tree != nullptr; });
    };
    for (const auto& document : documents) {
        ASSERT_EQ(document->metaBlocks.size(), 2u);
        EXPECT_TRUE(std::none_of(document->metaBlocks.begin(), document->metaBlocks.end(),
                                 [](const auto& block) { return block->tree != nullptr; }));
        EXPECT_EQ(referencableTexts(*document, "thm"), (std::vector<std::string>{"t"}));
    }

    for (const auto& document : documents) {
        for (const auto& block : document->metaBlocks) {
            const std::string text = document->source.substr(block->byteOffset, block->byteLength);
            EXPECT_EQ(treeString(document->metaTree(*block)), treeString(parser.parseYaml(text).get()));
        }
    }
    for (size_t i = 0; i < documents.size(); ++i) {
        EXPECT_EQ(keepsTrees(*documents[i]), i >= 2) << "document " << i;
    }

    // The edit changes the second block only; the first keeps the tree it
    // had, and the least recently used document releases its trees.
    DialectedZantherDocument& edited = *documents[0];
    const TSTree* first = edited.metaTree(*edited.metaBlocks[0]);
    EXPECT_FALSE(keepsTrees(*documents[2]));
    std::string text = edited.source;
    text.replace(text.rfind("label: t"), 8, "label: u");
    edited.updateSource(text);
    ASSERT_EQ(edited.metaBlocks.size(), 2u);
    EXPECT_EQ(edited.metaBlocks[0]->tree.get(), first);
    EXPECT_TRUE(keepsTrees(edited));
    EXPECT_EQ(referencableTexts(edited, "thm"), (std::vector<std::string>{"u"}));
}

// A document may be destroyed after main returns, as one in a static
// analyzer or in the Python module's is, after the statics made since.
TEST_F(DialectedDocumentTest, DocumentKeepingTreesMayOutliveMain) {
    static std::unique_ptr<DialectedZantherDocument> outliving;
    outliving = documentOf(".Chapter One\n  label: c1\n\nText.\n");
    ASSERT_NE(outliving->metaTree(*outliving->metaBlocks[0]), nullptr);
}

// A search before an edit, then one after it: what the document may hold is
// that of the new text, whether a keystroke or a whole new text changed it.
struct SearchAfterEditCase {
    const char* name;
    std::string before;
    std::string after;
    std::string searched;  // held before the edit, not after it
    std::string added;     // held after the edit only
};

class SearchAfterEdit : public DialectedDocumentTest, public testing::WithParamInterface<SearchAfterEditCase> {};

TEST_P(SearchAfterEdit, FindsWhatTheNewTextHolds) {
    const SearchAfterEditCase& edit = GetParam();
    const auto document = documentOf(edit.before);
    ASSERT_TRUE(document->mayHoldText(edit.searched));
    ASSERT_FALSE(document->mayHoldText(edit.added));

    std::string text = edit.after;
    document->updateSource(text);

    EXPECT_FALSE(document->mayHoldText(edit.searched));
    EXPECT_TRUE(document->mayHoldText(edit.added));
    EXPECT_EQ(document->findLocationsOfReferences(anyLabel, edit.added).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SearchAfterEdit,
    testing::Values(SearchAfterEditCase{"InlineReferenceTyped", ".Chapter One\n\nSee .ref:c1.\n",
                                        ".Chapter One\n\nSee .ref:c12.\n", "c1", "c12"},
                    SearchAfterEditCase{"AtShorthandTyped", ".Chapter One\n\nSee \"x\"@c1.\n",
                                        ".Chapter One\n\nSee \"x\"@c2.\n", "c1", "c2"},
                    SearchAfterEditCase{"MetaValueTyped", ".Chapter One\n  see: c1\n\nText.\n",
                                        ".Chapter One\n  see: c15\n\nText.\n", "c1", "c15"},
                    SearchAfterEditCase{"WholeTextReplaced", ".Chapter One\n  label: c1\n\nSee .ref:c1.\n",
                                        "\"broken\n.Chapter Two\n  see: t9\n", "c1", "t9"}),
    [](const testing::TestParamInfo<SearchAfterEditCase>& info) { return std::string(info.param.name); });

}  // namespace
