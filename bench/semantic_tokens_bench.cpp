// Whole-document requests against parsing: generates one document of about
// 1 MB full of meta blocks, includes and comment lines, loads it, then times
// semantic tokens, folding ranges and diagnostics against the parse of the
// same text (Zanther tree plus every meta block's YAML tree).
//
// Usage: semantic_tokens_bench [target bytes] [runs]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "bench/support.h"
#include "bench/tokens_document.h"
#include "document/Parser.h"

using namespace bench;

int main(int argc, char** argv) {
    const size_t targetBytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1 << 20;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;

    const TokensWorkspace generated("tokens-bench", targetBytes);
    const std::string& text = generated.text;
    const TextDocumentIdentifier& document = generated.document;

    ZantherAnalyzer analyzer;
    analyzer.setDialect(generated.dialectPath);
    analyzer.setTokenTypes(
        {"keyword", "string", "property", "enum", "number", "comment", "type", "modifier", "operator"});
    analyzer.loadWorkspace(generated.workspaceUri);

    size_t metaBlocks = 0;
    const double parse = medianMilliseconds(runs, [&] {
        TreePtr tree = analyzer.parser->parseZanther(text);
        metaBlocks = analyzer.parser->parseMetas(tree.get(), text).size();
    });
    size_t integers = 0;
    // The engine keeps the tokens of the document asked for last; a new
    // legend makes it collect them all again.
    const std::vector<std::string> modifiers;
    const double tokens = medianMilliseconds(runs, [&] {
        analyzer.setTokenModifiers(modifiers);
        integers = analyzer.semanticTokens(document).size();
    });
    const double keptTokens = medianMilliseconds(runs, [&] { analyzer.semanticTokens(document); });
    size_t regions = 0;
    const double folding = medianMilliseconds(runs, [&] { regions = analyzer.foldingRanges(document).size(); });
    size_t errors = 0;
    const double diagnostics = medianMilliseconds(runs, [&] { errors = analyzer.diagnose(document).size(); });

    std::printf("document: %zu bytes, %zu meta blocks, %zu tokens, %zu folding ranges, %zu diagnostics\n", text.size(),
                metaBlocks, integers / 5, regions, errors);
    std::printf("median of %d runs:\n", runs);
    std::printf("  parse (Zanther + meta blocks) %8.2f ms\n", parse);
    std::printf("  semantic tokens               %8.2f ms  %5.1f%% of parse\n", tokens, 100 * tokens / parse);
    std::printf("    asked again, text unchanged %8.2f ms  %5.1f%% of parse\n", keptTokens, 100 * keptTokens / parse);
    std::printf("  folding ranges                %8.2f ms  %5.1f%% of parse\n", folding, 100 * folding / parse);
    std::printf("  diagnostics                   %8.2f ms  %5.1f%% of parse\n", diagnostics, 100 * diagnostics / parse);
    return errors == 0 ? 0 : 1;
}
