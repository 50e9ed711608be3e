"""Text sync: the server keeps each open document's text (`zanther_ls.text`)
and hands the whole text to the engine after every change, then publishes
the document's diagnostics."""

from __future__ import annotations

from typing import TYPE_CHECKING

from lsprotocol import types

from zanther_ls import convert
from zanther_ls.text import TextDocument

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer


def register(server: ZantherLanguageServer) -> None:
    @server.feature(types.TEXT_DOCUMENT_DID_OPEN)
    async def did_open(ls: ZantherLanguageServer, params: types.DidOpenTextDocumentParams) -> None:
        item = params.text_document
        ls.documents[item.uri] = TextDocument(item.uri, item.text, item.version)
        if not convert.is_file_uri(item.uri):
            return
        ls.spelling.remember(item.uri)
        text = convert.engine_text(item.text)
        await ls.analyse(item.uri, lambda engines: engines.open(item.uri, text))

    @server.feature(types.TEXT_DOCUMENT_DID_CHANGE)
    async def did_change(ls: ZantherLanguageServer, params: types.DidChangeTextDocumentParams) -> None:
        uri = params.text_document.uri
        document = ls.documents.get(uri)
        if document is None:
            ls.log(f"Change of a document that is not open: {uri}", types.MessageType.Warning)
            return
        document.apply(params.content_changes, params.text_document.version)
        if not convert.is_file_uri(uri):
            return
        text = convert.engine_text(document.text)
        await ls.analyse(uri, lambda engines: engines.change(uri, text))

    @server.feature(types.TEXT_DOCUMENT_DID_CLOSE)
    async def did_close(ls: ZantherLanguageServer, params: types.DidCloseTextDocumentParams) -> None:
        """Unsaved edits are abandoned: the engine gets the file's text back."""
        uri = params.text_document.uri
        if ls.documents.pop(uri, None) is None or not convert.is_file_uri(uri):
            return

        def close() -> None:
            assert ls.engines is not None
            ls.engines.reload_from_disk(uri)

        await ls.engine_thread.run(close)
        ls.publish(uri, [])
