// Go to definition, references, rename and the rewriting of include
// statements after file renames.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bindings/protocol.h"
#include "components/Component.h"
#include "dialect/Dialect.h"

class MetaContext;
class ZantherDocument;
class DialectedZantherDocument;

// The meta block, key node and value node of the `key: value` pair under the cursor.
struct MetaFieldHit {
    MetaContext* metaContext;
    TSNode key;
    TSNode value;
};

class Navigator : public Component {
public:
    explicit Navigator(ZantherAnalyzer* analyzer);

    Location goToDefinition(const DefinitionParams& params);
    Location navigateToFile(const DefinitionParams& params, const std::string& fileName);
    Location resolveShortInnerEnvironmentReference(const DefinitionParams& params, TSNode node);
    Location resolveShorthandReference(const std::string& shorthand, const DefinitionParams& params, TSNode node);
    Location resolveMetaBlockReference(const DefinitionParams& params);
    Location findReference(const DefinitionParams& params, const std::vector<Reference>& references,
                           const std::string& value);
    std::optional<MetaFieldHit> extractMetaFieldKeyValue(const TextDocumentIdentifier& textDocument,
                                                         const Position& position);

    std::vector<Location> references(const ReferenceParams& params);
    std::vector<Location> findMetaBlockReferences(const ReferenceParams& params);
    void searchProjectForReferences(std::vector<Location>& locations, const DialectedZantherDocument* document,
                                    const Reference& reference, const std::string& value);
    WorkspaceEdit rename(const RenameParams& params);

    // Moves are (old path, new path) pairs of the documents moved by one rename.
    WorkspaceEdit refactorDocumentReferences(const std::vector<std::pair<std::string, std::string>>& moves);

    const QueryTable& getQueryStringByName() const override { return queryStringsByName(); }

    static const std::string metaFieldQuery;
    static const std::string goToDefinitionQuery;
    static const std::string findReferencesQuery;
    static const std::string filenameQuery;
    // Built on first use: it copies the meta-field query text, a constant of
    // another translation unit that may not be initialised before this one.
    static const QueryTable& queryStringsByName();

private:
    using IncludesByGeneration = std::unordered_map<uint64_t, std::vector<TSNode>>;

    // Include edits of the documents of the moved document's project;
    // `oldPaths` maps the new path of each moved document to its old one.
    void rewriteIncludesOfMove(WorkspaceEdit& edit, const std::string& oldPath, const std::string& newPath,
                               const std::unordered_map<std::string, std::string>& oldPaths);
    // The file-name nodes of the document's includes, in document order,
    // found once per text of the document (see includesByGeneration_).
    const std::vector<TSNode>& includeFileNames(const ZantherDocument& document);
    void forgetIncludesOfOldTexts();
    std::vector<TSNode> findIncludeFileNames(const ZantherDocument& document) const;
    void appendFileNamesBelow(TSNode node, std::vector<TSNode>& fileNames) const;

    // Include file names by document generation: a generation names one text
    // of one document, so an entry never goes stale, and a rename of files
    // walks only the trees that changed since the last one. Entries of texts
    // replaced or forgotten since are dropped once they outnumber the rest.
    IncludesByGeneration includesByGeneration_;
};
