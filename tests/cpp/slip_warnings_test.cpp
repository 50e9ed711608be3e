// The likely-slip warnings and the meta-block errors against every valid text
// at hand: the grammar corpus, the examples, the benchmark documents and
// generated documents. No text the grammar reads without error gets a
// warning, and no meta block that yaml-cpp reads as a mapping gets an error;
// on broken texts (the fuzz seeds) both checks keep their places in the text.

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "components/MetaBlockSyntax.h"
#include "components/MetaLines.h"
#include "components/SlipWarnings.h"
#include "document/Parser.h"
#include "document/ZantherDocument.h"
#include "test_texts.h"

namespace {

using namespace test_texts;

// Whether a YAML reader other than the engine's takes the block for a
// mapping (or for nothing at all), its comment lines read as YAML comments.
bool readsAsMapping(std::string_view text) {
    try {
        const YAML::Node node = YAML::Load(withYamlComments(text));
        return node.IsMap() || node.IsNull();
    } catch (const YAML::Exception&) {
        return false;
    }
}

// The last meta block that starts at or before `line`.
const MetaContext* blockHolding(const ZantherDocument& document, uint32_t line) {
    const MetaContext* holding = nullptr;
    for (const auto& block : document.metaBlocks) {
        if (block->lineOffset <= line) {
            holding = block.get();
        }
    }
    return holding;
}

std::string describe(const ExplainedDiagnostic& diagnostic) {
    return std::to_string(diagnostic.range.start.line) + ":" + std::to_string(diagnostic.range.start.character) +
           " " + diagnostic.message;
}

// Broken text is the normal case: both checks run on it too, and whatever
// they report lies in the text, its fixes included.
void expectPlacesInText(const ZantherDocument& document, const std::string& name) {
    std::vector<ExplainedDiagnostic> found;
    warnOfLikelySlips(document, found);
    explainMetaBlockSyntax(document, found);
    const auto lines = static_cast<uint32_t>(std::count(document.source.begin(), document.source.end(), '\n') + 1);
    const auto inText = [&](const Range& range) { return range.start.line < lines && range.end.line < lines; };
    for (const ExplainedDiagnostic& diagnostic : found) {
        EXPECT_TRUE(inText(diagnostic.range)) << name << ": " << describe(diagnostic);
        for (const SyntaxFix& fix : diagnostic.fixes) {
            for (const TextEdit& edit : fix.edits) {
                EXPECT_TRUE(inText(edit.range)) << name << ": a fix of " << describe(diagnostic);
            }
        }
    }
}

struct Source {
    const char* name;
    std::vector<Text> (*texts)();
};

class SlipChecks : public testing::TestWithParam<Source> {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("quarn-slips-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        std::ofstream(folder / "a.zan").flush();
        document = std::make_unique<ZantherDocument>(folder / "a.zan", &parser);
    }
    void TearDown() override {
        document.reset();
        fs::remove_all(folder);
    }

    fs::path folder;
    Parser parser;
    std::unique_ptr<ZantherDocument> document;
};

TEST_P(SlipChecks, ValidTextsGetNoWarningAndReadableMetaBlocksNoError) {
    const std::vector<Text> texts = GetParam().texts();
    ASSERT_FALSE(texts.empty());
    size_t metaBlocks = 0;
    for (const Text& text : texts) {
        std::string source = text.content;
        document->updateSource(source);
        if (ts_node_has_error(document->rootNode())) {
            expectPlacesInText(*document, text.name);
            continue;
        }
        std::vector<ExplainedDiagnostic> warnings;
        warnOfLikelySlips(*document, warnings);
        for (const ExplainedDiagnostic& warning : warnings) {
            ADD_FAILURE() << text.name << ": warned at " << describe(warning);
        }
        std::vector<ExplainedDiagnostic> errors;
        explainMetaBlockSyntax(*document, errors);
        for (const ExplainedDiagnostic& error : errors) {
            const MetaContext* block = blockHolding(*document, error.range.start.line);
            ASSERT_NE(block, nullptr) << text.name << ": " << describe(error);
            EXPECT_FALSE(readsAsMapping(std::string_view(document->source).substr(block->byteOffset, block->byteLength)))
                << text.name << ": a readable meta block got " << describe(error);
        }
        metaBlocks += document->metaBlocks.size();
    }
    EXPECT_GT(metaBlocks, 0U) << "no valid text with a meta block was checked";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SlipChecks,
    testing::Values(Source{"corpus", corpusInputs},
                    Source{"fuzz_seeds", [] { return filesBelow(sourceDir / "fuzz" / "seeds" / "zanther", ""); }},
                    Source{"examples", [] { return filesBelow(sourceDir / "examples", ".zan"); }},
                    Source{"benchmark_documents", benchmarkDocuments},
                    Source{"generated", generatedDocuments}),
    [](const testing::TestParamInfo<Source>& info) { return std::string(info.param.name); });

}  // namespace
