// Reading the YAML nodes of a dialect file into the dialect model.
#include "dialect/Dialect.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace {

// Aliases let a small file name the same list or text many times over, each
// use read into its own copy. What one read may build, counted as the bytes of
// every text plus the size of every list element, is bounded so that a few
// kilobytes of aliases cannot expand into gigabytes or minutes of work. Even
// the densest file the manager accepts (1 MiB) stays below the bound unless
// aliases multiply it.
constexpr std::size_t maxDialectModelBytes = std::size_t{16} << 20;

// A key is present when the mapping holds it, whatever its value (null too).
bool isPresent(const YAML::Node& node, const char* key) {
    return node[key].IsDefined();
}

void requireKeys(const YAML::Node& node, std::initializer_list<const char*> keys, const char* message) {
    for (const char* key : keys) {
        if (!isPresent(node, key)) {
            throw std::runtime_error(message);
        }
    }
}

// Reads the nodes of one dialect file, charging all it builds to one budget.
// yaml-cpp's own exceptions (a scalar indexed as a mapping, a mapping iterated
// as a list, a collection converted to text) pass through unchanged.
class DialectReader {
public:
    void read(Dialect& dialect, const YAML::Node& node);
    void read(DocumentPart& part, const YAML::Node& node);
    void read(Zobject& zobject, const YAML::Node& node);
    void read(Environment& environment, const YAML::Node& node);
    void read(Shorthand& shorthand, const YAML::Node& node);
    void read(MetaBlock& metaBlock, const YAML::Node& node);
    void read(Field& field, const YAML::Node& node);
    void read(Reference& reference, const YAML::Node& node);

private:
    std::string readText(const YAML::Node& node, const char* key);
    std::shared_ptr<Shorthand> readShorthand(const YAML::Node& shorthands, const char* key);
    void readMetaBlockIfPresent(MetaBlock& metaBlock, const YAML::Node& node);

    // Replaces `items` by one item per element of the list under `key`, in
    // order, when the key is present; leaves them alone otherwise.
    template <typename Item>
    void readListIfPresent(const YAML::Node& node, const char* key, std::vector<Item>& items);
    template <typename Item>
    void appendRead(std::vector<Item>& items, const YAML::Node& element);
    template <typename Item>
    void appendRead(std::vector<std::shared_ptr<Item>>& items, const YAML::Node& element);

    void charge(std::size_t bytes);

    std::size_t bytesBuilt = 0;
};

void DialectReader::read(Dialect& dialect, const YAML::Node& node) {
    requireKeys(node, {"name", "version_code", "version_name", "description", "implicit_outer_environment"},
                "Template YAML node is missing one or more required fields.");
    dialect.name = readText(node, "name");
    dialect.versionCode = readText(node, "version_code");
    dialect.versionName = readText(node, "version_name");
    dialect.description = readText(node, "description");
    dialect.implicitOuterEnvironment = readText(node, "implicit_outer_environment");
    readListIfPresent(node, "document_parts", dialect.documentParts);
    readListIfPresent(node, "zobjects", dialect.zobjects);
    readListIfPresent(node, "environments", dialect.environments);

    // "shorthands" must be there even when empty: indexing into a missing key
    // makes yaml-cpp throw its invalid-node error naming "shorthands".
    const YAML::Node shorthands = node["shorthands"];
    dialect.hashShorthand = readShorthand(shorthands, "hash");
    dialect.atShorthand = readShorthand(shorthands, "at");
}

void DialectReader::read(DocumentPart& part, const YAML::Node& node) {
    requireKeys(node, {"name", "description"}, "DocumentPart YAML node is missing 'name' or 'description'");
    part.name = readText(node, "name");
    part.description = readText(node, "description");
    readMetaBlockIfPresent(part.metaBlock, node);
}

void DialectReader::read(Zobject& zobject, const YAML::Node& node) {
    requireKeys(node, {"name", "description"}, "Zobject YAML node is missing 'name' or 'description'");
    zobject.name = readText(node, "name");
    zobject.description = readText(node, "description");
    readMetaBlockIfPresent(zobject.metaBlock, node);
}

void DialectReader::read(Environment& environment, const YAML::Node& node) {
    requireKeys(node, {"name", "description"}, "InnerEnvironment YAML node is missing 'name' or 'description'");
    environment.name = readText(node, "name");
    environment.description = readText(node, "description");
    // Absent, or anything yaml-cpp does not read as a boolean, is false.
    environment.fragile = node["fragile"].as<bool>(false);
    readListIfPresent(node, "references", environment.references);
    readMetaBlockIfPresent(environment.metaBlock, node);
}

void DialectReader::read(Shorthand& shorthand, const YAML::Node& node) {
    requireKeys(node, {"description"}, "Shorthand YAML node is missing a 'description'");
    shorthand.description = readText(node, "description");
    readListIfPresent(node, "references", shorthand.references);
    readMetaBlockIfPresent(shorthand.metaBlock, node);
}

void DialectReader::read(MetaBlock& metaBlock, const YAML::Node& node) {
    readListIfPresent(node, "required_fields", metaBlock.requiredFields);
    readListIfPresent(node, "optional_fields", metaBlock.optionalFields);
}

void DialectReader::read(Field& field, const YAML::Node& node) {
    requireKeys(node, {"name"}, "Field node does not have a 'name' attribute.");
    field.name = readText(node, "name");
    readListIfPresent(node, "references", field.references);
    if (isPresent(node, "description")) {
        field.description = readText(node, "description");
    }
}

void DialectReader::read(Reference& reference, const YAML::Node& node) {
    // An empty meta key is accepted here; only the checked constructor refuses it.
    requireKeys(node, {"meta_key"}, "Reference YAML node is missing 'meta_key'");
    reference.metaKey = readText(node, "meta_key");
    if (isPresent(node, "structure_type")) {
        reference.structureType = readText(node, "structure_type");
    }
    if (isPresent(node, "structure_name")) {
        reference.structureName = readText(node, "structure_name");
    }
}

// A scalar's text as written (3 reads as "3"); a null value reads as "null".
std::string DialectReader::readText(const YAML::Node& node, const char* key) {
    std::string text = node[key].as<std::string>();
    charge(text.size());
    return text;
}

std::shared_ptr<Shorthand> DialectReader::readShorthand(const YAML::Node& shorthands, const char* key) {
    const YAML::Node node = shorthands[key];
    if (!node.IsDefined()) {
        return nullptr;
    }
    charge(sizeof(Shorthand));
    auto shorthand = std::make_shared<Shorthand>();
    read(*shorthand, node);
    shorthand->name = key;
    return shorthand;
}

void DialectReader::readMetaBlockIfPresent(MetaBlock& metaBlock, const YAML::Node& node) {
    if (isPresent(node, "meta_block")) {
        read(metaBlock, node["meta_block"]);
    }
}

template <typename Item>
void DialectReader::readListIfPresent(const YAML::Node& node, const char* key, std::vector<Item>& items) {
    if (!isPresent(node, key)) {
        return;
    }
    items.clear();
    for (const YAML::Node& element : node[key]) {
        appendRead(items, element);
    }
}

template <typename Item>
void DialectReader::appendRead(std::vector<Item>& items, const YAML::Node& element) {
    charge(sizeof(Item));
    Item item;
    read(item, element);
    items.push_back(std::move(item));
}

template <typename Item>
void DialectReader::appendRead(std::vector<std::shared_ptr<Item>>& items, const YAML::Node& element) {
    charge(sizeof(Item));
    auto item = std::make_shared<Item>();
    read(*item, element);
    items.push_back(std::move(item));
}

void DialectReader::charge(std::size_t bytes) {
    bytesBuilt += bytes;
    if (bytesBuilt > maxDialectModelBytes) {
        throw std::runtime_error("Dialect YAML node is too large: with its aliases expanded it holds more than " +
                                 std::to_string(maxDialectModelBytes) + " bytes of lists and texts.");
    }
}

}  // namespace

Reference::Reference(const std::string& metaKey, const std::string& structureType, const std::string& structureName)
    : metaKey(metaKey), structureType(structureType), structureName(structureName) {
    if (metaKey.empty()) {
        throw std::invalid_argument("The 'meta_key' field is required.");
    }
}

void Reference::deserialize(const YAML::Node& node) {
    DialectReader().read(*this, node);
}

bool Reference::operator==(const Reference& other) const {
    return metaKey == other.metaKey && structureType == other.structureType && structureName == other.structureName;
}

Field::Field(std::string name, const std::vector<Reference>& references)
    : name(std::move(name)), references(references) {}

void Field::deserialize(const YAML::Node& node) {
    DialectReader().read(*this, node);
}

MetaBlock::MetaBlock(const std::vector<Field>& requiredFields, const std::vector<Field>& optionalFields)
    : requiredFields(requiredFields), optionalFields(optionalFields) {}

void MetaBlock::deserialize(const YAML::Node& node) {
    DialectReader().read(*this, node);
}

DocumentPart::DocumentPart(std::string name, std::string description, MetaBlock metaBlock)
    : name(std::move(name)), description(std::move(description)), metaBlock(std::move(metaBlock)) {}

void DocumentPart::deserialize(const YAML::Node& node) {
    DialectReader().read(*this, node);
}

std::string DocumentPart::getDescription() const {
    return description;
}

std::string DocumentPart::getName() const {
    return name;
}

Zobject::Zobject(std::string name, std::string description, MetaBlock metaBlock)
    : name(std::move(name)), description(std::move(description)), metaBlock(std::move(metaBlock)) {}

void Zobject::deserialize(const YAML::Node& node) {
    DialectReader().read(*this, node);
}

std::string Zobject::getDescription() const {
    return description;
}

std::string Zobject::getName() const {
    return name;
}

Environment::Environment(std::string name, std::string description, bool fragile,
                         const std::vector<Reference>& references, MetaBlock metaBlock)
    : name(std::move(name)),
      description(std::move(description)),
      fragile(fragile),
      references(references),
      metaBlock(std::move(metaBlock)) {}

void Environment::deserialize(const YAML::Node& node) {
    DialectReader().read(*this, node);
}

std::string Environment::getDescription() const {
    return description;
}

std::string Environment::getName() const {
    return name;
}

Shorthand::Shorthand(std::string name, std::string description, const std::vector<Reference>& references,
                     MetaBlock metaBlock)
    : name(std::move(name)),
      description(std::move(description)),
      references(references),
      metaBlock(std::move(metaBlock)) {}

void Shorthand::deserialize(const YAML::Node& node) {
    DialectReader().read(*this, node);
}

void Dialect::deserialize(const YAML::Node& node) {
    DialectReader().read(*this, node);
}
