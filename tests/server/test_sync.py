"""Text sync, diagnostics and where documents go: the server keeps its own
text, applies changes in UTF-16 units at the protocol's line ends only, and
sends each document to the engine of the folder that holds it."""

from __future__ import annotations

import asyncio

from conftest import (
    TIMEOUT,
    at,
    diagnostics_of,
    labels_offered,
    open_document,
    position_of,
    span,
    start,
    start_examples,
    uri,
)
from lsprotocol import types

BROKEN = ".Section Ideas\n  label: ideas\nText right after the meta block\n"


def change(document_uri: str, version: int, start: tuple[int, int], end: tuple[int, int], text: str):
    return types.DidChangeTextDocumentParams(
        text_document=types.VersionedTextDocumentIdentifier(uri=document_uri, version=version),
        content_changes=[
            types.TextDocumentContentChangePartial(
                range=types.Range(
                    start=types.Position(line=start[0], character=start[1]),
                    end=types.Position(line=end[0], character=end[1]),
                ),
                text=text,
            )
        ],
    )


async def test_open_takes_the_editors_text_and_changes_update_diagnostics(client, examples):
    await start_examples(client, examples)
    ideas = examples / "workspace" / "notes" / "ideas.zan"
    document = uri(ideas)
    client.text_document_did_open(
        types.DidOpenTextDocumentParams(
            text_document=types.TextDocumentItem(uri=document, language_id="zanther", version=1, text=BROKEN)
        )
    )
    found = await diagnostics_of(client, document)
    assert found and all(d.source == "zanther" and d.severity == types.DiagnosticSeverity.Error for d in found)

    # Insert the blank line the meta block needs: no errors are left.
    client.text_document_did_change(change(document, 2, (2, 0), (2, 0), "\n"))
    assert await diagnostics_of(client, document) == []
    # And take it out again.
    client.text_document_did_change(change(document, 3, (2, 0), (3, 0), ""))
    assert await diagnostics_of(client, document) != []


# Line 3 holds a form feed, a line separator and an emoji, and ends in "\r\n":
# only "\r\n", "\r" and "\n" end lines, and the emoji is two UTF-16 units.
ODD_LINES = (
    ".Section A\n  label: first\n\nForm \x0c feed, line \u2028 separator, 😀 emoji.\r\nMore text.\n\n\n"
    ".Section B\n  label: bee\n\nText.\n"
)


async def test_incremental_changes_count_lines_and_utf16_units_as_the_protocol_does(client, root):
    folder = root / "ws"
    folder.mkdir()
    path = folder / "odd.zan"
    path.write_text(ODD_LINES, encoding="utf-8", newline="")
    await start(client, [folder])
    document = await open_document(client, path, ODD_LINES)

    emoji_end = len("Form \x0c feed, line \u2028 separator, 😀".encode("utf-16-le")) // 2
    client.text_document_did_change(change(document, 2, (3, emoji_end + 1), (3, emoji_end + 6), "smiley"))
    await diagnostics_of(client, document)
    client.text_document_did_change(change(document, 3, (8, 9), (8, 12), "wasp"))
    await diagnostics_of(client, document)

    expected = ODD_LINES.replace("emoji", "smiley").replace("bee", "wasp")
    label = types.Position(line=8, character=9)
    place = await client.text_document_prepare_rename_async(types.PrepareRenameParams(**at(document, label)))
    assert span(place) == ((8, 9), (8, 13))
    references = await client.text_document_references_async(
        types.ReferenceParams(**at(document, label), context=types.ReferenceContext(include_declaration=True))
    )
    assert [span(r.range) for r in references] == [((8, 9), (8, 13))]
    assert expected.split("\n")[8] == "  label: wasp"


async def test_close_gives_the_engine_the_files_text_again(client, examples):
    await start_examples(client, examples)
    book = examples / "workspace" / "book"
    intro, main = book / "chapters" / "intro.zan", book / "main.zan"
    main_uri = await open_document(client, main)
    edited = intro.read_text(encoding="utf-8").replace("label: intro", "label: renamed")
    intro_uri = await open_document(client, intro, edited)
    reference = types.DefinitionParams(**at(main_uri, position_of(main, "#intro", 2)))
    assert await client.text_document_definition_async(reference) is None

    client.text_document_did_close(
        types.DidCloseTextDocumentParams(text_document=types.TextDocumentIdentifier(uri=intro_uri))
    )
    assert await diagnostics_of(client, intro_uri) == []  # cleared on close
    found = await client.text_document_definition_async(reference)
    assert found is not None and found.uri == intro_uri


async def test_untitled_documents_get_no_analysis_and_no_error(client, examples):
    await start_examples(client, examples)
    untitled = "untitled:Untitled-1"
    client.text_document_did_open(
        types.DidOpenTextDocumentParams(
            text_document=types.TextDocumentItem(uri=untitled, language_id="zanther", version=1, text=BROKEN)
        )
    )
    client.text_document_did_change(change(untitled, 2, (0, 0), (0, 0), "#"))
    where = at(untitled, types.Position(line=0, character=1))
    assert await client.text_document_hover_async(types.HoverParams(**where)) is None
    assert not await client.text_document_completion_async(types.CompletionParams(**where))
    assert not await client.text_document_folding_range_async(
        types.FoldingRangeParams(text_document=types.TextDocumentIdentifier(uri=untitled))
    )
    assert untitled not in client.diagnostics
    assert client.messages == []


LABELLED = ".Section {label}\n  label: {label}\n\nSee \"this\"#{label} and \"that\"#{other}.\n"


def labelled(label: str, other: str) -> str:
    return LABELLED.format(label=label, other=other)


async def test_each_workspace_folder_is_its_own_workspace(client, root):
    for folder, labels in [("one", ["a", "b"]), ("two", ["c"])]:
        (root / folder).mkdir()
        for label in labels:
            (root / folder / f"{label}.zan").write_text(labelled(label, "a"), encoding="utf-8")
    outside = root / "elsewhere" / "loose.zan"
    outside.parent.mkdir()
    outside.write_text(labelled("loose", "loose") + "\n\nBroken\n  indent\n", encoding="utf-8")
    await start(client, [root / "one", root / "two"])

    assert await labels_offered(client, root / "one" / "a.zan") == {"a", "b"}
    assert await labels_offered(client, root / "two" / "c.zan") == {"c"}

    # A document outside every folder gets the features on its own.
    document = await open_document(client, outside, outside.read_text(encoding="utf-8"))
    assert await labels_offered(client, outside) == {"loose"}
    found = await client.text_document_definition_async(
        types.DefinitionParams(**at(document, position_of(outside, '"#loose', 3)))
    )
    assert found.uri == document and found.range.start.line == 1


async def test_progress_bar_counts_the_documents(client, examples):
    await start_examples(client, examples)
    # Any request waits for the load; by its answer the bar has ended.
    main = examples / "workspace" / "book" / "main.zan"
    await client.text_document_hover_async(types.HoverParams(**at(uri(main), types.Position(line=0, character=0))))
    await asyncio.sleep(0.2)
    [reports] = client.progress_reports.values()
    assert isinstance(reports[0], types.WorkDoneProgressBegin)
    assert isinstance(reports[-1], types.WorkDoneProgressEnd)
    middle = reports[1:-1]
    assert middle and middle[-1].percentage == 100 and middle[-1].message.endswith("4/4 documents")
    assert [r.percentage for r in middle] == sorted(r.percentage for r in middle)


async def test_no_progress_bar_for_a_client_without_one(client, examples):
    caps = types.ClientCapabilities()  # nothing at all: no progress, snippets or configuration
    await start_examples(client, examples, caps=caps)
    main = examples / "workspace" / "book" / "main.zan"
    document = await open_document(client, main)
    found = await asyncio.wait_for(
        client.text_document_hover_async(types.HoverParams(**at(document, position_of(main, "Chapter")))), TIMEOUT
    )
    assert "chapter" in found.contents.value
    assert client.progress_reports == {}


async def test_answers_spell_uris_as_the_client_does(client, root):
    """Paths with spaces and non-ASCII letters come back percent-encoded, as
    clients send them, though the engine names files by their raw paths."""
    folder = root / "my notes"
    folder.mkdir()
    target, source = folder / "über ideas.zan", folder / "see.zan"
    target.write_text(labelled("target", "target"), encoding="utf-8")
    source.write_text(labelled("source", "target"), encoding="utf-8")
    await start(client, [folder])
    assert "%20" in uri(target) and "%C3%BC" in uri(target)
    document = await open_document(client, source)
    found = await client.text_document_definition_async(
        types.DefinitionParams(**at(document, position_of(source, '"#target', 3)))
    )
    assert found.uri == uri(target)


async def test_added_workspace_folder_is_loaded(client, root):
    for name in ["one", "two"]:
        (root / name).mkdir()
        (root / name / f"{name}.zan").write_text(labelled(name, name), encoding="utf-8")
    await start(client, [root / "one"])
    assert await labels_offered(client, root / "one" / "one.zan") == {"one"}
    client.workspace_did_change_workspace_folders(
        types.DidChangeWorkspaceFoldersParams(
            event=types.WorkspaceFoldersChangeEvent(
                added=[types.WorkspaceFolder(uri=uri(root / "two"), name="two")],
                removed=[types.WorkspaceFolder(uri=uri(root / "one"), name="one")],
            )
        )
    )
    assert await labels_offered(client, root / "two" / "two.zan") == {"two"}
