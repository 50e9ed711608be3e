"""Hover, go to definition and references."""

from __future__ import annotations

from typing import TYPE_CHECKING

import quarn
from lsprotocol import types

from zanther_ls import convert
from zanther_ls.features import dialect_file

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer


def register(server: ZantherLanguageServer) -> None:
    @server.feature(types.TEXT_DOCUMENT_HOVER)
    async def hover(ls: ZantherLanguageServer, params: types.HoverParams) -> types.Hover | None:
        """Markdown: a type name's description, a reference's labelled
        structure, an include's file; in a dialect file, the key's meaning."""
        if dialect_file.is_dialect_document(params.text_document.uri):
            return dialect_file.hover(ls, params)
        question = quarn.TextDocumentPositionParams(
            convert.document(params.text_document.uri), convert.position(params.position)
        )
        return await ls.ask(
            params.text_document.uri, None, lambda engine: convert.hover(engine.hover_markdown(question))
        )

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
