"""Files whose names hold characters a URI must escape: the URIs the engine
returns are percent-encoded as editors encode them, so that decoding one
gives the file's path back, and each can be handed to the engine again."""

from urllib.parse import quote, unquote

import pytest

import quarn
from conftest import doc, pos

NAMES = ["50%.zan", "a b.zan", "x#y.zan", "q?.zan", "Été ü.zan", "%41.zan", "sub dir #1/ü%20?.zan"]

LABELS = ".Chapter One\n  label: intro\n\nSee .ref:intro here.\n"


def file_uri(path) -> str:
    return "file://" + quote(str(path))


def path_of(uri: str) -> str:
    assert uri.startswith("file://") and all(c not in uri for c in " #?"), uri
    return unquote(uri[len("file://") :])


@pytest.fixture(params=NAMES)
def named(request, workspace, analyzer):
    """The workspace with the labels in the named file and another named so including it."""
    name = request.param
    labelled = workspace.write(name, LABELS)
    main = workspace.write("main 100% #1?é.zan", f".include {name}\n\n.Chapter Two\n\nSee .ref:intro there.\n")
    analyzer.load_workspace(file_uri(workspace.root))
    return analyzer, labelled, main


def test_results_name_the_file_by_its_encoded_uri(named):
    analyzer, labelled, main = named
    here, there = doc(file_uri(main)), doc(file_uri(labelled))
    target = analyzer.go_to_definition(quarn.DefinitionParams(here, pos(4, 10)))
    assert (target.uri, target.range.start.line) == (file_uri(labelled), 1)
    assert path_of(target.uri) == str(labelled)
    assert [link.target for link in analyzer.document_links(here)] == [file_uri(labelled)]
    found = analyzer.references(quarn.ReferenceParams(there, pos(1, 10), True))
    assert sorted(path_of(location.uri) for location in found) == sorted([str(labelled)] * 2 + [str(main)])
    edit = analyzer.rename(quarn.RenameParams(there, pos(1, 10), "start"))
    assert {path_of(uri): len(edits) for uri, edits in edit.changes.items()} == {str(labelled): 2, str(main): 1}
    symbols = analyzer.workspace_symbols("intro", 10)
    assert [symbol.location.uri for symbol in symbols] == [file_uri(labelled)]


def test_returned_uris_lead_back_to_the_documents(named):
    analyzer, labelled, main = named
    here = doc(file_uri(main))
    target = analyzer.go_to_definition(quarn.DefinitionParams(here, pos(4, 10)))
    # The label's document is found again by the URI the engine gave.
    again = analyzer.references(quarn.ReferenceParams(doc(target.uri), target.range.start, True))
    assert len(again) == 3
    assert "`intro`" in analyzer.hover_markdown(quarn.TextDocumentPositionParams(here, pos(4, 10)))
    assert labelled.name in analyzer.hover_markdown(quarn.TextDocumentPositionParams(here, pos(0, 10)))
    assert analyzer.check_document(here) == []
    assert sorted(path_of(entry.uri) for entry in analyzer.check_workspace()) == sorted([str(labelled), str(main)])


def test_file_renames_rewrite_the_includes_of_encoded_documents(named, workspace):
    analyzer, labelled, main = named
    moved = labelled.with_name("new " + labelled.name)
    edit = analyzer.rename_files([(file_uri(labelled), file_uri(moved))])
    labelled.rename(moved)
    assert {uri: [e.new_text for e in edits] for uri, edits in edit.changes.items()} == {
        file_uri(main): [str(moved.relative_to(workspace.root))]
    }
    # The include not rewritten now names a file that is gone.
    [missing] = analyzer.check_document(doc(file_uri(main)))
    assert labelled.name in missing.message
    target = analyzer.go_to_definition(quarn.DefinitionParams(doc(file_uri(main)), pos(4, 10)))
    assert target.uri == file_uri(moved)
