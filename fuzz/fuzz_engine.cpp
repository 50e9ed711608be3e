// The whole engine on arbitrary document texts, through the analyzer's C++
// interface: a fixed dialect and a one-file workspace, the fuzzer's bytes as
// the document's new text, then every request the host can make, at
// positions chosen by the input (past the ends of lines and of the document
// included).
//
// Input layout (FuzzedDataProvider, which takes integers from the end): the
// position choices come from the last bytes, the rest is the text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTempDir.h"
#include "analyzer/ZantherAnalyzer.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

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
    const std::string text = provider.ConsumeRemainingBytesAsString();

    ZantherAnalyzer& analyzer = engine.analyzer;
    analyzer.documentDidChange(engine.document, text);
    analyzer.diagnose(engine.document);
    analyzer.foldingRanges(engine.document);
    analyzer.semanticTokens(engine.document);
    analyzer.outline(engine.document);
    analyzer.checkDocument(engine.document);
    analyzer.labelsVersion(engine.document);
    analyzer.workspaceSymbols(text.substr(0, 8), 20);
    const std::vector<int> tokens = analyzer.structureTokens(engine.document);
    ZantherAnalyzer::tokenEdits(tokens, analyzer.semanticTokens(engine.document));
    analyzer.documentLinks(engine.document);
    const std::vector<uint32_t> lengths = lineLengths(text);
    for (const auto& [lineChoice, columnChoice] : choices) {
        const Position position = choosePosition(lineChoice, columnChoice, lengths);
        requestAt(analyzer, engine.document, position, text, lengths);
        // The text read as a dialect file being edited.
        ZantherAnalyzer::dialectHover(text, position);
        ZantherAnalyzer::dialectComplete(text, position);
    }
    return 0;
}
