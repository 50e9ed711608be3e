// Workspace benchmark: generates a project of about 1,000 documents (~20 MB)
// that uses every construct, then measures loading against the floor of bare
// tree-sitter parsing, the memory kept per source byte, and the latency of
// go to definition, references, rename, completion and file renames.
//
// Usage: workspace_bench [documents] [sections per document] [calls per request]
//                        [rounds of single-threaded and parallel loads]
//        workspace_bench --write FOLDER [documents] [sections per document]
//        workspace_bench --anchor FILE [runs]
// The other forms serve the benchmark of the same requests through Python:
// the first writes the workspace and nothing else, the second prints the
// median CPU milliseconds of a bare parse of one file, the requests' anchor.
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/DocumentLoader.h"
#include "analyzer/ZantherAnalyzer.h"
#include "bench/BenchWorkspace.h"
#include "document/DialectedZantherDocument.h"
#include "document/TreeSitter.h"

using namespace bench;

namespace {

long peakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Bytes allocated and not freed, in every arena, mapped blocks included.
size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// CPU time of the calling thread: the machine is shared, and a thread that
// waits for a core is not charged for the wait.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The meta-block texts of a loaded document, cut as the parser cuts them.
std::vector<std::string> metaBlockTexts(const DialectedZantherDocument& document) {
    std::vector<std::string> texts;
    for (const MetaBlockSource& block : Parser::findMetaBlocks(document.tree.get(), document.source)) {
        texts.emplace_back(block.text);
    }
    return texts;
}

// Bare tree-sitter parsing of each text, nothing else: the floor of loading
// is the documents with Zanther plus the meta blocks with YAML. The trees are
// kept until `trees` is dropped, to weigh them.
double parseMilliseconds(const TSLanguage* language, const std::vector<std::string>& texts,
                         std::vector<TreePtr>& trees) {
    ParserPtr parser(ts_parser_new());
    ts_parser_set_language(parser.get(), language);
    trees.reserve(texts.size());
    const double start = threadMilliseconds();
    for (const std::string& text : texts) {
        trees.emplace_back(
            ts_parser_parse_string(parser.get(), nullptr, text.data(), static_cast<uint32_t>(text.size())));
    }
    return threadMilliseconds() - start;
}

// The same, the trees released as they are made.
double parseMilliseconds(const TSLanguage* language, const std::vector<std::string>& texts) {
    std::vector<TreePtr> trees;
    return parseMilliseconds(language, texts, trees);
}

// The heap that `make` leaves allocated, in bytes.
size_t heapKeptBy(const std::function<void()>& make) {
    const size_t before = heapInUse();
    make();
    return heapInUse() - before;
}

size_t totalSize(const std::vector<std::string>& texts) {
    size_t size = 0;
    for (const std::string& text : texts) {
        size += text.size();
    }
    return size;
}

struct LoadTimes {
    double wallMs = 0;
    double threadMs = 0;   // CPU time of the calling thread
    double processMs = 0;  // CPU time of every thread
};

double processMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

LoadTimes timeLoad(const Generated& generated, size_t threads) {
    ZantherAnalyzer analyzer;
    analyzer.setDialect((generated.root / "dialect.yaml").string());
    analyzer.loadThreads = threads;
    const double threadStart = threadMilliseconds();
    const double processStart = processMilliseconds();
    const Clock::time_point start = Clock::now();
    analyzer.loadWorkspace("file://" + generated.root.string());
    return LoadTimes{millisecondsSince(start), threadMilliseconds() - threadStart,
                     processMilliseconds() - processStart};
}

void printRatio(const char* name, double ratio, const char* target) {
    std::printf("%-44s %8.3f x   target %s\n", name, ratio, target);
}

// Loads single-threaded and on every core in turn, and times the pieces of a
// load, `rounds` times each, beside the bare parse of the same round, so that
// a noisy machine slows them alike; then reports the medians of the ratios
// and what the loaded workspace keeps in memory.
void reportLoad(const Generated& generated, ZantherAnalyzer& analyzer, size_t heapKept, double firstLoadMs,
                int rounds) {
    std::vector<std::string> metaBlocks;
    std::vector<DialectedZantherDocument*> documents;
    size_t blocksKeepingTrees = 0;
    for (const fs::path& path : generated.documents) {
        documents.push_back(analyzer.getDocument(path.string()));
        for (const auto& block : documents.back()->metaBlocks) {
            blocksKeepingTrees += block->tree ? 1 : 0;
        }
        for (std::string& text : metaBlockTexts(*documents.back())) {
            metaBlocks.push_back(std::move(text));
        }
    }
    double zantherMs = 0;
    double yamlMs = 0;
    std::vector<TreePtr> zantherTrees;
    std::vector<TreePtr> yamlTrees;
    const size_t zantherBytes =
        heapKeptBy([&] { zantherMs = parseMilliseconds(tree_sitter_zanther(), generated.texts, zantherTrees); });
    const size_t yamlBytes = heapKeptBy([&] { yamlMs = parseMilliseconds(tree_sitter_yaml(), metaBlocks, yamlTrees); });
    zantherTrees.clear();
    yamlTrees.clear();

    // Each piece on a document loaded afresh beside the registered one, as a
    // load loads it, right after the trees it reads are made, while they are
    // still in the caches; the registered documents stay as the load left
    // them. A load walks the Zanther tree right after parsing the text, so
    // the walk here reads a tree parsed just before, untimed (that parse is
    // the bare parse). It parses each meta block's YAML just before indexing
    // the block and releases the tree right after; here the trees are parsed
    // again after the walk, untimed (also part of the bare parse), and the
    // release is timed on its own.
    struct Pieces {
        double walkMs = 0;
        double indexMs = 0;
        double releaseMs = 0;
    };
    const auto timePieces = [&] {
        Pieces pieces;
        for (const fs::path& path : generated.documents) {
            DialectedZantherDocument document(path, analyzer.parser.get(), analyzer.dialectManager);
            const TreePtr tree = analyzer.parser->parseZanther(document.source);
            const double walkStart = threadMilliseconds();
            TreeFindings findings = analyzer.parser->findMetaBlocksAndReferences(tree.get(), document.source);
            const double walkEnd = threadMilliseconds();
            for (const auto& block : document.metaBlocks) {
                document.metaTree(*block);
            }
            const double indexStart = threadMilliseconds();
            document.index(std::move(findings.references));
            const double releaseStart = threadMilliseconds();
            document.releaseMetaTrees();
            pieces.releaseMs += threadMilliseconds() - releaseStart;
            pieces.indexMs += releaseStart - indexStart;
            pieces.walkMs += walkEnd - walkStart;
        }
        return pieces;
    };

    // The bare parse again in each round, beside the loads: the machine is
    // shared, and a ratio of figures taken minutes apart says little.
    std::vector<double> floors;
    std::vector<double> singleWall;
    std::vector<double> singleThread;
    std::vector<double> parallelWall;
    std::vector<double> parallelCpu;
    std::vector<Pieces> piecesByRound;
    for (int round = 0; round < rounds; ++round) {
        floors.push_back(parseMilliseconds(tree_sitter_zanther(), generated.texts) +
                         parseMilliseconds(tree_sitter_yaml(), metaBlocks));
        const LoadTimes single = timeLoad(generated, 1);
        singleWall.push_back(single.wallMs);
        singleThread.push_back(single.threadMs);
        const LoadTimes parallel = timeLoad(generated, 0);
        parallelWall.push_back(parallel.wallMs);
        parallelCpu.push_back(parallel.processMs);
        piecesByRound.push_back(timePieces());
    }

    const double floorMs = median(floors);
    std::vector<double> loadRatios;
    std::vector<double> walkRatios;
    std::vector<double> indexRatios;
    std::vector<double> releaseRatios;
    for (int round = 0; round < rounds; ++round) {
        loadRatios.push_back(singleThread[round] / floors[round]);
        walkRatios.push_back(piecesByRound[round].walkMs / floors[round]);
        indexRatios.push_back(piecesByRound[round].indexMs / floors[round]);
        releaseRatios.push_back(piecesByRound[round].releaseMs / floors[round]);
    }

    const double bytes = static_cast<double>(generated.bytes);
    std::printf("%-44s %8.0f ms  (%zu documents, CPU)\n", "bare Zanther parse", zantherMs, generated.texts.size());
    std::printf("%-44s %8.0f ms  (%zu meta blocks, CPU)\n", "bare YAML parse", yamlMs, metaBlocks.size());
    std::printf("%-44s %8.0f ms  (wall, %zu threads)\n", "first loadWorkspace", firstLoadMs,
                DocumentLoader::threadsFor(0));
    std::printf("%-44s %8.0f ms  (median of %d, CPU)\n", "single-threaded load", median(singleThread), rounds);
    std::printf("%-44s %8.0f ms  (median of %d, CPU)\n", "bare parse in the same rounds", floorMs, rounds);
    printRatio("single-threaded load / bare parse (CPU)", median(loadRatios), "<= 1.2");
    printRatio("  meta-block and reference walk / bare parse", median(walkRatios), "<= 0.05");
    printRatio("  indexing / bare parse", median(indexRatios), "<= 0.1");
    std::printf("%-44s %8.2f x\n", "  releasing the YAML trees / bare parse", median(releaseRatios));
    std::printf("%-44s %8.0f ms  /  %.0f ms (wall, medians of %d)\n", "parallel load / single-threaded load",
                median(parallelWall), median(singleWall), rounds);
    printRatio("parallel load / single-threaded load (wall)", median(parallelWall) / median(singleWall), "<= 0.6");
    // Above 0.5 on 2 cores: either the threads' own overhead, shown here, or
    // other processes that hold the cores.
    std::printf("%-44s %8.2f x\n", "  CPU of every thread / single-threaded CPU",
                median(parallelCpu) / median(singleThread));
    std::printf("%-44s %8.1f B   target <= 35\n", "heap kept per source byte", heapKept / bytes);
    std::printf("%-44s %8.1f B\n", "  Zanther trees (bare parse)", zantherBytes / bytes);
    // A loaded document keeps what its features need from its meta blocks
    // and releases their YAML trees.
    const double yamlKeptBytes =
        metaBlocks.empty() ? 0 : static_cast<double>(yamlBytes) * blocksKeepingTrees / metaBlocks.size();
    std::printf("%-44s %8.1f B   (bare parse: %.1f B, %.0f B per YAML byte; %zu of %zu blocks keep theirs)\n",
                "  YAML trees", yamlKeptBytes / bytes, yamlBytes / bytes,
                yamlBytes / static_cast<double>(totalSize(metaBlocks)), blocksKeepingTrees, metaBlocks.size());
    std::printf("%-44s %8.1f B   target <= 5\n\n", "  engine's own (the rest)",
                (static_cast<double>(heapKept) - zantherBytes - yamlKeptBytes) / bytes);
}

// The anchor of the requests: the median of bare parses of the document they are made in.
double anchorMilliseconds(const std::string& text, int runs) {
    return medianMilliseconds(runs, [&] { parseMilliseconds(tree_sitter_zanther(), {text}); });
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

// The latency a request should stay under on this workspace; 0 for none.
// Label completion's is for the call through Python (requests_bench.py).
double targetMilliseconds(std::string_view request) {
    const std::pair<std::string_view, double> targets[] = {
        {"definition", 0.5},   {"references", 1},     {"rename label", 1},   {"renameFiles", 5},
        {"completion: #", 10}, {"completion: @", 10}, {"completion: :", 10},
    };
    for (const auto& [prefix, milliseconds] : targets) {
        if (request.substr(0, prefix.size()) == prefix) {
            return milliseconds;
        }
    }
    return 0;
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
    // A rename there and back, each followed by the move on disk as an editor
    // makes it: every call examines the includes of the whole project.
    const fs::path& path = generated.documents[middle];
    const fs::path renamed = path.parent_path() / "renamed.zan";
    bool there = true;
    rows.push_back(measureBetween(
        "renameFiles (include rewrite)", calls,
        [&] {
            const WorkspaceEdit edit = there ? analyzer.renameFiles({{uri, "file://" + renamed.string()}})
                                             : analyzer.renameFiles({{"file://" + renamed.string(), uri}});
            return editCount(edit);
        },
        [&] {
            fs::rename(there ? path : renamed, there ? renamed : path);
            there = !there;
        }));
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string_view(argv[1]) == "--write") {
        const Generated generated =
            generate(argc > 3 ? std::stoi(argv[3]) : 1000, argc > 4 ? std::stoi(argv[4]) : 36, argv[2]);
        std::printf("%zu documents, %zu bytes\n", generated.documents.size(), generated.bytes);
        return 0;
    }
    if (argc > 2 && std::string_view(argv[1]) == "--anchor") {
        std::ifstream file(argv[2], std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<double> times;
        for (int run = argc > 3 ? std::stoi(argv[3]) : 15; run > 0; --run) {
            const std::clock_t start = std::clock();
            parseMilliseconds(tree_sitter_zanther(), {text});
            times.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        }
        std::sort(times.begin(), times.end());
        std::printf("%.4f\n", times[times.size() / 2]);
        return 0;
    }
    const int documents = argc > 1 ? std::stoi(argv[1]) : 1000;
    const int sections = argc > 2 ? std::stoi(argv[2]) : 36;
    const int calls = argc > 3 ? std::stoi(argv[3]) : 15;
    const int rounds = argc > 4 ? std::stoi(argv[4]) : 5;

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
    const size_t heapKept = heapInUse() - heapBefore;
    std::printf("%-44s %8.1f B\n", "peak RSS growth during load per source byte",
                (rssAfter - rssBefore) * 1024.0 / generated.bytes);
    reportLoad(generated, analyzer, heapKept, loadMs, rounds);

    const std::string& middleText = generated.texts[generated.texts.size() / 2];
    const double anchorMs = anchorMilliseconds(middleText, calls);
    std::printf("%-34s %10.2f ms  (anchor: one bare parse of the document, %zu KB)\n", "Requests (middle document)",
                anchorMs, middleText.size() / 1024);
    std::printf("%-34s %10s %10s %8s %9s %10s\n", "", "median ms", "max ms", "results", "/ anchor", "target ms");
    for (const Latency& row : measureRequests(analyzer, generated, calls)) {
        std::printf("%-34s %10.2f %10.2f %8zu %9.3f", row.name.c_str(), row.median, row.max, row.results,
                    row.median / anchorMs);
        const double target = targetMilliseconds(row.name);
        if (target > 0) {
            std::printf(" %10.1f  %s", target, row.median <= target ? "ok" : "over");
        }
        std::printf("\n");
    }
    fs::remove_all(generated.root);
    return 0;
}
