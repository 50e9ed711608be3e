"""What the editor draws: semantic tokens of the structure (full, for a range
and as a delta after a change) and folding ranges."""

from __future__ import annotations

import itertools
from typing import TYPE_CHECKING

import quarn
from lsprotocol import types

from zanther_ls import convert

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer


class TokenResults:
    """The last tokens sent for each document, for the next delta request."""

    def __init__(self) -> None:
        self._sent: dict[str, tuple[str, list[int]]] = {}
        self._ids = itertools.count(1)

    def keep(self, uri: str, data: list[int]) -> str:
        result_id = str(next(self._ids))
        self._sent[uri] = (result_id, data)
        return result_id

    def previous(self, uri: str, result_id: str) -> list[int] | None:
        sent = self._sent.get(uri)
        return sent[1] if sent is not None and sent[0] == result_id else None

    def forget(self, uri: str) -> None:
        self._sent.pop(uri, None)


def register(server: ZantherLanguageServer) -> None:
    results = server.token_results

    async def structure_tokens(ls: ZantherLanguageServer, uri: str) -> list[int]:
        """Multi-line tokens come split per line: every client takes those."""
        return await ls.ask(uri, [], lambda engine: engine.structure_tokens(convert.document(uri)))

    @server.feature(
        types.TEXT_DOCUMENT_SEMANTIC_TOKENS_FULL,
        types.SemanticTokensLegend(
            token_types=convert.SEMANTIC_TOKEN_TYPES, token_modifiers=convert.SEMANTIC_TOKEN_MODIFIERS
        ),
    )
    async def semantic_tokens(ls: ZantherLanguageServer, params: types.SemanticTokensParams) -> types.SemanticTokens:
        uri = params.text_document.uri
        data = await structure_tokens(ls, uri)
        return types.SemanticTokens(data=data, result_id=results.keep(uri, data))

    @server.feature(types.TEXT_DOCUMENT_SEMANTIC_TOKENS_FULL_DELTA)
    async def semantic_tokens_delta(
        ls: ZantherLanguageServer, params: types.SemanticTokensDeltaParams
    ) -> types.SemanticTokens | types.SemanticTokensDelta:
        uri = params.text_document.uri
        previous = results.previous(uri, params.previous_result_id)
        data = await structure_tokens(ls, uri)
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
        empty: list[int] = []
        data = await ls.ask(uri, empty, lambda engine: engine.structure_tokens_in_range(convert.document(uri), span))
        return types.SemanticTokens(data=data)

    @server.feature(types.TEXT_DOCUMENT_FOLDING_RANGE)
    async def folding_range(ls: ZantherLanguageServer, params: types.FoldingRangeParams) -> list[types.FoldingRange]:
        uri = params.text_document.uri
        return await ls.ask(
            uri, [], lambda engine: convert.folding_ranges(engine.folding_ranges(convert.document(uri)))
        )
