"""Text sync: the server keeps each open document's text (`zanther_ls.text`)
and hands the whole text to the engine after every change, then publishes
the document's diagnostics. Of several changes of a document queued for the
engine only the newest is analysed, and a document over the size limit
(`ZantherLanguageServer.within_size_limit`) is kept from the engine."""

from __future__ import annotations

from typing import TYPE_CHECKING

from lsprotocol import types

from zanther_ls import checks, convert
from zanther_ls.features import dialect_file
from zanther_ls.text import TextDocument

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer


async def analyse_if_small(ls: ZantherLanguageServer, uri: str) -> None:
    """Gives the engine a document kept from it, once it is within the size limit."""
    if ls.within_size_limit(uri):
        text = convert.engine_text(ls.documents[uri].text)
        await ls.analyse(uri, lambda engines: engines.open(uri, text))


def register(server: ZantherLanguageServer) -> None:
    @server.feature(types.TEXT_DOCUMENT_DID_OPEN)
    async def did_open(ls: ZantherLanguageServer, params: types.DidOpenTextDocumentParams) -> None:
        item = params.text_document
        ls.documents[item.uri] = TextDocument(item.uri, item.text, item.version)
        if not convert.is_file_uri(item.uri):
            return
        if dialect_file.is_dialect_document(item.uri):
            dialect_file.publish(ls, item.uri)
            return
        ls.spelling.remember(item.uri)
        if ls.within_size_limit(item.uri):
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
        if dialect_file.is_dialect_document(uri):
            dialect_file.publish(ls, uri)
            return
        if uri in ls.oversized:
            await analyse_if_small(ls, uri)
        elif ls.within_size_limit(uri):
            text = convert.engine_text(document.text)
            await ls.analyse(uri, lambda engines: engines.change(uri, text), newest_only=True)

    @server.feature(types.TEXT_DOCUMENT_DID_CLOSE)
    async def did_close(ls: ZantherLanguageServer, params: types.DidCloseTextDocumentParams) -> None:
        """Unsaved edits are abandoned: the engine gets the file's text back."""
        uri = params.text_document.uri
        ls.token_results.forget(uri)
        ls.oversized.discard(uri)
        ls.warned_oversized.discard(uri)
        if ls.documents.pop(uri, None) is None or not convert.is_file_uri(uri):
            return
        if dialect_file.is_dialect_document(uri):
            ls.publish(uri, [])
            return

        style = ls.diagnostic_style()

        def close() -> checks.ProjectDiagnostics:
            assert ls.engines is not None
            before = checks.labels_version(ls.engines, uri)
            ls.engines.reload_from_disk(uri)
            if checks.labels_version(ls.engines, uri) == before:
                return {}
            return checks.other_documents(ls.engines, uri, style)

        others = await ls.engine_thread.run(close)
        ls.publish(uri, [])
        ls.project_publisher.publish_changed(ls, others)
