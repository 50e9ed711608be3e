from __future__ import annotations
import typing
__all__: list[str] = ['CompletionContext', 'CompletionItem', 'CompletionItemKind', 'CompletionParams', 'CompletionTriggerKind', 'DefinitionParams', 'Diagnostic', 'DiagnosticRelatedInformation', 'DiagnosticSeverity', 'DocumentDiagnostics', 'DocumentLink', 'DocumentSymbol', 'Error', 'ExplainedDiagnostic', 'FoldingRange', 'Hint', 'Information', 'InsertTextFormat', 'Invoked', 'LabelReference', 'Location', 'PlainText', 'Position', 'Range', 'ReferenceParams', 'RenameParams', 'RichCompletionItem', 'RichCompletionList', 'SemanticTokensEdit', 'Snippet', 'SyntaxFix', 'Text', 'TextDocumentIdentifier', 'TextDocumentPositionParams', 'TextEdit', 'TriggerCharacter', 'TriggerForIncompleteCompletions', 'Warning', 'WorkspaceEdit', 'WorkspaceSymbol', 'ZantherAnalyzer']
class ZantherAnalyzer:
    """
    The analysis engine: a dialect, the loaded workspaces and their documents.
    """
    @staticmethod
    def dialect_complete(arg0: str, arg1: Position) -> list[RichCompletionItem]:
        """
        The dialect-format keys the mapping at the position may still take, required first.
        """
    @staticmethod
    def dialect_diagnose(arg0: str) -> list[Diagnostic]:
        """
        The dialect loader's error for the file at the path, at its line and column; empty when it loads.
        """
    @staticmethod
    def dialect_hover(arg0: str, arg1: Position) -> str:
        """
        The meaning of the dialect-format key at the position of a dialect file's text.
        """
    @staticmethod
    def token_edits(arg0: list[int], arg1: list[int]) -> list[SemanticTokensEdit]:
        """
        The edit that turns one encoded token list into another.
        """
    @staticmethod
    def token_legend() -> tuple[list[str], list[str]]:
        """
        The token types and modifiers the structure tokens use; hand both to set_token_*.
        """
    def __init__(self) -> None:
        ...
    def check_document(self, arg0: TextDocumentIdentifier) -> list[Diagnostic]:
        """
        The document's diagnostics beyond syntax errors: undefined and duplicate labels, missing included files, missing or unknown meta fields, undeclared type names.
        """
    def check_project(self, arg0: TextDocumentIdentifier) -> list[DocumentDiagnostics]:
        """
        Syntax and other diagnostics of every document of the document's project, in path order.
        """
    def check_workspace(self) -> list[DocumentDiagnostics]:
        """
        Syntax and other diagnostics of every loaded document, in path order.
        """
    def complete(self, arg0: CompletionParams) -> list[CompletionItem]:
        """
        Completion items at the position: labels that references may name, and file names in include statements.
        """
    def complete_structure(self, arg0: CompletionParams) -> RichCompletionList:
        """
        Completion of type, environment and meta-field names and of labels, each item replacing the word typed so far.
        """
    def diagnose(self, arg0: TextDocumentIdentifier) -> list[Diagnostic]:
        """
        Syntax errors of the document, one diagnostic per error or missing node.
        """
    def did_delete_files(self, arg0: list[str]) -> None:
        """
        Forgets the documents of the deleted files given by URI.
        """
    def document_did_change(self, arg0: TextDocumentIdentifier, arg1: str) -> None:
        """
        Replaces the document's text with the full new text and parses it again.
        """
    def document_links(self, arg0: TextDocumentIdentifier) -> list[DocumentLink]:
        """
        Links from the include statements to the files that exist.
        """
    def explain_syntax(self, arg0: TextDocumentIdentifier) -> list[ExplainedDiagnostic]:
        """
        Syntax errors and likely slips of the document in the writer's words, each with the fixes that mend it where the mend is unambiguous.
        """
    def folding_ranges(self, arg0: TextDocumentIdentifier) -> list[FoldingRange]:
        """
        The document's foldable regions.
        """
    def go_to_definition(self, arg0: DefinitionParams) -> Location:
        """
        Where the label under the position is defined; a location with an empty uri when nothing is found.
        """
    def hover(self, arg0: TextDocumentPositionParams) -> str:
        """
        The hover text for the position; empty when there is nothing to describe.
        """
    def hover_markdown(self, arg0: TextDocumentPositionParams) -> str:
        """
        Markdown hover on type names, references and includes; empty when there is nothing to describe.
        """
    def label_at(self, arg0: TextDocumentPositionParams) -> LabelReference:
        """
        The name under the position and the label it stands for; an empty label uri when there is none.
        """
    def labels_version(self, arg0: TextDocumentIdentifier) -> int:
        """
        A number that changes when a change of labels in the document's project may change another document's diagnostics.
        """
    @typing.overload
    def load_workspace(self, arg0: str) -> None:
        """
        Loads every .zan file below the workspace folder given as a file:// URI.
        """
    @typing.overload
    def load_workspace(self, arg0: str, arg1: typing.Callable[[int, int], None]) -> None:
        """
        Loads the workspace as above, calling progress(loaded, total) after each document.
        """
    def open_document(self, arg0: TextDocumentIdentifier) -> None:
        """
        Loads the document if it is not loaded yet, into the project that contains it.
        """
    def outline(self, arg0: TextDocumentIdentifier) -> list[DocumentSymbol]:
        """
        The document's structures (parts, objects, outer environments), nested as in the tree.
        """
    def references(self, arg0: ReferenceParams) -> list[Location]:
        """
        Every reference to the label under the position, across the document's project.
        """
    def rename(self, arg0: RenameParams) -> WorkspaceEdit:
        """
        The edits that rename the label under the position and every reference to it.
        """
    def rename_files(self, arg0: list[tuple[str, str]]) -> WorkspaceEdit:
        """
        Follows renamed files given as (old URI, new URI) pairs; returns the edits that update include statements.
        """
    def semantic_tokens(self, arg0: TextDocumentIdentifier) -> list[int]:
        """
        The document's semantic tokens in the protocol's relative encoding, five integers per token.
        """
    def set_dialect(self, arg0: str) -> None:
        """
        Loads the dialect file at the given path; call it before loading documents.
        """
    def set_token_modifiers(self, arg0: list[str]) -> None:
        """
        Sets the semantic token modifier legend announced to the editor.
        """
    def set_token_types(self, arg0: list[str]) -> None:
        """
        Sets the semantic token type legend announced to the editor.
        """
    def structure_tokens(self, arg0: TextDocumentIdentifier) -> list[int]:
        """
        Semantic tokens of the document's structure beside the core ones, one per line.
        """
    def structure_tokens_in_range(self, arg0: TextDocumentIdentifier, arg1: Range) -> list[int]:
        """
        The structure tokens of the lines the range covers.
        """
    def unreadable_paths(self) -> list[str]:
        """
        The folders and files the last load_workspace left out because they could not be read.
        """
    def workspace_symbols(self, arg0: str, arg1: int) -> list[WorkspaceSymbol]:
        """
        Labels of every project whose text holds the query's characters in order, ignoring case, best first; at most `limit` of them (0 for all).
        """
class Position:
    """
    A position in a document: zero-based line and UTF-16 column.
    """
    def __init__(self, arg0: int, arg1: int) -> None:
        ...
    @property
    def character(self) -> int:
        """
        Zero-based column in UTF-16 code units.
        """
    @character.setter
    def character(self, arg0: int) -> None:
        ...
    @property
    def line(self) -> int:
        """
        Zero-based line.
        """
    @line.setter
    def line(self, arg0: int) -> None:
        ...
class Range:
    """
    A range between two positions, the end excluded.
    """
    end: Position
    start: Position
    def __init__(self, arg0: Position, arg1: Position) -> None:
        ...
class Location:
    """
    A range in the document named by a URI.
    """
    range: Range
    def __init__(self, arg0: str, arg1: Range) -> None:
        ...
    @property
    def uri(self) -> str:
        """
        The document's file:// URI; empty when nothing was found.
        """
    @uri.setter
    def uri(self, arg0: str) -> None:
        ...
class CompletionTriggerKind:
    """
    How a completion request was triggered.
    """
    Invoked: typing.ClassVar[CompletionTriggerKind]
    TriggerCharacter: typing.ClassVar[CompletionTriggerKind]
    TriggerForIncompleteCompletions: typing.ClassVar[CompletionTriggerKind]
    __members__: typing.ClassVar[dict[str, CompletionTriggerKind]]
    def __eq__(self, other: typing.Any) -> bool:
        ...
    def __getstate__(self) -> int:
        ...
    def __hash__(self) -> int:
        ...
    def __index__(self) -> int:
        ...
    def __init__(self, value: int) -> None:
        ...
    def __int__(self) -> int:
        ...
    def __ne__(self, other: typing.Any) -> bool:
        ...
    def __repr__(self) -> str:
        ...
    def __setstate__(self, state: int) -> None:
        ...
    def __str__(self) -> str:
        ...
    @property
    def name(self) -> str:
        ...
    @property
    def value(self) -> int:
        ...
class TextDocumentIdentifier:
    """
    Names a document by its file:// URI.
    """
    def __init__(self, arg0: str) -> None:
        ...
    @property
    def uri(self) -> str:
        """
        The document's file:// URI.
        """
    @uri.setter
    def uri(self, arg0: str) -> None:
        ...
class TextDocumentPositionParams:
    """
    A position in a document: the argument of position-based requests.
    """
    position: Position
    text_document: TextDocumentIdentifier
    def __init__(self, arg0: TextDocumentIdentifier, arg1: Position) -> None:
        ...
class DefinitionParams(TextDocumentPositionParams):
    """
    The argument of go_to_definition.
    """
    def __init__(self, arg0: TextDocumentIdentifier, arg1: Position) -> None:
        ...
class CompletionContext:
    """
    How completion was triggered, and by which character.
    """
    trigger_kind: CompletionTriggerKind
    def __init__(self, arg0: CompletionTriggerKind, arg1: str | None) -> None:
        ...
    @property
    def trigger_character(self) -> str | None:
        """
        The character that triggered completion, or None.
        """
    @trigger_character.setter
    def trigger_character(self, arg0: str | None) -> None:
        ...
class CompletionParams(TextDocumentPositionParams):
    """
    The argument of complete.
    """
    def __init__(self, arg0: TextDocumentIdentifier, arg1: Position, arg2: CompletionContext | None) -> None:
        ...
    @property
    def context(self) -> CompletionContext | None:
        """
        How completion was triggered, or None.
        """
    @context.setter
    def context(self, arg1: CompletionContext | None) -> None:
        ...
class CompletionItemKind:
    """
    The kind of a completion item.
    """
    Snippet: typing.ClassVar[CompletionItemKind]
    Text: typing.ClassVar[CompletionItemKind]
    __members__: typing.ClassVar[dict[str, CompletionItemKind]]
    def __eq__(self, other: typing.Any) -> bool:
        ...
    def __getstate__(self) -> int:
        ...
    def __hash__(self) -> int:
        ...
    def __index__(self) -> int:
        ...
    def __init__(self, value: int) -> None:
        ...
    def __int__(self) -> int:
        ...
    def __ne__(self, other: typing.Any) -> bool:
        ...
    def __repr__(self) -> str:
        ...
    def __setstate__(self, state: int) -> None:
        ...
    def __str__(self) -> str:
        ...
    @property
    def name(self) -> str:
        ...
    @property
    def value(self) -> int:
        ...
class InsertTextFormat:
    """
    Whether a completion's insert text is plain text or a snippet.
    """
    PlainText: typing.ClassVar[InsertTextFormat]
    Snippet: typing.ClassVar[InsertTextFormat]
    __members__: typing.ClassVar[dict[str, InsertTextFormat]]
    def __eq__(self, other: typing.Any) -> bool:
        ...
    def __getstate__(self) -> int:
        ...
    def __hash__(self) -> int:
        ...
    def __index__(self) -> int:
        ...
    def __init__(self, value: int) -> None:
        ...
    def __int__(self) -> int:
        ...
    def __ne__(self, other: typing.Any) -> bool:
        ...
    def __repr__(self) -> str:
        ...
    def __setstate__(self, state: int) -> None:
        ...
    def __str__(self) -> str:
        ...
    @property
    def name(self) -> str:
        ...
    @property
    def value(self) -> int:
        ...
class CompletionItem:
    """
    One completion proposal.
    """
    insertTextFormat: InsertTextFormat | None
    kind: CompletionItemKind | None
    label: str
    def __init__(self, label: str, kind: CompletionItemKind | None = None, insertTextFormat: InsertTextFormat | None = None, insertText: str | None = None) -> None:
        ...
    @property
    def insertText(self) -> str | None:
        """
        Text inserted instead of the label; a snippet when insertTextFormat is Snippet.
        """
    @insertText.setter
    def insertText(self, arg1: str | None) -> None:
        ...
class ReferenceParams(TextDocumentPositionParams):
    """
    The argument of references.
    """
    def __init__(self, arg0: TextDocumentIdentifier, arg1: Position, arg2: bool) -> None:
        ...
    @property
    def include_declaration(self) -> bool:
        """
        Whether the declaration the search starts from is reported too.
        """
class RenameParams(TextDocumentPositionParams):
    """
    The argument of rename: the position and the new name.
    """
    def __init__(self, arg0: TextDocumentIdentifier, arg1: Position, arg2: str) -> None:
        ...
    @property
    def new_name(self) -> str:
        """
        The text that replaces every reference.
        """
class TextEdit:
    """
    Replaces a range of a document with new text.
    """
    new_text: str
    range: Range
    def __init__(self, arg0: Range, arg1: str) -> None:
        ...
class WorkspaceEdit:
    """
    Text edits for several documents, by URI.
    """
    def __init__(self) -> None:
        ...
    def add_change(self, arg0: str, arg1: TextEdit) -> None:
        """
        Appends a copy of the edit to the list of the URI.
        """
    @property
    def changes(self) -> dict[str, list[TextEdit]]:
        """
        The edits by document URI, each list in the order added; a new dict on every read.
        """
    @changes.setter
    def changes(self, arg1: dict[str, list[TextEdit]]) -> None:
        ...
class DiagnosticSeverity:
    """
    The severity of a diagnostic.
    """
    Error: typing.ClassVar[DiagnosticSeverity]
    Hint: typing.ClassVar[DiagnosticSeverity]
    Information: typing.ClassVar[DiagnosticSeverity]
    Warning: typing.ClassVar[DiagnosticSeverity]
    __members__: typing.ClassVar[dict[str, DiagnosticSeverity]]
    def __eq__(self, other: typing.Any) -> bool:
        ...
    def __getstate__(self) -> int:
        ...
    def __hash__(self) -> int:
        ...
    def __index__(self) -> int:
        ...
    def __init__(self, value: int) -> None:
        ...
    def __int__(self) -> int:
        ...
    def __ne__(self, other: typing.Any) -> bool:
        ...
    def __repr__(self) -> str:
        ...
    def __setstate__(self, state: int) -> None:
        ...
    def __str__(self) -> str:
        ...
    @property
    def name(self) -> str:
        ...
    @property
    def value(self) -> int:
        ...
class Diagnostic:
    """
    A problem found in a document.
    """
    message: str
    range: Range
    severity: DiagnosticSeverity
    def __init__(self, arg0: Range, arg1: str, arg2: str, arg3: DiagnosticSeverity) -> None:
        ...
    @property
    def source(self) -> str:
        """
        The producer of the diagnostic.
        """
    @source.setter
    def source(self, arg0: str) -> None:
        ...
class FoldingRange:
    """
    A foldable region of a document; made only by the engine.
    """
    end_character: int
    end_line: int
    start_character: int
    start_line: int
    @property
    def kind(self) -> str:
        """
        The kind of fold.
        """
    @kind.setter
    def kind(self, arg0: str) -> None:
        ...
class DocumentSymbol:
    """
    One structure of a document's outline, with those nested in it.
    """
    @property
    def children(self) -> list[DocumentSymbol]:
        ...
    @property
    def detail(self) -> str:
        ...
    @property
    def kind(self) -> str:
        ...
    @property
    def name(self) -> str:
        ...
    @property
    def range(self) -> Range:
        ...
    @property
    def selection_range(self) -> Range:
        ...
class WorkspaceSymbol:
    """
    A label something may refer to, with its structure and place.
    """
    @property
    def kind(self) -> str:
        ...
    @property
    def location(self) -> Location:
        ...
    @property
    def name(self) -> str:
        ...
    @property
    def structure(self) -> str:
        ...
class DocumentDiagnostics:
    """
    The diagnostics of one document.
    """
    @property
    def diagnostics(self) -> list[Diagnostic]:
        ...
    @property
    def uri(self) -> str:
        ...
class LabelReference:
    """
    A name under the cursor and the label it stands for.
    """
    @property
    def label(self) -> Location:
        ...
    @property
    def range(self) -> Range:
        ...
class DiagnosticRelatedInformation:
    """
    A place elsewhere that a diagnostic concerns.
    """
    @property
    def location(self) -> Location:
        ...
    @property
    def message(self) -> str:
        ...
class SyntaxFix:
    """
    One way to mend a slip: its title and the edits that make it.
    """
    @property
    def edits(self) -> list[TextEdit]:
        ...
    @property
    def title(self) -> str:
        ...
class ExplainedDiagnostic:
    """
    A syntax error or likely slip, explained, with its related places and fixes.
    """
    @property
    def code(self) -> str:
        """
        The kind of slip; the syntax guide's section for it.
        """
    @property
    def fixes(self) -> list[SyntaxFix]:
        ...
    @property
    def message(self) -> str:
        ...
    @property
    def range(self) -> Range:
        ...
    @property
    def related(self) -> list[DiagnosticRelatedInformation]:
        ...
    @property
    def severity(self) -> DiagnosticSeverity:
        ...
    @property
    def source(self) -> str:
        ...
class SemanticTokensEdit:
    """
    Replaces delete_count integers from start of an encoded token list by data.
    """
    data: list[int]
    delete_count: int
    start: int
    def __init__(self, arg0: int, arg1: int, arg2: list[int]) -> None:
        ...
class RichCompletionItem:
    """
    A completion item with an edit range, filter text and Markdown documentation.
    """
    detail: str
    documentation: str
    filter_text: str
    insert_text_format: InsertTextFormat
    kind: int
    label: str
    sort_text: str
    text_edit: TextEdit
class RichCompletionList:
    """
    Completion items; is_incomplete when more would match than were sent.
    """
    is_incomplete: bool
    items: list[RichCompletionItem]
class DocumentLink:
    """
    An include statement's file name and the file it opens.
    """
    range: Range
    target: str
    def __init__(self, arg0: Range, arg1: str) -> None:
        ...
Error: DiagnosticSeverity
Hint: DiagnosticSeverity
Information: DiagnosticSeverity
Invoked: CompletionTriggerKind
PlainText: InsertTextFormat
Snippet: InsertTextFormat
Text: CompletionItemKind
TriggerCharacter: CompletionTriggerKind
TriggerForIncompleteCompletions: CompletionTriggerKind
Warning: DiagnosticSeverity
