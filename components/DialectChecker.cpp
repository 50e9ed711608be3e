/*
 * Compares the structures of an indexed document with its dialect and reports what does not fit as
 * diagnostics. check builds a DocumentCheck for one run; it groups the meta keys by their block,
 * then looks up each structure's schema and compares the two in both directions. Unknown types and
 * missing required fields are warnings, while undeclared fields are only information. Inline types
 * have just their name checked, against the environments.
 */
#include "components/DialectChecker.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "analyzer/ZantherAnalyzer.h"
#include "components/SymbolIndex.h"
#include "dialect/DialectManager.h"
#include "document/DialectedZantherDocument.h"

// The checks read the symbol index; no query runs per request.
const QueryTable DialectChecker::queryStringsByName = {};

namespace {

const char* const diagnosticSource = "zanther";

// Linear search by exact name: the first of several equal names wins. The result points into an
// object the list owns, so it must not outlive the dialect.
template <typename T>
const T* findByName(const std::vector<std::shared_ptr<T>>& items, const std::string& name) {
    for (const auto& item : items) {
        if (item->name == name) {
            return item.get();
        }
    }
    return nullptr;
}

// The meta-block schema the dialect gives a structure, or null when the
// dialect does not declare its type; `what` names the kind of type.
const MetaBlock* schemaOf(const Dialect& dialect, const Structure& structure, std::string& what) {
    if (structure.kind == "document_part") {
        // Set before the lookup, because the caller needs it for its message exactly when null is
        // returned.
        what = "document part type";
        const DocumentPart* part = findByName(dialect.documentParts, structure.typeName);
        return part == nullptr ? nullptr : &part->metaBlock;
    }
    if (structure.kind == "zobject") {
        what = "object type";
        const Zobject* object = findByName(dialect.zobjects, structure.typeName);
        return object == nullptr ? nullptr : &object->metaBlock;
    }
    // Every kind other than the two above is looked up as an environment.
    what = "environment type";
    const Environment* environment = findByName(dialect.environments, structure.typeName);
    return environment == nullptr ? nullptr : &environment->metaBlock;
}

bool declares(const std::vector<Field>& fields, const std::string& name) {
    return std::any_of(fields.begin(), fields.end(), [&](const Field& field) { return field.name == name; });
}

// The work of a single check. It holds references and pointers into the dialect and the index, so
// both must stay alive and unchanged while it exists.
class DocumentCheck {
public:
    DocumentCheck(const Dialect& dialect, const IndexedDocument& indexed) : dialect(dialect), indexed(indexed) {
        for (const MetaKey& key : indexed.metaKeys) {
            // Stores the address of the element in indexed.metaKeys, not a copy; growing that
            // vector would leave these pointers dangling.
            keysByBlock[key.metaBlock].push_back(&key);
        }
    }

    std::vector<Diagnostic> run() {
        for (const Structure& structure : indexed.structures) {
            checkStructure(structure);
        }
        for (const InlineType& type : indexed.inlineTypes) {
            if (findByName(dialect.environments, type.name) == nullptr) {
                add(type.range, "Unknown environment type '" + type.name + "'", DiagnosticSeverity::Warning);
            }
        }
        // Moves the member out, so run is meant to be called once per object.
        return std::move(diagnostics);
    }

private:
    void checkStructure(const Structure& structure) {
        if (structure.typeName.empty()) {
            return;  // error recovery left no name; the syntax error says enough
        }
        std::string what;
        const MetaBlock* schema = schemaOf(dialect, structure, what);
        if (schema == nullptr) {
            add(structure.typeRange, "Unknown " + what + " '" + structure.typeName + "'", DiagnosticSeverity::Warning);
            // Without a schema there is nothing to compare the fields with, so an unknown type
            // gives one warning and no field messages.
            return;
        }
        // An empty list that outlives the call, so that `keys` can be a reference in both cases
        // without copying a vector.
        static const std::vector<const MetaKey*> none;
        const auto found = keysByBlock.find(structure.metaBlock);
        // A structure with no meta block, or with a block that has no keys, gets the empty list,
        // and so a warning for each required field.
        const auto& keys = structure.metaBlock == nullptr || found == keysByBlock.end() ? none : found->second;
        for (const Field& required : schema->requiredFields) {
            const bool present =
                std::any_of(keys.begin(), keys.end(), [&](const MetaKey* key) { return key->key == required.name; });
            if (!present) {
                add(structure.typeRange, "Missing required field '" + required.name + "'", DiagnosticSeverity::Warning);
            }
        }
        // With `title` required, `label` optional and the keys `title` and `colour` written, only
        // `colour` is reported. An undeclared key written twice is reported twice, each time at
        // its own range.
        for (const MetaKey* key : keys) {
            if (!declares(schema->requiredFields, key->key) && !declares(schema->optionalFields, key->key)) {
                add(key->range, "Unknown field '" + key->key + "' for " + structure.typeName,
                    DiagnosticSeverity::Information);
            }
        }
    }

    void add(const Range& range, std::string message, DiagnosticSeverity severity) {
        diagnostics.emplace_back(range, std::move(message), diagnosticSource, severity);
    }

    const Dialect& dialect;
    const IndexedDocument& indexed;
    std::unordered_map<const MetaContext*, std::vector<const MetaKey*>> keysByBlock;
    std::vector<Diagnostic> diagnostics;
};

}  // namespace

DialectChecker::DialectChecker(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

std::vector<Diagnostic> DialectChecker::check(const IndexedDocument& indexed) {
    const DialectManager* dialectManager = indexed.document->dialectManager;
    // With no dialect loaded the result is empty, rather than a warning for every type.
    if (dialectManager == nullptr || !dialectManager->dialect) {
        return {};
    }
    return DocumentCheck(*dialectManager->dialect, indexed).run();
}
