"""Failures end one request or notification, never the session."""

from __future__ import annotations

import asyncio
import concurrent.futures

import pytest
from conftest import TIMEOUT, at, open_document, position_of, start_examples, uri
from lsprotocol import types
from pygls.exceptions import JsonRpcException


@pytest.fixture
def proofs(examples):
    return examples / "workspace" / "book" / "chapters" / "proofs.zan"


async def hover_works(client, proofs) -> bool:
    found = await client.text_document_hover_async(
        types.HoverParams(**at(uri(proofs), position_of(proofs, "Theorem")))
    )
    return "numbered theorem" in found.contents.value


async def test_engine_error_is_an_error_response_and_the_next_request_is_served(client, examples, proofs):
    await start_examples(client, examples)
    intro = examples / "workspace" / "book" / "chapters" / "intro.zan"
    # "file:/path" is a valid file URI, but the engine takes only "file://".
    renamed = types.FileRename(old_uri=uri(intro), new_uri="file:" + str(intro.with_name("other.zan")))
    with pytest.raises(JsonRpcException, match="URI does not start with 'file://'") as failed:
        await client.workspace_will_rename_files_async(types.RenameFilesParams(files=[renamed]))
    assert failed.value.code == types.LSPErrorCodes.RequestFailed.value
    assert any("URI does not start with 'file://'" in m.message for m in client.log_messages)
    assert await hover_works(client, proofs)
    assert client.messages == []  # no pop-up


async def test_malformed_request_gets_an_error_response(client, examples, proofs):
    await start_examples(client, examples)
    # Sent as raw JSON: the client's own types would not let the position go missing.
    answer: concurrent.futures.Future = concurrent.futures.Future()
    client.protocol._request_futures["malformed"] = answer
    client.protocol._send_data(
        {"jsonrpc": "2.0", "id": "malformed", "method": "textDocument/hover", "params": {"textDocument": {"uri": uri(proofs)}}}
    )
    with pytest.raises(JsonRpcException) as failed:
        await asyncio.wait_for(asyncio.wrap_future(answer), TIMEOUT)
    assert failed.value.code == -32602 and "textDocument/hover" in failed.value.message
    assert await hover_works(client, proofs)


@pytest.mark.parametrize(
    "text",
    [
        "\0\1\2 binary \x7f\ufffe\n" * 1000,
        ".Section Lone\n  label: lone\n\nA lone surrogate \ud800 here.\n",
        (".Section Big\n  label: big\n\n" + "A line of running text in a huge document.\n" * 120_000),
    ],
    ids=["binary", "lone-surrogate", "5-MB"],
)
async def test_odd_documents_get_diagnostics_and_the_session_goes_on(client, examples, proofs, text):
    await start_examples(client, examples)
    odd = examples / "workspace" / "odd.zan"
    await open_document(client, odd, text)
    assert await hover_works(client, proofs)


async def test_change_of_a_document_that_is_not_open_is_logged(client, examples, proofs):
    await start_examples(client, examples)
    client.text_document_did_change(
        types.DidChangeTextDocumentParams(
            text_document=types.VersionedTextDocumentIdentifier(uri=uri(proofs), version=3),
            content_changes=[types.TextDocumentContentChangeWholeDocument(text="x")],
        )
    )
    document = await open_document(client, proofs)
    assert await hover_works(client, proofs)
    assert client.messages == []
    assert any("not open" in m.message for m in client.log_messages)
    assert document in client.diagnostics


async def test_engine_error_in_a_notification_is_logged_not_shown(client, examples, proofs):
    await start_examples(client, examples)
    bad = uri(examples / "workspace") + "/bad%zzname.zan"  # the engine refuses the escape
    client.text_document_did_open(
        types.DidOpenTextDocumentParams(
            text_document=types.TextDocumentItem(uri=bad, language_id="zanther", version=1, text="Text.\n")
        )
    )
    assert await hover_works(client, proofs)
    assert any(
        m.type == types.MessageType.Error and "percent-encoding" in m.message for m in client.log_messages
    ), client.log_messages
    assert client.messages == []
