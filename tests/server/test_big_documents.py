"""Large documents: one too large for the engine is kept from it and said so,
the others keep answering, and of several changes in a row only the newest is
analysed."""

from __future__ import annotations

import asyncio
import time

import pytest
from conftest import TIMEOUT, at, diagnostics_of, open_document, start, uri
from lsprotocol import types

from zanther_ls.settings import MAX_DOCUMENT_SIZE

SECTION = '.Section Part {n}\n  label: part{n}\n\nText that sees "#part{n}".\n\n'


def paragraphs(characters: int) -> str:
    """A section of paragraphs, about `characters` long."""
    paragraph = "Text that goes on and on, line after line.\n\n"
    return SECTION.format(n=0) + paragraph * (characters // len(paragraph))


@pytest.fixture
def folders(root):
    """Two workspace folders: small.zan in the first, big.zan in the second,
    so that no change of one refreshes the other's diagnostics."""
    (root / "one").mkdir()
    (root / "two").mkdir()
    (root / "one" / "small.zan").write_text(SECTION.format(n="small"), encoding="utf-8")
    (root / "two" / "big.zan").write_text("", encoding="utf-8")
    return [root / "one", root / "two"]


def open_params(path, text: str, version: int = 1) -> types.DidOpenTextDocumentParams:
    return types.DidOpenTextDocumentParams(
        text_document=types.TextDocumentItem(uri=uri(path), language_id="zanther", version=version, text=text)
    )


def typed(path, version: int, text: str, line: int = 0) -> types.DidChangeTextDocumentParams:
    start = types.Position(line=line, character=0)
    return types.DidChangeTextDocumentParams(
        text_document=types.VersionedTextDocumentIdentifier(uri=uri(path), version=version),
        content_changes=[types.TextDocumentContentChangePartial(range=types.Range(start=start, end=start), text=text)],
    )


async def hover_seconds(client, path) -> float:
    began = time.monotonic()
    found = await asyncio.wait_for(
        client.text_document_hover_async(types.HoverParams(**at(uri(path), types.Position(line=0, character=3)))),
        TIMEOUT,
    )
    assert found is not None and "section" in found.contents.value
    return time.monotonic() - began


def warnings(client) -> list[str]:
    return [m.message for m in client.messages if m.type == types.MessageType.Warning]


async def test_a_document_over_the_limit_leaves_the_others_answering(client, folders):
    await start(client, folders)
    small, big = folders[0] / "small.zan", folders[1] / "big.zan"
    await open_document(client, small)
    text = paragraphs(2 * MAX_DOCUMENT_SIZE)  # its analysis would take several tenths of a second
    # Best of three, for a busy machine: a hover that waits for the engine
    # to read the big document is slower every time.
    latencies = []
    for version in range(1, 4):
        client.text_document_did_open(open_params(big, text, version))
        latencies.append(await hover_seconds(client, small))
        client.text_document_did_change(typed(big, version * 10, "x"))  # a keystroke
        latencies.append(await hover_seconds(client, small))
        client.text_document_did_close(
            types.DidCloseTextDocumentParams(text_document=types.TextDocumentIdentifier(uri=uri(big)))
        )
    assert min(latencies[0::2]) < 0.1 and min(latencies[1::2]) < 0.1, latencies
    [warning, *_] = warnings(client)
    assert str(big) in warning and f"{len(text):,}" in warning and f"{MAX_DOCUMENT_SIZE:,}" in warning
    assert "zanther.maxDocumentSize" in warning
    # Its requests answer empty, not from what the engine read from disk.
    document = await open_document(client, big, text)
    assert await client.text_document_document_symbol_async(
        types.DocumentSymbolParams(text_document=types.TextDocumentIdentifier(uri=document))
    ) == []


BROKEN = "Broken\n  indent\n"  # one syntax error


@pytest.mark.parametrize("where", ["initializationOptions", "settings"])
async def test_the_limit_is_a_setting_and_a_document_back_within_it_is_analysed(client, folders, where):
    big = folders[1] / "big.zan"
    limited = {"maxDocumentSize": len(BROKEN) + 5}
    if where == "initializationOptions":
        await start(client, folders, options=limited)
    else:
        await start(client, folders, settings=limited)
    await client.workspace_symbol_async(types.WorkspaceSymbolParams(query=""))  # answered once the settings are read
    document = uri(big)
    client.text_document_did_open(open_params(big, BROKEN + "x" * 10))
    assert await diagnostics_of(client, document) == []
    [warning] = warnings(client)
    assert f"{len(BROKEN) + 5:,}" in warning
    # Cut back within the limit: analysed again, and warned about only once.
    client.text_document_did_change(whole(big, 2, BROKEN))
    assert len(await diagnostics_of(client, document)) == 1
    client.text_document_did_change(typed(big, 3, "y" * 10, line=2))
    assert await diagnostics_of(client, document) == []
    assert len(warnings(client)) == 1


def whole(path, version: int, text: str) -> types.DidChangeTextDocumentParams:
    return types.DidChangeTextDocumentParams(
        text_document=types.VersionedTextDocumentIdentifier(uri=uri(path), version=version),
        content_changes=[types.TextDocumentContentChangeWholeDocument(text=text)],
    )


async def test_of_several_changes_in_a_row_only_the_newest_is_analysed(client, folders):
    small = folders[0] / "small.zan"
    await start(client, folders)
    # Sent while the workspace loads, so that they all wait for the engine.
    client.text_document_did_open(open_params(small, SECTION.format(n="small")))
    for version in range(2, 6):
        client.text_document_did_change(whole(small, version, SECTION.format(n=version)))
    client.text_document_did_change(whole(small, 6, BROKEN))
    document = uri(small)
    await diagnostics_of(client, document)
    [syntax_error] = await diagnostics_of(client, document)
    assert syntax_error.range.start.line == 0
    assert client.published_versions[document] == [1, 6]
