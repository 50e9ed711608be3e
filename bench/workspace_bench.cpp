// Workspace benchmark: generates a project of about 1,000 documents (~20 MB)
// that uses every construct, then measures loading against the floor of bare
// tree-sitter parsing, the memory kept per source byte, and the latency of
// go to definition, references, rename, completion and file renames.
//
// Usage: workspace_bench [documents] [sections per document] [calls per request]
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/ZantherAnalyzer.h"
#include "document/DialectedZantherDocument.h"
#include "document/TreeSitter.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const char* const dialectText = R"(name: bench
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

constexpr int folderCount = 7;

std::string folderOf(int document) {
    return "f" + std::to_string(document % folderCount);
}
std::string fileOf(int document) {
    return "doc" + std::to_string(document) + ".zan";
}

// One document part with a labelled meta block, a paragraph with every inline
// construct, classic, fragile and implicit outer environments and an object.
std::string section(int n, int k) {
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
std::string document(int n, int documents, int sections) {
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

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct Generated {
    fs::path root;
    std::vector<fs::path> documents;
    std::vector<std::string> texts;
    size_t bytes = 0;
};

Generated generate(int documents, int sections) {
    Generated generated;
    generated.root = fs::temp_directory_path() / ("quarn-bench-" + std::to_string(getpid()));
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

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long peakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

size_t heapInUse() {
    return mallinfo2().uordblks;
}

// The meta-block texts of a loaded document, cut as the parser cuts them.
std::vector<std::string> metaBlockTexts(const DialectedZantherDocument& document) {
    std::vector<std::string> texts;
    for (const auto& meta : document.metaBlocks) {
        const uint32_t length = ts_node_end_byte(ts_tree_root_node(meta->tree.get()));
        texts.push_back(document.source.substr(meta->byteOffset, length));
    }
    return texts;
}

// Bare tree-sitter parsing of each text, nothing else: the floor of loading
// is the documents with Zanther plus the meta blocks with YAML.
double parseMilliseconds(const TSLanguage* language, const std::vector<std::string>& texts) {
    ParserPtr parser(ts_parser_new());
    ts_parser_set_language(parser.get(), language);
    const Clock::time_point start = Clock::now();
    for (const std::string& text : texts) {
        TreePtr(ts_parser_parse_string(parser.get(), nullptr, text.data(), static_cast<uint32_t>(text.size())));
    }
    return millisecondsSince(start);
}

// (line, column) of the byte `offset` characters into the first occurrence of
// `needle`; the benchmark's needles stand on ASCII lines, where bytes and
// UTF-16 code units agree.
Position positionOf(const std::string& text, std::string_view needle, size_t offset) {
    const size_t at = text.find(needle);
    if (at == std::string::npos) {
        std::fprintf(stderr, "needle not found: %.*s\n", static_cast<int>(needle.size()), needle.data());
        std::exit(1);
    }
    const size_t lineStart = text.rfind('\n', at) + 1;
    const auto line = static_cast<uint32_t>(std::count(text.begin(), text.begin() + at, '\n'));
    return Position(line, static_cast<uint32_t>(at - lineStart + offset));
}

struct Latency {
    std::string name;
    double median = 0;
    double max = 0;
    size_t results = 0;
};

Latency measure(const std::string& name, int calls, const std::function<size_t()>& request) {
    std::vector<double> times;
    size_t results = 0;
    for (int i = 0; i < calls; ++i) {
        const Clock::time_point start = Clock::now();
        const size_t count = request();
        times.push_back(millisecondsSince(start));
        results = i == 0 ? count : results;
    }
    std::sort(times.begin(), times.end());
    return Latency{name, times[times.size() / 2], times.back(), results};
}

size_t editCount(const WorkspaceEdit& edit) {
    size_t count = 0;
    for (const auto& [uri, edits] : edit.changes) {
        count += edits.size();
    }
    return count;
}

CompletionParams completionAt(const std::string& uri, const Position& position, const char* trigger) {
    return CompletionParams(TextDocumentIdentifier(uri), position,
                            CompletionContext(CompletionTriggerKind::TriggerCharacter, std::string(trigger)));
}

std::vector<Latency> measureRequests(ZantherAnalyzer& analyzer, const Generated& generated, int calls) {
    const size_t middle = generated.documents.size() / 2;
    const std::string& text = generated.texts[middle];
    const std::string uri = "file://" + generated.documents[middle].string();
    const TextDocumentIdentifier id(uri);
    const std::string n = std::to_string(middle);
    const auto definitionAt = [&](std::string_view needle, size_t offset) {
        const DefinitionParams params(id, positionOf(text, needle, offset));
        return [&analyzer, params] { return analyzer.goToDefinition(params).uri.empty() ? size_t{0} : size_t{1}; };
    };
    const Position label = positionOf(text, "label: sec-" + n + "-3\n", 9);
    const Position fileStart(0, 0);
    std::vector<Latency> rows;
    rows.push_back(measure("definition: include", calls, definitionAt(".include ../", 12)));
    rows.push_back(measure("definition: .ref:body", calls, definitionAt("Intro paragraph .ref:", 22)));
    rows.push_back(measure("definition: \"..\"#label", calls, definitionAt("\"quoted\"#sec", 10)));
    rows.push_back(measure("definition: \"..\"@label", calls, definitionAt("\"other\"@thm", 9)));
    rows.push_back(measure("definition: see: field", calls, definitionAt("  see: sec-", 8)));
    rows.push_back(measure("references (with declaration)", calls,
                           [&] { return analyzer.references(ReferenceParams(id, label, true)).size(); }));
    rows.push_back(
        measure("rename label", calls, [&] { return editCount(analyzer.rename(RenameParams(id, label, "renamed"))); }));
    const Position afterHash = positionOf(text, "\"quoted\"#", 9);
    const Position afterColon = positionOf(text, "Intro paragraph .ref:", 21);
    for (const char* trigger : {"#", "@"}) {
        rows.push_back(measure(std::string("completion: ") + trigger, calls,
                               [&] { return analyzer.complete(completionAt(uri, afterHash, trigger)).size(); }));
    }
    rows.push_back(
        measure("completion: :", calls, [&] { return analyzer.complete(completionAt(uri, afterColon, ":")).size(); }));
    rows.push_back(measure("completion: . (include)", calls,
                           [&] { return analyzer.complete(completionAt(uri, fileStart, ".")).size(); }));
    // A rename there and back: the registry moves and the includes of the
    // whole project are examined each time.
    const std::string renamedUri = "file://" + (generated.documents[middle].parent_path() / "renamed.zan").string();
    bool there = true;
    rows.push_back(measure("renameFiles (include rewrite)", calls, [&] {
        const WorkspaceEdit edit =
            there ? analyzer.renameFiles({{uri, renamedUri}}) : analyzer.renameFiles({{renamedUri, uri}});
        there = !there;
        return editCount(edit);
    }));
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    const int documents = argc > 1 ? std::stoi(argv[1]) : 1000;
    const int sections = argc > 2 ? std::stoi(argv[2]) : 36;
    const int calls = argc > 3 ? std::stoi(argv[3]) : 15;

    std::printf("Generating %d documents of %d sections...\n", documents, sections);
    const Generated generated = generate(documents, sections);
    std::printf("Workspace: %s, %.1f MB of Zanther source\n\n", generated.root.c_str(), generated.bytes / 1e6);

    const long rssBefore = peakRssKiB();
    const size_t heapBefore = heapInUse();
    ZantherAnalyzer analyzer;
    analyzer.setDialect((generated.root / "dialect.yaml").string());
    const Clock::time_point loadStart = Clock::now();
    analyzer.loadWorkspace("file://" + generated.root.string());
    const double loadMs = millisecondsSince(loadStart);
    const long rssAfter = peakRssKiB();
    const size_t heapAfter = heapInUse();

    std::vector<std::string> metaBlocks;
    for (const fs::path& path : generated.documents) {
        for (std::string& text : metaBlockTexts(*analyzer.getDocument(path.string()))) {
            metaBlocks.push_back(std::move(text));
        }
    }
    const double zantherMs = parseMilliseconds(tree_sitter_zanther(), generated.texts);
    const double yamlMs = parseMilliseconds(tree_sitter_yaml(), metaBlocks);
    const double floorMs = zantherMs + yamlMs;

    std::printf("%-34s %12s\n", "Load", "");
    std::printf("%-34s %10.0f ms\n", "loadWorkspace", loadMs);
    std::printf("%-34s %10.0f ms  (%zu documents)\n", "  bare Zanther parse", zantherMs, generated.texts.size());
    std::printf("%-34s %10.0f ms  (%zu meta blocks)\n", "  bare YAML parse", yamlMs, metaBlocks.size());
    std::printf("%-34s %10.0f ms\n", "bare tree-sitter parse (floor)", floorMs);
    std::printf("%-34s %10.2f x\n", "load / floor", loadMs / floorMs);
    std::printf("%-34s %10.1f bytes per source byte\n", "peak RSS growth during load",
                (rssAfter - rssBefore) * 1024.0 / generated.bytes);
    std::printf("%-34s %10.1f bytes per source byte\n\n", "heap kept after load",
                static_cast<double>(heapAfter - heapBefore) / generated.bytes);

    std::printf("%-34s %10s %10s %8s\n", "Request (middle document)", "median ms", "max ms", "results");
    for (const Latency& row : measureRequests(analyzer, generated, calls)) {
        std::printf("%-34s %10.2f %10.2f %8zu\n", row.name.c_str(), row.median, row.max, row.results);
    }
    fs::remove_all(generated.root);
    return 0;
}
