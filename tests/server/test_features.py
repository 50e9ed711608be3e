"""Each feature on known places of examples/, through one real session that
the tests of this module share (none of them changes a file)."""

from __future__ import annotations

import pytest
import pytest_lsp
from conftest import SERVER, at, open_document, position_of, span, start_examples, uri
from lsprotocol import types
from pygls.exceptions import JsonRpcException
from pytest_lsp import LanguageClient

pytestmark = pytest.mark.asyncio(loop_scope="module")


@pytest_lsp.fixture(config=SERVER, scope="module")
async def client(lsp_client: LanguageClient, shared_examples):
    await start_examples(lsp_client, shared_examples)
    yield
    await lsp_client.shutdown_session()


@pytest.fixture(scope="module")
def book(shared_examples):
    return shared_examples / "workspace" / "book"



async def test_hover_is_markdown_or_nothing(client, book):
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
async def test_definition(client, book, file, needle, offset, target, target_needle):
    path = book / file
    document = await open_document(client, path)
    found = await client.text_document_definition_async(
        types.DefinitionParams(**at(document, position_of(path, needle, offset)))
    )
    assert found.uri == uri(book / target)
    if target_needle is not None:
        text = (book / target).read_text(encoding="utf-8")
        assert found.range.start == position_of(book / target, "label: " + target_needle.strip(), 7, text)


async def test_definition_of_nothing_is_null(client, book):
    path = book / "chapters" / "intro.zan"
    document = await open_document(client, path)
    found = await client.text_document_definition_async(
        types.DefinitionParams(**at(document, position_of(path, "layout")))
    )
    assert found is None


@pytest.mark.parametrize("include_declaration, expected", [(True, 3), (False, 2)])
async def test_references_honour_include_declaration(client, book, include_declaration, expected):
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


async def test_rename_label_edits_every_reference(client, book):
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
async def test_rename_refuses_a_name_that_is_not_a_label(client, book, new_name):
    proofs = book / "chapters" / "proofs.zan"
    document = await open_document(client, proofs)
    with pytest.raises(JsonRpcException, match="is not a label"):
        await client.text_document_rename_async(
            types.RenameParams(**at(document, position_of(proofs, "label: thm-main", 8)), new_name=new_name)
        )


@pytest.mark.parametrize("method", ["prepare", "rename"])
async def test_rename_refuses_a_place_that_is_not_a_label(client, book, method):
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
async def test_label_completion(client, book, file, needle, offset, character, expected, send_context):
    path = book / file
    document = await open_document(client, path)
    found = await client.text_document_completion_async(
        types.CompletionParams(
            **at(document, position_of(path, needle, offset)), context=trigger(character) if send_context else None
        )
    )
    items = found.items if isinstance(found, types.CompletionList) else found
    assert {item.label for item in items} == expected


async def test_invoked_completion_away_from_a_trigger_is_empty(client, book):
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


async def test_semantic_tokens_use_the_announced_legend(client, book):
    legend = ["keyword", "string", "property", "enum", "number", "comment", "type", "modifier", "operator"]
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


async def test_folding_ranges_end_on_the_last_folded_line(client, book):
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


