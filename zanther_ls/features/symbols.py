"""Outline (textDocument/documentSymbol) and workspace symbols
(workspace/symbol): the engine's structures and labels as protocol symbols."""

from __future__ import annotations

from typing import TYPE_CHECKING

from lsprotocol import types

from zanther_ls import convert

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer

# Enough for any symbol picker; an empty query would otherwise list every label.
WORKSPACE_SYMBOL_LIMIT = 500


def register(server: ZantherLanguageServer) -> None:
    @server.feature(types.TEXT_DOCUMENT_DOCUMENT_SYMBOL)
    async def document_symbol(
        ls: ZantherLanguageServer, params: types.DocumentSymbolParams
    ) -> list[types.DocumentSymbol]:
        uri = params.text_document.uri
        return await ls.ask(uri, [], lambda engine: convert.document_symbols(engine.outline(convert.document(uri))))

    @server.feature(types.WORKSPACE_SYMBOL)
    async def workspace_symbol(
        ls: ZantherLanguageServer, params: types.WorkspaceSymbolParams
    ) -> list[types.WorkspaceSymbol]:
        """Each engine (one per workspace folder) gives its best matches; the
        folders come in the order the editor listed them."""

        def search() -> list[types.WorkspaceSymbol]:
            if ls.engines is None:
                return []
            found = []
            for engine in ls.engines.all():
                found += convert.workspace_symbols(
                    engine.workspace_symbols(params.query, WORKSPACE_SYMBOL_LIMIT), ls.spelling
                )
            return found[:WORKSPACE_SYMBOL_LIMIT]

        return await ls.checked(search)
