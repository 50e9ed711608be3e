#include "components/StructureHighlighter.h"

#include <algorithm>
#include <string_view>

#include "analyzer/ZantherAnalyzer.h"
#include "dialect/DialectManager.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

const std::string StructureHighlighter::structureHighlightQuery = "structureHighlightQuery";

// The capture names are the token types. Every pattern names one node, so the
// query is answered by a tree walk, which stays linear on the runtime's
// unbalanced trees (see NodeTypeQuery); the parts of a node that make the
// token are picked in code: an include's keyword, a title's text. A short
// inner environment's body is a label only when the environment may refer
// to one (decided in code).
const QueryTable StructureHighlighter::queryStringsByName = {
    {structureHighlightQuery, {tree_sitter_zanther(), R"(
(include) @keyword
(document_part_type) @type
(zobject_type) @type
(document_part_title) @namespace
(outer_environment_type) @function
(short_inner_environment_type) @function
(verbose_inner_environment_type) @function
(short_inner_environment_body) @variable
(verbose_inner_environment_at_end) @variable
(verbose_inner_environment_hash_end) @variable
(math_environment_body) @regexp
(fragile_outer_environment_body) @string
)"}},
};

const std::vector<std::string> StructureHighlighter::legendTokenTypes = {
    "keyword",  "string",   "property",  "enum",     "number",   "comment", "type",
    "modifier", "operator", "namespace", "function", "variable", "regexp",
};

namespace {

// A type or environment name the dialect declares gets `declaredModifier`,
// one it does not know gets `undeclaredModifier`.
const char* const declaredModifier = "defaultLibrary";
const char* const undeclaredModifier = "undeclared";

// The names the dialect declares, by the node type that spells them.
struct DeclaredNames {
    std::unordered_set<std::string> parts;
    std::unordered_set<std::string> objects;
    std::unordered_set<std::string> environments;

    explicit DeclaredNames(const DialectManager* manager) {
        if (manager == nullptr || !manager->dialect) {
            return;
        }
        for (const auto& part : manager->dialect->documentParts) {
            parts.insert(part->name);
        }
        for (const auto& object : manager->dialect->zobjects) {
            objects.insert(object->name);
        }
        for (const auto& environment : manager->dialect->environments) {
            environments.insert(environment->name);
        }
    }

    bool declares(TSNode node, const std::string& name) const {
        if (hasType(node, "document_part_type")) {
            return parts.count(name) > 0;
        }
        if (hasType(node, "zobject_type")) {
            return objects.count(name) > 0;
        }
        return environments.count(name) > 0;
    }
};

}  // namespace

const std::vector<std::string> StructureHighlighter::legendTokenModifiers = {declaredModifier, undeclaredModifier};

StructureHighlighter::StructureHighlighter(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

std::vector<int> StructureHighlighter::semanticTokens(const TextDocumentIdentifier& textDocument) {
    DialectedZantherDocument* document = analyzer->getDocumentByUri(textDocument.uri);
    if (document == nullptr) {
        return {};
    }
    // The declared names come from the analyzer's dialect.
    return tokenCache_.encodedTokensOf(document, analyzer->dialectManager, analyzer->highlighter->legendVersion(),
                                       [&](RowSpan rows) { return tokensInRows(document, rows); });
}

std::vector<int> StructureHighlighter::semanticTokensInRange(const TextDocumentIdentifier& textDocument,
                                                             const Range& range) {
    DialectedZantherDocument* document = analyzer->getDocumentByUri(textDocument.uri);
    if (document == nullptr || range.end.line < range.start.line) {
        return {};
    }
    return Highlighter::relativeEncoding(tokensInRows(document, RowSpan{range.start.line, range.end.line}));
}

// Structure tokens are collected first, so that at a shared start they win:
// the ".include " keyword over the include statement's whole line.
std::vector<SemanticToken> StructureHighlighter::tokensInRows(DialectedZantherDocument* document, RowSpan rows) {
    Highlighter& highlighter = *analyzer->highlighter;
    std::vector<NodeInfo> nodes;
    addStructureNodes(*document, nodes, rows);
    highlighter.addZantherNodes(document, nodes, rows);
    highlighter.addMetaBlocksNodes(document, nodes, rows);
    highlighter.addCommentNodes(document, nodes, rows);
    // A node that reaches into the rows may have pieces on other lines.
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                               [&](const NodeInfo& node) { return !rows.contains(node.startPoint.row); }),
                nodes.end());
    return highlighter.placedTokens(document, nodes);
}

void StructureHighlighter::addStructureNodes(const DialectedZantherDocument& document, std::vector<NodeInfo>& nodes,
                                             RowSpan rows) {
    const auto& legend = analyzer->highlighter->tokenTypeIndices;
    const DeclaredNames declared(analyzer->dialectManager);
    const TSQuery* structureQuery = query(structureHighlightQuery);
    auto append = [&](TSNode node, std::string_view tokenType) {
        if (!rows.reaches(node)) {
            return;
        }
        uint32_t modifiers = 0;
        if (tokenType == "type" || tokenType == "function") {
            modifiers = declarationModifier(declared.declares(node, document.getNodeText(node)));
        } else if (hasType(node, "short_inner_environment_body")) {
            const std::string environment =
                utils::getChildText(ts_node_parent(node), "short_inner_environment_type", &document);
            if (document.dialectManager->getPossibleReferencesByTypeName(environment).empty()) {
                return;
            }
        }
        Highlighter::appendPerLine(nodes, document.source, spanOf(node), tokenType, modifiers);
        // The carriage return of a CRLF line end stays at the end of a
        // title's text; the token ends before it.
        NodeInfo& last = nodes.back();
        const uint32_t endByte = ts_node_end_byte(node);
        const bool oneLine = ts_node_start_point(node).row == ts_node_end_point(node).row;
        if (oneLine && document.source[endByte - 1] == '\r' && last.endPoint.column > last.startPoint.column + 1) {
            --last.endPoint.column;
        }
    };
    const auto reaches = [&rows](TSNode node) { return rows.reaches(node); };
    forEachCaptureOfWhere(
        structureHighlightQuery, document.rootNode(), reaches,
        [&](const TSQueryCapture& capture) {
            const std::string_view tokenType = captureName(structureQuery, capture);
            if (legend.count(std::string(tokenType)) == 0) {
                return;
            }
            const bool include = hasType(capture.node, "include");
            const bool title = hasType(capture.node, "document_part_title");
            if (!include && !title) {
                append(capture.node, tokenType);
                return;
            }
            // The include's keyword; the title's pieces of text.
            const uint32_t children = ts_node_child_count(capture.node);
            for (uint32_t i = 0; i < children; ++i) {
                const TSNode child = ts_node_child(capture.node, i);
                if (include ? hasType(child, ".include ") : hasType(child, "text")) {
                    append(child, tokenType);
                }
            }
        },
        rows.start(), rows.end());
}

uint32_t StructureHighlighter::declarationModifier(bool declared) const {
    const auto& modifiers = analyzer->highlighter->tokenModifierIndices;
    const auto found = modifiers.find(declared ? declaredModifier : undeclaredModifier);
    return found == modifiers.end() || found->second >= 32 ? 0 : uint32_t{1} << found->second;
}

std::vector<SemanticTokensEdit> StructureHighlighter::tokenEdits(const std::vector<int>& previous,
                                                                 const std::vector<int>& current) {
    const size_t shorter = std::min(previous.size(), current.size());
    size_t prefix = 0;
    while (prefix < shorter && previous[prefix] == current[prefix]) {
        ++prefix;
    }
    size_t suffix = 0;
    while (suffix < shorter - prefix &&
           previous[previous.size() - 1 - suffix] == current[current.size() - 1 - suffix]) {
        ++suffix;
    }
    if (prefix == previous.size() && prefix == current.size()) {
        return {};
    }
    return {SemanticTokensEdit(static_cast<uint32_t>(prefix), static_cast<uint32_t>(previous.size() - prefix - suffix),
                               std::vector<int>(current.begin() + static_cast<std::ptrdiff_t>(prefix),
                                                current.end() - static_cast<std::ptrdiff_t>(suffix)))};
}
