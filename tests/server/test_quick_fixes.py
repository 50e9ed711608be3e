"""Quick fixes: code actions of kind quickfix that wrap the engine's fixes of
its explained diagnostics. Applied to the text, a fix removes its slip; a
fix is never offered for a text other than the one it was computed on."""

from __future__ import annotations

import asyncio

import pytest
from conftest import TIMEOUT, capabilities, diagnostics_of, open_document, project, start, uri
from lsprotocol import types

QUICK_FIX = types.CodeActionKind.QuickFix

# One slip of each kind the engine mends, in a text that is right otherwise.
SLIPS = [
    ("blank-lines", ".Section Introduction\n\nA paragraph.\n\n.Section Next\n"),
    ("indentation", ".Section Results\n\n.Theorem:\n\nEvery even number.\n"),
    ("colons", ".Section Results\n\n.Theorem\n\n  A statement.\n"),
    ("headers", ".section Results\n\nText.\n"),
    ("quotes-and-maths", ".Section Results\n\nThe sum $a + b is open.\n"),
    ("meta-blocks", ".Section Results\n label: results\n\nText.\n"),
    ("meta-blocks", ".Section Results\n  label: results\n   author: me\n\nText.\n"),
    ("indentation", ".Section Results\n\n.Theorem:\n\n\tA statement.\n"),
]


@pytest.fixture
def paper(root):
    return project(root)


def offset(text: str, position: types.Position) -> int:
    lines = text.split("\n")
    before = sum(len(line) + 1 for line in lines[: position.line])
    line = lines[position.line] if position.line < len(lines) else ""
    units = 0
    for index, character in enumerate(line):
        if units >= position.character:
            return before + index
        units += 2 if ord(character) > 0xFFFF else 1
    return before + len(line)


def applied(text: str, edits) -> str:
    """The text with the edits made, as an editor makes them: each range
    taken in the text before any of them."""
    spans = sorted(((offset(text, e.range.start), offset(text, e.range.end), e.new_text) for e in edits), reverse=True)
    for start, end, new_text in spans:
        text = text[:start] + new_text + text[end:]
    return text


def edits_of(action: types.CodeAction, document: str, version: int | None):
    """The edits of the action for the document, checking that a versioned
    edit names the version the fix was computed for."""
    edit = action.edit
    assert edit is not None
    if edit.document_changes is not None:
        [change] = edit.document_changes
        assert (change.text_document.uri, change.text_document.version) == (document, version)
        return change.edits
    assert set(edit.changes) == {document}
    return edit.changes[document]


async def code_actions(client, document: str, range_: types.Range, diagnostics, only=None) -> list:
    params = types.CodeActionParams(
        text_document=types.TextDocumentIdentifier(uri=document),
        range=range_,
        context=types.CodeActionContext(diagnostics=diagnostics, only=only),
    )
    return list(await asyncio.wait_for(client.text_document_code_action_async(params), TIMEOUT) or [])


def syntax_of(client, document: str) -> list[types.Diagnostic]:
    return [d for d in client.diagnostics[document] if d.code is not None]


def replace_all(client, document: str, version: int, text: str) -> None:
    client.text_document_did_change(
        types.DidChangeTextDocumentParams(
            text_document=types.VersionedTextDocumentIdentifier(uri=document, version=version),
            content_changes=[types.TextDocumentContentChangeWholeDocument(text=text)],
        )
    )


@pytest.mark.parametrize("editor", ["visual-studio-code", "neovim"])
@pytest.mark.parametrize("code, text", SLIPS, ids=[f"{code}-{number}" for number, (code, _) in enumerate(SLIPS)])
async def test_a_quick_fix_removes_its_slip(client, paper, editor, code, text):
    await start(client, [paper], caps=capabilities(editor))
    document = await open_document(client, paper / "a.zan", text)
    [slip] = [d for d in syntax_of(client, document) if d.code == code]
    actions = await code_actions(client, document, slip.range, [slip])
    assert actions and all(a.kind == QUICK_FIX and list(a.diagnostics) == [slip] for a in actions)
    assert [a.is_preferred for a in actions] == ([True] if len(actions) == 1 else [None] * len(actions))

    mended = applied(text, edits_of(actions[0], document, 1))
    replace_all(client, document, 2, mended)
    after = await diagnostics_of(client, document)
    assert [d for d in after if d.code is not None] == [], mended


async def test_without_diagnostics_the_fixes_that_meet_the_range_are_offered(client, paper):
    text = ".Section Results\n\n.Theorem\n\n  A statement.\n"
    await start(client, [paper])
    document = await open_document(client, paper / "a.zan", text)
    [slip] = syntax_of(client, document)
    cursor = types.Range(start=slip.range.start, end=slip.range.start)
    [action] = await code_actions(client, document, cursor, [])
    assert (action.title, list(action.diagnostics)) == ("Add the colon", [slip])
    elsewhere = types.Position(line=4, character=3)
    assert await code_actions(client, document, types.Range(start=elsewhere, end=elsewhere), []) == []
    # A client that asks for other kinds of actions gets none.
    assert await code_actions(client, document, cursor, [slip], only=[types.CodeActionKind.Refactor]) == []
    assert len(await code_actions(client, document, cursor, [slip], only=[types.CodeActionKind.Empty])) == 1


async def test_no_fix_for_a_diagnostic_of_an_earlier_text(client, paper):
    """The client asks with a diagnostic it was shown before its last change:
    the slip has moved one line down, so the fix computed for the earlier
    text would insert the colon in the wrong place."""
    text = ".Section Results\n\n.Theorem\n\n  A statement.\n"
    await start(client, [paper])
    document = await open_document(client, paper / "a.zan", text)
    [shown] = syntax_of(client, document)
    replace_all(client, document, 2, text.replace(".Section Results\n", ".Section Results\n  label: results\n"))
    [moved] = [d for d in await diagnostics_of(client, document) if d.code is not None]
    assert moved.range.start.line == shown.range.start.line + 1
    assert await code_actions(client, document, shown.range, [shown]) == []
    [action] = await code_actions(client, document, moved.range, [moved])
    assert edits_of(action, document, 2)[0].range.start == moved.range.end


async def test_a_hostile_client_gets_empty_answers(client, paper):
    text = ".Section Results\n\n.Theorem\n\n  A statement.\n"
    await start(client, [paper])
    document = await open_document(client, paper / "a.zan", text)
    [slip] = syntax_of(client, document)
    far = types.Position(line=2**31 - 1, character=2**31 - 1)
    origin = types.Position(line=0, character=0)
    made_up = types.Diagnostic(range=slip.range, message="Made up", code="colons")
    asked = [
        (uri(paper / "nowhere.zan"), slip.range, [slip]),  # not open
        ("untitled:1", slip.range, [slip]),  # no file
        (document, types.Range(start=far, end=far), []),  # past the end
        (document, types.Range(start=far, end=origin), []),  # backwards
        (document, slip.range, [made_up]),  # a diagnostic the server never sent
    ]
    for asked_uri, asked_range, diagnostics in asked:
        assert await code_actions(client, asked_uri, asked_range, diagnostics) == [], (asked_uri, asked_range)
    # The whole text is a range too: its one fix.
    assert len(await code_actions(client, document, types.Range(start=origin, end=far), [])) == 1


async def test_a_client_without_code_action_literals_gets_none(client, paper):
    """Such a client takes only commands, and the fixes are edits."""
    caps = capabilities("neovim")
    caps.text_document.code_action.code_action_literal_support = None
    await start(client, [paper], caps=caps)
    document = await open_document(client, paper / "a.zan", SLIPS[2][1])
    [slip] = syntax_of(client, document)
    assert await code_actions(client, document, slip.range, [slip]) == []
