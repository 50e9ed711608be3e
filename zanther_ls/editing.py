"""Editing features beyond the engine's specified operations: semantic tokens
of the structure (full, range and delta), completion of the structure with
edit ranges, Markdown hover on references and includes, document links, and
the dialect file itself (its loader's error as a diagnostic, hover and
completion of its keys).

A document whose path ends in .yaml or .yml is taken as a dialect file: the
server analyses no other YAML, and a client attaches zanther-ls to a YAML file
only for the dialect.
"""

from __future__ import annotations

import itertools
import os
import tempfile
from typing import TYPE_CHECKING

import quarn
from lsprotocol import types

from zanther_ls import convert

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer

TRIGGER_CHARACTERS = ["#", "@", ":", "."]
DIALECT_SOURCE = "zanther-dialect"
_result_ids = itertools.count(1)


def is_dialect_document(uri: str) -> bool:
    path = convert.to_path(uri)
    return path is not None and path.lower().endswith((".yaml", ".yml"))


def dialect_diagnostics(text: str) -> list[types.Diagnostic]:
    """The loader's error for the dialect `text`, read from a private copy so
    that what the editor holds is checked, saved or not."""
    with tempfile.TemporaryDirectory(prefix="zanther-dialect-") as folder:
        path = os.path.join(folder, "dialect.yaml")
        with open(path, "w", encoding="utf-8", errors="surrogatepass") as file:
            file.write(text)
        found = quarn.ZantherAnalyzer.dialect_diagnose(path)
    return [
        types.Diagnostic(
            range=convert.range_(value.range),
            message=value.message,
            source=DIALECT_SOURCE,
            severity=types.DiagnosticSeverity.Error,
        )
        for value in found
    ]


async def dialect_changed(ls: ZantherLanguageServer, uri: str) -> None:
    """Publishes the diagnostics of an open dialect document."""
    document = ls.documents.get(uri)
    if document is not None:
        ls.publish(uri, dialect_diagnostics(document.text), document.version)


class TokenResults:
    """The last tokens sent for each document, for the next delta request."""

    def __init__(self) -> None:
        self._sent: dict[str, tuple[str, list[int]]] = {}

    def keep(self, uri: str, data: list[int]) -> str:
        result_id = str(next(_result_ids))
        self._sent[uri] = (result_id, data)
        return result_id

    def previous(self, uri: str, result_id: str) -> list[int] | None:
        sent = self._sent.get(uri)
        return sent[1] if sent is not None and sent[0] == result_id else None

    def forget(self, uri: str) -> None:
        self._sent.pop(uri, None)


def register_editing(server: ZantherLanguageServer) -> None:
    results = server.token_results

    def question(params: types.TextDocumentPositionParams) -> quarn.TextDocumentPositionParams:
        return quarn.TextDocumentPositionParams(
            convert.document(params.text_document.uri), convert.position(params.position)
        )

    @server.feature(
        types.TEXT_DOCUMENT_SEMANTIC_TOKENS_FULL,
        types.SemanticTokensLegend(
            token_types=convert.SEMANTIC_TOKEN_TYPES, token_modifiers=convert.SEMANTIC_TOKEN_MODIFIERS
        ),
    )
    async def semantic_tokens(ls: ZantherLanguageServer, params: types.SemanticTokensParams) -> types.SemanticTokens:
        """Multi-line tokens come split per line: every client takes those."""
        uri = params.text_document.uri
        data = await ls.ask(uri, [], lambda engine: engine.structure_tokens(convert.document(uri)))
        return types.SemanticTokens(data=data, result_id=results.keep(uri, data))

    @server.feature(types.TEXT_DOCUMENT_SEMANTIC_TOKENS_FULL_DELTA)
    async def semantic_tokens_delta(
        ls: ZantherLanguageServer, params: types.SemanticTokensDeltaParams
    ) -> types.SemanticTokens | types.SemanticTokensDelta:
        uri = params.text_document.uri
        previous = results.previous(uri, params.previous_result_id)
        data = await ls.ask(uri, [], lambda engine: engine.structure_tokens(convert.document(uri)))
        result_id = results.keep(uri, data)
        if previous is None:
            return types.SemanticTokens(data=data, result_id=result_id)
        edits = convert.token_edits(quarn.ZantherAnalyzer.token_edits(previous, data))
        return types.SemanticTokensDelta(edits=edits, result_id=result_id)

    @server.feature(types.TEXT_DOCUMENT_SEMANTIC_TOKENS_RANGE)
    async def semantic_tokens_range(
        ls: ZantherLanguageServer, params: types.SemanticTokensRangeParams
    ) -> types.SemanticTokens:
        uri = params.text_document.uri
        span = quarn.Range(convert.position(params.range.start), convert.position(params.range.end))
        data = await ls.ask(uri, [], lambda engine: engine.structure_tokens_in_range(convert.document(uri), span))
        return types.SemanticTokens(data=data)

    @server.feature(types.TEXT_DOCUMENT_HOVER)
    async def hover(ls: ZantherLanguageServer, params: types.HoverParams) -> types.Hover | None:
        uri = params.text_document.uri
        if is_dialect_document(uri):
            document = ls.documents.get(uri)
            text = document.text if document else ""
            return convert.hover(quarn.ZantherAnalyzer.dialect_hover(text, convert.position(params.position)))
        asked = question(params)
        return await ls.ask(uri, None, lambda engine: convert.hover(engine.hover_markdown(asked)))

    @server.feature(types.TEXT_DOCUMENT_COMPLETION, types.CompletionOptions(trigger_characters=TRIGGER_CHARACTERS))
    async def completion(
        ls: ZantherLanguageServer, params: types.CompletionParams
    ) -> list[types.CompletionItem] | types.CompletionList:
        """What the text before the cursor asks for, whatever the trigger; a
        list marked incomplete when the engine held more items back."""
        uri = params.text_document.uri
        snippets = ls.client_supports("text_document", "completion", "completion_item", "snippet_support")
        if is_dialect_document(uri):
            document = ls.documents.get(uri)
            text = document.text if document else ""
            found = quarn.ZantherAnalyzer.dialect_complete(text, convert.position(params.position))
            return convert.completion_list(found, False, snippets).items
        asked = quarn.CompletionParams(convert.document(uri), convert.position(params.position), None)
        answer = await ls.ask(
            uri,
            types.CompletionList(is_incomplete=False, items=[]),
            lambda engine: convert.rich_completion_list(engine.complete_structure(asked), snippets),
        )
        return answer if answer.is_incomplete else answer.items

    @server.feature(types.TEXT_DOCUMENT_DOCUMENT_LINK)
    async def document_link(ls: ZantherLanguageServer, params: types.DocumentLinkParams) -> list[types.DocumentLink]:
        uri = params.text_document.uri
        if is_dialect_document(uri):
            return []
        return await ls.ask(
            uri, [], lambda engine: convert.document_links(engine.document_links(convert.document(uri)), ls.spelling)
        )
