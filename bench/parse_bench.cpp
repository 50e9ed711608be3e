// Parse throughput of the bare Zanther parser (grammar and external scanner)
// on generated documents of about 1, 4 and 16 MB that use every construct.
// Prints MB/s per size and the time relative to the smallest document: time
// that grows linearly with size gives ratios close to the size ratios 4 and 16.
// Both wall-clock and process CPU time are shown (best of several runs); on a
// shared machine the CPU time is the steadier of the two.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "document/TreeSitter.h"

namespace {

// One document part using every construct; `n` varies names and labels.
std::string documentPart(int n) {
    std::string id = std::to_string(n);
    std::string part;
    part += "% Part " + id + "\n";
    part += ".Section Part " + id + " with $x_" + id + "$ and \"words\".emph\n";
    part += "  label: sec-" + id + "\n";
    part += "  title: \"Part " + id + "\"\n";
    part += "\n";
    part += "Running text with .ref:sec-" + id + "/a_b and a formula $a^2 + b^2 = c^2$ in it.\n";
    part += "A second line with \"quoted\".emph.red text, a \"link\"@sec-" + id + " and \"see\"#fig-" + id + ".\n";
    part += "% a comment inside the paragraph\n";
    part += "Wow! Version 1.5 of .Upper and a \"nested \"inner\".bb quote\".cc here.\n";
    part += "  label: par-" + id + "\n";
    part += "\n";
    part += "A paragraph before an implicit environment, with $a +\nb$ across lines.\n";
    part += "\n";
    part += "  Indented text forming an implicit outer environment.\n";
    part += "\n";
    part += "    Deeper text, two levels in.\n";
    part += "\n";
    part += ".note:\n";
    part += "  label: note-" + id + "\n";
    part += "\n";
    part += "  Inside a classic outer environment.\n";
    part += "\n";
    part += "!code:\n";
    part += "\n";
    part += "  let x = " + id + ";\n";
    part += "  if (x > 0) { print(\"$x\"); }\n";
    part += "\n";
    part += "    continued after a blank line\n";
    part += "\n";
    part += "\n";
    part += ".Theorem:\n";
    part += "  label: thm-" + id + "\n";
    part += "\n";
    part += "  Every part has a theorem. .émph:body\n";
    part += "\n";
    part += "  And a second paragraph.\n";
    part += "\n";
    part += "\n";
    part += "A last block of the part.\n";
    part += "\n";
    part += "\n";
    return part;
}

std::string makeDocument(size_t targetBytes) {
    std::string document = ".include common.zan\n.include parts/intro.zan\n\n\n";
    for (int n = 0; document.size() < targetBytes; n++) document += documentPart(n);
    return document;
}

struct Measurement {
    size_t bytes;
    double wallSeconds;  // best of the runs
    double cpuSeconds;   // best of the runs
    bool hasError;
};

Measurement measure(TSParser* parser, const std::string& document, int runs) {
    Measurement result{document.size(), 1e300, 1e300, false};
    for (int run = 0; run < runs; run++) {
        std::clock_t cpuStart = std::clock();
        auto start = std::chrono::steady_clock::now();
        TreePtr tree(ts_parser_parse_string(parser, nullptr, document.data(), static_cast<uint32_t>(document.size())));
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        result.wallSeconds = std::min(result.wallSeconds, wall);
        result.cpuSeconds = std::min(result.cpuSeconds, cpu);
        result.hasError = ts_node_has_error(ts_tree_root_node(tree.get()));
    }
    return result;
}

}  // namespace

int main() {
    ParserPtr parser(ts_parser_new());
    ts_parser_set_language(parser.get(), tree_sitter_zanther());

    const size_t megabyte = 1 << 20;
    const int runs = 3;
    std::vector<Measurement> measurements;
    for (size_t megabytes : {1, 4, 16}) {
        measurements.push_back(measure(parser.get(), makeDocument(megabytes * megabyte), runs));
    }

    std::printf("%9s %10s %9s %10s %9s %10s %10s %10s\n", "size (MB)", "wall (s)", "wall MB/s", "wall ratio", "cpu (s)",
                "cpu MB/s", "cpu ratio", "size ratio");
    const Measurement& base = measurements.front();
    for (const Measurement& m : measurements) {
        double megabytes = static_cast<double>(m.bytes) / megabyte;
        std::printf("%9.2f %10.3f %9.2f %10.2f %9.3f %10.2f %10.2f %10.2f%s\n", megabytes, m.wallSeconds,
                    megabytes / m.wallSeconds, m.wallSeconds / base.wallSeconds, m.cpuSeconds, megabytes / m.cpuSeconds,
                    m.cpuSeconds / base.cpuSeconds, static_cast<double>(m.bytes) / base.bytes,
                    m.hasError ? "  (tree has syntax errors!)" : "");
    }
    return std::any_of(measurements.begin(), measurements.end(), [](const Measurement& m) { return m.hasError; }) ? 1
                                                                                                                  : 0;
}
