"""Diagnostics across a project: when a change adds, removes or moves labels
that other documents depend on, those documents' diagnostics are computed
again and published where they changed. Runs on the engine thread, except
`publish_changed`, which runs on the server's loop."""

from __future__ import annotations

from typing import TYPE_CHECKING

from lsprotocol import types

from zanther_ls import convert
from zanther_ls.engines import EngineSet

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer

# Engine URI -> the diagnostics that document needs now.
ProjectDiagnostics = dict[str, list[types.Diagnostic]]


def labels_version(engines: EngineSet, uri: str) -> int:
    return engines.engine_for(uri).labels_version(convert.document(uri))


def other_documents(engines: EngineSet, uri: str) -> ProjectDiagnostics:
    """The diagnostics of every other document of the project of `uri`."""
    path = convert.to_path(uri) or ""
    found: ProjectDiagnostics = {}
    for entry in engines.engine_for(uri).check_project(convert.document(uri)):
        if convert.to_path(entry.uri) != path:
            found[entry.uri] = convert.diagnostics(entry.diagnostics)
    return found


def every_document(engines: EngineSet, uris: list[str]) -> ProjectDiagnostics:
    """The diagnostics of every document of the engines that hold `uris`
    (after a deletion, when no document of the project is at hand)."""
    found: ProjectDiagnostics = {}
    engines_of = {id(engine): engine for engine in (engines.engine_for(uri) for uri in uris)}
    for engine in engines_of.values():
        for entry in engine.check_workspace():
            found[entry.uri] = convert.diagnostics(entry.diagnostics)
    return found


class ProjectPublisher:
    """Remembers what was published for documents refreshed as part of their
    project, so that a refresh sends only what changed."""

    def __init__(self) -> None:
        self.sent: dict[str, list[types.Diagnostic]] = {}

    def publish_changed(self, server: ZantherLanguageServer, refreshed: ProjectDiagnostics) -> None:
        for engine_uri, diagnostics in refreshed.items():
            uri = server.spelling.client_uri(engine_uri)
            if self.sent.get(uri, []) == diagnostics:
                continue
            self.sent[uri] = diagnostics
            document = server.documents.get(uri)
            server.publish(uri, diagnostics, document.version if document else None)

    def forget(self, server: ZantherLanguageServer, uris: list[str]) -> None:
        """Documents that are gone: their diagnostics are cleared where the
        editor shows any."""
        for uri in uris:
            self.sent.pop(uri, None)
            if uri in server.with_diagnostics:
                server.publish(uri, [])

    def published(self, uri: str, diagnostics: list[types.Diagnostic]) -> None:
        """Takes note of diagnostics the server published itself."""
        self.sent[uri] = diagnostics
