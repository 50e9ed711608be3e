// The editing operations against the core ones, side by side in one run:
// on the 1 MB document of the semantic tokens benchmark, full semantic tokens
// with the structure against the core tokens, the tokens of a 100-line
// range, and the edit sent after one keystroke; on the generated workspace of
// about 1,000 documents, the latency of structure completion against the
// core completion.
//
// Usage: editing_bench [target bytes] [runs] [documents] [sections per document]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "bench/BenchWorkspace.h"
#include "bench/support.h"
#include "bench/tokens_document.h"
#include "components/Highlighter.h"

using namespace bench;

namespace {

// Hands the analyzer its own full legend back, in place of the one an LSP client would negotiate.
// benchTokens calls it before it copies the modifiers out of the highlighter, so that copy holds
// this legend.
void setLegend(ZantherAnalyzer& analyzer) {
    const auto [types, modifiers] = ZantherAnalyzer::tokenLegend();
    analyzer.setTokenTypes(types);
    analyzer.setTokenModifiers(modifiers);
}

// The ratio is the row's time over `baseline`: 30 ms against a baseline of 20 ms prints 1.50 x.
void row(const char* name, double milliseconds, double baseline, const char* note = "") {
    std::printf("  %-40s %9.2f ms  %6.2f x  %s\n", name, milliseconds, milliseconds / baseline, note);
}

void benchTokens(size_t targetBytes, int runs) {
    const TokensWorkspace generated("editing-bench", targetBytes);
    // Both references point into `generated`, which therefore has to live until the last
    // measurement.
    const std::string& text = generated.text;
    const TextDocumentIdentifier& document = generated.document;

    ZantherAnalyzer analyzer;
    analyzer.setDialect(generated.dialectPath);
    setLegend(analyzer);
    analyzer.loadWorkspace(generated.workspaceUri);

    // These count integers, not tokens. Each run overwrites them, so the report shows the values
    // of the last run.
    size_t coreCount = 0;
    size_t structureCount = 0;
    size_t rangeCount = 0;
    // The engine keeps the tokens of the document asked for last; setting
    // the legend again makes it collect them all.
    const std::vector<std::string> modifiers = analyzer.highlighter->tokenModifiers;
    // Setting the modifiers happens inside the timed call, so its cost is part of both the core
    // and the structure figure.
    const double core = medianMilliseconds(runs, [&] {
        analyzer.setTokenModifiers(modifiers);
        coreCount = analyzer.semanticTokens(document).size();
    });
    const double structure = medianMilliseconds(runs, [&] {
        analyzer.setTokenModifiers(modifiers);
        structureCount = analyzer.structureTokens(document).size();
    });
    // The comma in the needle keeps it from matching part 1000. positionOf ends the program when
    // the needle is missing, so the target size must be large enough for the document to reach
    // part 100.
    const Position middle = positionOf(text, "First paragraph line of part 100,", 0);
    const Range range(Position(middle.line, 0), Position(middle.line + 99, 0));
    const double ranged =
        medianMilliseconds(runs, [&] { rangeCount = analyzer.structureTokensInRange(document, range).size(); });

    // One keystroke in a part title in the middle, typed and taken back in
    // turn: the host sends the new text, asks for the tokens and sends their
    // edit. (A keystroke in plain text changes no token and sends nothing.)
    std::string typed = text;
    // Offset 11 falls inside the word "Part", which becomes "Paxrt"; the number and the rest of
    // the title stay as they are.
    typed.insert(text.find(".Section Part 100 ") + 11, "x");
    size_t editIntegers = 0;
    // Shared by the next two measurements and never reset between them, so each change sends a
    // text that differs from the one sent just before.
    bool withKeystroke = true;
    std::vector<int> current;
    const double change = medianMilliseconds(runs, [&] {
        // A fresh copy for each run keeps `typed` and `text` intact for the later ones. The
        // copying is timed in both keystroke figures.
        std::string next = withKeystroke ? typed : text;
        analyzer.documentDidChange(document, next);
        withKeystroke = !withKeystroke;
    });
    // Taken only after the measurement above, because the first edit below must start from the
    // tokens of the text the analyzer holds at that moment.
    std::vector<int> previous = analyzer.structureTokens(document);
    const double keystrokeTotal = medianMilliseconds(runs, [&] {
        std::string next = withKeystroke ? typed : text;
        analyzer.documentDidChange(document, next);
        withKeystroke = !withKeystroke;
        current = analyzer.structureTokens(document);
        const std::vector<SemanticTokensEdit> edits = ZantherAnalyzer::tokenEdits(previous, current);
        // An LSP edit carries a start and a delete count beside its data, hence the 2: five data
        // integers count as 7. No edit counts as 0.
        editIntegers = edits.empty() ? 0 : edits[0].data.size() + 2;
        // The new tokens become the base of the next run without a copy. After the last run
        // `previous` holds the newest tokens and `current` the ones before them.
        previous.swap(current);
    });
    // Compares the two lists left by the last run, so it times the edit that would take that run's
    // change back.
    const double edits = medianMilliseconds(runs, [&] { ZantherAnalyzer::tokenEdits(previous, current); });

    // LSP encodes a token as five integers, so dividing by 5 turns the lengths into token counts.
    std::printf("1 MB document: %zu bytes; %zu core tokens, %zu with the structure, %zu in 100 lines\n", text.size(),
                coreCount / 5, structureCount / 5, rangeCount / 5);
    std::printf("median of %d runs, ratios against the core full tokens:\n", runs);
    row("semantic tokens (core)", core, core);
    row("structure tokens, full", structure, core);
    row("structure tokens, 100-line range", ranged, core);
    row("document change (re-parse, re-index)", change, core);
    char note[96];
    std::snprintf(note, sizeof note, "(sends %zu integers instead of %zu)", editIntegers, structureCount);
    row("keystroke: change + tokens + edit", keystrokeTotal, core, note);
    // Timed on its own above, not split out of the keystroke total.
    row("  of which the edit", edits, core);
}

// `position` is the cursor after the typed character. The structure requests pass an empty trigger
// but keep the same trigger kind.
CompletionParams typedAt(const std::string& uri, const Position& position, const char* trigger) {
    return CompletionParams(TextDocumentIdentifier(uri), position,
                            CompletionContext(CompletionTriggerKind::TriggerCharacter, std::string(trigger)));
}

void benchCompletion(int documents, int sections, int calls) {
    std::printf("\nGenerating %d documents of %d sections...\n", documents, sections);
    const Generated generated = generate(documents, sections);
    // No legend is set here, since this part requests completions and no tokens.
    ZantherAnalyzer analyzer;
    analyzer.setDialect((generated.root / "dialect.yaml").string());
    analyzer.loadWorkspace("file://" + generated.root.string());

    // With 1,000 documents this is number 500, in f3/doc500.zan. At least one document is needed.
    const size_t middle = generated.documents.size() / 2;
    const std::string& text = generated.texts[middle];
    const std::string uri = "file://" + generated.documents[middle].string();
    const std::string n = std::to_string(middle);
    const Position afterHash = positionOf(text, "\"quoted\"#", 9);
    // Sections count from 0, so this label needs at least four of them. Section 3 comes before 30
    // and later, so the first match is the whole label.
    const std::string oneLabel = "\"quoted\"#sec-" + n + "-3";
    const Position typedLabel = positionOf(text, oneLabel, oneLabel.size());
    const Position afterColon = positionOf(text, "Intro paragraph .ref:", 21);
    // Only a theorem's `see` points to a section, so this finds the first theorem's meta block and
    // puts the cursor at the start of the key.
    const Position metaKey = positionOf(text, "  see: sec-", 2);
    // A section's `see` points to its chapter; offset 7 is where the value starts.
    const Position metaValue = positionOf(text, "  see: ch-", 7);
    const Position lineStart = positionOf(text, ".proof:", 1);
    const Position inText = positionOf(text, "Intro paragraph .ref:", 17);

    const auto coreAt = [&](const Position& position, const char* trigger) {
        // The parameters are captured by value, since `position` and `trigger` may be gone when
        // the request runs. They are built once, before the timing starts.
        return [&analyzer, params = typedAt(uri, position, trigger)] { return analyzer.complete(params).size(); };
    };
    const auto structureAt = [&](const Position& position) {
        return [&analyzer, params = typedAt(uri, position, "")] {
            return analyzer.completeStructure(params).items.size();
        };
    };
    // The ratio printed at the end picks rows 0 and 3 by index, so a row added or moved before
    // them changes what it compares.
    std::vector<Latency> rows;
    rows.push_back(measure("core: # labels", calls, coreAt(afterHash, "#")));
    rows.push_back(measure("core: .ref: labels", calls, coreAt(afterColon, ":")));
    rows.push_back(measure("core: . include", calls, coreAt(Position(0, 0), ".")));
    rows.push_back(measure("structure: # labels", calls, structureAt(afterHash)));
    rows.push_back(measure("structure: # with a whole label typed", calls, structureAt(typedLabel)));
    rows.push_back(measure("structure: .ref: labels", calls, structureAt(afterColon)));
    rows.push_back(measure("structure: see: labels", calls, structureAt(metaValue)));
    rows.push_back(measure("structure: meta-field names", calls, structureAt(metaKey)));
    rows.push_back(measure("structure: . at a line start", calls, structureAt(lineStart)));
    rows.push_back(measure("structure: . inside text", calls, structureAt(inText)));
    // The figures printed below come from memory, so the folder can go once the last request is
    // done.
    fs::remove_all(generated.root);

    std::printf("Workspace: %zu documents, %.1f MB; completion in the middle document, %d calls:\n",
                generated.documents.size(), generated.bytes / 1e6, calls);
    std::printf("  %-40s %9s %9s %8s\n", "request", "median ms", "max ms", "items");
    for (const Latency& latency : rows) {
        std::printf("  %-40s %9.2f %9.2f %8zu\n", latency.name.c_str(), latency.median, latency.max, latency.results);
    }
    std::printf("  %-40s %9.2f x\n", "structure # / core # (median)", rows[3].median / rows[0].median);
}

}  // namespace

int main(int argc, char** argv) {
    const size_t targetBytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1 << 20;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    const int documents = argc > 3 ? std::atoi(argv[3]) : 1000;
    const int sections = argc > 4 ? std::atoi(argv[4]) : 36;
    benchTokens(targetBytes, runs);
    // Twice the runs plus one is odd for any number of runs, which leaves a single middle call: 7
    // runs give 15 calls.
    benchCompletion(documents, sections, 2 * runs + 1);
    return 0;
}
