/*
 * Completes structures, fields and labels from the text before the cursor, without consulting the
 * syntax tree. The entry point measures the word being typed and the characters before it, picks
 * one kind of completion, and records the word's start in `Typed` so that each item replaces
 * exactly that word. Candidates come from the dialect for structures and fields, and from the
 * project's documents for labels. Inside a meta block the lines above are scanned for the header
 * that owns it, since its schema decides which fields fit.
 */
#include "components/StructureCompleter.h"

#include <cctype>
#include <optional>
#include <unordered_set>

#include "analyzer/ZantherAnalyzer.h"
#include "components/Completer.h"
#include "components/ReferenceHoverer.h"
#include "dialect/DialectManager.h"
#include "document/DialectedZantherDocument.h"
#include "document/utils.h"

// The line before the cursor says everything; no query is needed.
const QueryTable StructureCompleter::queryStringsByName = {};

namespace {

// Unlike a name, a label may contain digits. The cast is needed because the character functions
// are undefined for negative values, which bytes of non-ASCII text can have.
bool isLabelCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

bool isNameCharacter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

// The start of the run of characters accepted by `accepts` that ends `text`.
template <typename Accepts>
size_t wordStartIn(std::string_view text, Accepts accepts) {
    size_t start = text.size();
    while (start > 0 && accepts(text[start - 1])) {
        --start;
    }
    return start;
}

// Counts spaces only, so a tab ends the indentation. A line of nothing but spaces gives its full
// length, which is how callers recognise a blank line.
size_t indentationOf(std::string_view line) {
    const size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? line.size() : first;
}

// Equal to npos, so a failed search can be compared with it directly, and `lineAt` can pass it on
// as "to the end".
constexpr size_t noLine = std::string_view::npos;

// The offset where line `row` of `source` starts, or `noLine`.
size_t lineStartOfRow(std::string_view source, uint32_t row) {
    // Row 0 starts at 0 even in an empty source. In "a\nb" row 1 starts at 2, and row 2 gives
    // `noLine`.
    size_t start = 0;
    for (uint32_t line = 0; line < row; ++line) {
        start = source.find('\n', start);
        if (start == noLine) {
            return noLine;
        }
        ++start;
    }
    return start;
}

// `start` must itself be a line start. The byte before it is the line feed ending the previous
// line, so the search begins two bytes back: in "ab\ncd\nef", 6 leads to the line feed at 2 and
// gives 3. A start of 1 means the previous line is empty and begins at 0.
size_t previousLineStart(std::string_view source, size_t start) {
    if (start == 0 || start == noLine) {
        return noLine;
    }
    const size_t lineFeed = start >= 2 ? source.rfind('\n', start - 2) : noLine;
    return lineFeed == noLine ? 0 : lineFeed + 1;
}

// After a final line feed this gives the size of the source, which `lineAt` reads as an empty last
// line; the call after that gives `noLine`.
size_t nextLineStart(std::string_view source, size_t start) {
    const size_t lineFeed = start == noLine ? noLine : source.find('\n', start);
    return lineFeed == noLine ? noLine : lineFeed + 1;
}

// The line starting at `start`, without its line end.
std::string_view lineAt(std::string_view source, size_t start) {
    // A start equal to the size is allowed and gives an empty line; `noLine` gives one too, so
    // loops must test the offset to tell the two apart.
    if (start == noLine || start > source.size()) {
        return {};
    }
    const size_t end = source.find('\n', start);
    std::string_view line = source.substr(start, end == noLine ? noLine : end - start);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// The key of a meta-block line indented by `indentation`.
std::string keyOf(std::string_view line, size_t indentation) {
    // For "  label: x" and 2 this gives "label". Without a colon the length is far too large, and
    // substr cuts it to the rest of the line.
    return std::string(line.substr(indentation, line.find(':') - indentation));
}

// These three characters have a meaning in snippet syntax; unescaped, a name containing one would
// be read as a tab stop or an escape.
std::string snippetEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '$' || c == '}' || c == '\\') {
            escaped.push_back('\\');
        }
        escaped.push_back(c);
    }
    return escaped;
}

// "  label: $2\n  caption: $3\n" for the required fields, numbered from `first`.
std::string requiredFieldLines(const MetaBlock& schema, const std::string& indentation, int first) {
    std::string lines;
    for (const Field& field : schema.requiredFields) {
        // Numbering starts at `first` so that a caller can keep lower tab stops for itself, as the
        // document part snippet does for its title.
        lines += indentation + "  " + snippetEscaped(field.name) + ": $" + std::to_string(first++) + "\n";
    }
    return lines;
}

// A header line: "." or "!" at `indentation`, then a type name, then " " (a
// document part) or ":" (an object or an outer environment).
struct Header {
    char opener;
    std::string name;
    char after;
};

// Gives a header only for an opener, at least one name character and a space or colon after it. "
// .proof: x" with 2 gives '.', "proof" and ':'; ".proof" alone gives nothing. Callers may thus
// read the first character of the name.
std::optional<Header> headerOf(std::string_view line, size_t indentation) {
    if (indentation >= line.size() || (line[indentation] != '.' && line[indentation] != '!')) {
        return std::nullopt;
    }
    size_t end = indentation + 1;
    while (end < line.size() && isNameCharacter(line[end])) {
        ++end;
    }
    if (end == indentation + 1 || end >= line.size() || (line[end] != ' ' && line[end] != ':')) {
        return std::nullopt;
    }
    return Header{line[indentation], std::string(line.substr(indentation + 1, end - indentation - 1)), line[end]};
}

}  // namespace

StructureCompleter::StructureCompleter(ZantherAnalyzer* analyzer) : Component(analyzer) {
    prepareQueries();
}

RichCompletionList StructureCompleter::complete(const CompletionParams& params) {
    const DialectedZantherDocument* document = analyzer->getDocumentByUri(params.text_document.uri);
    // Completion depends on a loaded dialect; the helpers below dereference it without testing
    // again.
    if (document == nullptr || analyzer->dialectManager == nullptr || !analyzer->dialectManager->dialect) {
        return {};
    }
    const TSPoint point = bytePoint(*document, params.position);
    const size_t lineStart = lineStartOfRow(document->source, point.row);
    const std::string_view line = lineAt(document->source, lineStart);
    // The row or column can lie beyond the current text; the list is then empty rather than cut
    // from a wrong place.
    if (lineStart == noLine || point.column > line.size()) {
        return {};
    }
    const std::string_view before = line.substr(0, point.column);
    Typed typed{document, params, point.row, lineStart, before, 0};
    RichCompletionList list;
    std::vector<RichCompletionItem>& items = list.items;

    // Measured up to the cursor, so text after the cursor has no influence on which case is
    // chosen.
    const size_t indentation = indentationOf(before);
    const size_t labelStart = wordStartIn(before, isLabelCharacter);
    const size_t nameStart = wordStartIn(before, isNameCharacter);
    const char beforeLabel = labelStart > 0 ? before[labelStart - 1] : '\0';
    const char beforeName = nameStart > 0 ? before[nameStart - 1] : '\0';

    // "text"#lab, "text"@lab
    if ((beforeLabel == '#' || beforeLabel == '@') && labelStart >= 2 && before[labelStart - 2] == '"') {
        // The word starts after the shorthand character, which stays in the text and serves as the
        // type name for the label lookup.
        typed.wordStart = static_cast<uint32_t>(labelStart);
        completeLabels(list, typed, std::string(1, beforeLabel));
        return list;
    }
    if (beforeName == '.' || beforeName == '!') {
        typed.wordStart = static_cast<uint32_t>(nameStart);
        // The opener is the first character after the indentation: in "  .pro" the indentation is
        // 2 and the name starts at 3. A "!" anywhere else offers nothing.
        if (nameStart - 1 == indentation) {
            if (beforeName == '.') {
                completeLineStart(items, typed, indentation);
            } else {
                completeOuterEnvironments(items, typed, indentation, true);
            }
        } else if (beforeName == '.') {
            completeInlineEnvironments(items, typed, nameStart >= 2 && before[nameStart - 2] == '"');
        }
        return list;
    }
    // .ref:lab (a short inner environment's body) or "key: lab" in a meta block
    const size_t valueStart = wordStartIn(before, [](char c) { return c != ' ' && c != ':'; });
    // Steps back over spaces to what stands before the value: in "  label: fo" the value starts at
    // 9 and the colon is found at 7. The test for 0 keeps the subtraction from wrapping round.
    const size_t colon = before.find_last_not_of(' ', valueStart == 0 ? 0 : valueStart - 1);
    if (valueStart > 0 && colon != std::string_view::npos && before[colon] == ':') {
        typed.wordStart = static_cast<uint32_t>(valueStart);
        const std::string_view head = before.substr(0, colon);
        const size_t typeStart = wordStartIn(head, isNameCharacter);
        // A short inner environment allows no space after its colon, whereas a meta field does.
        // The field case also requires a header above with a known schema, so an ordinary indented
        // "word: text" gets no labels.
        if (colon == valueStart - 1 && typeStart > 0 && head[typeStart - 1] == '.') {
            completeLabels(list, typed, std::string(head.substr(typeStart)));
        } else if (indentation > 0 && typeStart == indentation && ownerSchema(typed, indentation) != nullptr) {
            completeLabels(list, typed, std::string(head.substr(typeStart)));
        }
        return list;
    }
    // The line so far is indentation and perhaps part of a key. With no letters typed yet, both
    // numbers are equal too, so the missing fields are offered at once.
    if (indentation > 0 && nameStart == indentation) {
        typed.wordStart = static_cast<uint32_t>(nameStart);
        completeMetaFields(items, typed, indentation);
    }
    return list;
}

namespace {

// An item that replaces the typed word, from `typed.wordStart` to the cursor.
RichCompletionItem itemFor(const StructureCompleter::Typed& typed, const std::string& label, int kind,
                           std::string insertText, bool snippet) {
    RichCompletionItem item;
    item.label = label;
    item.kind = kind;
    item.filter_text = label;
    item.insert_text_format = snippet ? InsertTextFormat::Snippet : InsertTextFormat::PlainText;
    // `wordStart` is a byte column, but an edit needs a UTF-16 position. The end comes from the
    // request and is already in that form.
    const Position start = typed.document->utf8ToUtf16Mapping->utf8ToUtf16(typed.row, typed.wordStart);
    item.text_edit = TextEdit(Range(start, typed.params.position), std::move(insertText));
    return item;
}

}  // namespace

// ".Chapter title", ".Theorem:" and ".proof:" open a line; so does ".include".
// Document parts and objects stand at the first column only.
void StructureCompleter::completeLineStart(std::vector<RichCompletionItem>& items, Typed typed, size_t indentation) {
    const Dialect& dialect = *analyzer->dialectManager->dialect;
    const std::string indent(indentation, ' ');
    if (indentation == 0) {
        for (const auto& part : dialect.documentParts) {
            // The title takes tab stop 1, so the fields start at 2. A part "Chapter" with one
            // required field "label" inserts "Chapter ${1:title}\n  label: $2\n\n$0"; the opening
            // "." is already in the text and is not repeated.
            RichCompletionItem item = itemFor(
                typed, part->name, ClassItem,
                snippetEscaped(part->name) + " ${1:title}\n" + requiredFieldLines(part->metaBlock, indent, 2) + "\n$0",
                true);
            item.detail = "document part";
            item.documentation = part->description;
            items.push_back(std::move(item));
        }
        for (const auto& object : dialect.zobjects) {
            // An object has no title, so its fields start at tab stop 1, and its body is indented
            // by two spaces.
            RichCompletionItem item = itemFor(
                typed, object->name, StructItem,
                snippetEscaped(object->name) + ":\n" + requiredFieldLines(object->metaBlock, indent, 1) + "\n  $0",
                true);
            item.detail = "object";
            item.documentation = object->description;
            items.push_back(std::move(item));
        }
        addInclude(items, typed);
    }
    // Unlike the items above, these are offered at any indentation.
    completeOuterEnvironments(items, typed, indentation, false);
}

// ".proof:" or "!code:", a header line of blocks or of a verbatim body.
void StructureCompleter::completeOuterEnvironments(std::vector<RichCompletionItem>& items, const Typed& typed,
                                                   size_t indentation, bool fragile) {
    const std::string indent(indentation, ' ');
    for (const auto& environment : analyzer->dialectManager->dialect->environments) {
        if (environment->fragile != fragile) {
            continue;
        }
        // The label shows the plain name and only the inserted text is escaped. At indentation 2
        // and without required fields, "proof" inserts "proof:\n\n    $0".
        RichCompletionItem item =
            itemFor(typed, environment->name, FunctionItem,
                    snippetEscaped(environment->name) + ":\n" + requiredFieldLines(environment->metaBlock, indent, 1) +
                        "\n" + indent + "  $0",
                    true);
        item.detail = fragile ? "fragile environment" : "outer environment";
        item.documentation = environment->description;
        items.push_back(std::move(item));
    }
}

// After a closing quote the name ends a verbose inner environment; elsewhere
// it opens a short one, whose ":" follows.
void StructureCompleter::completeInlineEnvironments(std::vector<RichCompletionItem>& items, const Typed& typed,
                                                    bool verbose) {
    for (const auto& environment : analyzer->dialectManager->dialect->environments) {
        if (environment->fragile) {
            continue;
        }
        // Inserted as plain text, so the name must not be escaped here: the backslashes would end
        // up in the document.
        RichCompletionItem item =
            itemFor(typed, environment->name, FunctionItem, environment->name + (verbose ? "" : ":"), false);
        item.detail = verbose ? "verbose inner environment" : "short inner environment";
        item.documentation = environment->description;
        items.push_back(std::move(item));
    }
}

// The fields the owner's schema lists and its meta block lacks: required
// ones first, each in the schema's order.
void StructureCompleter::completeMetaFields(std::vector<RichCompletionItem>& items, const Typed& typed,
                                            size_t indentation) {
    const MetaBlock* schema = ownerSchema(typed, indentation);
    if (schema == nullptr) {
        return;
    }
    // The keys of the meta block's other lines.
    std::unordered_set<std::string> present;
    const std::string_view source = typed.document->source;
    // Walks down until the text ends, the indentation changes or a line holds nothing beyond it.
    // The current line is left out of both walks, so the field being typed is still offered.
    for (size_t start = nextLineStart(source, typed.lineStart);; start = nextLineStart(source, start)) {
        const std::string_view line = lineAt(source, start);
        if (start == noLine || indentationOf(line) != indentation || line.size() == indentation) {
            break;
        }
        present.insert(keyOf(line, indentation));
    }
    // Walking up needs no test for blank lines: `ownerSchema` would have found no schema if one
    // stood between this line and the header. The header has a smaller indentation and ends the
    // walk.
    for (size_t start = previousLineStart(source, typed.lineStart);; start = previousLineStart(source, start)) {
        const std::string_view line = lineAt(source, start);
        if (start == noLine || indentationOf(line) != indentation) {
            break;
        }
        present.insert(keyOf(line, indentation));
    }
    const auto addFields = [&](const std::vector<Field>& fields, const char* detail, const char* order) {
        for (const Field& field : fields) {
            if (present.count(field.name) > 0) {
                continue;
            }
            RichCompletionItem item = itemFor(typed, field.name, FieldItem, field.name + ": ", false);
            item.detail = detail;
            item.documentation = field.description;
            // The prefix sorts required fields before optional ones in an editor that orders by
            // this text: "0label" comes before "1author".
            item.sort_text = order + field.name;
            items.push_back(std::move(item));
        }
    };
    addFields(schema->requiredFields, "required field", "0");
    addFields(schema->optionalFields, "optional field", "1");
}

namespace {

// Does `label` hold the characters of `typed` in order, ignoring ASCII case?
bool matchesTyped(std::string_view label, std::string_view typed) {
    // `next` counts the typed characters found so far, so gaps are allowed: "fo" matches "fig-one"
    // through its "f" and the later "o". An empty typed word matches every label.
    size_t next = 0;
    for (const char c : label) {
        if (next < typed.size() &&
            std::tolower(static_cast<unsigned char>(c)) == std::tolower(static_cast<unsigned char>(typed[next]))) {
            ++next;
        }
    }
    return next == typed.size();
}

}  // namespace

// Each label that matches the typed word once, from the current document
// first and then from the others of its project, with the structure and the
// place that hold it; at most `maxLabelItems` of them.
void StructureCompleter::completeLabels(RichCompletionList& list, const Typed& typed, const std::string& typeName) {
    const std::string_view typedWord = typed.before.substr(typed.wordStart);
    // Position and kind are the same for all labels, so the column is converted once and the model
    // copied for each item.
    const RichCompletionItem model = itemFor(typed, "", ReferenceItem, "", false);
    std::vector<const DialectedZantherDocument*> documents{typed.document};
    for (const DialectedZantherDocument* candidate : analyzer->getDocumentsFromTheSameProject(typed.document)) {
        if (candidate != typed.document) {
            documents.push_back(candidate);
        }
    }
    // Holds views, not copies, so the label texts must stay in place until the loops end. Of two
    // equal labels the first one wins, which favours the current document.
    std::unordered_set<std::string_view> seen;
    for (const DialectedZantherDocument* candidate : documents) {
        const RepeatedList<uint32_t>& indices = candidate->referencableIndicesOf(typeName);
        if (indices.empty()) {
            continue;
        }
        const std::string place = analyzer->referenceHoverer->shownPath(candidate->documentPath.string()) + ":";
        for (const uint32_t index : indices) {
            const auto& [metaContext, value] = candidate->referencables()[index];
            const std::string& label = candidate->referencableTexts()[index];
            // The match is tested first, so a label that does not fit never enters `seen`.
            if (!matchesTyped(label, typedWord) || !seen.insert(label).second) {
                continue;
            }
            // Tested after the filters, so the list is marked incomplete only when a further
            // fitting label really exists, not when it is merely full.
            if (list.items.size() == maxLabelItems) {
                list.is_incomplete = true;
                return;
            }
            RichCompletionItem& item = list.items.emplace_back(model);
            item.label = label;
            item.filter_text = label;
            item.text_edit.new_text = label;
            item.detail = metaContext->structureName + " in " + place +
                          std::to_string(metaContext->lineOffset + value->valueStart.row + 1);
        }
    }
}

// The core include snippet, replacing the typed word too.
void StructureCompleter::addInclude(std::vector<RichCompletionItem>& items, const Typed& typed) {
    std::vector<CompletionItem> include;
    CompletionParams params = typed.params;
    // The request is copied and presented as triggered by ".", whatever started it, because the
    // cursor may already be several letters past the dot.
    params.context = CompletionContext(CompletionTriggerKind::TriggerCharacter, ".");
    analyzer->completer->completeInclude(include, params);
    for (CompletionItem& plain : include) {
        // Wraps the text in an edit starting at `wordStart`, so letters typed after the dot are
        // replaced and not left in front of it.
        RichCompletionItem item = itemFor(typed, "include", SnippetItem, plain.insertText.value_or(""), true);
        item.detail = "include statement";
        items.push_back(std::move(item));
    }
}

// Finds the schema for a meta line at `indentation` by walking up to the nearest less indented
// line. That line must be a header exactly two columns further left: for a field at 2, a
// ".Theorem:" at 0 qualifies. The pointer refers into the dialect and is valid only as long as
// that is kept; null means no known owner.
const MetaBlock* StructureCompleter::ownerSchema(const Typed& typed, size_t indentation) const {
    const std::string_view source = typed.document->source;
    for (size_t start = previousLineStart(source, typed.lineStart); start != noLine;
         start = previousLineStart(source, start)) {
        const std::string_view line = lineAt(source, start);
        const size_t lineIndentation = indentationOf(line);
        if (line.size() == lineIndentation) {
            return nullptr;  // a blank line: the body, not a meta block
        }
        // Other fields of the same block, and lines indented more deeply, do not decide the owner.
        if (lineIndentation >= indentation) {
            continue;
        }
        if (lineIndentation + 2 != indentation) {
            return nullptr;
        }
        const std::optional<Header> header = headerOf(line, lineIndentation);
        if (!header) {
            return nullptr;
        }
        const Dialect& dialect = *analyzer->dialectManager->dialect;
        if (header->opener == '.' && header->after == ' ') {
            // Only document parts have a space after the name, so this test has to come before the
            // one for a capital letter, which a part may have too.
            for (const auto& part : dialect.documentParts) {
                if (part->name == header->name) {
                    return &part->metaBlock;
                }
            }
        } else if (header->opener == '.' && std::isupper(static_cast<unsigned char>(header->name[0]))) {
            for (const auto& object : dialect.zobjects) {
                if (object->name == header->name) {
                    return &object->metaBlock;
                }
            }
        } else if (header->after == ':') {
            // Reached by "!" headers and by "." headers whose name does not start with a capital.
            // The name alone decides here.
            for (const auto& environment : dialect.environments) {
                if (environment->name == header->name) {
                    return &environment->metaBlock;
                }
            }
        }
        // The nearest less indented line settles the matter: if its name is unknown to the
        // dialect, the search does not continue further up.
        return nullptr;
    }
    return nullptr;
}
