"""The Zanther language server: protocol handlers over the quarn engine.

Each request handler turns the protocol value into an engine value, makes its
engine call on the engine thread and turns the answer back (`convert`).
Documents whose URI is not a file get no analysis. An engine error in a
request becomes an error response with the engine's message; an error while
handling a notification is logged, never shown as a pop-up.
"""

from __future__ import annotations

import asyncio
import logging
import os
import uuid
from collections.abc import Callable
from typing import Any, TypeVar

import quarn
from lsprotocol import types
from pygls.exceptions import FeatureRequestError, JsonRpcException
from pygls.lsp.server import LanguageServer

from zanther_ls import __version__, convert
from zanther_ls.engines import EngineSet, EngineThread, new_engine, zan_files_below
from zanther_ls.protocol import ZantherProtocol
from zanther_ls.settings import SECTION, Settings, SettingsError, default_dialect
from zanther_ls.text import TextDocument

logger = logging.getLogger(__name__)
T = TypeVar("T")

TRIGGER_CHARACTERS = ["#", "@", ":", "."]
WATCH_REGISTRATION = "zanther-watched-files"
CLIENT_TIMEOUT = 10.0  # seconds to wait for the client's answer to our requests
RENAME_HELP = (
    "Rename works on a label: put the cursor on the value of a label field in a meta block "
    "(for example on intro in 'label: intro')."
)
FORBIDDEN_IN_LABELS = set(" \t\r\n\"':#@")


class RequestFailed(JsonRpcException):
    CODE = types.LSPErrorCodes.RequestFailed.value
    MESSAGE = "Request failed"


class ZantherLanguageServer(LanguageServer):
    def __init__(self) -> None:
        super().__init__("zanther-ls", __version__, protocol_cls=ZantherProtocol)
        self.documents: dict[str, TextDocument] = {}
        self.spelling = convert.UriSpelling()
        self.engine_thread = EngineThread()
        self.engines: EngineSet | None = None  # used on the engine thread only
        self.folders: list[str] = []
        self.initialization_settings = Settings()
        self.client_settings = Settings()
        self.dialect = default_dialect()
        self.renamed_before_move: set[tuple[str, str]] = set()
        self.with_diagnostics: set[str] = set()
        self.watching = False
        self.watched_dialect: str | None = None

    # Messages to the user

    def log(self, message: str, kind: types.MessageType = types.MessageType.Info) -> None:
        logger.log(logging.ERROR if kind == types.MessageType.Error else logging.INFO, "%s", message)
        self.window_log_message(types.LogMessageParams(type=kind, message=message))

    def show_error(self, message: str) -> None:
        self.log(message, types.MessageType.Error)
        self.window_show_message(types.ShowMessageParams(type=types.MessageType.Error, message=message))

    def report_server_error(self, error: Exception, source: Any) -> None:
        if source is FeatureRequestError:
            return
        self.log(f"zanther-ls: {error}", types.MessageType.Error)

    # Engine calls

    async def ask(self, uri: str, empty: T, question: Callable[[quarn.ZantherAnalyzer], T]) -> T:
        """The answer of the engine that holds the document; `empty` for a
        document that is not a file. An engine error becomes an error response."""
        if not convert.is_file_uri(uri):
            return empty

        def call() -> T:
            assert self.engines is not None
            return question(self.engines.engine_for(uri))

        return await self.checked(call)

    async def checked(self, call: Callable[[], T]) -> T:
        try:
            return await self.engine_thread.run(call)
        except JsonRpcException:
            raise
        except Exception as error:
            self.log(f"Request failed: {error}", types.MessageType.Error)
            raise RequestFailed(str(error) or type(error).__name__) from error

    def publish(self, uri: str, diagnostics: list[types.Diagnostic], version: int | None = None) -> None:
        if diagnostics:
            self.with_diagnostics.add(uri)
        else:
            self.with_diagnostics.discard(uri)
        self.text_document_publish_diagnostics(
            types.PublishDiagnosticsParams(uri=uri, diagnostics=diagnostics, version=version)
        )

    async def analyse(self, uri: str, update: Callable[[EngineSet], None]) -> None:
        """Runs `update` on the engines, then publishes the document's diagnostics."""

        def call() -> list[types.Diagnostic]:
            assert self.engines is not None
            update(self.engines)
            return convert.diagnostics(self.engines.diagnose(uri))

        document = self.documents.get(uri)
        diagnostics = await self.engine_thread.run(call)
        if uri in self.documents:
            self.publish(uri, diagnostics, document.version if document else None)

    # Workspace loading and the dialect

    def client_supports(self, *path: str) -> bool:
        value: Any = self.client_capabilities
        for name in path:
            value = getattr(value, name, None)
        return bool(value)

    def dialect_setting(self) -> str:
        return self.client_settings.over(self.initialization_settings).dialect_path(
            self.folders[0] if self.folders else None
        )

    async def read_client_settings(self) -> None:
        if not self.client_supports("workspace", "configuration"):
            return
        try:
            answer = await asyncio.wait_for(
                self.workspace_configuration_async(
                    types.ConfigurationParams(items=[types.ConfigurationItem(section=SECTION)])
                ),
                CLIENT_TIMEOUT,
            )
        except Exception as error:
            self.log(f"No settings from the client: {error!r}", types.MessageType.Warning)
            return
        self.take_client_settings(answer[0] if answer else None)

    def take_client_settings(self, data: Any) -> None:
        try:
            self.client_settings = Settings.parse(data, f"Setting '{SECTION}'")
        except SettingsError as error:
            self.show_error(str(error))

    async def start_progress(self, title: str) -> LoadProgressBar:
        bar = LoadProgressBar(self, asyncio.get_running_loop())
        if self.client_supports("window", "work_done_progress"):
            await bar.begin(title)
        return bar

    async def load_workspace(self) -> None:
        """Builds the engines and loads every workspace folder, with a progress
        bar; requests that arrive meanwhile wait for it."""
        dialect = self.dialect_setting()
        bar = await self.start_progress("Loading Zanther documents")
        folders = list(self.folders)

        def load() -> list[str]:
            messages = []
            try:
                new_engine(dialect)
                self.dialect = dialect
            except Exception as error:
                messages.append(dialect_error(dialect, error) + "; using the default dialect instead")
                self.dialect = default_dialect()
            self.engines = EngineSet.build(self.dialect, folders, bar.report)
            return messages + self.engines.load_errors

        loading = self.engine_thread.submit_now(load)
        self.engine_thread.open()
        try:
            messages = await loading
        finally:
            bar.end()
        for message in messages:
            self.show_error(message)

    async def reload_dialect(self) -> None:
        """Loads every document again with the dialect the settings name now:
        new engines are built, the open documents' texts replayed and their
        diagnostics published, then the new engines replace the old ones. A
        dialect that fails to load is shown, and the old engines stay."""
        dialect = self.dialect_setting()
        texts = {uri: document.text for uri, document in self.documents.items() if convert.is_file_uri(uri)}
        folders = list(self.folders)
        bar = await self.start_progress("Reloading the Zanther dialect")

        def reload() -> tuple[str | None, dict[str, list[types.Diagnostic]]]:
            try:
                new_engine(dialect)
            except Exception as error:
                return dialect_error(dialect, error), {}
            engines = EngineSet.build(dialect, folders, bar.report)
            for uri, text in texts.items():
                engines.open(uri, convert.engine_text(text))
            diagnostics = {uri: convert.diagnostics(engines.diagnose(uri)) for uri in texts}
            self.engines, self.dialect = engines, dialect
            return None, diagnostics

        try:
            error, diagnostics = await self.engine_thread.run(reload)
        finally:
            bar.end()
        if error is not None:
            self.show_error(error + "; keeping the dialect loaded before")
            return
        self.log(f"Dialect loaded: {dialect}")
        for uri, found in diagnostics.items():
            if uri in self.documents:
                self.publish(uri, found, self.documents[uri].version)

    async def watch_files(self) -> None:
        """Asks the client to report changes of .zan files and of the dialect
        file the settings name (a broken one too: mending it reloads it)."""
        dialect = self.dialect_setting()
        if dialect == self.watched_dialect or not self.client_supports(
            "workspace", "did_change_watched_files", "dynamic_registration"
        ):
            return
        self.watched_dialect = dialect
        watchers = [types.FileSystemWatcher(glob_pattern="**/*.zan")]
        if dialect != default_dialect():
            watchers.append(types.FileSystemWatcher(glob_pattern=dialect))
        registration = types.Registration(
            id=WATCH_REGISTRATION,
            method=types.WORKSPACE_DID_CHANGE_WATCHED_FILES,
            register_options=types.DidChangeWatchedFilesRegistrationOptions(watchers=watchers),
        )
        try:
            if self.watching:
                await asyncio.wait_for(
                    self.client_unregister_capability_async(
                        types.UnregistrationParams(
                            unregisterations=[
                                types.Unregistration(id=WATCH_REGISTRATION, method=registration.method)
                            ]
                        )
                    ),
                    CLIENT_TIMEOUT,
                )
            await asyncio.wait_for(
                self.client_register_capability_async(types.RegistrationParams(registrations=[registration])),
                CLIENT_TIMEOUT,
            )
            self.watching = True
        except Exception as error:
            self.log(f"Could not watch files: {error!r}", types.MessageType.Warning)


class LoadProgressBar:
    """The editor's progress bar for a workspace load, fed from the engine
    thread; reports go out when the percentage changes."""

    def __init__(self, server: ZantherLanguageServer, loop: asyncio.AbstractEventLoop) -> None:
        self.server = server
        self.loop = loop
        self.token: str | None = None
        self.last: tuple[str, int] | None = None

    async def begin(self, title: str) -> None:
        token = str(uuid.uuid4())
        try:
            await asyncio.wait_for(self.server.work_done_progress.create_async(token), CLIENT_TIMEOUT)
        except Exception as error:
            self.server.log(f"No progress bar: {error!r}", types.MessageType.Warning)
            return
        self.token = token
        self.server.work_done_progress.begin(
            token, types.WorkDoneProgressBegin(title=title, percentage=0, cancellable=False)
        )

    def report(self, folder: str, loaded: int, total: int) -> None:
        """Called on the engine thread after each document."""
        if self.token is None:
            return
        percentage = loaded * 100 // total if total else 100
        if self.last == (folder, percentage) and loaded != total:
            return
        self.last = (folder, percentage)
        message = f"{os.path.basename(folder) or folder}: {loaded}/{total} documents"
        value = types.WorkDoneProgressReport(message=message, percentage=percentage)
        self.loop.call_soon_threadsafe(self.server.work_done_progress.report, self.token, value)

    def end(self) -> None:
        if self.token is not None:
            self.server.work_done_progress.end(self.token, types.WorkDoneProgressEnd(message="Done"))
            self.token = None


def dialect_error(path: str, error: Exception) -> str:
    return f"The dialect {path} could not be loaded: {error}"


def expand_renames(renames: list[types.FileRename]) -> list[tuple[str, str]]:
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


def engine_context(
    document: TextDocument | None, params: types.CompletionParams
) -> quarn.CompletionContext | None:
    """The engine's completion context. A client that sends no context, or an
    invoked completion, gets the completion of the character before the cursor."""
    context = params.context
    if context is None or context.trigger_kind == types.CompletionTriggerKind.Invoked:
        before = document.character_before(params.position) if document else ""
        if before in TRIGGER_CHARACTERS:
            return quarn.CompletionContext(quarn.CompletionTriggerKind.TriggerCharacter, before)
    if context is None:
        return None
    return quarn.CompletionContext(quarn.CompletionTriggerKind(int(context.trigger_kind)), context.trigger_character)


def label_place(engine: quarn.ZantherAnalyzer, uri: str, position: types.Position) -> types.Range:
    """The label under the cursor that the engine can rename; refuses any other place."""
    found = engine.references(quarn.ReferenceParams(convert.document(uri), convert.position(position), True))
    if not found:
        raise RequestFailed(RENAME_HELP)
    path = (convert.to_path(uri) or "").lower()
    for location in found:
        place = convert.range_(location.range)
        same_line = place.start.line == position.line == place.end.line
        if location.uri[len("file://") :].lower() == path and same_line:
            return place
    return convert.range_(found[0].range)


def check_new_name(name: str) -> None:
    if not name or FORBIDDEN_IN_LABELS & set(name):
        raise RequestFailed(
            f"{name!r} is not a label: a new name must be non-empty, without spaces, "
            "quotes, line breaks, ':', '#' or '@'."
        )


def create_server() -> ZantherLanguageServer:
    server = ZantherLanguageServer()
    register_lifecycle(server)
    register_documents(server)
    register_features(server)
    register_files(server)
    return server


def register_lifecycle(server: ZantherLanguageServer) -> None:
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
        await ls.watch_files()
        if ls.dialect_setting() != ls.dialect:
            await ls.reload_dialect()

    @server.feature(types.WORKSPACE_DID_CHANGE_WORKSPACE_FOLDERS)
    async def did_change_folders(ls: ZantherLanguageServer, params: types.DidChangeWorkspaceFoldersParams) -> None:
        removed = [path for path in map(convert.to_path, (f.uri for f in params.event.removed)) if path]
        added = [path for path in map(convert.to_path, (f.uri for f in params.event.added)) if path]
        ls.folders = [folder for folder in ls.folders if folder not in removed] + added
        texts = {uri: document.text for uri, document in ls.documents.items() if convert.is_file_uri(uri)}
        bar = await ls.start_progress("Loading Zanther documents")

        def change() -> None:
            assert ls.engines is not None
            for folder in removed:
                ls.engines.remove_folder(folder)
            for folder in added:
                ls.engines.add_folder(folder, bar.report)
            for uri, text in texts.items():  # documents may have changed engines
                ls.engines.open(uri, convert.engine_text(text))

        try:
            await ls.engine_thread.run(change)
        finally:
            bar.end()


def register_documents(server: ZantherLanguageServer) -> None:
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


def register_features(server: ZantherLanguageServer) -> None:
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

    @server.feature(types.TEXT_DOCUMENT_PREPARE_RENAME)
    async def prepare_rename(ls: ZantherLanguageServer, params: types.PrepareRenameParams) -> types.Range | None:
        uri = params.text_document.uri
        if not convert.is_file_uri(uri):
            raise RequestFailed(RENAME_HELP)
        return await ls.ask(uri, None, lambda engine: label_place(engine, uri, params.position))

    @server.feature(types.TEXT_DOCUMENT_RENAME, types.RenameOptions(prepare_provider=True))
    async def rename(ls: ZantherLanguageServer, params: types.RenameParams) -> types.WorkspaceEdit | None:
        uri = params.text_document.uri
        check_new_name(params.new_name)
        if not convert.is_file_uri(uri):
            raise RequestFailed(RENAME_HELP)

        def rename_label(engine: quarn.ZantherAnalyzer) -> types.WorkspaceEdit:
            label_place(engine, uri, params.position)
            question = quarn.RenameParams(convert.document(uri), convert.position(params.position), params.new_name)
            return convert.workspace_edit(engine.rename(question), ls.spelling)

        return await ls.ask(uri, None, rename_label)

    @server.feature(types.TEXT_DOCUMENT_COMPLETION, types.CompletionOptions(trigger_characters=TRIGGER_CHARACTERS))
    async def completion(ls: ZantherLanguageServer, params: types.CompletionParams) -> list[types.CompletionItem]:
        uri = params.text_document.uri
        question = quarn.CompletionParams(
            convert.document(uri), convert.position(params.position), engine_context(ls.documents.get(uri), params)
        )
        snippets = ls.client_supports("text_document", "completion", "completion_item", "snippet_support")
        return await ls.ask(uri, [], lambda engine: convert.completion_items(engine.complete(question), snippets))

    @server.feature(
        types.TEXT_DOCUMENT_SEMANTIC_TOKENS_FULL,
        types.SemanticTokensLegend(token_types=convert.SEMANTIC_TOKEN_TYPES, token_modifiers=[]),
    )
    async def semantic_tokens(ls: ZantherLanguageServer, params: types.SemanticTokensParams) -> types.SemanticTokens:
        uri = params.text_document.uri
        return await ls.ask(
            uri,
            types.SemanticTokens(data=[]),
            lambda engine: convert.semantic_tokens(engine.semantic_tokens(convert.document(uri))),
        )

    @server.feature(types.TEXT_DOCUMENT_FOLDING_RANGE)
    async def folding_range(ls: ZantherLanguageServer, params: types.FoldingRangeParams) -> list[types.FoldingRange]:
        uri = params.text_document.uri
        return await ls.ask(
            uri, [], lambda engine: convert.folding_ranges(engine.folding_ranges(convert.document(uri)))
        )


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


def register_files(server: ZantherLanguageServer) -> None:
    @server.feature(types.WORKSPACE_WILL_RENAME_FILES, ZAN_FILES_AND_FOLDERS)
    async def will_rename(ls: ZantherLanguageServer, params: types.RenameFilesParams) -> types.WorkspaceEdit | None:
        """The include rewrites, found while the files are still in place; the
        registry moves now, and not again on didRenameFiles."""
        pairs = expand_renames(params.files)
        for _, new in pairs:
            ls.spelling.remember(new)

        def rename() -> types.WorkspaceEdit:
            assert ls.engines is not None
            edit, handled = ls.engines.rename(pairs, moved=False)
            ls.renamed_before_move.update(handled)
            return convert.workspace_edit(edit, ls.spelling)

        return await ls.checked(rename)

    @server.feature(types.WORKSPACE_DID_RENAME_FILES, ZAN_FILES_AND_FOLDERS)
    async def did_rename(ls: ZantherLanguageServer, params: types.RenameFilesParams) -> None:
        pairs = [pair for pair in expand_renames(params.files) if pair not in ls.renamed_before_move]
        ls.renamed_before_move.difference_update(expand_renames(params.files))
        for old, new in pairs:
            ls.spelling.remember(new)

        def rename() -> None:
            assert ls.engines is not None
            ls.engines.rename(pairs, moved=True)

        await ls.engine_thread.run(rename)

    @server.feature(types.WORKSPACE_DID_DELETE_FILES, ZAN_FILES_AND_FOLDERS)
    async def did_delete(ls: ZantherLanguageServer, params: types.DeleteFilesParams) -> None:
        def delete() -> list[str]:
            assert ls.engines is not None
            uris = []
            for deleted in params.files:
                path = convert.to_path(deleted.uri)
                if path is None:
                    continue
                uris += [deleted.uri] if path.endswith(".zan") else ls.engines.documents_below(path)
            ls.engines.delete(uris)
            return uris

        for uri in await ls.engine_thread.run(delete):
            if uri in ls.with_diagnostics:
                ls.publish(uri, [])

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

        def update() -> list[str]:
            assert ls.engines is not None
            gone = []
            for change in changes:
                if change.type == types.FileChangeType.Deleted:
                    ls.engines.delete([change.uri])
                    gone.append(change.uri)
                elif not ls.engines.reload_from_disk(change.uri):
                    gone.append(change.uri)
            return gone

        for uri in await ls.engine_thread.run(update):
            if uri in ls.with_diagnostics:
                ls.publish(uri, [])
        if dialect_changed:
            await ls.reload_dialect()
