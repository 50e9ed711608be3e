/*
 * Turns the file names in a document's include statements into links. A query prepared in the
 * constructor captures the names, resolveInclude looks them up on disk from the document's folder,
 * and those that lead to a regular file become a UTF-16 range with a target URI.
 */
#include "components/Linker.h"

#include <system_error>

#include "analyzer/ZantherAnalyzer.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

namespace fs = std::filesystem;

const std::string Linker::includeFileNameQuery = "includeFileNameQuery";

const QueryTable Linker::queryStringsByName = {
    {includeFileNameQuery, {tree_sitter_zanther(), "(filename) @filename"}},
};

Linker::Linker(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

std::vector<DocumentLink> Linker::documentLinks(const TextDocumentIdentifier& textDocument) {
    const ZantherDocument* document = analyzer->getDocumentByUri(textDocument.uri);
    if (document == nullptr) {
        return {};
    }
    std::vector<DocumentLink> links;
    forEachCaptureOf(includeFileNameQuery, document->rootNode(), [&](const TSQueryCapture& capture) {
        const std::optional<fs::path> target = resolveInclude(*document, document->getNodeText(capture.node));
        if (!target) {
            return;
        }
        const TSPoint start = ts_node_start_point(capture.node);
        TSPoint end = ts_node_end_point(capture.node);
        // The link leaves out the carriage return: a capture from column 9 to 15 that ends in one
        // gives an end of 14. A resolved name is not empty, so there is a byte before the end.
        if (document->source[ts_node_end_byte(capture.node) - 1] == '\r') {
            --end.column;
        }
        const UTF8toUTF16Mapping& mapping = *document->utf8ToUtf16Mapping;
        links.emplace_back(
            Range(mapping.utf8ToUtf16(start.row, start.column), mapping.utf8ToUtf16(end.row, end.column)),
            utils::pathToUri(*target));
    });
    return links;
}

// A carriage return before the line feed stays at the end of the file name
// and is no part of the name.
std::optional<fs::path> Linker::resolveInclude(const ZantherDocument& document, const std::string& fileName) {
    std::string name = fileName;
    if (!name.empty() && name.back() == '\r') {
        name.pop_back();
    }
    // System calls end a path at the first NUL, so a name holding one could match a shorter path.
    if (name.empty() || name.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    std::error_code error;
    // With an error_code, a missing file is reported rather than thrown. An absolute name replaces
    // the folder.
    const fs::path target = fs::canonical(document.documentPath.parent_path() / name, error);
    if (error || !fs::is_regular_file(target, error)) {
        return std::nullopt;
    }
    return target;
}
