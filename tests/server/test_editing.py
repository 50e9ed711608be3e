"""The editing features through zanther-ls: structure tokens (full, range and
delta), completion of the structure, hover on references and includes,
document links, and the dialect file. One session on examples/; documents
that a test changes are its own, opened from text."""

from __future__ import annotations

import pytest
import pytest_lsp
import quarn
from conftest import SERVER, TIMEOUT, at, diagnostics_of, open_document, position_of, span, start_examples, uri
from lsprotocol import types
from pytest_lsp import LanguageClient

pytestmark = pytest.mark.asyncio(loop_scope="module")

TYPES, MODIFIERS = quarn.ZantherAnalyzer.token_legend()


@pytest_lsp.fixture(config=SERVER, scope="module")
async def client(lsp_client: LanguageClient, shared_examples):
    await start_examples(lsp_client, shared_examples)
    yield
    await lsp_client.shutdown_session()


@pytest.fixture(scope="module")
def book(shared_examples):
    return shared_examples / "workspace" / "book"


def decode(data):
    tokens, line, character = [], 0, 0
    for index in range(0, len(data), 5):
        delta_line, delta_start, length, kind, modifiers = data[index : index + 5]
        line += delta_line
        character = character + delta_start if delta_line == 0 else delta_start
        names = {name for bit, name in enumerate(MODIFIERS) if modifiers & 1 << bit}
        tokens.append((line, character, length, TYPES[kind], frozenset(names)))
    return tokens


def identifier(document: str) -> types.TextDocumentIdentifier:
    return types.TextDocumentIdentifier(uri=document)


async def full_tokens(client, document: str) -> types.SemanticTokens:
    return await client.text_document_semantic_tokens_full_async(
        types.SemanticTokensParams(text_document=identifier(document))
    )


def keystroke(document: str, version: int, line: int, character: int, text: str):
    where = types.Position(line=line, character=character)
    return types.DidChangeTextDocumentParams(
        text_document=types.VersionedTextDocumentIdentifier(uri=document, version=version),
        content_changes=[types.TextDocumentContentChangePartial(range=types.Range(start=where, end=where), text=text)],
    )


# ---------------------------------------------------------------------------
# Semantic tokens


async def test_structure_tokens_of_a_document(client, book):
    main = book / "main.zan"
    tokens = decode((await full_tokens(client, await open_document(client, main))).data)
    text = main.read_text(encoding="utf-8")
    chapter = position_of(main, ".Chapter Preface", 1)
    assert (chapter.line, chapter.character, len("Chapter"), "type", frozenset({"defaultLibrary"})) in tokens
    title = position_of(main, "Preface")
    assert (title.line, title.character, len("Preface"), "namespace", frozenset()) in tokens
    label = position_of(main, '"#intro', 2)
    assert (label.line, label.character, len("intro"), "variable", frozenset()) in tokens
    ref = position_of(main, ".ref:proofs", 1)
    assert (ref.line, ref.character, len("ref"), "function", frozenset({"defaultLibrary"})) in tokens
    # Every token stays on its line, as clients without multi-line tokens need.
    lines = text.split("\n")
    assert all(0 < length and character + length <= len(lines[line].encode("utf-16-le")) // 2
               for line, character, length, _, _ in tokens)


async def test_range_gives_the_tokens_of_its_lines(client, book):
    intro = book / "chapters" / "intro.zan"
    document = await open_document(client, intro)
    everything = decode((await full_tokens(client, document)).data)
    ranged = await client.text_document_semantic_tokens_range_async(
        types.SemanticTokensRangeParams(
            text_document=identifier(document),
            range=types.Range(start=types.Position(line=4, character=3), end=types.Position(line=9, character=0)),
        )
    )
    assert decode(ranged.data) == [token for token in everything if 4 <= token[0] <= 9]


def applied(data, edits):
    data = list(data)
    for edit in sorted(edits, key=lambda edit: edit.start, reverse=True):
        data[edit.start : edit.start + edit.delete_count] = edit.data or []
    return data


async def test_delta_after_a_keystroke_sends_the_changed_tokens_only(client, book):
    text = (book / "chapters" / "proofs.zan").read_text(encoding="utf-8")
    path = book / "chapters" / "delta.zan"
    document = await open_document(client, path, text)
    before = await full_tokens(client, document)
    title = position_of(path, ".Chapter Proofs", 12, text)
    client.text_document_did_change(keystroke(document, 2, title.line, title.character, "é"))
    await diagnostics_of(client, document)
    delta = await client.text_document_semantic_tokens_full_delta_async(
        types.SemanticTokensDeltaParams(text_document=identifier(document), previous_result_id=before.result_id)
    )
    assert isinstance(delta, types.SemanticTokensDelta)
    after = await full_tokens(client, document)
    assert applied(before.data, delta.edits) == list(after.data)
    assert sum(len(edit.data or []) for edit in delta.edits) <= 5
    # An unknown result id gets the full tokens.
    again = await client.text_document_semantic_tokens_full_delta_async(
        types.SemanticTokensDeltaParams(text_document=identifier(document), previous_result_id="no-such-id")
    )
    assert list(again.data) == list(after.data)


# ---------------------------------------------------------------------------
# Completion


async def completion_at(client, document, position):
    found = await client.text_document_completion_async(types.CompletionParams(**at(document, position)))
    return list(found.items if isinstance(found, types.CompletionList) else found)


@pytest.mark.parametrize(
    "text, line, character, labels, edit_from",
    [
        (".Section A\n\n.Th", 2, 3, {"Theorem"}, 1),
        ('.Section A\n\nSee "x"@le', 2, 10, {"lemma-one"}, 8),
        (".Section A\n\nSee .ref:in", 2, 11, {"intro"}, 9),
        (".Chapter A\n  label: a\n  con", 2, 5, {"continues"}, 2),
        (".Chapter A\n  continues: pre", 1, 16, {"preface"}, 13),
    ],
    ids=["type", "at-label", "short-inner", "meta-field", "meta-value"],
)
async def test_completion_replaces_the_typed_word(client, book, text, line, character, labels, edit_from):
    document = await open_document(client, book / f"typed-{line}-{character}.zan", text)
    items = await completion_at(client, document, types.Position(line=line, character=character))
    found = {item.label for item in items}
    assert labels <= found
    for item in items:
        assert span(item.text_edit.range) == ((line, edit_from), (line, character))
        assert item.filter_text == item.label


async def test_type_completion_documents_and_snippets(client, book):
    document = await open_document(client, book / "types.zan", ".Section A\n\n.")
    items = {item.label: item for item in await completion_at(client, document, types.Position(line=2, character=1))}
    figure = items["Figure"]
    assert figure.documentation.value == "A figure with a caption."
    assert figure.insert_text_format == types.InsertTextFormat.Snippet
    assert figure.text_edit.new_text == "Figure:\n  caption: $1\n\n  $0"


# ---------------------------------------------------------------------------
# Hover and links


@pytest.mark.parametrize(
    "file, needle, offset, expected",
    [
        ("main.zan", '"#intro', 3, ["**Chapter** Introduction · `intro`", "book/chapters/intro.zan`, line 2"]),
        ("chapters/proofs.zan", ".cite:thm-main", 8, ["**Theorem** · `thm-main`", "```zanther"]),
        ("main.zan", "chapters/intro.zan", 3, ["`book/chapters/intro.zan`", "First header: `.Chapter Introduction`"]),
        ("chapters/proofs.zan", ".Theorem", 2, ["numbered theorem"]),
    ],
    ids=["hash", "short-inner", "include", "type-name"],
)
async def test_hover_in_markdown(client, book, file, needle, offset, expected):
    path = book / file
    document = await open_document(client, path)
    found = await client.text_document_hover_async(types.HoverParams(**at(document, position_of(path, needle, offset))))
    assert found.contents.kind == types.MarkupKind.Markdown
    for part in expected:
        assert part in found.contents.value


async def test_document_links_open_the_included_files(client, book):
    main = book / "main.zan"
    document = await open_document(client, main, main.read_text(encoding="utf-8") + "\n\n.include missing.zan\n")
    links = await client.text_document_document_link_async(types.DocumentLinkParams(text_document=identifier(document)))
    assert [(span(link.range), link.target) for link in links] == [
        (((1, 9), (1, 27)), uri(book / "chapters" / "intro.zan")),
        (((3, 9), (3, 28)), uri(book / "chapters" / "proofs.zan")),
    ]


# ---------------------------------------------------------------------------
# The dialect file


async def test_dialect_file_diagnostics_follow_the_edits(client, shared_examples):
    path = shared_examples / "dialect.yaml"
    text = path.read_text(encoding="utf-8")
    document = uri(path)
    client.text_document_did_open(
        types.DidOpenTextDocumentParams(
            text_document=types.TextDocumentItem(uri=document, language_id="yaml", version=1, text=text)
        )
    )
    assert await diagnostics_of(client, document) == []
    client.text_document_did_change(keystroke(document, 2, 3, 0, "  broken: [\n"))
    [error] = await diagnostics_of(client, document)
    assert error.source == "zanther-dialect" and error.severity == types.DiagnosticSeverity.Error
    assert error.range.start.line >= 3
    client.text_document_did_change(
        types.DidChangeTextDocumentParams(
            text_document=types.VersionedTextDocumentIdentifier(uri=document, version=3),
            content_changes=[types.TextDocumentContentChangeWholeDocument(text=text)],
        )
    )
    assert await diagnostics_of(client, document) == []
    hover = await client.text_document_hover_async(types.HoverParams(**at(document, position_of(path, "fragile", 1))))
    assert "verbatim" in hover.contents.value
    keys = await completion_at(client, document, position_of(path, "  - name: Section", 4))
    assert "description" not in {item.label for item in keys}
    client.text_document_did_close(types.DidCloseTextDocumentParams(text_document=identifier(document)))
    assert await diagnostics_of(client, document) == []
