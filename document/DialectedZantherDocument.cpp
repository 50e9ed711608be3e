#include "document/DialectedZantherDocument.h"

#include <algorithm>
#include <array>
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

bool sameExtent(TSNode a, TSNode b) {
    return ts_node_start_byte(a) == ts_node_start_byte(b) && ts_node_end_byte(a) == ts_node_end_byte(b);
}

// The key and value flow nodes of a block mapping pair, either null when
// missing or of another type.
struct PairParts {
    TSNode key;
    TSNode value;
};

PairParts partsOf(TSNode pair) {
    const FieldSymbols& symbols = fieldSymbols();
    return {ts_node_child_by_field_id(pair, symbols.key), ts_node_child_by_field_id(pair, symbols.value)};
}

// The field a pair with `parts` holds when its key is a scalar and its value
// a flow node.
std::optional<MetaField> metaFieldOf(const PairParts& parts) {
    const FieldSymbols& symbols = fieldSymbols();
    if (ts_node_is_null(parts.key) || ts_node_is_null(parts.value) || !symbols.flowNode.contains(parts.key) ||
        !symbols.flowNode.contains(parts.value)) {
        return std::nullopt;
    }
    const std::optional<TSNode> scalar = keyScalarOf(parts.key);
    return scalar ? std::optional<MetaField>(MetaField{*scalar, parts.value}) : std::nullopt;
}

// The mapping a meta block's YAML tree holds at its top: stream > document >
// block_node > block_mapping; nothing when the block is not a mapping.
std::optional<TSNode> ownMappingOf(const TSTree* tree) {
    static const std::array<SymbolSet, 3> path{SymbolSet{tree_sitter_yaml(), {"document"}},
                                               SymbolSet{tree_sitter_yaml(), {"block_node"}},
                                               SymbolSet{tree_sitter_yaml(), {"block_mapping"}}};
    TSNode node = ts_tree_root_node(tree);
    for (const SymbolSet& type : path) {
        const uint32_t count = ts_node_child_count(node);
        uint32_t i = 0;
        while (i < count && !type.contains(ts_node_child(node, i))) {
            ++i;
        }
        if (i == count) {
            return std::nullopt;
        }
        node = ts_node_child(node, i);
    }
    return node;
}

// Walks one meta block's YAML tree in document order, reusing `cursor` from
// block to block, and passes each pair that the meta-field query matches to
// `addField(field)`, and the key of each other pair of the block's own
// mapping (`ownMapping`) to `addOtherOwnKey(key)`. A field of the own
// mapping is its own field when its key is the key as written (no anchor or
// tag). A flow node, and so a field, holds no block mapping, unless an error
// inside it hides one there.
template <typename AddField, typename AddOtherOwnKey>
void walkMetaFields(const TSTree* tree, std::optional<TSNode> ownMapping, TSTreeCursor& cursor, AddField&& addField,
                    AddOtherOwnKey&& addOtherOwnKey) {
    const FieldSymbols& symbols = fieldSymbols();
    ts_tree_cursor_reset(&cursor, ts_tree_root_node(tree));
    // The depth of the cursor's node below the root, and that of the own
    // mapping's children while the cursor is inside it (else 0).
    uint32_t depth = 0;
    uint32_t ownChildren = 0;
    for (;;) {
        const TSNode node = ts_tree_cursor_current_node(&cursor);
        // Below a field without errors, only its flow nodes.
        bool leaf = symbols.flowNode.contains(node);
        if (symbols.pair.contains(node)) {
            const PairParts parts = partsOf(node);
            const std::optional<MetaField> field = metaFieldOf(parts);
            leaf = field.has_value();
            const bool ownKey = depth == ownChildren && !ts_node_is_null(parts.key);
            const bool asWritten = field && ownKey && sameExtent(field->key, parts.key);
            if (field) {
                addField(*field, asWritten);
            }
            if (ownKey && !asWritten) {
                addOtherOwnKey(parts.key);
            }
        }
        const bool enter = !leaf || ts_node_has_error(node);
        if (enter && ts_tree_cursor_goto_first_child(&cursor)) {
            ++depth;
            if (ownMapping && node.id == ownMapping->id) {
                ownChildren = depth;
            }
            continue;
        }
        while (!ts_tree_cursor_goto_next_sibling(&cursor)) {
            if (!ts_tree_cursor_goto_parent(&cursor)) {
                return;
            }
            if (--depth < ownChildren) {
                ownChildren = 0;
            }
        }
    }
}

// Whether a value of `metaBlock` can be what `reference` points to.
bool structureFits(const Reference& reference, const MetaContext& metaBlock) {
    return (reference.structureType.empty() || reference.structureType == metaBlock.structureType) &&
           (reference.structureName.empty() || reference.structureName == metaBlock.structureName);
}

Location locationOf(const std::string& uri, TSPoint start, TSPoint end) {
    return Location(uri, Range(Position(start.row, start.column), Position(end.row, end.column)));
}

}  // namespace

DialectedZantherDocument::DialectedZantherDocument(const std::filesystem::path& path, Parser* parser,
                                                   DialectManager* dialectManager)
    : ZantherDocument(path, parser, true), dialectManager(dialectManager) {
    // Each meta block is parsed, indexed and released in turn, so that the
    // next block's tree is made in the memory the last one freed. A loaded
    // document does not join the documents keeping their trees: loading
    // threads never touch that list.
    index();
    metaTreesLater_ = false;
}

DialectedZantherDocument::~DialectedZantherDocument() = default;

// An edited document keeps its YAML trees while it is among the documents
// used last: the next keystroke re-parses only the blocks it changes.
void DialectedZantherDocument::updateSource(std::string& text) {
    ZantherDocument::updateSource(text);
    if (changedRegion_) {
        updateIndex(*changedRegion_);
    } else {
        index();
    }
    keepMetaTrees();
}

// The labels come from the meta blocks' fields: while every block is kept in
// its place, under the same structure, they are those already indexed.
void DialectedZantherDocument::updateIndex(const ChangedRegion& region) {
    std::vector<std::vector<MetaPair>> oldFields = std::move(fieldsByBlock_);
    std::vector<OtherOwnKey> oldOwnKeys = std::move(otherOwnKeys_);
    fieldsByBlock_.clear();
    fieldsByBlock_.reserve(metaBlocks.size());
    otherOwnKeys_.clear();
    TSTreeCursor cursor = ts_tree_cursor_new(rootNode());
    auto key = oldOwnKeys.begin();
    for (size_t block = 0; block < metaBlocks.size(); ++block) {
        const size_t origin = metaBlockOrigins_[block];
        if (origin == parsedAnew) {
            fieldsByBlock_.push_back(fieldsOf(block, cursor, otherOwnKeys_));
            continue;
        }
        // Moving the vector keeps its pairs where they are, and so the
        // referencables that point to them while the blocks are kept.
        fieldsByBlock_.push_back(std::move(oldFields[origin]));
        // Kept blocks keep their order: the old keys are passed once.
        while (key != oldOwnKeys.end() && key->block < origin) {
            ++key;
        }
        for (; key != oldOwnKeys.end() && key->block == origin; ++key) {
            otherOwnKeys_.push_back(std::move(*key));
            otherOwnKeys_.back().block = static_cast<uint32_t>(block);
        }
    }
    ts_tree_cursor_delete(&cursor);
    const std::vector<size_t> origins = std::exchange(metaBlockOrigins_, std::vector<size_t>());
    if (parser->referencesNodeTypes().simple()) {
        updateInlineReferences(region);
    } else {
        indexInlineReferences(std::nullopt);
    }
    if (!metaBlocksKept_ && !renewReferencablesInPlace(oldFields, origins)) {
        indexReferencables(dialectManager->getReferencingTypeNames());
    }
    replacedMetaBlocks_.clear();
    textHashesCurrent_ = false;
}

// Blocks parsed anew in place of old ones, each under the same structure
// and with the same keys in the same order as the block it replaced, leave
// every referencable where it was (a value typed into changes no more):
// only the blocks, pairs and value texts they point to are renewed.
bool DialectedZantherDocument::renewReferencablesInPlace(const std::vector<std::vector<MetaPair>>& oldFields,
                                                         const std::vector<size_t>& origins) {
    if (!keptMetaBlocksInPlace_ || replacedMetaBlocks_.size() != metaBlocks.size() ||
        origins.size() != metaBlocks.size()) {
        return false;
    }
    const auto sameKey = [](const MetaPair& a, const MetaPair& b) { return a.keyText == b.keyText; };
    std::vector<size_t> replaced;
    for (size_t block = 0; block < metaBlocks.size(); ++block) {
        if (origins[block] != parsedAnew) {
            continue;
        }
        const MetaContext* before = replacedMetaBlocks_[block].get();
        if (before == nullptr || before->structureType != metaBlocks[block]->structureType ||
            before->structureName != metaBlocks[block]->structureName ||
            !std::equal(oldFields[block].begin(), oldFields[block].end(), fieldsByBlock_[block].begin(),
                        fieldsByBlock_[block].end(), sameKey)) {
            return false;
        }
        replaced.push_back(block);
    }
    for (size_t index = 0; index < referencables_.size(); ++index) {
        const auto& [metaBlock, pair] = referencables_[index];
        const auto block = std::find_if(replaced.begin(), replaced.end(), [&, metaBlock = metaBlock](size_t block) {
            return replacedMetaBlocks_[block].get() == metaBlock;
        });
        if (block != replaced.end()) {
            const MetaPair& renewed = fieldsByBlock_[*block][static_cast<size_t>(pair - oldFields[*block].data())];
            referencables_[index] = {metaBlocks[*block].get(), &renewed};
            referencableTexts_[index] = renewed.valueText;
        }
    }
    return true;
}

void DialectedZantherDocument::index() {
    index(std::exchange(referenceCaptures_, std::nullopt));
}

void DialectedZantherDocument::index(std::optional<std::vector<TSQueryCapture>> references) {
    referencingTypeNames_.clear();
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
    referencablesByTypeName.clear();
    indexedReferences_.clear();
    referencables_.clear();
    referencableTexts_.clear();
    // Each pair by its number in document order, and the index of its value
    // among the referencables once a name can point to it.
    struct Field {
        MetaContext* metaBlock;
        const MetaPair* pair;
        uint32_t number;
    };
    std::unordered_map<std::string, std::vector<Field>> fieldsByKey;
    uint32_t pairs = 0;
    for (size_t block = 0; block < metaBlocks.size(); ++block) {
        for (const MetaPair& field : fieldsByBlock_[block]) {
            fieldsByKey[field.keyText].push_back({metaBlocks[block].get(), &field, pairs++});
        }
    }
    std::vector<uint32_t> indexOfPair(pairs, UINT32_MAX);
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
        std::vector<uint32_t> found;
        for (const size_t position : positions) {
            const Reference& reference = listing->declared[position];
            if (std::find(indexedReferences_.begin(), indexedReferences_.end(), reference) ==
                indexedReferences_.end()) {
                indexedReferences_.push_back(reference);
            }
            for (const Field& field : fieldsByKey.at(reference.metaKey)) {
                if (!structureFits(reference, *field.metaBlock)) {
                    continue;
                }
                uint32_t& index = indexOfPair[field.number];
                if (index == UINT32_MAX) {
                    index = static_cast<uint32_t>(referencables_.size());
                    referencables_.emplace_back(field.metaBlock, field.pair);
                    referencableTexts_.push_back(field.pair->valueText);
                }
                found.push_back(index);
            }
        }
        if (!found.empty()) {
            const size_t passes = listing->listings * listing->listings;
            referencablesByTypeName[name] = RepeatedList<uint32_t>(std::move(found), passes);
        }
    }
    referencables_.shrink_to_fit();
    referencableTexts_.shrink_to_fit();
    indexedReferences_.shrink_to_fit();
}

void DialectedZantherDocument::indexMetaFields() {
    fieldsByBlock_.clear();
    fieldsByBlock_.reserve(metaBlocks.size());
    otherOwnKeys_.clear();
    TSTreeCursor cursor = ts_tree_cursor_new(rootNode());
    for (size_t block = 0; block < metaBlocks.size(); ++block) {
        fieldsByBlock_.push_back(fieldsOf(block, cursor, otherOwnKeys_));
    }
    ts_tree_cursor_delete(&cursor);
}

std::vector<MetaPair> DialectedZantherDocument::fieldsOf(size_t index, TSTreeCursor& cursor,
                                                         std::vector<OtherOwnKey>& otherOwnKeys) const {
    const MetaContext& metaBlock = *metaBlocks[index];
    const TSTree* tree = metaTreesLater_ ? parseMetaTree(metaBlock) : metaTree(metaBlock);
    std::vector<MetaPair> pairs;
    walkMetaFields(
        tree, ownMappingOf(tree), cursor,
        [&](const MetaField& field, bool ownKey) {
            pairs.push_back({getMetaNodeText(&metaBlock, field.key), getMetaNodeText(&metaBlock, field.value),
                             ts_node_start_point(field.key), ts_node_end_point(field.key),
                             ts_node_start_point(field.value), ts_node_end_point(field.value),
                             ts_node_start_byte(field.key), ts_node_start_byte(field.value), ownKey});
        },
        [&](TSNode key) {
            otherOwnKeys.push_back({static_cast<uint32_t>(index), getMetaNodeText(&metaBlock, key),
                                    ts_node_start_point(key), ts_node_end_point(key), ts_node_start_byte(key)});
        });
    pairs.shrink_to_fit();
    if (metaTreesLater_) {
        metaBlock.tree.reset();
    }
    return pairs;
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
                reference.textStartByte = change.newByte(reference.textStartByte);
                reference.typeStartByte = change.newByte(reference.typeStartByte);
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
    const auto add = [this, node](TSNode text, uint32_t typeStart, uint32_t typeEnd, char shorthand) {
        const uint32_t textStart = ts_node_start_byte(text);
        inlineReferences_.push_back({ts_node_start_byte(node), ts_node_end_byte(node), textStart,
                                     ts_node_end_byte(text) - textStart, ts_node_start_point(text),
                                     ts_node_end_point(text), typeStart, typeEnd - typeStart, shorthand});
    };
    if (!shortEnvironment.contains(node)) {
        add(node, 0, 0, hashEnd.contains(node) ? '#' : '@');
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
        add(*body, type ? ts_node_start_byte(*type) : 0, type ? ts_node_end_byte(*type) : 0, 0);
    }
}

void DialectedZantherDocument::indexTextHashes() const {
    if (textHashesCurrent_) {
        return;
    }
    textHashes_.clear();
    const std::hash<std::string_view> hash;
    for (const std::vector<MetaPair>& fields : fieldsByBlock_) {
        for (const MetaPair& field : fields) {
            textHashes_.push_back(hash(field.valueText));
        }
    }
    for (const InlineReference& place : inlineReferences_) {
        textHashes_.push_back(hash(textOf(place)));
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
    std::vector<Referencable> listed;
    for (const uint32_t index : referencableIndicesOf(typeName)) {
        listed.push_back(referencables_[index]);
    }
    return listed;
}

const RepeatedList<uint32_t>& DialectedZantherDocument::referencableIndicesOf(const std::string& typeName) const {
    static const RepeatedList<uint32_t> none;
    if (referencingTypeNames_.count(typeName) == 0) {
        return none;
    }
    const auto found = referencablesByTypeName.find(typeName);
    return found == referencablesByTypeName.end() ? none : found->second;
}

std::optional<Referencable> DialectedZantherDocument::findReferencable(const std::vector<Reference>& references,
                                                                       const std::string& value) const {
    if (!mayHoldText(value)) {
        return std::nullopt;
    }
    for (const Reference& reference : references) {
        if (std::find(indexedReferences_.begin(), indexedReferences_.end(), reference) == indexedReferences_.end()) {
            continue;
        }
        for (size_t block = metaBlocks.size(); block-- > 0;) {
            const std::vector<MetaPair>& pairs = fieldsByBlock_[block];
            for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
                if (pair->valueText == value && pair->keyText == reference.metaKey &&
                    structureFits(reference, *metaBlocks[block])) {
                    return Referencable(metaBlocks[block].get(), &*pair);
                }
            }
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
        for (const MetaPair& field : fieldsByBlock_[block]) {
            if (field.valueText != value || !refersUnderMetaKey(field.keyText, metaKey)) {
                continue;
            }
            if (const std::optional<TextSpan> extent = metaExtent(*metaBlocks[block], field.valueSpan(), value)) {
                locations.push_back(locationOf(uri, extent->start, extent->end));
            }
        }
    }
    for (const InlineReference& place : inlineReferences_) {
        if (textOf(place) == value && refersUnderMetaKey(typeNameOf(place), metaKey)) {
            locations.push_back(locationOf(uri, place.start, place.end));
        }
    }
    return locations;
}
