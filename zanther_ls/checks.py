"""Diagnostics of documents: a document's own, published after each change,
and those across a project: when a change adds, removes or moves labels that
other documents depend on, those documents' diagnostics are computed again
and published where they changed. Runs on the engine thread, except
`publish_changed`, which runs on the server's loop.

Syntax diagnostics are the engine's explained ones (`explain_syntax`), never
the bare ones of `diagnose`; the project diagnostics (`check_document`:
undefined labels, unknown types) follow them."""

from __future__ import annotations

from dataclasses import dataclass
from typing import TYPE_CHECKING

import quarn
from lsprotocol import types

from zanther_ls import convert
from zanther_ls.engines import EngineSet

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer

# Engine URI -> the diagnostics that document needs now.
ProjectDiagnostics = dict[str, list[types.Diagnostic]]


@dataclass
class OwnDiagnostics:
    """A document's diagnostics in two parts: syntax, shown as soon as they
    are found, and project diagnostics, which may wait while a word is typed."""

    syntax: list[types.Diagnostic]
    project: list[types.Diagnostic]

    def all(self) -> list[types.Diagnostic]:
        return self.syntax + self.project


def labels_version(engines: EngineSet, uri: str) -> int:
    return engines.engine_for(uri).labels_version(convert.document(uri))


def own_diagnostics(engines: EngineSet, uri: str, style: convert.DiagnosticStyle) -> OwnDiagnostics:
    return OwnDiagnostics(
        syntax=convert.explained_diagnostics(engines.explained_syntax(uri), style),
        project=convert.diagnostics(engines.engine_for(uri).check_document(convert.document(uri))),
    )


def _key(diagnostic: quarn.Diagnostic) -> tuple:
    start, end = diagnostic.range.start, diagnostic.range.end
    return start.line, start.character, end.line, end.character, diagnostic.message


def explained_entry(
    engine: quarn.ZantherAnalyzer,
    entry: quarn.DocumentDiagnostics,
    style: convert.DiagnosticStyle,
    engines: EngineSet | None = None,
) -> list[types.Diagnostic]:
    """An entry of `check_project` or `check_workspace`, which holds the bare
    syntax errors of `diagnose` and then the project diagnostics, with the
    bare ones replaced by the explained ones (those `engines` keep, if given)."""
    document = convert.document(entry.uri)
    bare = {_key(diagnostic) for diagnostic in engine.diagnose(document)}
    checked = [diagnostic for diagnostic in entry.diagnostics if _key(diagnostic) not in bare]
    explained = engines.explained_syntax(entry.uri, engine) if engines is not None else engine.explain_syntax(document)
    return convert.explained_diagnostics(explained, style) + convert.diagnostics(checked)


def other_documents(engines: EngineSet, uri: str, style: convert.DiagnosticStyle) -> ProjectDiagnostics:
    """The diagnostics of every other document of the project of `uri`."""
    path = convert.to_path(uri) or ""
    engine = engines.engine_for(uri)
    found: ProjectDiagnostics = {}
    for entry in engine.check_project(convert.document(uri)):
        if convert.to_path(entry.uri) != path:
            found[entry.uri] = explained_entry(engine, entry, style, engines)
    return found


def every_document(engines: EngineSet, uris: list[str], style: convert.DiagnosticStyle) -> ProjectDiagnostics:
    """The diagnostics of every document of the engines that hold `uris`
    (after a deletion, when no document of the project is at hand)."""
    found: ProjectDiagnostics = {}
    engines_of = {id(engine): engine for engine in (engines.engine_for(uri) for uri in uris)}
    for engine in engines_of.values():
        for entry in engine.check_workspace():
            found[entry.uri] = explained_entry(engine, entry, style, engines)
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
        """Takes note of diagnostics the server published."""
        self.sent[uri] = diagnostics
