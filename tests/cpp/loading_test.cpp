// Loading a workspace on several threads must give the analyzer a single
// thread gives it: the same registry, filled in the same order, and the same
// answer to every operation at every place of every document.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "analyzer/DocumentLoader.h"
#include "analyzer/ZantherAnalyzer.h"
#include "bench/BenchWorkspace.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"
#include "tests/cpp/answer_printers.h"

namespace fs = std::filesystem;

namespace {

using namespace answers;

// The answer of `operation`, or the error it raised.
template <typename Operation>
void record(std::ostream& out, Operation&& operation) {
    // An error becomes part of the text, so two analyzers agree only if they fail at the same
    // place with the same message. If the operation throws, its answer has not been written yet.
    // An exception of another kind than std::exception passes through and fails the test.
    try {
        out << operation() << '|';
    } catch (const std::exception& error) {
        out << "error: " << error.what() << '|';
    }
}

template <typename Answer>
std::string shown(const Answer& answer) {
    // Turning answers into text lets them be compared without an equality operator for their type,
    // and a failure then shows both sides in readable form.
    std::ostringstream out;
    out << answer;
    return out.str();
}

// ---------------------------------------------------------------------------

constexpr int documentCount = 24;
constexpr int sectionCount = 2;

// The benchmark's workspace, whose documents use every construct, spread
// over projects: f1 and f2 are projects, f1/inner a project inside f1, and
// the other folders belong to none. Beside them, documents with syntax
// errors, invalid UTF-8, an empty one and a folder named like a document.
class ParallelLoad : public ::testing::Test {
protected:
    // Runs once for the whole suite. The tests share this folder, so none of them may change its
    // files.
    static void SetUpTestSuite() {
        generated = new bench::Generated(bench::generate(documentCount, sectionCount));
        const fs::path& root = generated->root;
        // With a Zanfile at the root the whole workspace would be one project and no document
        // would lie outside. Nothing happens if the file is not there.
        fs::remove(root / "Zanfile");
        for (const char* project : {"f1/Zanfile", "f2/Zanfile", "f1/inner/Zanfile"}) {
            bench::writeFile(root / project, "");
        }
        bench::writeFile(root / "f1/inner/nested.zan", bench::document(2, documentCount, sectionCount));
        bench::writeFile(root / "f2/broken.zan", ".Section\n  label: [unclosed\n\n\"open .ref:\n  \n!code:\n");
        // The text contains a zero byte, at which a string built from a plain pointer would end.
        // The length is therefore taken from the array, less one for the terminator the compiler
        // adds.
        static const char invalid[] = ".Section Odd\n  label: odd\n\nBad \xff\xfe bytes\x00 .ref:odd.\n";
        bench::writeFile(root / "f3/invalid.zan", std::string(invalid, sizeof invalid - 1));
        bench::writeFile(root / "f3/empty.zan", "");
        fs::create_directories(root / "f4/folder.zan");
    }
    static void TearDownTestSuite() {
        // The root path lives in the object deleted next, so the folder has to go first.
        fs::remove_all(generated->root);
        delete generated;
        generated = nullptr;
    }

    // Builds an analyzer over the shared workspace. Apart from the thread count each call makes
    // the same settings, so a difference between two results comes from the way they were loaded.
    static std::unique_ptr<ZantherAnalyzer> loaded(std::size_t threads) {
        auto analyzer = std::make_unique<ZantherAnalyzer>();
        analyzer->setDialect((generated->root / "dialect.yaml").string());
        analyzer->setTokenTypes({"namespace",     "type",      "class",    "enum",     "interface",  "struct",
                                 "typeParameter", "parameter", "variable", "property", "enumMember", "event",
                                 "function",      "method",    "macro",    "keyword",  "modifier",   "comment",
                                 "string",        "number",    "regexp",   "operator"});
        analyzer->setTokenModifiers({"declaration", "definition", "readonly", "static", "deprecated"});
        // Must be set before loadWorkspace, which does the loading.
        analyzer->loadThreads = threads;
        analyzer->loadWorkspace(utils::pathToUri(generated->root));
        return analyzer;
    }

    // The registry: each document's projects in the order it joined them,
    // and each project's documents in its iteration order.
    static std::string registry(const ZantherAnalyzer& analyzer) {
        // Collecting into ordered maps sorts the documents and projects by name, so the order of
        // the analyzer's own containers has no say. The lists inside keep their order, which makes
        // a document that joined its projects in another order show up as a difference.
        std::ostringstream out;
        std::map<std::string, std::vector<std::string>> documents;
        for (const auto& [path, registration] : analyzer.documents) {
            documents[path] = registration.projects;
        }
        for (const auto& [path, projects] : documents) {
            out << path << projects << '\n';
        }
        std::map<std::string, std::vector<std::string>> projects;
        for (const auto& [project, paths] : analyzer.projects) {
            projects[project].assign(paths.begin(), paths.end());
        }
        for (const auto& [project, paths] : projects) {
            out << project << paths << '\n';
        }
        return out.str();
    }

    // Every operation on one document, at a few columns of each of its lines.
    static std::string answers(ZantherAnalyzer& analyzer, const std::string& path) {
        // Builds one long text from the answers, so that a single string comparison covers a
        // document.
        const TextDocumentIdentifier id(utils::pathToUri(path));
        const DialectedZantherDocument* document = analyzer.getDocument(path);
        std::ostringstream out;
        // These calls stand outside record: an exception from one of them fails the test instead
        // of becoming part of the answer.
        out << analyzer.semanticTokens(id) << analyzer.structureTokens(id) << analyzer.foldingRanges(id)
            << analyzer.diagnose(id) << analyzer.outline(id) << analyzer.documentLinks(id) << analyzer.checkDocument(id)
            << analyzer.checkProject(id) << '\n';
        // Lines are split at line feeds alone, so a carriage return or a zero byte stays in its
        // line and row counts line feeds.
        std::istringstream lines(document->source);
        std::string line;
        for (uint32_t row = 0; std::getline(lines, line); ++row) {
            for (const uint32_t column : {0u, 3u, 9u, 16u, 27u}) {
                // A column equal to the length, the end of the line, is still asked. A line of 9
                // bytes is tried at 0, 3 and 9, an empty one at 0 alone.
                if (column > line.size()) {
                    continue;
                }
                const Position position(row, column);
                const TextDocumentPositionParams at(id, position);
                out << position << ' ';
                record(out, [&] { return analyzer.hover(at); });
                record(out, [&] { return analyzer.hoverMarkdown(at); });
                record(out, [&] { return analyzer.goToDefinition(DefinitionParams(id, position)); });
                record(out, [&] { return analyzer.references(ReferenceParams(id, position, true)); });
                record(out, [&] { return analyzer.rename(RenameParams(id, position, "renamed")); });
                record(out, [&] { return analyzer.labelAt(at); });
                // Each trigger is tried at each place, whatever character really stands before it,
                // so completion also runs where its trigger does not fit the text.
                for (const char* trigger : {"#", "@", ":", "."}) {
                    const CompletionContext context(CompletionTriggerKind::TriggerCharacter, std::string(trigger));
                    record(out, [&] { return analyzer.complete(CompletionParams(id, position, context)); });
                }
                record(out, [&] { return analyzer.completeStructure(CompletionParams(id, position, std::nullopt)); });
                out << '\n';
            }
        }
        return out.str();
    }

    // Sorted, so that an index stands for the same document in two lists taken before and after a
    // reload.
    static std::vector<std::string> documentPaths(const ZantherAnalyzer& analyzer) {
        std::vector<std::string> paths;
        for (const auto& [path, registration] : analyzer.documents) {
            paths.push_back(path);
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // Owned by the suite: created in SetUpTestSuite, released in TearDownTestSuite, and valid for
    // the tests in between.
    static inline bench::Generated* generated = nullptr;
};

TEST_F(ParallelLoad, AnswersAsASingleThreadedLoad) {
    const auto single = loaded(1);
    const auto parallel = loaded(4);
    // Stops the test if the registries differ, since the loop below looks each path up in both
    // analyzers and reads the document it gets.
    ASSERT_EQ(registry(*parallel), registry(*single));
    const std::vector<std::string> paths = documentPaths(*single);
    // The four extra ones are nested.zan, broken.zan, invalid.zan and empty.zan, 28 in all. The
    // folder named folder.zan must not be counted.
    ASSERT_EQ(paths.size(), documentCount + 4u);
    for (const std::string& path : paths) {
        EXPECT_EQ(answers(*parallel, path), answers(*single, path)) << path;
    }
    EXPECT_EQ(shown(parallel->workspaceSymbols("sec", 100)), shown(single->workspaceSymbols("sec", 100)));
    EXPECT_EQ(shown(parallel->checkWorkspace()), shown(single->checkWorkspace()));
}

// Loading again reads the projects' documents again, and keeps those outside
// every project, which are registered already.
TEST_F(ParallelLoad, ReloadReplacesEveryDocument) {
    const auto single = loaded(1);
    // The single-threaded analyzer loads twice as well, so both registries have been through the
    // same steps when they are compared.
    single->loadWorkspace(utils::pathToUri(generated->root));
    const auto parallel = loaded(3);
    // Numbers are kept rather than pointers, because the reload replaces documents and a pointer
    // to an old one could not be read afterwards.
    std::vector<uint64_t> first;
    for (const std::string& path : documentPaths(*parallel)) {
        first.push_back(parallel->getDocument(path)->generation);
    }
    parallel->loadWorkspace(utils::pathToUri(generated->root));
    ASSERT_EQ(registry(*parallel), registry(*single));
    const std::vector<std::string> paths = documentPaths(*parallel);
    for (size_t i = 0; i < paths.size(); ++i) {
        const bool inAProject = parallel->documents.at(paths[i]).projects.back() != "";
        // Comparing two truth values checks both directions: a document in a project must have a
        // new generation, one outside must have kept its own.
        EXPECT_EQ(parallel->getDocument(paths[i])->generation != first[i], inAProject) << paths[i];
        // Whichever thread read it, a document must end up pointing at the parser the analyzer
        // itself owns.
        EXPECT_EQ(parallel->getDocument(paths[i])->parser, parallel->parser.get()) << paths[i];
    }
}

// Progress is reported on the caller's thread, once per document in order;
// an error it raises stops the load there, with the documents reported so
// far registered and the workers stopped.
TEST_F(ParallelLoad, ProgressRunsOnTheCallersThreadAndMayStopTheLoad) {
    const auto single = loaded(1);
    // The 28 documents give 29 reports, because a report stands for a document joining a project
    // and not for a file being read.
    const std::size_t total = documentCount + 5;  // f1/inner's document is read once and joins f1 too
    for (const std::size_t threads : {1u, 2u, 8u}) {
        // No token types are set here, as only the registry and the progress calls are compared.
        ZantherAnalyzer analyzer;
        analyzer.setDialect((generated->root / "dialect.yaml").string());
        analyzer.loadThreads = threads;
        std::vector<std::pair<std::size_t, std::size_t>> calls;
        const std::thread::id caller = std::this_thread::get_id();
        // The calls are gathered without a lock, which is right only as long as they come on this
        // thread; the first check in the callback watches over that.
        analyzer.loadWorkspace(utils::pathToUri(generated->root), [&](std::size_t loaded, std::size_t all) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            calls.emplace_back(loaded, all);
        });
        ASSERT_EQ(calls.size(), total) << threads;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            // The total is known from the first call on: the pairs run from (1, 29) to (29, 29)
            // without a gap, whatever the number of threads.
            EXPECT_EQ(calls[i], std::make_pair(i + 1, total));
        }
        EXPECT_EQ(registry(analyzer), registry(*single));

        ZantherAnalyzer stopped;
        stopped.setDialect((generated->root / "dialect.yaml").string());
        stopped.loadThreads = threads;
        // The exception must reach the caller with its own type, also when other threads are at
        // work.
        EXPECT_THROW(stopped.loadWorkspace(utils::pathToUri(generated->root),
                                           [](std::size_t loaded, std::size_t) {
                                               if (loaded == 5) {
                                                   throw std::runtime_error("stop");
                                               }
                                           }),
                     std::runtime_error);
        // Adds up project memberships instead of documents, so a document in two projects counts
        // twice, just as it does in the progress reports.
        std::size_t registered = 0;
        for (const auto& [path, registration] : stopped.documents) {
            registered += registration.projects.size();
        }
        // The fifth document is registered before its report, so it counts although that report
        // threw. Documents that workers may have read ahead must not appear.
        EXPECT_EQ(registered, 5u) << threads;
    }
}

// Zero asks for the default, which depends on the machine, so only its lower bound can be checked.
// A count given by the caller is taken as it is.
TEST(DocumentLoader, ThreadsDefaultToOnePerCore) {
    EXPECT_GE(DocumentLoader::threadsFor(0), 1u);
    EXPECT_EQ(DocumentLoader::threadsFor(3), 3u);
}

}  // namespace
