#include "components/Completer.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "analyzer/ZantherAnalyzer.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

namespace fs = std::filesystem;

const std::string Completer::includeCollisionQuery = "includeCollisionQuery";
const std::string Completer::shortInnerEnvironmentQuery = "shortInnerEnvironmentQuery";

const QueryTable Completer::queryStringsByName = {
    {includeCollisionQuery, {tree_sitter_zanther(), "\n(block) @b\n(zobject) @ob\n"}},
    {shortInnerEnvironmentQuery, {tree_sitter_zanther(), "(short_inner_environment_type) @siet"}},
};

namespace {

// The one-byte character the user typed to trigger the completion, if any.
std::optional<char> triggerCharacter(const CompletionParams& params) {
    if (!params.context || params.context->trigger_kind != CompletionTriggerKind::TriggerCharacter) {
        return std::nullopt;
    }
    const std::optional<std::string>& character = params.context->trigger_character;
    if (!character || character->size() != 1) {
        return std::nullopt;
    }
    return character->front();
}

// A file name as one choice of a snippet: the characters that delimit
// choices are escaped with a backslash.
std::string snippetChoice(std::string_view name) {
    std::string choice;
    choice.reserve(name.size());
    for (const char c : name) {
        if (c == ',' || c == '|' || c == '\\') {
            choice.push_back('\\');
        }
        choice.push_back(c);
    }
    return choice;
}

// The path with its existing leading part resolved through the file system;
// a path that cannot be resolved (a link loop, a folder that cannot be read)
// is kept as given, normalised lexically, so it still yields a choice.
fs::path resolvedAsFarAsPossible(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : resolved;
}

}  // namespace

Completer::Completer(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

std::vector<CompletionItem> Completer::complete(const CompletionParams& params) {
    std::vector<CompletionItem> items;
    switch (triggerCharacter(params).value_or('\0')) {
        case '#':
        case '@': completeShorthand(items, params); break;
        case '.': completeInclude(items, params); break;
        case ':': completeInnerEnvs(items, params); break;
        default: break;
    }
    return items;
}

void Completer::completeShorthand(std::vector<CompletionItem>& items, const CompletionParams& params) {
    const char shorthand = triggerCharacter(params).value_or('\0');
    if (shorthand != '#' && shorthand != '@') {
        return;
    }
    const DialectedZantherDocument* document = analyzer->getDocument(utils::uriToPathString(params.text_document.uri));
    if (document == nullptr) {
        return;
    }
    searchProjectForReferencables(items, document, std::string(1, shorthand));
}

// The type name stands just before the ":" typed at the cursor.
void Completer::completeInnerEnvs(std::vector<CompletionItem>& items, const CompletionParams& params) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(params.text_document.uri);
    if (document == nullptr) {
        return;
    }
    const TSPoint point = bytePoint(*document, params.position);
    const TSPoint start{point.row, point.column < 2 ? 0 : point.column - 2};
    const std::optional<TSNode> type =
        firstCapture(shortInnerEnvironmentQuery, document->rootNode(), start, nextColumn(point));
    if (type) {
        searchProjectForReferencables(items, document, document->getNodeText(*type));
    }
}

void Completer::searchProjectForReferencables(std::vector<CompletionItem>& items,
                                              const DialectedZantherDocument* document, const std::string& typeName) {
    // A project can hold a great many labels: the index keeps their texts
    // side by side, and the items are allocated once.
    std::vector<std::pair<const RepeatedList<uint32_t>*, const std::vector<std::string>*>> labelsByDocument;
    size_t count = items.size();
    for (const DialectedZantherDocument* candidate : analyzer->getDocumentsFromTheSameProject(document)) {
        labelsByDocument.emplace_back(&candidate->referencableIndicesOf(typeName), &candidate->referencableTexts());
        count += labelsByDocument.back().first->size();
    }
    items.reserve(count);
    for (const auto& [indices, texts] : labelsByDocument) {
        for (size_t repeat = 0; repeat < indices->repeats(); ++repeat) {
            for (const uint32_t index : indices->run()) {
                items.emplace_back((*texts)[index]);
            }
        }
    }
}

// An include cannot stand inside a block or an object.
void Completer::completeInclude(std::vector<CompletionItem>& items, const CompletionParams& params) {
    const DialectedZantherDocument* document = analyzer->getDocument(utils::uriToPathString(params.text_document.uri));
    if (document == nullptr) {
        return;
    }
    const TSPoint point = bytePoint(*document, params.position);
    if (firstCapture(includeCollisionQuery, document->rootNode(), point, nextColumn(point))) {
        return;
    }
    items.emplace_back(".include", CompletionItemKind::Snippet, InsertTextFormat::Snippet,
                       "include ${1|" + includeChoices(document) + "|}");
}

std::string Completer::includeChoices(const DialectedZantherDocument* document) const {
    // What fs::relative does for each document, with the folder resolved once.
    const fs::path folder = resolvedAsFarAsPossible(document->documentPath.parent_path());
    std::string choices;
    const char* separator = "";
    for (const DialectedZantherDocument* candidate : analyzer->getDocumentsFromTheSameProject(document)) {
        if (candidate == nullptr || candidate->documentPath.empty()) {
            continue;
        }
        choices += separator;
        choices += snippetChoice(resolvedAsFarAsPossible(candidate->documentPath).lexically_relative(folder).native());
        separator = ",";
    }
    return choices;
}
