"""Conversions between protocol values (lsprotocol) and engine values (quarn).

Positions need none: the server announces UTF-16, which the engine speaks.
The engine names files as "file://" plus a path; the editor gets them back
spelled as it spells them itself (see `UriSpelling`).
"""

from __future__ import annotations

import os
import re
from collections.abc import Iterable

import quarn
from lsprotocol import types
from pygls import uris

SEMANTIC_TOKEN_TYPES = ["keyword", "string", "property", "enum", "number", "comment", "type", "modifier", "operator"]
SOURCE = "zanther"

_SNIPPET_CHOICES = re.compile(r"^include \$\{1\|(.*)\|\}$", re.DOTALL)


class UriSpelling:
    """Maps the engine's file URIs back to the URIs the client uses.

    An open document answers with its own URI. Any other file gets the
    client's spelling when the client named it before (the engine may give
    its path in lower case), else a percent-encoded URI of its path.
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
        if not engine_uri.startswith("file://"):
            return engine_uri
        path = engine_uri[len("file://") :]
        known = self._by_path.get(path)
        if known is not None:
            return known
        if not os.path.exists(path):
            known = self._by_path.get(path.lower())
            if known is not None:
                return known
        return uris.from_fs_path(path) or engine_uri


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


def engine_text(text: str) -> str | bytes:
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
        target = changes.setdefault(spelling.client_uri(uri), [])
        target.extend(types.TextEdit(range=range_(edit.range), new_text=edit.new_text) for edit in edits)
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


def folding_ranges(values: Iterable[quarn.FoldingRange]) -> list[types.FoldingRange]:
    """The engine's ranges end after the line break that closes them (column 0
    of the next line); editors want the last line that folds."""
    ranges = []
    for value in values:
        end_line, end_character = value.end_line, value.end_character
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
