// The committed parser against the one it replaced (kept, with its own symbol
// names, in tests/grammar-identity/previous): on every text whose previous
// tree has no syntax error, both trees must be identical, node for node,
// anonymous nodes included, with the same field names, byte ranges and points.
// Texts: the grammar corpus, the fuzz seeds, the examples, the benchmark
// documents and thousands of generated documents.

#include <gtest/gtest.h>
#include <tree_sitter/api.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "document/TreeSitter.h"
#include "test_texts.h"

extern "C" const TSLanguage* tree_sitter_zanther_previous();

namespace {

using namespace test_texts;

std::string pointText(TSPoint point) {
    return std::to_string(point.row) + ":" + std::to_string(point.column);
}

std::string describe(TSNode node, const char* field) {
    std::ostringstream out;
    out << (ts_node_is_named(node) ? "(" : "\"") << ts_node_type(node) << (ts_node_is_named(node) ? ")" : "\"");
    if (field != nullptr)
        out << " field " << field;
    out << " bytes " << ts_node_start_byte(node) << "-" << ts_node_end_byte(node) << " points "
        << pointText(ts_node_start_point(node)) << "-" << pointText(ts_node_end_point(node)) << " children "
        << ts_node_child_count(node);
    return out.str();
}

// The first difference between two trees walked side by side (the expected
// one first), with the path of node types that leads to it and the text
// around it; empty when they match.
std::string firstDifference(TSNode expected, TSNode actual, const std::string& text) {
    TSTreeCursor left = ts_tree_cursor_new(expected);
    TSTreeCursor right = ts_tree_cursor_new(actual);
    std::vector<std::string> path;
    std::string difference;
    for (;;) {
        const TSNode a = ts_tree_cursor_current_node(&left);
        const TSNode b = ts_tree_cursor_current_node(&right);
        const std::string before = describe(a, ts_tree_cursor_current_field_name(&left));
        const std::string after = describe(b, ts_tree_cursor_current_field_name(&right));
        if (before != after) {
            const uint32_t start = std::min(ts_node_start_byte(a), ts_node_start_byte(b));
            const uint32_t from = start > 40 ? start - 40 : 0;
            std::ostringstream out;
            out << "at ";
            for (const std::string& step : path) out << step << " > ";
            out << "\n  expected: " << before << "\n  actual:   " << after << "\n  text from byte " << from << ": "
                << testing::PrintToString(text.substr(from, 120));
            difference = out.str();
            break;
        }
        if (ts_tree_cursor_goto_first_child(&left)) {
            ts_tree_cursor_goto_first_child(&right);
            path.push_back(ts_node_type(a));
            continue;
        }
        bool done = false;
        while (!ts_tree_cursor_goto_next_sibling(&left)) {
            ts_tree_cursor_goto_next_sibling(&right);  // at its end too: the child counts matched
            if (path.empty()) {
                done = true;
                break;
            }
            ts_tree_cursor_goto_parent(&left);
            ts_tree_cursor_goto_parent(&right);
            path.pop_back();
        }
        if (done)
            break;
        ts_tree_cursor_goto_next_sibling(&right);
    }
    ts_tree_cursor_delete(&left);
    ts_tree_cursor_delete(&right);
    return difference;
}

class TreeIdentity {
public:
    TreeIdentity() : previous(ts_parser_new()), current(ts_parser_new()) {
        ts_parser_set_language(previous.get(), tree_sitter_zanther_previous());
        ts_parser_set_language(current.get(), tree_sitter_zanther());
    }

    // Parses `text` with both parsers; false (with the difference recorded)
    // when the previous tree has no error and the trees differ.
    bool check(const Text& text) {
        TreePtr before(parse(previous.get(), text.content));
        TreePtr after(parse(current.get(), text.content));
        if (ts_node_has_error(ts_tree_root_node(before.get()))) {
            skipped++;
            return true;
        }
        compared++;
        std::string difference =
            firstDifference(ts_tree_root_node(before.get()), ts_tree_root_node(after.get()), text.content);
        if (difference.empty())
            return true;
        failure = text.name + ": " + difference;
        return false;
    }

    int compared = 0;
    int skipped = 0;
    std::string failure;

private:
    static TSTree* parse(TSParser* parser, const std::string& text) {
        return ts_parser_parse_string(parser, nullptr, text.data(), static_cast<uint32_t>(text.size()));
    }

    ParserPtr previous;
    ParserPtr current;
};

struct Source {
    const char* name;
    std::vector<Text> (*texts)();
    // The share of texts that must be valid, so the comparison is not vacuous
    // (the corpus and the seeds hold many invalid texts on purpose).
    int minimumValidPercent;
};

class GrammarIdentity : public testing::TestWithParam<Source> {};

TEST_P(GrammarIdentity, TreesOfValidTextsMatchThePreviousParser) {
    const std::vector<Text> texts = GetParam().texts();
    ASSERT_FALSE(texts.empty());
    TreeIdentity identity;
    for (const Text& text : texts) {
        ASSERT_TRUE(identity.check(text)) << identity.failure;
    }
    EXPECT_GE(identity.compared * 100, GetParam().minimumValidPercent * static_cast<int>(texts.size()))
        << identity.compared << " compared, " << identity.skipped << " with errors";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GrammarIdentity,
    testing::Values(Source{"corpus", corpusInputs, 50},
                    Source{"fuzz_seeds", [] { return filesBelow(sourceDir / "fuzz" / "seeds" / "zanther", ""); }, 40},
                    Source{"examples", [] { return filesBelow(sourceDir / "examples", ".zan"); }, 50},
                    Source{"benchmark_documents", benchmarkDocuments, 100},
                    Source{"generated", generatedDocuments, 85}),
    [](const testing::TestParamInfo<Source>& info) { return std::string(info.param.name); });

// Counts, from the runtime's log, the parse steps of versions beside the
// first and the tokens lexed.
struct ParseLog {
    long parallelSteps = 0;
    long lexed = 0;

    static void log(void* payload, TSLogType, const char* message) {
        auto* counts = static_cast<ParseLog*>(payload);
        unsigned version = 0;
        if (std::sscanf(message, "process version:%u,", &version) == 1 && version > 0)
            counts->parallelSteps++;
        if (std::strncmp(message, "lexed_lookahead", 15) == 0)
            counts->lexed++;
    }
};

ParseLog logParse(TSParser* parser, const std::string& text, const TSTree* old = nullptr) {
    ParseLog counts;
    ts_parser_set_logger(parser, TSLogger{&counts, &ParseLog::log});
    TreePtr tree(ts_parser_parse_string(parser, old, text.data(), static_cast<uint32_t>(text.size())));
    ts_parser_set_logger(parser, TSLogger{nullptr, nullptr});
    return counts;
}

// Valid documents parse with one version of the parse stack, so that typing
// a character re-lexes only the tokens around it.
TEST(GrammarDeterminism, ValidDocumentsKeepOneVersionAndReparseLocally) {
    ParserPtr parser(ts_parser_new());
    ts_parser_set_language(parser.get(), tree_sitter_zanther());
    for (const Text& text : benchmarkDocuments()) {
        EXPECT_EQ(logParse(parser.get(), text.content).parallelSteps, 0) << text.name;
    }
    const std::string document = bench::makeDocument(256 * 1024);
    TreePtr old(ts_parser_parse_string(parser.get(), nullptr, document.data(), static_cast<uint32_t>(document.size())));
    for (const char* place : {"Running text", "  label: par"}) {
        const uint32_t at = static_cast<uint32_t>(document.find(place, document.size() / 2) + std::strlen(place));
        std::string typed = document;
        typed.insert(at, "x");
        TSPoint point{0, 0};
        for (uint32_t i = 0; i < at; ++i)
            point = document[i] == '\n' ? TSPoint{point.row + 1, 0} : TSPoint{point.row, point.column + 1};
        const TSInputEdit edit{at, at, at + 1, point, point, TSPoint{point.row, point.column + 1}};
        TreePtr edited(ts_tree_copy(old.get()));
        ts_tree_edit(edited.get(), &edit);
        const long again = logParse(parser.get(), typed, edited.get()).lexed;
        const long whole = logParse(parser.get(), typed).lexed;
        EXPECT_LT(again * 100, whole) << place << ": " << again << " of " << whole << " tokens lexed again";
    }
}

// An edited tree re-parsed incrementally equals a fresh parse of the new
// text: the scanner's lookahead (to the end of a paragraph for a quote, to
// the next line for blank lines) and its state let the runtime reuse only
// what the edit left intact. One character inserted or removed at a random
// place of each generated document; compared where the new text is valid.
TEST(GrammarIdentityTool, IncrementalReparseAfterRandomEditsEqualsAFreshParse) {
    ParserPtr parser(ts_parser_new());
    ts_parser_set_language(parser.get(), tree_sitter_zanther());
    std::mt19937 random(13);
    const std::string inserted = "\"\". \n$x#@%";
    int compared = 0;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        const std::string text = grammar_identity::RandomDocument(seed).generate();
        TreePtr old(ts_parser_parse_string(parser.get(), nullptr, text.data(), static_cast<uint32_t>(text.size())));
        const uint32_t at = std::uniform_int_distribution<uint32_t>(0, static_cast<uint32_t>(text.size()) - 1)(random);
        const bool insert = random() % 2 == 0;
        std::string edited = text;
        if (insert) {
            edited.insert(at, 1, inserted[random() % inserted.size()]);
        } else {
            edited.erase(at, 1);
        }
        TSPoint point{0, 0};
        for (uint32_t i = 0; i < at; ++i)
            point = text[i] == '\n' ? TSPoint{point.row + 1, 0} : TSPoint{point.row, point.column + 1};
        auto after = [&](uint32_t end, const std::string& in) {
            TSPoint p = point;
            for (uint32_t i = at; i < end; ++i)
                p = in[i] == '\n' ? TSPoint{p.row + 1, 0} : TSPoint{p.row, p.column + 1};
            return p;
        };
        const TSInputEdit edit = insert ? TSInputEdit{at, at, at + 1, point, point, after(at + 1, edited)}
                                        : TSInputEdit{at, at + 1, at, point, after(at + 1, text), point};
        ts_tree_edit(old.get(), &edit);
        TreePtr incremental(
            ts_parser_parse_string(parser.get(), old.get(), edited.data(), static_cast<uint32_t>(edited.size())));
        TreePtr fresh(
            ts_parser_parse_string(parser.get(), nullptr, edited.data(), static_cast<uint32_t>(edited.size())));
        if (ts_node_has_error(ts_tree_root_node(fresh.get())))
            continue;
        compared++;
        const std::string difference =
            firstDifference(ts_tree_root_node(fresh.get()), ts_tree_root_node(incremental.get()), edited);
        ASSERT_TRUE(difference.empty()) << "seed " << seed << ", " << (insert ? "inserted at " : "removed at ") << at
                                        << ": " << difference;
    }
    EXPECT_GT(compared, 300);
}

// The comparison itself must see a difference: one parser's tree against a
// tree of another text.
TEST(GrammarIdentityTool, ReportsTheFirstDifferingNode) {
    ParserPtr parser(ts_parser_new());
    ts_parser_set_language(parser.get(), tree_sitter_zanther());
    const std::string a = ".Section A\n\nSome \"x\".emph text.\n";
    const std::string b = ".Section A\n\nSome \"x\"#emph text.\n";
    TreePtr left(ts_parser_parse_string(parser.get(), nullptr, a.data(), static_cast<uint32_t>(a.size())));
    TreePtr right(ts_parser_parse_string(parser.get(), nullptr, b.data(), static_cast<uint32_t>(b.size())));
    const std::string difference = firstDifference(ts_tree_root_node(left.get()), ts_tree_root_node(right.get()), a);
    EXPECT_NE(difference.find("verbose_inner_environment_classic"), std::string::npos) << difference;
    EXPECT_NE(difference.find("verbose_inner_environment_hash"), std::string::npos) << difference;
    EXPECT_TRUE(firstDifference(ts_tree_root_node(left.get()), ts_tree_root_node(left.get()), a).empty());
}

}  // namespace
