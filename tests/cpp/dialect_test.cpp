// Reading dialect files into the dialect model, and the dialect manager's answers.
#include "dialect/Dialect.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "dialect/DialectManager.h"

// Lets failed comparisons of reference lists show the references.
static void PrintTo(const Reference& reference, std::ostream* out) {
    *out << "{" << reference.metaKey << ", " << reference.structureType << ", " << reference.structureName << "}";
}

namespace {

// The required root texts and an empty "shorthands"; tests append the rest.
const std::string minimalRoot = R"(name: Test
version_code: "1"
version_name: one
description: A test dialect
implicit_outer_environment: paragraph
shorthands:
)";

// A dialect text in a file of its own, removed when the test is over.
class DialectFile {
public:
    // The path is chosen before the body runs. The stream is a temporary that closes at the end of
    // the statement, so the file is complete once the constructor returns. Binary mode keeps the
    // bytes as given, which the tests on exact file sizes depend on.
    explicit DialectFile(const std::string& text) : path(uniquePath()) {
        std::ofstream(path, std::ios::binary) << text;
    }
    ~DialectFile() {
        // The overload that fills an error code is used because a destructor must not throw, for
        // instance when the file is already gone.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    // Copying is ruled out because the path has one owner: a copy going out of scope would remove
    // the file under the other object.
    DialectFile(const DialectFile&) = delete;
    DialectFile& operator=(const DialectFile&) = delete;

    const std::filesystem::path path;

private:
    // The process id keeps test processes that run side by side apart, and the counter keeps the
    // files of one process apart. The second file of process 4242 ends in 4242_1.yaml.
    static std::filesystem::path uniquePath() {
        static std::atomic<int> counter{0};
        return std::filesystem::temp_directory_path() /
               ("quarn_dialect_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + ".yaml");
    }
};

// The file lives only as long as this call, so the manager has to read everything in its
// constructor. When loading throws, unwinding still removes the file.
std::unique_ptr<DialectManager> loadManager(const std::string& text) {
    const DialectFile file(text);
    return std::make_unique<DialectManager>(file.path.string());
}

// The temporary manager lives until the end of the statement, long enough for its dialect to be
// moved into the result. The text must load, since the dialect pointer is dereferenced without a
// check.
Dialect readDialect(const std::string& text) {
    return std::move(*loadManager(text)->dialect);
}

// The message of the `Error` that loading `text` throws; other exceptions
// escape and fail the test.
template <typename Error = std::exception>
std::string loadFailure(const std::string& text) {
    // Only the exception matters here; a manager that does load is dropped at once.
    try {
        loadManager(text);
    } catch (const Error& error) {
        return error.what();
    }
    // ADD_FAILURE records the failure without leaving the function, so an empty message is still
    // returned to the caller.
    ADD_FAILURE() << "loading succeeded:\n" << text;
    return {};
}

// Reduces references to their meta keys and keeps order and duplicates, for tests where only the
// sequence matters.
std::vector<std::string> metaKeysOf(const std::vector<Reference>& references) {
    std::vector<std::string> keys;
    for (const Reference& reference : references) {
        keys.push_back(reference.metaKey);
    }
    return keys;
}

// Within each block the required fields come before the optional ones. The manager lists optional
// fields first, so an expectation built with this helper is not in the order of the manager's own
// lists.
std::vector<std::string> fieldNamesOf(const std::vector<MetaBlock>& metaBlocks) {
    std::vector<std::string> names;
    for (const MetaBlock& metaBlock : metaBlocks) {
        for (const Field& field : metaBlock.requiredFields) {
            names.push_back(field.name);
        }
        for (const Field& field : metaBlock.optionalFields) {
            names.push_back(field.name);
        }
    }
    return names;
}

using Strings = std::vector<std::string>;

// ---------------------------------------------------------------------------
// The file format

TEST(DialectFormat, RootMissingARequiredTextIsRefused) {
    const std::string full[] = {"name: Test\n", "version_code: 1\n", "version_name: one\n", "description: d\n",
                                "implicit_outer_environment: paragraph\n"};
    // Each round writes all the root texts but one. "shorthands" is present every time, so the
    // refusal can only come from the text left out.
    for (const std::string& left : full) {
        std::string text = "shorthands:\n";
        for (const std::string& line : full) {
            if (line != left) {
                text += line;
            }
        }
        SCOPED_TRACE(text);
        EXPECT_EQ(loadFailure<std::runtime_error>(text), "Template YAML node is missing one or more required fields.");
    }
}

// Empty files, comments, null documents and lists have no keys to find, so they end in the
// reader's own message about missing fields. A plain scalar fails earlier, as yaml-cpp throws as
// soon as a key is looked up in it.
TEST(DialectFormat, RootThatIsNoMappingIsRefused) {
    const std::string missingFields = "Template YAML node is missing one or more required fields.";
    const struct {
        const char* label;
        std::string text;
    } cases[] = {
        {"empty file", ""},
        {"only a comment", "# nothing here\n"},
        {"null document", "~\n"},
        {"list", "- name: Test\n- version_code: 1\n"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        EXPECT_EQ(loadFailure<std::runtime_error>(testCase.text), missingFields);
    }
    // The error names the key "name", which shows that it is the first one looked up. BadSubscript
    // is asked for by type because it is also a std::runtime_error.
    EXPECT_NE(loadFailure<YAML::BadSubscript>("just a scalar\n").find("key: \"name\""), std::string::npos);
}

TEST(DialectFormat, TextsAreReadAsWritten) {
    const struct {
        const char* value;
        std::string expected;
    } cases[] = {
        {"3", "3"},     {"1.10", "1.10"},           {"", "null"},         {"~", "null"}, {"''", ""}, {"\"~\"", "~"},
        {"yes", "yes"}, {"two words", "two words"}, {"\"a: b\"", "a: b"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.value);
        // Each value is placed twice, in a root text and in the description of a document part, so
        // both readers are held to the same rule. Numbers keep their spelling (1.10 does not
        // become 1.1), and an unquoted null reads as the text "null", while '' and "~" in quotes
        // keep their exact contents.
        const Dialect dialect = readDialect(R"(name: Test
version_code: )" + std::string(testCase.value) +
                                            R"(
version_name: one
description: d
implicit_outer_environment: paragraph
shorthands:
document_parts:
  - name: Chapter
    description: )" + testCase.value + "\n");
        EXPECT_EQ(dialect.versionCode, testCase.expected);
        ASSERT_EQ(dialect.documentParts.size(), 1u);
        EXPECT_EQ(dialect.documentParts[0]->description, testCase.expected);
    }
}

// Covers one dialect with every kind of structure list. An unknown root key is skipped without an
// error, and a "shorthands" key without a value leaves both shorthands unset.
TEST(DialectFormat, RootTextsAndListsAreRead) {
    const Dialect dialect = readDialect(R"(name: Thesis
version_code: 3
version_name: third
description: Theses and their parts
implicit_outer_environment: paragraph
unknown_key: ignored
shorthands:
document_parts:
  - {name: Chapter, description: A chapter}
  - {name: Section, description: A section}
zobjects:
  - {name: Figure, description: A figure}
environments:
  - {name: Theorem, description: A theorem}
)");
    EXPECT_EQ(dialect.name, "Thesis");
    EXPECT_EQ(dialect.versionCode, "3");
    EXPECT_EQ(dialect.versionName, "third");
    EXPECT_EQ(dialect.description, "Theses and their parts");
    EXPECT_EQ(dialect.implicitOuterEnvironment, "paragraph");
    ASSERT_EQ(dialect.documentParts.size(), 2u);
    // Some checks read the member and others go through the getter, so both ways of reaching a
    // name or description are covered.
    EXPECT_EQ(dialect.documentParts[0]->name, "Chapter");
    EXPECT_EQ(dialect.documentParts[1]->getName(), "Section");
    EXPECT_EQ(dialect.documentParts[1]->getDescription(), "A section");
    ASSERT_EQ(dialect.zobjects.size(), 1u);
    EXPECT_EQ(dialect.zobjects[0]->getDescription(), "A figure");
    ASSERT_EQ(dialect.environments.size(), 1u);
    EXPECT_EQ(dialect.environments[0]->getName(), "Theorem");
    EXPECT_FALSE(dialect.hashShorthand);
    EXPECT_FALSE(dialect.atShorthand);
}

// Every refusal must carry the message of the structure that lacks the key, wherever it is nested:
// a reference without a meta key gives the same text under an environment as under a field of a
// meta block.
TEST(DialectFormat, StructureMissingARequiredKeyIsRefusedWithItsMessage) {
    const struct {
        const char* label;
        const char* yaml;
        const char* message;
    } cases[] = {
        {"document part without description", "document_parts: [{name: Chapter}]",
         "DocumentPart YAML node is missing 'name' or 'description'"},
        {"document part without name", "document_parts: [{description: d}]",
         "DocumentPart YAML node is missing 'name' or 'description'"},
        {"empty list element", "document_parts: [~]", "DocumentPart YAML node is missing 'name' or 'description'"},
        {"object without name", "zobjects: [{description: d}]", "Zobject YAML node is missing 'name' or 'description'"},
        {"environment without description", "environments: [{name: Theorem}]",
         "InnerEnvironment YAML node is missing 'name' or 'description'"},
        {"shorthand without description", "shorthands: {at: {references: [{meta_key: label}]}}",
         "Shorthand YAML node is missing a 'description'"},
        {"field without name", "zobjects: [{name: Figure, description: d, meta_block: {optional_fields: [{}]}}]",
         "Field node does not have a 'name' attribute."},
        {"environment reference without meta key",
         "environments: [{name: Theorem, description: d, references: [{structure_type: zobject}]}]",
         "Reference YAML node is missing 'meta_key'"},
        {"field reference without meta key",
         "document_parts: [{name: Chapter, description: d, meta_block: {required_fields: "
         "[{name: see, references: [{structure_name: Figure}]}]}}]",
         "Reference YAML node is missing 'meta_key'"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        // A case that declares shorthands replaces the root's empty "shorthands".
        std::string root = minimalRoot;
        if (std::string(testCase.yaml).rfind("shorthands:", 0) == 0) {
            // Erasing from a position without a length drops everything to the end, which is right
            // only while "shorthands:" is the last line of minimalRoot.
            root.erase(root.find("shorthands:\n"));
        }
        EXPECT_EQ(loadFailure<std::runtime_error>(root + testCase.yaml + "\n"), testCase.message);
    }
}

// The required-key check asks whether a key is there, not whether it has a value. A null name or
// description becomes the text "null", and a null meta block or reference list reads as an empty
// one.
TEST(DialectFormat, KeysWithNullValuesArePresent) {
    const Dialect dialect = readDialect(minimalRoot + R"(zobjects:
  - name:
    description:
    meta_block:
environments:
  - name: ~
    description: d
    references:
)");
    ASSERT_EQ(dialect.zobjects.size(), 1u);
    EXPECT_EQ(dialect.zobjects[0]->name, "null");
    EXPECT_EQ(dialect.zobjects[0]->description, "null");
    EXPECT_TRUE(dialect.zobjects[0]->metaBlock.requiredFields.empty());
    ASSERT_EQ(dialect.environments.size(), 1u);
    EXPECT_EQ(dialect.environments[0]->name, "null");
    EXPECT_TRUE(dialect.environments[0]->references.empty());
}

// A value that is no YAML boolean, such as maybe, 1 or a list, gives false instead of an error,
// and so do a null value and a missing key.
TEST(DialectFormat, FragileIsTrueOnlyForAYamlTrue) {
    const struct {
        const char* line;
        bool fragile;
    } cases[] = {
        {"fragile: yes", true},    {"fragile: true", true},   {"fragile: True", true}, {"fragile: no", false},
        {"fragile: false", false}, {"fragile: maybe", false}, {"fragile: 1", false},   {"fragile: [true]", false},
        {"fragile:", false},       {"other: true", false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.line);
        // The tested line is indented by four spaces to make it a key of the list element; at any
        // other depth it would not belong to the environment.
        const Dialect dialect = readDialect(
            minimalRoot + "environments:\n  - name: Verbatim\n    description: d\n    " + testCase.line + "\n");
        ASSERT_EQ(dialect.environments.size(), 1u);
        EXPECT_EQ(dialect.environments[0]->fragile, testCase.fragile);
    }
}

// A shorthand takes its name from its key in the mapping, so the "name" written inside the hash
// entry has no effect. Here the root is cut before its own "shorthands:" line, so that the key
// occurs once in the text.
TEST(DialectFormat, ShorthandsAreNamedByTheirKey) {
    const Dialect dialect = readDialect(minimalRoot.substr(0, minimalRoot.find("shorthands:")) + R"(shorthands:
  hash:
    name: ignored
    description: Refers to a label
    references:
      - {meta_key: label}
      - {meta_key: id, structure_type: zobject, structure_name: Figure}
  at:
    description: Cites
    meta_block:
      required_fields: [{name: key}]
)");
    ASSERT_TRUE(dialect.hashShorthand);
    EXPECT_EQ(dialect.hashShorthand->name, "hash");
    EXPECT_EQ(dialect.hashShorthand->description, "Refers to a label");
    // Optional parts of a reference that the file leaves out are read as empty strings, not as
    // "null", which is kept for keys present without a value.
    EXPECT_EQ(dialect.hashShorthand->references,
              (std::vector<Reference>{Reference("label", "", ""), Reference("id", "zobject", "Figure")}));
    ASSERT_TRUE(dialect.atShorthand);
    EXPECT_EQ(dialect.atShorthand->name, "at");
    EXPECT_TRUE(dialect.atShorthand->references.empty());
    EXPECT_EQ(fieldNamesOf({dialect.atShorthand->metaBlock}), Strings{"key"});
}

TEST(DialectFormat, ShorthandsMayBeEmptyOrPartial) {
    const std::string root = minimalRoot.substr(0, minimalRoot.find("shorthands:"));
    const struct {
        const char* yaml;
        bool hasHash;
        bool hasAt;
    } cases[] = {
        {"shorthands:", false, false},
        {"shorthands: {}", false, false},
        {"shorthands: {at: {description: a}}", false, true},
        {"shorthands: {hash: {description: h}}", true, false},
        {"shorthands: {hash: {description: h}, at: {description: a}}", true, true},
        // yaml-cpp finds no key in a list, so a list declares no shorthand.
        {"shorthands: [{hash: {description: h}}]", false, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.yaml);
        const Dialect dialect = readDialect(root + testCase.yaml + "\n");
        // The shorthand's conversion to bool is explicit, so it has to be cast before EXPECT_EQ
        // can compare it with the expected flag.
        EXPECT_EQ(static_cast<bool>(dialect.hashShorthand), testCase.hasHash);
        EXPECT_EQ(static_cast<bool>(dialect.atShorthand), testCase.hasAt);
    }
}

// Unlike the structure lists, which the other tests often leave out, this key is required. Without
// it, reading fails on an invalid node; with a scalar as its value, looking up "hash" fails, which
// also shows that "hash" is read before "at".
TEST(DialectFormat, ShorthandsKeyMustBeThere) {
    const std::string root = minimalRoot.substr(0, minimalRoot.find("shorthands:"));
    EXPECT_EQ(loadFailure<YAML::InvalidNode>(root), "invalid node; first invalid key: \"shorthands\"");
    EXPECT_NE(loadFailure<YAML::BadSubscript>(root + "shorthands: none\n").find("key: \"hash\""), std::string::npos);
}

// Follows references at both levels, those of the environment itself and those of a single meta
// field, and checks that required and optional fields land in separate lists.
TEST(DialectFormat, MetaBlocksFieldsAndReferencesAreRead) {
    const Dialect dialect = readDialect(minimalRoot + R"(environments:
  - name: Theorem
    description: d
    references:
      - {meta_key: label, structure_type: outer_environment, structure_name: Lemma}
      - {meta_key: id}
    meta_block:
      required_fields:
        - name: label
        - name: see
          references: [{meta_key: label, structure_name: Theorem}]
      optional_fields:
        - name: note
)");
    ASSERT_EQ(dialect.environments.size(), 1u);
    const Environment& theorem = *dialect.environments[0];
    EXPECT_EQ(theorem.references,
              (std::vector<Reference>{Reference("label", "outer_environment", "Lemma"), Reference("id", "", "")}));
    const MetaBlock& metaBlock = theorem.metaBlock;
    ASSERT_EQ(metaBlock.requiredFields.size(), 2u);
    EXPECT_EQ(metaBlock.requiredFields[0].name, "label");
    EXPECT_TRUE(metaBlock.requiredFields[0].references.empty());
    EXPECT_EQ(metaBlock.requiredFields[1].references, std::vector<Reference>{Reference("label", "", "Theorem")});
    ASSERT_EQ(metaBlock.optionalFields.size(), 1u);
    EXPECT_EQ(metaBlock.optionalFields[0].name, "note");
}

// Reading is more lenient than the Reference constructor, which throws on an empty meta key. Here
// the key only has to be present: '' stays empty and a null becomes "null", so code that handles
// loaded references can meet both.
TEST(DialectFormat, MetaKeyMayBeEmptyOrNullWhenRead) {
    const Dialect dialect = readDialect(minimalRoot + R"(environments:
  - name: Theorem
    description: d
    references:
      - meta_key: ''
      - meta_key:
)");
    ASSERT_EQ(dialect.environments.size(), 1u);
    EXPECT_EQ(metaKeysOf(dialect.environments[0]->references), (Strings{"", "null"}));
}

// The reader neither merges nor rejects structures with equal names. Lookups that answer with the
// first match depend on this order being kept.
TEST(DialectFormat, DuplicatesAreKeptInFileOrder) {
    const Dialect dialect = readDialect(minimalRoot + R"(environments:
  - {name: Theorem, description: first}
  - {name: Proof, description: between}
  - {name: Theorem, description: second}
)");
    ASSERT_EQ(dialect.environments.size(), 3u);
    EXPECT_EQ(dialect.environments[0]->description, "first");
    EXPECT_EQ(dialect.environments[1]->description, "between");
    EXPECT_EQ(dialect.environments[2]->name, "Theorem");
    EXPECT_EQ(dialect.environments[2]->description, "second");
}

// These errors come from yaml-cpp and are not turned into the reader's own messages. A mapping in
// place of a list can be iterated, but its elements are key and value pairs instead of nodes,
// which is why the message speaks of an invalid node.
TEST(DialectFormat, ValuesOfTheWrongKindFailWithYamlCppErrors) {
    const struct {
        const char* label;
        const char* yaml;
        const char* messagePart;
    } cases[] = {
        {"scalar list element", "document_parts: [Chapter]", "operator[] call on a scalar (key: \"name\")"},
        {"scalar meta block", "zobjects: [{name: Figure, description: d, meta_block: none}]",
         "operator[] call on a scalar"},
        {"mapping for a list", "zobjects: {name: Figure, description: d}", "invalid node"},
        {"mapping for a reference list", "environments: [{name: Proof, description: d, references: {meta_key: x}}]",
         "invalid node"},
        {"mapping for a text", "environments: [{name: {a: 1}, description: d}]", "bad conversion"},
        {"list for a text", "zobjects: [{name: Figure, description: [d]}]", "bad conversion"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        const std::string message = loadFailure<YAML::Exception>(minimalRoot + testCase.yaml + "\n");
        EXPECT_NE(message.find(testCase.messagePart), std::string::npos) << message;
    }
}

// Each part can be read from a bare node without a file or a manager. A shorthand read this way
// has an empty name, because the name comes from the key that surrounds it in the dialect.
TEST(DialectFormat, PartsDeserializeOnTheirOwn) {
    Environment environment;
    environment.deserialize(
        YAML::Load("{name: Proof, description: A proof, fragile: on, references: "
                   "[{meta_key: '', structure_type: zobject}]}"));
    EXPECT_EQ(environment.name, "Proof");
    EXPECT_TRUE(environment.fragile);
    EXPECT_EQ(environment.references.size(), 1u);
    EXPECT_EQ(environment.references[0].metaKey, "");
    EXPECT_EQ(environment.references[0].structureType, "zobject");

    Field field;
    EXPECT_THROW(field.deserialize(YAML::Load("{references: []}")), std::runtime_error);

    Shorthand shorthand;
    shorthand.deserialize(YAML::Load("{description: d, meta_block: {optional_fields: [{name: a}, {name: b}]}}"));
    EXPECT_EQ(shorthand.name, "");
    EXPECT_EQ(fieldNamesOf({shorthand.metaBlock}), (Strings{"a", "b"}));
}

// ---------------------------------------------------------------------------
// Unusual or hostile files

TEST(DialectRobustness, CyclicAliasesEndInAnError) {
    // An alias can make a node its own descendant, so a reader that followed it blindly would
    // never finish. These cases end because every level expects another shape: an element of the
    // list that holds itself is again a list, in which no "name" is found.
    const struct {
        const char* label;
        const char* yaml;
        const char* messagePart;
    } cases[] = {
        {"list holding itself", "document_parts: &parts [*parts]",
         "DocumentPart YAML node is missing 'name' or 'description'"},
        {"reference list holding itself", "environments: [{name: Proof, description: d, references: &r [*r]}]",
         "Reference YAML node is missing 'meta_key'"},
        {"mapping holding itself", "zobjects: [&z {name: Figure, description: d, meta_block: *z}]",
         ""},  // a structure read as a meta block: no fields, so it loads
        {"meta block whose field list is itself",
         "zobjects: [{name: Figure, description: d, meta_block: &m {optional_fields: *m}}]", "invalid node"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        const std::string text = minimalRoot + testCase.yaml + "\n";
        // An empty message part marks the case that must load. It has to branch off here, since
        // loadFailure would report a successful load as a failure and searching for an empty
        // string matches every message.
        if (*testCase.messagePart == '\0') {
            EXPECT_NO_THROW(loadManager(text));
            continue;
        }
        const std::string message = loadFailure(text);
        EXPECT_NE(message.find(testCase.messagePart), std::string::npos) << message;
    }
}

TEST(DialectRobustness, AliasesThatExpandTooFarAreRefused) {
    // Each level names the one below a hundred times: a few kilobytes that
    // would read as a million references.
    std::string references = "references: &references [";
    std::string fields = "fields: &fields [";
    std::string zobjects = "zobjects: [";
    // The three levels multiply: 100 objects with 100 fields of 100 references each make 1,000,000
    // references. The text itself grows only by three short entries per round.
    for (int i = 0; i < 100; ++i) {
        references += "{meta_key: label, structure_type: zobject},";
        fields += "{name: see, references: *references},";
        zobjects += "{name: Figure, description: d, meta_block: {optional_fields: *fields}},";
    }
    // Every entry ends in a comma, so the last comma is overwritten by the bracket that closes the
    // list.
    references.back() = ']';
    fields.back() = ']';
    zobjects.back() = ']';
    // YAML requires an anchor to appear before its aliases, so the two anchored lists come ahead
    // of the objects. They sit under "anchors", a key the dialect does not know, and so add
    // nothing by themselves.
    const std::string text = minimalRoot + "anchors:\n  - " + references + "\n  - " + fields + "\n" + zobjects + "\n";
    const std::string message = loadFailure<std::runtime_error>(text);
    EXPECT_NE(message.find("too large"), std::string::npos) << message;

    // So do texts named over and over.
    std::string longText = "text: &text " + std::string(std::size_t{256} << 10, 'x') + "\nzobjects:\n";
    // A text of 256 KiB named 100 times would expand to 25 MiB, while the file stays below 270,000
    // bytes. The refusal must therefore come from the expanded size and not from the limit on the
    // file's length.
    for (int i = 0; i < 100; ++i) {
        longText += "  - {name: Figure, description: *text}\n";
    }
    EXPECT_NE(loadFailure<std::runtime_error>(minimalRoot + longText).find("too large"), std::string::npos);
}

// Sharing through aliases is allowed as long as the expansion stays small: two parts use one meta
// block and each reads its fields in full.
TEST(DialectRobustness, SharedMetaBlocksThroughAliasesAreRead) {
    const Dialect dialect = readDialect(minimalRoot + R"(document_parts:
  - name: Chapter
    description: d
    meta_block: &labelled
      optional_fields: [{name: see, references: [{meta_key: label}]}]
  - {name: Section, description: d, meta_block: *labelled}
)");
    ASSERT_EQ(dialect.documentParts.size(), 2u);
    for (const auto& part : dialect.documentParts) {
        EXPECT_EQ(fieldNamesOf({part->metaBlock}), Strings{"see"});
    }
}

// The text is about 200,000 bytes, well below the file limit, so the refusal has to come from
// yaml-cpp. Expecting ParserException pins it to the parsing stage, before any dialect code sees a
// node.
TEST(DialectRobustness, DeepNestingIsRefusedByTheParser) {
    const std::string text = minimalRoot + "zobjects: " + std::string(100000, '[') + std::string(100000, ']') + "\n";
    EXPECT_THROW(loadManager(text), YAML::ParserException);
}

TEST(DialectRobustness, FilesOverAMebibyteAreRefusedBeforeReading) {
    const std::size_t limit = std::size_t{1} << 20;
    std::string text = minimalRoot;
    const std::string comment = "# " + std::string(1000, '-') + "\n";
    // Each comment line is 1003 bytes. The loop stops while the text is still within the limit,
    // with less than one such line left to fill.
    while (text.size() + comment.size() <= limit) {
        text += comment;
    }
    // Fills the rest exactly: the hash sign and the line break take two bytes and dashes the
    // others. With the 125 bytes of minimalRoot and 1045 comment lines, 316 bytes are left, so 314
    // dashes are added. At least two bytes must remain here, or the unsigned subtraction would
    // wrap around.
    text += "#" + std::string(limit - text.size() - 2, '-') + "\n";
    // Stops the test if the sizes above ever stop adding up, because the two checks that follow
    // only mean something at exactly the limit.
    ASSERT_EQ(text.size(), limit);
    EXPECT_NO_THROW(loadManager(text));
    // The limit itself is allowed and one byte more is not. The extra byte is an empty line, which
    // does not change the YAML, so only the size can cause this refusal.
    EXPECT_NE(loadFailure<std::runtime_error>(text + "\n").find("1048577 bytes, more than the 1048576 allowed"),
              std::string::npos);
}

TEST(DialectRobustness, ReferenceListsThatMultiplyTooFarAreRefused) {
    // One field with a reference in a thousand and one structures: each of its
    // 1001 listings would hold all 1001 declarations.
    std::string text = minimalRoot + "zobjects:\n";
    // The objects have different names but share the field name "see", and that is what
    // multiplies: 1001 listings times 1001 declarations come to 1,002,001 references from a small
    // file.
    for (int i = 0; i < 1001; ++i) {
        text += "  - {name: Z" + std::to_string(i) +
                ", description: d, meta_block: {optional_fields: [{name: see, references: [{meta_key: label}]}]}}\n";
    }
    const std::string message = loadFailure<std::runtime_error>(text);
    EXPECT_NE(message.find("too many references"), std::string::npos) << message;
}

// The counterpart to the multiplying lists: there are more structures, but each field has a name
// of its own, so every listing holds a single reference and the total stays at 2000.
TEST(DialectRobustness, ManyStructuresLoad) {
    std::string text = minimalRoot + "document_parts:\n";
    for (int i = 0; i < 2000; ++i) {
        text += "  - {name: Part" + std::to_string(i) + ", description: Part number " + std::to_string(i) +
                ", meta_block: {optional_fields: [{name: label" + std::to_string(i) +
                ", references: [{meta_key: label}]}]}}\n";
    }
    const auto manager = loadManager(text);
    EXPECT_EQ(manager->dialect->documentParts.size(), 2000u);
    EXPECT_EQ(manager->getDescription("document_part_type", "Part1999"), "Part number 1999");
    // The dialect has no environments and no shorthands, so the 2000 names are the fields "label0"
    // to "label1999", one for each part.
    EXPECT_EQ(manager->getReferencingTypeNames().size(), 2000u);
    EXPECT_EQ(metaKeysOf(manager->getPossibleReferencesByTypeName("label7")), Strings{"label"});
}

// ---------------------------------------------------------------------------
// References

TEST(DialectReference, ConstructorRequiresAMetaKey) {
    try {
        Reference("", "zobject", "Figure");
        // Reached only when the constructor does not throw; without it the test would pass even if
        // the check were gone.
        ADD_FAILURE() << "an empty meta key was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "The 'meta_key' field is required.");
    }
    // Only the meta key is required. An empty type or name is accepted and kept as an empty
    // string.
    const Reference reference("label", "", "");
    EXPECT_EQ(reference.metaKey, "label");
    EXPECT_EQ(reference.structureType, "");
    EXPECT_EQ(reference.structureName, "");
}

TEST(DialectReference, EqualityAndHashing) {
    const Reference base("label", "zobject", "Figure");
    // Each entry differs from the base in at least one member. The last holds the same three
    // strings with type and name swapped, so an equality that ignored which member a string
    // belongs to would be caught.
    const Reference differing[] = {
        Reference("id", "zobject", "Figure"),    Reference("label", "document_part", "Figure"),
        Reference("label", "zobject", "Table"),  Reference("label", "", ""),
        Reference("label", "Figure", "zobject"),
    };
    for (const Reference& other : differing) {
        SCOPED_TRACE(testing::PrintToString(other));
        EXPECT_FALSE(base == other);
        EXPECT_TRUE(base != other);
    }
    const Reference same("label", "zobject", "Figure");
    EXPECT_TRUE(base == same);
    // Equal references must hash alike, or an unordered set could keep both of them.
    EXPECT_EQ(std::hash<Reference>()(base), std::hash<Reference>()(same));

    std::unordered_set<Reference> references(std::begin(differing), std::end(differing));
    references.insert(base);
    references.insert(same);
    // Five differing references and the base make six; inserting the equal copy adds nothing.
    EXPECT_EQ(references.size(), 6u);
    EXPECT_EQ(references.count(Reference("label", "zobject", "Figure")), 1u);
}

// ---------------------------------------------------------------------------
// The manager

// Structures, shorthands and meta fields that refer to each other in most of
// the ways a dialect can.
const std::string referencingDialect = minimalRoot.substr(0, minimalRoot.find("shorthands:")) + R"(environments:
  - {name: Proof, description: A proof}
  - name: Theorem
    description: A theorem
    references: [{meta_key: label, structure_type: zobject}]
    meta_block:
      optional_fields: [{name: see, references: [{meta_key: id}]}]
  - {name: cite, description: A citation, references: [{meta_key: key}]}
document_parts:
  - name: Chapter
    description: A chapter
    meta_block:
      required_fields:
        - {name: title}
        - {name: cite, references: [{meta_key: bib}]}
      optional_fields:
        - {name: see, references: [{meta_key: label, structure_name: Theorem}]}
zobjects:
  - name: Figure
    description: A figure
    meta_block:
      optional_fields: [{name: parent, references: [{meta_key: label, structure_type: document_part}]}]
shorthands:
  hash:
    description: Refers
    references: [{meta_key: label}]
    meta_block:
      optional_fields: [{name: fromHash, references: [{meta_key: hashField}]}]
  at:
    description: Cites
    references: [{meta_key: id}, {meta_key: key}]
    meta_block:
      required_fields: [{name: fromAt, references: [{meta_key: atField}]}]
)";

// An empty path means that no dialect is loaded, and it is not an error, whereas a path to a
// missing file throws. Every query must then cope with the null dialect and answer with nothing.
TEST(DialectManager, WithoutADialectAnswersAsForAnEmptyOne) {
    const DialectManager manager("");
    EXPECT_FALSE(manager.dialect);
    EXPECT_TRUE(manager.getReferencingTypeNames().empty());
    EXPECT_TRUE(manager.getPossibleReferencesByTypeName("@").empty());
    EXPECT_EQ(manager.getDescription("document_part_type", "Chapter"), "");
    EXPECT_TRUE(manager.referencesByTypeName.empty());
    EXPECT_TRUE(manager.allReferences.empty());
    EXPECT_TRUE(manager.allMetaBlocks.empty());
}

TEST(DialectManager, DescriptionsByNodeType) {
    // The node type decides which list is searched, so "Section" has one description as a part and
    // another as an environment. For the duplicate "Chapter" the first declaration wins.
    const auto manager = loadManager(minimalRoot + R"(document_parts:
  - {name: Chapter, description: First chapter}
  - {name: Section, description: A section}
  - {name: Chapter, description: Second chapter}
zobjects:
  - {name: Figure, description: A figure}
environments:
  - {name: Theorem, description: A theorem}
  - {name: Section, description: An environment named like a part}
)");
    // The three environment node types share one list. Names are matched by exact case, and a node
    // type without its "_type" ending is unknown; a miss gives an empty description, not an error.
    const struct {
        const char* nodeType;
        const char* name;
        const char* description;
    } cases[] = {
        {"document_part_type", "Chapter", "First chapter"},
        {"document_part_type", "Section", "A section"},
        {"document_part_type", "Figure", ""},
        {"zobject_type", "Figure", "A figure"},
        {"zobject_type", "Chapter", ""},
        {"outer_environment_type", "Theorem", "A theorem"},
        {"short_inner_environment_type", "Theorem", "A theorem"},
        {"verbose_inner_environment_type", "Theorem", "A theorem"},
        {"outer_environment_type", "Section", "An environment named like a part"},
        {"outer_environment_type", "theorem", ""},
        {"document_part", "Chapter", ""},
        {"zobject", "Figure", ""},
        {"", "Theorem", ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(std::string(testCase.nodeType) + " " + testCase.name);
        EXPECT_EQ(manager->getDescription(testCase.nodeType, testCase.name), testCase.description);
    }
}

TEST(DialectManager, ReferencingTypeNamesInOrderWithDuplicates) {
    // Traced through the dialect: Proof is skipped for having no references, then Theorem's field
    // "see" is followed by Chapter's optional "see" and required "cite". "title" is absent because
    // it refers to nothing. "see" and "cite" appear twice, since names are listed per declaration.
    const auto manager = loadManager(referencingDialect);
    // Environments with references, "@", "#", then referencing fields of the
    // meta blocks of environments, parts, objects, "at" and "hash", optional
    // fields before required ones.
    const Strings expected = {"Theorem", "cite", "@", "#", "see", "see", "cite", "parent", "fromAt", "fromHash"};
    // The second call must give the same list, which would fail if the names piled up in a member
    // between calls.
    EXPECT_EQ(manager->getReferencingTypeNames(), expected);
    EXPECT_EQ(manager->getReferencingTypeNames(), expected);

    // Computed from the dialect as it is at each call.
    manager->dialect->environments.push_back(std::make_shared<Environment>(
        "Lemma", "A lemma", false, std::vector<Reference>{Reference("label", "", "")}, MetaBlock()));
    // The added environment has references, so it comes after Theorem and cite and before "@", at
    // index 2.
    EXPECT_EQ(manager->getReferencingTypeNames().at(2), "Lemma");
}

// Answers follow names, whichever kind of declaration a name comes from. "see" is listed twice and
// has two declarations with one reference each, hence four entries. "Proof" and "title" are
// declared without references, and "label" is only a meta key, so these three have none.
TEST(DialectManager, PossibleReferencesByTypeName) {
    const auto manager = loadManager(referencingDialect);
    const struct {
        const char* name;
        std::vector<Reference> references;
    } cases[] = {
        {"Theorem", {Reference("label", "zobject", "")}},
        // Listed twice, by Theorem's and by Chapter's meta block: both
        // declarations, the first structure's first, once per listing.
        {"see",
         {Reference("id", "", ""), Reference("label", "", "Theorem"), Reference("id", "", ""),
          Reference("label", "", "Theorem")}},
        // An environment's name and a field's key: the environment's first.
        {"cite",
         {Reference("key", "", ""), Reference("bib", "", ""), Reference("key", "", ""), Reference("bib", "", "")}},
        {"@", {Reference("id", "", ""), Reference("key", "", "")}},
        {"#", {Reference("label", "", "")}},
        {"fromHash", {Reference("hashField", "", "")}},
        {"parent", {Reference("label", "document_part", "")}},
        {"Proof", {}},
        {"title", {}},
        {"label", {}},
        {"", {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(manager->getPossibleReferencesByTypeName(testCase.name), testCase.references);
    }
    // Collects the map's keys into a set, as their order does not matter here. The ten listed
    // names shrink to eight keys because "see" and "cite" each share one entry.
    const std::unordered_set<std::string> keys = [&] {
        std::unordered_set<std::string> names;
        for (const auto& entry : manager->referencesByTypeName) {
            names.insert(entry.first);
        }
        return names;
    }();
    EXPECT_EQ(keys,
              (std::unordered_set<std::string>{"Theorem", "cite", "@", "#", "see", "parent", "fromAt", "fromHash"}));
}

// A shorthand's symbol is listed only if its own references are not empty: one without the key and
// one with an empty list both stay out. Declaring "hash" alone must not give "@" any references.
TEST(DialectManager, ShorthandSymbolsListedOnlyWithReferences) {
    const std::string root = minimalRoot.substr(0, minimalRoot.find("shorthands:"));
    const struct {
        const char* shorthands;
        Strings names;
        std::vector<Reference> atReferences;
    } cases[] = {
        {"shorthands:", {}, {}},
        {"shorthands: {hash: {description: h, references: [{meta_key: label}]}}", {"#"}, {}},
        {"shorthands: {at: {description: a}}", {}, {}},
        {"shorthands: {at: {description: a, references: []}}", {}, {}},
        {"shorthands: {at: {description: a, references: [{meta_key: key, structure_name: Bib}]}}",
         {"@"},
         {Reference("key", "", "Bib")}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.shorthands);
        const auto manager = loadManager(root + testCase.shorthands + "\n");
        EXPECT_EQ(manager->getReferencingTypeNames(), testCase.names);
        EXPECT_EQ(manager->getPossibleReferencesByTypeName("@"), testCase.atReferences);
    }
}

// Guards against a lookup that inserts while it reads, as operator[] on a standard map does. Both
// an unknown name and a declared one without references are tried, and the table must keep its
// size.
TEST(DialectManager, LookingUpAnUnknownNameAddsNoEntry) {
    const auto manager = loadManager(referencingDialect);
    const std::size_t entries = manager->referencesByTypeName.size();
    EXPECT_TRUE(manager->getPossibleReferencesByTypeName("nothing").empty());
    EXPECT_TRUE(manager->getPossibleReferencesByTypeName("title").empty());
    EXPECT_EQ(manager->referencesByTypeName.size(), entries);
    EXPECT_EQ(manager->referencesByTypeName.count("nothing"), 0u);
}

// The sequence depends on the kind of declaration and not on the place in the file: Chapter writes
// its required field first, yet "id" from the optional field comes before "ref". "onlyHash" is
// missing because it is a shorthand's own reference.
TEST(DialectManager, AllReferencesInDeclarationOrder) {
    const std::string root = minimalRoot.substr(0, minimalRoot.find("shorthands:"));
    const auto manager = loadManager(root + R"(environments:
  - {name: Theorem, description: d, references: [{meta_key: label}]}
document_parts:
  - name: Chapter
    description: d
    meta_block:
      required_fields: [{name: see, references: [{meta_key: ref}]}]
      optional_fields: [{name: parent, references: [{meta_key: id}]}]
shorthands:
  hash: {description: h, references: [{meta_key: onlyHash}]}
)");
    EXPECT_EQ(metaKeysOf(manager->allReferences), (Strings{"label", "id", "ref"}));

    // An environment's own references come before its meta block's; shorthands'
    // meta fields count, their own references do not; "at" before "hash".
    const auto full = loadManager(referencingDialect);
    // In order these are Theorem's own reference and its field's, then cite's "key", Chapter's
    // optional "label" and required "bib", Figure's "label", and the fields of "at" and "hash".
    // Equal keys are kept, so "label" occurs three times.
    EXPECT_EQ(metaKeysOf(full->allReferences),
              (Strings{"label", "id", "key", "label", "bib", "label", "atField", "hashField"}));
}

// The file lists its sections in reverse on purpose: the blocks must come out as environments,
// parts, objects, "at" and "hash" whatever the order in the file.
TEST(DialectManager, AllMetaBlocksInStructureOrder) {
    const std::string root = minimalRoot.substr(0, minimalRoot.find("shorthands:"));
    const auto manager = loadManager(root + R"(shorthands:
  hash: {description: h, meta_block: {optional_fields: [{name: hashField}]}}
  at: {description: a, meta_block: {required_fields: [{name: atField}]}}
zobjects:
  - {name: Figure, description: d, meta_block: {optional_fields: [{name: figureField}]}}
document_parts:
  - {name: Chapter, description: d, meta_block: {required_fields: [{name: chapterField}]}}
environments:
  - {name: Theorem, description: d, meta_block: {optional_fields: [{name: theoremField}]}}
  - {name: Proof, description: d}
)");
    // Each structure and shorthand gives one block, including Proof, which declares none. Its
    // empty block keeps its place at index 1, so the six blocks match the six declarations,
    // although only five field names follow.
    ASSERT_EQ(manager->allMetaBlocks.size(), 6u);
    EXPECT_TRUE(manager->allMetaBlocks[1].requiredFields.empty());
    EXPECT_TRUE(manager->allMetaBlocks[1].optionalFields.empty());
    EXPECT_EQ(fieldNamesOf(manager->allMetaBlocks),
              (Strings{"theoremField", "chapterField", "figureField", "atField", "hashField"}));
}

TEST(DialectManager, ProcessingAgainRebuildsTheSameTables) {
    const auto manager = loadManager(referencingDialect);
    // These are copies, not references, so the comparison below is between the old tables and the
    // rebuilt ones. If processDialect added to the tables instead of replacing their contents,
    // every list would double.
    const auto references = manager->allReferences;
    const auto map = manager->referencesByTypeName;
    const auto metaBlockCount = manager->allMetaBlocks.size();
    manager->processDialect();
    EXPECT_EQ(manager->allReferences, references);
    EXPECT_EQ(manager->referencesByTypeName, map);
    EXPECT_EQ(manager->allMetaBlocks.size(), metaBlockCount);
}

// Whatever goes wrong while loading leaves the constructor with its own exception type, so a
// caller can tell an unreadable file from bad YAML syntax and from a structure that lacks a key.
TEST(DialectManager, LoadingErrorsLeaveTheConstructor) {
    const std::string missing =
        (std::filesystem::temp_directory_path() / "quarn_dialect_test_no_such_file.yaml").string();
    try {
        DialectManager manager(missing);
        ADD_FAILURE() << "a missing file loaded";
    } catch (const YAML::BadFile& error) {
        // The message has to contain the path, or a user could not tell which dialect file failed
        // to open.
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }

    EXPECT_NE(loadFailure<YAML::ParserException>(minimalRoot + "document_parts: [unclosed\n")
                  .find("end of sequence flow not found"),
              std::string::npos);
    EXPECT_NE(loadFailure<YAML::ParserException>("name: a: b\n").find("line 1, column 8: illegal map value"),
              std::string::npos);
    EXPECT_EQ(loadFailure<std::runtime_error>(minimalRoot + "zobjects: [{name: Figure}]\n"),
              "Zobject YAML node is missing 'name' or 'description'");

    // A folder is as unreadable as a missing file.
    EXPECT_THROW(DialectManager(std::filesystem::temp_directory_path().string()), YAML::BadFile);
}

}  // namespace
