// The keystroke path: the host sends the whole new text after one typed
// character (document_did_change), then asks for diagnostics and semantic
// tokens. Timed in CPU time on the generated document of the semantic tokens
// benchmark at 100 KB and 1 MB, for a character typed in a paragraph and in a
// meta block (typed and taken back in turn), as a multiple of a bare parse of
// the same text. The keystrokes after a change are timed in rounds, each
// beside bare parses timed just before it: the ratio is the median of the
// rounds' ratios (the machine is shared, and figures taken minutes apart say
// little). "before" re-derives the whole document, as
// every change did when documents were not updated in part; "after" is the
// change as the engine makes it. The structure tokens zanther-ls asks for
// instead of the semantic tokens are timed beside them.
//
// Usage: keystroke_bench [runs [rounds]]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "bench/support.h"
#include "bench/tokens_document.h"
#include "document/DialectedZantherDocument.h"
#include "document/Parser.h"

using namespace bench;

namespace {

double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median CPU time of `runs` calls of `work`, in milliseconds.
template <typename Work>
double medianCpuMilliseconds(int runs, Work&& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double start = cpuMilliseconds();
        work();
        times.push_back(cpuMilliseconds() - start);
    }
    return median(std::move(times));
}

struct Keystroke {
    const char* place;
    std::string typed;  // the text with the character typed
};

Keystroke typedAfter(const char* place, const std::string& text, const std::string& marker) {
    std::string typed = text;
    typed.insert(text.find(marker) + marker.size(), "x");
    return {place, std::move(typed)};
}

struct Figures {
    double change = 0;
    double diagnose = 0;
    double tokens = 0;
    double total = 0;
    double structureTokens = 0;  // asked for after the others, as zanther-ls does
};

// The keystroke path, the text and the typed text in turn, each step timed
// on its own; with `reDeriveAll`, the document's tree is dropped first, so
// that the change re-derives everything from the new text.
Figures measureKeystroke(ZantherAnalyzer& analyzer, const TextDocumentIdentifier& document, const std::string& text,
                         const std::string& typed, bool reDeriveAll, int runs) {
    DialectedZantherDocument* edited = analyzer.getDocumentByUri(document.uri);
    std::vector<double> change;
    std::vector<double> diagnose;
    std::vector<double> tokens;
    std::vector<double> total;
    std::vector<double> structureTokens;
    for (int run = 0; run < 2 * runs; ++run) {
        if (reDeriveAll) {
            edited->tree.reset();
        }
        const double start = cpuMilliseconds();
        analyzer.documentDidChange(document, run % 2 == 0 ? typed : text);
        const double changed = cpuMilliseconds();
        analyzer.diagnose(document);
        const double diagnosed = cpuMilliseconds();
        analyzer.semanticTokens(document);
        const double end = cpuMilliseconds();
        change.push_back(changed - start);
        diagnose.push_back(diagnosed - changed);
        tokens.push_back(end - diagnosed);
        total.push_back(end - start);
        analyzer.structureTokens(document);
        structureTokens.push_back(cpuMilliseconds() - end);
    }
    analyzer.documentDidChange(document, text);
    return Figures{median(change), median(diagnose), median(tokens), median(total), median(structureTokens)};
}

// Each figure's median over the rounds.
Figures medianOf(const std::vector<Figures>& rounds) {
    const auto each = [&](double Figures::*figure) {
        std::vector<double> values;
        for (const Figures& round : rounds) {
            values.push_back(round.*figure);
        }
        return median(std::move(values));
    };
    return Figures{each(&Figures::change), each(&Figures::diagnose), each(&Figures::tokens), each(&Figures::total),
                   each(&Figures::structureTokens)};
}

void benchSize(const char* name, size_t targetBytes, double target, int runs, int rounds) {
    const TokensWorkspace generated("keystroke-bench", targetBytes);
    const std::string& text = generated.text;
    ZantherAnalyzer analyzer;
    analyzer.setDialect(generated.dialectPath);
    const auto [types, modifiers] = ZantherAnalyzer::tokenLegend();
    analyzer.setTokenTypes(types);
    analyzer.setTokenModifiers(modifiers);
    analyzer.loadWorkspace(generated.workspaceUri);

    const auto parse = [&] { return medianCpuMilliseconds(runs, [&] { analyzer.parser->parseZanther(text); }); };
    const std::string middle = std::to_string(text.size() / 2 / part(0).size());
    const std::vector<Keystroke> keystrokes = {
        typedAfter("paragraph", text, "First paragraph line of part " + middle + ",\nsecond line"),
        typedAfter("meta block", text, "  label: sec-" + middle),
    };
    std::printf("%s document (%zu bytes), bare Zanther parses beside each figure (CPU, medians of %d)\n", name,
                text.size(), runs);
    std::printf("  %-12s %-7s %9s %9s %9s %9s %9s %9s  %-10s %s\n", "keystroke in", "", "change", "diagnose", "tokens",
                "total", "parse", "x parse", "target", "structure tokens");
    for (const Keystroke& keystroke : keystrokes) {
        for (const bool reDeriveAll : {true, false}) {
            std::vector<Figures> figuresByRound;
            std::vector<double> parses;
            std::vector<double> ratios;
            for (int round = 0; round < (reDeriveAll ? 1 : rounds); ++round) {
                parses.push_back(parse());
                figuresByRound.push_back(
                    measureKeystroke(analyzer, generated.document, text, keystroke.typed, reDeriveAll, runs));
                ratios.push_back(figuresByRound.back().total / parses.back());
            }
            const Figures figures = medianOf(figuresByRound);
            char targetText[16] = "";
            if (!reDeriveAll) {
                std::snprintf(targetText, sizeof targetText, "<= %.2f x", target);
            }
            std::printf("  %-12s %-7s %9.2f %9.2f %9.2f %9.2f %9.2f %9.3f  %-10s %.2f\n", keystroke.place,
                        reDeriveAll ? "before" : "after", figures.change, figures.diagnose, figures.tokens,
                        figures.total, median(parses), median(ratios), targetText, figures.structureTokens);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 11;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    std::printf("Keystroke path (document_did_change + diagnose + semantic_tokens), ms of CPU time:\n");
    benchSize("100 KB", 100 * 1024, 0.2, runs, rounds);
    benchSize("1 MB", 1 << 20, 0.1, runs, rounds);
    return 0;
}
