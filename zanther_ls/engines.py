"""The engines behind the server, one per workspace folder.

Each workspace folder is its own engine workspace; a document outside every
folder goes to one more engine that loads documents one by one. Everything
here runs on the server's engine thread only (see `EngineThread`): the engine
handles one call at a time and holds the interpreter lock while it runs.
"""

from __future__ import annotations

import asyncio
import os
from collections.abc import Callable, Iterable
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from typing import TypeVar

import quarn

from zanther_ls import convert, disk

T = TypeVar("T")

# (folder path, documents loaded so far, documents to load in that folder)
LoadProgress = Callable[[str, int, int], None]


class EngineThread:
    """Runs every engine call on one thread, in the order the calls are made.

    Calls made before `open()` wait, in order, until the first workspace load
    has been queued, so that no call reaches an engine before it exists.
    Handlers submit their call before they await anything else, so calls keep
    the order in which their messages arrived.
    """

    def __init__(self) -> None:
        self._executor = ThreadPoolExecutor(max_workers=1, thread_name_prefix="quarn")
        self._opened: asyncio.Future[None] | None = None
        self._last: _Supersedable | None = None  # the call queued last, when it may be superseded

    def _gate(self) -> asyncio.Future[None]:
        if self._opened is None:
            self._opened = asyncio.get_running_loop().create_future()
        return self._opened

    def open(self) -> None:
        gate = self._gate()
        if not gate.done():
            gate.set_result(None)

    def submit_unless_superseded(self, key: str, call: Callable[[], T]) -> asyncio.Future[T | None]:
        """Queues a call that is skipped, and answers None, when the call
        queued right after it has the same key and it has not started yet:
        of several changes of one document in a row, only the newest text
        needs the engine."""
        if self._last is not None and self._last.key == key:
            self._last.superseded = True
        entry = self._last = _Supersedable(key)

        def unless_superseded() -> T | None:
            return None if entry.superseded else call()

        return self._queue(unless_superseded)

    def submit(self, call: Callable[[], T]) -> asyncio.Future[T]:
        """Queues the call now (or, before `open()`, as soon as it opens)."""
        self._last = None
        return self._queue(call)

    def _queue(self, call: Callable[[], T]) -> asyncio.Future[T]:
        loop = asyncio.get_running_loop()
        gate = self._gate()
        if gate.done():
            return loop.run_in_executor(self._executor, call)
        result: asyncio.Future[T] = loop.create_future()

        def copy(done: asyncio.Future[T]) -> None:
            if result.done():
                return
            if done.cancelled():
                result.cancel()
            elif (error := done.exception()) is not None:
                result.set_exception(error)
            else:
                result.set_result(done.result())

        gate.add_done_callback(lambda _: loop.run_in_executor(self._executor, call).add_done_callback(copy))
        return result

    def submit_now(self, call: Callable[[], T]) -> asyncio.Future[T]:
        """Queues a call at once, even before `open()`: for the load that opens."""
        self._last = None
        return asyncio.get_running_loop().run_in_executor(self._executor, call)

    async def run(self, call: Callable[[], T]) -> T:
        return await self.submit(call)

    def shutdown(self) -> None:
        self._executor.shutdown(wait=False, cancel_futures=True)


@dataclass
class _Supersedable:
    key: str
    superseded: bool = False


def _syntax_key(uri: str) -> str:
    """One key for every spelling of a document's URI that the client and
    the engine use (the engine may give a path in lower case): forgetting
    by it reaches each; a lookup also compares the URI itself."""
    return os.path.normcase(convert.to_path(uri) or uri).lower()


def new_engine(dialect: str) -> quarn.ZantherAnalyzer:
    engine = quarn.ZantherAnalyzer()
    engine.set_dialect(dialect)
    engine.set_token_types(convert.SEMANTIC_TOKEN_TYPES)
    engine.set_token_modifiers(convert.SEMANTIC_TOKEN_MODIFIERS)
    return engine


def zan_files_below(folder: str) -> Iterable[str]:
    for root, _, files in os.walk(folder):
        for name in files:
            if name.endswith(".zan"):
                yield os.path.join(root, name)


def _exists(uri: str) -> bool:
    path = convert.to_path(uri)
    return path is not None and os.path.exists(path)


@dataclass
class LoadProblems:
    errors: list[str] = field(default_factory=list)  # folders that failed to load, with the engine's message
    unreadable: list[str] = field(default_factory=list)  # folders and files left out


@dataclass
class EngineSet:
    """The engines of one dialect: one per workspace folder, one for the rest."""

    dialect: str
    folders: dict[str, quarn.ZantherAnalyzer] = field(default_factory=dict)
    loose: quarn.ZantherAnalyzer | None = None
    load_errors: list[str] = field(default_factory=list)
    unreadable: list[str] = field(default_factory=list)  # folders and files the loads left out
    known: set[str] = field(default_factory=set)  # paths of the documents the engines hold
    # Moves made in the registry when they were announced, before the disk.
    announced: set[tuple[str, str]] = field(default_factory=set)
    # The explained syntax diagnostics of documents, by `_syntax_key`: the
    # engine URI they were found for and what was found. A document's syntax
    # changes only with its own text, so a project refresh after a change of
    # another document reads them here; every change of a document's text
    # below drops its entry.
    syntax: dict[str, tuple[str, list[quarn.ExplainedDiagnostic]]] = field(default_factory=dict)

    @classmethod
    def build(cls, dialect: str, folders: Iterable[str], progress: LoadProgress | None = None) -> EngineSet:
        """New engines with every folder loaded. A folder that fails to load
        keeps what it read; its error is kept in `load_errors`, and what the
        loads could not read and left out in `unreadable`."""
        engines = cls(dialect=dialect, loose=new_engine(dialect))
        for folder in folders:
            engines.add_folder(folder, progress)
        return engines

    def add_folder(self, folder: str, progress: LoadProgress | None = None) -> None:
        self.syntax.clear()  # documents may move to the new folder's engine
        engine = new_engine(self.dialect)
        self.folders[folder] = engine
        self.known.update(zan_files_below(folder))
        report = (lambda loaded, total: progress(folder, loaded, total)) if progress else (lambda loaded, total: None)
        try:
            engine.load_workspace(convert.uris.from_fs_path(folder), report)
        except Exception as error:  # the engine's own message, for the user
            self.load_errors.append(f"Loading {folder} failed: {error}")
        self.unreadable += engine.unreadable_paths()

    def take_load_problems(self) -> LoadProblems:
        """What the loads since the last call could not do."""
        problems = LoadProblems(self.load_errors, self.unreadable)
        self.load_errors, self.unreadable = [], []
        return problems

    def remove_folder(self, folder: str) -> None:
        self.syntax.clear()
        self.folders.pop(folder, None)

    def documents_below(self, folder: str) -> list[str]:
        """The URIs of the documents known below a folder (for a deleted folder)."""
        prefix = folder.rstrip(os.sep) + os.sep
        return [convert.uris.from_fs_path(path) or path for path in sorted(self.known) if path.startswith(prefix)]

    def folder_of(self, uri: str) -> str | None:
        """The innermost workspace folder that holds the document."""
        path = convert.to_path(uri)
        if path is None:
            return None
        holding = [folder for folder in self.folders if path.startswith(folder.rstrip(os.sep) + os.sep)]
        return max(holding, key=len, default=None)

    def engine_for(self, uri: str) -> quarn.ZantherAnalyzer:
        folder = self.folder_of(uri)
        if folder is None:
            assert self.loose is not None
            return self.loose
        return self.folders[folder]

    # Documents

    def open(self, uri: str, text: str | bytes) -> None:
        """Registers the document if needed and gives it the editor's text."""
        self.follow_disk()
        self.forget_syntax([uri])
        engine = self.engine_for(uri)
        engine.open_document(convert.document(uri))
        engine.document_did_change(convert.document(uri), text)
        self.known.add(convert.to_path(uri) or uri)

    def change(self, uri: str, text: str | bytes) -> None:
        self.forget_syntax([uri])
        self.engine_for(uri).document_did_change(convert.document(uri), text)

    def reload_from_disk(self, uri: str) -> bool:
        """Gives the document its file's text; forgets it when the file is gone
        or is no regular file. Returns whether the document still exists."""
        try:
            text = disk.read_regular_file(convert.to_path(uri) or "")
        except OSError:
            self.delete([uri])
            return False
        self.open(uri, text)
        return True

    def delete(self, uris: list[str]) -> None:
        self.forget_syntax(uris)
        for uri in uris:
            self.engine_for(uri).did_delete_files([uri])
            self.known.discard(convert.to_path(uri) or uri)

    def rename(self, pairs: list[tuple[str, str]], moved: bool) -> tuple[quarn.WorkspaceEdit, list[tuple[str, str]]]:
        """Moves documents in the registry and returns the include rewrites
        (found only while the files are still at their old paths) with the
        pairs it handled. The moves within one engine go in one call, so that
        documents moved together (a folder) keep their includes of each other.
        A move between two engines forgets the document in the old one and
        reads it in the new one, so it waits until the file has `moved` on disk."""
        self.forget_syntax([uri for pair in pairs for uri in pair])
        edit = quarn.WorkspaceEdit()
        handled = []
        within: dict[int, list[tuple[str, str]]] = {}
        engines: dict[int, quarn.ZantherAnalyzer] = {}
        for old, new in pairs:
            source, target = self.engine_for(old), self.engine_for(new)
            if source is target:
                within.setdefault(id(source), []).append((old, new))
                engines[id(source)] = source
            elif moved:
                source.did_delete_files([old])
                target.open_document(convert.document(new))
            else:
                continue
            handled.append((old, new))
        for key, moves in within.items():
            for uri, edits in engines[key].rename_files(moves).changes.items():
                for text_edit in edits:
                    edit.add_change(uri, text_edit)
        for old, new in handled:
            self.known.discard(convert.to_path(old) or old)
            self.known.add(convert.to_path(new) or new)
        return edit, handled

    def announce_rename(self, pairs: list[tuple[str, str]]) -> quarn.WorkspaceEdit:
        """A move the client will make: the registry moves now, while the
        includes of the files can still be found at their old paths."""
        edit, handled = self.rename(pairs, moved=False)
        self.announced.update(handled)
        return edit

    def renamed(self, pairs: list[tuple[str, str]]) -> None:
        """Moves made on disk; those announced before are in the registry already."""
        self.rename([pair for pair in pairs if pair not in self.announced], moved=True)
        self.announced.difference_update(pairs)

    def follow_disk(self) -> None:
        """Moves back each announced move that the disk shows was not made:
        the file is still at its old path and none is at the new one."""
        stayed = [(old, new) for old, new in self.announced if not _exists(new) and _exists(old)]
        if stayed:
            self.announced.difference_update(stayed)
            self.rename([(new, old) for old, new in stayed], moved=False)

    def explained_syntax(self, uri: str, engine: quarn.ZantherAnalyzer | None = None) -> list[quarn.ExplainedDiagnostic]:
        """The document's explained syntax diagnostics from the engine that
        holds it (`engine`, when the caller has it at hand)."""
        key = _syntax_key(uri)
        kept = self.syntax.get(key)
        if kept is not None and kept[0] == uri:
            return kept[1]
        found = (engine or self.engine_for(uri)).explain_syntax(convert.document(uri))
        self.syntax[key] = (uri, found)
        return found

    def forget_syntax(self, uris: Iterable[str]) -> None:
        for uri in uris:
            self.syntax.pop(_syntax_key(uri), None)

    def index_symbols(self) -> None:
        """Indexes every loaded document for symbols and checks now, while the
        editor shows the load, rather than on the first request after it."""
        for engine in self.all():
            engine.workspace_symbols("", 1)

    def all(self) -> list[quarn.ZantherAnalyzer]:
        """Every engine: the workspace folders' in order, then the one for the rest."""
        return list(self.folders.values()) + ([self.loose] if self.loose is not None else [])
