"""Conversions between protocol values (lsprotocol) and engine values (quarn).

Positions need none: the server announces UTF-16, which the engine speaks.
The engine names files by percent-encoded file URIs, as editors do; the
editor gets those of the documents it named spelled as it spells them
itself (see `UriSpelling`).
"""

from __future__ import annotations

import os
import re
from collections.abc import Iterable
from dataclasses import dataclass

import quarn
from lsprotocol import types
from pygls import uris

from zanther_ls import guide

# The engine's legend: the types and modifiers it can emit, announced as they are.
SEMANTIC_TOKEN_TYPES, SEMANTIC_TOKEN_MODIFIERS = quarn.ZantherAnalyzer.token_legend()
SOURCE = "zanther"

_SNIPPET_CHOICES = re.compile(r"^include \$\{1\|(.*)\|\}$", re.DOTALL)


class UriSpelling:
    """Maps the engine's file URIs back to the URIs the client uses.

    An open document answers with its own URI. Any other file gets the
    client's spelling when the client named it before (the engine may give
    its path in lower case), else the engine's URI as it is.
    """

    def __init__(self) -> None:
        self._by_path: dict[str, str] = {}

    def remember(self, uri: str) -> None:
        path = to_path(uri)
        if path is not None:
            self._by_path[path] = uri
            self._by_path.setdefault(path.lower(), uri)

    def forget(self, uri: str) -> None:
        path = to_path(uri)
        if path is not None and self._by_path.get(path) == uri:
            del self._by_path[path]
            if self._by_path.get(path.lower()) == uri:
                del self._by_path[path.lower()]

    def client_uri(self, engine_uri: str) -> str:
        path = to_path(engine_uri)
        if path is None:
            return engine_uri
        known = self._by_path.get(path)
        if known is not None:
            return known
        if not os.path.exists(path):
            known = self._by_path.get(path.lower())
            if known is not None:
                return known
        return engine_uri


def to_path(uri: str) -> str | None:
    """The file-system path of a file URI; None for every other scheme."""
    if not uri.startswith("file:"):
        return None
    return uris.to_fs_path(uri)


def is_file_uri(uri: str) -> bool:
    return uri.startswith("file://")


def document(uri: str) -> quarn.TextDocumentIdentifier:
    return quarn.TextDocumentIdentifier(uri)


def position(value: types.Position) -> quarn.Position:
    return quarn.Position(value.line, value.character)


def engine_text(text: str) -> str:
    """The text as the engine takes it: UTF-8. A lone surrogate (JSON allows
    one) becomes U+FFFD, which keeps every UTF-16 column in place."""
    try:
        text.encode("utf-8")
        return text
    except UnicodeEncodeError:
        return text.encode("utf-16", "surrogatepass").decode("utf-16", "replace")


def range_(value: quarn.Range) -> types.Range:
    return types.Range(
        start=types.Position(line=value.start.line, character=value.start.character),
        end=types.Position(line=value.end.line, character=value.end.character),
    )


def ranges_meet(first: types.Range, second: types.Range) -> bool:
    """Whether two ranges overlap or touch."""
    return (first.start.line, first.start.character) <= (second.end.line, second.end.character) and (
        first.end.line,
        first.end.character,
    ) >= (second.start.line, second.start.character)


def location(value: quarn.Location, spelling: UriSpelling) -> types.Location | None:
    if not value.uri:
        return None
    return types.Location(uri=spelling.client_uri(value.uri), range=range_(value.range))


def locations(values: Iterable[quarn.Location], spelling: UriSpelling) -> list[types.Location]:
    return [found for found in (location(value, spelling) for value in values) if found is not None]


def hover(text: str) -> types.Hover | None:
    if not text:
        return None
    return types.Hover(contents=types.MarkupContent(kind=types.MarkupKind.Markdown, value=text))


def workspace_edit(value: quarn.WorkspaceEdit, spelling: UriSpelling) -> types.WorkspaceEdit:
    changes: dict[str, list[types.TextEdit]] = {}
    for uri, edits in value.changes.items():
        changes.setdefault(spelling.client_uri(uri), []).extend(text_edits(edits))
    return types.WorkspaceEdit(changes=changes)


def diagnostics(values: Iterable[quarn.Diagnostic]) -> list[types.Diagnostic]:
    return [
        types.Diagnostic(
            range=range_(value.range),
            message=value.message,
            source=SOURCE,
            severity=types.DiagnosticSeverity(int(value.severity)),
        )
        for value in values
    ]


# Explained syntax diagnostics and their fixes.


@dataclass(frozen=True)
class DiagnosticStyle:
    """What of an explained diagnostic the client takes: a link to the
    syntax guide's section (`guide`, the guide's URI, is None for a client
    without codeDescriptionSupport) and the related places (`related`, in
    the client's spelling of their URIs)."""

    guide: str | None = None
    related: UriSpelling | None = None


def explained_diagnostics(values: Iterable[quarn.ExplainedDiagnostic], style: DiagnosticStyle) -> list[types.Diagnostic]:
    return [explained_diagnostic(value, style) for value in values]


def explained_diagnostic(value: quarn.ExplainedDiagnostic, style: DiagnosticStyle) -> types.Diagnostic:
    code = value.code or None
    related = None
    if style.related is not None and value.related:
        related = [
            types.DiagnosticRelatedInformation(location=place, message=item.message)
            for item in value.related
            if (place := location(item.location, style.related)) is not None
        ]
    return types.Diagnostic(
        range=range_(value.range),
        message=value.message,
        source=SOURCE,
        severity=types.DiagnosticSeverity(int(value.severity)),
        code=code,
        code_description=(
            types.CodeDescription(href=guide.section(style.guide, code)) if style.guide and code else None
        ),
        related_information=related or None,
    )


def text_edits(values: Iterable[quarn.TextEdit]) -> list[types.TextEdit]:
    return [types.TextEdit(range=range_(edit.range), new_text=edit.new_text) for edit in values]


def folding_ranges(values: Iterable[quarn.FoldingRange]) -> list[types.FoldingRange]:
    """The engine's ranges end after the line break that closes them (column 0
    of the next line); editors want the last line that folds."""
    ranges = []
    for value in values:
        end_line = value.end_line
        end_character: int | None = value.end_character
        if end_character == 0 and end_line > value.start_line:
            end_line, end_character = end_line - 1, None
        ranges.append(
            types.FoldingRange(
                start_line=value.start_line,
                start_character=value.start_character,
                end_line=end_line,
                end_character=end_character,
                kind=types.FoldingRangeKind.Region if value.kind == "region" else value.kind,
            )
        )
    return ranges


def completion_items(values: Iterable[quarn.CompletionItem], snippets: bool) -> list[types.CompletionItem]:
    """Label items as they are; the include snippet as a snippet, or, for a
    client without snippets, as one plain item per file it offers."""
    items: list[types.CompletionItem] = []
    for value in values:
        if value.insertTextFormat == quarn.InsertTextFormat.Snippet and not snippets:
            items.extend(_plain_includes(value.insertText or ""))
            continue
        items.append(
            types.CompletionItem(
                label=value.label,
                kind=types.CompletionItemKind(int(value.kind)) if value.kind is not None else None,
                insert_text_format=(
                    types.InsertTextFormat(int(value.insertTextFormat)) if value.insertTextFormat is not None else None
                ),
                insert_text=value.insertText,
            )
        )
    return items


def _plain_includes(snippet: str) -> list[types.CompletionItem]:
    match = _SNIPPET_CHOICES.match(snippet)
    if match is None:
        return []
    return [
        types.CompletionItem(
            label=f"include {choice}",
            kind=types.CompletionItemKind.File,
            insert_text=f"include {choice}",
            insert_text_format=types.InsertTextFormat.PlainText,
        )
        for choice in match.group(1).split(",")
        if choice
    ]


def semantic_tokens(data: list[int]) -> types.SemanticTokens:
    """The engine's encoding, without tokens whose length is not positive (a
    node that spans lines), which the protocol cannot carry."""
    if all(data[index] > 0 for index in range(2, len(data), 5)):
        return types.SemanticTokens(data=list(data))
    kept: list[int] = []
    line = character = kept_line = kept_character = 0
    for index in range(0, len(data) - 4, 5):
        delta_line, delta_start, length, token_type, modifiers = data[index : index + 5]
        line += delta_line
        character = character + delta_start if delta_line == 0 else delta_start
        if length <= 0:
            continue
        kept += [
            line - kept_line,
            character - kept_character if line == kept_line else character,
            length,
            token_type,
            modifiers,
        ]
        kept_line, kept_character = line, character
    return types.SemanticTokens(data=kept)


# Outline, workspace symbols and project diagnostics.

_SYMBOL_KINDS = {
    "document_part": types.SymbolKind.Module,
    "zobject": types.SymbolKind.Class,
    "outer_environment": types.SymbolKind.Struct,
}


def symbol_kind(kind: str) -> types.SymbolKind:
    return _SYMBOL_KINDS.get(kind, types.SymbolKind.Key)


def document_symbols(values: Iterable[quarn.DocumentSymbol]) -> list[types.DocumentSymbol]:
    return [
        types.DocumentSymbol(
            name=value.name,
            detail=value.detail or None,
            kind=symbol_kind(value.kind),
            range=range_(value.range),
            selection_range=range_(value.selection_range),
            children=document_symbols(value.children),
        )
        for value in values
    ]


def workspace_symbols(values: Iterable[quarn.WorkspaceSymbol], spelling: UriSpelling) -> list[types.WorkspaceSymbol]:
    """A label is listed under its text, with its structure ("Theorem") as the
    container the editor shows beside it."""
    return [
        types.WorkspaceSymbol(
            name=value.name,
            kind=symbol_kind(value.kind),
            location=types.Location(uri=spelling.client_uri(value.location.uri), range=range_(value.location.range)),
            container_name=value.structure,
        )
        for value in values
    ]


# ---------------------------------------------------------------------------
# The editing operations: structure completion, token edits, document links.

_PLACEHOLDER = re.compile(r"\$\{\d+:([^}]*)\}|\$\{\d+\|[^}]*\|\}|\$\d+")


def plain_text(snippet: str) -> str:
    """A snippet as plain text: placeholders give their default, tab stops nothing."""
    text = _PLACEHOLDER.sub(lambda match: match.group(1) or "", snippet)
    return re.sub(r"\\([$}\\])", r"\1", text)


def rich_completion_list(value: quarn.RichCompletionList, snippets: bool) -> types.CompletionList:
    return completion_list(value.items, value.is_incomplete, snippets)


# The protocol's kinds by number, looked up without calling the enum.
_COMPLETION_ITEM_KINDS = {int(kind): kind for kind in types.CompletionItemKind}


def completion_list(
    values: Iterable[quarn.RichCompletionItem], is_incomplete: bool, snippets: bool
) -> types.CompletionList:
    """The engine's items, each replacing the word typed so far. For a client
    without snippets, the include snippet becomes one item per file and other
    snippets their plain text. The items replace one word, so they share
    the converted range of their edit."""
    items: list[types.CompletionItem] = []
    ranges: dict[tuple[int, int, int, int], types.Range] = {}
    for item in values:
        text_edit = item.text_edit
        engine_range = text_edit.range
        start, end = engine_range.start, engine_range.end
        key = (start.line, start.character, end.line, end.character)
        edit_range = ranges.get(key)
        if edit_range is None:
            edit_range = ranges[key] = range_(engine_range)
        snippet = item.insert_text_format == quarn.InsertTextFormat.Snippet
        if snippet and not snippets and item.label == "include":
            for plain in _plain_includes(text_edit.new_text):
                plain.text_edit = types.TextEdit(range=edit_range, new_text=plain.insert_text or "")
                plain.filter_text, plain.insert_text = plain.label, None
                items.append(plain)
            continue
        new_text = text_edit.new_text if snippets or not snippet else plain_text(text_edit.new_text)
        items.append(
            types.CompletionItem(
                label=item.label,
                kind=_COMPLETION_ITEM_KINDS[item.kind],
                detail=item.detail or None,
                documentation=(
                    types.MarkupContent(kind=types.MarkupKind.Markdown, value=item.documentation)
                    if item.documentation
                    else None
                ),
                filter_text=item.filter_text or None,
                sort_text=item.sort_text or None,
                text_edit=types.TextEdit(range=edit_range, new_text=new_text),
                insert_text_format=(
                    types.InsertTextFormat.Snippet if snippet and snippets else types.InsertTextFormat.PlainText
                ),
                insert_text_mode=types.InsertTextMode.AsIs,
            )
        )
    return types.CompletionList(is_incomplete=is_incomplete, items=items)


def token_edits(values: Iterable[quarn.SemanticTokensEdit]) -> list[types.SemanticTokensEdit]:
    return [types.SemanticTokensEdit(start=edit.start, delete_count=edit.delete_count, data=list(edit.data))
            for edit in values]


def document_links(values: Iterable[quarn.DocumentLink], spelling: UriSpelling) -> list[types.DocumentLink]:
    return [
        types.DocumentLink(range=range_(link.range), target=spelling.client_uri(link.target), tooltip="Open the file")
        for link in values
    ]
