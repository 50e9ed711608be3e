// Whole-document requests against parsing: generates one document of about
// 1 MB full of meta blocks, includes and comment lines, loads it, then times
// semantic tokens, folding ranges and diagnostics against the parse of the
// same text (Zanther tree plus every meta block's YAML tree).
//
// Usage: semantic_tokens_bench [target bytes] [runs]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "document/Parser.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const char* const dialectText = R"(name: tokens
version_code: 1
version_name: "1"
description: Semantic tokens benchmark
implicit_outer_environment: quote
document_parts:
  - name: Section
    description: A section
zobjects:
  - name: Theorem
    description: A theorem
environments:
  - name: proof
    description: A proof
shorthands: {}
)";

// A part whose header, object and paragraph each carry a meta block with
// every kind of YAML scalar, between comment lines.
std::string part(int n) {
    std::ostringstream out;
    out << "\n\n% part " << n << ": comment line before the header\n"
        << ".Section Part " << n << " — café\n"
        << "  label: sec-" << n << "\n"
        << "  \"title\": 'Part " << n << "'\n"
        << "  draft: false\n"
        << "  owner: null\n"
        << "  order: " << n << "\n"
        << "  weight: 0." << n << "\n"
        << "  tags: {kind: part, \"level\": 2}\n"
        << "  # a YAML comment\n"
        << "  abstract: |\n"
        << "    A block scalar of two lines,\n"
        << "    the second one.\n"
        << "\n"
        << "First paragraph line of part " << n << ",\n"
        << "second line with some more words in it.\n"
        << "  label: par-" << n << "\n"
        << "  note: \"a paragraph's meta block\"\n"
        << "% a comment line between blocks\n"
        << "\n\n"
        << ".Theorem:\n"
        << "  label: thm-" << n << "\n"
        << "  see: sec-" << n << "\n"
        << "\n"
        << "  Statement of theorem " << n << ".\n"
        << "\n\n"
        << ".proof:\n"
        << "  label: prf-" << n << "\n"
        << "\n"
        << "  Proof text of part " << n << ".\n";
    return out.str();
}

std::string generate(size_t targetBytes) {
    std::string text;
    for (int n = 0; n < 200; ++n) {
        text += ".include chapters/chapter-" + std::to_string(n) + ".zan\n";
    }
    for (int n = 0; text.size() < targetBytes; ++n) {
        text += part(n);
    }
    return text;
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The median of `runs` timings of `work`, in milliseconds.
double medianMilliseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    times.reserve(runs);
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const size_t targetBytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1 << 20;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;

    const fs::path root = fs::temp_directory_path() / ("quarn-tokens-bench-" + std::to_string(getpid()));
    fs::remove_all(root);
    const std::string text = generate(targetBytes);
    writeFile(root / "dialect.yaml", dialectText);
    writeFile(root / "big.zan", text);

    ZantherAnalyzer analyzer;
    analyzer.setDialect((root / "dialect.yaml").string());
    analyzer.setTokenTypes(
        {"keyword", "string", "property", "enum", "number", "comment", "type", "modifier", "operator"});
    analyzer.loadWorkspace("file://" + root.string());
    const TextDocumentIdentifier document("file://" + (root / "big.zan").string());

    size_t metaBlocks = 0;
    const double parse = medianMilliseconds(runs, [&] {
        TreePtr tree = analyzer.parser->parseZanther(text);
        metaBlocks = analyzer.parser->parseMetas(tree.get(), text).size();
    });
    size_t integers = 0;
    const double tokens = medianMilliseconds(runs, [&] { integers = analyzer.semanticTokens(document).size(); });
    size_t regions = 0;
    const double folding = medianMilliseconds(runs, [&] { regions = analyzer.foldingRanges(document).size(); });
    size_t errors = 0;
    const double diagnostics = medianMilliseconds(runs, [&] { errors = analyzer.diagnose(document).size(); });
    fs::remove_all(root);

    std::printf("document: %zu bytes, %zu meta blocks, %zu tokens, %zu folding ranges, %zu diagnostics\n", text.size(),
                metaBlocks, integers / 5, regions, errors);
    std::printf("median of %d runs:\n", runs);
    std::printf("  parse (Zanther + meta blocks) %8.2f ms\n", parse);
    std::printf("  semantic tokens               %8.2f ms  %5.1f%% of parse\n", tokens, 100 * tokens / parse);
    std::printf("  folding ranges                %8.2f ms  %5.1f%% of parse\n", folding, 100 * folding / parse);
    std::printf("  diagnostics                   %8.2f ms  %5.1f%% of parse\n", diagnostics, 100 * diagnostics / parse);
    return errors == 0 ? 0 : 1;
}
