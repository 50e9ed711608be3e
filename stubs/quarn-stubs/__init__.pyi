from __future__ import annotations
import typing
__all__: list[str] = ['CompletionContext', 'CompletionItem', 'CompletionItemKind', 'CompletionParams', 'CompletionTriggerKind', 'DefinitionParams', 'Diagnostic', 'DiagnosticSeverity', 'Error', 'FoldingRange', 'Hint', 'Information', 'InsertTextFormat', 'Invoked', 'Location', 'PlainText', 'Position', 'Range', 'ReferenceParams', 'RenameParams', 'Snippet', 'Text', 'TextDocumentIdentifier', 'TextDocumentPositionParams', 'TextEdit', 'TriggerCharacter', 'TriggerForIncompleteCompletions', 'Warning', 'WorkspaceEdit', 'ZantherAnalyzer']
class ZantherAnalyzer:
    """
    The analysis engine: a dialect, the loaded workspaces and their documents.
    """
    def __init__(self) -> None:
        ...
    def complete(self, arg0: CompletionParams) -> list[CompletionItem]:
        """
        Completion items at the position: labels that references may name, and file names in include statements.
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
    def insertText(self, arg0: str | None) -> None:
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
