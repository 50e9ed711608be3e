// Outline, workspace symbols and the reference and dialect diagnostics on
// the generated workspace of about 1,000 documents, each set side by side
// with the syntax diagnostics (`diagnose`) of the same document, measured in
// the same run.
//
// Usage: symbols_bench [documents] [sections per document] [calls per request]
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "bench/BenchWorkspace.h"

using namespace bench;

namespace {

// Adds up the diagnostics inside the documents, not the documents: three documents with 2, 0 and 4
// diagnostics give 6.
size_t totalDiagnostics(const std::vector<DocumentDiagnostics>& documents) {
    size_t count = 0;
    for (const DocumentDiagnostics& document : documents) {
        count += document.diagnostics.size();
    }
    return count;
}

// Counts nested symbols too, by recursion into the children: two top-level symbols, one of them
// with three leaf children, give 2 + 3 = 5.
size_t symbolCount(const std::vector<DocumentSymbol>& symbols) {
    size_t count = symbols.size();
    for (const DocumentSymbol& symbol : symbols) {
        count += symbolCount(symbol.children);
    }
    return count;
}

void printRow(const Latency& row, double baseline) {
    std::printf("%-46s %10.3f %10.3f %8zu %9.2f x\n", row.name.c_str(), row.median, row.max, row.results,
                row.median / baseline);
}

}  // namespace

int main(int argc, char** argv) {
    // std::stoi throws on an argument that is not a number, which ends the run here, before any
    // workspace is generated.
    const int documents = argc > 1 ? std::stoi(argv[1]) : 1000;
    const int sections = argc > 2 ? std::stoi(argv[2]) : 36;
    const int calls = argc > 3 ? std::stoi(argv[3]) : 21;

    std::printf("Generating %d documents of %d sections...\n", documents, sections);
    const Generated generated = generate(documents, sections);
    ZantherAnalyzer analyzer;
    analyzer.setDialect((generated.root / "dialect.yaml").string());
    Clock::time_point start = Clock::now();
    analyzer.loadWorkspace("file://" + generated.root.string());
    const double loadMs = millisecondsSince(start);

    start = Clock::now();
    // This query runs before the timed rows, so the one-time cost of indexing shows up here and
    // not in the first workspace_symbols row.
    const size_t allSymbols = analyzer.workspaceSymbols("", 1).size();
    const double indexMs = millisecondsSince(start);
    std::printf("loadWorkspace %.0f ms; first symbol query, which indexes every document, %.0f ms (%zu)\n\n", loadMs,
                indexMs, allSymbols);

    // Finds the index of the longest text; the strict comparison keeps the first of equals, so
    // sizes 5, 9, 9 give 1. The same index then picks the path from `documents`, so both lists
    // must be in the same order.
    size_t largest = 0;
    for (size_t i = 0; i < generated.texts.size(); ++i) {
        largest = generated.texts[i].size() > generated.texts[largest].size() ? i : largest;
    }
    const std::string uri = "file://" + generated.documents[largest].string();
    const TextDocumentIdentifier id(uri);
    const std::string& text = generated.texts[largest];
    // A keystroke: one letter more in the first paragraph, then as it was.
    std::string typed = text;
    // "Intro" has five letters, so the text becomes "Intros paragraph". The phrase must occur in
    // the document, or the offset would not point into it.
    typed.insert(typed.find("Intro paragraph") + 5, "s");
    bool odd = false;
    // The flag is shared by all callers and flips on each call, so two calls in a row never send
    // the same text and every change is a real one. The first call sends the typed text.
    const auto keystroke = [&] {
        std::string next = odd ? text : typed;
        odd = !odd;
        analyzer.documentDidChange(id, next);
    };

    std::printf("Largest document: %zu bytes\n", text.size());
    std::printf("%-46s %10s %10s %8s %11s\n", "Request", "median ms", "max ms", "results", "/ diagnose");
    const Latency diagnose = measure("diagnose (syntax, core)", calls, [&] { return analyzer.diagnose(id).size(); });
    const std::vector<Latency> rows = {
        measure("check_document (references, dialect)", calls, [&] { return analyzer.checkDocument(id).size(); }),
        measure("outline", calls, [&] { return symbolCount(analyzer.outline(id)); }),
        measure("workspace_symbols \"thm\" (best 100)", calls,
                [&] { return analyzer.workspaceSymbols("thm", 100).size(); }),
        measure("workspace_symbols \"sec-500-3\" (best 100)", calls,
                [&] { return analyzer.workspaceSymbols("sec-500-3", 100).size(); }),
        measure("label_at (a .ref: body)", calls,
                [&] {
                    // The phrase is 21 characters long, so an offset of 22 from its start lies
                    // past the colon, within the body. `text` still matches the analyzer's
                    // document here, because the keystrokes come later.
                    const Position at = positionOf(text, "Intro paragraph .ref:", 22);
                    return analyzer.labelAt(TextDocumentPositionParams(id, at)).label.uri.empty() ? size_t{0}
                                                                                                  : size_t{1};
                }),
    };
    // The baseline is divided by itself, so this row shows 1.00 x.
    printRow(diagnose, diagnose.median);
    for (const Latency& row : rows) {
        printRow(row, diagnose.median);
    }

    // The three keystroke variants take turns, so that the noise of a shared
    // machine falls on each of them alike.
    std::printf("\nAfter a keystroke in the largest document (the change itself included)\n");
    const std::vector<std::function<size_t()>> variants = {
        [&] {
            // Each variant makes its own change first, so the request meets a text that has just
            // changed and the time covers both.
            keystroke();
            return analyzer.diagnose(id).size();
        },
        [&] {
            keystroke();
            return analyzer.diagnose(id).size() + analyzer.checkDocument(id).size();
        },
        [&] {
            keystroke();
            // The comparison turns the version into a result count of 1 or 0 for the table.
            return static_cast<size_t>(analyzer.labelsVersion(id) != 0);
        },
    };
    const std::vector<Latency> keystrokes = measureInTurn(
        {"change + diagnose", "change + diagnose + check_document", "change + labels_version (index only)"}, calls,
        variants);
    for (const Latency& row : keystrokes) {
        // From here on the baseline is the change + diagnose row, not the bare diagnose of the
        // first table, so ratios of the two tables are not comparable.
        printRow(row, keystrokes[0].median);
    }

    std::printf("\nWhole project\n");
    const Latency project =
        measure("check_project (every document)", 3, [&] { return totalDiagnostics(analyzer.checkProject(id)); });
    printRow(project, keystrokes[0].median);
    // The generated workspace stays on disk until this point, since the analyzer was loaded from
    // it; an exception before this line leaves the folder behind.
    fs::remove_all(generated.root);
    return 0;
}
