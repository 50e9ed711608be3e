/*
 * Checks one indexed document against the labels of its project and the files on disk. Three
 * passes run in turn over its references, its own labels and its includes, and append to one list,
 * so the result is grouped by pass and the caller has to sort it for document order. Label
 * problems are warnings, while an include that cannot be followed is an error.
 */
#include "components/ReferenceChecker.h"

#include <filesystem>
#include <system_error>

#include "analyzer/ZantherAnalyzer.h"
#include "components/Linker.h"
#include "components/SymbolIndex.h"
#include "dialect/DialectManager.h"
#include "document/DialectedZantherDocument.h"

namespace fs = std::filesystem;

// The checks read the symbol index; no query runs per request.
const QueryTable ReferenceChecker::queryStringsByName = {};

namespace {

const char* const diagnosticSource = "zanther";

Diagnostic diagnosticAt(const Range& range, std::string message, DiagnosticSeverity severity) {
    return Diagnostic(range, std::move(message), diagnosticSource, severity);
}

// Whether some label of the project answers a reference to `text` under one
// of `targets`.
bool resolves(const ProjectIndex& project, const std::vector<Reference>& targets, const std::string& text) {
    // One match is enough, but it must fit twice: the label stands under the target's meta key
    // with this text, and the structure carrying it has the target's type and name. The same text
    // on another kind of structure does not count.
    for (const Reference& target : targets) {
        const std::vector<LabelEntry>* labels = project.labelsOf(target.metaKey, text);
        if (labels == nullptr) {
            continue;
        }
        for (const LabelEntry& label : *labels) {
            if (structureMatches(target.structureType, target.structureName, *label.indexed().metaBlock)) {
                return true;
            }
        }
    }
    return false;
}

// Where another declaration stands, as a reader finds it: the document's
// path below `folder` (or in full) and the line, counted from 1.
std::string placeOf(const LabelEntry& label, const fs::path& folder) {
    const fs::path& path = label.document->document->documentPath;
    // With folder /w, the path /w/a/b is shown as a/b, while /x/c would become ../x/c and is shown
    // in full. An empty result means that no relative path exists.
    fs::path shown = folder.empty() ? path : path.lexically_relative(folder);
    if (shown.empty() || *shown.begin() == "..") {
        shown = path;
    }
    return shown.string() + ":" + std::to_string(label.indexed().valueRange.start.line + 1);
}

}  // namespace

ReferenceChecker::ReferenceChecker(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

std::vector<Diagnostic> ReferenceChecker::check(const IndexedDocument& indexed, const ProjectIndex& project,
                                                const fs::path& projectFolder) {
    std::vector<Diagnostic> diagnostics;
    const DialectedZantherDocument& document = *indexed.document;
    const auto& targetsByName = document.dialectManager->referencesByTypeName;
    for (const ReferenceSite& site : indexed.references) {
        const auto targets = targetsByName.find(site.typeName);
        if (targets == targetsByName.end() || targets->second.empty()) {
            continue;  // ".emph:word" names no label
        }
        if (!resolves(project, targets->second, site.text)) {
            diagnostics.push_back(
                diagnosticAt(site.range, "Undefined label '" + site.text + "'", DiagnosticSeverity::Warning));
        }
    }

    for (const size_t index : indexed.labels) {
        const IndexedField& field = indexed.fields[index];
        // The lookup is dereferenced unchecked because the project's index holds at least this
        // very label; that is why both arguments must be current.
        const std::vector<LabelEntry>& declarations = *project.labelsOf(field.key, field.value);
        for (const LabelEntry& other : declarations) {
            // Skips the label itself. Documents are compared by address, so `indexed` must be the
            // project's own object: with a copy, each label would be reported as its own
            // duplicate.
            if (other.document == &indexed && other.field == index) {
                continue;
            }
            diagnostics.push_back(
                diagnosticAt(field.valueRange,
                             "Duplicate label '" + field.value + "': also declared at " + placeOf(other, projectFolder),
                             DiagnosticSeverity::Warning));
            // One warning per label is enough. If a, b and c declare the same label in that order,
            // a names b, while b and c both name a.
            break;
        }
    }

    // The includes that links and go to definition cannot follow.
    const fs::path documentFolder = document.documentPath.parent_path();
    for (const Include& include : indexed.includes) {
        if (Linker::resolveInclude(document, include.fileName)) {
            continue;
        }
        std::error_code error;
        // Only chooses the wording, as the include has already failed to resolve. The error_code
        // overload does not throw; a failed query yields false and reads as "does not exist".
        const bool exists = fs::exists(documentFolder / include.fileName, error);
        diagnostics.push_back(diagnosticAt(
            include.range, "Included file '" + include.fileName + (exists ? "' is not a file" : "' does not exist"),
            DiagnosticSeverity::Error));
    }
    return diagnostics;
}
