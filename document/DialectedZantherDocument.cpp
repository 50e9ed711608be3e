#include "document/DialectedZantherDocument.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "dialect/DialectManager.h"
#include "document/utils.h"

const std::string DialectedZantherDocument::referencesQueryString = R"(
(short_inner_environment) @type
(verbose_inner_environment_hash_end) @type
(verbose_inner_environment_at_end) @type
)";

namespace {

// The YAML node types the walk for meta fields tells apart.
struct FieldSymbols {
    SymbolSet pair{tree_sitter_yaml(), {"block_mapping_pair"}};
    SymbolSet flowNode{tree_sitter_yaml(), {"flow_node"}};
    SymbolSet keyScalar{tree_sitter_yaml(), {"plain_scalar", "double_quote_scalar", "single_quote_scalar"}};
    TSFieldId key = ts_language_field_id_for_name(tree_sitter_yaml(), "key", 3);
    TSFieldId value = ts_language_field_id_for_name(tree_sitter_yaml(), "value", 5);
};

const FieldSymbols& fieldSymbols() {
    static const FieldSymbols symbols;
    return symbols;
}

// The first child of a key's flow node that is a scalar a key can be.
std::optional<TSNode> keyScalarOf(TSNode flowNode) {
    const uint32_t count = ts_node_child_count(flowNode);
    for (uint32_t i = 0; i < count; ++i) {
        const TSNode child = ts_node_child(flowNode, i);
        if (fieldSymbols().keyScalar.contains(child)) {
            return child;
        }
    }
    return std::nullopt;
}

// The pair `node` holds when its key is a scalar and its value a flow node.
std::optional<MetaField> metaFieldOf(TSNode node) {
    const FieldSymbols& symbols = fieldSymbols();
    if (!symbols.pair.contains(node)) {
        return std::nullopt;
    }
    const TSNode key = ts_node_child_by_field_id(node, symbols.key);
    const TSNode value = ts_node_child_by_field_id(node, symbols.value);
    if (ts_node_is_null(key) || ts_node_is_null(value) || !symbols.flowNode.contains(key) ||
        !symbols.flowNode.contains(value)) {
        return std::nullopt;
    }
    const std::optional<TSNode> scalar = keyScalarOf(key);
    return scalar ? std::optional<MetaField>(MetaField{*scalar, value}) : std::nullopt;
}

// Every pair of one meta block's YAML tree that the meta-field query
// matches, in document order, found by one walk of the small tree instead
// of a query cursor; `cursor` is reused from block to block. A flow node
// holds no block mapping, unless an error inside it hides one there.
std::vector<MetaField> metaFields(const MetaContext& metaBlock, TSTreeCursor& cursor) {
    std::vector<MetaField> fields;
    ts_tree_cursor_reset(&cursor, ts_tree_root_node(metaBlock.tree.get()));
    for (;;) {
        const TSNode node = ts_tree_cursor_current_node(&cursor);
        if (const std::optional<MetaField> field = metaFieldOf(node)) {
            fields.push_back(*field);
        }
        const bool enter = !fieldSymbols().flowNode.contains(node) || ts_node_has_error(node);
        if (enter && ts_tree_cursor_goto_first_child(&cursor)) {
            continue;
        }
        while (!ts_tree_cursor_goto_next_sibling(&cursor)) {
            if (!ts_tree_cursor_goto_parent(&cursor)) {
                return fields;
            }
        }
    }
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
    if (changedRegion_) {
        updateIndex(*changedRegion_);
    } else {
        index();
    }
}

// The labels come from the meta blocks' fields: while every block is kept in
// its place, under the same structure, they are those already indexed.
void DialectedZantherDocument::updateIndex(const ChangedRegion& region) {
    std::vector<std::vector<IndexedField>> oldFields = std::move(fieldsByBlock_);
    fieldsByBlock_.clear();
    fieldsByBlock_.reserve(metaBlocks.size());
    TSTreeCursor cursor = ts_tree_cursor_new(rootNode());
    for (size_t block = 0; block < metaBlocks.size(); ++block) {
        const size_t origin = metaBlockOrigins_[block];
        fieldsByBlock_.push_back(origin == parsedAnew ? fieldsOf(*metaBlocks[block], cursor)
                                                      : std::move(oldFields[origin]));
    }
    ts_tree_cursor_delete(&cursor);
    if (parser->referencesNodeTypes().simple()) {
        updateInlineReferences(region);
    } else {
        indexInlineReferences(std::nullopt);
    }
    if (!metaBlocksKept_) {
        referencablesByTypeName.clear();
        referencablesByReference.clear();
        referencableTextsByTypeName_.clear();
        indexReferencables(dialectManager->getReferencingTypeNames());
    }
    textHashesCurrent_ = false;
}

void DialectedZantherDocument::index() {
    index(std::exchange(referenceCaptures_, std::nullopt));
}

void DialectedZantherDocument::index(std::optional<std::vector<TSQueryCapture>> references) {
    referencablesByTypeName.clear();
    referencablesByReference.clear();
    referencingTypeNames_.clear();
    referencableTextsByTypeName_.clear();
    const std::vector<std::string> names = dialectManager->getReferencingTypeNames();
    referencingTypeNames_.insert(names.begin(), names.end());
    indexMetaFields();
    indexInlineReferences(std::move(references));
    indexReferencables(names);
    textHashesCurrent_ = false;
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
        const size_t passes = listing->listings * listing->listings;
        referencablesByTypeName[name] = RepeatedList<Referencable>(std::move(found), passes);
        referencableTextsByTypeName_[name] = RepeatedList<std::string>(std::move(texts), passes);
    }
}

void DialectedZantherDocument::indexMetaFields() {
    fieldsByBlock_.clear();
    fieldsByBlock_.reserve(metaBlocks.size());
    TSTreeCursor cursor = ts_tree_cursor_new(rootNode());
    for (const auto& metaBlock : metaBlocks) {
        fieldsByBlock_.push_back(fieldsOf(*metaBlock, cursor));
    }
    ts_tree_cursor_delete(&cursor);
}

std::vector<DialectedZantherDocument::IndexedField> DialectedZantherDocument::fieldsOf(const MetaContext& metaBlock,
                                                                                       TSTreeCursor& cursor) const {
    const std::vector<MetaField> fields = metaFields(metaBlock, cursor);
    std::vector<IndexedField> indexed;
    indexed.reserve(fields.size());
    for (const MetaField& field : fields) {
        indexed.push_back(
            {getMetaNodeText(&metaBlock, field.key), getMetaNodeText(&metaBlock, field.value), field.value});
    }
    return indexed;
}

void DialectedZantherDocument::indexInlineReferences(std::optional<std::vector<TSQueryCapture>> references) {
    inlineReferences_.clear();
    const auto add = [this](const TSQueryCapture& capture) { addInlineReference(capture); };
    if (references) {
        inlineReferences_.reserve(references->size());
        std::for_each(references->begin(), references->end(), add);
    } else if (parser->referencesNodeTypes().simple()) {
        parser->referencesNodeTypes().forEachCapture(rootNode(), add);
    } else {
        forEachCapture(parser->referencesQuery(), rootNode(), add);
    }
    inlineReferences_.shrink_to_fit();  // kept as long as the text
}

// The references inside a node the change left alone are the old ones,
// moved with the text after the change. The old list is in document order,
// a node before the nodes inside it, as the walk meets the nodes.
void DialectedZantherDocument::updateInlineReferences(const ChangedRegion& region) {
    const TextChange& change = region.change();
    std::vector<InlineReference> old = std::move(inlineReferences_);
    inlineReferences_.clear();
    size_t next = 0;
    const auto keepReferencesBetween = [&](uint32_t oldStart, uint32_t oldEnd) {
        // Passed over: references of changed nodes and of the nodes around this one.
        while (next < old.size() &&
               (old[next].startByte < oldStart || (old[next].startByte == oldStart && old[next].endByte > oldEnd))) {
            ++next;
        }
        for (; next < old.size() && old[next].startByte < oldEnd && old[next].endByte <= oldEnd; ++next) {
            InlineReference& reference = old[next];
            if (reference.startByte >= change.oldEnd) {
                reference.startByte = change.newByte(reference.startByte);
                reference.endByte = change.newByte(reference.endByte);
                reference.start = change.newPoint(reference.start);
                reference.end = change.newPoint(reference.end);
            }
            inlineReferences_.push_back(std::move(reference));
        }
    };
    const NodeTypeQuery& nodeTypes = parser->referencesNodeTypes();
    region.walk(
        rootNode(),
        [&](TSNode node, TSNode) {
            nodeTypes.forEachCaptureOfNode(node,
                                           [this](const TSQueryCapture& capture) { addInlineReference(capture); });
            return ts_node_end_byte(node) > 0;
        },
        [&](TSNode node, TSNode) {
            keepReferencesBetween(change.oldByte(ts_node_start_byte(node)), change.oldByte(ts_node_end_byte(node)));
        },
        keepReferencesBetween);
}

// A short inner environment without a body can refer to nothing and is left out.
void DialectedZantherDocument::addInlineReference(const TSQueryCapture& capture) {
    static const SymbolSet shortEnvironment{tree_sitter_zanther(), {"short_inner_environment"}};
    static const SymbolSet hashEnd{tree_sitter_zanther(), {"verbose_inner_environment_hash_end"}};
    const TSNode node = capture.node;
    const auto add = [this, node](std::string typeName, TSNode text) {
        inlineReferences_.push_back({std::move(typeName), getNodeText(text), ts_node_start_byte(node),
                                     ts_node_end_byte(node), ts_node_start_point(text), ts_node_end_point(text)});
    };
    if (!shortEnvironment.contains(node)) {
        add(hashEnd.contains(node) ? "#" : "@", node);
        return;
    }
    // The first type and the first body among its children.
    static const SymbolSet typeSymbol{tree_sitter_zanther(), {"short_inner_environment_type"}};
    static const SymbolSet bodySymbol{tree_sitter_zanther(), {"short_inner_environment_body"}};
    std::optional<TSNode> type;
    std::optional<TSNode> body;
    const uint32_t count = ts_node_child_count(node);
    for (uint32_t i = 0; i < count && !(type && body); ++i) {
        const TSNode child = ts_node_child(node, i);
        if (!type && typeSymbol.contains(child)) {
            type = child;
        } else if (!body && bodySymbol.contains(child)) {
            body = child;
        }
    }
    if (body) {
        add(type ? getNodeText(*type) : std::string(), *body);
    }
}

void DialectedZantherDocument::indexTextHashes() const {
    if (textHashesCurrent_) {
        return;
    }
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
    textHashesCurrent_ = true;
}

bool DialectedZantherDocument::mayHoldText(std::string_view text) const {
    indexTextHashes();
    return std::binary_search(textHashes_.begin(), textHashes_.end(), std::hash<std::string_view>()(text));
}

std::vector<Referencable> DialectedZantherDocument::getReferencablesBy(const std::string& typeName) const {
    if (referencingTypeNames_.count(typeName) == 0) {
        return {};
    }
    const auto found = referencablesByTypeName.find(typeName);
    return found == referencablesByTypeName.end() ? std::vector<Referencable>() : found->second.toVector();
}

const RepeatedList<std::string>& DialectedZantherDocument::getReferencableTextsBy(const std::string& typeName) const {
    static const RepeatedList<std::string> none;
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
            locations.push_back(locationOf(uri, place.start, place.end, 0));
        }
    }
    return locations;
}
