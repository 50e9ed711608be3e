// A document that knows its dialect: it indexes the meta-field values that
// references can point to and finds the places that refer to a value.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bindings/protocol.h"
#include "dialect/Dialect.h"
#include "document/RepeatedList.h"
#include "document/ZantherDocument.h"

class DialectManager;

// A meta-field value that a reference can point to: its meta block and YAML node.
using Referencable = std::pair<MetaContext*, TSNode>;

class DialectedZantherDocument : public ZantherDocument {
public:
    DialectedZantherDocument(const std::filesystem::path& path, Parser* parser, DialectManager* dialectManager);
    ~DialectedZantherDocument() override;

    void updateSource(std::string& text) override;
    using ZantherDocument::updateSource;

    void index();
    // The same with the captures of the parser's references query over
    // `tree` (see Parser::findMetaBlocksAndReferences); without them, the
    // index walks the tree for them.
    void index(std::optional<std::vector<TSQueryCapture>> references);

    std::vector<Referencable> getReferencablesBy(const std::string& typeName) const;
    // The texts of getReferencablesBy(typeName), in the same order, kept by
    // the index so that listing labels reads no syntax tree.
    const RepeatedList<std::string>& getReferencableTextsBy(const std::string& typeName) const;
    std::optional<Referencable> findReferencable(const std::vector<Reference>& references,
                                                 const std::string& value) const;
    // Byte columns; callers convert to UTF-16.
    std::vector<Location> findLocationsOfReferences(const Reference& reference, const std::string& value) const;
    // False when no meta value and no inline reference of this document is
    // written `text`: a search of the whole project passes over such a
    // document after one hash and a binary search.
    bool mayHoldText(std::string_view text) const;

    DialectManager* dialectManager;
    std::unordered_map<std::string, RepeatedList<Referencable>> referencablesByTypeName;
    std::unordered_map<Reference, std::unordered_map<std::string, Referencable>> referencablesByReference;

    static const std::string referencesQueryString;

private:
    // One `key: value` pair of a meta block, with the texts as written.
    struct IndexedField {
        std::string keyText;
        std::string valueText;
        TSNode value;
    };
    // A place in the Zanther tree that may refer to a label: the body of a
    // short inner environment (under its type name) or the name after "#" or
    // "@" (under that shorthand).
    struct InlineReference {
        std::string typeName;
        std::string text;
        // The bytes of the captured node, which holds the referring text
        // from `start` to `end`.
        uint32_t startByte;
        uint32_t endByte;
        TSPoint start;
        TSPoint end;
    };

    // After an incremental update: re-indexes the changed meta blocks and
    // inline references, keeps the others.
    void updateIndex(const ChangedRegion& region);
    void indexMetaFields();
    // `cursor` is reused from block to block.
    std::vector<IndexedField> fieldsOf(const MetaContext& metaBlock, TSTreeCursor& cursor) const;
    void indexReferencables(const std::vector<std::string>& names);
    void indexInlineReferences(std::optional<std::vector<TSQueryCapture>> references);
    void updateInlineReferences(const ChangedRegion& region);
    void addInlineReference(const TSQueryCapture& capture);
    // Builds textHashes_ unless they are current.
    void indexTextHashes() const;
    // Does a construct of type name `typeName` refer under `metaKey`?
    bool refersUnderMetaKey(const std::string& typeName, const std::string& metaKey) const;

    std::unordered_set<std::string> referencingTypeNames_;
    // Collected once per source so that reference searches run no queries:
    // the pairs of each meta block (in `metaBlocks` order, then match order)
    // and the inline references in document order.
    std::vector<std::vector<IndexedField>> fieldsByBlock_;
    std::vector<InlineReference> inlineReferences_;
    std::unordered_map<std::string, RepeatedList<std::string>> referencableTextsByTypeName_;
    // The hashes of the texts of fieldsByBlock_ values and inlineReferences_,
    // sorted, each once. Only searches need them: an index marks them stale,
    // and the first mayHoldText after it builds them. Searches run on the
    // thread that answers requests, a document is indexed by one thread at a
    // time, and no loader thread searches, so they need no lock.
    mutable std::vector<size_t> textHashes_;
    mutable bool textHashesCurrent_ = false;
};
