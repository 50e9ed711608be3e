"""Hover, go to definition and references."""

from __future__ import annotations

from typing import TYPE_CHECKING

import quarn
from lsprotocol import types

from zanther_ls import convert

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer


def register(server: ZantherLanguageServer) -> None:
    @server.feature(types.TEXT_DOCUMENT_HOVER)
    async def hover(ls: ZantherLanguageServer, params: types.HoverParams) -> types.Hover | None:
        question = quarn.TextDocumentPositionParams(
            convert.document(params.text_document.uri), convert.position(params.position)
        )
        return await ls.ask(params.text_document.uri, None, lambda engine: convert.hover(engine.hover(question)))

    @server.feature(types.TEXT_DOCUMENT_DEFINITION)
    async def definition(ls: ZantherLanguageServer, params: types.DefinitionParams) -> types.Location | None:
        question = quarn.DefinitionParams(convert.document(params.text_document.uri), convert.position(params.position))
        return await ls.ask(
            params.text_document.uri,
            None,
            lambda engine: convert.location(engine.go_to_definition(question), ls.spelling),
        )

    @server.feature(types.TEXT_DOCUMENT_REFERENCES)
    async def references(ls: ZantherLanguageServer, params: types.ReferenceParams) -> list[types.Location]:
        question = quarn.ReferenceParams(
            convert.document(params.text_document.uri),
            convert.position(params.position),
            params.context.include_declaration,
        )
        return await ls.ask(
            params.text_document.uri, [], lambda engine: convert.locations(engine.references(question), ls.spelling)
        )
