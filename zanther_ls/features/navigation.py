"""Hover, go to definition and references."""

from __future__ import annotations

from typing import TYPE_CHECKING

import quarn
from lsprotocol import types

from zanther_ls import convert, label_sites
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
        """From a label or from any place that names one (see `label_sites`)."""

        def answer(engine: quarn.ZantherAnalyzer) -> list[types.Location]:
            label_uri, label_position = label_sites.on_label(engine, params.text_document.uri, params.position)
            question = quarn.ReferenceParams(
                convert.document(label_uri), label_position, params.context.include_declaration
            )
            return convert.locations(engine.references(question), ls.spelling)

        return await ls.ask(params.text_document.uri, [], answer)
