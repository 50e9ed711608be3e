// Tests of the Zanther grammar and its external scanner that the corpus trees
// cannot show: hidden layout tokens and their extents, node extents, the
// scanner's serialized state, robustness on hostile input, and behaviour
// under the tree-sitter runtime the engine links.

#include <gtest/gtest.h>
#include <tree_sitter/api.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/TreeSitter.h"
#include "grammar/src/tree_sitter/parser.h"

extern "C" {
void* tree_sitter_zanther_external_scanner_create();
void tree_sitter_zanther_external_scanner_destroy(void* payload);
bool tree_sitter_zanther_external_scanner_scan(void* payload, TSLexer* lexer, const bool* valid);
unsigned tree_sitter_zanther_external_scanner_serialize(void* payload, char* buffer);
void tree_sitter_zanther_external_scanner_deserialize(void* payload, const char* buffer, unsigned length);
}

namespace {

// Indices of the grammar's external tokens.
enum External {
    TEXT_NO_SPACE_NO_DOT,
    TEXT,
    FRAGILE_OUTER_ENVIRONMENT_BODY,
    COMMENT,
    VERBOSE_INNER_ENVIRONMENT_META,
    EX_INDENT,
    EX_DEDENT,
    EX_NEWLINE,
    EX_EMPTY_LINE,
    EX_MULTI_EMPTY_LINE,
    ERROR_SENTINEL,
    EX_PART_EMPTY_LINE,
    EX_PART_MULTI_EMPTY_LINE,
    EX_OPENING_QUOTE,
    EX_CLOSING_QUOTE,
    EX_QUOTE,
    EX_META_LINES,
    EX_META_BLOCK,
    EX_UNFINISHED_NAME,
    EX_UNFINISHED_TITLE,
    EXTERNAL_COUNT,
};

ParserPtr makeParser() {
    ParserPtr parser(ts_parser_new());
    EXPECT_TRUE(ts_parser_set_language(parser.get(), tree_sitter_zanther()));
    return parser;
}

TreePtr parse(TSParser* parser, std::string_view text) {
    return TreePtr(ts_parser_parse_string(parser, nullptr, text.data(), static_cast<uint32_t>(text.size())));
}

TreePtr parse(std::string_view text) {
    return parse(makeParser().get(), text);
}

std::string sexp(TSNode node) {
    char* raw = ts_node_string(node);
    std::string result(raw);
    std::free(raw);
    return result;
}

std::string nodeText(TSNode node, std::string_view text) {
    uint32_t start = ts_node_start_byte(node);
    return std::string(text.substr(start, ts_node_end_byte(node) - start));
}

std::string repeatedText(const std::string& unit, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; i++) text += unit;
    return text;
}

// Texts of all nodes of one type, in document order.
void collectTexts(TSNode node, std::string_view type, std::string_view text, std::vector<std::string>& out) {
    if (type == ts_node_type(node))
        out.push_back(nodeText(node, text));
    for (uint32_t i = 0; i < ts_node_child_count(node); i++) {
        collectTexts(ts_node_child(node, i), type, text, out);
    }
}

std::vector<std::string> textsOf(std::string_view document, std::string_view type) {
    TreePtr tree = parse(document);
    std::vector<std::string> texts;
    collectTexts(ts_tree_root_node(tree.get()), type, document, texts);
    return texts;
}

// The tokens the parser lexed, as (symbol, text) pairs in document order,
// recovered from the parser's log: each "lex_*" line gives the position, the
// following "lexed_lookahead" line the symbol and its size in bytes. Hidden
// tokens, which no node shows, are visible here.
struct Token {
    std::string symbol;
    std::string text;
    bool operator==(const Token& other) const { return symbol == other.symbol && text == other.text; }
};

std::ostream& operator<<(std::ostream& out, const Token& token) {
    std::string escaped;
    for (char c : token.text) {
        if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else {
            escaped += c;
        }
    }
    return out << token.symbol << "\"" << escaped << "\"";
}

class TokenLog {
public:
    explicit TokenLog(std::string_view text) : text_(text) {
        lineStarts_.push_back(0);
        for (size_t i = 0; i < text.size(); i++) {
            if (text[i] == '\n')
                lineStarts_.push_back(static_cast<uint32_t>(i + 1));
        }
    }

    static void log(void* payload, TSLogType type, const char* message) {
        if (type != TSLogTypeParse && type != TSLogTypeLex)
            return;
        static_cast<TokenLog*>(payload)->onMessage(message);
    }

    // The tokens whose symbol is one of `symbols`, each listed once.
    std::vector<Token> tokens(const std::vector<std::string>& symbols) const {
        std::vector<Token> result;
        std::vector<std::pair<uint32_t, Token>> seen;
        for (const auto& [offset, token] : lexed_) {
            bool wanted = false;
            for (const auto& symbol : symbols) wanted = wanted || symbol == token.symbol;
            bool duplicate = false;
            for (const auto& [seenOffset, seenToken] : seen) {
                duplicate = duplicate || (seenOffset == offset && seenToken == token);
            }
            if (!wanted || duplicate)
                continue;
            seen.emplace_back(offset, token);
            result.push_back(token);
        }
        return result;
    }

private:
    void onMessage(std::string_view message) {
        unsigned state = 0;
        unsigned row = 0;
        unsigned column = 0;
        std::string line(message);
        if (std::sscanf(line.c_str(), "lex_external state:%u, row:%u, column:%u", &state, &row, &column) == 3 ||
            std::sscanf(line.c_str(), "lex_internal state:%u, row:%u, column:%u", &state, &row, &column) == 3) {
            offset_ = row < lineStarts_.size() ? lineStarts_[row] + column : static_cast<uint32_t>(text_.size());
            return;
        }
        constexpr std::string_view prefix = "lexed_lookahead sym:";
        if (message.substr(0, prefix.size()) != prefix)
            return;
        size_t sizeAt = message.rfind(", size:");
        std::string symbol(message.substr(prefix.size(), sizeAt - prefix.size()));
        uint32_t size = static_cast<uint32_t>(std::stoul(std::string(message.substr(sizeAt + 7))));
        lexed_.emplace_back(offset_, Token{symbol, std::string(text_.substr(offset_, size))});
    }

    std::string_view text_;
    std::vector<uint32_t> lineStarts_;
    uint32_t offset_ = 0;
    std::vector<std::pair<uint32_t, Token>> lexed_;
};

std::vector<Token> layoutTokens(std::string_view document) {
    TokenLog tokenLog(document);
    ParserPtr parser = makeParser();
    ts_parser_set_logger(parser.get(), TSLogger{&tokenLog, &TokenLog::log});
    TreePtr tree = parse(parser.get(), document);
    EXPECT_FALSE(ts_node_has_error(ts_tree_root_node(tree.get()))) << document;
    return tokenLog.tokens({"_ex_indent", "_ex_dedent", "_ex_newline", "_ex_empty_line", "_ex_multi_empty_line",
                            "_ex_part_empty_line", "_ex_part_multi_empty_line", "_comment", "text", "_ex_meta_lines",
                            "meta_block"});
}

// ---------------------------------------------------------------------------
// The language object.

TEST(GrammarLanguage, UsesAbi14AndNamesEveryNodeType) {
    const TSLanguage* language = tree_sitter_zanther();
    EXPECT_EQ(ts_language_abi_version(language), 14u);
    EXPECT_EQ(ts_language_field_count(language), 0u);

    const char* namedTypes[] = {"source_file",
                                "include",
                                "filename",
                                "document_part",
                                "document_part_type",
                                "document_part_title",
                                "meta_block",
                                "document_part_body",
                                "zobject",
                                "zobject_type",
                                "block",
                                "text_block",
                                "text",
                                "math_environment",
                                "math_environment_body",
                                "short_inner_environment",
                                "short_inner_environment_type",
                                "short_inner_environment_body",
                                "verbose_inner_environment",
                                "verbose_inner_environment_classic",
                                "verbose_inner_environment_at",
                                "verbose_inner_environment_hash",
                                "verbose_inner_environment_body",
                                "verbose_inner_environment_type",
                                "verbose_inner_environment_at_end",
                                "verbose_inner_environment_hash_end",
                                "verbose_inner_environment_meta",
                                "fragile_outer_environment",
                                "fragile_outer_environment_body",
                                "classic_outer_environment",
                                "implicit_outer_environment",
                                "outer_environment_type",
                                "error_sentinel"};
    for (const char* name : namedTypes) {
        TSSymbol symbol = ts_language_symbol_for_name(language, name, static_cast<uint32_t>(std::strlen(name)), true);
        EXPECT_NE(symbol, 0) << name;
        EXPECT_EQ(ts_language_symbol_type(language, symbol), TSSymbolTypeRegular) << name;
    }
    const char* anonymousTokens[] = {".include ", ".", " ", ":", "$", "\"", "@", "#", "!", "\n", "\r\n"};
    for (const char* name : anonymousTokens) {
        TSSymbol symbol = ts_language_symbol_for_name(language, name, static_cast<uint32_t>(std::strlen(name)), false);
        EXPECT_NE(symbol, 0) << name;
    }
}

// ---------------------------------------------------------------------------
// Whole trees under the linked runtime.

struct TreeCase {
    const char* document;
    const char* tree;
};

TEST(GrammarTrees, DocumentsParseIntoTheExpectedTrees) {
    const TreeCase cases[] = {
        {".include a.zan\n", "(source_file (include (filename)))"},
        {".Section Intro\n\nText.\n",
         "(source_file (document_part (document_part_type) (document_part_title (text)) "
         "(document_part_body (block (text_block (text))))))"},
        {".Section A\n\n.Section B\n",
         "(source_file (document_part (document_part_type) (document_part_title (text))) "
         "(document_part (document_part_type) (document_part_title (text))))"},
        {".Section A\n\nPara.\n  label: p\n\n  Indented.\n",
         "(source_file (document_part (document_part_type) (document_part_title (text)) "
         "(document_part_body (block (text_block (text) (meta_block)) "
         "(implicit_outer_environment (block (text_block (text))))))))"},
        {".Section A\n\n.Theorem:\n  label: t\n\n  Body.\n\n\n!code:\n\n  x\n",
         "(source_file (document_part (document_part_type) (document_part_title (text)) "
         "(document_part_body (zobject (zobject_type) (meta_block) (block (text_block (text)))) "
         "(block (fragile_outer_environment (outer_environment_type) (fragile_outer_environment_body))))))"},
        {".Section A\n\nA \"x \"y\".bb z\".cc end.\n",
         "(source_file (document_part (document_part_type) (document_part_title (text)) "
         "(document_part_body (block (text_block (text) (verbose_inner_environment "
         "(verbose_inner_environment_classic (verbose_inner_environment_body (text) "
         "(verbose_inner_environment (verbose_inner_environment_classic (verbose_inner_environment_body (text)) "
         "(verbose_inner_environment_type))) (text)) (verbose_inner_environment_type))) (text))))))"},
    };
    for (const auto& testCase : cases) {
        TreePtr tree = parse(testCase.document);
        EXPECT_EQ(sexp(ts_tree_root_node(tree.get())), testCase.tree) << testCase.document;
    }
}

TEST(GrammarTrees, SyntaxErrorsAreReported) {
    const char* documents[] = {
        ".include a.zan\n.Section A\n",         // a part may not follow an include directly
        ".Section A\n\nBody.\n\n.Section B\n",  // after a body, parts need two blank lines
        ".Section A\n\nBody.\n\n.include b\n",  // so do includes
        ".Section A\n\n.Theorem:\n  Body.\n",   // object body needs a blank line
        ".Section A\n\n.note:\n  Body.\n",      // so does a classic environment body
        ".Section A\n\n!code:\n  x\n",          // and a fragile one
        ".Section A\n\n.ref:x y\n",             // ASCII short environment opening a block
        ".Section A\n\nText .b:word\n",         // one-letter short environment name
        ".Section A\n\nA \"x\" y\n",            // quote without ending
        ".Section A\n\nEmpty $$ math\n",        // empty formula
        ".Section A\n\nSome text!abc: more\n",  // environment opening inside text
        ".Section A\n\nText.\n\n   Odd.\n",     // odd indentation
        "",                                     // nothing to derive
        "\n\n",
    };
    for (const char* document : documents) {
        TreePtr tree = parse(document);
        EXPECT_TRUE(ts_node_has_error(ts_tree_root_node(tree.get()))) << document;
    }
}

// ---------------------------------------------------------------------------
// Hidden layout tokens and their extents. A paragraph that ends at the end
// of input without a line break ends with an empty `_ex_newline`.

struct TokenCase {
    const char* document;
    std::vector<Token> tokens;
};

TEST(GrammarLayoutTokens, LineEndsBlankLinesAndIndentation) {
    const TokenCase cases[] = {
        // Line end inside a paragraph, then one blank line.
        {".Section A\n\nText.\n\nMore.",
         {{"text", "A"},
          {"_ex_multi_empty_line", "\n\n"},
          {"text", "Text."},
          {"_ex_newline", "\n"},
          {"_ex_empty_line", "\n"},
          {"text", "More."},
          {"_ex_newline", ""}}},
        // Two blank lines: one token covering both.
        {".Section A\n\nText.\n\n\nMore.",
         {{"text", "A"},
          {"_ex_multi_empty_line", "\n\n"},
          {"text", "Text."},
          {"_ex_newline", "\n"},
          {"_ex_multi_empty_line", "\n\n"},
          {"text", "More."},
          {"_ex_newline", ""}}},
        // Header without a body: the header's own line break counts. Before
        // another part, blank lines are the part separator.
        {".Section A\n\n.Section B", {{"text", "A"}, {"_ex_part_multi_empty_line", "\n\n"}, {"text", "B"}}},
        // Between two include lines, the bare line break.
        {".include a\n.include b", {{"_ex_part_empty_line", "\n"}}},
        // After a body: blank lines before an include, a part header or the
        // end of input end the part; before anything else they go on with
        // the body.
        {".Section A\n\nText.\n\n\n.Theorem:\n  a: 1\n\n  T.\n\n\n.include b\n\n\n.Section B\n\nEnd.\n\n\n",
         {{"text", "A"},
          {"_ex_multi_empty_line", "\n\n"},
          {"text", "Text."},
          {"_ex_newline", "\n"},
          {"_ex_multi_empty_line", "\n\n"},
          {"meta_block", "\n  a: 1\n"},
          {"_ex_indent", "\n  "},
          {"text", "T."},
          {"_ex_dedent", "\n"},
          {"_ex_part_multi_empty_line", "\n\n"},
          {"_ex_part_multi_empty_line", "\n\n\n"},
          {"text", "B"},
          {"_ex_multi_empty_line", "\n\n"},
          {"text", "End."},
          {"_ex_newline", "\n"},
          {"_ex_part_multi_empty_line", "\n\n"}}},
        // Two levels at once: the blank line's break, then two spaces; the
        // remaining spaces start the text. Both levels close at the end.
        {".Section A\n\nPara.\n\n    Deep.\n",
         {{"text", "A"},
          {"_ex_multi_empty_line", "\n\n"},
          {"text", "Para."},
          {"_ex_newline", "\n"},
          {"_ex_indent", "\n"},
          {"_ex_indent", "  "},
          {"text", "  Deep."},
          {"_ex_dedent", "\n"},
          {"_ex_dedent", ""}}},
        // Level 2, blank line, level 1.
        {".Section A\n\nL0.\n\n  L1.\n\n    L2.\n\n  Back.",
         {{"text", "A"},
          {"_ex_multi_empty_line", "\n\n"},
          {"text", "L0."},
          {"_ex_newline", "\n"},
          {"_ex_indent", "\n  "},
          {"text", "L1."},
          {"_ex_newline", "\n"},
          {"_ex_indent", "\n    "},
          {"text", "L2."},
          {"_ex_dedent", "\n"},
          {"_ex_empty_line", "\n  "},
          {"text", "Back."},
          {"_ex_dedent", ""}}},
        // Level 2, two blank lines, level 0.
        {".Section A\n\nL0.\n\n  L1.\n\n    L2.\n\n\nBack.",
         {{"text", "A"},
          {"_ex_multi_empty_line", "\n\n"},
          {"text", "L0."},
          {"_ex_newline", "\n"},
          {"_ex_indent", "\n  "},
          {"text", "L1."},
          {"_ex_newline", "\n"},
          {"_ex_indent", "\n    "},
          {"text", "L2."},
          {"_ex_dedent", "\n"},
          {"_ex_dedent", ""},
          {"_ex_multi_empty_line", "\n\n"},
          {"text", "Back."},
          {"_ex_newline", ""}}},
        // Meta block: from the header's line break through its lines (with
        // the comment lines and the deeper indentation between them) to the
        // line break after its last line, one token.
        {".Section A\n  a: 1\n% note\n    b: 2\n\nBody.",
         {{"text", "A"},
          {"meta_block", "\n  a: 1\n% note\n    b: 2\n"},
          {"_ex_empty_line", "\n"},
          {"text", "Body."},
          {"_ex_newline", ""}}},
        {".Section A\r\n  a: 1\r\n  b: 2\r\n\r\nBody.",
         {{"text", "A\r"},
          {"meta_block", "\n  a: 1\r\n  b: 2\r\n\r"},
          {"_ex_empty_line", "\n"},
          {"text", "Body."},
          {"_ex_newline", ""}}},
        // A line of spaces as deep as the block: its end is left to the
        // scan token by token, the block's lines ending before it.
        {".Section A\n  a: 1\n  \n\nBody.",
         {{"text", "A"},
          {"_ex_indent", "\n  "},
          {"_ex_meta_lines", "a: 1"},
          {"_ex_dedent", "\n  "},
          {"_ex_multi_empty_line", "\n\n"},
          {"text", "Body."},
          {"_ex_newline", ""}}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(layoutTokens(testCase.document), testCase.tokens) << testCase.document;
    }
}

TEST(GrammarLayoutTokens, CommentLines) {
    const TokenCase cases[] = {
        // At the start of the document: a token of its own.
        {"% note\n.Section A", {{"_comment", "% note\n"}, {"text", "A"}}},
        // After a line break inside a paragraph: part of the line end.
        {".Section A\n\nOne\n% note\ntwo.",
         {{"text", "A"},
          {"_ex_multi_empty_line", "\n\n"},
          {"text", "One"},
          {"_ex_newline", "\n% note\n"},
          {"text", "two."},
          {"_ex_newline", ""}}},
        // Between two blank lines: they count as two.
        {".Section A\n\n% note\n\n.Section B",
         {{"text", "A"}, {"_ex_part_multi_empty_line", "\n\n% note\n\n"}, {"text", "B"}}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(layoutTokens(testCase.document), testCase.tokens) << testCase.document;
    }
}

// ---------------------------------------------------------------------------
// Extents of visible nodes.

struct ExtentCase {
    const char* document;
    const char* type;
    std::vector<std::string> texts;
};

TEST(GrammarExtents, RunningTextAndInlineEnvironments) {
    const ExtentCase cases[] = {
        {".Section A\n\nWow! Nice.\n", "text", {"A", "Wow! Nice."}},
        {".Section A\n\nSee .ref:sec-1/a_b.c and more.\n", "text", {"A", "See ", ".c and more."}},
        {".Section A\n\nSee .ref:sec-1/a_b.c and more.\n", "short_inner_environment_body", {"sec-1/a_b"}},
        {".Section A\n\nSee .ref:sec-1/a_b.c and more.\n", "short_inner_environment_type", {"ref"}},
        {".Section A\n\nv1.5 .Upper .name and .x.\n", "text", {"A", "v1.5 .Upper .name and .x."}},
        {".Section A\n\n\"x\".emph.Red9-x\n", "verbose_inner_environment_meta", {".Red9"}},
        {".Section A\n\n\"x\".emph.Red9-x\n", "text", {"A", "x", "-x"}},
        {".Section A\n\n\"x\".emph.red\n", "verbose_inner_environment_meta", {".red"}},
        {".Section A\n\n\"x\"@sec-1_a\n", "verbose_inner_environment_at_end", {"sec-1_a"}},
        {".Section A\n\nLet $a +\nb$ be.\n", "math_environment_body", {"a +\nb"}},
        {".Section Intro\r\n\r\nText.\r\n", "text", {"Intro\r", "Text.\r"}},
        {".Sectión Über\n", "document_part_type", {"Sectión"}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(textsOf(testCase.document, testCase.type), testCase.texts)
            << testCase.document << " / " << testCase.type;
    }
}

TEST(GrammarExtents, BlocksMetaBlocksAndFragileBodies) {
    const ExtentCase cases[] = {
        // A meta block runs from the line break before it to the one after it.
        {".Section A\n  label: a\n\nBody.\n", "meta_block", {"\n  label: a\n"}},
        // A body begins with its separator.
        {".Section A\n  label: a\n\nBody.\n", "document_part_body", {"\nBody.\n"}},
        {".Section A\n\nBody.\n", "document_part_body", {"\n\nBody.\n"}},
        // A line in the first column directly below belongs to the body.
        {".Section A\n\n!code:\n\n  one\ntwo\n\nAfter.\n", "fragile_outer_environment_body", {"one\ntwo"}},
        // A blank line before an indented line continues it.
        {".Section A\n\n!code:\n\n  one\n\n    two\n\n  three\n\nAfter.\n",
         "fragile_outer_environment_body",
         {"one\n\n    two\n\n  three"}},
        // Two blank lines end it.
        {".Section A\n\n!code:\n\n  one\n\n\n  two\n", "fragile_outer_environment_body", {"one"}},
        // At the end of input the body runs to the end.
        {".Section A\n\n!code:\n\n  one\n  two\n", "fragile_outer_environment_body", {"one\n  two\n"}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(textsOf(testCase.document, testCase.type), testCase.texts)
            << testCase.document << " / " << testCase.type;
    }
}

// ---------------------------------------------------------------------------
// The scanner driven directly.

// A lexer over a byte string (ASCII inputs) that records where the scanner
// marked the token's end. Like the lexer of the runtime the engine links, it
// keeps the position of the lookahead (byte, row, byte column) right after
// the runtime's TSLexer, which ends with a `log` member that the grammar's
// parser.h does not declare; the scanner reads the column there.
struct FakeLexer {
    TSLexer lexer;
    void (*log)(const TSLexer*, const char*, ...) = nullptr;
    uint32_t byte = 0;
    uint32_t row = 0;
    uint32_t byteColumn = 0;
    std::string input;
    size_t position = 0;
    size_t markedEnd = std::string::npos;

    explicit FakeLexer(std::string text, size_t start = 0) : input(std::move(text)), position(start) {
        lexer.advance = [](TSLexer* self, bool) {
            FakeLexer* fake = from(self);
            if (fake->position < fake->input.size())
                fake->position++;
            fake->refresh();
        };
        lexer.mark_end = [](TSLexer* self) { from(self)->markedEnd = from(self)->position; };
        lexer.get_column = [](TSLexer* self) {
            FakeLexer* fake = from(self);
            size_t lineStart = fake->input.rfind('\n', fake->position == 0 ? 0 : fake->position - 1);
            if (fake->position == 0 || lineStart == std::string::npos)
                return static_cast<uint32_t>(fake->position);
            return static_cast<uint32_t>(fake->position - lineStart - 1);
        };
        lexer.is_at_included_range_start = [](const TSLexer*) { return false; };
        lexer.eof = [](const TSLexer* self) { return from(self)->position >= from(self)->input.size(); };
        lexer.result_symbol = 0;
        refresh();
    }

    static FakeLexer* from(const TSLexer* self) { return reinterpret_cast<FakeLexer*>(const_cast<TSLexer*>(self)); }
    void refresh() {
        lexer.lookahead = position < input.size() ? static_cast<unsigned char>(input[position]) : 0;
        const size_t lineStart = position == 0 ? std::string::npos : input.rfind('\n', position - 1);
        byte = static_cast<uint32_t>(position);
        byteColumn = static_cast<uint32_t>(lineStart == std::string::npos ? position : position - lineStart - 1);
    }
    std::string token(size_t start) const {
        size_t end = markedEnd == std::string::npos ? position : markedEnd;
        return input.substr(start, end - start);
    }
};

class ScannerFixture : public ::testing::Test {
protected:
    void SetUp() override { scanner = tree_sitter_zanther_external_scanner_create(); }
    void TearDown() override { tree_sitter_zanther_external_scanner_destroy(scanner); }

    std::vector<unsigned char> state() {
        char buffer[TREE_SITTER_SERIALIZATION_BUFFER_SIZE];
        unsigned length = tree_sitter_zanther_external_scanner_serialize(scanner, buffer);
        return std::vector<unsigned char>(buffer, buffer + length);
    }
    void setState(int8_t indentation, int8_t unprocessed) {
        const char buffer[2] = {static_cast<char>(indentation), static_cast<char>(unprocessed)};
        tree_sitter_zanther_external_scanner_deserialize(scanner, buffer, 2);
    }
    // Scans once with the given tokens valid, as tree-sitter does: the state
    // is restored from the last serialization before every scan.
    bool scan(FakeLexer& fake, std::initializer_list<External> validTokens) {
        return scan(fake, std::vector<External>(validTokens));
    }
    bool scan(FakeLexer& fake, const std::vector<External>& validTokens) {
        bool valid[EXTERNAL_COUNT] = {};
        for (External token : validTokens) valid[token] = true;
        std::vector<unsigned char> saved = state();
        tree_sitter_zanther_external_scanner_deserialize(scanner, reinterpret_cast<const char*>(saved.data()),
                                                         static_cast<unsigned>(saved.size()));
        fake.markedEnd = std::string::npos;
        return tree_sitter_zanther_external_scanner_scan(scanner, &fake.lexer, valid);
    }

    void* scanner = nullptr;
};

using Bytes = std::vector<unsigned char>;

TEST_F(ScannerFixture, SerializedStateIsTwoBytes) {
    EXPECT_EQ(state(), (Bytes{0x00, 0xFF}));

    setState(3, 5);
    EXPECT_EQ(state(), (Bytes{0x03, 0x05}));
    setState(127, -1);
    EXPECT_EQ(state(), (Bytes{0x7F, 0xFF}));

    tree_sitter_zanther_external_scanner_deserialize(scanner, nullptr, 0);
    EXPECT_EQ(state(), (Bytes{0x00, 0xFF}));

    tree_sitter_zanther_external_scanner_destroy(nullptr);
}

// A quote that may open or close (both valid) is decided by the rest of its
// paragraph: each reading must be able to bring every environment to a close
// at a line end before the paragraph ends. The state keeps the depth of open
// environments (a third byte, only when not 0; 0xFF once unknown).
struct QuoteCase {
    const char* text;  // the scan starts at the first "|"
    int8_t depth;      // environments open before the quote
    External token;
    Bytes stateAfter;
};

TEST_F(ScannerFixture, QuotesAreDecidedByTheRestOfTheParagraph) {
    const QuoteCase cases[] = {
        // An ending follows and nothing could close a further environment.
        {"\"word|\".emph rest", 1, EX_CLOSING_QUOTE, {0x00, 0xFF}},
        {"\"nested \"inner|\".bb quote\".cc here.", 2, EX_CLOSING_QUOTE, {0x00, 0xFF, 0x01}},
        // No ending follows: it opens.
        {"\"nested |\"inner\".bb quote\".cc", 1, EX_OPENING_QUOTE, {0x00, 0xFF, 0x02}},
        // Both readings can end the paragraph closed: left to the parser.
        {"\"a |\".cc d\".ee\".ff", 1, EX_QUOTE, {0x00, 0xFF, 0xFF}},
        // The quotes on the next line of the paragraph count...
        {"\"a |\".cc x\n\".dd\".ee", 1, EX_QUOTE, {0x00, 0xFF, 0xFF}},
        // ...those after a blank line do not,
        {"\"a |\".cc x\n\n\".dd\".ee", 1, EX_CLOSING_QUOTE, {0x00, 0xFF}},
        // nor those inside a formula.
        {"\"a |\".cc $x\".b\".c$ y", 1, EX_CLOSING_QUOTE, {0x00, 0xFF}},
        // Once a quote was left undecided, the paragraph's others are too.
        {"\"word|\".emph rest", -1, EX_QUOTE, {0x00, 0xFF, 0xFF}},
        // An ending cut short, as while it is typed, closes where the rest of
        // the paragraph lets it...
        {"\"a lemma|\"@ and more.", 1, EX_CLOSING_QUOTE, {0x00, 0xFF}},
        {"\"a lemma|\"#\n\nNext.", 1, EX_CLOSING_QUOTE, {0x00, 0xFF}},
        {"\"a lemma|\". and more.", 1, EX_CLOSING_QUOTE, {0x00, 0xFF}},
        {"\"a lemma|\".e and more.", 1, EX_CLOSING_QUOTE, {0x00, 0xFF}},
        // ...and where the opening reading holds too, both are left open, as
        // one of them is the reading of a valid paragraph.
        {"\"a |\"@ b\".ee c\".ff", 1, EX_QUOTE, {0x00, 0xFF, 0xFF}},
        // Any other mark is no ending: the quote opens.
        {"\"a |\"! b\".ee c\".ff", 1, EX_OPENING_QUOTE, {0x00, 0xFF, 0x02}},
    };
    for (const QuoteCase& testCase : cases) {
        std::string text = testCase.text;
        const size_t start = text.find('|');
        text.erase(start, 1);
        const char buffer[3] = {0, -1, static_cast<char>(testCase.depth)};
        tree_sitter_zanther_external_scanner_deserialize(scanner, buffer, 3);
        FakeLexer fake(text, start);
        ASSERT_TRUE(scan(fake, {TEXT, EX_OPENING_QUOTE, EX_CLOSING_QUOTE, EX_QUOTE})) << testCase.text;
        EXPECT_EQ(fake.lexer.result_symbol, testCase.token) << testCase.text;
        EXPECT_EQ(fake.token(start), "\"") << testCase.text;
        EXPECT_EQ(state(), testCase.stateAfter) << testCase.text;
    }
}

TEST_F(ScannerFixture, QuotesWhereOnlyOneReadingIsValid) {
    // Where no closing quote is valid (outside any environment, or right after
    // an opening quote) a quote opens.
    FakeLexer opening("Text \"word\".emph", 5);
    ASSERT_TRUE(scan(opening, {TEXT, EX_OPENING_QUOTE, EX_QUOTE}));
    EXPECT_EQ(opening.lexer.result_symbol, EX_OPENING_QUOTE);
    EXPECT_EQ(state(), (Bytes{0x00, 0xFF, 0x01}));

    // A quote right before a line break can neither open nor close; a run of
    // 128 lines of such quotes is refused whole.
    FakeLexer atLineEnd("Text \"\nmore", 5);
    EXPECT_FALSE(scan(atLineEnd, {TEXT, EX_OPENING_QUOTE, EX_QUOTE}));
    std::string lines;
    for (int line = 0; line < 200; ++line) lines += "\"\n";
    FakeLexer quoteLines(lines + "Text.");
    ASSERT_TRUE(scan(quoteLines, {TEXT, EX_OPENING_QUOTE, EX_QUOTE}));
    EXPECT_EQ(quoteLines.lexer.result_symbol, TEXT_NO_SPACE_NO_DOT);
    EXPECT_EQ(quoteLines.token(0), lines.substr(0, lines.size() - 1));
    FakeLexer fewQuoteLines(lines.substr(0, 2 * 127) + "Text.");
    EXPECT_FALSE(scan(fewQuoteLines, {TEXT, EX_OPENING_QUOTE, EX_QUOTE}));

    // A layout token between paragraphs forgets the depth.
    setState(0, -1);
    const char buffer[3] = {0, -1, -1};
    tree_sitter_zanther_external_scanner_deserialize(scanner, buffer, 3);
    FakeLexer blank("Text.\n\nMore.", 5);
    ASSERT_TRUE(scan(blank, {EX_NEWLINE, EX_EMPTY_LINE, EX_MULTI_EMPTY_LINE}));
    ASSERT_TRUE(scan(blank, {EX_EMPTY_LINE, EX_MULTI_EMPTY_LINE}));
    EXPECT_EQ(state(), (Bytes{0x00, 0xFF}));
}

// Where a look-ahead runs out before its paragraph ends, the state notes how
// far the paragraph is sure to go on (lines 0 and a byte column, after the
// depth byte); a later quote before that point closes without reading ahead,
// where each one once read the look-ahead's 4,096 characters again. Past the
// point the note is dropped, and near the paragraph's end each quote reads
// to it as before.
TEST_F(ScannerFixture, QuotesOfALongLineReadAheadOnceForMany) {
    const std::string unit = "w \"x\"#a ";
    const std::string line = repeatedText(unit, 3000) + "\n";
    const std::initializer_list<External> quoteOrText = {TEXT, EX_OPENING_QUOTE, EX_CLOSING_QUOTE, EX_QUOTE};
    auto closingQuoteOf = [&](size_t environment) { return environment * unit.size() + 4; };
    auto scanQuote = [&](size_t at, std::initializer_list<External> valid, External expected) {
        FakeLexer fake(line, at);
        EXPECT_TRUE(scan(fake, valid)) << at;
        EXPECT_EQ(fake.lexer.result_symbol, expected) << at;
        EXPECT_EQ(fake.token(at), "\"") << at;
        return fake.position;
    };

    const char open[3] = {0, -1, 1};
    tree_sitter_zanther_external_scanner_deserialize(scanner, open, 3);
    EXPECT_GT(scanQuote(closingQuoteOf(0), quoteOrText, EX_CLOSING_QUOTE), 4096u);
    // The look-ahead began at column 6 and read 16,384 characters: quotes up
    // to column 6 + 12,288 have 4,096 more after them.
    EXPECT_EQ(state(), (Bytes{0x00, 0xFF, 0x00, 0x00, 0x86, 0x60}));

    scanQuote(closingQuoteOf(1000) - 2, {TEXT, EX_OPENING_QUOTE, EX_QUOTE}, EX_OPENING_QUOTE);
    EXPECT_EQ(scanQuote(closingQuoteOf(1000), quoteOrText, EX_CLOSING_QUOTE), closingQuoteOf(1000) + 2);
    EXPECT_EQ(state(), (Bytes{0x00, 0xFF, 0x00, 0x00, 0x86, 0x60}));

    // Past the point: dropped, and the next quote that may close reads again.
    scanQuote(closingQuoteOf(1600) - 2, {TEXT, EX_OPENING_QUOTE, EX_QUOTE}, EX_OPENING_QUOTE);
    EXPECT_EQ(state(), (Bytes{0x00, 0xFF, 0x01}));
    EXPECT_EQ(scanQuote(closingQuoteOf(1600), quoteOrText, EX_CLOSING_QUOTE), line.size());
    EXPECT_GT(state().size(), 3u);

    // Near the end the paragraph is read to its end: nothing to note.
    tree_sitter_zanther_external_scanner_deserialize(scanner, open, 3);
    EXPECT_EQ(scanQuote(closingQuoteOf(2900), quoteOrText, EX_CLOSING_QUOTE), line.size());
    EXPECT_EQ(state(), (Bytes{0x00, 0xFF}));

    // The note counts line breaks: a paragraph of short lines carries it over
    // each line end, one line less each time, and a blank line drops it.
    const std::string lines = repeatedText(repeatedText(unit, 20) + "\n", 200);
    tree_sitter_zanther_external_scanner_deserialize(scanner, open, 3);
    FakeLexer first(lines, 4);
    ASSERT_TRUE(scan(first, quoteOrText));
    const Bytes noted = state();
    ASSERT_EQ(noted.size(), 5u);
    EXPECT_EQ(noted[3], (6 + 12288) / 161);  // lines of 161 characters each
    FakeLexer lineEnd(lines, 160);
    ASSERT_TRUE(scan(lineEnd, {EX_NEWLINE}));
    EXPECT_EQ(state()[3], noted[3] - 1);
    FakeLexer blank("x\n\ny", 1);
    ASSERT_TRUE(scan(blank, {EX_NEWLINE, EX_EMPTY_LINE, EX_MULTI_EMPTY_LINE}));
    EXPECT_EQ(blank.lexer.result_symbol, EX_NEWLINE);
    ASSERT_TRUE(scan(blank, {EX_EMPTY_LINE, EX_MULTI_EMPTY_LINE}));
    EXPECT_EQ(state(), (Bytes{0x00, 0xFF}));
}

// Blank lines where a body could go on or its part end: before an include,
// a part header (after two blank lines or more) or the end of input they are
// the part separator.
struct SeparatorCase {
    const char* text;  // scanned from the line break after "Text."
    External token;
};

TEST_F(ScannerFixture, BlankLinesBeforeAPartOrIncludeSeparateParts) {
    const SeparatorCase cases[] = {
        {"Text.\n\n\n.Section B", EX_PART_MULTI_EMPTY_LINE},
        {"Text.\n\n% comment\n\n.S B", EX_PART_MULTI_EMPTY_LINE},
        {"Text.\n\n\n.include b.zan", EX_PART_MULTI_EMPTY_LINE},
        {"Text.\n\n\n", EX_PART_MULTI_EMPTY_LINE},
        {"Text.\n\n\n.Theorem:", EX_MULTI_EMPTY_LINE},
        {"Text.\n\n\n.note:", EX_MULTI_EMPTY_LINE},
        {"Text.\n\n\nMore.", EX_MULTI_EMPTY_LINE},
        {"Text.\n\n\n  .Section B", EX_MULTI_EMPTY_LINE},
    };
    for (const SeparatorCase& testCase : cases) {
        FakeLexer fake(testCase.text, 5);
        ASSERT_TRUE(scan(fake, {EX_NEWLINE, EX_EMPTY_LINE, EX_MULTI_EMPTY_LINE, EX_PART_EMPTY_LINE,
                                EX_PART_MULTI_EMPTY_LINE}))
            << testCase.text;
        EXPECT_EQ(fake.lexer.result_symbol, EX_NEWLINE) << testCase.text;
        ASSERT_TRUE(scan(fake, {EX_EMPTY_LINE, EX_MULTI_EMPTY_LINE, EX_PART_EMPTY_LINE, EX_PART_MULTI_EMPTY_LINE}))
            << testCase.text;
        EXPECT_EQ(fake.lexer.result_symbol, testCase.token) << testing::PrintToString(std::string(testCase.text));
    }
}

// Where a line must go on and ends instead, as while a writer types: with a
// name (after "@", "#", the "." of an ending, the ":" of a short environment)
// or a part's title, which the grammar marks with tokens never produced, or
// with another line of a quote's body or a formula. The scanner hands out
// what would follow the finished line, a token the parser cannot take there,
// so that error recovery resumes on it rather than on blank lines read while
// recovering, which are a part's separator.
struct UnfinishedLineCase {
    const char* text;  // scanned from the first line break
    std::vector<External> valid;
    int8_t indentation;
    External token;
    const char* tokenText;
};

TEST_F(ScannerFixture, LinesThatMustGoOnEndAsIfFinished) {
    const std::vector<External> name = {COMMENT, EX_UNFINISHED_NAME};
    const std::vector<External> title = {COMMENT, EX_UNFINISHED_TITLE};
    const std::vector<External> body = {TEXT, COMMENT, EX_NEWLINE, EX_OPENING_QUOTE, EX_CLOSING_QUOTE, EX_QUOTE};
    const std::vector<External> formula = {COMMENT, EX_NEWLINE};
    const UnfinishedLineCase cases[] = {
        // A name: the text line's break, into blank lines too, or the meta
        // block below the line.
        {"See \"a\"@\nmore.", name, 0, EX_NEWLINE, "\n"},
        {"See \"a\"@\n\n\n.Theorem:", name, 0, EX_NEWLINE, "\n"},
        {"See .ref:\n  label: p\n\nNext.", name, 0, EX_META_BLOCK, "\n  label: p\n"},
        {"  See \"a\"#\n\n\n.Theorem:", name, 1, EX_DEDENT, "\n"},
        // A title: the separator a header's blank lines are, or its meta block.
        {".Section\n\n\n.Theorem:", title, 0, EX_MULTI_EMPTY_LINE, "\n\n\n"},
        {".Section\n\n\n.Chapter B", title, 0, EX_PART_MULTI_EMPTY_LINE, "\n\n\n"},
        {".Section\n  label: s\n\nText.", title, 0, EX_META_BLOCK, "\n  label: s\n"},
        // A paragraph's line, where a blank line ends the paragraph.
        {"See \"a lemma\n\n\n.Theorem:", body, 0, EX_MULTI_EMPTY_LINE, "\n\n\n"},
        {"See \"a lemma\n\n\n.Chapter B", body, 0, EX_PART_MULTI_EMPTY_LINE, "\n\n\n"},
        {"  See \"a lemma\n\n\n.Theorem:", body, 1, EX_DEDENT, "\n"},
        {"See $x + y\n\n\n.Theorem:", formula, 0, EX_MULTI_EMPTY_LINE, "\n\n\n"},
        // A paragraph that goes on keeps its line break.
        {"See \"a lemma\nand more.", body, 0, EX_NEWLINE, "\n"},
        {"See $x\n+ y$", formula, 0, EX_NEWLINE, "\n"},
    };
    for (const UnfinishedLineCase& testCase : cases) {
        const std::string text = testCase.text;
        const size_t start = text.find('\n');
        setState(testCase.indentation, -1);
        FakeLexer fake(text, start);
        ASSERT_TRUE(scan(fake, testCase.valid)) << testing::PrintToString(text);
        EXPECT_EQ(fake.lexer.result_symbol, testCase.token) << testing::PrintToString(text);
        EXPECT_EQ(fake.token(start), testCase.tokenText) << testing::PrintToString(text);
    }

    // Elsewhere than at a line end the name is simply missing: no token.
    FakeLexer space("See \"a\"@ and more.", 9);
    EXPECT_FALSE(scan(space, name));
    // While recovering the parser asks for every token at once.
    FakeLexer recovering("See \"a lemma\n\n\n.Theorem:", 12);
    std::vector<External> all;
    for (int token = 0; token < EXTERNAL_COUNT; ++token) all.push_back(static_cast<External>(token));
    ASSERT_TRUE(scan(recovering, all));
    EXPECT_EQ(recovering.lexer.result_symbol, EX_PART_MULTI_EMPTY_LINE);
}

TEST_F(ScannerFixture, OddIndentationIsRefusedOutsideErrorRecovery) {
    FakeLexer refused("Text.\n   Odd.", 5);
    EXPECT_FALSE(scan(refused, {EX_INDENT, EX_NEWLINE, EX_EMPTY_LINE, EX_MULTI_EMPTY_LINE, COMMENT}));
    EXPECT_EQ(state(), (Bytes{0x00, 0xFF}));

    FakeLexer recovering("Text.\n   Odd.", 5);
    bool all[EXTERNAL_COUNT];
    std::fill(std::begin(all), std::end(all), true);
    EXPECT_TRUE(tree_sitter_zanther_external_scanner_scan(scanner, &recovering.lexer, all));
    EXPECT_EQ(recovering.lexer.result_symbol, EX_INDENT);
    EXPECT_EQ(state(), (Bytes{0x01, 0xFF}));
}

TEST_F(ScannerFixture, OwedIndentsTakeTwoSpacesEach) {
    FakeLexer fake("P\n      x", 1);
    ASSERT_TRUE(scan(fake, {EX_INDENT, EX_NEWLINE}));
    EXPECT_EQ(fake.lexer.result_symbol, EX_INDENT);
    EXPECT_EQ(fake.token(1), "\n");
    EXPECT_EQ(state(), (Bytes{0x01, 0x03}));

    size_t start = fake.position = 2;
    fake.refresh();
    ASSERT_TRUE(scan(fake, {EX_INDENT}));
    EXPECT_EQ(fake.token(start), "  ");
    EXPECT_EQ(state(), (Bytes{0x02, 0x03}));

    start = fake.position;
    ASSERT_TRUE(scan(fake, {EX_INDENT}));
    EXPECT_EQ(fake.token(start), "  ");
    EXPECT_EQ(state(), (Bytes{0x03, 0xFF}));
}

TEST_F(ScannerFixture, LevelsBeyondTheStateAreRefused) {
    // One level deeper than the two-byte state can hold.
    setState(127, -1);
    FakeLexer deeper("P\n" + std::string(256, ' ') + "x", 1);
    EXPECT_FALSE(scan(deeper, {EX_INDENT, EX_NEWLINE, EX_EMPTY_LINE, EX_MULTI_EMPTY_LINE}));
    EXPECT_EQ(state(), (Bytes{0x7F, 0xFF}));

    // The deepest level that fits still opens.
    setState(126, -1);
    FakeLexer deepest("P\n" + std::string(254, ' ') + "x", 1);
    ASSERT_TRUE(scan(deepest, {EX_INDENT, EX_NEWLINE}));
    EXPECT_EQ(deepest.lexer.result_symbol, EX_INDENT);
    EXPECT_EQ(state(), (Bytes{0x7F, 0xFF}));

    // A single line far too deep is refused at once, leaving no owed levels.
    setState(0, -1);
    FakeLexer jump("P\n" + std::string(400, ' ') + "x", 1);
    EXPECT_FALSE(scan(jump, {EX_INDENT, EX_NEWLINE}));
    EXPECT_EQ(state(), (Bytes{0x00, 0xFF}));
}

TEST_F(ScannerFixture, DedentsAtEndOfInput) {
    setState(2, -1);
    FakeLexer fake("x\n", 1);
    ASSERT_TRUE(scan(fake, {EX_DEDENT, EX_NEWLINE, EX_EMPTY_LINE, EX_MULTI_EMPTY_LINE}));
    EXPECT_EQ(fake.lexer.result_symbol, EX_DEDENT);
    EXPECT_EQ(fake.token(1), "\n");

    size_t start = fake.markedEnd;
    fake.position = start;
    fake.refresh();
    ASSERT_TRUE(scan(fake, {EX_DEDENT, EX_NEWLINE, EX_EMPTY_LINE, EX_MULTI_EMPTY_LINE}));
    EXPECT_EQ(fake.lexer.result_symbol, EX_DEDENT);
    EXPECT_EQ(fake.token(start), "");
    EXPECT_EQ(state(), (Bytes{0x00, 0xFF}));
}

// ---------------------------------------------------------------------------
// Hostile input: parsing always ends, and every node lies inside the input.

void expectNodesInside(TSNode node, uint32_t size, uint32_t parentStart, uint32_t parentEnd) {
    uint32_t start = ts_node_start_byte(node);
    uint32_t end = ts_node_end_byte(node);
    ASSERT_LE(start, end);
    ASSERT_LE(end, size);
    ASSERT_GE(start, parentStart);
    ASSERT_LE(end, parentEnd);
    for (uint32_t i = 0; i < ts_node_child_count(node); i++) {
        expectNodesInside(ts_node_child(node, i), size, start, end);
    }
}

void expectParsesInside(TSParser* parser, const std::string& document) {
    TreePtr tree = parse(parser, document);
    ASSERT_NE(tree, nullptr);
    TSNode root = ts_tree_root_node(tree.get());
    uint32_t size = static_cast<uint32_t>(document.size());
    expectNodesInside(root, size, 0, size);
}

std::string nestedIndentation(int levels) {
    std::string document = ".Section A\n\nTop.\n";
    for (int level = 1; level <= levels; level++) {
        document += "\n" + std::string(2 * level, ' ') + "Level " + std::to_string(level) + ".\n";
    }
    return document;
}

TEST(GrammarRobustness, DeepIndentationBeyondTheStateIsASyntaxError) {
    ParserPtr parser = makeParser();
    // 120 levels fit in the scanner's state.
    TreePtr fits = parse(parser.get(), nestedIndentation(120));
    EXPECT_FALSE(ts_node_has_error(ts_tree_root_node(fits.get())));

    for (const std::string& document :
         {nestedIndentation(200), ".Section A\n\nTop.\n\n" + std::string(400, ' ') + "Deep.\n"}) {
        TreePtr tree = parse(parser.get(), document);
        ASSERT_NE(tree, nullptr);
        EXPECT_TRUE(ts_node_has_error(ts_tree_root_node(tree.get())));
        expectParsesInside(parser.get(), document);
    }
}

TEST(GrammarRobustness, HostileInputParsesWithinBounds) {
    ParserPtr parser = makeParser();
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::string alphabet = " \n\r\t.!:$\"@#%-_/aZé09";
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);

    std::vector<std::string> documents;
    for (int round = 0; round < 20; round++) {
        std::string bytes;
        std::string symbols;
        for (int i = 0; i < 2000; i++) {
            bytes += static_cast<char>(byte(random));
            symbols += alphabet[pick(random)];
        }
        documents.push_back(bytes);
        documents.push_back(symbols);
    }
    documents.push_back(std::string(".Section A\n\nNUL \0 in \0 text\n  \0\n", 33));
    documents.push_back(std::string(".Section A\n  label: a\0b\n  x: \r y\n\nText.\n", 40));
    documents.push_back(".Section \xff\xfe\n\nBad \xc3( UTF-8 \xe2\x82 here \xf0\x9f\x98\n\n  \x80\x80.\n");
    documents.push_back(".Section A\n\n" + std::string(1 << 20, 'w') + "\n");
    std::string longLine = ".Section A\n\n";
    while (longLine.size() < (1 << 13)) longLine += "word .ref:x \"v\".emph.m $y$ ";
    documents.push_back(longLine + "\n");
    documents.push_back(".Section A\n\n!code:\n\n" + std::string(1 << 16, '\n') + "  x\n");

    for (const std::string& document : documents) {
        expectParsesInside(parser.get(), document);
    }
}

}  // namespace

namespace {

struct QuoteRunCase {
    size_t quotes;
    bool oneError;  // refused as a whole: a single ERROR node
};

// A run of quotes can only nest verbose environments, one per quote. From
// 128 quotes on the run is refused whole; tens of thousands once wrapped the
// runtime's 16-bit child count of the error node and made releasing the tree
// free memory twice (ASan catches that here).
TEST(GrammarRobustness, LongQuoteRunsAreOneSyntaxError) {
    ParserPtr parser = makeParser();
    const QuoteRunCase cases[] = {{127, false}, {128, true}, {65'529, true}, {200'000, true}};
    for (const QuoteRunCase& testCase : cases) {
        const std::string document = ".Section T\n\n" + std::string(testCase.quotes, '"');
        TreePtr tree = parse(parser.get(), document);
        const TSNode root = ts_tree_root_node(tree.get());
        EXPECT_EQ(ts_node_end_byte(root), document.size()) << testCase.quotes;
        EXPECT_TRUE(ts_node_has_error(root)) << testCase.quotes;
        if (testCase.oneError) {
            EXPECT_EQ(sexp(root),
                      "(source_file (document_part (document_part_type) (document_part_title (text))) (ERROR))")
                << testCase.quotes;
        }
        TreePtr copy(ts_tree_copy(tree.get()));
    }
    // Inside a verbatim body a run of quotes is text like any other.
    const std::string verbatim = ".Section T\n\n!code:\n\n  " + std::string(300, '"') + "\n";
    TreePtr tree = parse(parser.get(), verbatim);
    EXPECT_FALSE(ts_node_has_error(ts_tree_root_node(tree.get())));
}

struct QuoteDenseCase {
    const char* middle;  // between two halves of 10,000 environments each
    bool broken;
};

// A quote-dense line far longer than the scanner's look-ahead: every
// environment is found, and one left unclosed in its middle (or a stray
// quote, or an ending that is no type) makes one syntax error that keeps
// the environments before it.
TEST(GrammarRobustness, QuoteDenseLinesKeepTheirEnvironments) {
    ParserPtr parser = makeParser();
    const std::string half = repeatedText("w \"x\"#a ", 10'000);
    const QuoteDenseCase cases[] = {
        {"", false}, {"w \"y\"@b ", false}, {"w \"y ", true}, {"\"", true}, {"w \"y\".E ", true},
    };
    for (const QuoteDenseCase& testCase : cases) {
        const std::string document = ".Section T\n\n" + half + testCase.middle + half + "\n";
        TreePtr tree = parse(parser.get(), document);
        const TSNode root = ts_tree_root_node(tree.get());
        EXPECT_EQ(ts_node_end_byte(root), document.size()) << testCase.middle;
        EXPECT_EQ(ts_node_has_error(root), testCase.broken) << testCase.middle;
        std::vector<std::string> errors;
        collectTexts(root, "ERROR", document, errors);
        EXPECT_EQ(errors.size(), testCase.broken ? 1u : 0u) << testCase.middle;
        std::vector<std::string> ends;
        collectTexts(root, "verbose_inner_environment_hash_end", document, ends);
        if (testCase.broken) {
            EXPECT_GT(ends.size(), 10'000u) << testCase.middle;
        } else {
            EXPECT_EQ(ends.size(), 20'000u) << testCase.middle;
        }
    }
}

TSPoint pointAt(const std::string& text, size_t byte) {
    TSPoint point{0, 0};
    for (size_t at = 0; at < byte; at++) {
        point = text[at] == '\n' ? TSPoint{point.row + 1, 0} : TSPoint{point.row, point.column + 1};
    }
    return point;
}

// The state of a quote in a long paragraph notes how far the paragraph goes
// on (a byte column and line breaks), and a re-parse reuses tokens only where
// the state before them is the same: kept anywhere else, the note made quotes
// that the re-parse read again decide otherwise than on a fresh parse. Edits
// in such paragraphs, most of them leaving a syntax error (a stray or
// unclosed quote, a "$", a line break or a blank line cutting the paragraph),
// re-parse to the tree a fresh parse gives.
TEST(GrammarRobustness, EditsOnLongQuoteDenseParagraphsReparseAsAfresh) {
    ParserPtr parser = makeParser();
    // One line of 2,500 environments, then a paragraph of short lines where
    // now and then a quote can be read both ways.
    const std::string lines =
        repeatedText(repeatedText(repeatedText("w \"x\"#a ", 8) + "\n", 29) + "a \"b \".cc d\".ee\".ff\n", 8);
    std::string text = ".Section T\n\n" + repeatedText("w \"x\"#a ", 2500) + "\n\n" + lines;
    const char* const inserts[] = {"\"", "x", "$", " ", "#", "\n", "\n\n", "\"y\".ee ", "w \"x\"#a ", ""};
    std::mt19937 random(24);
    TreePtr tree = parse(parser.get(), text);
    for (int edit = 0; edit < 30; edit++) {
        const size_t at = 12 + random() % (text.size() - 13);
        const size_t removed = random() % 3 == 0 ? std::min<size_t>(random() % 10, text.size() - at) : 0;
        const std::string inserted = inserts[random() % std::size(inserts)];
        const std::string edited = text.substr(0, at) + inserted + text.substr(at + removed);
        const TSInputEdit change{
            static_cast<uint32_t>(at), static_cast<uint32_t>(at + removed), static_cast<uint32_t>(at + inserted.size()),
            pointAt(text, at),         pointAt(text, at + removed),         pointAt(edited, at + inserted.size())};
        ts_tree_edit(tree.get(), &change);
        TreePtr reparsed(
            ts_parser_parse_string(parser.get(), tree.get(), edited.data(), static_cast<uint32_t>(edited.size())));
        ASSERT_EQ(sexp(ts_tree_root_node(reparsed.get())), sexp(ts_tree_root_node(parse(parser.get(), edited).get())))
            << "edit " << edit << ": " << removed << " bytes at " << at << " replaced by \"" << inserted << "\"";
        tree = std::move(reparsed);
        text = edited;
    }
}

// Long lines and runs of spaces parse as shorter ones do (the benchmark
// shows that they take linear time). A line of 16,400 environments (131 KB)
// once made the runtime free memory twice: past the scanner's reach every
// quote was left undecided, and the parser kept versions over the whole line.
TEST(GrammarRobustness, LongLinesAndSpaceRunsKeepTheirTrees) {
    ParserPtr parser = makeParser();
    for (const size_t environments : {2000, 16'400}) {
        const std::string inlineLine = ".Section T\n\n" + repeatedText("w \"x\"#a ", environments) + "\n";
        TreePtr inlineTree = parse(parser.get(), inlineLine);
        const TSNode root = ts_tree_root_node(inlineTree.get());
        EXPECT_EQ(ts_node_end_byte(root), inlineLine.size()) << environments;
        EXPECT_FALSE(ts_node_has_error(root)) << environments;
        EXPECT_EQ(textsOf(inlineLine, "verbose_inner_environment_hash_end").size(), environments);
    }

    const std::string formulas = ".Section T\n\n" + repeatedText("$x$ ", 5000) + "\n";
    EXPECT_EQ(textsOf(formulas, "math_environment_body").size(), 5000u);

    for (const std::string& spaces : {std::string(20'000, ' '), ".Section T\n\n" + std::string(20'000, ' ') + "x\n",
                                      ".Section T\n\nText" + std::string(20'000, ' ') + "\n"}) {
        expectParsesInside(parser.get(), spaces);
    }
}

}  // namespace
