#include "document/DialectedZantherDocument.h"

#include <algorithm>
#include <cstring>

#include "dialect/DialectManager.h"
#include "document/utils.h"

const std::string DialectedZantherDocument::referencesQueryString = R"(
(short_inner_environment) @type
(verbose_inner_environment_hash_end) @type
(verbose_inner_environment_at_end) @type
)";

namespace {

// Every pair of one meta block's YAML tree, in match order.
std::vector<MetaField> metaFields(const TSQuery* fieldQuery, const MetaContext& metaBlock) {
    std::vector<MetaField> fields;
    QueryCursorPtr cursor = newQueryCursor();
    ts_query_cursor_exec(cursor.get(), fieldQuery, ts_tree_root_node(metaBlock.tree.get()));
    TSQueryMatch match;
    while (ts_query_cursor_next_match(cursor.get(), &match)) {
        if (const std::optional<MetaField> field = metaFieldOf(fieldQuery, match)) {
            fields.push_back(*field);
        }
    }
    return fields;
}

Location locationOf(const std::string& uri, TSPoint start, TSPoint end, uint32_t rowOffset) {
    return Location(uri,
                    Range(Position(start.row + rowOffset, start.column), Position(end.row + rowOffset, end.column)));
}

}  // namespace

DialectedZantherDocument::DialectedZantherDocument(const std::filesystem::path& path, Parser* parser,
                                                   DialectManager* dialectManager)
    : ZantherDocument(path, parser), dialectManager(dialectManager) {
    index();
}

DialectedZantherDocument::~DialectedZantherDocument() = default;

void DialectedZantherDocument::updateSource(std::string& text) {
    ZantherDocument::updateSource(text);
    index();
}

void DialectedZantherDocument::index() {
    referencablesByTypeName.clear();
    referencablesByReference.clear();
    referencingTypeNames_.clear();
    referencableTextsByTypeName_.clear();
    const std::vector<std::string> names = dialectManager->getReferencingTypeNames();
    referencingTypeNames_.insert(names.begin(), names.end());
    indexMetaFields();
    indexInlineReferences();
    indexReferencables(names);
    indexTextHashes();
}

// A name the dialect lists n times has a list of n times the references
// declared under it, and each of its n listings indexes that whole list: its
// referencables are one pass over the declared references repeated n * n
// times. A reference only ever meets the fields under its meta key, so the
// pass takes the declared references by the keys of this document's fields,
// and the work follows the document, not the product of the dialect's lists.
void DialectedZantherDocument::indexReferencables(const std::vector<std::string>& names) {
    std::unordered_map<std::string, std::vector<std::pair<MetaContext*, const IndexedField*>>> fieldsByKey;
    for (size_t block = 0; block < metaBlocks.size(); ++block) {
        for (const IndexedField& field : fieldsByBlock_[block]) {
            fieldsByKey[field.keyText].emplace_back(metaBlocks[block].get(), &field);
        }
    }
    std::unordered_set<std::string> indexed;
    for (const std::string& name : names) {
        const DialectManager::ReferenceListing* listing = dialectManager->referenceListing(name);
        if (listing == nullptr || !indexed.insert(name).second) {
            continue;
        }
        std::vector<size_t> positions;
        for (const auto& [key, fields] : fieldsByKey) {
            const auto found = listing->positionsByMetaKey.find(key);
            if (found != listing->positionsByMetaKey.end()) {
                positions.insert(positions.end(), found->second.begin(), found->second.end());
            }
        }
        std::sort(positions.begin(), positions.end());
        std::vector<Referencable> found;
        std::vector<std::string> texts;
        for (const size_t position : positions) {
            const Reference& reference = listing->declared[position];
            for (const auto& [metaBlock, field] : fieldsByKey.at(reference.metaKey)) {
                if ((!reference.structureType.empty() && reference.structureType != metaBlock->structureType) ||
                    (!reference.structureName.empty() && reference.structureName != metaBlock->structureName)) {
                    continue;
                }
                const Referencable referencable(metaBlock, field->value);
                found.push_back(referencable);
                texts.push_back(field->valueText);
                referencablesByReference[reference].insert_or_assign(field->valueText, referencable);
            }
        }
        if (found.empty()) {
            continue;
        }
        std::vector<Referencable>& allFound = referencablesByTypeName[name];
        std::vector<std::string>& allTexts = referencableTextsByTypeName_[name];
        for (size_t pass = 0; pass < listing->listings * listing->listings; ++pass) {
            allFound.insert(allFound.end(), found.begin(), found.end());
            allTexts.insert(allTexts.end(), texts.begin(), texts.end());
        }
    }
}

void DialectedZantherDocument::indexMetaFields() {
    fieldsByBlock_.clear();
    fieldsByBlock_.reserve(metaBlocks.size());
    for (const auto& metaBlock : metaBlocks) {
        std::vector<IndexedField> indexed;
        for (const MetaField& field : metaFields(parser->fieldQuery(), *metaBlock)) {
            indexed.push_back({getMetaNodeText(metaBlock.get(), field.key),
                               getMetaNodeText(metaBlock.get(), field.value), field.value});
        }
        fieldsByBlock_.push_back(std::move(indexed));
    }
}

// A short inner environment without a body can refer to nothing and is left out.
void DialectedZantherDocument::indexInlineReferences() {
    inlineReferences_.clear();
    auto add = [this](const TSQueryCapture& capture) {
        const TSNode node = capture.node;
        const char* type = ts_node_type(node);
        if (std::strcmp(type, "short_inner_environment") == 0) {
            const auto body = utils::getChild(node, "short_inner_environment_body");
            if (body) {
                inlineReferences_.push_back(
                    {utils::getChildText(node, "short_inner_environment_type", this), getNodeText(*body), *body});
            }
            return;
        }
        const char* shorthand = std::strcmp(type, "verbose_inner_environment_hash_end") == 0 ? "#" : "@";
        inlineReferences_.push_back({shorthand, getNodeText(node), node});
    };
    if (parser->referencesNodeTypes().simple()) {
        parser->referencesNodeTypes().forEachCapture(rootNode(), add);
    } else {
        forEachCapture(parser->referencesQuery(), rootNode(), add);
    }
}

void DialectedZantherDocument::indexTextHashes() {
    textHashes_.clear();
    const std::hash<std::string_view> hash;
    for (const std::vector<IndexedField>& fields : fieldsByBlock_) {
        for (const IndexedField& field : fields) {
            textHashes_.push_back(hash(field.valueText));
        }
    }
    for (const InlineReference& place : inlineReferences_) {
        textHashes_.push_back(hash(place.text));
    }
    std::sort(textHashes_.begin(), textHashes_.end());
    textHashes_.erase(std::unique(textHashes_.begin(), textHashes_.end()), textHashes_.end());
    textHashes_.shrink_to_fit();
}

bool DialectedZantherDocument::mayHoldText(std::string_view text) const {
    return std::binary_search(textHashes_.begin(), textHashes_.end(), std::hash<std::string_view>()(text));
}

std::vector<Referencable> DialectedZantherDocument::getReferencablesBy(const std::string& typeName) const {
    if (referencingTypeNames_.count(typeName) == 0) {
        return {};
    }
    const auto found = referencablesByTypeName.find(typeName);
    return found == referencablesByTypeName.end() ? std::vector<Referencable>() : found->second;
}

const std::vector<std::string>& DialectedZantherDocument::getReferencableTextsBy(const std::string& typeName) const {
    static const std::vector<std::string> none;
    if (referencingTypeNames_.count(typeName) == 0) {
        return none;
    }
    const auto found = referencableTextsByTypeName_.find(typeName);
    return found == referencableTextsByTypeName_.end() ? none : found->second;
}

std::optional<Referencable> DialectedZantherDocument::findReferencable(const std::vector<Reference>& references,
                                                                       const std::string& value) const {
    if (!mayHoldText(value)) {
        return std::nullopt;
    }
    for (const Reference& reference : references) {
        const auto byReference = referencablesByReference.find(reference);
        if (byReference == referencablesByReference.end()) {
            continue;
        }
        const auto byText = byReference->second.find(value);
        if (byText != byReference->second.end()) {
            return byText->second;
        }
    }
    return std::nullopt;
}

bool DialectedZantherDocument::refersUnderMetaKey(const std::string& typeName, const std::string& metaKey) const {
    return dialectManager->refersUnderMetaKey(typeName, metaKey);
}

std::vector<Location> DialectedZantherDocument::findLocationsOfReferences(const Reference& reference,
                                                                          const std::string& value) const {
    if (!mayHoldText(value)) {
        return {};
    }
    std::vector<Location> locations;
    const std::string uri = utils::pathToUri(documentPath);
    const std::string& metaKey = reference.metaKey;

    for (size_t block = 0; block < metaBlocks.size(); ++block) {
        for (const IndexedField& field : fieldsByBlock_[block]) {
            if (field.valueText != value || !refersUnderMetaKey(field.keyText, metaKey)) {
                continue;
            }
            locations.push_back(locationOf(uri, ts_node_start_point(field.value), ts_node_end_point(field.value),
                                           metaBlocks[block]->lineOffset));
        }
    }
    for (const InlineReference& place : inlineReferences_) {
        if (place.text == value && refersUnderMetaKey(place.typeName, metaKey)) {
            locations.push_back(locationOf(uri, ts_node_start_point(place.node), ts_node_end_point(place.node), 0));
        }
    }
    return locations;
}
