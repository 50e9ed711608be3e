"""Initialization, settings and workspace folders."""

from __future__ import annotations

from typing import TYPE_CHECKING

from lsprotocol import types

from zanther_ls import convert
from zanther_ls.engines import LoadProblems
from zanther_ls.features import documents
from zanther_ls.progress import LoadProgressBar
from zanther_ls.settings import SECTION, Settings, SettingsError

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer


def register(server: ZantherLanguageServer) -> None:
    @server.feature(types.INITIALIZE)
    def initialize(ls: ZantherLanguageServer, params: types.InitializeParams) -> None:
        try:
            ls.initialization_settings = Settings.parse(params.initialization_options, "initializationOptions")
        except SettingsError as error:
            ls.show_error(str(error))
        folders = params.workspace_folders or []
        uris = [folder.uri for folder in folders] or ([params.root_uri] if params.root_uri else [])
        ls.folders = [path for path in map(convert.to_path, uris) if path]

    @server.feature(types.INITIALIZED)
    async def initialized(ls: ZantherLanguageServer, params: types.InitializedParams) -> None:
        await ls.read_client_settings()
        await ls.watch_files()
        await ls.load_workspace()

    @server.feature(types.SHUTDOWN)
    def shutdown(ls: ZantherLanguageServer, params: None) -> None:
        ls.engine_thread.shutdown()

    @server.feature(types.WORKSPACE_DID_CHANGE_CONFIGURATION)
    async def did_change_configuration(ls: ZantherLanguageServer, params: types.DidChangeConfigurationParams) -> None:
        settings = params.settings
        if isinstance(settings, dict) and SECTION in settings:
            ls.take_client_settings(settings[SECTION])
        else:
            await ls.read_client_settings()
        if ls.dialect_setting() != ls.dialect:
            await ls.reload_dialect()
        await ls.watch_files()
        for uri in list(ls.oversized):  # the limit may have been raised
            await documents.analyse_if_small(ls, uri)

    @server.feature(types.WORKSPACE_DID_CHANGE_WORKSPACE_FOLDERS)
    async def did_change_folders(ls: ZantherLanguageServer, params: types.DidChangeWorkspaceFoldersParams) -> None:
        removed = [path for path in map(convert.to_path, (f.uri for f in params.event.removed)) if path]
        added = [path for path in map(convert.to_path, (f.uri for f in params.event.added)) if path]
        ls.folders = [folder for folder in ls.folders if folder not in removed] + added
        texts = ls.analysed_texts()
        bar = LoadProgressBar(ls, "Loading Zanther documents")

        def change() -> LoadProblems:
            assert ls.engines is not None
            for folder in removed:
                ls.engines.remove_folder(folder)
            for folder in added:
                ls.engines.add_folder(folder, bar.report)
            for uri, text in texts.items():  # documents may have changed engines
                ls.engines.open(uri, text)
            return ls.engines.take_load_problems()

        try:
            problems = await ls.engine_thread.run(change)
        finally:
            await bar.end()
        ls.report_load_problems(problems)
