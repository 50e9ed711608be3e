"""Quick fixes: the engine's fixes of its explained syntax diagnostics, each
wrapped as a code action of kind quickfix bound to its diagnostic.

Of the diagnostics a request names, those that are among the document's
current explained diagnostics get one action per fix, preferred when it is
the only one; a request that names none gets the fixes of the diagnostics
that meet its range. The fixes are computed on the engine's text of the
document, which is the editor's when the request arrives: an answer whose
document changed before it was sent is empty, and a client that takes
versioned edits gets the version with the edit, so that it never applies a
fix to another text. Anything else (a document that is not open, a range
outside the text, a client that takes no code action literals) gets an
empty answer.
"""

from __future__ import annotations

from collections.abc import Sequence
from dataclasses import dataclass
from typing import TYPE_CHECKING

import quarn
from lsprotocol import types

from zanther_ls import convert
from zanther_ls.features import dialect_file

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer

QUICK_FIX = types.CodeActionKind.QuickFix


@dataclass
class Fixable:
    """An explained diagnostic as the client was shown it, and its fixes."""

    diagnostic: types.Diagnostic
    fixes: list[tuple[str, list[types.TextEdit]]]


def fixable(engine: quarn.ZantherAnalyzer, uri: str, style: convert.DiagnosticStyle) -> list[Fixable]:
    return [
        Fixable(convert.explained_diagnostic(value, style), [(fix.title, convert.text_edits(fix.edits)) for fix in value.fixes])
        for value in engine.explain_syntax(convert.document(uri))
        if value.fixes
    ]


def _key(diagnostic: types.Diagnostic) -> tuple:
    start, end = diagnostic.range.start, diagnostic.range.end
    return start.line, start.character, end.line, end.character, diagnostic.message


def _backwards(value: types.Range) -> bool:
    return (value.start.line, value.start.character) > (value.end.line, value.end.character)


def asked_for(params: types.CodeActionParams, found: list[Fixable]) -> list[tuple[types.Diagnostic, Fixable]]:
    """The fixable diagnostics the request names (as the client sent them),
    or, when it names none, those that meet its range."""
    named = params.context.diagnostics
    if named:
        current = {_key(item.diagnostic): item for item in found}
        return [(diagnostic, current[_key(diagnostic)]) for diagnostic in named if _key(diagnostic) in current]
    if _backwards(params.range):
        return []
    return [(item.diagnostic, item) for item in found if convert.ranges_meet(item.diagnostic.range, params.range)]


def wants_quick_fixes(only: Sequence[str] | None) -> bool:
    """Whether the kinds the client asks for (all by default) take in quickfix."""
    return not only or any(kind in ("", QUICK_FIX) or QUICK_FIX.startswith(f"{kind}.") for kind in only)


def actions(
    uri: str, version: int | None, wanted: list[tuple[types.Diagnostic, Fixable]], versioned: bool
) -> list[types.CodeAction]:
    found = []
    for diagnostic, item in wanted:
        for title, edits in item.fixes:
            if versioned:
                edit = types.WorkspaceEdit(
                    document_changes=[
                        types.TextDocumentEdit(
                            text_document=types.OptionalVersionedTextDocumentIdentifier(uri=uri, version=version),
                            edits=edits,
                        )
                    ]
                )
            else:
                edit = types.WorkspaceEdit(changes={uri: edits})
            found.append(
                types.CodeAction(
                    title=title,
                    kind=QUICK_FIX,
                    diagnostics=[diagnostic],
                    is_preferred=True if len(item.fixes) == 1 else None,
                    edit=edit,
                )
            )
    return found


def register(server: ZantherLanguageServer) -> None:
    @server.feature(types.TEXT_DOCUMENT_CODE_ACTION, types.CodeActionOptions(code_action_kinds=[QUICK_FIX]))
    async def code_action(ls: ZantherLanguageServer, params: types.CodeActionParams) -> list[types.CodeAction]:
        uri = params.text_document.uri
        document = ls.documents.get(uri)
        if (
            document is None
            or dialect_file.is_dialect_document(uri)
            or not wants_quick_fixes(params.context.only)
            or not ls.client_supports("text_document", "code_action", "code_action_literal_support")
        ):
            return []  # a client without code action literals takes only commands, and there is none
        version = document.version
        style = ls.diagnostic_style()
        nothing: list[Fixable] = []
        found = await ls.ask(uri, nothing, lambda engine: fixable(engine, uri, style))
        if ls.documents.get(uri) is not document or document.version != version:
            return []  # computed on a text the editor no longer has
        versioned = ls.client_supports("workspace", "workspace_edit", "document_changes")
        return actions(uri, version, asked_for(params, found), versioned)
