// Time that must grow linearly with the input: each family of pathological
// documents is parsed at three sizes, each twice the one before, and the
// ratio of each time to the previous one is printed. Linear time gives
// ratios near 2; time that grows with the square of the input gives near 4.
// The times are process CPU time, best of three runs.
//
// Families: one long line of inline environments, one long line of
// formulas, a text of nothing but spaces, a line with a long run of leading
// spaces.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "document/TreeSitter.h"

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
    size_t smallest;  // bytes
    std::function<std::string(size_t)> make;
};

double cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double parseSeconds(TSParser* parser, const std::string& text) {
    double best = 1e30;
    for (int run = 0; run < 3; ++run) {
        const double start = cpuSeconds();
        TreePtr tree(ts_parser_parse_string(parser, nullptr, text.data(), static_cast<uint32_t>(text.size())));
        best = std::min(best, cpuSeconds() - start);
    }
    return best;
}

}  // namespace

int main() {
    const std::vector<Family> families = {
        {"inline environments on one line", 25'000,
         [](size_t bytes) { return header + repeated("w \"x\"#a ", bytes) + "\n"; }},
        {"formulas on one line", 100'000, [](size_t bytes) { return header + repeated("$x$ ", bytes) + "\n"; }},
        {"only spaces", 100'000, [](size_t bytes) { return std::string(bytes, ' '); }},
        {"leading spaces", 16'000, [](size_t bytes) { return header + std::string(bytes, ' ') + "x\n"; }},
    };

    ParserPtr parser(ts_parser_new());
    ts_parser_set_language(parser.get(), tree_sitter_zanther());
    std::printf("%-34s %10s %10s %8s\n", "family", "bytes", "cpu s", "ratio");
    for (const Family& family : families) {
        double previous = 0;
        for (size_t bytes = family.smallest; bytes <= 4 * family.smallest; bytes *= 2) {
            const double seconds = parseSeconds(parser.get(), family.make(bytes));
            if (previous > 0) {
                std::printf("%-34s %10zu %10.3f %8.2f\n", family.name, bytes, seconds, seconds / previous);
            } else {
                std::printf("%-34s %10zu %10.3f %8s\n", family.name, bytes, seconds, "");
            }
            previous = std::max(seconds, 1e-6);
        }
    }
    return 0;
}
