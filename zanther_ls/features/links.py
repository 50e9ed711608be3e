"""Document links: each include's file name opens the file it names; a
missing file gets no link (its diagnostic reports it)."""

from __future__ import annotations

from typing import TYPE_CHECKING

from lsprotocol import types

from zanther_ls import convert
from zanther_ls.features import dialect_file

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer


def register(server: ZantherLanguageServer) -> None:
    @server.feature(types.TEXT_DOCUMENT_DOCUMENT_LINK)
    async def document_link(ls: ZantherLanguageServer, params: types.DocumentLinkParams) -> list[types.DocumentLink]:
        uri = params.text_document.uri
        if dialect_file.is_dialect_document(uri):
            return []
        return await ls.ask(
            uri, [], lambda engine: convert.document_links(engine.document_links(convert.document(uri)), ls.spelling)
        )
