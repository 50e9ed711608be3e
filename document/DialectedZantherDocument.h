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

// One `key: value` pair of a meta block whose key is a scalar and whose
// value is a flow node (at any depth), with the texts as written, quotes
// kept. Points are rows of the block and byte columns, bytes those of the
// block's text: ZantherDocument::metaExtent places them in the document.
struct MetaPair {
    std::string keyText;
    std::string valueText;
    TSPoint keyStart;
    TSPoint keyEnd;
    TSPoint valueStart;
    TSPoint valueEnd;
    uint32_t keyStartByte = 0;
    uint32_t valueStartByte = 0;
    // A key of the block's own mapping (not of a mapping nested in a value),
    // written as `keyText`.
    bool ownKey = false;

    TextSpan keySpan() const { return spanFrom(keyStartByte, keyText, keyStart, keyEnd); }
    TextSpan valueSpan() const { return spanFrom(valueStartByte, valueText, valueStart, valueEnd); }
    static TextSpan spanFrom(uint32_t startByte, const std::string& text, TSPoint start, TSPoint end) {
        return {startByte, startByte + static_cast<uint32_t>(text.size()), start, end};
    }
};

// A key of a meta block's own mapping that no MetaPair gives as written: its
// value is not a flow node, or the key carries more than a scalar.
struct OtherOwnKey {
    uint32_t block;  // index into `metaBlocks`
    std::string text;
    TSPoint start;
    TSPoint end;
    uint32_t startByte = 0;

    TextSpan span() const { return MetaPair::spanFrom(startByte, text, start, end); }
};

// A meta-field value that a reference can point to: its meta block and pair.
using Referencable = std::pair<MetaContext*, const MetaPair*>;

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
    // The same list as the index keeps it, so that listing labels copies
    // nothing and reads no syntax tree: indices into `referencables()` and
    // `referencableTexts()`, which hold each value once, in the order the
    // index met them, and its text side by side.
    const RepeatedList<uint32_t>& referencableIndicesOf(const std::string& typeName) const;
    const std::vector<Referencable>& referencables() const { return referencables_; }
    const std::vector<std::string>& referencableTexts() const { return referencableTexts_; }
    // The last value of the document written `value` under the first of
    // `references` that has one.
    std::optional<Referencable> findReferencable(const std::vector<Reference>& references,
                                                 const std::string& value) const;
    // Byte columns; callers convert to UTF-16.
    std::vector<Location> findLocationsOfReferences(const Reference& reference, const std::string& value) const;
    // False when no meta value and no inline reference of this document is
    // written `text`: a search of the whole project passes over such a
    // document after one hash and a binary search.
    bool mayHoldText(std::string_view text) const;

    // The pairs of each meta block, in `metaBlocks` order, each block's in
    // document order, and the keys of the blocks' own mappings that they
    // leave out, in document order: what is indexed of the YAML trees, which
    // the document may have released.
    const std::vector<std::vector<MetaPair>>& metaPairs() const { return fieldsByBlock_; }
    const std::vector<OtherOwnKey>& otherOwnKeys() const { return otherOwnKeys_; }

    DialectManager* dialectManager;
    std::unordered_map<std::string, RepeatedList<uint32_t>> referencablesByTypeName;

    static const std::string referencesQueryString;

private:
    // A place in the Zanther tree that may refer to a label: the body of a
    // short inner environment (under its type name) or the name after "#" or
    // "@" (under that shorthand). Its texts are read from `source`, where
    // they stand.
    struct InlineReference {
        // The bytes of the captured node, which holds the referring text.
        uint32_t startByte;
        uint32_t endByte;
        // The referring text, from `start` to `end`.
        uint32_t textStartByte;
        uint32_t textLength;
        TSPoint start;
        TSPoint end;
        // The type name's bytes; none for a shorthand.
        uint32_t typeStartByte;
        uint32_t typeLength;
        char shorthand;  // '#' or '@', or 0 for a short inner environment
    };
    std::string_view textOf(const InlineReference& reference) const {
        return std::string_view(source).substr(reference.textStartByte, reference.textLength);
    }
    std::string typeNameOf(const InlineReference& reference) const {
        return reference.shorthand != 0 ? std::string(1, reference.shorthand)
                                        : source.substr(reference.typeStartByte, reference.typeLength);
    }

    // After an incremental update: re-indexes the changed meta blocks and
    // inline references, keeps the others.
    void updateIndex(const ChangedRegion& region);
    void indexMetaFields();
    // The pairs of the block at `index` in `metaBlocks`; its own keys that
    // they leave out are appended to `otherOwnKeys`. `cursor` is reused from
    // block to block.
    std::vector<MetaPair> fieldsOf(size_t index, TSTreeCursor& cursor, std::vector<OtherOwnKey>& otherOwnKeys) const;
    void indexReferencables(const std::vector<std::string>& names);
    bool renewReferencablesInPlace(const std::vector<std::vector<MetaPair>>& oldFields,
                                   const std::vector<size_t>& origins);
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
    std::vector<std::vector<MetaPair>> fieldsByBlock_;
    std::vector<OtherOwnKey> otherOwnKeys_;
    std::vector<InlineReference> inlineReferences_;
    // The references some referencing type name lists under the meta key of
    // a pair of this document: those findReferencable looks for.
    std::vector<Reference> indexedReferences_;
    std::vector<Referencable> referencables_;
    std::vector<std::string> referencableTexts_;
    // The hashes of the texts of fieldsByBlock_ values and inlineReferences_,
    // sorted, each once. Only searches need them: an index marks them stale,
    // and the first mayHoldText after it builds them. Searches run on the
    // thread that answers requests, a document is indexed by one thread at a
    // time, and no loader thread searches, so they need no lock.
    mutable std::vector<size_t> textHashes_;
    mutable bool textHashesCurrent_ = false;
};
