"""What the editor draws: semantic tokens and folding ranges."""

from __future__ import annotations

from typing import TYPE_CHECKING

from lsprotocol import types

from zanther_ls import convert

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer


def register(server: ZantherLanguageServer) -> None:
    @server.feature(
        types.TEXT_DOCUMENT_SEMANTIC_TOKENS_FULL,
        types.SemanticTokensLegend(token_types=convert.SEMANTIC_TOKEN_TYPES, token_modifiers=[]),
    )
    async def semantic_tokens(ls: ZantherLanguageServer, params: types.SemanticTokensParams) -> types.SemanticTokens:
        uri = params.text_document.uri
        return await ls.ask(
            uri,
            types.SemanticTokens(data=[]),
            lambda engine: convert.semantic_tokens(engine.semantic_tokens(convert.document(uri))),
        )

    @server.feature(types.TEXT_DOCUMENT_FOLDING_RANGE)
    async def folding_range(ls: ZantherLanguageServer, params: types.FoldingRangeParams) -> list[types.FoldingRange]:
        uri = params.text_document.uri
        return await ls.ask(
            uri, [], lambda engine: convert.folding_ranges(engine.folding_ranges(convert.document(uri)))
        )
