// What the meta-block errors and the likely-slip warnings add to a keystroke:
// after each typed character, document_did_change, diagnose and then the two
// checks are timed one after the other, in CPU time; each ratio (the checks
// against diagnose, and against the change) is the median of the
// keystrokes' ratios (the machine is shared, and figures taken apart say
// little).
//
// Two generated 1 MB documents: the semantic tokens benchmark's (meta blocks
// of every YAML kind, comment lines, includes) and the parse benchmark's
// (every construct). Places where a character is typed: in a word (the text
// stays valid), in a meta value (an unclosed "["), before a meta key (3
// spaces) and before a header (a syntax error); each typed and taken back in
// turn.
//
// Usage: slips_bench [keystrokes]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "bench/parse_documents.h"
#include "bench/support.h"
#include "bench/tokens_document.h"
#include "components/MetaBlockSyntax.h"
#include "components/SlipWarnings.h"
#include "document/DialectedZantherDocument.h"

using namespace bench;

namespace {

struct Shape {
    const char* name;
    const char* dialect;
    std::function<std::string(size_t)> generate;
};

struct Place {
    const char* name;
    size_t offset;
    const char* typed;
};

// The offset just after the first `needle` at or after the middle of `text`.
size_t afterInTheMiddle(const std::string& text, const std::string& needle) {
    const size_t found = text.find(needle, text.size() / 2);
    return found == std::string::npos ? text.size() / 2 : found + needle.size();
}

std::vector<Place> placesIn(const std::string& text) {
    return {
        {"in a word", afterInTheMiddle(text, "\nRunning te"), "x"},
        {"in a meta value", afterInTheMiddle(text, "\n  label: "), "["},
        {"before a meta key", afterInTheMiddle(text, "\n  label: ") - 7, " "},
        {"before a header", afterInTheMiddle(text, "\n\n\n"), "x"},
    };
}

void benchShape(const Shape& shape, int keystrokes) {
    const fs::path root = fs::temp_directory_path() / ("quarn-slips-bench-" + std::to_string(getpid()));
    fs::remove_all(root);
    const std::string text = shape.generate(size_t{1} << 20);
    writeFile(root / "dialect.yaml", shape.dialect);
    writeFile(root / "big.zan", text);
    ZantherAnalyzer analyzer;
    analyzer.setDialect((root / "dialect.yaml").string());
    analyzer.loadWorkspace("file://" + root.string());
    const TextDocumentIdentifier document("file://" + (root / "big.zan").string());
    std::printf("%s document (%zu bytes)\n  %-20s %10s %10s %12s %10s %8s %8s\n", shape.name, text.size(), "typed",
                "change", "diagnose", "slip checks", "x diagnose", "x change", "found");
    for (const Place& place : placesIn(text)) {
        std::vector<double> changes;
        std::vector<double> diagnoses;
        std::vector<double> checks;
        std::vector<double> ratios;
        std::vector<double> changeRatios;
        size_t found = 0;
        for (int keystroke = 0; keystroke < keystrokes; ++keystroke) {
            std::string typed = text;
            if (keystroke % 2 == 0) {
                typed.insert(place.offset, place.typed);
            }
            const double typing = cpuMilliseconds();
            analyzer.documentDidChange(document, typed);
            const double start = cpuMilliseconds();
            analyzer.diagnose(document);
            const double diagnosed = cpuMilliseconds();
            std::vector<ExplainedDiagnostic> slips;
            const ZantherDocument& changed = *analyzer.getDocumentByUri(document.uri);
            explainMetaBlockSyntax(changed, slips);
            warnOfLikelySlips(changed, slips);
            const double end = cpuMilliseconds();
            found = keystroke == 0 ? slips.size() : found;
            changes.push_back(start - typing);
            diagnoses.push_back(diagnosed - start);
            changeRatios.push_back((end - diagnosed) / (start - typing));
            checks.push_back(end - diagnosed);
            ratios.push_back((end - diagnosed) / std::max(diagnosed - start, 1e-3));
        }
        std::printf("  %-20s %10.3f %10.3f %12.3f %10.2f %8.3f %8zu\n", place.name, median(changes), median(diagnoses),
                    median(checks), median(ratios), median(changeRatios), found);
    }
    fs::remove_all(root);
}

}  // namespace

int main(int argc, char** argv) {
    const int keystrokes = argc > 1 ? std::atoi(argv[1]) : 21;
    std::printf(
        "Meta-block errors and likely-slip warnings after a keystroke, ms of CPU time, medians of %d keystrokes\n",
        keystrokes);
    for (const Shape& shape : {Shape{"tokens", tokensDialectText, generateTokensDocument},
                               Shape{"parse", tokensDialectText, makeDocument}}) {
        benchShape(shape, keystrokes);
    }
    return 0;
}
