// Loading a dialect file and deriving the lookup tables that answer questions about it.
#include "dialect/DialectManager.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "document/RegularFile.h"

namespace {

// A dialect is a hand-written schema of a few kilobytes. yaml-cpp takes about
// a second and fifty times the file's size in memory per mebibyte read, so a
// file far past any real dialect is refused before it is read.
constexpr std::uintmax_t maxDialectFileBytes = std::uintmax_t{1} << 20;

// Every listing of a referencing type name appends all the references declared
// under that name, so a field shared by n structures gives a list of n * n
// references. The bound keeps a modest file from filling memory that way.
constexpr std::size_t maxMappedReferences = 1000000;

using ReferencesByName = std::unordered_map<std::string, std::vector<Reference>>;

// Refuses what yaml-cpp should not be given: a folder, which it would open and
// then fail to read halfway through setting up (leaking its read buffer), is
// reported as the unreadable file it is; any other entry that is not a regular
// file (a FIFO would block the open until a writer comes, a device may never
// end) is refused; a file too large to be a dialect is refused before it is
// read. Anything else, a missing file included, is left to yaml-cpp to report.
void checkDialectFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) {
        throw YAML::BadFile(path);
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw std::runtime_error("Dialect file '" + path + "' is not a regular file.");
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > maxDialectFileBytes) {
        throw std::runtime_error("Dialect file '" + path + "' is too large: " + std::to_string(size) +
                                 " bytes, more than the " + std::to_string(maxDialectFileBytes) + " allowed.");
    }
}

void appendAll(std::vector<Reference>& into, const std::vector<Reference>& references) {
    into.insert(into.end(), references.begin(), references.end());
}

// Everything declared under each referencing type name, in the order one
// listing of the name takes it: environments of that name, the "at" or "hash"
// shorthand for "@" or "#", then meta fields of that name block by block,
// optional fields before required ones.
ReferencesByName gatherReferencesByName(const Dialect* dialect, const std::vector<MetaBlock>& metaBlocks) {
    ReferencesByName byName;
    if (dialect != nullptr) {
        for (const auto& environment : dialect->environments) {
            appendAll(byName[environment->name], environment->references);
        }
        if (dialect->atShorthand) {
            appendAll(byName["@"], dialect->atShorthand->references);
        }
        if (dialect->hashShorthand) {
            appendAll(byName["#"], dialect->hashShorthand->references);
        }
    }
    for (const MetaBlock& metaBlock : metaBlocks) {
        for (const Field& field : metaBlock.optionalFields) {
            appendAll(byName[field.name], field.references);
        }
        for (const Field& field : metaBlock.requiredFields) {
            appendAll(byName[field.name], field.references);
        }
    }
    return byName;
}

void appendNamesOfReferencingFields(const std::vector<Field>& fields, std::vector<std::string>& names) {
    for (const Field& field : fields) {
        if (!field.references.empty()) {
            names.push_back(field.name);
        }
    }
}

}  // namespace

DialectManager::DialectManager(const std::string& dialectPath) {
    if (!dialectPath.empty()) {
        loadDialect(dialectPath);
    }
}

void DialectManager::loadDialect(const std::string& path) {
    checkDialectFile(path);
    const FileRead file = readRegularFile(path);
    if (!file.ok()) {
        throw YAML::BadFile(path);
    }
    const YAML::Node root = YAML::Load(file.text);
    // Filled aside and installed whole, so a file that fails halfway is never held.
    auto loaded = std::make_unique<Dialect>();
    loaded->deserialize(root);
    dialect = std::move(loaded);
    processDialect();
}

void DialectManager::processDialect() {
    collectReferencesAndMetas();
    buildMaps();
}

void DialectManager::collectReferencesAndMetas() {
    allReferences.clear();
    allMetaBlocks.clear();
    if (!dialect) {
        return;
    }
    auto collect = [this](const MetaBlock& metaBlock) {
        extractReferences(metaBlock, allReferences);
        allMetaBlocks.push_back(metaBlock);
    };
    for (const auto& environment : dialect->environments) {
        appendAll(allReferences, environment->references);
        collect(environment->metaBlock);
    }
    for (const auto& part : dialect->documentParts) {
        collect(part->metaBlock);
    }
    for (const auto& zobject : dialect->zobjects) {
        collect(zobject->metaBlock);
    }
    // A shorthand's own references stay out; those of its meta fields count.
    for (const Shorthand* shorthand : {dialect->atShorthand.get(), dialect->hashShorthand.get()}) {
        if (shorthand != nullptr) {
            collect(shorthand->metaBlock);
        }
    }
}

void DialectManager::extractReferences(const MetaBlock& metaBlock, std::vector<Reference>& references) {
    for (const Field& field : metaBlock.optionalFields) {
        appendAll(references, field.references);
    }
    for (const Field& field : metaBlock.requiredFields) {
        appendAll(references, field.references);
    }
}

void DialectManager::buildMaps() {
    const std::vector<std::string> names = getReferencingTypeNames();
    const ReferencesByName declared = gatherReferencesByName(dialect.get(), allMetaBlocks);

    std::size_t total = 0;
    for (const std::string& name : names) {
        total += declared.at(name).size();
    }
    if (total > maxMappedReferences) {
        throw std::runtime_error("Dialect declares too many references: its reference lists would hold " +
                                 std::to_string(total) + ", more than the " + std::to_string(maxMappedReferences) +
                                 " allowed.");
    }

    referencesByTypeName.clear();
    listingsByTypeName_.clear();
    for (const std::string& name : names) {
        appendAll(referencesByTypeName[name], declared.at(name));
        ReferenceListing& listing = listingsByTypeName_[name];
        if (listing.listings++ > 0) {
            continue;
        }
        listing.declared = declared.at(name);
        for (size_t position = 0; position < listing.declared.size(); ++position) {
            listing.positionsByMetaKey[listing.declared[position].metaKey].push_back(position);
        }
    }
}

std::vector<std::string> DialectManager::getReferencingTypeNames() const {
    std::vector<std::string> names;
    if (dialect) {
        for (const auto& environment : dialect->environments) {
            if (!environment->references.empty()) {
                names.push_back(environment->name);
            }
        }
        if (dialect->atShorthand && !dialect->atShorthand->references.empty()) {
            names.emplace_back("@");
        }
        if (dialect->hashShorthand && !dialect->hashShorthand->references.empty()) {
            names.emplace_back("#");
        }
    }
    extractReferencingMetaFieldNames(names);
    return names;
}

void DialectManager::extractReferencingMetaFieldNames(std::vector<std::string>& names) const {
    for (const MetaBlock& metaBlock : allMetaBlocks) {
        appendNamesOfReferencingFields(metaBlock.optionalFields, names);
        appendNamesOfReferencingFields(metaBlock.requiredFields, names);
    }
}

std::string DialectManager::getDescription(const std::string& nodeType, const std::string& name) const {
    if (!dialect) {
        return {};
    }
    if (nodeType == "document_part_type") {
        return scanForDescriptionByName(dialect->documentParts, name);
    }
    if (nodeType == "zobject_type") {
        return scanForDescriptionByName(dialect->zobjects, name);
    }
    // Inner and outer environments share one list and one name space.
    if (nodeType == "outer_environment_type" || nodeType == "short_inner_environment_type" ||
        nodeType == "verbose_inner_environment_type") {
        return scanForDescriptionByName(dialect->environments, name);
    }
    return {};
}

std::vector<Reference> DialectManager::getPossibleReferencesByTypeName(const std::string& typeName) const {
    const auto found = referencesByTypeName.find(typeName);
    if (found == referencesByTypeName.end()) {
        return {};
    }
    return found->second;
}

bool DialectManager::refersUnderMetaKey(const std::string& typeName, const std::string& metaKey) const {
    const ReferenceListing* listing = referenceListing(typeName);
    return listing != nullptr && listing->positionsByMetaKey.count(metaKey) > 0;
}

const DialectManager::ReferenceListing* DialectManager::referenceListing(const std::string& typeName) const {
    const auto found = listingsByTypeName_.find(typeName);
    return found == listingsByTypeName_.end() ? nullptr : &found->second;
}
