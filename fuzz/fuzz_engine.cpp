// The whole engine on arbitrary document texts, through the analyzer's C++
// interface: a fixed dialect and a one-file workspace, the fuzzer's bytes as
// the document's new text, then every request the host can make, at
// positions chosen by the input (past the ends of lines and of the document
// included). Then the text is cut back in one change, as deleting all but
// its start does (to its first line, first include or first header line, or
// to nothing), asked again, and put back. Semantic tokens must lie inside
// the text.
//
// Input layout (FuzzedDataProvider, which takes integers from the end): the
// cut and the position choices come from the last bytes, the rest is the
// text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzTempDir.h"
#include "analyzer/ZantherAnalyzer.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"
#include "tests/cpp/text_cuts.h"

namespace {

constexpr const char* dialect = R"(name: fuzz
version_code: 1
version_name: "1.0"
description: Fuzzing dialect
implicit_outer_environment: quote
document_parts:
  - name: Section
    description: A section
    meta_block:
      optional_fields:
        - name: label
        - name: continues
          references:
            - meta_key: label
              structure_type: document_part
zobjects:
  - name: Theorem
    description: A theorem
    meta_block:
      required_fields:
        - name: label
      optional_fields:
        - name: see
          references:
            - meta_key: label
environments:
  - name: ref
    description: A reference
    references:
      - meta_key: label
  - name: emph
    description: Emphasis
  - name: code
    description: Verbatim
    fragile: true
shorthands:
  hash:
    description: Hash reference
    references:
      - meta_key: label
  at:
    description: At reference
    references:
      - meta_key: label
        structure_type: zobject
)";

const char* const triggerCharacters[] = {"#", "@", ":", "."};

struct Engine {
    FuzzTempDir folder{"fuzz-engine"};
    ZantherAnalyzer analyzer;
    TextDocumentIdentifier document;

    Engine() {
        const std::filesystem::path dialectPath = folder.write("dialect.yaml", dialect);
        const std::filesystem::path documentPath = folder.write("workspace/main.zan", ".Section Title\n");
        analyzer.setDialect(dialectPath.string());
        const auto [tokenTypes, tokenModifiers] = ZantherAnalyzer::tokenLegend();
        analyzer.setTokenTypes(tokenTypes);
        analyzer.setTokenModifiers(tokenModifiers);
        analyzer.loadWorkspace(utils::pathToUri(folder.path() / "workspace"));
        document = TextDocumentIdentifier(utils::pathToUri(documentPath));
        // Registers the document under its URI's key should the walk have used another.
        analyzer.openDocument(document);
    }
};

// Byte lengths of the text's lines, split at line feeds.
std::vector<uint32_t> lineLengths(const std::string& text) {
    std::vector<uint32_t> lengths;
    size_t lineStart = 0;
    for (;;) {
        const size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) {
            lengths.push_back(static_cast<uint32_t>(text.size() - lineStart));
            return lengths;
        }
        lengths.push_back(static_cast<uint32_t>(lineEnd - lineStart));
        lineStart = lineEnd + 1;
    }
}

// A line from one byte: a line of the text, one of the two after its end, or
// the largest line number. A column from two bytes: up to two past the end
// of the line (in bytes, so past the end in UTF-16 units too), or one of the
// largest columns.
Position choosePosition(uint8_t lineChoice, uint16_t columnChoice, const std::vector<uint32_t>& lengths) {
    const auto lineCount = static_cast<uint32_t>(lengths.size());
    const uint32_t line = lineChoice == 0xFF ? UINT32_MAX : lineChoice % (lineCount + 2);
    const uint32_t lineLength = line < lineCount ? lengths[line] : 0;
    const uint32_t column =
        columnChoice >= 0xFF00 ? UINT32_MAX - (columnChoice & 0xFF) : columnChoice % (lineLength + 3);
    return Position(line, column);
}

// The bytes of `text` that `range` (UTF-16 columns) covers.
std::string coveredText(const std::string& text, const std::vector<uint32_t>& lengths,
                        const UTF8toUTF16Mapping& mapping, const Range& range) {
    const auto byteOf = [&](const Position& position) {
        size_t lineStart = 0;
        for (uint32_t line = 0; line < position.line && line < lengths.size(); ++line) {
            lineStart += lengths[line] + 1;
        }
        return lineStart + mapping.utf16ToUtf8(position.line, position.character).character;
    };
    const size_t start = byteOf(range.start);
    const size_t end = byteOf(range.end);
    if (range.start.line >= lengths.size() || range.end.line >= lengths.size() || end < start || end > text.size()) {
        std::fprintf(stderr, "an edit outside the text\n");
        std::abort();
    }
    return text.substr(start, end - start);
}

// A rename edits the label and the places that name it: all of one text.
void checkRename(ZantherAnalyzer& analyzer, const TextDocumentIdentifier& document, const Position& position,
                 const std::string& text, const std::vector<uint32_t>& lengths) {
    const WorkspaceEdit edit = analyzer.rename(RenameParams(document, position, "renamed\xc3\xa9"));
    const auto found = edit.changes.find(document.uri);
    if (found == edit.changes.end()) {
        return;
    }
    const UTF8toUTF16Mapping& mapping = *analyzer.getDocumentByUri(document.uri)->utf8ToUtf16Mapping;
    const std::string label = coveredText(text, lengths, mapping, found->second.front().range);
    for (const TextEdit& each : found->second) {
        if (label.empty() || coveredText(text, lengths, mapping, each.range) != label) {
            std::fprintf(stderr, "a rename edit that covers another text than the label\n");
            std::abort();
        }
    }
}

void requestAt(ZantherAnalyzer& analyzer, const TextDocumentIdentifier& document, const Position& position,
               const std::string& text, const std::vector<uint32_t>& lengths) {
    analyzer.hover(TextDocumentPositionParams(document, position));
    analyzer.goToDefinition(DefinitionParams(document, position));
    analyzer.references(ReferenceParams(document, position, true));
    analyzer.references(ReferenceParams(document, position, false));
    checkRename(analyzer, document, position, text, lengths);
    analyzer.complete(CompletionParams(document, position, std::nullopt));
    for (const char* trigger : triggerCharacters) {
        analyzer.complete(
            CompletionParams(document, position, CompletionContext(CompletionTriggerKind::TriggerCharacter, trigger)));
    }
    analyzer.labelAt(TextDocumentPositionParams(document, position));
    // The editing operations.
    analyzer.hoverMarkdown(TextDocumentPositionParams(document, position));
    analyzer.completeStructure(CompletionParams(document, position, std::nullopt));
    analyzer.structureTokensInRange(document, Range(position, Position(position.line + 3, 0)));
}

// The text cut back at one of its cut ends (see text_cuts.h), chosen by
// `choice` with what follows it.
std::string cutBack(const std::string& text, uint8_t choice) {
    const std::vector<size_t> ends = text_cuts::cutEnds(text);
    const size_t end = ends[choice % ends.size()];
    return text.substr(0, end) + (end == 0 ? "" : text_cuts::tails[(choice / ends.size()) % 3]);
}

// Aborts unless every token of `encoded` (five integers each, relative
// positions in UTF-16 units) lies on a line of `document`'s text, within it.
void expectTokensInside(const ZantherDocument& document, const std::vector<int>& encoded, const char* what) {
    const std::vector<uint32_t> lengths = lineLengths(document.source);
    uint32_t line = 0;
    uint32_t character = 0;
    for (size_t i = 0; i + 5 <= encoded.size(); i += 5) {
        const auto deltaLine = static_cast<uint32_t>(encoded[i]);
        character =
            deltaLine == 0 ? character + static_cast<uint32_t>(encoded[i + 1]) : static_cast<uint32_t>(encoded[i + 1]);
        line += deltaLine;
        const uint32_t end = character + static_cast<uint32_t>(encoded[i + 2]);
        if (line >= lengths.size() || end > document.utf8ToUtf16Mapping->utf8ToUtf16(line, lengths[line]).character) {
            std::fprintf(stderr, "%s: a token at %u:%u-%u lies outside the text\n", what, line, character, end);
            std::abort();
        }
    }
}

// Aborts unless the document's meta blocks are those its own tree holds, at
// the same places: none kept from a text before.
void expectMetaBlocksOfTheTree(const ZantherDocument& document) {
    const std::vector<MetaBlockSource> found = Parser::findMetaBlocks(document.tree.get(), document.source);
    bool same = found.size() == document.metaBlocks.size();
    for (size_t i = 0; same && i < found.size(); ++i) {
        const MetaContext& block = *document.metaBlocks[i];
        same = block.byteOffset == found[i].byteOffset && block.byteLength == found[i].text.size() &&
               block.lineOffset == found[i].row;
    }
    if (!same) {
        std::fprintf(stderr, "%zu meta blocks where the tree holds %zu, or not at their places\n",
                     document.metaBlocks.size(), found.size());
        std::abort();
    }
}

// Every request on the document's current text, at the chosen positions.
void requestAll(Engine& engine, const std::vector<std::pair<uint8_t, uint16_t>>& choices) {
    ZantherAnalyzer& analyzer = engine.analyzer;
    const std::string& text = analyzer.getDocumentByUri(engine.document.uri)->source;
    expectMetaBlocksOfTheTree(*analyzer.getDocumentByUri(engine.document.uri));
    analyzer.diagnose(engine.document);
    analyzer.foldingRanges(engine.document);
    const std::vector<int> semanticTokens = analyzer.semanticTokens(engine.document);
    analyzer.outline(engine.document);
    analyzer.checkDocument(engine.document);
    analyzer.labelsVersion(engine.document);
    analyzer.workspaceSymbols(text.substr(0, 8), 20);
    const std::vector<int> tokens = analyzer.structureTokens(engine.document);
    ZantherAnalyzer::tokenEdits(tokens, semanticTokens);
    const DialectedZantherDocument& document = *analyzer.getDocumentByUri(engine.document.uri);
    expectTokensInside(document, semanticTokens, "semantic tokens");
    expectTokensInside(document, tokens, "structure tokens");
    analyzer.documentLinks(engine.document);
    const std::vector<uint32_t> lengths = lineLengths(text);
    for (const auto& [lineChoice, columnChoice] : choices) {
        const Position position = choosePosition(lineChoice, columnChoice, lengths);
        requestAt(analyzer, engine.document, position, text, lengths);
        // The text read as a dialect file being edited.
        ZantherAnalyzer::dialectHover(text, position);
        ZantherAnalyzer::dialectComplete(text, position);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine engine;
    FuzzedDataProvider provider(data, size);
    const int positionCount = provider.ConsumeIntegralInRange<int>(1, 4);
    std::vector<std::pair<uint8_t, uint16_t>> choices;
    for (int i = 0; i < positionCount; ++i) {
        const auto lineChoice = provider.ConsumeIntegral<uint8_t>();
        choices.emplace_back(lineChoice, provider.ConsumeIntegral<uint16_t>());
    }
    const auto cutChoice = provider.ConsumeIntegral<uint8_t>();
    const std::string text = provider.ConsumeRemainingBytesAsString();

    ZantherAnalyzer& analyzer = engine.analyzer;
    analyzer.documentDidChange(engine.document, text);
    requestAll(engine, choices);
    const std::string cut = cutBack(text, cutChoice);
    if (cut != text) {
        analyzer.documentDidChange(engine.document, cut);
        requestAll(engine, choices);
        analyzer.documentDidChange(engine.document, text);
        requestAll(engine, choices);
    }
    return 0;
}
