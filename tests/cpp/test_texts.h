// The texts the C++ tests read documents from: the grammar corpus, files of
// the source tree, the benchmark documents and generated documents.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchWorkspace.h"
#include "bench/parse_documents.h"
#include "bench/tokens_document.h"
#include "tests/grammar-identity/RandomDocument.h"

namespace test_texts {

namespace fs = std::filesystem;

// Collects test inputs as lists of Text: a name for failure messages and the content. filesBelow
// reads files from disk through readFile, and corpusInputs builds on it, using isRule to split
// each corpus file into its cases. benchmarkDocuments and generatedDocuments make their texts in
// memory instead. The file-based lists need the source tree at sourceDir when the tests run, and
// name their texts relative to it.
inline const fs::path sourceDir = QUARN_SOURCE_DIR;

struct Text {
    std::string name;
    std::string content;
};

// Binary mode keeps "\r\n" as it stands, which corpusInputs relies on. A file that can't be opened
// reads as an empty string, without an error.
inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An empty extension takes every regular file; otherwise it must include the dot, as ".zan" does.
// A missing folder throws.
inline std::vector<Text> filesBelow(const fs::path& folder, const std::string& extension) {
    std::vector<Text> texts;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            texts.push_back({fs::relative(entry.path(), sourceDir).string(), readFile(entry.path())});
        }
    }
    // Directory iteration has no set order, so sorting keeps the order of the texts the same from
    // run to run.
    std::sort(texts.begin(), texts.end(), [](const Text& a, const Text& b) { return a.name < b.name; });
    return texts;
}

inline bool isRule(const std::string& line, char c) {
    std::string bare = line;
    while (!bare.empty() && (bare.back() == '\n' || bare.back() == '\r')) bare.pop_back();
    return bare.size() >= 3 && bare.find_first_not_of(c) == std::string::npos;
}

// The input of every case of the corpus files: the lines between a "==="
// header and the "---" divider, less the line break the format adds before it.
inline std::vector<Text> corpusInputs() {
    std::vector<Text> texts;
    for (const Text& file : filesBelow(sourceDir / "grammar" / "test" / "corpus", ".txt")) {
        std::vector<std::string> lines;
        std::istringstream in(file.content);
        for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
        // A header takes three lines: rule, case name, rule.
        for (size_t i = 0; i + 2 < lines.size(); ++i) {
            if (!isRule(lines[i], '=') || !isRule(lines[i + 2], '='))
                continue;
            std::string input;
            size_t j = i + 3;
            // The first line of three or more dashes ends the input, so a case can't hold such a
            // line itself.
            for (; j < lines.size() && !isRule(lines[j], '-'); ++j) input += lines[j];
            // The input "a\r\n" becomes "a", and so does "a\n"; an empty input stays empty.
            if (input.size() >= 2 && input.compare(input.size() - 2, 2, "\r\n") == 0) {
                input.resize(input.size() - 2);
            } else if (!input.empty()) {
                input.pop_back();
            }
            texts.push_back({file.name + ": " + lines[i + 1], input});
            // The search goes on after the divider, so no line of the input is taken for a header.
            i = j;
        }
    }
    return texts;
}

inline std::vector<Text> benchmarkDocuments() {
    std::vector<Text> texts = {
        {"bench parse document", bench::makeDocument(256 * 1024)},
        {"bench tokens document", bench::generateTokensDocument(256 * 1024)},
    };
    for (int n = 0; n < 3; ++n) {
        texts.push_back({"bench workspace document " + std::to_string(n), bench::document(n, 3, 4)});
    }
    return texts;
}

inline std::vector<Text> generatedDocuments() {
    std::vector<Text> texts;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        texts.push_back(
            {"generated document, seed " + std::to_string(seed), grammar_identity::RandomDocument(seed).generate()});
    }
    return texts;
}

}  // namespace test_texts
