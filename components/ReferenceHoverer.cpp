/*
 * Builds the Markdown shown when hovering over a document. hover() tries three sources in a fixed
 * order, namely an include's file name, the core hover's description and the target of go to
 * definition, and the first that applies decides the answer. For a definition, describeTarget()
 * goes from the target's line to its meta block and on to the structure owning that block, from
 * which the heading, label, place and excerpt are taken. Positions from the protocol are turned
 * into byte points before they are used on a syntax tree.
 */
#include "components/ReferenceHoverer.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>

#include "analyzer/ZantherAnalyzer.h"
#include "components/Hoverer.h"
#include "components/Linker.h"
#include "components/Navigator.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

namespace fs = std::filesystem;

// Must stay above the table: statics of one translation unit are initialised in order of
// definition, and the table copies this string as its key.
const std::string ReferenceHoverer::includeFileNameQuery = "includeFileNameQuery";

const QueryTable ReferenceHoverer::queryStringsByName = {
    {includeFileNameQuery, {tree_sitter_zanther(), "(filename) @filename"}},
};

namespace {

// How many lines of a target's body a hover shows.
constexpr size_t excerptLines = 3;

// The line around `offset`, without its line ending. In "ab\ncd" with offset 4, the search
// backwards from 3 finds the newline at 2, so the line runs from 3 to the end: "cd". Offset 0 is
// handled apart because offset - 1 would wrap around, and because a newline at 0 ends the first
// line instead of preceding it.
std::string_view lineAt(std::string_view source, size_t offset) {
    const size_t start = source.rfind('\n', offset == 0 ? 0 : offset - 1);
    const size_t from = start == std::string_view::npos || offset == 0 ? 0 : start + 1;
    const size_t end = source.find_first_of("\r\n", offset);
    return source.substr(from, (end == std::string_view::npos ? source.size() : end) - from);
}

// Returns a view into `text`, so it must not outlive the text's owner. Stripping "\r" removes what
// a CRLF ending leaves behind once lines are split at "\n"; newlines themselves are not stripped.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The first non-blank lines of `text`, without their indentation.
std::string excerpt(std::string_view text) {
    std::string lines;
    size_t taken = 0;
    size_t start = 0;
    // Blank lines are skipped without being counted: "\n  a\n\n  b" gives "a\nb\n". For a last
    // line without a newline, `end` is the text's size, and the step past it ends the loop.
    while (start < text.size() && taken < excerptLines) {
        size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end;
        const std::string_view line = trimmed(text.substr(start, end - start));
        if (!line.empty()) {
            lines.append(line).push_back('\n');
            ++taken;
        }
        start = end + 1;
    }
    return lines;
}

// A fenced code block that no run of backticks inside `code` can close.
std::string fenced(const std::string& code) {
    size_t longest = 0;
    size_t run = 0;
    for (const char c : code) {
        run = c == '`' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    const std::string fence(std::max<size_t>(3, longest + 1), '`');
    return fence + "zanther\n" + code + fence + "\n";
}

// The structure that owns the meta block starting at `byteOffset`.
std::optional<TSNode> metaBlockOwner(const ZantherDocument& document, uint32_t byteOffset) {
    // An empty byte range yields the smallest node at the offset, which may lie deep inside the
    // meta block, so the loop climbs until it meets the block itself. Nothing is returned if there
    // is no such ancestor.
    TSNode node = ts_node_descendant_for_byte_range(document.rootNode(), byteOffset, byteOffset);
    while (!ts_node_is_null(node) && !hasType(node, "meta_block")) {
        node = ts_node_parent(node);
    }
    if (ts_node_is_null(node) || ts_node_is_null(ts_node_parent(node))) {
        return std::nullopt;
    }
    return ts_node_parent(node);
}

// "**Chapter** Introduction", "**Theorem**", "**proof**", "**Paragraph**".
std::string headingOf(const ZantherDocument& document, TSNode owner) {
    if (hasType(owner, "text_block")) {
        return "**Paragraph**";
    }
    // The first of these children with any text supplies the type. An owner with none of them, for
    // example after error recovery, falls back to the name of its syntax node.
    for (const char* typeNode : {"document_part_type", "zobject_type", "outer_environment_type"}) {
        const std::string type = utils::getChildText(owner, typeNode, &document);
        if (!type.empty()) {
            // The title is copied into a string within the same expression, since the view from
            // trimmed() may point into a temporary.
            const std::string title(trimmed(utils::getChildText(owner, "document_part_title", &document)));
            return "**" + type + "**" + (title.empty() ? "" : " " + title);
        }
    }
    return "**" + std::string(ts_node_type(owner)) + "**";
}

// The text of the owner that follows its meta block: a part's body, an
// object's or environment's blocks; for a paragraph, its lines before it.
std::string bodyOf(const ZantherDocument& document, TSNode owner, TSNode metaBlock) {
    // A paragraph's meta block follows its lines, so its body is what stands before the block; in
    // the other structures the body comes after it.
    if (hasType(owner, "text_block")) {
        return document.substr(ts_node_start_byte(owner), ts_node_start_byte(metaBlock));
    }
    return document.substr(ts_node_end_byte(metaBlock), ts_node_end_byte(owner));
}

}  // namespace

ReferenceHoverer::ReferenceHoverer(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

std::string ReferenceHoverer::hover(const TextDocumentPositionParams& params) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(params.text_document.uri);
    if (document == nullptr) {
        return "";
    }
    const TSPoint point = bytePoint(*document, params.position);
    // Checked first, so an include's file name is answered here even when its file cannot be
    // found. The query is limited to the one column under the cursor.
    if (const std::optional<TSNode> fileName =
            firstCapture(includeFileNameQuery, document->rootNode(), point, nextColumn(point))) {
        return describeInclude(*document, document->getNodeText(*fileName));
    }
    std::string description = analyzer->hoverer->hover(params);
    if (!description.empty()) {
        return description;
    }
    // An empty URI is how goToDefinition() reports that it found nothing.
    const Location target =
        analyzer->navigator->goToDefinition(DefinitionParams(params.text_document, params.position));
    return target.uri.empty() ? "" : describeTarget(target);
}

std::string ReferenceHoverer::describeTarget(const Location& target) const {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(target.uri);
    if (document == nullptr) {
        return "";
    }
    const TSPoint start = bytePoint(*document, target.range.start);
    // A definition need not lie in a meta block, as with a link to a whole file; there is then no
    // labelled structure to describe.
    const MetaContext* metaContext = document->getMetaContextByLine(start.row);
    if (metaContext == nullptr) {
        return "";
    }
    const std::optional<TSNode> owner = metaBlockOwner(*document, metaContext->byteOffset);
    if (!owner) {
        return "";
    }
    // Safe to dereference: metaBlockOwner() reached the owner as the parent of a meta_block, so it
    // has such a child.
    const TSNode metaBlock = *utils::getChild(*owner, "meta_block");
    // The meta block is parsed into a tree of its own with its own coordinates, so the document's
    // point has to be converted before a node is looked up there.
    const std::optional<TSPoint> inBlock = document->metaPoint(*metaContext, start);
    if (!inBlock) {
        return "";
    }
    const TSPoint labelPoint = *inBlock;
    const TSNode labelNode =
        ts_node_descendant_for_point_range(ts_tree_root_node(document->metaTree(*metaContext)), labelPoint, labelPoint);
    const std::string label = document->getMetaNodeText(metaContext, labelNode);
    std::string text = headingOf(*document, *owner) + " · `" + label + "`\n\n";
    text += "`" + shownPath(document->documentPath.string()) + "`, line " + std::to_string(start.row + 1) + "\n";
    const std::string body = excerpt(bodyOf(*document, *owner, metaBlock));
    if (!body.empty()) {
        text += "\n" + fenced(body);
    }
    return text;
}

std::string ReferenceHoverer::describeInclude(const DialectedZantherDocument& document,
                                              const std::string& fileName) const {
    // Trimmed for display only; the name is resolved as written.
    const std::string shownName(trimmed(fileName));
    const std::optional<fs::path> target = Linker::resolveInclude(document, fileName);
    if (!target) {
        return "**" + shownName + "**\n\nNo such file.";
    }
    std::string text = "**" + shownName + "**\n\n`" + shownPath(target->string()) + "`\n";
    const DialectedZantherDocument* included = analyzer->getDocumentByUri(utils::pathToUri(*target));
    // A file that exists but is not among the analyzer's documents is described by its path alone,
    // since there is no tree to take a header from.
    if (included == nullptr) {
        return text;
    }
    const TSNode root = included->rootNode();
    // Looks at the root's direct children only and stops at the first document part, whose opening
    // line is quoted.
    for (uint32_t i = 0; i < ts_node_named_child_count(root); ++i) {
        const TSNode child = ts_node_named_child(root, i);
        if (hasType(child, "document_part")) {
            text += "\nFirst header: `" + std::string(lineAt(included->source, ts_node_start_byte(child))) + "`\n";
            break;
        }
    }
    return text;
}

std::string ReferenceHoverer::shownPath(const std::string& path) const {
    if (analyzer->workspaceRoot.empty()) {
        return path;
    }
    // Purely lexical, without touching the disk. Below root /w, /w/a/b becomes a/b; a path
    // starting with ".." lies outside and is returned whole.
    const fs::path relative = fs::path(path).lexically_relative(analyzer->workspaceRoot);
    if (relative.empty() || *relative.begin() == "..") {
        return path;
    }
    return relative.string();
}
