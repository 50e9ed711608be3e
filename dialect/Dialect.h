// The object model of a Zanther dialect: the structures a family of documents
// may use, the schemas of their meta blocks and what meta values may refer to.
// Each class fills itself from the YAML node of its part of the dialect file.
#pragma once

#include <yaml-cpp/yaml.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A target that a meta value may name: a structure whose meta block holds the
// value under `metaKey`. An empty `structureType` or `structureName` matches
// every structure.
class Reference {
public:
    Reference() = default;
    // Throws std::invalid_argument when `metaKey` is empty.
    Reference(const std::string& metaKey, const std::string& structureType, const std::string& structureName);

    void deserialize(const YAML::Node& node);

    bool operator==(const Reference& other) const;
    bool operator!=(const Reference& other) const { return !(*this == other); }

    std::string metaKey;
    std::string structureType;
    std::string structureName;
};

namespace std {
template <>
struct hash<Reference> {
    size_t operator()(const Reference& reference) const noexcept {
        const hash<string> hashText;
        return hashText(reference.metaKey) ^ hashText(reference.structureType) ^ hashText(reference.structureName);
    }
};
}  // namespace std

// One key of a meta block and the targets its value may refer to.
class Field {
public:
    Field() = default;
    Field(std::string name, const std::vector<Reference>& references);

    void deserialize(const YAML::Node& node);

    std::string name;
    std::vector<Reference> references;
    // What the field means, shown when completing it; optional in the file.
    std::string description;
};

// The schema of the meta block a structure may carry.
class MetaBlock {
public:
    MetaBlock() = default;
    MetaBlock(const std::vector<Field>& requiredFields, const std::vector<Field>& optionalFields);

    void deserialize(const YAML::Node& node);

    std::vector<Field> requiredFields;
    std::vector<Field> optionalFields;
};

// A structure with a type name and a description shown on hover.
class IDescribable {
public:
    virtual ~IDescribable() = default;
    virtual std::string getDescription() const = 0;
    virtual std::string getName() const = 0;

protected:
    IDescribable() = default;
    IDescribable(const IDescribable&) = default;
    IDescribable(IDescribable&&) = default;
    IDescribable& operator=(const IDescribable&) = default;
    IDescribable& operator=(IDescribable&&) = default;
};

class DocumentPart : public IDescribable {
public:
    DocumentPart() = default;
    DocumentPart(std::string name, std::string description, MetaBlock metaBlock);

    void deserialize(const YAML::Node& node);
    std::string getDescription() const override;
    std::string getName() const override;

    std::string name;
    std::string description;
    MetaBlock metaBlock;
};

class Zobject : public IDescribable {
public:
    Zobject() = default;
    Zobject(std::string name, std::string description, MetaBlock metaBlock);

    void deserialize(const YAML::Node& node);
    std::string getDescription() const override;
    std::string getName() const override;

    std::string name;
    std::string description;
    MetaBlock metaBlock;
};

// An inner or outer environment; both kinds share one list and one name space.
class Environment : public IDescribable {
public:
    Environment() = default;
    Environment(std::string name, std::string description, bool fragile, const std::vector<Reference>& references,
                MetaBlock metaBlock);

    void deserialize(const YAML::Node& node);
    std::string getDescription() const override;
    std::string getName() const override;

    std::string name;
    std::string description;
    bool fragile = false;
    std::vector<Reference> references;  // what the environment's body may refer to
    MetaBlock metaBlock;
};

// The "#" or "@" shorthand. Its name comes from the key it is declared under
// ("hash" or "at"), never from its own mapping.
class Shorthand {
public:
    Shorthand() = default;
    Shorthand(std::string name, std::string description, const std::vector<Reference>& references, MetaBlock metaBlock);

    void deserialize(const YAML::Node& node);

    std::string name;
    std::string description;
    std::vector<Reference> references;  // what the text after the symbol may refer to
    MetaBlock metaBlock;
};

// A whole dialect file. Filled once by `deserialize`, read-only afterwards.
class Dialect {
public:
    Dialect() = default;

    // Throws std::runtime_error for a file that breaks the dialect format, and
    // lets every yaml-cpp exception through unchanged.
    void deserialize(const YAML::Node& node);

    std::string name;
    std::string versionCode;
    std::string versionName;
    std::string description;
    std::string implicitOuterEnvironment;
    std::vector<std::shared_ptr<DocumentPart>> documentParts;
    std::vector<std::shared_ptr<Zobject>> zobjects;
    std::vector<std::shared_ptr<Environment>> environments;
    std::shared_ptr<Shorthand> hashShorthand;  // empty when the dialect declares none
    std::shared_ptr<Shorthand> atShorthand;    // empty when the dialect declares none
};
