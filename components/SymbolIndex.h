// What the outline, workspace symbols and the checks need to know about each
// document, gathered once per version of its text: its structures, meta
// fields, labels, reference sites and includes, with UTF-16 ranges. Per
// project it keeps a table of labels by key and text, so that resolving a
// reference is one hash lookup.
//
// The index follows the registry lazily: every lookup first compares each
// registered document of the project with the version it indexed (one probe
// per document, no tree is read) and re-indexes only the documents whose
// text changed, so loads, changes, renames and deletions all reach it
// without the registry telling it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bindings/protocol.h"

class ZantherAnalyzer;
class DialectedZantherDocument;
class MetaContext;

// A document part, an object or an explicit outer environment.
struct Structure {
    std::string kind;      // "document_part", "zobject" or "outer_environment"
    std::string typeName;  // as written: "Chapter", "Theorem", "proof"
    std::string title;     // document parts only
    Range range;           // the whole structure
    Range nameRange;       // the type name (and a part's title)
    Range typeRange;       // the type name alone
    int parent = -1;       // index of the enclosing structure, or -1
    const MetaContext* metaBlock = nullptr;
};

// A `key: value` pair of a meta block whose value is a scalar or a flow
// collection (at any depth), texts as written (quotes kept).
struct IndexedField {
    const MetaContext* metaBlock;
    std::string key;
    std::string value;
    Range keyRange;
    Range valueRange;
};

// A key of a meta block's own mapping (not of a mapping nested in a value),
// whatever its value, as written.
struct MetaKey {
    const MetaContext* metaBlock;
    std::string key;
    Range range;
};

// A place that may refer to a label: a short inner environment's body (under
// its type name), the name after "#" or "@", or a meta value (under its key).
struct ReferenceSite {
    std::string typeName;
    std::string text;
    Range range;
    Range lineRange;  // for a meta field, from its key to the end of its value
};

// The type name of an inner environment, for the dialect check.
struct InlineType {
    std::string name;
    Range range;
};

struct Include {
    std::string fileName;
    Range range;
};

struct IndexedDocument {
    const DialectedZantherDocument* document = nullptr;
    uint64_t generation = 0;
    uint64_t round = 0;
    std::string path;  // a rename moves a document without changing its text
    std::string uri;
    std::vector<Structure> structures;  // document order, parents first
    std::vector<IndexedField> fields;   // meta-block order, then match order
    std::vector<size_t> labels;         // indices into `fields` of the labels
    std::vector<MetaKey> metaKeys;      // meta-block order, then key order
    std::vector<ReferenceSite> references;
    std::vector<InlineType> inlineTypes;
    std::vector<Include> includes;
    std::string labelSignature;  // what other documents' diagnostics depend on
};

// One label in a project's table.
struct LabelEntry {
    const IndexedDocument* document;
    size_t field;

    const IndexedField& indexed() const { return document->fields[field]; }
};

struct ProjectIndex {
    std::unordered_map<const DialectedZantherDocument*, std::unique_ptr<IndexedDocument>> documents;
    // key + "\n" + text -> the labels declared so, in indexing order.
    std::unordered_map<std::string, std::vector<LabelEntry>> labels;
    uint64_t labelsVersion = 0;

    const std::vector<LabelEntry>* labelsOf(const std::string& key, const std::string& text) const;
    // The index of a document of this project, as it stands (no syncing).
    const IndexedDocument* find(const DialectedZantherDocument* document) const;
};

class SymbolIndex {
public:
    explicit SymbolIndex(ZantherAnalyzer* analyzer) : analyzer(analyzer) {}

    // The current index of a registered document and of its project; null
    // for a document the registry does not hold. Each call brings the
    // project up to date: a request that reads several documents calls
    // `projectOf` once and then `ProjectIndex::find`.
    const IndexedDocument* document(const DialectedZantherDocument* document);
    const ProjectIndex* projectOf(const DialectedZantherDocument* document);
    // Every project, each brought up to date.
    const std::unordered_map<std::string, ProjectIndex>& allProjects();

    // The project key the registry files the document under ("" for none).
    std::string projectKeyOf(const DialectedZantherDocument* document) const;

private:
    ProjectIndex& syncProject(const std::string& projectKey);
    void reindex(ProjectIndex& project, IndexedDocument& indexed, const DialectedZantherDocument* document);
    void addLabels(ProjectIndex& project, const IndexedDocument& indexed);
    void removeLabels(ProjectIndex& project, const IndexedDocument& indexed);

    ZantherAnalyzer* analyzer;
    std::unordered_map<std::string, ProjectIndex> projects_;
    uint64_t round_ = 0;
};

// Whether `metaBlock` belongs to a structure that a reference target
// restricted to `wantedType` and `wantedName` may name (empty: any).
bool structureMatches(const std::string& wantedType, const std::string& wantedName, const MetaContext& metaBlock);
