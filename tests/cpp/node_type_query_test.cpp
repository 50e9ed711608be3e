// NodeTypeQuery answers the engine's one-node-pattern queries by tree walks;
// over any document it must report what a query cursor reports: the same
// captures in the same order, and the same first capture in a point range.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "components/Completer.h"
#include "components/Folder.h"
#include "components/Highlighter.h"
#include "components/Hoverer.h"
#include "components/Linter.h"
#include "components/Navigator.h"
#include "document/DialectedZantherDocument.h"
#include "document/NodeTypeQuery.h"
#include "document/Parser.h"
#include "document/TreeSitter.h"
#include "document/utils.h"
#include "tests/grammar-identity/RandomDocument.h"

namespace {

using Capture = std::pair<const void*, uint32_t>;

std::vector<std::pair<std::string, std::string>> zantherQueries() {
    std::vector<std::pair<std::string, std::string>> queries = {
        {"referencesQuery", DialectedZantherDocument::referencesQueryString}};
    for (const QueryTable* table :
         {&Completer::queryStringsByName, &Folder::queryStringsByName, &Highlighter::queryStringsByName,
          &Hoverer::queryStringsByName, &Linter::queryStringsByName, &Navigator::queryStringsByName()}) {
        for (const auto& [name, entry] : *table) {
            if (entry.first == tree_sitter_zanther()) {
                queries.emplace_back(name, entry.second);
            }
        }
    }
    return queries;
}

std::vector<Capture> cursorCaptures(const TSQuery* query, TSNode root) {
    std::vector<Capture> captures;
    forEachCapture(query, root,
                   [&](const TSQueryCapture& capture) { captures.emplace_back(capture.node.id, capture.index); });
    return captures;
}

std::optional<TSNode> cursorFirstCapture(const TSQuery* query, TSNode root, TSPoint start, TSPoint end) {
    QueryCursorPtr cursor = newQueryCursor();
    ts_query_cursor_set_point_range(cursor.get(), start, end);
    ts_query_cursor_exec(cursor.get(), query, root);
    TSQueryMatch match;
    if (!ts_query_cursor_next_match(cursor.get(), &match) || match.capture_count == 0) {
        return std::nullopt;
    }
    return match.captures[0].node;
}

std::vector<std::string> documents() {
    std::vector<std::string> texts = {
        "",
        ".include a.zan\n\n.Section A\n  label: a\n\nSee .ref:a and \"x\"#a or \"y\"@b.\n\n\n.Theorem:\n\n  Body "
        "$x$.\n",
        ".Section A\n\n.note:\n\n  Inside \"a \"b\".em c\".cc.\n\n!code:\n\n  verbatim\n\n\n\n",
        "\"\n.Section\n  : x\n\n.ref:\n#\n@\n",
    };
    std::mt19937 random(7);
    const std::string alphabet = " \n.!:$\"@#%-_/aZé09";
    const std::vector<std::string> pieces = {".Section A\n\n", ".Theorem:\n\n  ", ".include x\n", "\"q\".emph ",
                                             ".ref:a ",        "\"w\"#l ",        "$m$ ",         "\n\n",
                                             "\n\n\n",         "  label: x\n",    "text "};
    for (int round = 0; round < 40; ++round) {
        std::string text;
        for (int i = 0; i < 40; ++i) {
            text += random() % 3 == 0 ? std::string(1, alphabet[random() % alphabet.size()])
                                      : pieces[random() % pieces.size()];
        }
        texts.push_back(text);
    }
    return texts;
}

TEST(NodeTypeQuery, ReportsWhatAQueryCursorReports) {
    ParserPtr parser(ts_parser_new());
    ts_parser_set_language(parser.get(), tree_sitter_zanther());
    const auto queries = zantherQueries();
    const auto texts = documents();
    for (const auto& [name, text] : queries) {
        QueryPtr query(utils::compileQuery(name, tree_sitter_zanther(), text));
        const NodeTypeQuery nodeTypes(query.get(), text, tree_sitter_zanther());
        ASSERT_TRUE(nodeTypes.simple()) << name;
        for (const std::string& document : texts) {
            TreePtr tree(
                ts_parser_parse_string(parser.get(), nullptr, document.data(), static_cast<uint32_t>(document.size())));
            const TSNode root = ts_tree_root_node(tree.get());
            std::vector<Capture> walked;
            nodeTypes.forEachCapture(
                root, [&](const TSQueryCapture& capture) { walked.emplace_back(capture.node.id, capture.index); });
            ASSERT_EQ(walked, cursorCaptures(query.get(), root)) << name << "\n" << document;

            const uint32_t rows = ts_node_end_point(root).row + 2;
            for (uint32_t row = 0; row < rows; ++row) {
                for (uint32_t column = 0; column < 16; ++column) {
                    for (uint32_t width : {1u, 3u}) {
                        const TSPoint start{row, column};
                        const TSPoint end{row, column + width};
                        const auto expected = cursorFirstCapture(query.get(), root, start, end);
                        const auto found = nodeTypes.firstCapture(root, start, end);
                        ASSERT_EQ(found.has_value(), expected.has_value())
                            << name << " " << row << ":" << column << "\n"
                            << document;
                        if (found) {
                            ASSERT_EQ(found->id, expected->id) << name << " " << row << ":" << column << "\n"
                                                               << document;
                        }
                    }
                }
            }
        }
    }
}

// The first child that ends at or after a byte or a point, against a look at
// every child in turn, from every node of the documents and for every goal.
// An element of a document is followed by its separator, a hidden token,
// inside a hidden node: for goals in a separator, the runtime's own search
// answers that there is no such child.
TEST(NodeTypeQuery, GoesToTheFirstChildEndingAtOrAfterAGoal) {
    ParserPtr parser(ts_parser_new());
    ts_parser_set_language(parser.get(), tree_sitter_zanther());
    int runtimeGaveUp = 0;
    std::vector<std::string> texts = documents();
    texts.push_back(".include a\n\n.Section A\n\n$x");  // ends in a missing "$", an empty child
    for (const std::string& document : texts) {
        TreePtr tree(
            ts_parser_parse_string(parser.get(), nullptr, document.data(), static_cast<uint32_t>(document.size())));
        std::vector<TSNode> parents = {ts_tree_root_node(tree.get())};
        for (size_t next = 0; next < parents.size(); ++next) {
            const TSNode parent = parents[next];
            std::vector<TSNode> children;
            for (uint32_t i = 0; i < ts_node_child_count(parent); ++i) {
                children.push_back(ts_node_child(parent, i));
                parents.push_back(children.back());
            }
            const auto expect = [&](auto goal, auto endsBefore, const std::string& what) {
                const auto expected = std::find_if(children.begin(), children.end(),
                                                   [&](TSNode child) { return !endsBefore(child, goal); });
                // Both the search and its fallback on its own.
                for (const bool fallback : {false, true}) {
                    TSTreeCursor cursor = ts_tree_cursor_new(parent);
                    const bool found = fallback ? goToFirstChildNotEndingBefore(
                                                      &cursor, [&](TSNode child) { return endsBefore(child, goal); })
                                                : goToFirstChildEndingAtOrAfter(&cursor, goal);
                    ASSERT_EQ(found, expected != children.end()) << what << "\n" << document;
                    ASSERT_TRUE(ts_node_eq(ts_tree_cursor_current_node(&cursor), found ? *expected : parent))
                        << what << "\n"
                        << document;
                    ts_tree_cursor_delete(&cursor);
                }
            };
            for (uint32_t byte = 0; byte <= ts_node_end_byte(parent) + 1; ++byte) {
                expect(
                    byte, [](TSNode child, uint32_t goal) { return ts_node_end_byte(child) < goal; },
                    "byte " + std::to_string(byte));
                TSTreeCursor runtime = ts_tree_cursor_new(parent);
                // The runtime looks for a child that ends after the byte.
                const bool childReaches = !children.empty() && ts_node_end_byte(children.back()) > byte;
                runtimeGaveUp += childReaches && ts_tree_cursor_goto_first_child_for_byte(&runtime, byte) < 0 ? 1 : 0;
                ts_tree_cursor_delete(&runtime);
            }
            const TSPoint end = ts_node_end_point(parent);
            for (uint32_t row = ts_node_start_point(parent).row; row <= end.row + 1; ++row) {
                for (uint32_t column = 0; column < 12; ++column) {
                    expect(
                        TSPoint{row, column},
                        [](TSNode child, TSPoint goal) {
                            const TSPoint childEnd = ts_node_end_point(child);
                            return childEnd.row < goal.row ||
                                   (childEnd.row == goal.row && childEnd.column < goal.column);
                        },
                        std::to_string(row) + ":" + std::to_string(column));
                }
            }
        }
    }
    EXPECT_GT(runtimeGaveUp, 0);
}

// What one walk of `document` finds, against the blocks the walk for blocks
// alone finds and the captures a query cursor reports, in the same order.
void expectOneWalkFindsWhatSeparateSearchesFind(Parser& parser, const std::string& document) {
    const TreePtr tree = parser.parseZanther(document);
    const TreeFindings findings = parser.findMetaBlocksAndReferences(tree.get(), document);
    ASSERT_TRUE(findings.references.has_value());
    std::vector<Capture> walked;
    for (const TSQueryCapture& capture : *findings.references) {
        walked.emplace_back(capture.node.id, capture.index);
    }
    ASSERT_EQ(walked, cursorCaptures(parser.referencesQuery(), ts_tree_root_node(tree.get()))) << document;

    const std::vector<MetaBlockSource> expected = Parser::findMetaBlocks(tree.get(), document);
    ASSERT_EQ(findings.metaBlocks.size(), expected.size()) << document;
    for (size_t i = 0; i < expected.size(); ++i) {
        const MetaBlockSource& found = findings.metaBlocks[i];
        EXPECT_EQ(found.byteOffset, expected[i].byteOffset) << document;
        EXPECT_EQ(found.text, expected[i].text) << document;
        EXPECT_STREQ(found.structureType, expected[i].structureType) << document;
        EXPECT_EQ(found.structureName, expected[i].structureName) << document;
    }
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A load finds the meta blocks and the inline references of a document in
// one walk, which in a tree without errors enters only the nodes that hold
// a colon, a label or an indented line.
TEST(NodeTypeQuery, OneWalkFindsMetaBlocksAndReferencesAsSeparateSearches) {
    Parser parser;
    for (const std::string& document : documents()) {
        expectOneWalkFindsWhatSeparateSearchesFind(parser, document);
    }
}

// A meta block's first line is indented deeper than its owner's lines, but
// not always deeper than the line before it: a formula or a quote may go on
// on a deeper line. Each of these texts is valid and holds meta blocks.
TEST(NodeTypeQuery, OneWalkFindsMetaBlocksAfterDeeperLines) {
    Parser parser;
    for (const std::string document : {
             ".Section A\n\nText $a\n      b$ more\n  label: x\n",
             ".Section A\n\n.proof:\n\n  Text $a\n        b$\n    label: y\n",
             ".Section A\n\nText \"a\n      b\".emph\n  label: q\n",
             ".Section A\n\n.Theorem:\n  label: t\n\n  Body\n   odd line\n    label: b\n",
             ".Section A\r\n  label: x\r\n\r\nPara\r\n  see: y\r\n",
             // A carriage return among the indentation is passed over.
             ".Section A\n\nText here\n\r  label: x\n",
             ".Section A\n\nText here\n \r see: y\n",
         }) {
        const TreePtr tree = parser.parseZanther(document);
        ASSERT_FALSE(ts_node_has_error(ts_tree_root_node(tree.get()))) << document;
        ASSERT_FALSE(Parser::findMetaBlocks(tree.get(), document).empty()) << document;
        expectOneWalkFindsWhatSeparateSearchesFind(parser, document);
    }
}

// The same over the fuzz seeds, the examples and generated documents, each
// also with characters that matter to the walk put in at random places:
// most of these texts are valid, and take the walk that skips nodes.
TEST(NodeTypeQuery, OneWalkFindsWhatSeparateSearchesFindInManyDocuments) {
    const std::filesystem::path sourceDir = QUARN_SOURCE_DIR;
    std::vector<std::string> texts;
    for (const auto& folder : {sourceDir / "fuzz" / "seeds" / "zanther", sourceDir / "examples"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                texts.push_back(readFile(entry.path()));
            }
        }
    }
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        texts.push_back(grammar_identity::RandomDocument(seed).generate());
    }
    std::mt19937 random(11);
    const std::string inserted = ":#@\"  \n\r%.aé";
    const size_t count = texts.size();
    for (size_t i = 0; i < count; ++i) {
        std::string text = texts[i];
        for (int n = 0; n < 3 && !text.empty(); ++n) {
            const size_t at = random() % (text.size() + 1);
            const size_t piece = random() % (inserted.size() - 1);
            // "é" goes in whole.
            text.insert(at, inserted.substr(piece, inserted[piece] == '\xc3' ? 2 : 1));
        }
        texts.push_back(text);
    }

    Parser parser;
    size_t valid = 0;
    for (const std::string& text : texts) {
        expectOneWalkFindsWhatSeparateSearchesFind(parser, text);
        if (HasFatalFailure()) {
            return;
        }
        const TreePtr tree = parser.parseZanther(text);
        valid += ts_node_has_error(ts_tree_root_node(tree.get())) ? 0 : 1;
    }
    // Most take the walk that skips nodes.
    EXPECT_GT(valid * 2, texts.size());
}

// Queries of any other form are left to query cursors.
TEST(NodeTypeQuery, OtherPatternsAreNotSimple) {
    for (const std::string text : {"(block (text_block) @t)", "((text) @t (#eq? @t \"x\"))", "[(block) (zobject)] @b",
                                   "(block) @b\n(short_inner_environment \".\" @dot)"}) {
        QueryPtr query(utils::compileQuery("q", tree_sitter_zanther(), text));
        EXPECT_FALSE(NodeTypeQuery(query.get(), text, tree_sitter_zanther()).simple()) << text;
    }
    const std::string simple = "; comment\n(block) @b\n\n; another\n(ERROR) @e @f\n";
    QueryPtr query(utils::compileQuery("q", tree_sitter_zanther(), simple));
    EXPECT_TRUE(NodeTypeQuery(query.get(), simple, tree_sitter_zanther()).simple());
}

}  // namespace
