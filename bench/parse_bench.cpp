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

#include "bench/parse_documents.h"
#include "document/TreeSitter.h"

namespace {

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
        measurements.push_back(measure(parser.get(), bench::makeDocument(megabytes * megabyte), runs));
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
