"""An include of a file that does not exist, or that no path can reach, is
reported once, as a diagnostic of the include; every request on it gets the
empty answer of its kind, in a fresh analyzer as in a used one."""

import os

import pytest

import quarn
from conftest import doc, pos

TAIL = "\n.Chapter A\n  label: a\n\nSee .ref:a here.\n"

# The include line (first line of main.zan) and what the folder holds beside it.
INCLUDES = {
    "missing": ".include gone.zan",
    "missing-crlf": ".include gone.zan\r",
    "folder": ".include sub",
    "broken-link": ".include dangling.zan",
    "link-loop": ".include loop.zan",
    "name-too-long": ".include " + "x" * 5000 + ".zan",
    "too-deep": ".include " + "a/" * 3000 + "b.zan",
    "above-the-root": ".include " + "../" * 40 + "gone.zan",
    "not-utf8": b".include gone\xff.zan".decode("latin-1"),
}


def write_main(workspace, key):
    workspace.path("sub").mkdir()
    os.symlink(workspace.path("nowhere.zan"), workspace.path("dangling.zan"))
    os.symlink("loop2.zan", workspace.path("loop.zan"))
    os.symlink("loop.zan", workspace.path("loop2.zan"))
    text = INCLUDES[key].encode("latin-1") + b"\n" + TAIL.encode()
    workspace.path("main.zan").write_bytes(text)
    return text.decode("utf-8", "replace")


def at(uri, character):
    return doc(uri), pos(0, character)


# Each request on a place of the include line, with the empty answer of its kind.
POSITION_REQUESTS = {
    "definition": (
        lambda a, d, p: (lambda found: (found.uri, found.range.end.line))(a.go_to_definition(quarn.DefinitionParams(d, p))),
        ("", 0),
    ),
    "references": (lambda a, d, p: a.references(quarn.ReferenceParams(d, p, True)), []),
    "rename": (lambda a, d, p: a.rename(quarn.RenameParams(d, p, "b")).changes, {}),
    "label": (lambda a, d, p: a.label_at(quarn.TextDocumentPositionParams(d, p)).label.uri, ""),
    "hover": (lambda a, d, p: a.hover(quarn.TextDocumentPositionParams(d, p)), ""),
    "completion": (lambda a, d, p: a.complete(quarn.CompletionParams(d, p, None)), []),
}


@pytest.mark.parametrize("key", INCLUDES)
@pytest.mark.parametrize("request_name", POSITION_REQUESTS)
def test_requests_on_the_include_give_empty_answers(analyzer, workspace, key, request_name):
    write_main(workspace, key)
    analyzer.load_workspace(workspace.uri())
    request, empty = POSITION_REQUESTS[request_name]
    for character in range(min(len(INCLUDES[key]), 40) + 1):
        assert request(analyzer, *at(workspace.uri("main.zan"), character)) == empty, character


@pytest.mark.parametrize("key", INCLUDES)
def test_the_include_is_reported_and_the_rest_answers(analyzer, workspace, key):
    write_main(workspace, key)
    main = doc(workspace.uri("main.zan"))
    # Before anything else is asked of the fresh analyzer.
    analyzer.open_document(main)
    assert analyzer.go_to_definition(quarn.DefinitionParams(main, pos(0, 10))).uri == ""
    analyzer.load_workspace(workspace.uri())
    assert analyzer.document_links(main) == []
    # The name is shown as written: bytes that are not UTF-8 cannot become a Python string.
    if key != "not-utf8":
        shown = analyzer.hover_markdown(quarn.TextDocumentPositionParams(main, pos(0, 10)))
        assert shown.endswith("No such file."), shown
    assert [d.range.start.line for d in analyzer.check_document(main)] == [0]
    for entry in analyzer.check_project(main) + analyzer.check_workspace():
        assert entry.uri == main.uri
    assert analyzer.semantic_tokens(main) and analyzer.structure_tokens(main)
    analyzer.complete_structure(quarn.CompletionParams(main, pos(0, 10), None))
    # The label below the include still answers.
    assert len(analyzer.references(quarn.ReferenceParams(main, pos(3, 9), True))) == 2
    moved = analyzer.rename_files([(main.uri, workspace.uri("moved.zan"))])
    assert moved.changes == {}
    analyzer.did_delete_files([workspace.uri("gone.zan")])
    assert len(analyzer.references(quarn.ReferenceParams(doc(workspace.uri("moved.zan")), pos(3, 9), True))) == 2
