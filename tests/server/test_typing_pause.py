"""While a label is typed after `#`, the project diagnostic about the word
under the cursor waits for the writer's pause; syntax diagnostics come at
once, and leaving the word shows the diagnostic at once. A held diagnostic
is neither lost nor shown for a text that has changed."""

from __future__ import annotations

import asyncio
import time

import pytest
from conftest import TIMEOUT, open_document, project, publication_where, start, uri
from lsprotocol import types

TEXT = '.Section Start\n  label: start\n\nRead "the preface" here.\n'
LINE = 3
AFTER_QUOTE = TEXT.splitlines()[LINE].index('" here') + 1


@pytest.fixture
def paper(root):
    return project(root, TEXT)


def with_label(typed: str) -> str:
    lines = TEXT.splitlines(keepends=True)
    lines[LINE] = lines[LINE][:AFTER_QUOTE] + typed + lines[LINE][AFTER_QUOTE:]
    return "".join(lines)


class Typist:
    """Types into the document as an editor syncs it: each keystroke as an
    inserted character, or as the whole new text."""

    def __init__(self, client, document: str, whole: bool) -> None:
        self.client, self.document, self.whole = client, document, whole
        self.version = 1
        self.typed = ""

    def send(self, changes: list) -> int:
        self.version += 1
        self.client.text_document_did_change(
            types.DidChangeTextDocumentParams(
                text_document=types.VersionedTextDocumentIdentifier(uri=self.document, version=self.version),
                content_changes=changes,
            )
        )
        return self.version

    def type(self, characters: str) -> int:
        for character in characters:
            if self.whole:
                change = types.TextDocumentContentChangeWholeDocument(text=with_label(self.typed + character))
            else:
                where = types.Position(line=LINE, character=AFTER_QUOTE + len(self.typed))
                change = types.TextDocumentContentChangePartial(range=types.Range(start=where, end=where), text=character)
            self.typed += character
            self.send([change])
        return self.version

    def replace_label(self, label: str) -> int:
        """The word typed after "#" replaced at once (a completion taken)."""
        start = types.Position(line=LINE, character=AFTER_QUOTE + 1)
        end = types.Position(line=LINE, character=AFTER_QUOTE + len(self.typed))
        self.typed = "#" + label
        return self.send([types.TextDocumentContentChangePartial(range=types.Range(start=start, end=end), text=label)])


def undefined(label: str):
    return lambda diagnostics, version=None: any(d.message == f"Undefined label '{label}'" for d in diagnostics)


def for_version(wanted_version: int):
    return lambda diagnostics, version: version == wanted_version


async def session(client, paper, whole: bool = False) -> Typist:
    await start(client, [paper])
    document = await open_document(client, paper / "a.zan")
    return Typist(client, document, whole)


@pytest.mark.parametrize("whole", [False, True], ids=["incremental", "whole-text"])
async def test_a_label_being_typed_is_reported_after_the_pause(client, paper, whole):
    typist = await session(client, paper, whole)
    published = client.published[typist.document]

    # `"the preface"#` misses its label: a syntax error, published at once.
    hashed = typist.type("#")
    first = await publication_where(client, typist.document, for_version(hashed))
    assert [(d.severity, d.range.start.line) for d in published[first]] == [(types.DiagnosticSeverity.Error, LINE)]

    sent = time.monotonic()
    typist.type("pre")
    shown = await publication_where(client, typist.document, undefined("pre"))
    assert client.published_times[typist.document][shown] - sent >= 0.3  # the pause is 0.5 s
    assert published[shown][0].range.start == types.Position(line=LINE, character=AFTER_QUOTE + 1)
    assert client.published_versions[typist.document][shown] == typist.version
    assert not any(undefined(partial)(diagnostics) for diagnostics in published for partial in ["p", "pr"])


async def test_leaving_the_word_shows_its_diagnostic_at_once(client, paper):
    typist = await session(client, paper)
    held = typist.type("#pre")
    await publication_where(client, typist.document, for_version(held))
    where = types.Position(line=0, character=len(".Section Start"))
    elsewhere = typist.send(
        [types.TextDocumentContentChangePartial(range=types.Range(start=where, end=where), text=" again")]
    )
    first = await publication_where(client, typist.document, for_version(elsewhere))
    assert undefined("pre")(client.published[typist.document][first])


async def test_a_held_diagnostic_is_not_shown_for_a_text_that_changed(client, paper):
    typist = await session(client, paper)
    sent = time.monotonic()
    held = typist.type("#pre")
    await publication_where(client, typist.document, for_version(held))
    replaced = typist.replace_label("start")
    if time.monotonic() - sent > 0.3:
        pytest.skip("the machine was too slow to change the word within the pause")
    await publication_where(client, typist.document, for_version(replaced))
    await asyncio.sleep(1.0)  # twice the pause: a held publication would have come
    assert not any(undefined("pre")(diagnostics) for diagnostics in client.published[typist.document])
    assert list(client.published[typist.document][-1]) == []


async def test_odd_changes_during_the_pause_lose_nothing(client, paper):
    """A change of a document that is not open, and one that changes nothing,
    arrive while the diagnostic waits: it still comes, and the server goes on."""
    typist = await session(client, paper)
    held = typist.type("#pre")
    await publication_where(client, typist.document, for_version(held))
    client.text_document_did_change(
        types.DidChangeTextDocumentParams(
            text_document=types.VersionedTextDocumentIdentifier(uri=uri(paper / "nowhere.zan"), version=3),
            content_changes=[types.TextDocumentContentChangeWholeDocument(text="x")],
        )
    )
    typist.send([])
    await publication_where(client, typist.document, undefined("pre"))
    assert undefined("pre")(client.published[typist.document][-1])
    hover = types.HoverParams(
        text_document=types.TextDocumentIdentifier(uri=typist.document), position=types.Position(line=0, character=1)
    )
    assert await asyncio.wait_for(client.text_document_hover_async(hover), TIMEOUT) is not None
