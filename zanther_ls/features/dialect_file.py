"""The dialect file in the editor: the loader's error as a diagnostic while it
is edited, the meaning of its keys on hover and the keys a mapping may still
take on completion.

A document whose path ends in .yaml or .yml is taken as a dialect file: the
server analyses no other YAML, and a client attaches zanther-ls to a YAML
file only for the dialect. The other feature modules hand such documents
here.
"""

from __future__ import annotations

import os
import tempfile
from typing import TYPE_CHECKING

import quarn
from lsprotocol import types

from zanther_ls import convert

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer

SOURCE = "zanther-dialect"


def is_dialect_document(uri: str) -> bool:
    path = convert.to_path(uri)
    return path is not None and path.lower().endswith((".yaml", ".yml"))


def diagnostics(text: str) -> list[types.Diagnostic]:
    """The loader's error for the dialect `text`, read from a private copy so
    that what the editor holds is checked, saved or not."""
    with tempfile.TemporaryDirectory(prefix="zanther-dialect-") as folder:
        path = os.path.join(folder, "dialect.yaml")
        with open(path, "w", encoding="utf-8", errors="surrogatepass") as file:
            file.write(text)
        found = quarn.ZantherAnalyzer.dialect_diagnose(path)
    return [
        types.Diagnostic(
            range=convert.range_(value.range),
            message=value.message,
            source=SOURCE,
            severity=types.DiagnosticSeverity.Error,
        )
        for value in found
    ]


def publish(ls: ZantherLanguageServer, uri: str) -> None:
    """Publishes the diagnostics of an open dialect document."""
    document = ls.documents.get(uri)
    if document is not None:
        ls.publish(uri, diagnostics(document.text), document.version)


def text_of(ls: ZantherLanguageServer, uri: str) -> str:
    document = ls.documents.get(uri)
    return document.text if document else ""


def hover(ls: ZantherLanguageServer, params: types.HoverParams) -> types.Hover | None:
    uri = params.text_document.uri
    return convert.hover(quarn.ZantherAnalyzer.dialect_hover(text_of(ls, uri), convert.position(params.position)))


def completion(ls: ZantherLanguageServer, params: types.CompletionParams, snippets: bool) -> list[types.CompletionItem]:
    uri = params.text_document.uri
    found = quarn.ZantherAnalyzer.dialect_complete(text_of(ls, uri), convert.position(params.position))
    return list(convert.completion_list(found, False, snippets).items)
