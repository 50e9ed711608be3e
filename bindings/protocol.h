// Protocol values exchanged with the host: plain records modelled on the
// Language Server Protocol. Lines are zero-based; `character` columns count
// UTF-16 code units. Conversion to and from Python lives in module.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

enum class CompletionTriggerKind : int32_t {
    Invoked = 1,
    TriggerCharacter = 2,
    TriggerForIncompleteCompletions = 3,
};

enum class CompletionItemKind : int32_t {
    Text = 1,
    Snippet = 15,
};

enum class InsertTextFormat : int32_t {
    PlainText = 1,
    Snippet = 2,
};

enum class DiagnosticSeverity : int32_t {
    Error = 1,
    Warning = 2,
    Information = 3,
    Hint = 4,
};

struct Position {
    uint32_t line = 0;
    uint32_t character = 0;

    Position() = default;
    Position(uint32_t line, uint32_t character) : line(line), character(character) {}
};

struct Range {
    Position start;
    Position end;

    Range() = default;
    Range(const Position& start, const Position& end) : start(start), end(end) {}
};

struct Location {
    std::string uri;
    Range range;

    Location() = default;
    Location(std::string uri, const Range& range) : uri(std::move(uri)), range(range) {}
};

struct TextDocumentIdentifier {
    std::string uri;

    TextDocumentIdentifier() = default;
    explicit TextDocumentIdentifier(std::string uri) : uri(std::move(uri)) {}
};

struct TextDocumentPositionParams {
    TextDocumentIdentifier text_document;
    Position position;

    TextDocumentPositionParams() = default;
    TextDocumentPositionParams(const TextDocumentIdentifier& textDocument, const Position& position)
        : text_document(textDocument), position(position) {}
};

struct DefinitionParams : TextDocumentPositionParams {
    using TextDocumentPositionParams::TextDocumentPositionParams;
};

struct CompletionContext {
    CompletionTriggerKind trigger_kind = CompletionTriggerKind::Invoked;
    std::optional<std::string> trigger_character;

    CompletionContext() = default;
    CompletionContext(CompletionTriggerKind triggerKind, std::optional<std::string> triggerCharacter)
        : trigger_kind(triggerKind), trigger_character(std::move(triggerCharacter)) {}
};

struct CompletionParams : TextDocumentPositionParams {
    std::optional<CompletionContext> context;

    CompletionParams() = default;
    CompletionParams(const TextDocumentIdentifier& textDocument, const Position& position,
                     std::optional<CompletionContext> context)
        : TextDocumentPositionParams(textDocument, position), context(std::move(context)) {}
};

struct CompletionItem {
    std::string label;
    std::optional<CompletionItemKind> kind;
    std::optional<InsertTextFormat> insertTextFormat;
    std::optional<std::string> insertText;

    CompletionItem() = default;
    explicit CompletionItem(std::string label, std::optional<CompletionItemKind> kind = std::nullopt,
                            std::optional<InsertTextFormat> insertTextFormat = std::nullopt,
                            std::optional<std::string> insertText = std::nullopt)
        : label(std::move(label)), kind(kind), insertTextFormat(insertTextFormat), insertText(std::move(insertText)) {}
};

struct ReferenceParams : TextDocumentPositionParams {
    bool include_declaration = false;

    ReferenceParams() = default;
    ReferenceParams(const TextDocumentIdentifier& textDocument, const Position& position, bool includeDeclaration)
        : TextDocumentPositionParams(textDocument, position), include_declaration(includeDeclaration) {}
};

struct RenameParams : TextDocumentPositionParams {
    std::string new_name;

    RenameParams() = default;
    RenameParams(const TextDocumentIdentifier& textDocument, const Position& position, std::string newName)
        : TextDocumentPositionParams(textDocument, position), new_name(std::move(newName)) {}
};

struct TextEdit {
    Range range;
    std::string new_text;

    TextEdit() = default;
    TextEdit(const Range& range, std::string newText) : range(range), new_text(std::move(newText)) {}
};

struct WorkspaceEdit {
    std::unordered_map<std::string, std::vector<TextEdit>> changes;

    // Appends a copy of `edit` to the edits of `uri`, in call order; nothing is
    // merged, sorted or de-duplicated.
    void add_change(const std::string& uri, const TextEdit& edit) { changes[uri].push_back(edit); }
};

struct Diagnostic {
    Range range;
    std::string message;
    std::string source;
    DiagnosticSeverity severity = DiagnosticSeverity::Error;

    Diagnostic() = default;
    Diagnostic(const Range& range, std::string message, std::string source, DiagnosticSeverity severity)
        : range(range), message(std::move(message)), source(std::move(source)), severity(severity) {}
};

// A place elsewhere that a diagnostic concerns, such as the header whose body
// a slip affects.
struct DiagnosticRelatedInformation {
    Location location;
    std::string message;
};

// One way to mend a slip: what it does, in the writer's words, and the edits
// of the document that do it.
struct SyntaxFix {
    std::string title;
    std::vector<TextEdit> edits;
};

// A syntax error, or a slip the grammar accepts but the writer most likely
// did not mean (a warning), told as what is wrong and what the layout wants.
// `range` is the slip itself. `code` names the kind of slip; it is also the
// anchor of the syntax guide's section that explains the rule.
struct ExplainedDiagnostic {
    Range range;
    std::string message;
    std::string source;
    DiagnosticSeverity severity = DiagnosticSeverity::Error;
    std::string code;
    std::vector<DiagnosticRelatedInformation> related;
    std::vector<SyntaxFix> fixes;
};

struct FoldingRange {
    uint32_t start_line = 0;
    uint32_t start_character = 0;
    uint32_t end_line = 0;
    uint32_t end_character = 0;
    std::string kind;
};

// ---------------------------------------------------------------------------
// Outline, workspace symbols, checks and label lookup.

// One structure of a document's outline: a document part, an object or an
// explicit outer environment, with the structures nested inside it. `kind`
// is the structure's node type ("document_part", "zobject",
// "outer_environment"); `selection_range` covers its name.
struct DocumentSymbol {
    std::string name;
    std::string detail;
    std::string kind;
    Range range;
    Range selection_range;
    std::vector<DocumentSymbol> children;
};

// A label that something may refer to: its text as written, the type name
// of the structure that declares it ("Theorem", "Chapter") and that
// structure's node type, and the place of the value.
struct WorkspaceSymbol {
    std::string name;
    std::string structure;
    std::string kind;
    Location location;
};

struct DocumentDiagnostics {
    std::string uri;
    std::vector<Diagnostic> diagnostics;
};

// A name under the cursor that stands for a label (a reference to it or the
// label itself): the name's range in the requesting document and the
// label's location. `label.uri` is empty when the cursor names no label.
struct LabelReference {
    Range range;
    Location label;
};

// ---------------------------------------------------------------------------
// Records of the editing operations: structure tokens, completion with edit
// ranges and documentation, and document links.

// One edit of an encoded token list: replace `delete_count` integers from
// `start` by `data`.
struct SemanticTokensEdit {
    uint32_t start = 0;
    uint32_t delete_count = 0;
    std::vector<int> data;

    SemanticTokensEdit() = default;
    SemanticTokensEdit(uint32_t start, uint32_t deleteCount, std::vector<int> data)
        : start(start), delete_count(deleteCount), data(std::move(data)) {}
};

// A completion item with the protocol's fields for filtering and editing.
// `kind` holds the protocol's completion item kind number; `documentation`
// is Markdown; `text_edit` replaces the part of the word already typed.
struct RichCompletionItem {
    std::string label;
    int kind = 1;
    std::string detail;
    std::string documentation;
    std::string filter_text;
    std::string sort_text;
    TextEdit text_edit;
    InsertTextFormat insert_text_format = InsertTextFormat::PlainText;
};

// Completion items; `is_incomplete` when more would match than were sent,
// so that the editor asks again as the user types on.
struct RichCompletionList {
    bool is_incomplete = false;
    std::vector<RichCompletionItem> items;
};

// An include statement's file name and the file it opens.
struct DocumentLink {
    Range range;
    std::string target;

    DocumentLink() = default;
    DocumentLink(const Range& range, std::string target) : range(range), target(std::move(target)) {}
};
