#include "components/WorkspaceSymbols.h"

#include <algorithm>

#include "analyzer/ZantherAnalyzer.h"
#include "components/SymbolIndex.h"
#include "document/Parser.h"

// Symbols come from the symbol index; no query runs per request.
const QueryTable WorkspaceSymbols::queryStringsByName = {};

namespace {

// ASCII only, and without the locale: this runs for every byte of every label.
bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

char lower(char c) {
    return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isSeparator(char c) {
    return c == '-' || c == '_' || c == ' ' || c == '.' || c == ':' || c == '/' || c == '"' || c == '\'';
}

// Matches `query` greedily from `start` on: every character scores, more so
// at the start of the name or of a word and right after the previous match.
std::optional<int> scoreFrom(std::string_view name, std::string_view query, size_t start) {
    int score = 0;
    size_t matched = 0;
    size_t previous = std::string_view::npos;
    for (size_t i = start; i < name.size() && matched < query.size(); ++i) {
        if (lower(name[i]) != query[matched]) {
            continue;
        }
        int points = 1;
        if (i == 0) {
            points += 6;
        } else if (isSeparator(name[i - 1])) {
            points += 4;
        } else if (isUpper(name[i]) && isLower(name[i - 1])) {
            points += 4;
        }
        if (previous != std::string_view::npos && previous + 1 == i) {
            points += 8;  // a run of the query outweighs scattered word starts
        }
        score += points;
        previous = i;
        ++matched;
    }
    if (matched < query.size()) {
        return std::nullopt;
    }
    return score;
}

struct Candidate {
    int score;
    const IndexedDocument* document;
    size_t field;
};

}  // namespace

WorkspaceSymbols::WorkspaceSymbols(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

std::optional<int> WorkspaceSymbols::matchScore(std::string_view name, std::string_view query) {
    std::string folded(query);
    std::transform(folded.begin(), folded.end(), folded.begin(), lower);
    return matchFolded(name, folded);
}

std::optional<int> WorkspaceSymbols::matchFolded(std::string_view name, std::string_view folded) {
    if (folded.empty()) {
        return 0;
    }
    // The greedy match from the first occurrence of the query's first
    // character can miss a better one further on ("main" in "thm-main"), so
    // a few later starting points are tried as well.
    std::optional<int> best;
    int starts = 0;
    for (size_t i = 0; i < name.size() && starts < 4; ++i) {
        if (lower(name[i]) != folded[0]) {
            continue;
        }
        ++starts;
        const std::optional<int> score = scoreFrom(name, folded, i);
        if (!score) {
            break;  // no later start can match either
        }
        best = std::max(best.value_or(*score), *score);
    }
    if (best && name.size() == folded.size()) {
        *best += 100;  // the whole name, ignoring case
    }
    return best;
}

std::vector<WorkspaceSymbol> WorkspaceSymbols::workspaceSymbols(const std::string& query, size_t limit) {
    std::string folded(query);
    std::transform(folded.begin(), folded.end(), folded.begin(), lower);
    std::vector<Candidate> candidates;
    for (const auto& [key, project] : analyzer->symbolIndex->allProjects()) {
        for (const auto& [document, indexed] : project.documents) {
            for (const size_t field : indexed->labels) {
                if (const std::optional<int> score = matchFolded(indexed->fields[field].value, folded)) {
                    candidates.push_back({*score, indexed.get(), field});
                }
            }
        }
    }
    // Best score first; then shorter names, then by name and place, so that
    // equal scores come in a stable order.
    const auto better = [](const Candidate& a, const Candidate& b) {
        const IndexedField& fieldA = a.document->fields[a.field];
        const IndexedField& fieldB = b.document->fields[b.field];
        if (a.score != b.score) {
            return a.score > b.score;
        }
        if (fieldA.value.size() != fieldB.value.size()) {
            return fieldA.value.size() < fieldB.value.size();
        }
        if (fieldA.value != fieldB.value) {
            return fieldA.value < fieldB.value;
        }
        if (a.document->uri != b.document->uri) {
            return a.document->uri < b.document->uri;
        }
        return fieldA.valueRange.start.line < fieldB.valueRange.start.line;
    };
    const size_t count = limit == 0 ? candidates.size() : std::min(limit, candidates.size());
    std::partial_sort(candidates.begin(), candidates.begin() + count, candidates.end(), better);

    std::vector<WorkspaceSymbol> symbols;
    symbols.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const IndexedField& field = candidates[i].document->fields[candidates[i].field];
        const MetaContext& metaBlock = *field.metaBlock;
        WorkspaceSymbol symbol;
        symbol.name = field.value;
        symbol.structure = metaBlock.structureName.empty() ? metaBlock.structureType : metaBlock.structureName;
        symbol.kind = metaBlock.structureType;
        symbol.location = Location(candidates[i].document->uri, field.valueRange);
        symbols.push_back(std::move(symbol));
    }
    return symbols;
}
