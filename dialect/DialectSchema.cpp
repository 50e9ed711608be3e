/*
 * Answers editor requests about a dialect file from one table of permitted keys. Hover and
 * completion split the text into lines, convert the cursor to a byte column, and climb through the
 * indentation above it to find which kind of mapping it stands in; that kind then selects the rows
 * of the table. No YAML parser takes part in this, so a half-typed file still gets answers.
 * Diagnosis works the other way round: it loads the file from disk and turns the exception thrown,
 * if there is one, into a diagnostic. Columns are bytes internally and UTF-16 units towards the
 * editor.
 */
#include "dialect/DialectSchema.h"

#include <yaml-cpp/yaml.h>

#include <optional>
#include <string_view>
#include <unordered_set>

#include "dialect/DialectManager.h"
#include "document/RegularFile.h"
#include "document/UTF8toUTF16Mapping.h"

namespace {

// The kinds of mapping in a dialect file.
enum class Context { Root, Structure, Environment, Shorthands, Shorthand, MetaBlock, Field, Reference, Unknown };

// One row of the table: a key that a mapping of kind `context` may hold. The same name recurs
// under several contexts, so only context and name together identify a row.
struct Key {
    Context context;
    const char* name;
    bool required;
    const char* meaning;
};

// Hover and completion both read these rows, so a key added here appears in both. A key that opens
// a new kind of mapping also needs a case in `enter`, or the keys below it resolve to `Unknown`,
// which has no rows.
const Key keys[] = {
    {Context::Root, "name", true, "The dialect's name."},
    {Context::Root, "version_code", true, "The dialect's version as a number or word."},
    {Context::Root, "version_name", true, "The dialect's version as shown to people."},
    {Context::Root, "description", true, "What the dialect is for."},
    {Context::Root, "implicit_outer_environment", true,
     "The environment that an indented block without a header stands for."},
    {Context::Root, "document_parts", false, "The document part types: a header line `.Name title` opens each part."},
    {Context::Root, "zobjects", false, "The object types: a line `.Name:` opens an object with an indented body."},
    {Context::Root, "environments", false,
     "The environments, inner (`.name:word`, `\"text\".name`) and outer (`.name:` or `!name:` and an indented "
     "body); inner and outer share one list."},
    {Context::Root, "shorthands", false,
     "The `hash` and `at` shorthands: `\"text\"#label` and `\"text\"@label`. The key must be there, even empty."},
    {Context::Structure, "name", true, "The type name as written after the leading `.`."},
    {Context::Structure, "description", true, "Shown on hover over the type name."},
    {Context::Structure, "meta_block", false, "The fields of the indented YAML meta block under the header."},
    {Context::Environment, "name", true, "The environment's name (lower case)."},
    {Context::Environment, "description", true, "Shown on hover over the environment's name."},
    {Context::Environment, "fragile", false, "`true` when the body is kept verbatim (written `!name:`)."},
    {Context::Environment, "references", false,
     "What the environment's body may refer to, as a short inner "
     "environment `.name:label`."},
    {Context::Environment, "meta_block", false, "The fields of the environment's meta block."},
    {Context::Shorthands, "hash", false, "The `\"text\"#label` shorthand."},
    {Context::Shorthands, "at", false, "The `\"text\"@label` shorthand."},
    {Context::Shorthand, "description", true, "What the shorthand means."},
    {Context::Shorthand, "references", false, "What the label after the symbol may refer to."},
    {Context::Shorthand, "meta_block", false, "The fields of the shorthand's meta block."},
    {Context::MetaBlock, "required_fields", false, "Fields every meta block of the structure must have."},
    {Context::MetaBlock, "optional_fields", false, "Fields a meta block of the structure may have."},
    {Context::Field, "name", true, "The meta key, as written before `:` in a meta block."},
    {Context::Field, "description", false, "What the field holds; shown when completing it."},
    {Context::Field, "references", false, "What the field's value may refer to: it is then a reference."},
    {Context::Reference, "meta_key", true, "The meta key whose value is the label referred to."},
    {Context::Reference, "structure_type", false,
     "Only labels of structures of this kind: `document_part`, `zobject` or `outer_environment`."},
    {Context::Reference, "structure_name", false, "Only labels of structures with this type name."},
};

// The context one key or list item leads into from `context`.
Context enter(Context context, std::string_view key) {
    switch (context) {
        case Context::Root:
            if (key == "document_parts[]" || key == "zobjects[]") {
                return Context::Structure;
            }
            if (key == "environments[]") {
                return Context::Environment;
            }
            return key == "shorthands" ? Context::Shorthands : Context::Unknown;
        case Context::Shorthands: return key == "hash" || key == "at" ? Context::Shorthand : Context::Unknown;
        case Context::Structure:
        case Context::Environment:
        case Context::Shorthand:
            if (key == "meta_block") {
                return Context::MetaBlock;
            }
            // Structures share this case for `meta_block` but have no `references` key, hence the
            // extra test.
            return key == "references[]" && context != Context::Structure ? Context::Reference : Context::Unknown;
        case Context::MetaBlock:
            return key == "required_fields[]" || key == "optional_fields[]" ? Context::Field : Context::Unknown;
        case Context::Field: return key == "references[]" ? Context::Reference : Context::Unknown;
        default: return Context::Unknown;
    }
}

// One line of the file: where its key starts, whether it opens a list item,
// and the key (the text before ":").
struct Line {
    // Column of the first character that is not a space, which is the dash for a list item; `npos`
    // when the line has none.
    size_t indentation = 0;
    bool item = false;
    // Differs from `indentation` only for list items: `  - name: x` has indentation 2 and key
    // column 4.
    size_t keyColumn = 0;
    // A view into the text that was read, valid only as long as that text.
    std::string_view key;
    // Also true for lines holding only a comment, so that they never count as structure.
    bool blank = true;
};

Line readLine(std::string_view text) {
    Line line;
    // Lines are split at "\n" only, so a CRLF file leaves a "\r" here that would otherwise end up
    // in a key without a colon.
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    line.indentation = text.find_first_not_of(' ');
    if (line.indentation == std::string_view::npos || text[line.indentation] == '#') {
        return line;
    }
    line.blank = false;
    line.keyColumn = line.indentation;
    if (text.compare(line.indentation, 2, "- ") == 0 || text.substr(line.indentation) == "-") {
        line.item = true;
        line.keyColumn = text.find_first_not_of(' ', line.indentation + 1);
        // After a dash with nothing behind it the key starts at the end of the line and is empty;
        // leaving `npos` would make the `substr` below throw.
        line.keyColumn = line.keyColumn == std::string_view::npos ? text.size() : line.keyColumn;
    }
    // Without a colon the whole rest of the line is the key, which is what lets completion work on
    // a key still being typed.
    const size_t colon = text.find(':', line.keyColumn);
    line.key =
        text.substr(line.keyColumn, colon == std::string_view::npos ? std::string_view::npos : colon - line.keyColumn);
    return line;
}

// The views point into `text`, which must outlive them. Text ending in "\n" yields a last empty
// line, and empty text yields one line, so a cursor there still has a row.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// The context of the mapping whose keys start at `column` on line `row`:
// the keys above that hold it, read upwards through the indentation.
Context contextAt(const std::vector<std::string_view>& lines, size_t row, size_t column, bool itemOnRow) {
    std::vector<std::string> path;
    bool inItem = itemOnRow;
    // `limit` is the column a holding key must lie left of. For the first key of an item that is
    // the dash's column, not the key's.
    size_t limit = itemOnRow ? lines.empty() ? 0 : readLine(lines[row]).indentation : column;
    for (size_t r = row; r-- > 0;) {
        const Line line = readLine(lines[r]);
        if (line.blank) {
            continue;
        }
        if (!inItem && line.item && line.keyColumn == column) {
            inItem = true;  // a sibling key of the same list item: the item starts here
            limit = line.indentation;
            continue;
        }
        const size_t lineColumn = line.item ? line.indentation : line.keyColumn;
        // YAML lets a list's dashes stand at the same column as the key holding the list. With
        // `zobjects:` and `- name: a` both at column 0, the key is accepted as the parent, while a
        // neighbouring `- ` item at that column is passed over.
        if (lineColumn >= limit && !(inItem && lineColumn == limit && !line.item)) {
            continue;
        }
        if (line.item) {
            return Context::Unknown;  // a list item holding a list item
        }
        // For `description` at column 4 under `  - name: a` under `zobjects:`, the item line sets
        // `inItem` and limit 2, then `zobjects` at column 0 is recorded as `zobjects[]`, giving
        // `Structure`.
        path.push_back(std::string(line.key) + (inItem ? "[]" : ""));
        inItem = false;
        limit = line.keyColumn;
        column = line.keyColumn;
        // Nothing can hold a key at column 0, so the climb is complete.
        if (limit == 0) {
            break;
        }
    }
    // The path was gathered from the innermost key outwards, so it is replayed in reverse from the
    // root.
    Context context = Context::Root;
    for (auto key = path.rbegin(); key != path.rend(); ++key) {
        context = enter(context, *key);
    }
    return context;
}

// The keys of the other lines of the mapping that line `row` belongs to.
std::unordered_set<std::string_view> siblingKeys(const std::vector<std::string_view>& lines, size_t row,
                                                 const Line& own) {
    std::unordered_set<std::string_view> keys;
    // A key on the dash's own line is the first of its mapping, so nothing above belongs to it and
    // the upward search is skipped.
    for (size_t r = row; !own.item && r-- > 0;) {
        const Line line = readLine(lines[r]);
        if (line.blank || line.keyColumn > own.keyColumn) {
            continue;
        }
        if (line.keyColumn < own.keyColumn || (line.item && line.indentation >= own.keyColumn)) {
            break;
        }
        keys.insert(line.key);
        if (line.item) {
            break;  // the first key of the list item
        }
    }
    for (size_t r = row + 1; r < lines.size(); ++r) {
        const Line line = readLine(lines[r]);
        if (line.blank || line.keyColumn > own.keyColumn) {
            continue;
        }
        // A dash whose key stands at the same column starts the next list item, which is a
        // different mapping.
        if (line.keyColumn < own.keyColumn || line.item) {
            break;
        }
        keys.insert(line.key);
    }
    return keys;
}

// Gives null for a key the context does not know, including every key under `Unknown`.
const Key* findKey(Context context, std::string_view name) {
    for (const Key& key : keys) {
        if (key.context == context && key.name == name) {
            return &key;
        }
    }
    return nullptr;
}

// The reader's byte column as a UTF-16 column of the file's line, when the
// file can still be read.
Position utf16Position(const std::string& path, uint32_t line, uint32_t column) {
    UTF8toUTF16Mapping mapping;
    mapping.buildMappings(readRegularFile(path).text);
    return mapping.utf8ToUtf16(line, column);
}

}  // namespace

namespace DialectSchema {

std::string hover(const std::string& text, const Position& position) {
    const std::vector<std::string_view> lines = splitLines(text);
    if (position.line >= lines.size()) {
        return "";
    }
    UTF8toUTF16Mapping mapping;
    mapping.buildMappings(text);
    const size_t column = mapping.utf16ToUtf8(position.line, position.character).character;
    const Line line = readLine(lines[position.line]);
    // The key's range is half open: the colon and the value give no hover.
    if (line.blank || column < line.keyColumn || column >= line.keyColumn + line.key.size()) {
        return "";
    }
    const Key* key = findKey(contextAt(lines, position.line, line.keyColumn, line.item), line.key);
    if (key == nullptr) {
        return "";
    }
    return "**" + std::string(key->name) + "** (" + (key->required ? "required" : "optional") + ")\n\n" + key->meaning;
}

std::vector<RichCompletionItem> complete(const std::string& text, const Position& position) {
    const std::vector<std::string_view> lines = splitLines(text);
    if (position.line >= lines.size()) {
        return {};
    }
    UTF8toUTF16Mapping mapping;
    mapping.buildMappings(text);
    const size_t column = mapping.utf16ToUtf8(position.line, position.character).character;
    // Only the text left of the cursor counts as typed, so what follows it neither filters the
    // keys nor is replaced.
    const std::string_view before = lines[position.line].substr(0, column);
    Line line = readLine(before);
    if (line.blank) {
        // With no key started, the cursor's own column decides which mapping is meant, so the
        // depth of indentation changes the keys offered.
        line.keyColumn = before.size();
    }
    // Completion applies only while the cursor touches the end of a key. In `name: x` the key ends
    // at column 4 but the text before the cursor is longer, so nothing is offered among values.
    if (line.key.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string_view::npos ||
        line.keyColumn + line.key.size() != before.size()) {
        return {};
    }
    const Context context = contextAt(lines, position.line, line.keyColumn, line.item);
    // The line being typed is not among its own siblings, so a key already written in full is
    // still offered there.
    const std::unordered_set<std::string_view> present = siblingKeys(lines, position.line, line);
    std::vector<RichCompletionItem> items;
    const Position start = mapping.utf8ToUtf16(position.line, static_cast<uint32_t>(line.keyColumn));
    for (const Key& key : keys) {
        if (key.context != context || present.count(key.name) > 0) {
            continue;
        }
        RichCompletionItem item;
        item.label = key.name;
        item.kind = 10;  // Property
        item.detail = key.required ? "required" : "optional";
        item.documentation = key.meaning;
        item.filter_text = key.name;
        // The digit puts required keys ahead of optional ones, alphabetically within each group:
        // `0name` sorts before `1meta_block`.
        item.sort_text = std::string(key.required ? "0" : "1") + key.name;
        item.text_edit = TextEdit(Range(start, position), std::string(key.name) + ": ");
        items.push_back(std::move(item));
    }
    return items;
}

// The load itself is the check and the manager is discarded. It reads the file at `path`, so edits
// not yet saved have no effect on the result.
std::vector<Diagnostic> diagnose(const std::string& path) {
    Range range;
    std::string message;
    try {
        DialectManager manager(path);
        return {};
    } catch (const YAML::Exception& error) {
        // yaml-cpp marks an error without a position, such as an unreadable file, with -1; it is
        // placed at the start instead of wrapping to a huge unsigned number.
        const auto line = static_cast<uint32_t>(error.mark.line < 0 ? 0 : error.mark.line);
        const auto column = static_cast<uint32_t>(error.mark.column < 0 ? 0 : error.mark.column);
        const Position at = utf16Position(path, line, column);
        range = Range(at, at);
        // `msg` is preferred because `what()` repeats the line and column that the range already
        // carries.
        message = error.msg.empty() ? error.what() : error.msg;
    } catch (const std::exception& error) {
        message = error.what();
    }
    return {Diagnostic(range, message, "zanther-dialect", DiagnosticSeverity::Error)};
}

}  // namespace DialectSchema
