"""The Zanther language server: the server object and the registration of
its features (`zanther_ls.features`), each a thin shell over the quarn engine.

Each request handler turns the protocol value into an engine value, makes its
engine call on the engine thread and turns the answer back (`convert`).
Documents whose URI is not a file get no analysis. An engine error in a
request becomes an error response with the engine's message; an error while
handling a notification is logged, never shown as a pop-up.
"""

from __future__ import annotations

import asyncio
import logging
import sys
import threading
from collections.abc import Callable
from typing import Any, TypeVar

import quarn
from lsprotocol import types
from pygls.exceptions import FeatureRequestError, JsonRpcException
from pygls.io_ import StdoutWriter
from pygls.lsp.server import LanguageServer

from zanther_ls import __version__, checks, convert, guide
from zanther_ls.engines import EngineSet, EngineThread, LoadProblems, new_engine
from zanther_ls.features.display import TokenResults
from zanther_ls.framing import CHUNK_BYTES, StreamChunks, read_frames
from zanther_ls.progress import CLIENT_TIMEOUT, LoadProgressBar
from zanther_ls.protocol import ZantherProtocol, strict_converter
from zanther_ls.settings import SECTION, Settings, SettingsError, default_dialect
from zanther_ls.text import TextDocument
from zanther_ls.typing_pause import TypingPause

logger = logging.getLogger(__name__)
T = TypeVar("T")

WATCH_REGISTRATION = "zanther-watched-files"


class RequestFailed(JsonRpcException):
    CODE = types.LSPErrorCodes.RequestFailed.value
    MESSAGE = "Request failed"


class CancellableCall:
    """An engine call that a cancel stops as long as it has not started. A
    stopped call does nothing when its turn comes: the request it served is
    answered already."""

    def __init__(self, call: Callable[[], Any]) -> None:
        self.call = call
        self.lock = threading.Lock()
        self.state = "queued"

    def run(self) -> Any:
        with self.lock:
            if self.state == "cancelled":
                return None
            self.state = "running"
        return self.call()

    def cancel(self) -> bool:
        """Whether the call is stopped before it started."""
        with self.lock:
            if self.state == "running":
                return False
            self.state = "cancelled"
            return True


class ZantherLanguageServer(LanguageServer):
    protocol: ZantherProtocol

    def __init__(self) -> None:
        super().__init__(
            "zanther-ls", __version__, protocol_cls=ZantherProtocol, converter_factory=strict_converter
        )
        self.documents: dict[str, TextDocument] = {}
        self.spelling = convert.UriSpelling()
        self.engine_thread = EngineThread()
        self.engines: EngineSet | None = None  # used on the engine thread only
        self.folders: list[str] = []
        self.initialization_settings = Settings()
        self.client_settings = Settings()
        self.dialect = default_dialect()
        self.reported_load_problems: set[str] = set()
        self.oversized: set[str] = set()  # open documents too large for the engine
        self.warned_oversized: set[str] = set()
        self.with_diagnostics: set[str] = set()
        self.watching = False
        self.watched_dialect: str | None = None
        self.project_publisher = checks.ProjectPublisher()
        self.typing_pause = TypingPause(self.publish)
        self.token_results = TokenResults()  # the last semantic tokens sent, for deltas

    # Messages to the user

    def log(self, message: str, kind: types.MessageType = types.MessageType.Info) -> None:
        logger.log(logging.ERROR if kind == types.MessageType.Error else logging.INFO, "%s", message)
        self.window_log_message(types.LogMessageParams(type=kind, message=message))

    def show(self, message: str, kind: types.MessageType) -> None:
        """Logs the message and shows it to the user."""
        self.log(message, kind)
        self.window_show_message(types.ShowMessageParams(type=kind, message=message))

    def show_error(self, message: str) -> None:
        self.show(message, types.MessageType.Error)

    def show_warning(self, message: str) -> None:
        self.show(message, types.MessageType.Warning)

    def report_load_problems(self, problems: LoadProblems) -> None:
        """Shows what loading workspace folders could not do: each folder that
        failed to load, and in one warning what was left out unread. Each
        problem is shown once, however often a load meets it again."""
        for message in problems.errors:
            if message not in self.reported_load_problems:
                self.reported_load_problems.add(message)
                self.show_error(message)
        unread = [path for path in problems.unreadable if path not in self.reported_load_problems]
        if unread:
            self.reported_load_problems.update(unread)
            self.show_warning(unreadable_message(unread))

    def report_server_error(self, error: Exception, source: Any) -> None:
        if source is FeatureRequestError:
            return
        self.log(f"zanther-ls: {error}", types.MessageType.Error)

    # Engine calls

    async def ask(self, uri: str, empty: T, question: Callable[[quarn.ZantherAnalyzer], T]) -> T:
        """The answer of the engine that holds the document; `empty` for a
        document that is not a file. An engine error becomes an error response."""
        if not convert.is_file_uri(uri) or uri in self.oversized:
            return empty

        def call() -> T:
            assert self.engines is not None
            return question(self.engines.engine_for(uri))

        return await self.checked(call)

    async def checked(self, call: Callable[[], T]) -> T:
        """A request's engine call; first the registry follows the disk where
        an announced move was not made. A cancel of the request stops the call
        while it is still queued."""

        def on_the_disk() -> T:
            if self.engines is not None:
                self.engines.follow_disk()
            return call()

        request_id = self.protocol.msg_id
        queued = CancellableCall(on_the_disk)
        if request_id is not None:
            self.protocol.engine_calls[request_id] = queued.cancel
        try:
            return await self.engine_thread.run(queued.run)
        except JsonRpcException:
            raise
        except Exception as error:
            self.log(f"Request failed: {error}", types.MessageType.Error)
            raise RequestFailed(str(error) or type(error).__name__) from error
        finally:
            self.protocol.engine_calls.pop(request_id, None)

    # The transport: frames read by `zanther_ls.framing`, whatever the client sends

    def start_io(self, stdin=None, stdout=None) -> None:
        self.protocol.set_writer(StdoutWriter(stdout or sys.stdout.buffer))
        self._serve(read_frames(StreamChunks(stdin or sys.stdin.buffer).read, self.protocol.handle_frame))

    def start_tcp(self, host: str, port: int) -> None:
        async def connection(reader: asyncio.StreamReader, writer: asyncio.StreamWriter) -> None:
            self.protocol.set_writer(writer)  # type: ignore[arg-type]
            await read_frames(lambda: reader.read(CHUNK_BYTES), self.protocol.handle_frame)
            self.shutdown()

        async def serve() -> None:
            self._server = await asyncio.start_server(connection, host, port)
            async with self._server:
                await self._server.serve_forever()

        self._serve(serve())

    def _serve(self, main) -> None:
        """Runs the server until the stream ends or the client says exit; the
        process then ends with exit's status (1 without shutdown first)."""
        status: int | str | None = 0
        try:
            asyncio.run(main)
        except BrokenPipeError:
            logger.error("The connection to the client is lost: the server stops")
        except (KeyboardInterrupt, asyncio.CancelledError):
            pass
        except SystemExit as exiting:
            status = exiting.code
        finally:
            self.shutdown()
        if status:
            sys.exit(status)

    def publish(self, uri: str, diagnostics: list[types.Diagnostic], version: int | None = None) -> None:
        """Publishes a document's diagnostics; this replaces any that wait
        for the writer's pause (`typing_pause`)."""
        self.typing_pause.drop(uri)
        self.project_publisher.published(uri, diagnostics)
        if diagnostics:
            self.with_diagnostics.add(uri)
        else:
            self.with_diagnostics.discard(uri)
        self.text_document_publish_diagnostics(
            types.PublishDiagnosticsParams(uri=uri, diagnostics=diagnostics, version=version)
        )

    def diagnostic_style(self) -> convert.DiagnosticStyle:
        """What the client takes of explained diagnostics: links to the
        syntax guide and related places, each where it announces support."""
        links = self.client_supports("text_document", "publish_diagnostics", "code_description_support")
        related = self.client_supports("text_document", "publish_diagnostics", "related_information")
        guide_uri = guide.guide_uri(self.settings().syntax_guide, self.folders[0] if self.folders else None)
        return convert.DiagnosticStyle(guide=guide_uri if links else None, related=self.spelling if related else None)

    async def analyse(self, uri: str, update: Callable[[EngineSet], None], newest_only: bool = False) -> None:
        """Runs `update` on the engines, then publishes the document's
        diagnostics, and those of the other documents of its project when the
        update changed labels they depend on. With `newest_only`, an update
        that the next engine call replaces (the next change of the same
        document) is skipped and publishes nothing."""
        style = self.diagnostic_style()

        def call() -> tuple[checks.OwnDiagnostics, checks.ProjectDiagnostics]:
            assert self.engines is not None
            before = checks.labels_version(self.engines, uri)
            update(self.engines)
            found = checks.own_diagnostics(self.engines, uri, style)
            if checks.labels_version(self.engines, uri) == before:
                return found, {}
            return found, checks.other_documents(self.engines, uri, style)

        document = self.documents.get(uri)
        version = document.version if document else None
        if newest_only:
            answer = await self.engine_thread.submit_unless_superseded(uri, call)
        else:
            answer = await self.engine_thread.submit(call)
        if answer is None:
            return
        found, others = answer
        if document is not None and self.documents.get(uri) is document:  # still open, not opened again
            self.typing_pause.publish_own(document, version, found)
        self.project_publisher.publish_changed(self, others)

    def settings(self) -> Settings:
        return self.client_settings.over(self.initialization_settings)

    def within_size_limit(self, uri: str) -> bool:
        """Whether the open document is small enough for the engine. A larger
        one is kept from it: its requests answer empty, its diagnostics are
        cleared, and one warning while it is open says how to raise the limit."""
        document = self.documents[uri]
        limit = self.settings().document_size_limit()
        if len(document.text) <= limit:
            self.oversized.discard(uri)
            return True
        if uri in self.oversized:
            return False
        self.oversized.add(uri)
        if uri not in self.warned_oversized:
            self.warned_oversized.add(uri)
            self.show_warning(
                f"{convert.to_path(uri) or uri} has {len(document.text):,} characters, more than the "
                f"{limit:,} that are analysed: it is not analysed while it is this large. The setting "
                f"'{SECTION}.maxDocumentSize' raises the limit."
            )
        self.publish(uri, [], document.version)
        return False

    def analysed_texts(self) -> dict[str, str]:
        """The engine's texts of the open documents it is given."""
        return {
            uri: convert.engine_text(document.text)
            for uri, document in self.documents.items()
            if convert.is_file_uri(uri) and uri not in self.oversized
        }

    # Workspace loading and the dialect

    def client_supports(self, *path: str) -> bool:
        value: Any = self.client_capabilities
        for name in path:
            value = getattr(value, name, None)
        return bool(value)

    def dialect_setting(self) -> str:
        return self.settings().dialect_path(self.folders[0] if self.folders else None)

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

    async def load_workspace(self) -> None:
        """Builds the engines and loads every workspace folder, with a progress
        bar; requests that arrive meanwhile wait for it."""
        dialect = self.dialect_setting()
        bar = LoadProgressBar(self, "Loading Zanther documents")
        if bar.begun is not None:  # every engine call waits for this load anyway
            await bar.begun
        folders = list(self.folders)

        def load() -> tuple[list[str], LoadProblems]:
            messages = []
            try:
                new_engine(dialect)
                self.dialect = dialect
            except Exception as error:
                messages.append(dialect_error(dialect, error) + "; using the default dialect instead")
                self.dialect = default_dialect()
            self.engines = EngineSet.build(self.dialect, folders, bar.report)
            self.engines.index_symbols()
            return messages, self.engines.take_load_problems()

        loading = self.engine_thread.submit_now(load)
        self.engine_thread.open()
        try:
            messages, problems = await loading
        finally:
            await bar.end()
        for message in messages:
            self.show_error(message)
        self.report_load_problems(problems)

    async def reload_dialect(self) -> None:
        """Loads every document again with the dialect the settings name now:
        new engines are built, the open documents' texts replayed and their
        diagnostics published, then the new engines replace the old ones. A
        dialect that fails to load is shown, and the old engines stay."""
        dialect = self.dialect_setting()
        texts = self.analysed_texts()
        folders = list(self.folders)
        bar = LoadProgressBar(self, "Reloading the Zanther dialect")

        style = self.diagnostic_style()

        def reload() -> tuple[str | None, dict[str, list[types.Diagnostic]], LoadProblems]:
            try:
                new_engine(dialect)
            except Exception as error:
                return dialect_error(dialect, error), {}, LoadProblems()
            engines = EngineSet.build(dialect, folders, bar.report)
            for uri, text in texts.items():
                engines.open(uri, text)
            diagnostics = {uri: checks.own_diagnostics(engines, uri, style).all() for uri in texts}
            self.engines, self.dialect = engines, dialect
            return None, diagnostics, engines.take_load_problems()

        try:
            error, diagnostics, problems = await self.engine_thread.run(reload)
        finally:
            await bar.end()
        if error is not None:
            self.show_error(error + "; keeping the dialect loaded before")
            return
        self.log(f"Dialect loaded: {dialect}")
        self.report_load_problems(problems)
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


def unreadable_message(paths: list[str], shown: int = 5) -> str:
    named = ", ".join(paths[:shown]) + (f" and {len(paths) - shown} more" if len(paths) > shown else "")
    return f"Could not read {named}: left out of the workspace. Check the permissions."


def dialect_error(path: str, error: Exception) -> str:
    return f"The dialect {path} could not be loaded: {error}"


def create_server() -> ZantherLanguageServer:
    from zanther_ls.features import (
        completion,
        display,
        documents,
        files,
        lifecycle,
        links,
        navigation,
        quick_fixes,
        rename,
        symbols,
    )

    server = ZantherLanguageServer()
    features = [lifecycle, documents, navigation, rename, completion, display, links, files, symbols, quick_fixes]
    for feature in features:
        feature.register(server)
    return server


