#include "document/ZantherDocument.h"

#include <atomic>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>
#include <system_error>

ZantherDocument::ZantherDocument(std::filesystem::path documentPath, Parser* parser)
    : parser(parser),
      utf8ToUtf16Mapping(std::make_unique<UTF8toUTF16Mapping>()),
      documentPath(std::move(documentPath)) {
    updateSource();
    if (!tree) {
        // An unreadable file reads as the empty text, so every feature has a tree.
        std::string empty;
        ZantherDocument::updateSource(empty);
    }
}

ZantherDocument::~ZantherDocument() = default;

// One write per line, so that lines of documents loaded at the same time do
// not mix.
void ZantherDocument::report(const char* problem) const {
    std::ostringstream line;
    line << problem << std::quoted(documentPath.string()) << '\n';
    std::cerr << line.str() << std::flush;
}

void ZantherDocument::updateSource() {
    // Only regular files are read: opening a FIFO would block until a writer
    // appears, and a device may never end.
    std::error_code error;
    std::ifstream file;
    if (std::filesystem::is_regular_file(documentPath, error)) {
        file.open(documentPath, std::ios::binary);
    }
    if (!file.is_open()) {
        report("Could not open file: ");
        return;
    }
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        report("Could not read file: ");
        return;
    }
    std::string text = std::move(content).str();
    updateSource(text);
}

namespace {

// Documents are loaded on several threads at once.
uint64_t nextGeneration() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

void ZantherDocument::updateSource(std::string& text) {
    generation = nextGeneration();
    source = std::move(text);
    text.clear();
    deleteCommentsAndMetas();
    tree = parser->parseZanther(source);
    metaBlocks = parser->parseMetas(tree.get(), source);
    utf8ToUtf16Mapping->buildMappings(source);
    updateComments();
}

void ZantherDocument::deleteCommentsAndMetas() {
    metaBlocks.clear();
    commentLines.clear();
}

void ZantherDocument::updateComments() {
    uint32_t lineNumber = 0;
    size_t lineStart = 0;
    while (lineStart < source.size()) {
        size_t lineEnd = source.find('\n', lineStart);
        if (lineEnd == std::string::npos) {
            lineEnd = source.size();
        }
        if (lineEnd > lineStart && source[lineStart] == '%') {
            commentLines.push_back({lineNumber, static_cast<uint32_t>(lineEnd - lineStart)});
        }
        ++lineNumber;
        lineStart = lineEnd + 1;
    }
}

std::string ZantherDocument::substr(uint32_t start, uint32_t end) const {
    return source.substr(start, end >= start ? end - start : 0);
}

std::string ZantherDocument::getNodeText(TSNode node) const {
    const uint32_t start = ts_node_start_byte(node);
    const uint32_t end = ts_node_end_byte(node);
    return source.substr(start, end - start);
}

std::string ZantherDocument::getMetaNodeText(const MetaContext* context, TSNode node) const {
    const uint32_t start = ts_node_start_byte(node);
    const uint32_t end = ts_node_end_byte(node);
    return source.substr(static_cast<size_t>(context->byteOffset) + start, end - start);
}

MetaContext* ZantherDocument::getMetaContextByLine(uint32_t line) const {
    for (const auto& context : metaBlocks) {
        const uint32_t lastRow = context->lineOffset + ts_node_end_point(ts_tree_root_node(context->tree.get())).row;
        if (context->lineOffset <= line && lastRow >= line) {
            return context.get();
        }
    }
    return nullptr;
}
