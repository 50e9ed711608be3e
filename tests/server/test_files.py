"""Files renamed, deleted or changed: include rewrites on rename, the registry
moved once, and files changed by other programs."""

from __future__ import annotations

import shutil

import pytest
from conftest import at, diagnostics_of, labels_offered, open_document, position_of, start, start_examples, uri
from lsprotocol import types


@pytest.fixture
def book(examples):
    return examples / "workspace" / "book"


async def definition_of_intro(client, book):
    main = book / "main.zan"
    return await client.text_document_definition_async(
        types.DefinitionParams(**at(uri(main), position_of(main, "#intro", 2)))
    )


def renames(*pairs):
    return types.RenameFilesParams(files=[types.FileRename(old_uri=uri(old), new_uri=uri(new)) for old, new in pairs])


def edits_by_document(edit: types.WorkspaceEdit) -> dict[str, list[str]]:
    return {target: sorted(e.new_text for e in edits) for target, edits in (edit.changes or {}).items()}


@pytest.mark.parametrize(
    "old, new, rewritten",
    [
        ("chapters/intro.zan", "chapters/introduction.zan", ["chapters/introduction.zan"]),
        ("chapters", "parts", ["parts/intro.zan", "parts/proofs.zan"]),
    ],
    ids=["file", "folder"],
)
async def test_will_rename_rewrites_includes_and_moves_the_registry_once(client, examples, book, old, new, rewritten):
    await start_examples(client, examples)
    edit = await client.workspace_will_rename_files_async(renames((book / old, book / new)))
    assert edits_by_document(edit) == {uri(book / "main.zan"): rewritten}

    shutil.move(book / old, book / new)
    client.workspace_did_rename_files(renames((book / old, book / new)))
    found = await definition_of_intro(client, book)
    assert found.uri == uri(book / rewritten[0])
    # One registry entry per document: the include choices list each file once.
    text = (book / "main.zan").read_text(encoding="utf-8") + "\n\n.\n"
    document = await open_document(client, book / "main.zan", text)
    [item] = [found for found in await client.text_document_completion_async(
        types.CompletionParams(
            **at(document, types.Position(line=text.count("\n") - 1, character=1)),
            context=types.CompletionContext(
                trigger_kind=types.CompletionTriggerKind.TriggerCharacter, trigger_character="."
            ),
        )
    ) if found.label == "include"]
    choices = item.text_edit.new_text[len("include ${1|") : -2].split(",")
    assert sorted(choices) == sorted(["main.zan", *rewritten] if old == "chapters" else
                                     ["main.zan", "chapters/introduction.zan", "chapters/proofs.zan"])


async def test_did_rename_alone_moves_the_registry(client, examples, book):
    await start_examples(client, examples)
    old, new = book / "chapters" / "intro.zan", book / "intro.zan"
    shutil.move(old, new)
    client.workspace_did_rename_files(renames((old, new)))
    found = await definition_of_intro(client, book)
    assert found.uri == uri(new)


@pytest.mark.parametrize("deleted", ["chapters/intro.zan", "chapters"])
async def test_did_delete_forgets_documents_and_clears_their_diagnostics(client, examples, book, deleted):
    await start_examples(client, examples)
    intro = book / "chapters" / "intro.zan"
    intro_uri = await open_document(client, intro, "Broken\n  indent\n")
    client.text_document_did_close(types.DidCloseTextDocumentParams(text_document=types.TextDocumentIdentifier(uri=intro_uri)))
    await diagnostics_of(client, intro_uri)
    intro_uri = await open_document(client, intro, "Broken\n  indent\n")
    assert client.diagnostics[intro_uri]

    target = book / deleted
    shutil.rmtree(target) if target.is_dir() else target.unlink()
    client.workspace_did_delete_files(types.DeleteFilesParams(files=[types.FileDelete(uri=uri(target))]))
    assert await diagnostics_of(client, intro_uri) == []
    assert await definition_of_intro(client, book) is None


def watched(*changes):
    return types.DidChangeWatchedFilesParams(
        changes=[types.FileEvent(uri=uri(path), type=kind) for path, kind in changes]
    )


async def test_watched_files_update_documents_that_are_not_open(client, examples):
    await start_examples(client, examples)
    notes = examples / "workspace" / "notes"
    ideas, fresh = notes / "ideas.zan", notes / "fresh.zan"
    assert await labels_offered(client, ideas) == {"ideas"}  # answered after the load
    watchers = client.registrations["zanther-watched-files"].register_options["watchers"]
    assert [w["globPattern"] for w in watchers] == ["**/*.zan", str(examples / "dialect.yaml")]

    fresh.write_text(".Section Fresh\n  label: fresh\n\nNew.\n", encoding="utf-8")
    client.workspace_did_change_watched_files(watched((fresh, types.FileChangeType.Created)))
    assert await labels_offered(client, ideas) == {"ideas", "fresh"}

    fresh.write_text(".Section Fresh\n  label: newer\n\nNew.\n", encoding="utf-8")
    client.workspace_did_change_watched_files(watched((fresh, types.FileChangeType.Changed)))
    assert await labels_offered(client, ideas) == {"ideas", "newer"}

    fresh.unlink()
    client.workspace_did_change_watched_files(watched((fresh, types.FileChangeType.Deleted)))
    assert await labels_offered(client, ideas) == {"ideas"}


async def test_watched_change_of_an_open_document_keeps_the_editors_text(client, examples):
    await start_examples(client, examples)
    ideas = examples / "workspace" / "notes" / "ideas.zan"
    await open_document(client, ideas)
    ideas.write_text(ideas.read_text(encoding="utf-8").replace("label: ideas", "label: disk"), encoding="utf-8")
    client.workspace_did_change_watched_files(watched((ideas, types.FileChangeType.Changed)))
    assert await labels_offered(client, ideas) == {"ideas"}


async def test_folder_moved_with_documents_that_include_each_other(client, root):
    """Documents moved together keep their includes of each other as they are."""
    folder = root / "ws"
    (folder / "part").mkdir(parents=True)
    (folder / "Zanfile").write_text("")
    (folder / "main.zan").write_text(".include part/b.zan\n")
    (folder / "part" / "a.zan").write_text(".Section A\n  label: a\n\nText.\n")
    (folder / "part" / "b.zan").write_text(".include a.zan\n")  # moved after a.zan
    await start(client, [folder])
    edit = await client.workspace_will_rename_files_async(renames((folder / "part", folder / "moved")))
    assert edits_by_document(edit) == {uri(folder / "main.zan"): ["moved/b.zan"]}


@pytest.mark.parametrize("then", ["request", "watched event", "reopen"])
async def test_announced_move_that_never_happens_leaves_the_registry_on_the_disk(client, examples, book, then):
    await start_examples(client, examples)
    intro, moved = book / "chapters" / "intro.zan", book / "chapters" / "introduction.zan"
    await client.workspace_will_rename_files_async(renames((intro, moved)))
    # No move and no didRenameFiles follow; the disk says the file stayed.
    if then == "watched event":
        client.workspace_did_change_watched_files(watched((intro, types.FileChangeType.Changed)))
    elif then == "reopen":
        await open_document(client, intro)
    main = book / "main.zan"
    assert (await definition_of_intro(client, book)).uri == uri(intro)
    found = await client.text_document_references_async(
        types.ReferenceParams(
            **at(uri(intro), position_of(intro, "label: intro", 7)),
            context=types.ReferenceContext(include_declaration=True),
        )
    )
    assert {location.uri for location in found} == {uri(intro), uri(main)}
    hover = await client.text_document_hover_async(types.HoverParams(**at(uri(main), position_of(main, "intro.zan"))))
    assert "First header" in hover.contents.value
    symbols = await client.workspace_symbol_async(types.WorkspaceSymbolParams(query="intro"))
    assert {symbol.location.uri for symbol in symbols if symbol.name == "intro"} == {uri(intro)}
