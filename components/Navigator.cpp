#include "components/Navigator.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "analyzer/ZantherAnalyzer.h"
#include "components/Linker.h"
#include "dialect/DialectManager.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

namespace fs = std::filesystem;

const std::string Navigator::metaFieldQuery = "metaFieldQuery";
const std::string Navigator::goToDefinitionQuery = "goToDefinitionQuery";
const std::string Navigator::findReferencesQuery = "findReferencesQuery";
const std::string Navigator::filenameQuery = "filenameQuery";

const QueryTable& Navigator::queryStringsByName() {
    static const QueryTable table = {
        {metaFieldQuery, {tree_sitter_yaml(), MetaContext::metaFieldQueryString}},
        {goToDefinitionQuery,
         {tree_sitter_zanther(),
          "\n"
          "(filename) @type\n"
          "(short_inner_environment) @type\n"
          "(verbose_inner_environment_hash_end) @type\n"
          "(verbose_inner_environment_at_end) @type\n"
          "(meta_block) @type\n"}},
        {findReferencesQuery, {tree_sitter_zanther(), "\n(meta_block) @type\n"}},
        {filenameQuery, {tree_sitter_zanther(), "(filename) @filename"}},
    };
    return table;
}

namespace {

std::optional<TSNode> includedFileName(TSNode node) {
    return hasType(node, "include") ? utils::getChild(node, "filename") : std::nullopt;
}

// The extent of `node` in `document`, with UTF-16 columns.
Location locationOf(const ZantherDocument& document, TSNode node) {
    const TSPoint start = ts_node_start_point(node);
    const TSPoint end = ts_node_end_point(node);
    Location location(utils::pathToUri(document.documentPath),
                      Range(Position(start.row, start.column), Position(end.row, end.column)));
    document.utf8ToUtf16Mapping->utf8ToUtf16(location);
    return location;
}

// The place of `text`, a piece of a meta block of `document`; nothing when
// it is not found there (see ZantherDocument::metaExtent).
std::optional<Location> metaLocation(const ZantherDocument& document, const MetaContext& metaContext,
                                     const TextSpan& span, std::string_view text) {
    const std::optional<Range> range = document.metaRange(metaContext, span, text);
    if (!range) {
        return std::nullopt;
    }
    return Location(utils::pathToUri(document.documentPath), *range);
}

// The key and value of a meta field as written, quotes included.
std::pair<std::string, std::string> textsOf(const ZantherDocument& document, const MetaFieldHit& hit) {
    return {document.getMetaNodeText(hit.metaContext, hit.key), document.getMetaNodeText(hit.metaContext, hit.value)};
}

bool dialectDeclaresMetaKey(const DialectManager* dialectManager, const std::string& metaKey) {
    if (dialectManager == nullptr) {
        return false;
    }
    const auto& references = dialectManager->allReferences;
    return std::any_of(references.begin(), references.end(),
                       [&](const Reference& reference) { return reference.metaKey == metaKey; });
}

// A file as includes are compared with it: its canonical path, and the
// device and inode any path that names it leads to. Making a path canonical
// looks up each of its elements in turn; one stat() tells most paths that
// name other files apart, and only those left are made canonical.
struct FileIdentity {
    fs::path canonical;
    dev_t device;
    ino_t inode;
};

std::optional<FileIdentity> identityOf(const std::string& path) {
    std::error_code error;
    fs::path canonical = fs::canonical(path, error);
    struct stat status {};
    if (error || ::stat(canonical.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{std::move(canonical), status.st_dev, status.st_ino};
}

// Two paths with one canonical form lead to one file; so a path that leads
// to another file, or to none, has another canonical form.
bool mayName(const fs::path& path, const FileIdentity& file) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && status.st_ino == file.inode && status.st_dev == file.device;
}

// The text that replaces an include naming `fileName` in a document that was
// in `oldFolder` and is now in `newFolder`, when the include names the file
// `oldTarget`; nothing when it names another file or cannot be resolved.
std::optional<std::string> rewrittenInclude(const std::string& fileName, const fs::path& oldFolder,
                                            const fs::path& newFolder, const FileIdentity& oldTarget,
                                            const fs::path& movedPath) {
    fs::path include(fileName);
    if (!include.has_root_directory()) {
        include = oldFolder / include;
    }
    if (!mayName(include, oldTarget)) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path target = fs::canonical(include, error);
    if (error || target != oldTarget.canonical) {
        return std::nullopt;
    }
    const fs::path relative = fs::relative(movedPath, newFolder, error);
    if (error) {
        return std::nullopt;
    }
    return relative.native();
}

}  // namespace

Navigator::Navigator(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

// ---------------------------------------------------------------------------
// Go to definition

Location Navigator::goToDefinition(const DefinitionParams& params) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(params.text_document.uri);
    if (document == nullptr) {
        return {};
    }
    const TSPoint point = bytePoint(*document, params.position);
    const std::optional<TSNode> node =
        firstCapture(goToDefinitionQuery, document->rootNode(), point, nextColumn(point));
    if (!node) {
        return {};
    }
    if (hasType(*node, "filename")) {
        return navigateToFile(params, document->getNodeText(*node));
    }
    if (hasType(*node, "meta_block")) {
        return resolveMetaBlockReference(params);
    }
    if (hasType(*node, "short_inner_environment")) {
        return resolveShortInnerEnvironmentReference(params, *node);
    }
    if (hasType(*node, "verbose_inner_environment_at_end")) {
        return resolveShorthandReference("@", params, *node);
    }
    if (hasType(*node, "verbose_inner_environment_hash_end")) {
        return resolveShorthandReference("#", params, *node);
    }
    return {};
}

// Nothing for a file that does not exist: the include's diagnostic says so.
Location Navigator::navigateToFile(const DefinitionParams& params, const std::string& fileName) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(params.text_document.uri);
    if (document == nullptr) {
        return {};
    }
    const std::optional<fs::path> target = Linker::resolveInclude(*document, fileName);
    if (!target) {
        return {};
    }
    return Location(utils::pathToUri(*target), Range());
}

Location Navigator::resolveShortInnerEnvironmentReference(const DefinitionParams& params, TSNode node) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(params.text_document.uri);
    if (document == nullptr) {
        return {};
    }
    const std::string typeName = utils::getChildText(node, "short_inner_environment_type", document);
    const std::string value = utils::getChildText(node, "short_inner_environment_body", document);
    return findReference(params, document->dialectManager->getPossibleReferencesByTypeName(typeName), value);
}

Location Navigator::resolveShorthandReference(const std::string& shorthand, const DefinitionParams& params,
                                              TSNode node) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(params.text_document.uri);
    if (document == nullptr) {
        return {};
    }
    return findReference(params, document->dialectManager->getPossibleReferencesByTypeName(shorthand),
                         document->getNodeText(node));
}

Location Navigator::resolveMetaBlockReference(const DefinitionParams& params) {
    const std::optional<MetaFieldHit> hit = extractMetaFieldKeyValue(params.text_document, params.position);
    if (!hit) {
        return {};
    }
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(params.text_document.uri);
    const auto [key, value] = textsOf(*document, *hit);
    return findReference(params, document->dialectManager->getPossibleReferencesByTypeName(key), value);
}

// The first document of the project that holds `value` under one of
// `references` wins.
Location Navigator::findReference(const DefinitionParams& params, const std::vector<Reference>& references,
                                  const std::string& value) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(params.text_document.uri);
    if (document == nullptr) {
        return {};
    }
    for (const DialectedZantherDocument* candidate : analyzer->getDocumentsFromTheSameProject(document)) {
        const std::optional<Referencable> found = candidate->findReferencable(references, value);
        if (!found) {
            continue;
        }
        const MetaPair& pair = *found->second;
        if (std::optional<Location> location = metaLocation(*candidate, *found->first, pair.valueSpan(), value)) {
            return *location;
        }
    }
    return {};
}

std::optional<MetaFieldHit> Navigator::extractMetaFieldKeyValue(const TextDocumentIdentifier& textDocument,
                                                                const Position& position) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(textDocument.uri);
    if (document == nullptr) {
        return std::nullopt;
    }
    const TSPoint documentPoint = bytePoint(*document, position);
    MetaContext* metaContext = document->getMetaContextByLine(documentPoint.row);
    if (metaContext == nullptr) {
        return std::nullopt;
    }
    const std::optional<TSPoint> inBlock = document->metaPoint(*metaContext, documentPoint);
    if (!inBlock) {
        return std::nullopt;
    }
    const TSPoint point = *inBlock;

    const TSQuery* fieldQuery = query(metaFieldQuery);
    QueryCursorPtr cursor = newQueryCursor();
    ts_query_cursor_set_point_range(cursor.get(), point, nextColumn(point));
    ts_query_cursor_exec(cursor.get(), fieldQuery, ts_tree_root_node(document->metaTree(*metaContext)));
    TSQueryMatch match;
    while (ts_query_cursor_next_match(cursor.get(), &match)) {
        if (const std::optional<MetaField> field = metaFieldOf(fieldQuery, match)) {
            return MetaFieldHit{metaContext, field->key, field->value};
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// References and rename

std::vector<Location> Navigator::references(const ReferenceParams& params) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(params.text_document.uri);
    if (document == nullptr) {
        return {};
    }
    const TSPoint point = bytePoint(*document, params.position);
    const std::optional<TSNode> node =
        firstCapture(findReferencesQuery, document->rootNode(), point, nextColumn(point));
    if (!node || !hasType(*node, "meta_block")) {
        return {};
    }
    return findMetaBlockReferences(params);
}

std::vector<Location> Navigator::findMetaBlockReferences(const ReferenceParams& params) {
    const std::optional<MetaFieldHit> hit = extractMetaFieldKeyValue(params.text_document, params.position);
    if (!hit) {
        return {};
    }
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(params.text_document.uri);
    const auto [key, value] = textsOf(*document, *hit);

    std::vector<Location> locations;
    if (params.include_declaration && dialectDeclaresMetaKey(analyzer->dialectManager, key)) {
        if (std::optional<Location> label = metaLocation(*document, *hit->metaContext, spanOf(hit->value), value)) {
            locations.push_back(std::move(*label));
        }
    }
    searchProjectForReferences(locations, document, Reference(key, "", ""), value);
    return locations;
}

void Navigator::searchProjectForReferences(std::vector<Location>& locations, const DialectedZantherDocument* document,
                                           const Reference& reference, const std::string& value) {
    for (const DialectedZantherDocument* candidate : analyzer->getDocumentsFromTheSameProject(document)) {
        for (Location& location : candidate->findLocationsOfReferences(reference, value)) {
            candidate->utf8ToUtf16Mapping->utf8ToUtf16(location);
            locations.push_back(std::move(location));
        }
    }
}

WorkspaceEdit Navigator::rename(const RenameParams& params) {
    WorkspaceEdit edit;
    for (const Location& location : references(ReferenceParams(params.text_document, params.position, true))) {
        edit.add_change(location.uri, TextEdit(location.range, params.new_name));
    }
    return edit;
}

// ---------------------------------------------------------------------------
// Include rewriting after file renames

// Includes are read as they were written before the moves: a document moved
// by the same call resolves them against its old folder, and each that names
// a moved file is rewritten relative to the document's new folder.
WorkspaceEdit Navigator::refactorDocumentReferences(const std::vector<std::pair<std::string, std::string>>& moves) {
    std::unordered_map<std::string, std::string> oldPaths;
    for (const auto& [oldPath, newPath] : moves) {
        oldPaths[newPath] = oldPath;
    }
    forgetIncludesOfOldTexts();
    WorkspaceEdit edit;
    for (const auto& [oldPath, newPath] : moves) {
        rewriteIncludesOfMove(edit, oldPath, newPath, oldPaths);
    }
    return edit;
}

void Navigator::rewriteIncludesOfMove(WorkspaceEdit& edit, const std::string& oldPath, const std::string& newPath,
                                      const std::unordered_map<std::string, std::string>& oldPaths) {
    const DialectedZantherDocument* moved = analyzer->getDocument(newPath);
    if (moved == nullptr) {
        return;
    }
    // Includes are matched through the file system: once the file has left
    // its old path, no include can be shown to name it.
    const std::optional<FileIdentity> oldTarget = identityOf(oldPath);
    if (!oldTarget) {
        return;
    }
    for (const DialectedZantherDocument* document : analyzer->getDocumentsFromTheSameProject(moved)) {
        const fs::path folder = document->documentPath.parent_path();
        const auto movedToo = oldPaths.find(document->documentPath.string());
        const fs::path oldFolder = movedToo == oldPaths.end() ? folder : fs::path(movedToo->second).parent_path();
        for (const TSNode fileName : includeFileNames(*document)) {
            const std::string oldText = document->getNodeText(fileName);
            const std::optional<std::string> newText =
                rewrittenInclude(oldText, oldFolder, folder, *oldTarget, moved->documentPath);
            // A document moved together with the file it includes may name it
            // as before: that include needs no edit.
            const bool unchanged = movedToo != oldPaths.end() && newText == oldText;
            if (newText && !unchanged) {
                const Location location = locationOf(*document, fileName);
                edit.add_change(location.uri, TextEdit(location.range, *newText));
            }
        }
    }
}

const std::vector<TSNode>& Navigator::includeFileNames(const ZantherDocument& document) {
    auto found = includesByGeneration_.find(document.generation);
    if (found == includesByGeneration_.end()) {
        found = includesByGeneration_.emplace(document.generation, findIncludeFileNames(document)).first;
    }
    return found->second;
}

void Navigator::forgetIncludesOfOldTexts() {
    if (includesByGeneration_.size() <= 2 * analyzer->documents.size()) {
        return;
    }
    IncludesByGeneration current;
    for (const auto& [path, registration] : analyzer->documents) {
        const auto found = includesByGeneration_.find(registration.document->generation);
        if (found != includesByGeneration_.end()) {
            current.insert(std::move(*found));
        }
    }
    includesByGeneration_.swap(current);
}

// What `filenameQuery` finds over the whole tree, in document order, without
// visiting every node: a file name stands only in an include, and an include
// only at the top level, unless error recovery put it elsewhere. So only the
// top-level nodes that hold a syntax error are searched with the query.
std::vector<TSNode> Navigator::findIncludeFileNames(const ZantherDocument& document) const {
    std::vector<TSNode> fileNames;
    TSTreeCursor cursor = ts_tree_cursor_new(document.rootNode());
    for (bool more = ts_tree_cursor_goto_first_child(&cursor); more; more = ts_tree_cursor_goto_next_sibling(&cursor)) {
        const TSNode node = ts_tree_cursor_current_node(&cursor);
        if (ts_node_has_error(node)) {
            appendFileNamesBelow(node, fileNames);
        } else if (hasType(node, "filename")) {
            fileNames.push_back(node);
        } else if (const std::optional<TSNode> fileName = includedFileName(node)) {
            fileNames.push_back(*fileName);
        }
    }
    ts_tree_cursor_delete(&cursor);
    return fileNames;
}

void Navigator::appendFileNamesBelow(TSNode node, std::vector<TSNode>& fileNames) const {
    forEachCaptureOf(filenameQuery, node, [&](const TSQueryCapture& capture) { fileNames.push_back(capture.node); });
}
