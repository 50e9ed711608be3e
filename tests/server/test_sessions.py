"""Sessions of their own: the capabilities a client is given, snippets or
not, and requests sent while the workspace loads."""

from __future__ import annotations

import asyncio

import pytest
from conftest import TIMEOUT, at, capabilities, open_document, position_of, start_examples, uri
from lsprotocol import types


@pytest.fixture
def book(examples):
    return examples / "workspace" / "book"


def trigger(character: str) -> types.CompletionContext:
    return types.CompletionContext(trigger_kind=types.CompletionTriggerKind.TriggerCharacter, trigger_character=character)


async def test_capabilities_announce_utf16_and_every_feature(client, examples):
    caps = capabilities()
    caps.general = types.GeneralClientCapabilities(position_encodings=["utf-8", "utf-32", "utf-16"])
    result = await start_examples(client, examples, caps=caps)
    server = result.capabilities
    assert server.position_encoding == types.PositionEncodingKind.Utf16
    assert server.text_document_sync.change == types.TextDocumentSyncKind.Incremental
    assert server.text_document_sync.open_close is True
    assert sorted(server.completion_provider.trigger_characters) == sorted(["#", "@", ":", "."])
    assert server.semantic_tokens_provider.full is True
    assert list(server.semantic_tokens_provider.legend.token_types) == [
        "keyword", "string", "property", "enum", "number", "comment", "type", "modifier", "operator",
    ]
    assert server.rename_provider.prepare_provider is True
    assert server.hover_provider and server.definition_provider and server.references_provider
    assert server.folding_range_provider
    operations = server.workspace.file_operations
    assert operations.will_rename and operations.did_rename and operations.did_delete


CHOICES = {"main.zan", "chapters/intro.zan", "chapters/proofs.zan"}


@pytest.mark.parametrize("snippets", [True, False])
async def test_include_completion_as_snippet_or_plain_items(client, examples, book, snippets):
    caps = capabilities()
    caps.text_document.completion.completion_item.snippet_support = snippets
    await start_examples(client, examples, caps=caps)
    main = book / "main.zan"
    text = main.read_text(encoding="utf-8") + "\n\n.\n"
    document = await open_document(client, main, text)
    line = text.count("\n") - 1
    found = await client.text_document_completion_async(
        types.CompletionParams(**at(document, types.Position(line=line, character=1)), context=trigger("."))
    )
    items = found.items if isinstance(found, types.CompletionList) else found
    if snippets:
        [item] = items
        assert item.insert_text_format == types.InsertTextFormat.Snippet
        assert item.insert_text.startswith("include ${1|")
        assert set(item.insert_text[len("include ${1|") : -2].split(",")) == CHOICES
    else:
        assert {item.insert_text for item in items} == {f"include {choice}" for choice in CHOICES}
        assert all(item.insert_text_format == types.InsertTextFormat.PlainText for item in items)


async def test_requests_in_flight_during_the_load_are_answered(client, examples, book):
    """Requests sent right after initialized wait for the load, then get answers."""
    await start_examples(client, examples)
    proofs = book / "chapters" / "proofs.zan"
    document = uri(proofs)
    hovers = [
        client.text_document_hover_async(types.HoverParams(**at(document, position_of(proofs, "Theorem"))))
        for _ in range(3)
    ]
    for found in await asyncio.wait_for(asyncio.gather(*hovers), TIMEOUT):
        assert "numbered theorem" in found.contents.value
