// The keystroke path as zanther-ls drives it: the host sends the whole new
// text after one typed character (document_did_change), then asks for
// diagnostics and structure tokens. Each figure is CPU time, set against a
// bare parse of the same text timed just before it in the same round: the
// ratio is the median of the rounds' ratios (the machine is shared, and
// figures taken minutes apart say little).
//
// Three generated documents, each at 100 KB, 1 MB and 4 MB: the one of the
// semantic tokens benchmark (meta blocks of every YAML kind, comment lines,
// includes), sections like the workspace benchmark's (every inline
// construct, outer environments, objects) and one long chapter whose body is
// a single block of paragraphs. Places where a character is typed:
// most of them leave a syntax error, as a writer's text has while they type.
// A character is typed and taken back in turn, except where the prefix grows.
//
// Then the error-free keystroke at 1, 4 and 16 MB: its fraction of a parse
// should stay the same as the text grows.
//
// Usage: keystroke_bench [runs [rounds [tokens|sections|chapter]]]
#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "bench/BenchWorkspace.h"
#include "bench/support.h"
#include "bench/tokens_document.h"
#include "document/DialectedZantherDocument.h"
#include "document/Parser.h"

using namespace bench;

namespace {

// A generated document of about `targetBytes`, with its dialect.
struct Shape {
    const char* name;
    const char* dialect;
    std::function<std::string(size_t targetBytes)> generate;
};

std::string sectionsDocument(size_t targetBytes) {
    std::string text = document(0, 1, 0);
    for (int k = 0; text.size() < targetBytes; ++k) {
        text += section(0, k);
    }
    return text;
}

// One chapter: a header and paragraphs separated by one blank line each,
// all of them one block of the chapter's body.
std::string chapterDocument(size_t targetBytes) {
    std::string text = ".Chapter Long\n  label: ch\n\n";
    for (int n = 0; text.size() < targetBytes; ++n) {
        const std::string id = std::to_string(n);
        text += "Paragraph " + id + " with \"quoted\"#p-" + id + " words and $x^2$ math and \"emph\".emph text.\n" +
                "A second line .ref:ch of it.\n  label: p-" + id + "\n\n";
    }
    return text;
}

const std::vector<Shape> shapes = {
    {"tokens", tokensDialectText, generateTokensDocument},
    {"sections", dialectText, sectionsDocument},
    {"chapter", dialectText, chapterDocument},
};

// The document and its dialect in a new temporary folder, loaded into an
// analyzer; the folder goes with the value.
struct LoadedDocument {
    fs::path root;
    std::string text;
    TextDocumentIdentifier document;
    ZantherAnalyzer analyzer;

    LoadedDocument(const Shape& shape, size_t targetBytes)
        : root(fs::temp_directory_path() / ("quarn-keystroke-bench-" + std::to_string(getpid()))),
          text(shape.generate(targetBytes)),
          document("file://" + (root / "big.zan").string()) {
        fs::remove_all(root);
        writeFile(root / "dialect.yaml", shape.dialect);
        writeFile(root / "big.zan", text);
        analyzer.setDialect((root / "dialect.yaml").string());
        const auto [types, modifiers] = ZantherAnalyzer::tokenLegend();
        analyzer.setTokenTypes(types);
        analyzer.setTokenModifiers(modifiers);
        analyzer.loadWorkspace("file://" + root.string());
    }
    ~LoadedDocument() { fs::remove_all(root); }
    LoadedDocument(const LoadedDocument&) = delete;
    LoadedDocument& operator=(const LoadedDocument&) = delete;
};

// Where a writer types: the texts a run of keystrokes sends, one after
// another, starting from `base` (which may itself hold an error, as a text
// with an open quote does).
struct Place {
    const char* name;
    std::string base;
    std::function<std::string(const std::string& base, int keystroke)> typed;
};

// One character typed at `offset` of `base` and taken back in turn.
Place typedAt(const char* name, std::string base, size_t offset, std::string character = "x") {
    return Place{name, std::move(base), [offset, character](const std::string& base, int keystroke) {
                     if (keystroke % 2 == 1) {
                         return base;
                     }
                     std::string typed = base;
                     typed.insert(offset, character);
                     return typed;
                 }};
}

// The offset of the first line start at or after the middle of `text`
// whose first character `starts` accepts.
size_t lineInTheMiddle(const std::string& text, const std::function<bool(unsigned char)>& starts) {
    for (size_t lineStart = text.find('\n', text.size() / 2) + 1; lineStart > 0 && lineStart < text.size();
         lineStart = text.find('\n', lineStart) + 1) {
        if (starts(static_cast<unsigned char>(text[lineStart]))) {
            return lineStart;
        }
    }
    return text.size() / 2;
}

std::vector<Place> placesIn(const std::string& text) {
    const size_t paragraphLine = lineInTheMiddle(text, [](unsigned char c) { return c >= 'A' && c <= 'Z'; });
    const size_t headerLine = lineInTheMiddle(text, [](unsigned char c) { return c == '.'; });
    const size_t inWord = paragraphLine + 3;
    std::string openQuote = text;
    openQuote.insert(inWord, "\"");
    const std::string halfTyped = "\"a lemma\"@ ";
    std::string halfTypedReference = text;
    halfTypedReference.insert(paragraphLine, halfTyped);
    return {
        typedAt("word, middle", text, inWord),
        typedAt("byte 0", text, 0),
        typedAt("line start, middle", text, headerLine),
        typedAt("end of text", text, text.size()),
        Place{"prefix at byte 0, growing", text,
              [](const std::string& base, int keystroke) { return std::string(keystroke + 1, 'x') + base; }},
        typedAt("after an open quote", openQuote, inWord + 1),
        typedAt("after \"a lemma\"@", halfTypedReference, paragraphLine + halfTyped.size() - 1),
    };
}

struct Figures {
    double change = 0;
    double diagnose = 0;
    double structureTokens = 0;
    double total = 0;
    double semanticTokens = 0;  // not in the total: zanther-ls asks for structure tokens
};

Figures medianOf(const std::vector<Figures>& all) {
    const auto each = [&](double Figures::*figure) {
        std::vector<double> values;
        for (const Figures& one : all) {
            values.push_back(one.*figure);
        }
        return median(std::move(values));
    };
    return Figures{each(&Figures::change), each(&Figures::diagnose), each(&Figures::structureTokens),
                   each(&Figures::total), each(&Figures::semanticTokens)};
}

// `runs` keystrokes at `place`, each step timed on its own; the document
// is left with the place's base text.
Figures measureKeystrokes(LoadedDocument& loaded, const Place& place, int runs, int& keystroke) {
    ZantherAnalyzer& analyzer = loaded.analyzer;
    std::vector<Figures> all;
    for (int run = 0; run < runs; ++run, ++keystroke) {
        const std::string text = place.typed(place.base, keystroke);
        Figures figures;
        const double start = cpuMilliseconds();
        analyzer.documentDidChange(loaded.document, text);
        const double changed = cpuMilliseconds();
        analyzer.diagnose(loaded.document);
        const double diagnosed = cpuMilliseconds();
        analyzer.structureTokens(loaded.document);
        const double end = cpuMilliseconds();
        analyzer.semanticTokens(loaded.document);
        figures.semanticTokens = cpuMilliseconds() - end;
        figures.change = changed - start;
        figures.diagnose = diagnosed - changed;
        figures.structureTokens = end - diagnosed;
        figures.total = end - start;
        all.push_back(figures);
    }
    return medianOf(all);
}

// The median CPU time of `runs` bare parses of `text`.
double bareParse(Parser& parser, const std::string& text, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double start = cpuMilliseconds();
        parser.parseZanther(text);
        times.push_back(cpuMilliseconds() - start);
    }
    return median(std::move(times));
}

struct Measured {
    Figures figures;
    double parse = 0;
    double ratio = 0;  // the median of the rounds' ratios
};

Measured measurePlace(LoadedDocument& loaded, const Place& place, int runs, int rounds) {
    Parser& parser = *loaded.analyzer.parser;
    // The base text first, so that the first keystroke starts from it.
    loaded.analyzer.documentDidChange(loaded.document, place.base);
    loaded.analyzer.diagnose(loaded.document);
    loaded.analyzer.structureTokens(loaded.document);
    std::vector<Figures> byRound;
    std::vector<double> parses;
    std::vector<double> ratios;
    int keystroke = 0;
    for (int round = 0; round < rounds; ++round) {
        parses.push_back(bareParse(parser, place.typed(place.base, keystroke), runs));
        byRound.push_back(measureKeystrokes(loaded, place, runs, keystroke));
        ratios.push_back(byRound.back().total / parses.back());
    }
    loaded.analyzer.documentDidChange(loaded.document, loaded.text);
    return Measured{medianOf(byRound), median(parses), median(ratios)};
}

double targetFor(size_t bytes) {
    return bytes < (1u << 20) ? 0.2 : 0.1;
}

void benchPlaces(const Shape& shape, const char* sizeName, size_t targetBytes, int runs, int rounds) {
    LoadedDocument loaded(shape, targetBytes);
    const double target = targetFor(targetBytes);
    std::printf("%s document, %s (%zu bytes)\n", shape.name, sizeName, loaded.text.size());
    std::printf("  %-26s %8s %8s %8s %8s %8s %8s  %-9s %s\n", "typed at", "change", "diagnose", "struct", "total",
                "parse", "x parse", "target", "semantic tokens");
    for (const Place& place : placesIn(loaded.text)) {
        const Measured measured = measurePlace(loaded, place, runs, rounds);
        std::printf("  %-26s %8.2f %8.2f %8.2f %8.2f %8.2f %8.3f  <= %.2f %s %8.2f\n", place.name,
                    measured.figures.change, measured.figures.diagnose, measured.figures.structureTokens,
                    measured.figures.total, measured.parse, measured.ratio, target,
                    measured.ratio <= target ? " " : "!", measured.figures.semanticTokens);
    }
}

// The error-free keystroke's fraction of a parse at each size, against the
// fraction at 1 MB.
void benchGrowth(const Shape& shape, int runs, int rounds) {
    std::printf("%s document, a character typed in a word and taken back (the text stays valid)\n", shape.name);
    std::printf("  %-8s %10s %8s %8s %8s %8s  %s\n", "size", "bytes", "total", "parse", "x parse", "x at 1MB",
                "target");
    double atOneMegabyte = 0;
    for (const auto& [sizeName, bytes] : std::vector<std::pair<const char*, size_t>>{
             {"1 MB", size_t{1} << 20}, {"4 MB", size_t{4} << 20}, {"16 MB", size_t{16} << 20}}) {
        LoadedDocument loaded(shape, bytes);
        const Measured measured = measurePlace(loaded, placesIn(loaded.text).front(), runs, rounds);
        if (atOneMegabyte == 0) {
            atOneMegabyte = measured.ratio;
        }
        const double growth = measured.ratio / atOneMegabyte;
        std::printf("  %-8s %10zu %8.2f %8.2f %8.3f %8.2f  <= 1.50 %s\n", sizeName, loaded.text.size(),
                    measured.figures.total, measured.parse, measured.ratio, growth, growth <= 1.5 ? " " : "!");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 9;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    // One document's figures only, where a third argument names it.
    const std::string only = argc > 3 ? argv[3] : "";
    std::vector<Shape> chosen;
    std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(chosen),
                 [&](const Shape& shape) { return only.empty() || only == shape.name; });
    std::printf(
        "Keystroke path (document_did_change + diagnose + structure tokens), ms of CPU time, medians of %d "
        "keystrokes in each of %d rounds; \"!\" marks a figure over its target\n",
        runs, rounds);
    for (const Shape& shape : chosen) {
        for (const auto& [sizeName, bytes] : std::vector<std::pair<const char*, size_t>>{
                 {"100 KB", size_t{100} << 10}, {"1 MB", size_t{1} << 20}, {"4 MB", size_t{4} << 20}}) {
            benchPlaces(shape, sizeName, bytes, runs, rounds);
        }
    }
    for (const Shape& shape : chosen) {
        benchGrowth(shape, runs, rounds);
    }
    return 0;
}
