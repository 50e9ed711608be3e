"""Outline, workspace symbols, the reference and dialect diagnostics and
rename from reference sites, through a real session on a copy of examples/."""

from __future__ import annotations

import asyncio

import pytest
from conftest import TIMEOUT, at, open_document, position_of, span, start_examples, uri
from lsprotocol import types


@pytest.fixture
def book(examples):
    return examples / "workspace" / "book"


async def published(client, document_uri, wanted):
    """Waits until the diagnostics last published for the document satisfy
    `wanted`; a notification that arrives together with another one may come
    before any wait for it could start, so the client's record is polled."""

    async def poll():
        while not (document_uri in client.diagnostics and wanted(client.diagnostics[document_uri])):
            await asyncio.sleep(0.05)
        return client.diagnostics[document_uri]

    return await asyncio.wait_for(poll(), TIMEOUT)


def replace_text(client, document_uri, version, text):
    client.text_document_did_change(
        types.DidChangeTextDocumentParams(
            text_document=types.VersionedTextDocumentIdentifier(uri=document_uri, version=version),
            content_changes=[types.TextDocumentContentChangeWholeDocument(text=text)],
        )
    )


def outline_rows(symbols, depth=0):
    for symbol in symbols:
        yield depth, symbol.name, symbol.detail, symbol.kind
        yield from outline_rows(symbol.children or [], depth + 1)


async def test_outline_of_a_document(client, examples, book):
    await start_examples(client, examples)
    proofs = book / "chapters" / "proofs.zan"
    document = await open_document(client, proofs)
    symbols = await client.text_document_document_symbol_async(
        types.DocumentSymbolParams(text_document=types.TextDocumentIdentifier(uri=document))
    )
    assert list(outline_rows(symbols)) == [
        (0, "Chapter Proofs", "proofs", types.SymbolKind.Module),
        (1, "Theorem", "thm-main", types.SymbolKind.Class),
        (2, "proof", None, types.SymbolKind.Struct),
        (1, "Theorem", "lemma-one", types.SymbolKind.Class),
        (1, "Figure", "fig-proof", types.SymbolKind.Class),
        (2, "code", None, types.SymbolKind.Struct),
    ]
    assert symbols[0].selection_range == types.Range(
        start=types.Position(line=0, character=1), end=types.Position(line=0, character=15)
    )


async def test_outline_with_non_ascii_title(client, examples, book):
    await start_examples(client, examples)
    intro = book / "chapters" / "intro.zan"
    document = await open_document(client, intro)
    symbols = await client.text_document_document_symbol_async(
        types.DocumentSymbolParams(text_document=types.TextDocumentIdentifier(uri=document))
    )
    section = symbols[-1]
    assert (section.name, section.detail) == ("Section Über Umlaute", "umlaute")
    assert span(section.selection_range) == ((15, 1), (15, 21))


async def test_workspace_symbols_across_folders_of_the_workspace(client, examples, book):
    await start_examples(client, examples)
    found = await client.workspace_symbol_async(types.WorkspaceSymbolParams(query="thm"))
    assert [(symbol.name, symbol.container_name) for symbol in found] == [("thm-main", "Theorem")]
    proofs = book / "chapters" / "proofs.zan"
    assert found[0].location.uri == uri(proofs)
    assert found[0].location.range.start == position_of(proofs, "label: thm-main", 7)
    every = await client.workspace_symbol_async(types.WorkspaceSymbolParams(query=""))
    assert {symbol.name for symbol in every} >= {"preface", "intro", "umlaute", "proofs", "ideas", "fig-proof"}


async def test_diagnostics_follow_a_label_changed_in_another_document(client, examples, book):
    await start_examples(client, examples)
    main = await open_document(client, book / "main.zan")
    intro_path = book / "chapters" / "intro.zan"
    intro = await open_document(client, intro_path)
    text = intro_path.read_text(encoding="utf-8")
    replace_text(client, intro, 2, text.replace("label: intro", "label: opening"))
    found = await published(client, main, lambda diagnostics: len(diagnostics) > 0)
    hash_intro = position_of(book / "main.zan", "#intro", 1)
    assert [(d.message, d.severity, d.range.start) for d in found] == [
        ("Undefined label 'intro'", types.DiagnosticSeverity.Warning, hash_intro)
    ]

    replace_text(client, intro, 3, text)
    await published(client, main, lambda diagnostics: len(diagnostics) == 0)


async def test_own_diagnostics_hold_syntax_and_reference_problems(client, examples, book):
    await start_examples(client, examples)
    path = book / "main.zan"
    text = path.read_text(encoding="utf-8") + "\nSee .ref:nowhere.\n\n\n.Theorem\n"
    document = await open_document(client, path, text)
    found = [(d.code, d.message) for d in client.diagnostics[document]]
    assert (None, "Undefined label 'nowhere'") in found
    assert ("headers", 'This part header has no title; a part header is ".", the part type, one space and a title, as in'
            ' ".Section Introduction".') in found


@pytest.mark.parametrize(
    "file, needle, offset",
    [
        ("main.zan", ".ref:proofs", 7),  # short inner environment body
        ("chapters/proofs.zan", "label: proofs", 9),  # the label itself
    ],
)
async def test_rename_from_a_reference_site_or_the_label(client, examples, book, file, needle, offset):
    await start_examples(client, examples)
    path = book / file
    document = await open_document(client, path)
    where = at(document, position_of(path, needle, offset))
    prepared = await client.text_document_prepare_rename_async(types.PrepareRenameParams(**where))
    assert prepared is not None
    edit = await client.text_document_rename_async(types.RenameParams(**where, new_name="evidence"))
    proofs, main = book / "chapters" / "proofs.zan", book / "main.zan"
    places = {
        (changed_uri, span(text_edit.range)) for changed_uri, edits in edit.changes.items() for text_edit in edits
    }
    assert all(text_edit.new_text == "evidence" for edits in edit.changes.values() for text_edit in edits)
    label_start = position_of(proofs, "label: proofs", 7)
    reference_start = position_of(main, ".ref:proofs", 5)
    assert places == {
        (uri(proofs), ((label_start.line, label_start.character), (label_start.line, label_start.character + 6))),
        (uri(main), ((reference_start.line, reference_start.character), (reference_start.line, reference_start.character + 6))),
    }


async def test_references_from_a_shorthand_name(client, examples, book):
    await start_examples(client, examples)
    proofs = book / "chapters" / "proofs.zan"
    document = await open_document(client, proofs)
    found = await client.text_document_references_async(
        types.ReferenceParams(
            **at(document, position_of(proofs, "@thm-main", 3)),
            context=types.ReferenceContext(include_declaration=True),
        )
    )
    starts = [(location.uri, location.range.start) for location in found]
    assert starts[0] == (document, position_of(proofs, "label: thm-main", 7))
    assert (document, position_of(proofs, "@thm-main", 1)) in starts
    assert (document, position_of(proofs, ".cite:thm-main", 6)) in starts


async def test_prepare_rename_refuses_a_reference_to_nothing(client, examples, book):
    await start_examples(client, examples)
    path = book / "main.zan"
    text = path.read_text(encoding="utf-8") + "\nSee .ref:nowhere.\n"
    document = await open_document(client, path, text)
    where = at(document, position_of(path, ".ref:nowhere", 6, text))
    with pytest.raises(Exception):
        await asyncio.wait_for(client.text_document_prepare_rename_async(types.PrepareRenameParams(**where)), TIMEOUT)


async def test_deleting_a_document_refreshes_the_documents_that_needed_it(client, examples, book):
    await start_examples(client, examples)
    main = await open_document(client, book / "main.zan")
    intro = book / "chapters" / "intro.zan"
    intro.unlink()
    client.workspace_did_delete_files(types.DeleteFilesParams(files=[types.FileDelete(uri=uri(intro))]))
    found = await published(client, main, lambda diagnostics: len(diagnostics) > 0)
    assert sorted(d.message for d in found) == [
        "Included file 'chapters/intro.zan' does not exist",
        "Undefined label 'intro'",
    ]


def change_outside_the_editor(client, intro, how):
    """Changes intro.zan as another program would, and tells the server as an
    editor does: a watched-file change, or a rename without willRenameFiles."""
    if how == "label changed on disk":
        intro.write_text(intro.read_text(encoding="utf-8").replace("label: intro", "label: opening"), encoding="utf-8")
        client.workspace_did_change_watched_files(
            types.DidChangeWatchedFilesParams(changes=[types.FileEvent(uri=uri(intro), type=types.FileChangeType.Changed)])
        )
    else:
        moved = intro.parent / "moved.zan"
        intro.rename(moved)
        client.workspace_did_rename_files(
            types.RenameFilesParams(files=[types.FileRename(old_uri=uri(intro), new_uri=uri(moved))])
        )


@pytest.mark.parametrize(
    "how, messages",
    [
        ("label changed on disk", ["Undefined label 'intro'"]),
        ("renamed", ["Included file 'chapters/intro.zan' does not exist"]),
    ],
)
async def test_changes_outside_the_editor_refresh_the_documents_that_need_them(client, examples, book, how, messages):
    await start_examples(client, examples)
    main = await open_document(client, book / "main.zan")
    change_outside_the_editor(client, book / "chapters" / "intro.zan", how)
    found = await published(client, main, lambda diagnostics: len(diagnostics) > 0)
    assert sorted(d.message for d in found) == messages
