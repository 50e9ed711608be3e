"""Files renamed, deleted or changed outside the editor."""

from __future__ import annotations

import os
from collections.abc import Sequence
from typing import TYPE_CHECKING

from lsprotocol import types

from zanther_ls import checks, convert
from zanther_ls.engines import zan_files_below
from zanther_ls.settings import default_dialect

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer


ZAN_FILES_AND_FOLDERS = types.FileOperationRegistrationOptions(
    filters=[
        types.FileOperationFilter(
            scheme="file",
            pattern=types.FileOperationPattern(glob="**/*.zan", matches=types.FileOperationPatternKind.File),
        ),
        types.FileOperationFilter(
            scheme="file",
            pattern=types.FileOperationPattern(glob="**/*", matches=types.FileOperationPatternKind.Folder),
        ),
    ]
)


def expand_renames(renames: Sequence[types.FileRename]) -> list[tuple[str, str]]:
    """File renames as pairs of .zan document URIs; a renamed folder becomes one
    pair per .zan file below it (found at the old place before the move, at the
    new place after it)."""
    pairs = []
    for rename in renames:
        old, new = convert.to_path(rename.old_uri), convert.to_path(rename.new_uri)
        if old is None or new is None:
            continue
        folder, base = (old, old) if os.path.isdir(old) else (new, new) if os.path.isdir(new) else (None, None)
        if folder is None:
            pairs.append((rename.old_uri, rename.new_uri))
            continue
        for path in sorted(zan_files_below(folder)):
            relative = os.path.relpath(path, base)
            pairs.append(
                (
                    convert.uris.from_fs_path(os.path.join(old, relative)) or "",
                    convert.uris.from_fs_path(os.path.join(new, relative)) or "",
                )
            )
    return pairs


def register(server: ZantherLanguageServer) -> None:
    @server.feature(types.WORKSPACE_WILL_RENAME_FILES, ZAN_FILES_AND_FOLDERS)
    async def will_rename(ls: ZantherLanguageServer, params: types.RenameFilesParams) -> types.WorkspaceEdit | None:
        """The include rewrites, found while the files are still in place; the
        registry moves now, and not again on didRenameFiles. Should the move
        not be made, the registry follows the disk back (`follow_disk`)."""
        pairs = expand_renames(params.files)
        for _, new in pairs:
            ls.spelling.remember(new)

        def rename() -> types.WorkspaceEdit:
            assert ls.engines is not None
            return convert.workspace_edit(ls.engines.announce_rename(pairs), ls.spelling)

        return await ls.checked(rename)

    @server.feature(types.WORKSPACE_DID_RENAME_FILES, ZAN_FILES_AND_FOLDERS)
    async def did_rename(ls: ZantherLanguageServer, params: types.RenameFilesParams) -> None:
        renamed = expand_renames(params.files)
        for _, new in renamed:
            ls.spelling.remember(new)

        style = ls.diagnostic_style()

        def rename() -> checks.ProjectDiagnostics:
            assert ls.engines is not None
            ls.engines.renamed(renamed)
            # Now that the files are in their new places: labels and included
            # files moved for every document of their projects.
            moved = [new for _, new in renamed]
            return checks.every_document(ls.engines, moved, style) if moved else {}

        others = await ls.engine_thread.run(rename)
        ls.project_publisher.forget(ls, [old for old, _ in renamed])
        ls.project_publisher.publish_changed(ls, others)

    @server.feature(types.WORKSPACE_DID_DELETE_FILES, ZAN_FILES_AND_FOLDERS)
    async def did_delete(ls: ZantherLanguageServer, params: types.DeleteFilesParams) -> None:
        style = ls.diagnostic_style()

        def delete() -> tuple[list[str], checks.ProjectDiagnostics]:
            assert ls.engines is not None
            uris = []
            for deleted in params.files:
                path = convert.to_path(deleted.uri)
                if path is None:
                    continue
                uris += [deleted.uri] if path.endswith(".zan") else ls.engines.documents_below(path)
            ls.engines.delete(uris)
            # The labels they declared are gone from their projects.
            return uris, checks.every_document(ls.engines, uris, style) if uris else {}

        deleted, others = await ls.engine_thread.run(delete)
        ls.project_publisher.forget(ls, deleted)
        ls.project_publisher.publish_changed(ls, others)

    @server.feature(types.WORKSPACE_DID_CHANGE_WATCHED_FILES)
    async def did_change_watched_files(
        ls: ZantherLanguageServer, params: types.DidChangeWatchedFilesParams
    ) -> None:
        """Files changed by other programs; open documents keep the editor's text."""
        dialect_changed = False
        changes = []
        for change in params.changes:
            path = convert.to_path(change.uri)
            if path is None:
                continue
            if os.path.normpath(path) == ls.dialect_setting() != default_dialect():
                dialect_changed = True
            elif path.endswith(".zan") and change.uri not in ls.documents:
                ls.spelling.remember(change.uri)
                changes.append(change)

        style = ls.diagnostic_style()

        def update() -> tuple[list[str], checks.ProjectDiagnostics]:
            assert ls.engines is not None
            gone = []
            for change in changes:
                if change.type == types.FileChangeType.Deleted:
                    ls.engines.delete([change.uri])
                    gone.append(change.uri)
                elif not ls.engines.reload_from_disk(change.uri):
                    gone.append(change.uri)
            # The labels and files the other documents of their projects need.
            changed = [change.uri for change in changes]
            return gone, checks.every_document(ls.engines, changed, style) if changed else {}

        gone, others = await ls.engine_thread.run(update)
        ls.project_publisher.forget(ls, gone)
        ls.project_publisher.publish_changed(ls, {uri: found for uri, found in others.items() if uri not in gone})
        if dialect_changed:
            await ls.reload_dialect()
