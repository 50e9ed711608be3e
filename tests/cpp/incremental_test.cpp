// A document updated with a new text must answer every request exactly as a
// document loaded with that text. Seeded random edits (characters, markup
// snippets, line breaks, meta-block lines, multi-byte and CRLF text, cuts
// through UTF-8 sequences, most of the text removed at once and put back) go
// through both paths: one analyzer takes each new text as a change, the other
// loads it afresh from its file. A difference fails with the smallest pair of
// texts found that still shows it.
//
// QUARN_DIFFERENTIAL_SECONDS=N runs the random edits from seeds drawn one
// after another until N seconds have passed, in place of the fixed seeds, and
// prints the edits and comparisons made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "components/Linter.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"
#include "tests/cpp/answer_printers.h"
#include "tests/cpp/text_cuts.h"

namespace {

namespace fs = std::filesystem;
using namespace answers;

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// `text` with the first `from` in it replaced by `to`.
std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// The tree with every node (anonymous ones too), its extent and its flags.
std::string subtreeDump(TSNode root) {
    std::ostringstream out;
    const auto write = [&out](TSNode node, int depth) {
        out << std::string(depth, ' ') << ts_node_type(node) << " " << ts_node_start_byte(node) << "-"
            << ts_node_end_byte(node) << " " << ts_node_start_point(node) << "-" << ts_node_end_point(node)
            << (ts_node_is_missing(node) ? " missing" : "") << (ts_node_has_error(node) ? " error" : "") << "\n";
    };
    write(root, 0);
    std::vector<TSNode> parents{root};
    walkTree(root, [&](TSNode node, TSNode parent) {
        while (!ts_node_eq(parents.back(), parent)) {
            parents.pop_back();
        }
        write(node, static_cast<int>(parents.size()));
        parents.push_back(node);
        return true;
    });
    return out.str();
}

std::string treeDump(const TSTree* tree) {
    return subtreeDump(ts_tree_root_node(tree));
}

std::string metaBlocksDump(const ZantherDocument& document) {
    std::ostringstream out;
    for (const auto& block : document.metaBlocks) {
        char* yaml = ts_node_string(ts_tree_root_node(document.metaTree(*block)));
        out << block->lineOffset << "-" << block->lastRow() << " " << block->byteOffset << "+" << block->byteLength
            << " " << block->structureType << " " << block->structureName << (block->nestedTooDeeply ? " too deep" : "")
            << " " << yaml << "\n";
        std::free(yaml);
    }
    return out.str();
}

// Every byte column of every line (and one past each end) in both directions.
std::string mappingDump(const ZantherDocument& document) {
    std::ostringstream out;
    const UTF8toUTF16Mapping& mapping = *document.utf8ToUtf16Mapping;
    out << mapping.lineCount() << " lines\n";
    uint32_t line = 0;
    size_t lineStart = 0;
    while (lineStart <= document.source.size()) {
        size_t lineEnd = document.source.find('\n', lineStart);
        if (lineEnd == std::string::npos) {
            lineEnd = document.source.size();
        }
        for (uint32_t column = 0; column <= lineEnd - lineStart + 1; ++column) {
            out << mapping.utf8ToUtf16(line, column).character << "," << mapping.utf16ToUtf8(line, column).character
                << " ";
        }
        out << "\n";
        ++line;
        lineStart = lineEnd + 1;
    }
    return out.str();
}

std::string commentsDump(const ZantherDocument& document) {
    std::ostringstream out;
    for (const CommentLine& comment : document.commentLines) {
        out << comment.lineNumber << "+" << comment.length << " ";
    }
    return out.str();
}

// The label index: for each type name the referencables (block, value
// extent) and their texts.
std::string labelIndexDump(const DialectedZantherDocument& document) {
    std::ostringstream out;
    std::map<std::string, std::vector<Referencable>> sorted;
    for (const auto& [typeName, referencables] : document.referencablesByTypeName) {
        sorted[typeName] = document.getReferencablesBy(typeName);
    }
    for (const auto& [typeName, referencables] : sorted) {
        out << typeName << ":";
        for (const auto& [block, pair] : referencables) {
            const auto index = std::find_if(document.metaBlocks.begin(), document.metaBlocks.end(),
                                            [block = block](const auto& owned) { return owned.get() == block; }) -
                               document.metaBlocks.begin();
            out << " " << index << "@" << pair->valueStart.row << ":" << pair->valueStart.column << "-"
                << pair->valueEnd.row << ":" << pair->valueEnd.column;
        }
        out << " texts";
        for (const auto& [block, pair] : referencables) {
            out << " " << pair->valueText;
        }
        out << "\n";
    }
    return out.str();
}

// ---------------------------------------------------------------------------
// The two analyzers over one workspace.

class Workspace {
public:
    Workspace() : root(fs::temp_directory_path() / ("quarn_incremental_test_" + std::to_string(getpid()))) {
        const fs::path examples = fs::path(QUARN_SOURCE_DIR) / "examples";
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(examples / "workspace" / "book", root / "book", fs::copy_options::recursive);
        fs::copy_file(examples / "dialect.yaml", root / "dialect.yaml");
        edited = root / "book" / "chapters" / "intro.zan";
        uri = utils::pathToUri(edited);
    }
    ~Workspace() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    void load(ZantherAnalyzer& analyzer) const {
        analyzer.setDialect((root / "dialect.yaml").string());
        const auto [types, modifiers] = ZantherAnalyzer::tokenLegend();
        analyzer.setTokenTypes(types);
        analyzer.setTokenModifiers(modifiers);
        analyzer.loadWorkspace(utils::pathToUri(root));
    }

    const fs::path root;
    fs::path edited;
    std::string uri;
};

// A byte offset of `text` as the host's position (UTF-16 columns).
Position positionAt(const ZantherDocument& document, size_t offset) {
    const std::string& text = document.source;
    const size_t lineStart = offset == 0 ? 0 : text.rfind('\n', offset - 1) + 1;
    const auto line = static_cast<uint32_t>(std::count(text.begin(), text.begin() + lineStart, '\n'));
    return document.utf8ToUtf16Mapping->utf8ToUtf16(line, static_cast<uint32_t>(offset - lineStart));
}

// What every request answers for the edited document, one entry per
// request, with `positions` for the requests at a position.
std::vector<std::pair<std::string, std::string>> answers(ZantherAnalyzer& analyzer, const std::string& uri,
                                                         const std::vector<Position>& positions) {
    std::vector<std::pair<std::string, std::string>> result;
    // A request that throws (a definition of an include naming no file)
    // answers with its message.
    const auto record = [&result](std::string name, const auto& request) {
        std::ostringstream out;
        try {
            out << request();
        } catch (const std::exception& error) {
            out << "throws " << error.what();
        }
        result.emplace_back(std::move(name), out.str());
    };
    const TextDocumentIdentifier document(uri);
    const DialectedZantherDocument& edited = *analyzer.getDocumentByUri(uri);
    record("tree", [&] { return treeDump(edited.tree.get()); });
    record("meta blocks", [&] { return metaBlocksDump(edited); });
    record("comment lines", [&] { return commentsDump(edited); });
    record("mapping", [&] { return mappingDump(edited); });
    record("label index", [&] { return labelIndexDump(edited); });
    record("diagnose", [&] { return analyzer.diagnose(document); });
    record("semantic tokens", [&] { return analyzer.semanticTokens(document); });
    record("structure tokens", [&] { return analyzer.structureTokens(document); });
    record("folding ranges", [&] { return analyzer.foldingRanges(document); });
    record("outline", [&] { return analyzer.outline(document); });
    record("document links", [&] { return analyzer.documentLinks(document); });
    record("check document", [&] { return analyzer.checkDocument(document); });
    record("workspace symbols", [&] { return analyzer.workspaceSymbols("", 1000); });
    for (const Position& position : positions) {
        std::ostringstream at;
        at << " at " << position;
        const TextDocumentPositionParams params(document, position);
        record("hover" + at.str(), [&] { return analyzer.hover(params); });
        record("hover markdown" + at.str(), [&] { return analyzer.hoverMarkdown(params); });
        record("definition" + at.str(), [&] { return analyzer.goToDefinition(DefinitionParams(document, position)); });
        record("references" + at.str(), [&] { return analyzer.references(ReferenceParams(document, position, true)); });
        record("label at" + at.str(), [&] { return analyzer.labelAt(params); });
        record("rename" + at.str(), [&] { return analyzer.rename(RenameParams(document, position, "renamed")); });
        const Range rows(Position(position.line, 0), Position(position.line + 3, 0));
        record("structure tokens in range" + at.str(), [&] { return analyzer.structureTokensInRange(document, rows); });
        record("completion" + at.str(),
               [&] { return analyzer.complete(CompletionParams(document, position, std::nullopt)); });
        for (const char* trigger : {"#", "@", ":", "."}) {
            const CompletionContext context(CompletionTriggerKind::TriggerCharacter, std::string(trigger));
            record(std::string("completion ") + trigger + at.str(),
                   [&] { return analyzer.complete(CompletionParams(document, position, context)); });
        }
        record("structure completion" + at.str(),
               [&] { return analyzer.completeStructure(CompletionParams(document, position, {})).items; });
    }
    return result;
}

// Snippets an edit inserts: markup, line structure and awkward characters.
const std::vector<std::string> snippets = {
    "\"",
    ".",
    "#",
    "@",
    ":",
    "!",
    "$",
    "%",
    "-",
    "[",
    "{",
    "}",
    "'",
    " ",
    "  ",
    "\t",
    "\n",
    "\n\n",
    "\n\n\n",
    "\r\n",
    "\r",
    "é",
    "😀",
    "日本語",
    "\xe6\x97",
    "\x80",
    "x",
    "word ",
    ".emph:",
    "\"quoted\"#intro",
    "\"quoted\"@thm-main",
    "\"a \".cc d\".ee\".ff",
    ".ref:preface",
    "$e^x$",
    "% a comment\n",
    ".include chapters/proofs.zan\n",
    ".Chapter Next\n  label: next\n\n",
    ".Section S\n  label: s\n",
    ".Theorem:\n  label: thm\n  uses: lemma-one\n\n  Body.\n",
    "  label: intro\n",
    "  continues: preface\n",
    "  author: \"Zoë\"\n",
    "  caption: [a, {b: c}]\n",
    ".quote:\n\n  Quoted.\n",
    "!code:\n\n    verbatim\n",
    "\n  An indented paragraph.\n",
};

struct Edit {
    size_t start;
    size_t length;
    std::string inserted;
};

// What a writer leaves half-typed: headers and objects without their title
// or colon, quotes and formulas not closed, references without their label,
// indentation and blank lines out of place.
const std::vector<std::string> brokenSnippets = {
    ".Sec", ".Section", ".Section ", ".Theorem", ".Theorem:", ".proof", "!code", ".include ",
    "\"", "\"a lemma", "\"a lemma\"@", "\"a lemma\"@ ", "\"a lemma\"#", "\"a lemma\".", "$", "$x^2",
    ".ref:", ".emph:", "  ", " ", "   ", "\t", "\n  ", "\n.",
};

// A random line start of `text`.
size_t randomLineStart(std::mt19937& random, const std::string& text) {
    const size_t at = std::uniform_int_distribution<size_t>(0, text.size())(random);
    const size_t lineFeed = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
    return lineFeed == std::string::npos ? 0 : lineFeed + 1;
}

Edit randomBrokenEdit(std::mt19937& random, const std::string& text) {
    const auto below = [&random](size_t bound) { return std::uniform_int_distribution<size_t>(0, bound)(random); };
    const std::string& snippet = brokenSnippets[below(brokenSnippets.size() - 1)];
    switch (below(4)) {
    case 0:
        return {below(text.size()), 0, snippet};
    case 1:
        return {randomLineStart(random, text), 0, snippet};
    case 2: {
        // A dedent: a line's leading spaces, or some of them, taken away.
        const size_t lineStart = randomLineStart(random, text);
        const size_t spaces = text.find_first_not_of(' ', lineStart) - lineStart;
        return {lineStart, std::min(spaces, 1 + below(1)), ""};
    }
    case 3: {
        // A blank line taken away.
        const size_t blank = text.find("\n\n", below(text.size()));
        return blank == std::string::npos ? Edit{0, 0, snippet} : Edit{blank, 1, ""};
    }
    default:
        return {text.size(), 0, snippet};
    }
}

Edit randomEdit(std::mt19937& random, const std::string& text) {
    const auto below = [&random](size_t bound) { return std::uniform_int_distribution<size_t>(0, bound)(random); };
    const size_t start = below(text.size());
    const size_t kind = below(9);
    if (kind < 4) {
        return {start, 0, snippets[below(snippets.size() - 1)]};
    }
    const size_t length = std::min(text.size() - start, kind < 6 ? below(3) : below(40));
    if (kind < 7) {
        return {start, length, ""};
    }
    if (kind < 8) {
        return {start, length, snippets[below(snippets.size() - 1)]};
    }
    // A piece of the text elsewhere, as a copy and paste makes.
    const size_t from = below(text.size());
    return {start, length, text.substr(from, below(60))};
}

// Most of the text removed at once, as selecting all but its start and
// deleting it does: the text is cut back to one of its cut ends (see
// text_cuts.h), with or without the line feed and a blank line after it.
Edit randomCut(std::mt19937& random, const std::string& text) {
    const std::vector<size_t> ends = text_cuts::cutEnds(text);
    const size_t end = ends[std::uniform_int_distribution<size_t>(0, ends.size() - 1)(random)];
    return {end, text.size() - end, end == 0 ? "" : text_cuts::tails[random() % 3]};
}

std::string applied(const std::string& text, const Edit& edit) {
    std::string result = text;
    result.replace(edit.start, edit.length, edit.inserted);
    return result;
}

// The first request whose answers differ, or nothing.
std::optional<std::string> firstDifference(const std::vector<std::pair<std::string, std::string>>& updated,
                                           const std::vector<std::pair<std::string, std::string>>& loaded) {
    for (size_t i = 0; i < updated.size() && i < loaded.size(); ++i) {
        if (updated[i].second != loaded[i].second) {
            return updated[i].first + "\nupdated:\n" + updated[i].second + "\nloaded afresh:\n" + loaded[i].second;
        }
    }
    return std::nullopt;
}

// What runs of random edits made: the changes (and how many of them started
// from a valid tree or cut the text back) and the answers compared.
struct EditCounts {
    long changes = 0;
    long changesOfValidTrees = 0;
    long cuts = 0;
    long comparisons = 0;
    // Changes to a text with a syntax error, and those among them after
    // which error recovery built another tree than a fresh parse does.
    long brokenChanges = 0;
    long recoveredOtherwise = 0;
};

// The seconds QUARN_DIFFERENTIAL_SECONDS asks the random edits to run for,
// or nothing for the fixed seeds.
std::optional<double> differentialSeconds() {
    const char* value = std::getenv("QUARN_DIFFERENTIAL_SECONDS");
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::stod(value);
}

class IncrementalUpdate : public testing::Test {
public:
    void SetUp() override {
        workspace.load(updated);
        workspace.load(loaded);
    }

    void loadAfresh(const std::string& text) {
        writeFile(workspace.edited, text);
        const std::string path = workspace.edited.string();
        const std::string project = loaded.documents.at(path).projects.back();
        loaded.loadDocument(project, path);
    }

    // Some positions of the text, the same for both analyzers: both ends of
    // the changed span and random ones.
    std::vector<Position> samplePositions(const TextChange& change, std::mt19937& random) {
        const DialectedZantherDocument& document = *loaded.getDocumentByUri(workspace.uri);
        std::vector<Position> positions{positionAt(document, change.start), positionAt(document, change.newEnd)};
        for (int i = 0; i < 3; ++i) {
            const size_t offset = std::uniform_int_distribution<size_t>(0, document.source.size())(random);
            positions.push_back(positionAt(document, offset));
        }
        return positions;
    }

    // Moves both analyzers to `text` (the updated one by a change) and
    // returns the first request they answer differently, or a difference
    // between the updated analyzer's diagnostics and a walk of its own tree.
    std::optional<std::string> step(const std::string& text, std::mt19937& random) {
        const TextChange change = TextChange::between(updated.getDocumentByUri(workspace.uri)->source, text);
        updated.documentDidChange(TextDocumentIdentifier(workspace.uri), text);
        loadAfresh(text);
        const std::vector<Position> positions = samplePositions(change, random);
        const auto updatedAnswers = answers(updated, workspace.uri, positions);
        lastComparisons_ = updatedAnswers.size();
        if (std::optional<std::string> kept = keptSyntaxErrorsDiffer()) {
            return kept;
        }
        return firstDifference(updatedAnswers, answers(loaded, workspace.uri, positions));
    }

    // The syntax errors diagnose keeps from one change to the next (where
    // the tree may be recovered otherwise than a fresh parse's) are those a
    // walk of the whole present tree finds.
    std::optional<std::string> keptSyntaxErrorsDiffer() {
        DialectedZantherDocument* document = updated.getDocumentByUri(workspace.uri);
        std::vector<Diagnostic> walked;
        if (!document->source.empty()) {
            updated.linter->diagnoseSyntaxErrors(document, walked);
            updated.linter->diagnoseRefusedMetaBlocks(document, walked);
        }
        std::ostringstream kept;
        std::ostringstream fresh;
        kept << updated.diagnose(TextDocumentIdentifier(workspace.uri));
        fresh << walked;
        if (kept.str() == fresh.str()) {
            return std::nullopt;
        }
        return "diagnose after the change: " + kept.str() + "\na walk of the whole tree: " + fresh.str();
    }

    // Loads `before` into both analyzers, asks every request (so that what
    // they keep from one request to the next is there), changes the text to
    // `after` and returns the first request they answer differently.
    std::optional<std::string> replay(const std::string& before, const std::string& after, uint32_t seed) {
        std::mt19937 random(seed);
        loadAfresh(before);
        updated.documentDidChange(TextDocumentIdentifier(workspace.uri), before);
        step(before, random);
        std::mt19937 sampled(seed);
        return step(after, sampled);
    }

    bool differs(const std::string& before, const std::string& after, uint32_t seed) {
        return replay(before, after, seed).has_value();
    }

    // Shrinks a failing change: drops lines the two texts share before or
    // after the changed span while the difference stays, and reports the
    // pair left.
    std::string reproduction(std::string before, std::string after, uint32_t seed) {
        if (!differs(before, after, seed)) {
            return "the change alone, from a freshly loaded text, shows no difference: replay the whole seed";
        }
        for (bool shrunk = true; shrunk;) {
            shrunk = false;
            for (size_t lineStart = 0; lineStart < before.size();) {
                const size_t lineEnd = std::min(before.find('\n', lineStart), before.size() - 1) + 1;
                const TextChange change = TextChange::between(before, after);
                const bool inPrefix = lineEnd <= change.start;
                const bool inSuffix = lineStart >= change.oldEnd;
                if (!inPrefix && !inSuffix) {
                    lineStart = lineEnd;
                    continue;
                }
                std::string smallerBefore = before;
                std::string smallerAfter = after;
                smallerBefore.erase(lineStart, lineEnd - lineStart);
                smallerAfter.erase(inPrefix ? lineStart : lineStart - change.oldEnd + change.newEnd,
                                   lineEnd - lineStart);
                if (differs(smallerBefore, smallerAfter, seed)) {
                    before = std::move(smallerBefore);
                    after = std::move(smallerAfter);
                    shrunk = true;
                } else {
                    lineStart = lineEnd;
                }
            }
        }
        return "load " + literal(before) + "\nchange it to " + literal(after) + "\n" +
               replay(before, after, seed).value_or("(no difference on the last replay)");
    }

    // The rows of the top-level elements that only one of the two trees has.
    static std::set<uint32_t> damagedRows(const ZantherDocument& one, const ZantherDocument& other) {
        const auto forEachElement = [](const ZantherDocument& document, const auto& take) {
            TSTreeCursor cursor = ts_tree_cursor_new(document.rootNode());
            for (bool more = ts_tree_cursor_goto_first_child(&cursor); more;
                 more = ts_tree_cursor_goto_next_sibling(&cursor)) {
                take(ts_tree_cursor_current_node(&cursor));
            }
            ts_tree_cursor_delete(&cursor);
        };
        std::set<uint32_t> rows;
        // The elements of `from` that `in` does not have as well.
        const auto damageOnlyIn = [&](const ZantherDocument& from, const ZantherDocument& in) {
            std::map<std::string, int> shared;
            forEachElement(in, [&](TSNode element) { ++shared[subtreeDump(element)]; });
            forEachElement(from, [&](TSNode element) {
                const auto found = shared.find(subtreeDump(element));
                if (found != shared.end() && found->second > 0) {
                    --found->second;
                    return;
                }
                for (uint32_t row = ts_node_start_point(element).row; row <= ts_node_end_point(element).row; ++row) {
                    rows.insert(row);
                }
            });
        };
        damageOnlyIn(one, other);
        damageOnlyIn(other, one);
        return rows;
    }

    // The meta blocks and labels of `document` that start outside `rows`.
    static std::string outside(const DialectedZantherDocument& document, const std::set<uint32_t>& rows) {
        std::ostringstream out;
        for (const auto& block : document.metaBlocks) {
            if (rows.count(block->lineOffset) == 0) {
                out << "block " << block->lineOffset << " " << block->byteOffset << "+" << block->byteLength << " "
                    << block->structureType << " " << block->structureName << "\n";
            }
        }
        std::set<std::string> types;
        for (const auto& entry : document.referencablesByTypeName) {
            types.insert(entry.first);
        }
        for (const std::string& typeName : types) {
            for (const auto& [block, pair] : document.getReferencablesBy(typeName)) {
                const uint32_t row = block->lineOffset + pair->valueStart.row;
                if (rows.count(row) == 0) {
                    out << typeName << " " << pair->valueText << " " << row << ":" << pair->valueStart.column << "\n";
                }
            }
        }
        return out.str();
    }

    // Where a change left the text broken, error recovery may build another
    // tree than a fresh parse of the text does: a re-parse reads afresh only
    // the paragraphs (or the parts) the change reaches. Allowed is only that:
    // both trees have errors, differ only in the top-level elements that one
    // of them recovers otherwise, and the elements they share hold the same
    // meta blocks and labels. Anything else is a difference of its own.
    std::optional<std::string> beyondRecovery(const std::string& difference, EditCounts& counts) {
        const DialectedZantherDocument& update = *updated.getDocumentByUri(workspace.uri);
        const DialectedZantherDocument& load = *loaded.getDocumentByUri(workspace.uri);
        if (!ts_node_has_error(load.rootNode()) || treeDump(update.tree.get()) == treeDump(load.tree.get())) {
            return difference;
        }
        if (!ts_node_has_error(update.rootNode())) {
            return "the updated tree has no error, the loaded one has\n" + difference;
        }
        const std::set<uint32_t> damaged = damagedRows(update, load);
        const std::string updatedOutside = outside(update, damaged);
        const std::string loadedOutside = outside(load, damaged);
        if (updatedOutside != loadedOutside) {
            return "outside the elements recovered otherwise, updated:\n" + updatedOutside + "loaded afresh:\n" +
                   loadedOutside;
        }
        ++counts.recoveredOtherwise;
        return std::nullopt;
    }

    // A run of `edits` random edits from `text`: the first difference found,
    // shrunk, or nothing. Most edits that would break the syntax are passed
    // over, so that most changes start from a valid tree: the case where only
    // a part of the text is re-parsed. With `typing`, half the edits are those
    // that leave a text broken, and none is passed over: the text stays
    // broken for many changes in a row, as while a writer types, and only
    // now and then an edit takes the text back to the last valid one.
    std::optional<std::string> run(uint32_t seed, std::string text, int edits, EditCounts& counts,
                                   bool typing = false) {
        std::mt19937 random(seed);
        const auto hasSyntaxError = [this](const std::string& candidate) {
            return ts_node_has_error(ts_tree_root_node(loaded.parser->parseZanther(candidate).get()));
        };
        loadAfresh(text);
        updated.documentDidChange(TextDocumentIdentifier(workspace.uri), text);
        std::string lastValid = text;
        // The text before the last cut, until it is put back.
        std::optional<std::string> beforeCut;
        for (int edit = 0; edit < edits; ++edit) {
            const bool valid = !ts_node_has_error(loaded.getDocumentByUri(workspace.uri)->rootNode());
            if (valid) {
                lastValid = text;
            }
            bool cut = false;
            std::string next;
            if (beforeCut && random() % 2 == 0) {
                // The cut text grows again: the removed part is put back, as
                // an undo or a paste does.
                next = *std::exchange(beforeCut, std::nullopt);
            } else if (!valid && random() % (typing ? 6 : 2) == 0) {
                // A text with an error is often taken back, as an undo does.
                next = lastValid;
            } else if (random() % 25 == 0) {
                cut = true;
                next = applied(text, randomCut(random, text));
            } else if (typing && random() % 2 == 0) {
                next = applied(text, randomBrokenEdit(random, text));
            } else {
                next = applied(text, randomEdit(random, text));
            }
            if (!typing && valid && random() % 8 != 0 && hasSyntaxError(next)) {
                continue;
            }
            if (cut) {
                beforeCut = text;
                ++counts.cuts;
            }
            ++counts.changes;
            counts.changesOfValidTrees += valid ? 1 : 0;
            const std::string previous = std::exchange(text, std::move(next));
            const uint32_t stepSeed = random();
            std::mt19937 sampled(stepSeed);
            counts.brokenChanges += valid ? 0 : 1;
            std::optional<std::string> difference = step(text, sampled);
            counts.comparisons += static_cast<long>(lastComparisons_);
            if (difference && ts_node_has_error(loaded.getDocumentByUri(workspace.uri)->rootNode())) {
                if (const std::optional<std::string> beyond = beyondRecovery(*difference, counts)) {
                    return "seed " + std::to_string(seed) + ", edit " + std::to_string(edit) + ": load " +
                           literal(previous) + "\nchange it to " + literal(text) + "\n" + *beyond;
                }
                difference.reset();
            }
            if (difference) {
                return "seed " + std::to_string(seed) + ", edit " + std::to_string(edit) + ":\n" +
                       reproduction(previous, text, stepSeed) + "\nas first found, after the edits before it:\n" +
                       *difference;
            }
        }
        return std::nullopt;
    }

    Workspace workspace;
    ZantherAnalyzer updated;
    ZantherAnalyzer loaded;
    // The answers the last step compared.
    size_t lastComparisons_ = 0;
};

std::vector<std::string> startingTexts() {
    const fs::path examples = fs::path(QUARN_SOURCE_DIR) / "examples";
    std::vector<std::string> texts = {
        readFile(examples / "workspace" / "book" / "chapters" / "intro.zan"),
        readFile(examples / "workspace" / "book" / "chapters" / "proofs.zan"),
        readFile(examples / "workspace" / "book" / "main.zan"),
        readFile(examples / "workspace" / "notes" / "ideas.zan"),
        readFile(examples / "broken" / "main.zan"),
        "",
    };
    // Many parts, so that most of the text lies before or after a change.
    std::string manyParts = texts[2];
    for (int copy = 0; copy < 4; ++copy) {
        manyParts += "\n\n" + texts[0] + "\n\n" + texts[1];
    }
    texts.push_back(std::move(manyParts));
    // An include first and labelled parts after it, for cuts back to the include.
    texts.push_back(".include proofs.zan\n\n" + texts[0] + "\n\n" + texts[1]);
    return texts;
}

// Runs of random edits over each starting text, from the fixed seeds
// `firstSeed` on, or from seeds drawn one after another for the time
// QUARN_DIFFERENTIAL_SECONDS gives; the first difference found, or nothing.
std::optional<std::string> runEdits(IncrementalUpdate& runs, uint32_t firstSeed, bool typing, EditCounts& counts) {
    constexpr int editsPerRun = 600;
    const std::vector<std::string> texts = startingTexts();
    const std::optional<double> seconds = differentialSeconds();
    if (!seconds) {
        for (uint32_t run = 0; run < 3 * texts.size(); ++run) {
            if (auto failure = runs.run(firstSeed + run, texts[run % texts.size()], editsPerRun, counts, typing)) {
                return failure;
            }
        }
        return std::nullopt;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    const Clock::time_point until =
        began + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*seconds));
    Clock::time_point lastReport = began;
    std::random_device seeds;
    for (size_t run = 0; Clock::now() < until; ++run) {
        const uint32_t seed = seeds();
        if (auto failure = runs.run(seed, texts[run % texts.size()], editsPerRun, counts, typing)) {
            return failure;
        }
        if (Clock::now() - lastReport >= std::chrono::minutes(1)) {
            lastReport = Clock::now();
            std::cout << std::chrono::duration_cast<std::chrono::seconds>(lastReport - began).count() << " s, "
                      << run + 1 << " runs: " << counts.changes << " edits (" << counts.cuts << " cuts), "
                      << counts.comparisons << " comparisons, no difference" << std::endl;
        }
    }
    return std::nullopt;
}

}  // namespace

// Each starting text takes a run of random edits; every text on the way is
// compared. Both analyzers start from the same loaded text.
TEST_F(IncrementalUpdate, EveryRequestAnswersAsAfterLoadingTheNewText) {
    EditCounts counts;
    if (const std::optional<std::string> failure = runEdits(*this, 1000, false, counts)) {
        FAIL() << *failure;
    }
    std::cout << counts.changes << " edits (" << counts.cuts << " cuts, " << counts.changesOfValidTrees
              << " from a valid tree), " << counts.comparisons << " comparisons, no difference" << std::endl;
    EXPECT_GT(counts.changesOfValidTrees, counts.changes / 2) << "too few changes took the path that re-parses a part";
    EXPECT_GT(counts.cuts, 0) << "no change cut the text back";
}

// While a writer types, the text is broken most of the time. Runs of edits
// that leave it so (half-typed headers, open quotes and formulas, references
// without their label, stray indents and dedents, blank lines taken away)
// are kept, each change made to a broken text. Every answer is that of the
// text loaded afresh, wherever the two trees are the same, and always once
// the text is valid again; where error recovery chose otherwise, only the
// elements it recovered differ (see beyondRecovery), and that is rare.
TEST_F(IncrementalUpdate, BrokenEditsAnswerAsAfterLoadingTheNewText) {
    EditCounts counts;
    if (const std::optional<std::string> failure = runEdits(*this, 5000, true, counts)) {
        FAIL() << *failure;
    }
    std::cout << counts.changes << " edits (" << counts.brokenChanges << " to a broken text, "
              << counts.recoveredOtherwise << " recovered otherwise than by a fresh parse), " << counts.comparisons
              << " comparisons" << std::endl;
    EXPECT_GT(counts.brokenChanges, counts.changes / 2) << "too few changes were made to a broken text";
    EXPECT_LE(counts.recoveredOtherwise * 500, counts.brokenChanges) << "error recovery differs too often";
}

// Changes the random edits found wrong, each kept as the pair of texts it
// shrank to (NAME.before.zan, NAME.after.zan in found-changes/).
TEST_F(IncrementalUpdate, FoundChangesAnswerAsAfterLoadingTheNewText) {
    const fs::path found = fs::path(QUARN_SOURCE_DIR) / "tests" / "cpp" / "found-changes";
    // The title's quotes can be read two ways up to the end of the part (the
    // title ending on one line or on a later one): a re-parse that reused the
    // body's blocks chose the other reading.
    // A line break typed before quotes of a title: a parse of the new text
    // can read them two ways, a re-parse that took the quotes' nodes after
    // the change as they were read them one way only.
    // A verbatim line that the change joins to the body above it, in the
    // text the parser reads afresh after the change: its tokens are made
    // again with the rest.
    // A carriage return at the start of a meta block's first line: a load
    // did not count the spaces after it as the block's indentation and
    // passed the block over, which an update found.
    // A change before a block that leaves a syntax error: the parser reads
    // the block's meta block as text now, though the block has the type and
    // extent it had; what was derived from its meta block went with it. A
    // change after a part's header that leaves an error: the header's meta
    // block is read otherwise, the tree the same as a fresh parse's. A change
    // that leaves an error in a part: the next part's header and first
    // tokens are the old ones, its meta blocks are read as text.
    for (const char* name : {"quote-with-two-readings-in-title", "undecided-quote-after-the-change",
                             "verbatim-line-joins-the-body-above", "carriage-return-in-meta-indentation",
                             "meta-block-read-as-text-after-an-error", "meta-block-of-a-part-broken-after-it",
                             "next-part-read-otherwise-after-an-error"}) {
        const std::string before = readFile(found / (std::string(name) + ".before.zan"));
        const std::string after = readFile(found / (std::string(name) + ".after.zan"));
        ASSERT_FALSE(before.empty() || after.empty()) << name;
        EXPECT_EQ(replay(before, after, 1).value_or(""), "") << name;
    }
}

// A change that removes most of a text at once, down to its first line, an
// include or a header, drops what was derived from the removed part; the
// text put back afterwards is derived again.
struct CutCase {
    const char* name;
    std::string before;
    std::string after;
};

void PrintTo(const CutCase& cut, std::ostream* out) {
    *out << cut.name;
}

class CutBack : public IncrementalUpdate, public testing::WithParamInterface<CutCase> {};

TEST_P(CutBack, AnswersAsAfterLoadingTheCutTextAndTheTextPutBack) {
    const CutCase& cut = GetParam();
    // From a valid tree, the update re-derives only what the change reaches.
    ASSERT_FALSE(ts_node_has_error(ts_tree_root_node(loaded.parser->parseZanther(cut.before).get())));
    EXPECT_EQ(replay(cut.before, cut.after, 1).value_or(""), "") << "cut back";
    std::mt19937 random(2);
    EXPECT_EQ(step(cut.before, random).value_or(""), "") << "put back";
}

const std::string includeFirst =
    ".include proofs.zan\n\n.Chapter Alpha\n  label: alpha\n  continues: preface\n\n"
    "See .ref:alpha and \"it\"#alpha.\n\n\n.Theorem:\n  label: thm-a\n\n  Body \"x\"@thm-a, .cite:thm-a.\n";
const std::string headerFirst =
    ".Chapter Alpha\n  label: alpha\n\nSee \"it\"#alpha.\n\n\n.include proofs.zan\n\n\n"
    ".Section Beta\n  label: beta\n\nSee .ref:beta and .ref:alpha.\n";

INSTANTIATE_TEST_SUITE_P(
    Cuts, CutBack,
    testing::Values(CutCase{"ToIncludeAndBlankLine", includeFirst, ".include proofs.zan\n\n"},
                    CutCase{"ToIncludeLine", includeFirst, ".include proofs.zan\n"},
                    CutCase{"ToIncludeWithoutLineFeed", includeFirst, ".include proofs.zan"},
                    CutCase{"ToIncludeOfMissingFile",
                            ".include x.zan\n\n.Chapter AB\n  label: ab\n\nText .ref:ab.\n\n\n.Section C\n  label: c\n",
                            ".include x.zan\n\n"},
                    CutCase{"ToFirstHeader", includeFirst, ".include proofs.zan\n\n.Chapter Alpha\n"},
                    CutCase{"ToFirstHeaderAndItsMeta", includeFirst,
                            ".include proofs.zan\n\n.Chapter Alpha\n  label: alpha\n"},
                    CutCase{"ToEmptyText", includeFirst, ""},
                    CutCase{"ToFirstLineHeader", headerFirst, ".Chapter Alpha\n"},
                    CutCase{"ToLabelsAndIncludeBefore", headerFirst,
                            ".Chapter Alpha\n  label: alpha\n\nSee \"it\"#alpha.\n\n\n.include proofs.zan\n\n"},
                    CutCase{"ToCommentLine", "% Notes.\n" + includeFirst, "% Notes.\n"}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// Only a quote that the rest of its paragraph lets open or close makes the
// parser keep two readings; the update then parses afresh.
TEST_F(IncrementalUpdate, ParseReportsAQuoteWithTwoReadings) {
    struct Case {
        std::string text;
        bool twoReadings;
        bool ambiguous;  // read two ways with no syntax error to explain it
    };
    const Case cases[] = {
        {".Section A\n\nSome \"x\".emph text.\n", false, false},
        {".Section A\n\nNested \"a \"b\".cc c\".dd here.\n", false, false},
        {".Section A\n\nEither \"a \".cc d\".ee\".ff way.\n", true, true},
        {".Section A \"a \".cc d\".ee\".ff\n\nBody.\n", true, true},
        {".Section A\n\nSome \"open words \"x\"#lab here.\n", true, false},
        {".Section A\n\nSee \"a lemma\"@ and \"x\"#lab here.\n", true, false},
    };
    for (const Case& parsed : cases) {
        loaded.parser->parseZanther(parsed.text);
        EXPECT_EQ(loaded.parser->lastParseKeptTwoReadings(), parsed.twoReadings) << parsed.text;
        EXPECT_EQ(loaded.parser->lastParseMetAmbiguousQuote(), parsed.ambiguous) << parsed.text;
        EXPECT_EQ(loaded.parser->lastUndecidedQuotes().empty(), !parsed.twoReadings) << parsed.text;
    }
}

// A quote read two ways because of a syntax error is part of the damage: a
// change to such a text re-parses only what it reaches, also when it makes
// the text valid again. A paragraph read two ways with no error makes every
// update parse afresh. Every answer is that of the text loaded afresh.
TEST_F(IncrementalUpdate, QuotesReadTwoWaysAfterAnErrorReparseWhatTheChangeReaches) {
    const std::string before = ".Section A\n\nFirst words.\n\nSome \"open words \"x\"#lab here.\n\nLast \"y\".emph.\n";
    const std::string lemma = ".Section A\n\nFirst words.\n\nSee \"a lemma\"@ and \"x\"#lab here.\n\nLast \"y\".emph.\n";
    const std::string withAmbiguous = replaceFirst(before, "First words.", "Either \"a \".cc d\".ee\".ff way.");
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        bool reparsedInPart;
    };
    const Case cases[] = {
        {"CharacterAfterTheOpenQuote", before, replaceFirst(before, "\"open", "\"xopen"), true},
        {"CharacterInAnotherParagraph", before, replaceFirst(before, "First", "Firsty"), true},
        {"QuoteClosed", before, replaceFirst(before, "words \"x", "words\".emph \"x"), true},
        {"LabelOfTheReferenceTyped", lemma, replaceFirst(lemma, "\"@ ", "\"@x "), true},
        {"BrokenTextWithAParagraphReadTwoWays", withAmbiguous, replaceFirst(withAmbiguous, "\"open", "\"xopen"), false},
    };
    for (const Case& change : cases) {
        loaded.parser->parseZanther(change.before);
        ASSERT_TRUE(loaded.parser->lastParseKeptTwoReadings()) << change.name;
        const std::optional<std::string> difference = replay(change.before, change.after, 7);
        EXPECT_FALSE(difference) << change.name << ": " << difference.value_or("");
        EXPECT_EQ(updated.getDocumentByUri(workspace.uri)->changedRows.has_value(), change.reparsedInPart)
            << change.name;
    }
}

// The generation changes on every update, an unchanged text included.
TEST_F(IncrementalUpdate, GenerationChangesOnEveryUpdate) {
    const TextDocumentIdentifier document(workspace.uri);
    const std::string text = updated.getDocumentByUri(workspace.uri)->source;
    uint64_t last = updated.getDocumentByUri(workspace.uri)->generation;
    for (const std::string& next : {text, text + "x", text + "x", text}) {
        updated.documentDidChange(document, next);
        const uint64_t generation = updated.getDocumentByUri(workspace.uri)->generation;
        EXPECT_NE(generation, last);
        last = generation;
    }
}

// Documents whose every element is broken, so that error recovery never gets
// back to a run of valid elements. The parser resumed after each error at the
// same place, and one error node gathered the tokens of every element until
// its 16-bit child count wrapped; the process then died freeing the tree.
// Each text is parsed afresh, grown past that count by a change and changed
// by one character; each time the errors are reported.
struct BrokenElements {
    const char* elements;  // "#" stands for the repetition's number
    int count;             // repetitions before the text grows to twice as many
};

class AllElementsBroken : public IncrementalUpdate, public testing::WithParamInterface<BrokenElements> {};

TEST_P(AllElementsBroken, ParseAfreshAndAfterChanges) {
    const auto repeated = [](const std::string& elements, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            std::string one = elements;
            for (size_t at = one.find('#'); at != std::string::npos; at = one.find('#', at))
                one.replace(at, 1, std::to_string(i));
            text += one;
        }
        return text;
    };
    const auto [elements, count] = GetParam();
    const std::string grown = repeated(elements, 2 * count);
    std::string changed = grown;
    changed.insert(changed.find('\n', changed.size() / 2), "x");
    const TextDocumentIdentifier document(workspace.uri);
    for (const std::string& text : {repeated(elements, count), grown, changed}) {
        updated.documentDidChange(document, text);
        EXPECT_FALSE(updated.diagnose(document).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, AllElementsBroken,
    testing::Values(BrokenElements{".Section S#\n  label: l#\n\n  Text.\n\n\n", 20'000},
                    BrokenElements{".Section S#\n  label: l#\n\n  Text.\n\n", 20'000},
                    // With elements on whose blank lines the parser resumes
                    // before a line that is no element.
                    BrokenElements{".Section S#\n  label: l#\n\n  Text.\n\n\n.Section\n\nText.\n\n\n"
                                   "  .include a#.zan\n\n\n.section s#\n\nText.\n\n\n",
                                   5'000}));

// Four megabytes of paragraphs with no header before them, or with a
// character typed before the chapter's header: error recovery gathers the
// paragraphs' tokens in one error node of more than 65,535 children, which a
// runtime with 16-bit child counts wrapped; the process died in the parse or
// freeing the tree. Each text is loaded afresh, then changed into the valid
// chapter, whose tree replaces the broken one.
struct LongBrokenText {
    const char* name;
    std::string (*broken)(const std::string& chapter);
};

class LongBrokenTexts : public IncrementalUpdate, public testing::WithParamInterface<LongBrokenText> {};

TEST_P(LongBrokenTexts, ParseAndAnswerDiagnostics) {
    std::string chapter = ".Chapter Long\n  label: ch\n\n";
    for (int n = 0; chapter.size() < (4u << 20); ++n) {
        const std::string id = std::to_string(n);
        chapter += "Paragraph " + id + " with \"quoted\"#p-" + id + " words and $x^2$ math and \"emph\".emph text.\n" +
                   "A second line .ref:ch of it.\n  label: p-" + id + "\n\n";
    }
    const std::string broken = GetParam().broken(chapter);
    loadAfresh(broken);
    const TextDocumentIdentifier document(workspace.uri);
    EXPECT_FALSE(loaded.diagnose(document).empty());
    EXPECT_EQ(ts_node_end_byte(loaded.getDocumentByUri(workspace.uri)->rootNode()), broken.size());
    loaded.documentDidChange(document, chapter);
    EXPECT_TRUE(loaded.diagnose(document).empty());
}

INSTANTIATE_TEST_SUITE_P(
    FourMegabytes, LongBrokenTexts,
    testing::Values(LongBrokenText{"CharacterBeforeTheHeader", [](const std::string& chapter) { return "x" + chapter; }},
                    LongBrokenText{"NoHeader",
                                   [](const std::string& chapter) { return chapter.substr(chapter.find("\n\n") + 2); }}),
    [](const testing::TestParamInfo<LongBrokenText>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The span between two texts, as the update gives it to the parser.

struct ChangeCase {
    const char* name;
    std::string oldText;
    std::string newText;
    uint32_t start;
    uint32_t oldEnd;
    uint32_t newEnd;
    TSPoint startPoint;
    TSPoint oldEndPoint;
    TSPoint newEndPoint;
};

class TextChanges : public testing::TestWithParam<ChangeCase> {};

namespace {

// The span and points of `change` are those `expected` gives.
void expectSpan(const TextChange& change, const ChangeCase& expected) {
    EXPECT_EQ(change.start, expected.start);
    EXPECT_EQ(change.oldEnd, expected.oldEnd);
    EXPECT_EQ(change.newEnd, expected.newEnd);
    const auto point = [](TSPoint p) { return std::make_pair(p.row, p.column); };
    EXPECT_EQ(point(change.startPoint), point(expected.startPoint));
    EXPECT_EQ(point(change.oldEndPoint), point(expected.oldEndPoint));
    EXPECT_EQ(point(change.newEndPoint), point(expected.newEndPoint));
}

}  // namespace

TEST_P(TextChanges, SpanBetweenCommonPrefixAndSuffix) {
    const ChangeCase& c = GetParam();
    expectSpan(TextChange::between(c.oldText, c.newText), c);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextChanges,
    testing::Values(ChangeCase{"Unchanged", "ab\ncd", "ab\ncd", 5, 5, 5, {1, 2}, {1, 2}, {1, 2}},
                    ChangeCase{"InsertedOnSecondLine", "ab\ncd", "ab\nXcd", 3, 3, 4, {1, 0}, {1, 0}, {1, 1}},
                    ChangeCase{"LineDeleted", "a\nb\nc", "a\nc", 2, 4, 2, {1, 0}, {2, 0}, {1, 0}},
                    ChangeCase{"LinesInserted", "a\nc", "a\nb\nb\nc", 2, 2, 6, {1, 0}, {1, 0}, {3, 0}},
                    ChangeCase{"AppendedToEmpty", "", "x\n", 0, 0, 2, {0, 0}, {0, 0}, {1, 0}},
                    ChangeCase{"AfterCrlf", "a\r\nb", "a\r\nXb", 3, 3, 4, {1, 0}, {1, 0}, {1, 1}},
                    // The prefix ends inside a character: the span starts at its first byte.
                    ChangeCase{"PrefixInsideCharacter", "a\xc3\xa9 b", "a\xc3\xa8 b", 1, 3, 3, {0, 1}, {0, 3}, {0, 3}},
                    // The suffix starts inside a character: the span ends after its last byte.
                    ChangeCase{"SuffixInsideCharacter", "\xc3\xa9", "\xc4\xa9", 0, 2, 2, {0, 0}, {0, 2}, {0, 2}},
                    // The repeated text could match either copy: the span is the last one.
                    ChangeCase{"RepeatedText", "aa", "aaa", 2, 2, 3, {0, 2}, {0, 2}, {0, 3}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// The span an update re-derives: it reaches on over the bytes both texts
// share up to the next blank line of the new text (spaces and carriage
// returns at most), or to its end.
class ReachingChanges : public testing::TestWithParam<ChangeCase> {};

TEST_P(ReachingChanges, SpanReachesTheNextBlankLine) {
    const ChangeCase& c = GetParam();
    expectSpan(TextChange::between(c.oldText, c.newText).reachingNextBlankLine(c.newText), c);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReachingChanges,
    testing::Values(
        ChangeCase{"ToBlankLine", "ab\ncd\n\nef", "aXb\ncd\n\nef", 1, 6, 7, {0, 1}, {2, 0}, {2, 0}},
        ChangeCase{"ToEndWithoutBlankLine", "ab\ncd", "aXb\ncd", 1, 5, 6, {0, 1}, {1, 2}, {1, 2}},
        ChangeCase{
            "SpacesAndCarriageReturnAreBlank", "ab\ncd\n \r\nef", "aXb\ncd\n \r\nef", 1, 6, 7, {0, 1}, {2, 0}, {2, 0}},
        ChangeCase{"AfterABlankLine", "a\n\nb\n\nc", "a\n\nXb\n\nc", 3, 5, 6, {2, 0}, {3, 0}, {3, 0}},
        ChangeCase{"AtTheEnd", "ab", "abc", 2, 2, 3, {0, 2}, {0, 2}, {0, 3}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The region an update re-derives holds every node the re-parse restructured:
// each node of the new tree that touches a range the runtime reports as
// changed between the edited old tree and the new one (ends included, as the
// region counts them) touches the region.
// The region compares only the elements around the change, so the cases
// restructure what lies after it.

struct RegionCase {
    const char* name;
    std::string oldText;
    std::string newText;
};

class ChangedRegions : public testing::TestWithParam<RegionCase> {};

namespace {

std::string partsText(int parts) {
    std::string text;
    for (int n = 0; n < parts; ++n) {
        text += ".Section Part " + std::to_string(n) + "\n  label: sec-" + std::to_string(n) +
                "\n\nA paragraph of part " + std::to_string(n) + " with \"quoted\" words.\n\n  Indented body " +
                std::to_string(n) + ".\n\n\n";
    }
    return text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

}  // namespace

TEST_P(ChangedRegions, HoldEveryRangeTheParserRestructured) {
    const RegionCase& c = GetParam();
    Parser parser;
    TreePtr old = parser.parseZanther(c.oldText);
    const TextChange change =
        TextChange::between(c.oldText, c.newText, ts_tree_root_node(old.get())).reachingNextBlankLine(c.newText);
    const TSInputEdit edit = change.inputEdit();
    ts_tree_edit(old.get(), &edit);
    TreePtr parsed = parser.parseZanther(c.newText, old.get());
    const ChangedRegion region(change, old.get(), parsed.get());
    uint32_t count = 0;
    TSRange* ranges = ts_tree_get_changed_ranges(old.get(), parsed.get(), &count);
    EXPECT_GT(count, 0u) << "the case restructures nothing";
    for (uint32_t i = 0; i < count; ++i) {
        walkTree(ts_tree_root_node(parsed.get()), [&](TSNode node, TSNode) {
            if (ts_node_start_byte(node) <= ranges[i].end_byte && ts_node_end_byte(node) >= ranges[i].start_byte) {
                EXPECT_TRUE(region.touches(node))
                    << ts_node_type(node) << " " << ts_node_start_byte(node) << "-" << ts_node_end_byte(node)
                    << " in changed range " << ranges[i].start_byte << "-" << ranges[i].end_byte;
            }
            return true;
        });
        EXPECT_LE(region.rows().first, ranges[i].start_point.row);
        EXPECT_GE(region.rows().second, ranges[i].end_point.row);
    }
    std::free(ranges);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ChangedRegions,
    testing::Values(
        RegionCase{"CharacterInAWord", partsText(6),
                   replaced(partsText(6), "paragraph of part 3", "paragraXph of part 3")},
        RegionCase{"HeaderTypedInABody", partsText(6),
                   replaced(partsText(6), "  Indented body 2.", "  Indented body 2.\n\n.Section New\n\nMoved")},
        RegionCase{"HeaderTurnedIntoText", partsText(6), replaced(partsText(6), ".Section Part 3", "Section Part 3")},
        RegionCase{"BlankLinesBetweenPartsDeleted", partsText(6),
                   replaced(partsText(6), "Indented body 2.\n\n\n", "Indented body 2.\n")},
        RegionCase{
            "ParagraphsAddedToABody", partsText(6),
            replaced(partsText(6), "  Indented body 2.\n", "  Indented body 2.\n\n  More\n  lines.\n\n  And more.\n")},
        // The text after the header joins the body before: the range the
        // parser reports starts where the paragraph before ends.
        RegionCase{"HeaderRemovedBeforeItsTitle", ".Chapter C\n\nSome text.\n\n\n.Section Title\n\nBody.\n",
                   ".Chapter C\n\nSome text.\n\nTitle\n\nBody.\n"},
        RegionCase{"BodyIndented", partsText(6),
                   replaced(partsText(6), "A paragraph of part 2", "  A paragraph of part 2")},
        RegionCase{"QuoteOpenedAcrossTheParagraph", partsText(6),
                   replaced(partsText(6), "with \"quoted\" words.\n\n  Indented body 3",
                            "with \"quoted words.\n\n  Indented body 3")},
        RegionCase{"PartTypedAtTheStart", partsText(6), ".Section First\n\n" + partsText(6)},
        RegionCase{"PartAppended", partsText(6), partsText(6) + ".Section Last\n\nEnd.\n"},
        RegionCase{"FirstPartCut", partsText(6), partsText(6).substr(partsText(1).size())}),
    [](const testing::TestParamInfo<RegionCase>& info) { return std::string(info.param.name); });
