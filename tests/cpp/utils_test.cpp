// The shared helpers: percent-decoding, URI and path conversion, child lookup,
// the suffix test and the query-compilation error.
#include "document/utils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "document/TreeSitter.h"

namespace {

// Checks the helpers of utils by comparing their results with fixed expected values. The decoding
// helpers run as parameterized suites over Conversion pairs, while the other tests loop over
// tables of their own or call the helper directly. Where the wording of a refusal matters,
// invalidArgumentMessage catches the exception and hands back its text. The query and child tests
// work with the real Zanther grammar, the latter through trees held by ParsedText.
struct Conversion {
    std::string input;
    std::string expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Conversion. PrintToString escapes unprintable bytes, which keeps inputs such as a NUL readable
// in the output.
void PrintTo(const Conversion& conversion, std::ostream* out) {
    *out << testing::PrintToString(conversion.input);
}

// The message of the invalid-argument error `call` throws.
template <typename Call>
std::string invalidArgumentMessage(Call call) {
    // Only std::invalid_argument is caught; an exception of another type leaves this function and
    // fails the test through googletest.
    try {
        call();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    // Reached only when the call returned normally. The empty string then differs from the
    // expected message too.
    ADD_FAILURE() << "no std::invalid_argument thrown";
    return "";
}

class UtilsPercentDecode : public testing::TestWithParam<Conversion> {};

TEST_P(UtilsPercentDecode, DecodesEscapesLikeSignedHexNumbers) {
    EXPECT_EQ(utils::percentDecode(GetParam().input), GetParam().expected);
}

// In "%-f!" the escape reads as -15, whose low eight bits are 0xF1, and "!" follows unchanged. In
// "%4141" the escape takes just two digits, giving "A" and then a literal "41". A percent sign
// with fewer than two bytes after it is kept as text, as in "x%4".
INSTANTIATE_TEST_SUITE_P(Cases, UtilsPercentDecode,
                         testing::Values(Conversion{"", ""}, Conversion{"plain/path", "plain/path"},
                                         Conversion{"%41", "A"}, Conversion{"a%20b", "a b"}, Conversion{"100%", "100%"},
                                         Conversion{"%", "%"}, Conversion{"%%", "%%"}, Conversion{"x%4", "x%4"},
                                         Conversion{"%ff%FF", "\xFF\xFF"}, Conversion{"%C3%89", "\xC3\x89"},
                                         Conversion{"%00", std::string(1, '\0')},
                                         // Digits are read up to the first byte that is not one; the
                                         // three bytes are consumed anyway.
                                         Conversion{"%2Gx", "\x02x"}, Conversion{"%0x", std::string(1, '\0')},
                                         // Leading white space is skipped and a sign accepted; only the
                                         // low eight bits are kept.
                                         Conversion{"% 9", "\x09"}, Conversion{"%+f", "\x0F"},
                                         Conversion{"%-1", "\xFF"}, Conversion{"%-f!", "\xF1!"},
                                         Conversion{"%4141", "A41"}));

TEST(UtilsPercentDecodeErrors, NoHexDigitIsAnInvalidArgument) {
    // An escape with two bytes after the percent sign but no digit to read throws. In "%%41" those
    // two bytes are "%4", which don't start with a digit; in "%+-" a sign stands without one. The
    // last text shows that a good escape earlier on doesn't prevent the error.
    for (const char* text : {"%zz", "a%g1", "%%41", "%+-", "%  ", "ok%41%x!"}) {
        EXPECT_THROW(utils::percentDecode(text), std::invalid_argument) << text;
    }
}

class UtilsUriToPath : public testing::TestWithParam<Conversion> {};

TEST_P(UtilsUriToPath, DecodesAndKeepsTheCase) {
    EXPECT_EQ(utils::uriToPathString(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UtilsUriToPath,
                         testing::Values(Conversion{"file:///Users/Me/My%20Notes/A.zan", "/Users/Me/My Notes/A.zan"},
                                         Conversion{"file://", ""}, Conversion{"file:///%41.ZAN", "/A.ZAN"},
                                         Conversion{"file:///home/alice/%61.zan", "/home/alice/a.zan"},
                                         Conversion{"file:///%C3%89t%C3%A9", "/\xC3\x89t\xC3\xA9"},
                                         Conversion{"file:///\xC3\x89T\xC3\x89.zan", "/\xC3\x89T\xC3\x89.zan"},
                                         // No special treatment of a host, a query or a fragment.
                                         Conversion{"file://Host/X?Q=1#Frag", "Host/X?Q=1#Frag"},
                                         Conversion{"file:///a%2Fb%25c", "/a/b%c"},
                                         Conversion{"file:///100%", "/100%"}));

TEST(UtilsUriToPathErrors, OnlyTheExactFileSchemeIsAccepted) {
    for (const char* uri : {"", "file:/", "file:", "FILE:///a.zan", "File:///a.zan", "http:///a.zan", "/a.zan",
                            " file:///a.zan", "file:\\\\a.zan"}) {
        EXPECT_EQ(invalidArgumentMessage([&] { utils::uriToPathString(uri); }), "URI does not start with 'file://'")
            << uri;
    }
    // The scheme is right here, so the error comes from decoding the path, and only its type is
    // checked.
    EXPECT_THROW(utils::uriToPathString("file:///%zz.zan"), std::invalid_argument);
}

TEST(UtilsUriToPathErrors, APathWithANulByteIsRefused) {
    // Both an escaped and a raw NUL are refused, although percentDecode alone accepts "%00". The
    // length 11 is needed for the raw one: without it the string would end at the NUL, and the
    // case would hold a valid URI.
    const std::string uris[] = {"file:///a%00b.zan", "file:///a.zan%00", "file://%00", std::string("file:///a\0b", 11)};
    for (const std::string& uri : uris) {
        EXPECT_EQ(invalidArgumentMessage([&] { utils::uriToPathString(uri); }), "URI path contains a NUL byte")
            << testing::PrintToString(uri);
    }
}

TEST(UtilsPathToUri, EncodesThePathAsEditorsDo) {
    // Besides letters and digits, only the slash and "-._~" stay as they are. Every other byte is
    // escaped by itself with upper-case digits, so the two bytes of a UTF-8 letter give two
    // escapes, such as "%C3%89".
    const Conversion cases[] = {
        {"/a b/c.zan", "file:///a%20b/c.zan"},
        {"/Mixed/Case/50%.ZAN", "file:///Mixed/Case/50%25.ZAN"},
        {"/\xC3\x89t\xC3\xA9/x.zan", "file:///%C3%89t%C3%A9/x.zan"},
        {"/q?/h#/c:/plus+;@=&,$!'()*[]", "file:///q%3F/h%23/c%3A/plus%2B%3B%40%3D%26%2C%24%21%27%28%29%2A%5B%5D"},
        {"/kept-._~/AZaz09", "file:///kept-._~/AZaz09"},
        {"relative/a.zan", "file://relative/a.zan"},
        {"", "file://"},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(utils::pathToUri(c.input), c.expected);
        EXPECT_EQ(utils::uriToPathString(utils::pathToUri(c.input)), c.input);
    }
}

TEST(UtilsPathToUri, EveryByteRoundTrips) {
    std::string path = "/";
    // Starts at 1 because uriToPathString refuses a NUL byte. Where char is signed, the bytes from
    // 128 up are negative after the cast, so the loop also covers the encoding of negative values.
    for (int byte = 1; byte < 256; ++byte) {
        path.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(utils::uriToPathString(utils::pathToUri(path)), path);
}

TEST(UtilsEndsWith, ComparesTheLastBytes) {
    struct Case {
        std::string text;
        std::string suffix;
        bool expected;
    };
    // An empty suffix ends every text, even an empty one. Where the suffix is longer than the
    // text, as with "zan" and ".zan", the answer must be false; an unguarded subtraction of the
    // sizes would wrap around.
    const Case cases[] = {
        {"x.zan", ".zan", true},
        {".zan", ".zan", true},
        {"zan", ".zan", false},
        {"x.zan", "", true},
        {"", "", true},
        {"", "a", false},
        {"x.ZAN", ".zan", false},
        {"x.zan.bak", ".zan", false},
        {"a.zan", "a.zan ", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utils::endsWith(c.text, c.suffix), c.expected) << c.text << " / " << c.suffix;
    }
}

TEST(UtilsReportQueryError, NamesQueryDescriptionAndOffset) {
    struct Case {
        TSQueryError error;
        uint32_t offset;
        std::string message;
    };
    // Four error kinds have a description of their own; the other values here, TSQueryErrorNone
    // among them, give "Unknown error". The offset 4294967295 is the largest uint32_t and would
    // show up as -1 if it were printed as a signed number.
    const Case cases[] = {
        {TSQueryErrorSyntax, 12, "Error compiling query 'metaBlockQuery': Syntax error at offset 12."},
        {TSQueryErrorNodeType, 0, "Error compiling query 'metaBlockQuery': Invalid node type at offset 0."},
        {TSQueryErrorField, 7, "Error compiling query 'metaBlockQuery': Invalid field name at offset 7."},
        {TSQueryErrorCapture, 4294967295u,
         "Error compiling query 'metaBlockQuery': Invalid capture name at offset 4294967295."},
        {static_cast<TSQueryError>(5), 3, "Error compiling query 'metaBlockQuery': Unknown error at offset 3."},
        {TSQueryErrorNone, 1, "Error compiling query 'metaBlockQuery': Unknown error at offset 1."},
    };
    for (const Case& c : cases) {
        try {
            // The helper must leave by an exception, so the line after it runs only if it
            // returned.
            utils::reportQueryError("metaBlockQuery", c.offset, c.error);
            ADD_FAILURE() << "returned";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(UtilsReportQueryError, CompilingABadQueryReportsIt) {
    try {
        QueryPtr query(utils::compileQuery("brokenQuery", tree_sitter_zanther(), "(include) @x (no_such_node) @y"));
        ADD_FAILURE() << "compiled";
    } catch (const std::runtime_error& error) {
        // Offset 14 is the start of the name no_such_node, one byte past its opening parenthesis
        // at 13. The std::string makes this a comparison of contents; two plain char pointers
        // would be compared by address.
        EXPECT_EQ(std::string(error.what()), "Error compiling query 'brokenQuery': Invalid node type at offset 14.");
    }
}

// A Zanther tree of `text`, kept with its parser.
struct ParsedText {
    // The comma expression sets the language before the parse within one initializer. A parser
    // without a language yields no tree.
    explicit ParsedText(const std::string& text)
        : parser(ts_parser_new()),
          tree((ts_parser_set_language(parser.get(), tree_sitter_zanther()),
                ts_parser_parse_string(parser.get(), nullptr, text.data(), static_cast<uint32_t>(text.size())))) {}

    // The node refers to the tree, so it may be used only while this object lives.
    TSNode root() const { return ts_tree_root_node(tree.get()); }

    // Members are initialized in the order of declaration, and the tree is made with the parser,
    // so the parser has to stay first.
    ParserPtr parser;
    TreePtr tree;
};

TEST(UtilsGetChild, FindsTheFirstChildOfTheType) {
    // The second include starts at byte 16, so the start byte tells which of the two was found.
    const ParsedText parsed(".include a.zan\n\n.include b.zan\n");
    const TSNode root = parsed.root();
    ASSERT_FALSE(ts_node_has_error(root)) << ts_node_string(root);

    const auto include = utils::getChild(root, "include");
    // The assertion ends the test here if nothing was found, before the empty optional is
    // dereferenced.
    ASSERT_TRUE(include.has_value());
    EXPECT_EQ(ts_node_start_byte(*include), 0u);

    // Anonymous children count too; the type must match byte for byte.
    const auto keyword = utils::getChild(*include, ".include ");
    ASSERT_TRUE(keyword.has_value());
    EXPECT_FALSE(ts_node_is_named(*keyword));
    const auto fileName = utils::getChild(*include, "filename");
    ASSERT_TRUE(fileName.has_value());
    // The keyword, its trailing space included, takes bytes 0 to 8, so the file name starts at
    // byte 9.
    EXPECT_EQ(ts_node_start_byte(*fileName), 9u);
    for (const char* type : {"Include", "includ", "include ", "", "source_file"}) {
        EXPECT_FALSE(utils::getChild(root, type).has_value()) << type;
    }
    EXPECT_EQ(ts_node_child_count(*fileName), 0u);
    // The search looks at children only: a node without any gives no result, even for its own
    // type.
    EXPECT_FALSE(utils::getChild(*fileName, "filename").has_value());
}

}  // namespace
