"""File renames (registry moves and include rewriting) and deletions."""

import os

import pytest

import quarn
from conftest import doc, pos
from marked_workspace import load, span
from markup import parse

BODY = ".Section S\n  label: s\n\nText.\n"


def rename_files(analyzer, workspace, *moves):
    return edits_of(analyzer.rename_files([(workspace.uri(old), workspace.uri(new)) for old, new in moves]))


def edits_of(edit):
    return {uri: [(span(e.range), e.new_text) for e in edits] for uri, edits in edit.changes.items()}


def registered(analyzer, workspace, name):
    """The names of the documents registered in `name`'s project, as the include
    completion offers them; None when `name` itself is not registered."""
    context = quarn.CompletionContext(quarn.CompletionTriggerKind.TriggerCharacter, ".")
    items = analyzer.complete(quarn.CompletionParams(doc(workspace.uri(name)), pos(0, 1), context))
    if not items:
        return None
    choices = items[0].insertText[len("include ${1|") : -len("|}")]
    folder = os.path.dirname(name)
    return {os.path.normpath(os.path.join(folder, choice)) for choice in choices.split(",")}


def expected_edits(workspace, marked, texts):
    """Pairs each marked range of each file with the new text listed for it."""
    return {workspace.uri(name): list(zip(marked[name].ranges, new_texts)) for name, new_texts in texts.items()}


@pytest.mark.parametrize(
    "files, move, texts",
    [
        (
            {"a.zan": BODY, "main.zan": ".include [[a.zan]]\n.include other.zan\n", "other.zan": BODY},
            ("a.zan", "b.zan"),
            {"main.zan": ["b.zan"]},
        ),
        (
            {"a.zan": BODY, "main.zan": ".include [[a.zan]]\n", "sub/x.zan": ".include [[../a.zan]]\n"},
            ("a.zan", "sub/a.zan"),
            {"main.zan": ["sub/a.zan"], "sub/x.zan": ["a.zan"]},
        ),
        (
            {"sub/a.zan": BODY, "main.zan": ".include [[sub/a.zan]]\n", "sub/x.zan": ".include [[a.zan]]\n"},
            ("sub/a.zan", "a.zan"),
            {"main.zan": ["a.zan"], "sub/x.zan": ["../a.zan"]},
        ),
        (
            {"été/a.zan": BODY, "main.zan": ".include [[été/./a.zan]]\n\n.include [[été/../été/a.zan]]\n"},
            ("été/a.zan", "a.zan"),
            {"main.zan": ["a.zan", "a.zan"]},
        ),
        (
            {
                "a.zan": BODY,
                "sub/x.zan": BODY,
                "main.zan": ".include [[a.zan]]\n.include gone.zan\n.include [[sub/../a.zan]]\n",
            },
            ("a.zan", "sub/deeper/b.zan"),
            {"main.zan": ["sub/deeper/b.zan", "sub/deeper/b.zan"]},
        ),
        (
            {"Sub/a.zan": BODY, "main.zan": ".include [[Sub/a.zan]]\n", "Sub/x.zan": ".include [[a.zan]]\n"},
            ("Sub/a.zan", "Sub/B.zan"),
            {"main.zan": ["Sub/B.zan"], "Sub/x.zan": ["B.zan"]},
        ),
        (
            {"a.zan": BODY, "main.zan": ".include [[a.zan]]\n.Section A\n", "x.zan": ".include [[a.zan]]\n  junk\n"},
            ("a.zan", "b.zan"),
            {"main.zan": ["b.zan"], "x.zan": ["b.zan"]},
        ),
    ],
    ids=[
        "same-folder", "into-folder", "out-of-folder", "utf16-columns", "several-includes", "capitals-kept",
        "includes-in-syntax-errors",
    ],
)
def test_rename_rewrites_the_includes_that_name_the_file(workspace, analyzer, files, move, texts):
    marked = load(workspace, analyzer, files)
    assert rename_files(analyzer, workspace, move) == expected_edits(workspace, marked, texts)
    assert registered(analyzer, workspace, move[0]) is None
    assert move[1] in registered(analyzer, workspace, move[1])


@pytest.mark.parametrize(
    "link, kind, rewritten",
    [
        ("alias.txt", "symbolic", True),
        ("sub/alias.txt", "symbolic", True),
        ("hard.txt", "hard", False),
        ("A.zan", None, False),
    ],
    ids=["symbolic-link", "link-in-a-folder", "hard-link", "other-case"],
)
def test_includes_name_the_file_by_its_canonical_path(workspace, analyzer, link, kind, rewritten):
    """An include that reaches the moved file through a symbolic link names it;
    a hard link is another path to the same file, and names another file; so
    does a name in other capitals, on a file system that tells them apart."""
    marked = load(workspace, analyzer, {"a.zan": BODY, "main.zan": f".include [[{link}]]\n"})
    target, path = workspace.path("a.zan"), workspace.path(link)
    path.parent.mkdir(parents=True, exist_ok=True)
    if kind == "symbolic":
        os.symlink(os.path.relpath(target, path.parent), path)
    elif kind == "hard":
        os.link(target, path)
    expected = expected_edits(workspace, marked, {"main.zan": ["b.zan"]}) if rewritten else {}
    assert rename_files(analyzer, workspace, ("a.zan", "b.zan")) == expected


def test_renames_follow_the_includes_as_documents_change(workspace, analyzer):
    load(workspace, analyzer, {"a.zan": BODY, "b.zan": BODY, "main.zan": ".include a.zan\n"})
    assert list(rename_files(analyzer, workspace, ("a.zan", "c.zan")).values()) == [[(((0, 9), (0, 14)), "c.zan")]]
    changed = parse(".Section Now\n\n\n.include [[b.zan]]\n")
    analyzer.document_did_change(doc(workspace.uri("main.zan")), changed.text)
    expected = expected_edits(workspace, {"main.zan": changed}, {"main.zan": ["d.zan"]})
    assert rename_files(analyzer, workspace, ("b.zan", "d.zan")) == expected


def test_absolute_includes_become_relative(workspace, analyzer):
    absolute = str(workspace.path("a.zan"))
    marked = load(workspace, analyzer, {"a.zan": BODY, "sub/main.zan": f".include [[{absolute}]]\n"})
    edits = rename_files(analyzer, workspace, ("a.zan", "b.zan"))
    assert edits == expected_edits(workspace, marked, {"sub/main.zan": ["../b.zan"]})


def test_rename_after_the_move_on_disk_moves_the_registry_only(workspace, analyzer):
    load(workspace, analyzer, {"a.zan": BODY, "main.zan": ".include a.zan\n"})
    os.rename(workspace.path("a.zan"), workspace.path("b.zan"))
    assert rename_files(analyzer, workspace, ("a.zan", "b.zan")) == {}
    assert registered(analyzer, workspace, "main.zan") == {"main.zan", "b.zan"}


def test_rename_onto_the_same_path_keeps_the_document(workspace, analyzer):
    # Only the spelling of the URI changes; both URIs name the same registry key.
    marked = load(workspace, analyzer, {"a.zan": BODY, "main.zan": ".include [[./a.zan]]\n"})
    edits = edits_of(analyzer.rename_files([(workspace.uri("a.zan"), workspace.uri("%61.zan"))]))
    assert edits == expected_edits(workspace, marked, {"main.zan": ["a.zan"]})
    assert registered(analyzer, workspace, "a.zan") == {"a.zan", "main.zan"}


def test_two_moves_accumulate_in_the_order_of_the_moves(workspace, analyzer):
    marked = load(workspace, analyzer, {"a.zan": BODY, "b.zan": BODY, "main.zan": ".include [[b.zan]]\n.include [[a.zan]]\n"})
    edits = rename_files(analyzer, workspace, ("a.zan", "c.zan"), ("b.zan", "d.zan"))
    b_range, a_range = marked["main.zan"].ranges
    assert edits == {workspace.uri("main.zan"): [(a_range, "c.zan"), (b_range, "d.zan")]}


def test_moving_into_another_project_rewrites_only_that_project(workspace, analyzer):
    workspace.write("p/Zanfile", "")
    marked = load(
        workspace,
        analyzer,
        {"a.zan": BODY, "main.zan": ".include a.zan\n", "p/m.zan": ".include [[../a.zan]]\n"},
    )
    edits = rename_files(analyzer, workspace, ("a.zan", "p/a.zan"))
    assert edits == expected_edits(workspace, marked, {"p/m.zan": ["a.zan"]})
    assert registered(analyzer, workspace, "p/m.zan") == {"p/m.zan", "p/a.zan"}
    assert registered(analyzer, workspace, "main.zan") == {"main.zan"}


@pytest.mark.parametrize(
    "old, new, after",
    [
        ("a.zan", "a.txt", {"main.zan", "sub/b.zan"}),
        ("notes.txt", "notes.zan", {"main.zan", "a.zan", "sub/b.zan"}),
        ("missing.zan", "b.zan", {"main.zan", "a.zan", "sub/b.zan"}),
        ("A.zan", "b.zan", {"main.zan", "a.zan", "sub/b.zan"}),
        ("a.ZAN", "b.zan", {"main.zan", "a.zan", "sub/b.zan"}),
    ],
    ids=["zan-to-txt", "txt-to-zan", "unregistered", "other-case-name", "other-case-extension"],
)
def test_renames_that_move_no_document(workspace, analyzer, old, new, after):
    workspace.write("notes.txt", BODY)
    load(workspace, analyzer, {"a.zan": BODY, "main.zan": ".include a.zan\n", "sub/b.zan": BODY})
    assert rename_files(analyzer, workspace, (old, new)) == {}
    assert registered(analyzer, workspace, "main.zan") == after


def test_label_rename_after_moves_uses_the_new_uris(workspace, analyzer):
    marked = load(
        workspace,
        analyzer,
        {"labels.zan": ".Chapter C\n  label: [[in^tro]]\n", "sub/a.zan": '.Section A\n\nSee "x"#[[intro]].\n'},
    )
    rename_files(analyzer, workspace, ("sub/a.zan", "b.zan"), ("labels.zan", "deep/er/labels.zan"))
    cursor = marked["labels.zan"].cursor
    edit = analyzer.rename(quarn.RenameParams(doc(workspace.uri("deep/er/labels.zan")), pos(*cursor), "new"))
    changes = {uri: [span(e.range) for e in edits] for uri, edits in edit.changes.items()}
    assert changes == {
        workspace.uri("deep/er/labels.zan"): marked["labels.zan"].ranges,
        workspace.uri("b.zan"): marked["sub/a.zan"].ranges,
    }


def test_deleting_forgets_registered_documents_only(workspace, analyzer):
    load(workspace, analyzer, {"a.zan": BODY, "main.zan": ".include a.zan\n", "sub/b.zan": BODY})
    analyzer.did_delete_files([workspace.uri("a.zan"), workspace.uri("never.zan"), workspace.uri("sub")])
    assert registered(analyzer, workspace, "a.zan") is None
    assert registered(analyzer, workspace, "main.zan") == {"main.zan", "sub/b.zan"}
    analyzer.did_delete_files([workspace.uri("main.zan"), workspace.uri("sub/b.zan")])
    assert registered(analyzer, workspace, "main.zan") is None
    analyzer.open_document(doc(workspace.uri("main.zan")))
    assert registered(analyzer, workspace, "main.zan") == {"main.zan"}


@pytest.mark.parametrize("operation", ["rename", "delete"])
def test_uris_that_are_not_files_fail_after_the_earlier_entries(workspace, analyzer, operation):
    load(workspace, analyzer, {"a.zan": BODY, "main.zan": ".include a.zan\n"})
    with pytest.raises(ValueError, match="URI does not start with 'file://'"):
        if operation == "rename":
            analyzer.rename_files([(workspace.uri("a.zan"), workspace.uri("b.zan")), ("http://x/a.zan", "file:///b.zan")])
        else:
            analyzer.did_delete_files([workspace.uri("a.zan"), "untitled:1"])
    assert registered(analyzer, workspace, "a.zan") is None


def own_label(analyzer, workspace, name):
    """The labels "@" completion offers in a document of its own project."""
    context = quarn.CompletionContext(quarn.CompletionTriggerKind.TriggerCharacter, "@")
    items = analyzer.complete(quarn.CompletionParams(doc(workspace.uri(name)), pos(0, 0), context))
    return sorted(item.label for item in items)


def labelled(label):
    return f".Section {label.upper()}\n  label: {label}\n\nText.\n"


@pytest.mark.parametrize(
    "names, moves, after",
    [
        (["a", "b"], [("a", "b"), ("b", "a")], {"a": "b", "b": "a"}),
        (["a", "b", "c"], [("a", "b"), ("b", "c"), ("c", "a")], {"a": "c", "b": "a", "c": "b"}),
        (["a", "b"], [("b", "c"), ("a", "b")], {"b": "a", "c": "b"}),
        (["a", "b"], [("a", "b"), ("b", "x.txt")], {"b": "a"}),
        (["a", "b"], [("b", "x.txt"), ("a", "b")], {"b": "a"}),
        (["a", "b"], [("a", "a"), ("b", "b")], {"a": "a", "b": "b"}),
    ],
    ids=["swap", "three-way-cycle", "chain", "onto-a-forgotten-name", "forgotten-first", "onto-themselves"],
)
def test_the_pairs_of_one_call_move_at_once(workspace, analyzer, names, moves, after):
    """No document is lost: each ends under its new name with its own text."""
    # One document per project folder, so the labels of a project name its document.
    for name in names:
        workspace.write(f"{name}/Zanfile", "")
        workspace.write(f"{name}/doc.zan", labelled(name))
    analyzer.load_workspace(workspace.uri())

    def target(name):
        return name if name.endswith(".txt") else f"{name}/doc.zan"

    analyzer.rename_files([(workspace.uri(target(old)), workspace.uri(target(new))) for old, new in moves])
    for name in set(names) | set(after):
        assert own_label(analyzer, workspace, f"{name}/doc.zan") == ([after[name]] if name in after else []), name


def test_swap_rewrites_each_include_to_the_other_name(workspace, analyzer):
    marked = load(workspace, analyzer, {"a.zan": BODY, "b.zan": BODY, "main.zan": ".include [[a.zan]]\n.include [[b.zan]]\n"})
    edits = rename_files(analyzer, workspace, ("a.zan", "b.zan"), ("b.zan", "a.zan"))
    a_range, b_range = marked["main.zan"].ranges
    assert edits == {workspace.uri("main.zan"): [(a_range, "b.zan"), (b_range, "a.zan")]}


@pytest.mark.parametrize(
    "files, moves, texts",
    [
        (
            {"main.zan": ".include [[a.zan]]\n", "a.zan": BODY, "x.zan": ".include [[main.zan]]\n"},
            [("main.zan", "sub/main.zan"), ("a.zan", "other/a.zan")],
            {("main.zan", "sub/main.zan"): ["../other/a.zan"], ("x.zan", "x.zan"): ["sub/main.zan"]},
        ),
        (
            {"main.zan": ".include [[a.zan]]\n", "a.zan": BODY, "x.zan": ".include [[main.zan]]\n"},
            [("a.zan", "other/a.zan"), ("main.zan", "sub/main.zan")],
            {("main.zan", "sub/main.zan"): ["../other/a.zan"], ("x.zan", "x.zan"): ["sub/main.zan"]},
        ),
        (
            {"main.zan": ".include [[a.zan]]\n", "a.zan": BODY},
            [("main.zan", "sub/main.zan"), ("a.zan", "sub/a.zan")],
            {},
        ),
        (
            {"main.zan": ".include [[sub/a.zan]]\n", "sub/a.zan": ".include [[../main.zan]]\n"},
            [("sub/a.zan", "a.zan"), ("main.zan", "deep/er/main.zan")],
            {("main.zan", "deep/er/main.zan"): ["../../a.zan"], ("sub/a.zan", "a.zan"): ["deep/er/main.zan"]},
        ),
        (
            {"main.zan": ".include a.zan\n", "a.zan": BODY},
            [("main.zan", "sub/main.zan")],
            {},
        ),
    ],
    ids=["with-its-include", "include-moved-first", "into-one-folder", "including-each-other", "alone"],
)
def test_includes_of_documents_moved_in_the_same_call(workspace, analyzer, files, moves, texts):
    """Each include is read against the folders as they were before the call and
    rewritten to where its target goes, under the document's new URI. A moved
    document's includes of files that stay, or that still read right after
    both moved, are left as they are."""
    marked = load(workspace, analyzer, files)
    expected = {
        workspace.uri(new): list(zip(marked[old].ranges, new_texts)) for (old, new), new_texts in texts.items()
    }
    assert rename_files(analyzer, workspace, *moves) == expected


@pytest.mark.parametrize(
    "files_listed, slash", [(False, ""), (True, ""), (False, "/")], ids=["folder", "files-listed-too", "slashes"]
)
def test_renaming_a_folder_moves_the_documents_below_it(workspace, analyzer, files_listed, slash):
    """Some editors list the files below a renamed folder as well: they move once."""
    marked = load(
        workspace,
        analyzer,
        {
            "main.zan": ".include [[sub/deep/b.zan]]\n",
            "sub/deep/b.zan": ".include [[../c.zan]]\n",
            "sub/c.zan": BODY,
            "subway.zan": BODY,
        },
    )
    files = [("sub/deep/b.zan", "moved/here/deep/b.zan"), ("sub/c.zan", "moved/here/c.zan")]
    folder = [(workspace.uri("sub") + slash, workspace.uri("moved/here") + slash)]
    listed = [(workspace.uri(old), workspace.uri(new)) for old, new in files] if files_listed else []
    edits = edits_of(analyzer.rename_files(folder + listed))
    assert edits == {
        # b.zan names c.zan as before the move: no edit for it.
        workspace.uri("main.zan"): [(marked["main.zan"].ranges[0], "moved/here/deep/b.zan")],
    }
    after = {"main.zan", "moved/here/deep/b.zan", "moved/here/c.zan", "subway.zan"}
    assert registered(analyzer, workspace, "main.zan") == after
    assert registered(analyzer, workspace, "sub/c.zan") is None


def test_renaming_a_project_folder_keeps_its_project(workspace, analyzer):
    """The marker is still at the old place when the rename is reported: the
    project goes with the folder, nested projects too."""
    workspace.write("book/Zanfile", "")
    workspace.write("book/part/Zanfile", "")
    load(workspace, analyzer, {"book/a.zan": BODY, "book/part/p.zan": BODY, "top.zan": BODY})
    names = ["book/a.zan", "book/part/p.zan", "top.zan"]
    before = {name: registered(analyzer, workspace, name) for name in names}
    assert before["book/a.zan"] == {"book/a.zan", "book/part/p.zan"}

    rename_files(analyzer, workspace, ("book", "novel"))
    moved = lambda name: name.replace("book/", "novel/")  # noqa: E731
    for name in names:
        assert registered(analyzer, workspace, moved(name)) == {moved(other) for other in before[name]}, name
    assert registered(analyzer, workspace, "book/a.zan") is None


@pytest.mark.parametrize("uri", ["file://", "file:///"])
def test_folder_renamed_to_the_root_or_nothing_moves_nothing(workspace, analyzer, uri):
    load(workspace, analyzer, {"main.zan": BODY, "sub/b.zan": BODY})
    assert edits_of(analyzer.rename_files([(workspace.uri("sub"), uri), ("file:///", workspace.uri("x"))])) == {}
    assert registered(analyzer, workspace, "main.zan") == {"main.zan", "sub/b.zan"}
