// Loads one dialect file and answers what the rest of the engine asks about
// it: hover descriptions of structures, the names under which a document can
// refer to a labelled structure, and the targets each such name may refer to.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "dialect/Dialect.h"

class DialectManager {
public:
    // Loads the dialect at `dialectPath`; an empty path gives a manager without
    // a dialect, which answers as for an empty one. Every loading error leaves
    // the constructor: yaml-cpp's (unreadable file, malformed YAML, a value of
    // the wrong kind) and std::runtime_error for a file that breaks the format.
    explicit DialectManager(const std::string& dialectPath);

    // Reads the file and derives the lookup tables. Runs once, from the constructor.
    void loadDialect(const std::string& path);
    // Derives `allReferences`, `allMetaBlocks` and `referencesByTypeName` from
    // the dialect held, replacing what they held before.
    void processDialect();
    void collectReferencesAndMetas();
    // Appends the references of every field of `metaBlock` to `references`:
    // those of the optional fields first, then those of the required ones.
    static void extractReferences(const MetaBlock& metaBlock, std::vector<Reference>& references);
    void buildMaps();

    // The names under which a document can refer to something, in this order:
    // environments with references, "@", "#", then the meta fields with
    // references (see `extractReferencingMetaFieldNames`). A name occurs once
    // per declaration that puts it there.
    std::vector<std::string> getReferencingTypeNames() const;
    // Appends, for each meta block of `allMetaBlocks`, the names of its fields
    // that have references: optional fields first, then required ones.
    void extractReferencingMetaFieldNames(std::vector<std::string>& names) const;

    // The hover description of the structure called `name`, looked up by the
    // node type of its type-name node; empty when nothing matches.
    std::string getDescription(const std::string& nodeType, const std::string& name) const;
    // The description of the first item called `name`, or an empty string.
    template <typename T>
    std::string scanForDescriptionByName(const std::vector<std::shared_ptr<T>>& items, const std::string& name) const;

    // A copy of the targets listed for `typeName`; empty for any other name.
    std::vector<Reference> getPossibleReferencesByTypeName(const std::string& typeName) const;
    // Whether one of the targets listed for `typeName` has the meta key `metaKey`.
    bool refersUnderMetaKey(const std::string& typeName, const std::string& metaKey) const;

    // How a referencing type name's list is made: `listings` times the
    // references `declared` under it, whose positions are also kept by meta
    // key, so that a document finds the targets of its own fields without
    // reading the whole list (which can hold a million of them).
    struct ReferenceListing {
        std::vector<Reference> declared;
        size_t listings = 0;
        std::unordered_map<std::string, std::vector<size_t>> positionsByMetaKey;
    };
    // Null for a name that is not a referencing type name.
    const ReferenceListing* referenceListing(const std::string& typeName) const;

    std::unordered_map<std::string, std::vector<Reference>> referencesByTypeName;
    std::unique_ptr<Dialect> dialect;  // empty when no dialect was loaded
    // Every reference that environments and meta fields declare; the
    // shorthands' own references are not among them.
    std::vector<Reference> allReferences;
    // Every meta-block schema: environments', document parts', objects', then
    // the "at" shorthand's and the "hash" shorthand's.
    std::vector<MetaBlock> allMetaBlocks;

private:
    std::unordered_map<std::string, ReferenceListing> listingsByTypeName_;
};

template <typename T>
std::string DialectManager::scanForDescriptionByName(const std::vector<std::shared_ptr<T>>& items,
                                                     const std::string& name) const {
    for (const auto& item : items) {
        const IDescribable& describable = *item;
        if (describable.getName() == name) {
            return describable.getDescription();
        }
    }
    return {};
}
