// Time that must grow linearly with the input: each family of pathological
// inputs is run at three sizes, each twice the one before, and the ratio of
// each time to the previous one is printed. Linear time gives ratios near 2;
// time that grows with the square of the input gives near 4. The times are
// process CPU time, best of three runs.
//
// Families: parsing one long line of inline environments, the same line
// quote-dense at larger sizes (whole, and broken by an unclosed quote in its
// middle; these print MB/s with their target beside), one long line of
// formulas, a text of nothing but spaces and a line with a long run of
// leading spaces; requests (hover near the start, folding ranges, semantic
// tokens, diagnostics) on a document of many parts that ends in blank
// lines, and the operations beside the core ones (structure tokens,
// links, Markdown hover, outline, checks, label lookup, structure completion)
// on many parts holding verbose inner environments; loading a small document under a dialect whose one meta field is
// declared (through YAML aliases) by ever more document parts, each
// declaration with a hundred references.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "components/Highlighter.h"
#include "dialect/DialectManager.h"
#include "document/DialectedZantherDocument.h"
#include "document/Parser.h"
#include "document/TreeSitter.h"

namespace fs = std::filesystem;

namespace {

const std::string header = ".Section T\n\n";

std::string repeated(const std::string& unit, size_t bytes) {
    std::string text;
    text.reserve(bytes + unit.size());
    while (text.size() < bytes) text += unit;
    return text;
}

struct Family {
    const char* name;
    size_t smallest;  // in the family's own unit
    const char* unit;
    std::function<void(size_t)> run;
    double targetMegabytesPerSecond = 0;  // for families measured in bytes
};

// A line of quote-dense inline environments, `bytes` long; where `broken`,
// an environment in its middle is left unclosed.
std::string quoteDenseLine(size_t bytes, bool broken) {
    const std::string half = repeated("w \"x\"#a ", bytes / 2);
    return header + half + (broken ? "w \"y " : "") + half + "\n";
}

double cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double bestSeconds(const std::function<void()>& run) {
    double best = 1e30;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const double start = cpuSeconds();
        run();
        best = std::min(best, cpuSeconds() - start);
    }
    return best;
}

void parseOnce(TSParser* parser, const std::string& text) {
    TreePtr tree(ts_parser_parse_string(parser, nullptr, text.data(), static_cast<uint32_t>(text.size())));
}

// An analyzer over a workspace of one document, whose text each size sets
// (unmeasured); what is measured is one round of requests on it.
struct RequestFixture {
    fs::path folder = fs::temp_directory_path() / ("quarn_robustness_requests_" + std::to_string(getpid()));
    ZantherAnalyzer analyzer;
    TextDocumentIdentifier document{""};
    size_t parts = 0;
    std::string partText;

    RequestFixture() {
        fs::create_directories(folder);
        std::ofstream(folder / "dialect.yaml") << "name: bench\nversion_code: 1\nversion_name: \"1\"\n"
                                                  "description: d\nimplicit_outer_environment: quote\n"
                                                  "document_parts:\n  - name: Section\n    description: s\n"
                                                  "zobjects: []\nenvironments: []\nshorthands: {}\n";
        std::ofstream(folder / "a.zan") << ".Section A\n";
        analyzer.setDialect((folder / "dialect.yaml").string());
        analyzer.loadWorkspace("file://" + folder.string());
        analyzer.setTokenTypes({"keyword", "string", "comment"});
        analyzer.setTokenModifiers({});
        document = TextDocumentIdentifier("file://" + (folder / "a.zan").string());
    }
    ~RequestFixture() { fs::remove_all(folder); }

    // Sets the text to `count` copies of `part` (numbered) and `end`, unless
    // it is that text already.
    void prepare(size_t count, const std::string& part, const std::string& end) {
        if (count == parts && part == partText) {
            return;
        }
        std::string text;
        for (size_t n = 0; n < count; ++n) text += ".Section P" + std::to_string(n) + part;
        analyzer.documentDidChange(document, text + end);
        parts = count;
        partText = part;
    }

    // The engine keeps the tokens of the document asked for last; setting
    // the legend again makes it collect them all.
    void forgetKeptTokens() { analyzer.setTokenModifiers(analyzer.highlighter->tokenModifiers); }

    void requests(size_t count) {
        prepare(count, "\n\n\n", "\n");
        analyzer.hover(TextDocumentPositionParams(document, Position(0, 2)));
        analyzer.foldingRanges(document);
        forgetKeptTokens();
        analyzer.semanticTokens(document);
        analyzer.diagnose(document);
    }

    // The operations beside the core ones, on parts that hold verbose
    // inner environments (the other shape that leaves the tree a chain).
    void addedRequests(size_t count) {
        prepare(count, "\n\nSome \"x\"#l text.\n\n", "\n\n");
        const Position last(static_cast<uint32_t>(4 * count - 2), 7);
        forgetKeptTokens();
        analyzer.structureTokens(document);
        analyzer.structureTokensInRange(document, Range(Position(10, 0), Position(20, 0)));
        analyzer.documentLinks(document);
        analyzer.hoverMarkdown(TextDocumentPositionParams(document, last));
        analyzer.outline(document);
        analyzer.checkDocument(document);
        analyzer.labelAt(TextDocumentPositionParams(document, last));
        analyzer.completeStructure(CompletionParams(document, last, std::nullopt));
    }
};

// A dialect whose document parts all declare the one field "see" (the first
// spells it out, the others are YAML aliases of it), with a hundred references.
std::string aliasDialect(size_t parts) {
    std::string text =
        "name: bench\nversion_code: 1\nversion_name: \"1\"\ndescription: d\nimplicit_outer_environment: quote\n"
        "document_parts:\n  - name: P0\n    description: p\n    meta_block:\n      optional_fields:\n"
        "        - &see\n          name: see\n          references:\n";
    for (int key = 0; key < 100; ++key) text += "            - meta_key: k" + std::to_string(key) + "\n";
    for (size_t part = 1; part < parts; ++part) {
        text += "  - name: P" + std::to_string(part) +
                "\n    description: p\n    meta_block:\n      optional_fields:\n        - *see\n";
    }
    return text + "zobjects: []\nenvironments: []\nshorthands: {}\n";
}

// The dialect is loaded once per size, outside the measured time: the lists
// of its one name hold parts * parts * 100 references, as the dialect's
// format demands. What is measured is loading a small document under it,
// a hundred times.
struct AliasFixture {
    fs::path folder = fs::temp_directory_path() / ("quarn_robustness_bench_" + std::to_string(getpid()));
    Parser parser;
    std::unique_ptr<DialectManager> dialect;
    size_t parts = 0;

    ~AliasFixture() { fs::remove_all(folder); }

    void prepare(size_t count) {
        if (count == parts) {
            return;
        }
        fs::create_directories(folder);
        std::ofstream(folder / "dialect.yaml") << aliasDialect(count);
        std::ofstream(folder / "a.zan") << ".Section T\n  see: k5\n\nText.\n";
        dialect = std::make_unique<DialectManager>((folder / "dialect.yaml").string());
        parts = count;
    }
};

void loadUnderAliasDialect(AliasFixture& fixture, size_t parts) {
    fixture.prepare(parts);
    for (int load = 0; load < 100; ++load) {
        DialectedZantherDocument document(fixture.folder / "a.zan", &fixture.parser, fixture.dialect.get());
    }
}

}  // namespace

int main() {
    ParserPtr parser(ts_parser_new());
    ts_parser_set_language(parser.get(), tree_sitter_zanther());
    TSParser* zanther = parser.get();
    AliasFixture aliases;
    RequestFixture requests;
    const std::vector<Family> families = {
        {"inline environments on one line", 50'000, "bytes",
         [=](size_t bytes) { parseOnce(zanther, header + repeated("w \"x\"#a ", bytes) + "\n"); }},
        {"a line of quote-dense inline environments", 400'000, "bytes",
         [=](size_t bytes) { parseOnce(zanther, quoteDenseLine(bytes, false)); }, 10},
        {"the same line with an unclosed quote inside", 400'000, "bytes",
         [=](size_t bytes) { parseOnce(zanther, quoteDenseLine(bytes, true)); }, 10},
        {"formulas on one line", 100'000, "bytes",
         [=](size_t bytes) { parseOnce(zanther, header + repeated("$x$ ", bytes) + "\n"); }},
        {"only spaces", 100'000, "bytes", [=](size_t bytes) { parseOnce(zanther, std::string(bytes, ' ')); }},
        {"leading spaces", 16'000, "bytes",
         [=](size_t bytes) { parseOnce(zanther, header + std::string(bytes, ' ') + "x\n"); }},
        {"requests on parts ending in blank lines", 10'000, "parts", [&](size_t parts) { requests.requests(parts); }},
        {"added requests on parts with inner environments", 5'000, "parts",
         [&](size_t parts) { requests.addedRequests(parts); }},
        {"load under aliases of one field", 25, "parts", [&](size_t parts) { loadUnderAliasDialect(aliases, parts); }},
    };

    std::printf("%-48s %10s %6s %10s %8s %8s  %s\n", "family", "size", "unit", "cpu s", "ratio", "MB/s", "target");
    for (const Family& family : families) {
        double previous = 0;
        for (size_t size = family.smallest; size <= 4 * family.smallest; size *= 2) {
            family.run(size);  // once unmeasured, to prepare what the family needs
            const double seconds = bestSeconds([&] { family.run(size); });
            std::printf("%-48s %10zu %6s %10.3f ", family.name, size, family.unit, seconds);
            if (previous > 0) {
                std::printf("%8.2f", seconds / previous);
            } else {
                std::printf("%8s", "");
            }
            if (family.targetMegabytesPerSecond > 0) {
                std::printf(" %8.2f  >= %.0f MB/s, ratio near 2", static_cast<double>(size) / seconds / 1e6,
                            family.targetMegabytesPerSecond);
            }
            std::printf("\n");
            previous = std::max(seconds, 1e-6);
        }
    }
    return 0;
}
