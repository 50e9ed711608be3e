"""Rename of labels, from the label or from any place that names it, with
prepareRename refusing every other place."""

from __future__ import annotations

from typing import TYPE_CHECKING

import quarn
from lsprotocol import types

from zanther_ls import convert, label_sites
from zanther_ls.server import RequestFailed

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer

RENAME_HELP = (
    "Rename works on a label: put the cursor on the value of a label field in a meta block "
    "(for example on intro in 'label: intro') or on a place that refers to one (.ref:intro, #intro, @intro)."
)
FORBIDDEN_IN_LABELS = set(" \t\r\n\"':#@")


def label_place(engine: quarn.ZantherAnalyzer, uri: str, position: types.Position) -> types.Range:
    """The label under the cursor that the engine can rename; refuses any other place."""
    found = engine.references(quarn.ReferenceParams(convert.document(uri), convert.position(position), True))
    if not found:
        raise RequestFailed(RENAME_HELP)
    path = (convert.to_path(uri) or "").lower()
    here = [
        convert.range_(location.range)
        for location in found
        if (convert.to_path(location.uri) or "").lower() == path
        and location.range.start.line == position.line == location.range.end.line
    ]
    under_cursor = [place for place in here if place.start.character <= position.character <= place.end.character]
    return (under_cursor or here or [convert.range_(found[0].range)])[0]


def check_new_name(name: str) -> None:
    if not name or FORBIDDEN_IN_LABELS & set(name):
        raise RequestFailed(
            f"{name!r} is not a label: a new name must be non-empty, without spaces, "
            "quotes, line breaks, ':', '#' or '@'."
        )


def register(server: ZantherLanguageServer) -> None:
    @server.feature(types.TEXT_DOCUMENT_PREPARE_RENAME)
    async def prepare_rename(ls: ZantherLanguageServer, params: types.PrepareRenameParams) -> types.Range | None:
        uri = params.text_document.uri
        if not convert.is_file_uri(uri):
            raise RequestFailed(RENAME_HELP)

        def place(engine: quarn.ZantherAnalyzer) -> types.Range:
            named = label_sites.name_range(engine, uri, params.position)
            return named if named is not None else label_place(engine, uri, params.position)

        return await ls.ask(uri, None, place)

    @server.feature(types.TEXT_DOCUMENT_RENAME, types.RenameOptions(prepare_provider=True))
    async def rename(ls: ZantherLanguageServer, params: types.RenameParams) -> types.WorkspaceEdit | None:
        uri = params.text_document.uri
        check_new_name(params.new_name)
        if not convert.is_file_uri(uri):
            raise RequestFailed(RENAME_HELP)

        def rename_label(engine: quarn.ZantherAnalyzer) -> types.WorkspaceEdit:
            label_uri, label_position = label_sites.on_label(engine, uri, params.position)
            label_place(engine, label_uri, types.Position(line=label_position.line, character=label_position.character))
            question = quarn.RenameParams(convert.document(label_uri), label_position, params.new_name)
            return convert.workspace_edit(engine.rename(question), ls.spelling)

        return await ls.ask(uri, None, rename_label)
