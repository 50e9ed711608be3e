/*
 * Keeps an index per project of its documents' fields, labels, references, structures and
 * includes. Asking for a document or its project goes through syncProject, which rebuilds the
 * documents that are new or changed and drops those that left. A rebuild takes the old labels out
 * of the project's shared label table, lets a DocumentIndexer refill the entry, then puts the new
 * labels in. Label entries point at indexed documents, which point into the documents' meta
 * blocks, so the order of removal and reset matters. labelsVersion tells users of the index when
 * the set of labels has changed.
 */
#include "components/SymbolIndex.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "analyzer/ZantherAnalyzer.h"
#include "dialect/DialectManager.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

namespace {

// Tree-sitter counts columns in UTF-8 bytes, the protocol in UTF-16 units. After one "é" at the
// start of a line the byte column is 2 but the character is 1.
Position toUtf16(const ZantherDocument& document, TSPoint point) {
    return document.utf8ToUtf16Mapping->utf8ToUtf16(point.row, point.column);
}

Range rangeOf(const ZantherDocument& document, TSNode node) {
    return Range(toUtf16(document, ts_node_start_point(node)), toUtf16(document, ts_node_end_point(node)));
}

// The node type of a structure whose outline entry and dialect check we
// keep, with the type of its type-name child; nothing for other nodes.
const char* typeNameChildOf(std::string_view nodeType, const char** kind) {
    if (nodeType == "document_part") {
        *kind = "document_part";
        return "document_part_type";
    }
    if (nodeType == "zobject") {
        *kind = "zobject";
        return "zobject_type";
    }
    // Both node types are reported as one kind, so users of the index need not tell classic from
    // fragile environments.
    if (nodeType == "classic_outer_environment" || nodeType == "fragile_outer_environment") {
        *kind = "outer_environment";
        return "outer_environment_type";
    }
    // `kind` is left untouched here, so callers may read it only after a non-null result.
    return nullptr;
}

// The meta-key restrictions of every target the dialect names, by meta key.
std::unordered_map<std::string, std::vector<Reference>> targetsByMetaKey(const DialectManager* dialectManager) {
    std::unordered_map<std::string, std::vector<Reference>> targets;
    // Without a dialect no meta key is a target, so no field becomes a label; indexing still goes
    // on.
    if (dialectManager == nullptr) {
        return targets;
    }
    std::unordered_set<Reference> seen;
    for (const auto& [name, references] : dialectManager->referencesByTypeName) {
        for (const Reference& reference : references) {
            // Several type names may refer to the same target. It is stored the first time it is
            // seen, which keeps the lists that are scanned for each field short.
            if (seen.insert(reference).second) {
                targets[reference.metaKey].push_back(reference);
            }
        }
    }
    return targets;
}

// Fills one fresh IndexedDocument from one document. It holds references to both and is meant to
// live just for the call of run().
class DocumentIndexer {
public:
    DocumentIndexer(const DialectedZantherDocument& document, IndexedDocument& indexed)
        : document(document), indexed(indexed) {}

    void run() {
        indexed.uri = utils::pathToUri(document.documentPath);
        // The order matters: indexFields fills the fields that the label pass reads, and the
        // offset table through which addStructure finds a structure's meta block.
        indexFields();
        indexLabelsAndFieldReferences();
        indexTree();
    }

private:
    // From the document's own index of its meta blocks, so that no YAML
    // tree is parsed again.
    void indexFields() {
        const std::vector<std::vector<MetaPair>>& pairs = document.metaPairs();
        const std::vector<OtherOwnKey>& otherOwnKeys = document.otherOwnKeys();
        // This iterator moves forward alongside the block loop and never goes back, so it needs
        // otherOwnKeys sorted by block index. An entry out of order would stop it, and the keys
        // after it would be lost.
        auto otherOwnKey = otherOwnKeys.begin();
        for (size_t block = 0; block < document.metaBlocks.size(); ++block) {
            const MetaContext& metaBlock = *document.metaBlocks[block];
            metaBlocksByOffset[metaBlock.byteOffset] = &metaBlock;
            // Marks where this block's keys begin, so that the sort below leaves the keys of
            // earlier blocks alone.
            const size_t firstKey = indexed.metaKeys.size();
            // A field or key whose place is not found in the text is left out.
            for (const MetaPair& pair : pairs[block]) {
                const std::optional<Range> keyRange = document.metaRange(metaBlock, pair.keySpan(), pair.keyText);
                const std::optional<Range> valueRange =
                    document.metaRange(metaBlock, pair.valueSpan(), pair.valueText);
                // Both places are needed. When just the value is not found, the key is dropped
                // too, even from metaKeys.
                if (!keyRange || !valueRange) {
                    continue;
                }
                // The entry keeps a pointer to the document's MetaContext, so it may be followed
                // only while the document still has the meta blocks it was indexed from.
                indexed.fields.push_back({&metaBlock, pair.keyText, pair.valueText, *keyRange, *valueRange});
                if (pair.ownKey) {
                    indexed.metaKeys.push_back({&metaBlock, pair.keyText, *keyRange});
                }
            }
            for (; otherOwnKey != otherOwnKeys.end() && otherOwnKey->block == block; ++otherOwnKey) {
                if (const std::optional<Range> range =
                        document.metaRange(metaBlock, otherOwnKey->span(), otherOwnKey->text)) {
                    indexed.metaKeys.push_back({&metaBlock, otherOwnKey->text, *range});
                }
            }
            std::sort(indexed.metaKeys.begin() + static_cast<std::ptrdiff_t>(firstKey), indexed.metaKeys.end(),
                      [](const MetaKey& a, const MetaKey& b) {
                          return std::make_pair(a.range.start.line, a.range.start.character) <
                                 std::make_pair(b.range.start.line, b.range.start.character);
                      });
        }
    }

    void indexLabelsAndFieldReferences() {
        const DialectManager* dialectManager = document.dialectManager;
        const auto targets = targetsByMetaKey(dialectManager);
        for (size_t i = 0; i < indexed.fields.size(); ++i) {
            const IndexedField& field = indexed.fields[i];
            const auto byKey = targets.find(field.key);
            if (byKey != targets.end()) {
                for (const Reference& target : byKey->second) {
                    // A matching key is not enough: the block must also belong to a structure of
                    // the type and name that the target asks for.
                    if (structureMatches(target.structureType, target.structureName, *field.metaBlock)) {
                        // Labels are positions in `fields`, not copies. The break keeps a field
                        // that fits several targets from being listed twice.
                        indexed.labels.push_back(i);
                        break;
                    }
                }
            }
            // A field whose key is itself a referencing type name points at a label elsewhere.
            // This is checked apart from the label test, so one field can be both.
            if (dialectManager != nullptr && dialectManager->referencesByTypeName.count(field.key) != 0) {
                // The first range covers the value alone, the second the whole field from its key
                // to the end of its value.
                indexed.references.push_back(
                    {field.key, field.value, field.valueRange, Range(field.keyRange.start, field.valueRange.end)});
            }
        }
    }

    void indexTree() {
        // The structures that enclose the node being visited: (end byte, index).
        std::vector<std::pair<uint32_t, int>> open;
        walkTree(document.rootNode(), [&](TSNode node, TSNode) {
            // End bytes are exclusive, so a structure ending at byte 50 no longer encloses a node
            // starting at 50. With structures at 0-100 and 20-50 open, such a node pops the second
            // and gets the first as its parent. This relies on nodes arriving in document order,
            // parents before children.
            while (!open.empty() && open.back().first <= ts_node_start_byte(node)) {
                open.pop_back();
            }
            const std::string_view type = ts_node_type(node);
            // A name not typed yet (a missing node) is a syntax error, and no
            // reference or type of its own.
            if (type == "meta_block" || ts_node_is_missing(node)) {
                // Meta blocks need no visit here, as indexFields has already read their fields.
                return false;
            }
            const char* kind = nullptr;
            if (const char* typeChild = typeNameChildOf(type, &kind)) {
                // The parent is read before the node itself is pushed, otherwise it would become
                // its own parent; -1 marks a structure at the top level.
                addStructure(node, kind, typeChild, open.empty() ? -1 : open.back().second);
                // addStructure appends exactly one structure on each call, so the last index is
                // this node's. An index stays valid when the vector grows, which a pointer would
                // not.
                open.emplace_back(ts_node_end_byte(node), static_cast<int>(indexed.structures.size() - 1));
            } else if (type == "short_inner_environment") {
                addShortInnerEnvironment(node);
            } else if (type == "verbose_inner_environment_hash_end" || type == "verbose_inner_environment_at_end") {
                const Range range = rangeOf(document, node);
                // These references have no type name, so the sign that introduces them serves as
                // the key. With no key text to include, both ranges are the same.
                indexed.references.push_back({type == "verbose_inner_environment_hash_end" ? "#" : "@",
                                              document.getNodeText(node), range, range});
            } else if (type == "verbose_inner_environment_type") {
                indexed.inlineTypes.push_back({document.getNodeText(node), rangeOf(document, node)});
            } else if (type == "include") {
                if (const auto fileName = utils::getChild(node, "filename")) {
                    indexed.includes.push_back({document.getNodeText(*fileName), rangeOf(document, *fileName)});
                }
            }
            return true;
        });
    }

    void addStructure(TSNode node, const char* kind, const char* typeChild, int parent) {
        Structure structure;
        structure.kind = kind;
        structure.range = rangeOf(document, node);
        structure.parent = parent;
        const auto typeNode = utils::getChild(node, typeChild);
        if (typeNode) {
            structure.typeName = document.getNodeText(*typeNode);
            structure.typeRange = rangeOf(document, *typeNode);
        } else {
            // Without a type name the range is empty and sits at the start of the structure, so
            // there is still a valid position to show.
            structure.typeRange = Range(structure.range.start, structure.range.start);
        }
        structure.nameRange = structure.typeRange;
        if (const auto title = utils::getChild(node, "document_part_title")) {
            structure.title = document.getNodeText(*title);
            // Only the end moves: a type at characters 1 to 8 and a title ending at 14 give a name
            // range of 1 to 14.
            structure.nameRange.end = rangeOf(document, *title).end;
        }
        if (const auto meta = utils::getChild(node, "meta_block")) {
            // Matches the tree's node to the MetaContext by start byte; a block that the document
            // did not record leaves the pointer null.
            const auto found = metaBlocksByOffset.find(ts_node_start_byte(*meta));
            structure.metaBlock = found == metaBlocksByOffset.end() ? nullptr : found->second;
        }
        indexed.structures.push_back(std::move(structure));
    }

    void addShortInnerEnvironment(TSNode node) {
        const auto typeNode = utils::getChild(node, "short_inner_environment_type");
        if (!typeNode) {
            return;
        }
        const std::string typeName = document.getNodeText(*typeNode);
        indexed.inlineTypes.push_back({typeName, rangeOf(document, *typeNode)});
        const auto body = utils::getChild(node, "short_inner_environment_body");
        // While the body is still missing, the type counts as used but no reference is recorded,
        // so an unfinished environment does not refer to an empty label.
        if (body && !ts_node_is_missing(*body)) {
            const Range range = rangeOf(document, *body);
            indexed.references.push_back({typeName, document.getNodeText(*body), range, range});
        }
    }

    const DialectedZantherDocument& document;
    IndexedDocument& indexed;
    // Filled by indexFields and read by addStructure; the key is the byte offset at which a block
    // starts.
    std::unordered_map<uint32_t, const MetaContext*> metaBlocksByOffset;
};

// The line feed keeps the two parts apart: "ab" with "c" and "a" with "bc" would otherwise give
// the same key. Adding, removing and looking up must all build their keys here.
std::string labelKey(const std::string& key, const std::string& text) {
    return key + "\n" + text;
}

}  // namespace

bool structureMatches(const std::string& wantedType, const std::string& wantedName, const MetaContext& metaBlock) {
    // An empty wanted type or name puts no limit on that part, so two empty strings match every
    // block.
    return (wantedType.empty() || wantedType == metaBlock.structureType) &&
           (wantedName.empty() || wantedName == metaBlock.structureName);
}

const std::vector<LabelEntry>* ProjectIndex::labelsOf(const std::string& key, const std::string& text) const {
    const auto found = labels.find(labelKey(key, text));
    // A list that is found is never empty, because removeLabels erases a list along with its last
    // entry. The pointer holds only until the project's labels next change.
    return found == labels.end() ? nullptr : &found->second;
}

std::string SymbolIndex::projectKeyOf(const DialectedZantherDocument* document) const {
    const auto found = analyzer->documents.find(document->documentPath.string());
    if (found == analyzer->documents.end() || found->second.projects.empty()) {
        return std::string();
    }
    // A document listed in several projects is looked up in the last of them. The empty string
    // returned above stands for a document in no project.
    return found->second.projects.back();
}

const IndexedDocument* ProjectIndex::find(const DialectedZantherDocument* document) const {
    const auto found = documents.find(document);
    return found == documents.end() ? nullptr : found->second.get();
}

const IndexedDocument* SymbolIndex::document(const DialectedZantherDocument* document) {
    const ProjectIndex* project = projectOf(document);
    return project == nullptr ? nullptr : project->find(document);
}

const ProjectIndex* SymbolIndex::projectOf(const DialectedZantherDocument* document) {
    if (document == nullptr) {
        return nullptr;
    }
    const ProjectIndex& project = syncProject(projectKeyOf(document));
    // The project may lack the document, for instance when it is registered nowhere; callers then
    // get null rather than an index without it.
    return project.documents.count(document) == 0 ? nullptr : &project;
}

const std::unordered_map<std::string, ProjectIndex>& SymbolIndex::allProjects() {
    for (const auto& [key, documents] : analyzer->projects) {
        // Syncing comes first, then the loop below drops the projects that the analyzer no longer
        // has.
        syncProject(key);
    }
    for (auto it = projects_.begin(); it != projects_.end();) {
        it = analyzer->projects.count(it->first) == 0 ? projects_.erase(it) : std::next(it);
    }
    return projects_;
}

ProjectIndex& SymbolIndex::syncProject(const std::string& projectKey) {
    ProjectIndex& project = projects_[projectKey];
    // Each sync takes a new number and stamps it on the documents it meets. Whatever still carries
    // an older number afterwards has left the project, and if the project itself is gone, that is
    // all of them.
    const uint64_t round = ++round_;
    const auto registered = analyzer->projects.find(projectKey);
    if (registered != analyzer->projects.end()) {
        for (const std::string& path : registered->second) {
            const DialectedZantherDocument* document = analyzer->getDocument(path);
            if (document == nullptr) {
                continue;
            }
            auto& indexed = project.documents[document];
            if (!indexed) {
                // The object is held by pointer and later refilled in place, so its address stays
                // fixed while label entries refer to it.
                indexed = std::make_unique<IndexedDocument>();
            }
            // Entries are found by the document's address, which another document could take over
            // later, so the generation and path are compared as well.
            if (indexed->document != document || indexed->generation != document->generation ||
                indexed->path != document->documentPath.native()) {
                reindex(project, *indexed, document);
            }
            // Must follow reindex, which resets the whole entry and its round with it; stamped
            // earlier, a fresh document would be swept out below.
            indexed->round = round;
        }
    }
    for (auto it = project.documents.begin(); it != project.documents.end();) {
        if (it->second->round == round) {
            ++it;
            continue;
        }
        if (!it->second->labels.empty()) {
            ++project.labelsVersion;
        }
        // Must come before the erase, or the label table would keep pointers to a destroyed entry.
        removeLabels(project, *it->second);
        it = project.documents.erase(it);
    }
    return project;
}

void SymbolIndex::reindex(ProjectIndex& project, IndexedDocument& indexed, const DialectedZantherDocument* document) {
    // Needs the old fields and labels to find what to remove, so it runs before the reset. It
    // reads only keys and values, not the old meta block pointers, which may no longer be valid.
    removeLabels(project, indexed);
    const std::string oldSignature = std::move(indexed.labelSignature);
    indexed = IndexedDocument();
    indexed.document = document;
    indexed.generation = document->generation;
    indexed.path = document->documentPath.native();
    DocumentIndexer(*document, indexed).run();
    // Must precede the signature: labelsOf then finds at least this document's own entry, so its
    // result can be used below without a null check.
    addLabels(project, indexed);

    // Other documents' diagnostics depend on which labels exist and, for a
    // label declared more than once, on where each declaration stands.
    std::string signature;
    for (const size_t index : indexed.labels) {
        const IndexedField& field = indexed.fields[index];
        signature += field.key + "\t" + field.value + "\t" + field.metaBlock->structureType + "\t" +
                     field.metaBlock->structureName;
        if (project.labelsOf(field.key, field.value)->size() > 1) {
            signature += "\t" + std::to_string(field.valueRange.start.line);
        }
        signature += "\n";
    }
    if (signature != oldSignature) {
        ++project.labelsVersion;
    }
    indexed.labelSignature = std::move(signature);
}

void SymbolIndex::addLabels(ProjectIndex& project, const IndexedDocument& indexed) {
    for (const size_t index : indexed.labels) {
        const IndexedField& field = indexed.fields[index];
        // A label written twice in one document gets two entries, which is how duplicates are
        // seen.
        project.labels[labelKey(field.key, field.value)].push_back(LabelEntry{&indexed, index});
    }
}

void SymbolIndex::removeLabels(ProjectIndex& project, const IndexedDocument& indexed) {
    for (const size_t index : indexed.labels) {
        const IndexedField& field = indexed.fields[index];
        const auto found = project.labels.find(labelKey(field.key, field.value));
        if (found == project.labels.end()) {
            continue;
        }
        auto& entries = found->second;
        // Drops all of this document's entries under the key at once. If the document declares the
        // label twice, the second round finds no list, or one with other documents' entries only,
        // and changes nothing.
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const LabelEntry& entry) { return entry.document == &indexed; }),
                      entries.end());
        if (entries.empty()) {
            project.labels.erase(found);
        }
    }
}
