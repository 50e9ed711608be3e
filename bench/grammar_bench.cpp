// The Zanther parser against its anchors, measured side by side in one run:
// the parser before the scanner decided quotes and part separators (kept in
// tests/grammar-identity/previous), tree-sitter-yaml and tree-sitter-json,
// each on a generated document of about 1 MB.
//
// - Throughput: process CPU time of a full parse (the tree's release not
//   counted), median of interleaved runs.
// - Version steps per KB: the runtime logs one "process version:N" line per
//   parse step of each version of the parse stack; steps of versions other
//   than the first (N > 0) are steps spent on parallel versions. Counted on
//   the benchmark documents of every benchmark.
// - Incremental re-parse: one character typed into a paragraph and into a
//   meta block of the 1 MB document, the old tree edited (ts_tree_edit) and
//   given to ts_parser_parse; CPU time against a full parse of the new text,
//   and the tokens lexed again against those of the full parse.

#include <tree_sitter/api.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchWorkspace.h"
#include "bench/parse_documents.h"
#include "bench/tokens_document.h"
#include "document/TreeSitter.h"

extern "C" {
const TSLanguage* tree_sitter_zanther_previous();
const TSLanguage* tree_sitter_json();
}

namespace {

constexpr size_t kMegabyte = 1 << 20;
constexpr int kRuns = 15;

double cpuSeconds(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// The CPU time of one parse, without releasing the tree.
double parseSeconds(TSParser* parser, const std::string& text, const TSTree* old = nullptr) {
    TSTree* tree = nullptr;
    const double seconds = cpuSeconds(
        [&] { tree = ts_parser_parse_string(parser, old, text.data(), static_cast<uint32_t>(text.size())); });
    ts_tree_delete(tree);
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

TreePtr parse(TSParser* parser, const std::string& text, const TSTree* old = nullptr) {
    return TreePtr(ts_parser_parse_string(parser, old, text.data(), static_cast<uint32_t>(text.size())));
}

ParserPtr parserFor(const TSLanguage* language) {
    ParserPtr parser(ts_parser_new());
    ts_parser_set_language(parser.get(), language);
    return parser;
}

// Meta blocks as the documents write them: mappings, flow collections, block
// scalars, quoted strings and comments.
std::string yamlDocument(size_t targetBytes) {
    std::string text;
    for (int n = 0; text.size() < targetBytes; ++n) {
        const std::string id = std::to_string(n);
        text += "part-" + id + ":\n";
        text += "  label: sec-" + id + "\n";
        text += "  title: \"Part " + id + " with a title\"\n";
        text += "  draft: false\n";
        text += "  order: " + id + "\n";
        text += "  weight: 0." + id + "\n";
        text += "  tags: {kind: part, \"level\": 2, see: [a, b, c]}\n";
        text += "  # a comment\n";
        text += "  authors:\n";
        text += "    - name: 'Ada " + id + "'\n";
        text += "      role: editor\n";
        text += "  abstract: |\n";
        text += "    A block scalar of two lines,\n";
        text += "    the second one.\n";
    }
    return text;
}

std::string jsonDocument(size_t targetBytes) {
    std::string text = "[\n";
    for (int n = 0; text.size() < targetBytes; ++n) {
        const std::string id = std::to_string(n);
        if (n > 0)
            text += ",\n";
        text += "  {\"label\": \"sec-" + id + "\", \"title\": \"Part " + id + " with a title\", \"draft\": false, ";
        text += "\"order\": " + id + ", \"weight\": 0." + id + ", \"owner\": null,\n";
        text += "   \"tags\": {\"kind\": \"part\", \"level\": 2, \"see\": [\"a\", \"b\", \"c\"]},\n";
        text += "   \"authors\": [{\"name\": \"Ada " + id + "\", \"role\": \"editor\"}],\n";
        text += "   \"abstract\": \"A string of two lines,\\nthe second one.\"}";
    }
    return text + "\n]\n";
}

// Counts the runtime's log lines of one parse.
struct StepCount {
    long steps = 0;          // parse steps of every version
    long parallelSteps = 0;  // parse steps of versions other than the first
    long lexed = 0;          // tokens lexed

    static void log(void* payload, TSLogType, const char* message) {
        auto* count = static_cast<StepCount*>(payload);
        unsigned version = 0;
        if (std::sscanf(message, "process version:%u,", &version) == 1) {
            count->steps++;
            count->parallelSteps += version > 0 ? 1 : 0;
        } else if (std::strncmp(message, "lexed_lookahead", 15) == 0) {
            count->lexed++;
        }
    }
};

StepCount countSteps(TSParser* parser, const std::string& text, const TSTree* old = nullptr) {
    StepCount count;
    ts_parser_set_logger(parser, TSLogger{&count, &StepCount::log});
    parse(parser, text, old);
    ts_parser_set_logger(parser, TSLogger{nullptr, nullptr});
    return count;
}

double perKilobyte(long count, size_t bytes) {
    return static_cast<double>(count) * 1024.0 / static_cast<double>(bytes);
}

struct Subject {
    const char* name;
    ParserPtr parser;
    std::string document;
    std::vector<double> seconds;
};

// One character typed at `offset`: the new text, and the edit as the runtime
// wants it (byte offsets and points).
struct Typing {
    std::string text;
    TSInputEdit edit;
};

TSPoint pointAt(const std::string& text, size_t offset) {
    TSPoint point{0, 0};
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            point.row++;
            point.column = 0;
        } else {
            point.column++;
        }
    }
    return point;
}

Typing typeAt(const std::string& text, size_t offset) {
    Typing typing{text, {}};
    typing.text.insert(offset, "x");
    const TSPoint at = pointAt(text, offset);
    typing.edit = TSInputEdit{
        static_cast<uint32_t>(offset), static_cast<uint32_t>(offset), static_cast<uint32_t>(offset + 1), at, at,
        TSPoint{at.row, at.column + 1}};
    return typing;
}

struct Incremental {
    double ratio;          // CPU time of the incremental parse / a full parse
    double relexedShare;   // tokens lexed again / tokens of a full parse
    bool sameAsFullParse;  // the incremental tree matches a fresh one
};

Incremental measureIncremental(TSParser* parser, const std::string& text, const Typing& typing) {
    TreePtr old = parse(parser, text);
    std::vector<double> incremental;
    std::vector<double> full;
    for (int run = 0; run < kRuns; ++run) {
        TreePtr edited(ts_tree_copy(old.get()));
        ts_tree_edit(edited.get(), &typing.edit);
        incremental.push_back(parseSeconds(parser, typing.text, edited.get()));
        full.push_back(parseSeconds(parser, typing.text));
    }
    TreePtr edited(ts_tree_copy(old.get()));
    ts_tree_edit(edited.get(), &typing.edit);
    const StepCount again = countSteps(parser, typing.text, edited.get());
    const StepCount whole = countSteps(parser, typing.text);

    TreePtr reparsed = parse(parser, typing.text, edited.get());
    TreePtr fresh = parse(parser, typing.text);
    char* a = ts_node_string(ts_tree_root_node(reparsed.get()));
    char* b = ts_node_string(ts_tree_root_node(fresh.get()));
    const bool same = std::strcmp(a, b) == 0;
    std::free(a);
    std::free(b);
    return {median(incremental) / median(full), static_cast<double>(again.lexed) / static_cast<double>(whole.lexed),
            same};
}

void printRow(const char* figure, const std::string& previous, const std::string& current, const std::string& anchor,
              const std::string& target) {
    std::printf("%-46s %12s %12s %14s   %s\n", figure, previous.c_str(), current.c_str(), anchor.c_str(),
                target.c_str());
}

std::string format(const char* pattern, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

}  // namespace

int main() {
    const std::string zanther = bench::makeDocument(kMegabyte);
    std::vector<Subject> subjects;
    subjects.push_back({"previous", parserFor(tree_sitter_zanther_previous()), zanther, {}});
    subjects.push_back({"current", parserFor(tree_sitter_zanther()), zanther, {}});
    subjects.push_back({"yaml", parserFor(tree_sitter_yaml()), yamlDocument(kMegabyte), {}});
    subjects.push_back({"json", parserFor(tree_sitter_json()), jsonDocument(kMegabyte), {}});

    bool errors = false;
    for (Subject& subject : subjects) {
        TreePtr tree = parse(subject.parser.get(), subject.document);
        if (ts_node_has_error(ts_tree_root_node(tree.get()))) {
            std::printf("%s: the document has syntax errors!\n", subject.name);
            errors = true;
        }
    }
    // Interleaved, so that a slow moment of the shared machine hits all alike.
    for (int run = 0; run < kRuns; ++run) {
        for (Subject& subject : subjects) {
            subject.seconds.push_back(parseSeconds(subject.parser.get(), subject.document));
        }
    }
    auto megabytesPerSecond = [](const Subject& subject) {
        return static_cast<double>(subject.document.size()) / kMegabyte / median(subject.seconds);
    };
    const double previous = megabytesPerSecond(subjects[0]);
    const double current = megabytesPerSecond(subjects[1]);
    const double yaml = megabytesPerSecond(subjects[2]);
    const double json = megabytesPerSecond(subjects[3]);

    std::printf("Zanther parser before and after, with tree-sitter-yaml and tree-sitter-json as anchors\n");
    std::printf("(CPU time, median of %d interleaved runs, documents of about 1 MB)\n\n", kRuns);
    printRow("figure", "previous", "current", "anchor", "target");
    printRow("parse throughput (MB/s)", format("%.2f", previous), format("%.2f", current),
             format("yaml %.2f", yaml) + ", json " + format("%.2f", json), "");
    printRow("  current / previous", "", format("%.2f x", current / previous), "", ">= 1.5 x");
    printRow("  Zanther / JSON", format("%.2f x", previous / json), format("%.2f x", current / json), "1.00 x",
             "> 1 x");
    printRow("  Zanther / YAML", format("%.2f x", previous / yaml), format("%.2f x", current / yaml), "1.00 x", "");

    // Parallel version steps per KB on every benchmark's documents.
    struct Document {
        const char* name;
        std::string text;
    };
    const std::vector<Document> documents = {
        {"parse benchmark", zanther},
        {"tokens benchmark", bench::generateTokensDocument(kMegabyte)},
        {"workspace benchmark (one document)", bench::document(0, 1000, 20)},
    };
    const StepCount yamlSteps = countSteps(subjects[2].parser.get(), subjects[2].document);
    const StepCount jsonSteps = countSteps(subjects[3].parser.get(), subjects[3].document);
    const std::string anchorSteps =
        format("yaml %.1f", perKilobyte(yamlSteps.parallelSteps, subjects[2].document.size())) +
        format(", json %.1f", perKilobyte(jsonSteps.parallelSteps, subjects[3].document.size()));
    std::printf("\n");
    for (const Document& document : documents) {
        const StepCount before = countSteps(subjects[0].parser.get(), document.text);
        const StepCount after = countSteps(subjects[1].parser.get(), document.text);
        printRow((std::string("parallel version steps per KB, ") + document.name).c_str(),
                 format("%.1f", perKilobyte(before.parallelSteps, document.text.size())),
                 format("%.1f", perKilobyte(after.parallelSteps, document.text.size())), anchorSteps, "<= 5");
        printRow("  all parse steps per KB", format("%.1f", perKilobyte(before.steps, document.text.size())),
                 format("%.1f", perKilobyte(after.steps, document.text.size())), "", "");
    }

    // Incremental re-parse after one typed character.
    struct Place {
        const char* name;
        std::string before;  // the character goes right after the first match of this text in the middle
    };
    const std::vector<Place> places = {{"in a paragraph", "Running text"}, {"in a meta block", "  label: par"}};
    std::printf("\n");
    for (const Place& place : places) {
        const size_t offset = zanther.find(place.before, zanther.size() / 2) + place.before.size();
        const Typing typing = typeAt(zanther, offset);
        const Incremental before = measureIncremental(subjects[0].parser.get(), zanther, typing);
        const Incremental after = measureIncremental(subjects[1].parser.get(), zanther, typing);
        errors = errors || !after.sameAsFullParse;
        printRow((std::string("re-parse after one character ") + place.name + " (x parse)").c_str(),
                 format("%.3f", before.ratio), format("%.3f", after.ratio), "", "<= 0.05");
        printRow("  tokens lexed again (share of a full parse)", format("%.3f", before.relexedShare),
                 format("%.3f", after.relexedShare), "", after.sameAsFullParse ? "" : "TREE DIFFERS!");
    }
    return errors ? 1 : 0;
}
