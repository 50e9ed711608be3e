"""Each feature on known places of examples/, through a real session."""

from __future__ import annotations

import asyncio

import pytest
from conftest import TIMEOUT, at, capabilities, open_document, position_of, span, start_examples, uri
from lsprotocol import types
from pygls.exceptions import JsonRpcException


@pytest.fixture
def book(examples):
    return examples / "workspace" / "book"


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


async def test_hover_is_markdown_or_nothing(client, examples, book):
    await start_examples(client, examples)
    proofs = book / "chapters" / "proofs.zan"
    document = await open_document(client, proofs)
    found = await client.text_document_hover_async(types.HoverParams(**at(document, position_of(proofs, "Theorem"))))
    assert found.contents.kind == types.MarkupKind.Markdown
    assert "numbered theorem" in found.contents.value
    nothing = await client.text_document_hover_async(types.HoverParams(**at(document, position_of(proofs, "Left as"))))
    assert nothing is None


@pytest.mark.parametrize(
    "file, needle, offset, target, target_needle",
    [
        ("chapters/proofs.zan", ".cite:thm-main", 7, "chapters/proofs.zan", "thm-main\n"),
        ("chapters/proofs.zan", "@thm-main", 2, "chapters/proofs.zan", "thm-main\n"),
        ("main.zan", "#intro", 2, "chapters/intro.zan", "intro\n"),
        ("main.zan", "chapters/intro.zan", 2, "chapters/intro.zan", None),
    ],
)
async def test_definition(client, examples, book, file, needle, offset, target, target_needle):
    await start_examples(client, examples)
    path = book / file
    document = await open_document(client, path)
    found = await client.text_document_definition_async(
        types.DefinitionParams(**at(document, position_of(path, needle, offset)))
    )
    assert found.uri == uri(book / target)
    if target_needle is not None:
        text = (book / target).read_text(encoding="utf-8")
        assert found.range.start == position_of(book / target, "label: " + target_needle.strip(), 7, text)


async def test_definition_of_nothing_is_null(client, examples, book):
    await start_examples(client, examples)
    path = book / "chapters" / "intro.zan"
    document = await open_document(client, path)
    found = await client.text_document_definition_async(
        types.DefinitionParams(**at(document, position_of(path, "layout")))
    )
    assert found is None


@pytest.mark.parametrize("include_declaration, expected", [(True, 3), (False, 2)])
async def test_references_honour_include_declaration(client, examples, book, include_declaration, expected):
    await start_examples(client, examples)
    proofs = book / "chapters" / "proofs.zan"
    document = await open_document(client, proofs)
    found = await client.text_document_references_async(
        types.ReferenceParams(
            **at(document, position_of(proofs, "label: thm-main", 8)),
            context=types.ReferenceContext(include_declaration=include_declaration),
        )
    )
    assert len(found) == expected
    assert {location.uri for location in found} == {document}
    start = position_of(proofs, "label: thm-main", 7)
    declaration = ((start.line, start.character), (start.line, start.character + len("thm-main")))
    assert (declaration in [span(location.range) for location in found]) == include_declaration


async def test_rename_label_edits_every_reference(client, examples, book):
    await start_examples(client, examples)
    proofs = book / "chapters" / "proofs.zan"
    document = await open_document(client, proofs)
    label = position_of(proofs, "label: thm-main", 8)
    place = await client.text_document_prepare_rename_async(types.PrepareRenameParams(**at(document, label)))
    start = position_of(proofs, "label: thm-main", 7)
    assert span(place) == ((start.line, start.character), (start.line, start.character + len("thm-main")))
    edit = await client.text_document_rename_async(
        types.RenameParams(**at(document, label), new_name="main-theorem")
    )
    edits = edit.changes[document]
    assert len(edits) == 3 and {e.new_text for e in edits} == {"main-theorem"}


REFUSED_NAMES = ["", "two words", '"quoted"', "a:b", "a#b", "a@b", "line\nbreak", "it's"]


@pytest.mark.parametrize("new_name", REFUSED_NAMES)
async def test_rename_refuses_a_name_that_is_not_a_label(client, examples, book, new_name):
    await start_examples(client, examples)
    proofs = book / "chapters" / "proofs.zan"
    document = await open_document(client, proofs)
    with pytest.raises(JsonRpcException, match="is not a label"):
        await client.text_document_rename_async(
            types.RenameParams(**at(document, position_of(proofs, "label: thm-main", 8)), new_name=new_name)
        )


@pytest.mark.parametrize("method", ["prepare", "rename"])
async def test_rename_refuses_a_place_that_is_not_a_label(client, examples, book, method):
    await start_examples(client, examples)
    proofs = book / "chapters" / "proofs.zan"
    document = await open_document(client, proofs)
    where = at(document, position_of(proofs, "Left as"))
    with pytest.raises(JsonRpcException, match="Rename works on a label") as refused:
        if method == "prepare":
            await client.text_document_prepare_rename_async(types.PrepareRenameParams(**where))
        else:
            await client.text_document_rename_async(types.RenameParams(**where, new_name="fine"))
    assert refused.value.code == types.LSPErrorCodes.RequestFailed.value
    # The session goes on.
    assert await client.text_document_hover_async(types.HoverParams(**where)) is None


def trigger(character: str | None) -> types.CompletionContext | None:
    if character is None:
        return None
    return types.CompletionContext(trigger_kind=types.CompletionTriggerKind.TriggerCharacter, trigger_character=character)


@pytest.mark.parametrize("send_context", [True, False], ids=["context", "no-context"])
@pytest.mark.parametrize(
    "file, needle, offset, character, expected",
    [
        ("main.zan", "#intro", 1, "#", {"preface", "intro", "umlaute", "proofs"}),
        ("chapters/proofs.zan", "@thm-main", 1, "@", {"thm-main", "lemma-one", "fig-proof"}),
        ("chapters/proofs.zan", ".cite:", 6, ":", {"thm-main", "lemma-one", "fig-proof"}),
    ],
)
async def test_label_completion(client, examples, book, file, needle, offset, character, expected, send_context):
    await start_examples(client, examples)
    path = book / file
    document = await open_document(client, path)
    found = await client.text_document_completion_async(
        types.CompletionParams(
            **at(document, position_of(path, needle, offset)), context=trigger(character) if send_context else None
        )
    )
    items = found.items if isinstance(found, types.CompletionList) else found
    assert {item.label for item in items} == expected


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


async def test_invoked_completion_away_from_a_trigger_is_empty(client, examples, book):
    await start_examples(client, examples)
    main = book / "main.zan"
    document = await open_document(client, main)
    found = await client.text_document_completion_async(
        types.CompletionParams(
            **at(document, position_of(main, "Read")),
            context=types.CompletionContext(trigger_kind=types.CompletionTriggerKind.Invoked),
        )
    )
    assert (found.items if isinstance(found, types.CompletionList) else found) == []


def decode(data: list[int], legend: list[str]) -> list[tuple[int, int, int, str]]:
    tokens, line, character = [], 0, 0
    for index in range(0, len(data), 5):
        delta_line, delta_start, length, kind, _ = data[index : index + 5]
        line += delta_line
        character = character + delta_start if delta_line == 0 else delta_start
        tokens.append((line, character, length, legend[kind]))
    return tokens


async def test_semantic_tokens_use_the_announced_legend(client, examples, book):
    result = await start_examples(client, examples)
    legend = result.capabilities.semantic_tokens_provider.legend.token_types
    main = book / "main.zan"
    document = await open_document(client, main)
    found = await client.text_document_semantic_tokens_full_async(
        types.SemanticTokensParams(text_document=types.TextDocumentIdentifier(uri=document))
    )
    tokens = decode(found.data, legend)
    assert (0, 0, len("% The book's entry point: it pulls in the chapters."), "comment") in tokens
    assert (1, 0, len(".include chapters/intro.zan"), "keyword") in tokens
    assert (1, 9, len("chapters/intro.zan"), "string") in tokens
    assert all(length > 0 for _, _, length, _ in tokens)


async def test_folding_ranges_end_on_the_last_folded_line(client, examples, book):
    await start_examples(client, examples)
    proofs = book / "chapters" / "proofs.zan"
    document = await open_document(client, proofs)
    found = await client.text_document_folding_range_async(
        types.FoldingRangeParams(text_document=types.TextDocumentIdentifier(uri=document))
    )
    lines = proofs.read_text(encoding="utf-8").split("\n")
    ranges = [(r.start_line, r.end_line) for r in found]
    chapter = (0, len(lines) - 2)  # the whole file: the last line with text
    assert chapter in ranges
    theorem = position_of(proofs, ".Theorem:").line
    assert any(start == theorem and lines[end].strip() == "Left as an exercise." for start, end in ranges)
    assert all(r.kind == types.FoldingRangeKind.Region for r in found)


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
