// The generated workspace the benchmarks share: a project of documents that
// use every construct, written to a temporary folder, and the helpers that
// time requests on it.
#pragma once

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
#include <string_view>
#include <vector>

#include "bench/support.h"
#include "bindings/protocol.h"

namespace bench {

inline const char* const dialectText = R"(name: bench
version_code: 1
version_name: "1.0"
description: Benchmark dialect
implicit_outer_environment: quote
document_parts:
  - name: Chapter
    description: A chapter
    meta_block:
      optional_fields:
        - name: label
        - name: see
          references:
            - meta_key: label
  - name: Section
    description: A section
    meta_block:
      optional_fields:
        - name: label
        - name: see
          references:
            - meta_key: label
zobjects:
  - name: Theorem
    description: A theorem
    meta_block:
      optional_fields:
        - name: label
        - name: see
          references:
            - meta_key: label
              structure_type: document_part
environments:
  - name: ref
    description: A reference to a label
    references:
      - meta_key: label
  - name: emph
    description: Emphasis
  - name: code
    description: Verbatim code
    fragile: true
  - name: proof
    description: A proof
    meta_block:
      optional_fields:
        - name: label
shorthands:
  hash:
    description: Reference by hash
    references:
      - meta_key: label
  at:
    description: Reference by at
    references:
      - meta_key: label
)";

inline constexpr int folderCount = 7;

inline std::string folderOf(int document) {
    return "f" + std::to_string(document % folderCount);
}
inline std::string fileOf(int document) {
    return "doc" + std::to_string(document) + ".zan";
}

// One document part with a labelled meta block, a paragraph with every inline
// construct, classic, fragile and implicit outer environments and an object.
inline std::string section(int n, int k) {
    const std::string id = std::to_string(n) + "-" + std::to_string(k);
    const std::string chapter = "ch-" + std::to_string(n);
    std::ostringstream out;
    out << "\n\n.Section Part " << k << " of " << n << " — é\n"
        << "  label: sec-" << id << "\n"
        << "  see: " << chapter << "\n"
        << "\n"
        << "% a comment line in section " << k << "\n"
        << "Paragraph text with .ref:" << chapter << " and \"quoted\"#sec-" << id << " and \"other\"@thm-" << id
        << " here.\n"
        << "Second line with $x^2 + y$ math and \"emphasis\".emph words.\n"
        << "\n"
        << ".proof:\n"
        << "  label: pr-" << id << "\n"
        << "\n"
        << "  Proof body text .ref:thm-" << id << " end.\n"
        << "\n"
        << "!code:\n"
        << "\n"
        << "  verbatim code " << k << "\n"
        << "  more code\n"
        << "\n"
        << "A paragraph before the implicit environment.\n"
        << "\n"
        << "  Implicit outer environment text " << k << ".\n"
        << "\n\n"
        << ".Theorem:\n"
        << "  label: thm-" << id << "\n"
        << "  see: sec-" << id << "\n"
        << "\n"
        << "  Theorem body .ref:" << chapter << " and \"x\"#thm-" << id << ".\n"
        << "  A final line.\n";
    return out.str();
}

// Includes of a document in the next folder and of one in the same folder.
inline std::string document(int n, int documents, int sections) {
    const int next = (n + 1) % documents;
    const int sibling = (n + folderCount) % documents;
    std::ostringstream out;
    out << ".include ../" << folderOf(next) << "/" << fileOf(next) << "\n"
        << ".include " << fileOf(sibling) << "\n"
        << "\n\n.Chapter Title " << n << "\n"
        << "  label: ch-" << n << "\n"
        << "\n"
        << "Intro paragraph .ref:sec-" << n << "-0 text.\n";
    for (int k = 0; k < sections; ++k) {
        out << section(n, k);
    }
    return out.str();
}

struct Generated {
    fs::path root;
    std::vector<fs::path> documents;
    std::vector<std::string> texts;
    size_t bytes = 0;
};

// Written below `root`, or a new temporary folder when it is empty.
inline Generated generate(int documents, int sections, const fs::path& root = {}) {
    Generated generated;
    generated.root = root.empty() ? fs::temp_directory_path() / ("quarn-bench-" + std::to_string(getpid())) : root;
    fs::remove_all(generated.root);
    writeFile(generated.root / "Zanfile", "");
    writeFile(generated.root / "dialect.yaml", dialectText);
    for (int n = 0; n < documents; ++n) {
        const fs::path path = generated.root / folderOf(n) / fileOf(n);
        std::string text = document(n, documents, sections);
        writeFile(path, text);
        generated.bytes += text.size();
        generated.documents.push_back(path);
        generated.texts.push_back(std::move(text));
    }
    return generated;
}

// (line, column) of the byte `offset` characters into the first occurrence of
// `needle`; the benchmark's needles stand on ASCII lines, where bytes and
// UTF-16 code units agree.
inline Position positionOf(const std::string& text, std::string_view needle, size_t offset) {
    const size_t at = text.find(needle);
    if (at == std::string::npos) {
        std::fprintf(stderr, "needle not found: %.*s\n", static_cast<int>(needle.size()), needle.data());
        std::exit(1);
    }
    const size_t lineStart = text.rfind('\n', at) + 1;
    const auto line = static_cast<uint32_t>(std::count(text.begin(), text.begin() + at, '\n'));
    return Position(line, static_cast<uint32_t>(at - lineStart + offset));
}

// Like `measure` for several requests at once, called in turn within each
// round, so that a noisy machine slows each of them alike.
inline std::vector<Latency> measureInTurn(const std::vector<std::string>& names, int calls,
                                          const std::vector<std::function<size_t()>>& requests) {
    std::vector<std::vector<double>> times(requests.size());
    std::vector<Latency> rows(requests.size());
    for (int i = 0; i < calls; ++i) {
        for (size_t r = 0; r < requests.size(); ++r) {
            const Clock::time_point start = Clock::now();
            const size_t count = requests[r]();
            times[r].push_back(millisecondsSince(start));
            rows[r].results = i == 0 ? count : rows[r].results;
        }
    }
    for (size_t r = 0; r < requests.size(); ++r) {
        std::sort(times[r].begin(), times[r].end());
        rows[r].name = names[r];
        rows[r].median = times[r][times[r].size() / 2];
        rows[r].max = times[r].back();
    }
    return rows;
}

}  // namespace bench
