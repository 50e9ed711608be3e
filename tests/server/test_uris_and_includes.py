"""Files whose names hold characters a URI escapes ("%", spaces, "#", "?",
letters beyond ASCII), and includes of files that do not exist, through a
real session."""

from __future__ import annotations

import shutil

import pytest
from conftest import EXAMPLES, at, diagnostics_of, open_document, position_of, start, uri
from lsprotocol import types
from pygls.exceptions import JsonRpcException

NAMES = ["50%.zan", "a b.zan", "x#y.zan", "q?.zan", "Été ü.zan", "sub %41 #/ü%20?.zan"]


@pytest.fixture
def folder(root):
    shutil.copy(EXAMPLES / "dialect.yaml", root / "dialect.yaml")
    (root / "workspace").mkdir()
    return root


async def start_in(client, folder):
    await start(client, [folder / "workspace"], {"dialect": str(folder / "dialect.yaml")})


def lower_escapes(document_uri: str) -> str:
    """The same URI with its escapes in small letters, as some clients write them."""
    parts = document_uri.split("%")
    return parts[0] + "".join("%" + part[:2].lower() + part[2:] for part in parts[1:])


@pytest.mark.parametrize("name", NAMES)
async def test_features_across_files_with_escaped_names(client, folder, name):
    workspace = folder / "workspace"
    labelled = workspace / name
    labelled.parent.mkdir(parents=True, exist_ok=True)
    labelled.write_text(".Chapter One\n  label: intro\n\nSee .ref:intro here.\n", encoding="utf-8")
    referrer = workspace / "see 100% #1?é.zan"
    referrer.write_text(f".include {name}\n\n.Chapter Two\n\nSee .ref:intro there.\n", encoding="utf-8")
    # Never opened: answers name it by the engine's URI.
    unopened = workspace / "other ü#?%.zan"
    unopened.write_text(".Chapter Three\n\nSee .ref:intro too.\n", encoding="utf-8")
    await start_in(client, folder)
    here = await open_document(client, referrer)
    # The client spells the labelled document its own way: answers keep it.
    there = lower_escapes(uri(labelled)) if "%" in uri(labelled) else uri(labelled)
    client.text_document_did_open(
        types.DidOpenTextDocumentParams(
            text_document=types.TextDocumentItem(
                uri=there, language_id="zanther", version=1, text=labelled.read_text(encoding="utf-8")
            )
        )
    )
    assert await diagnostics_of(client, there) == []

    on_reference = at(here, position_of(referrer, ".ref:intro", 6))
    hover = await client.text_document_hover_async(types.HoverParams(**on_reference))
    assert hover is not None and "`intro`" in hover.contents.value
    found = await client.text_document_definition_async(types.DefinitionParams(**on_reference))
    assert found.uri == there
    [link] = await client.text_document_document_link_async(
        types.DocumentLinkParams(text_document=types.TextDocumentIdentifier(uri=here))
    )
    assert link.target == there

    on_label = at(there, position_of(labelled, "label: intro", 8))
    places = await client.text_document_references_async(
        types.ReferenceParams(**on_label, context=types.ReferenceContext(include_declaration=True))
    )
    assert sorted(place.uri for place in places) == sorted([there, there, here, uri(unopened)])
    prepared = await client.text_document_prepare_rename_async(types.PrepareRenameParams(**on_reference))
    assert prepared is not None
    edit = await client.text_document_rename_async(types.RenameParams(**on_reference, new_name="start"))
    assert {target: len(edits) for target, edits in edit.changes.items()} == {there: 2, here: 1, uri(unopened): 1}

    moved = labelled.with_name("new " + labelled.name)
    renames = types.RenameFilesParams(files=[types.FileRename(old_uri=uri(labelled), new_uri=uri(moved))])
    edit = await client.workspace_will_rename_files_async(renames)
    assert {target: [e.new_text for e in edits] for target, edits in edit.changes.items()} == {
        here: [str(moved.relative_to(workspace))]
    }


async def test_requests_on_an_include_of_a_missing_file(client, folder):
    document_path = folder / "workspace" / "main #1.zan"
    document_path.write_text(".include gone 50%.zan\n\n.Chapter One\n  label: a\n", encoding="utf-8")
    await start_in(client, folder)
    document = uri(document_path)
    client.text_document_did_open(
        types.DidOpenTextDocumentParams(
            text_document=types.TextDocumentItem(
                uri=document, language_id="zanther", version=1, text=document_path.read_text(encoding="utf-8")
            )
        )
    )
    [missing] = [d for d in await diagnostics_of(client, document) if "does not exist" in d.message]
    assert missing.range.start.line == 0
    on_include = at(document, types.Position(line=0, character=12))
    assert await client.text_document_definition_async(types.DefinitionParams(**on_include)) is None
    hover = await client.text_document_hover_async(types.HoverParams(**on_include))
    assert hover.contents.value.endswith("No such file.")
    assert not await client.text_document_references_async(
        types.ReferenceParams(**on_include, context=types.ReferenceContext(include_declaration=True))
    )
    with pytest.raises(JsonRpcException, match="Rename works on a label"):
        await client.text_document_prepare_rename_async(types.PrepareRenameParams(**on_include))
    with pytest.raises(JsonRpcException, match="Rename works on a label"):
        await client.text_document_rename_async(types.RenameParams(**on_include, new_name="b"))
    assert not await client.text_document_document_link_async(
        types.DocumentLinkParams(text_document=types.TextDocumentIdentifier(uri=document))
    )
