"""The registry of projects and documents, seen through the module.

Every document below carries one label, its own name. Which documents form a
project shows in "@" completion, which offers the labels of every document
of the asking document's project; whether a document is registered at all
shows in its folding ranges, which are empty for an unknown URI.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
from collections import Counter
from pathlib import Path

import pytest

import quarn
from conftest import doc, pos
from markup import parse
from marked_workspace import span


def labelled(label: str) -> str:
    return f".Section {label}\n  label: {label}\n\nText of {label}.\n"


def write_labelled(workspace, names):
    """Writes each file with its stem as the label."""
    for name in names:
        workspace.write(name, labelled(Path(name).stem.replace(".", "-")))


def project_labels(analyzer, uri):
    """The labels "@" completion offers in the document: those of its project."""
    context = quarn.CompletionContext(quarn.CompletionTriggerKind.TriggerCharacter, "@")
    return Counter(item.label for item in analyzer.complete(quarn.CompletionParams(doc(uri), pos(0, 0), context)))


def is_loaded(analyzer, uri):
    return analyzer.folding_ranges(doc(uri)) != []


def include_choices(analyzer, uri, line):
    """The document paths the include snippet offers, relative to the document's folder."""
    context = quarn.CompletionContext(quarn.CompletionTriggerKind.TriggerCharacter, ".")
    items = analyzer.complete(quarn.CompletionParams(doc(uri), pos(line, 0), context))
    assert len(items) == 1
    prefix, suffix = "include ${1|", "|}"
    return sorted(items[0].insertText[len(prefix) : -len(suffix)].split(","))


@pytest.fixture
def outside():
    """A folder outside the workspace."""
    root = Path(tempfile.mkdtemp(prefix="quarn-Out-"))
    yield root
    shutil.rmtree(root, ignore_errors=True)


# Each layout: the files (a "Zanfile" entry is a project marker) and, for
# each document, the labels of its project.
LAYOUTS = {
    "no-zanfile-one-project": (
        ["a.zan", "sub/b.zan", "sub/deep/c.zan"],
        {name: {"a", "b", "c"} for name in ["a.zan", "sub/b.zan", "sub/deep/c.zan"]},
    ),
    "project-folder-beside-plain-folder": (
        ["pa/Zanfile", "pa/a.zan", "pa/deep/a2.zan", "pb/b.zan", "top.zan"],
        {
            "pa/a.zan": {"a", "a2"},
            "pa/deep/a2.zan": {"a", "a2"},
            "pb/b.zan": {"b", "top"},
            "top.zan": {"b", "top"},
        },
    ),
    "two-projects-and-the-rest": (
        ["p1/Zanfile", "p1/x.zan", "p2/Zanfile", "p2/y.zan", "z.zan"],
        {"p1/x.zan": {"x"}, "p2/y.zan": {"y"}, "z.zan": {"z"}},
    ),
}


@pytest.mark.parametrize("layout", LAYOUTS)
def test_documents_are_grouped_by_project(workspace, analyzer, layout):
    files, expected = LAYOUTS[layout]
    for name in files:
        if name.endswith("Zanfile"):
            workspace.write(name, "")
    write_labelled(workspace, [name for name in files if name.endswith(".zan")])
    analyzer.load_workspace(workspace.uri())
    for name, labels in expected.items():
        assert project_labels(analyzer, workspace.uri(name)) == Counter(labels), name


def test_references_reach_across_folders_without_a_zanfile(workspace, analyzer):
    workspace.write("a.zan", labelled("a"))
    workspace.write("deep/er/b.zan", ".Section B\n\nSee .ref:a here.\n")
    analyzer.load_workspace(workspace.uri())
    found = analyzer.references(quarn.ReferenceParams(doc(workspace.uri("a.zan")), pos(1, 9), False))
    assert [(location.uri, location.range.start.line) for location in found] == [(workspace.uri("deep/er/b.zan"), 2)]


NESTED_OUTER = ".Section O\n  label: [[o]]\n\nSee .ref:^i here.\n"
NESTED_INNER = ".Section I\n  label: [[i]]\n\nText.\n"
NESTED_CHANGED = ".Section Changed\n  label: changed\n\n\n\nAt last, see .ref:[[o]].\n"


def nested_projects(workspace, analyzer):
    """outer/ and outer/inner/ are both projects: inner/i.zan belongs to both."""
    workspace.write("outer/Zanfile", "")
    workspace.write("outer/inner/Zanfile", "")
    marked = {"outer/o.zan": parse(NESTED_OUTER), "outer/inner/i.zan": parse(NESTED_INNER)}
    for name, document in marked.items():
        workspace.write(name, document.text)
    analyzer.load_workspace(workspace.uri())
    return marked


def seen_from(analyzer, uri, cursor):
    """What a document finds across its project: the definition at the cursor,
    the references to its label (line 1) and the labels "@" completion offers."""
    found = analyzer.go_to_definition(quarn.DefinitionParams(doc(uri), pos(*cursor)))
    references = analyzer.references(quarn.ReferenceParams(doc(uri), pos(1, 9), False))
    return (
        (found.uri, span(found.range)),
        [(location.uri, span(location.range)) for location in references],
        project_labels(analyzer, uri),
    )


def test_nested_projects_share_each_change_and_deletion(workspace, analyzer):
    """The outer project answers from the inner document's current text, and
    forgets it once it is deleted, whichever project the change names."""
    marked = nested_projects(workspace, analyzer)
    outer, inner = workspace.uri("outer/o.zan"), workspace.uri("outer/inner/i.zan")
    cursor = marked["outer/o.zan"].cursor
    assert seen_from(analyzer, outer, cursor) == (
        (inner, marked["outer/inner/i.zan"].ranges[0]), [], Counter(["o", "i"])
    )

    changed = parse(NESTED_CHANGED)
    analyzer.document_did_change(doc(inner), changed.text)
    nothing = ("", ((0, 0), (0, 0)))
    assert seen_from(analyzer, outer, cursor) == (nothing, [(inner, changed.ranges[0])], Counter(["o", "changed"]))

    analyzer.did_delete_files([inner])
    assert seen_from(analyzer, outer, cursor) == (nothing, [], Counter(["o"]))
    assert not is_loaded(analyzer, inner)


def test_nested_projects_share_each_move(workspace, analyzer):
    marked = nested_projects(workspace, analyzer)
    outer = workspace.uri("outer/o.zan")
    analyzer.rename_files([(workspace.uri("outer/inner/i.zan"), workspace.uri("outer/inner/j.zan"))])
    found, _, labels = seen_from(analyzer, outer, marked["outer/o.zan"].cursor)
    assert found == (workspace.uri("outer/inner/j.zan"), marked["outer/inner/i.zan"].ranges[0])
    assert labels == Counter(["o", "i"])
    assert include_choices(analyzer, outer, 4) == ["inner/j.zan", "o.zan"]
    assert project_labels(analyzer, workspace.uri("outer/inner/j.zan")) == Counter(["i"])

    # Out of the outer folder, it leaves the outer project.
    analyzer.rename_files([(workspace.uri("outer/inner/j.zan"), workspace.uri("elsewhere/j.zan"))])
    assert include_choices(analyzer, outer, 4) == ["o.zan"]
    assert project_labels(analyzer, workspace.uri("elsewhere/j.zan")) == Counter(["i"])


def test_only_regular_files_named_dot_zan_are_loaded(workspace, analyzer):
    write_labelled(workspace, ["good.zan", "x.ZAN", "x.zan.bak", ".zan", "x.zan/inside.zan", "marked/m.zan"])
    workspace.path("marked/Zanfile").mkdir()  # a folder, not a project marker for the walk
    os.mkfifo(workspace.path("pipe.zan"))  # skipped by the walk, never opened
    analyzer.load_workspace(workspace.uri())

    for name in ["good.zan", "x.zan/inside.zan", "marked/m.zan"]:
        assert is_loaded(analyzer, workspace.uri(name)), name
    for name in ["x.zan.bak", ".zan", "x.zan", "pipe.zan"]:
        assert not is_loaded(analyzer, workspace.uri(name)), name
    # x.ZAN's URI would name the folder x.zan; the labels show it was not loaded.
    assert project_labels(analyzer, workspace.uri("good.zan")) == Counter(["good", "inside", "m"])


def test_zanfile_folder_makes_a_project_when_opening(workspace, analyzer):
    write_labelled(workspace, ["top.zan", "marked/m.zan"])
    workspace.path("marked/Zanfile").mkdir()
    analyzer.load_workspace(workspace.uri())
    write_labelled(workspace, ["marked/late.zan", "marked/deep/later.zan"])
    analyzer.open_document(doc(workspace.uri("marked/late.zan")))
    analyzer.open_document(doc(workspace.uri("marked/deep/later.zan")))

    assert project_labels(analyzer, workspace.uri("marked/late.zan")) == Counter(["late", "later"])
    assert project_labels(analyzer, workspace.uri("marked/m.zan")) == Counter(["top", "m"])


@pytest.mark.parametrize("load_first", [True, False], ids=["after-load", "before-any-load"])
def test_opening_outside_the_workspace(workspace, analyzer, outside, load_first):
    """Below a "Zanfile" the file joins that folder's project; elsewhere the
    project of documents outside every project."""
    write_labelled(workspace, ["w.zan"])
    (outside / "proj/deep").mkdir(parents=True)
    (outside / "proj/Zanfile").write_text("")
    (outside / "proj/deep/o.zan").write_text(labelled("o"))
    (outside / "proj/p.zan").write_text(labelled("p"))
    (outside / "loose").mkdir()
    (outside / "loose/l.zan").write_text(labelled("l"))
    if load_first:
        analyzer.load_workspace(workspace.uri())
    for path in ["proj/deep/o.zan", "proj/p.zan", "loose/l.zan"]:
        analyzer.open_document(doc(f"file://{outside / path}"))

    assert project_labels(analyzer, f"file://{outside / 'proj/deep/o.zan'}") == Counter(["o", "p"])
    loose = ["l", "w"] if load_first else ["l"]
    assert project_labels(analyzer, f"file://{outside / 'loose/l.zan'}") == Counter(loose)


def test_zanfile_above_the_workspace_is_never_consulted(workspace, analyzer):
    """The upward search stops before the workspace's parent folder, also for
    a file in a sibling folder of the workspace."""
    workspace.write("Zanfile", "")
    write_labelled(workspace, ["ws/w.zan"])
    analyzer.load_workspace(workspace.uri("ws"))
    write_labelled(workspace, ["ws/new.zan", "sibling/s.zan"])
    analyzer.open_document(doc(workspace.uri("ws/new.zan")))
    analyzer.open_document(doc(workspace.uri("sibling/s.zan")))
    for name in ["ws/w.zan", "ws/new.zan", "sibling/s.zan"]:
        assert project_labels(analyzer, workspace.uri(name)) == Counter(["w", "new", "s"]), name


@pytest.mark.parametrize("folder", ["Notes", "Home/Alice/Notes"])
def test_paths_keep_their_case(workspace, analyzer, capfd, folder):
    """A workspace, a project and documents named with capitals load; each
    URI reaches the document the walk registered, so opening it loads nothing
    again; names that differ only in case are different files."""
    root = workspace.path(folder)
    (root / "Book").mkdir(parents=True)
    (root / "Book/Zanfile").write_text("")
    for name in ["Book/Ch.zan", "Book/ch.zan", "Top.zan"]:
        (root / name).write_text(labelled(Path(name).stem))
    uri = lambda name: workspace.uri(f"{folder}/{name}")  # noqa: E731
    analyzer.load_workspace(workspace.uri(folder))

    assert project_labels(analyzer, uri("Book/Ch.zan")) == Counter(["Ch", "ch"])
    assert project_labels(analyzer, uri("Top.zan")) == Counter(["Top"])
    for name in ["Book/Ch.zan", "Book/ch.zan", "Top.zan"]:
        analyzer.open_document(doc(uri(name)))
    assert "Could not open file" not in capfd.readouterr().err
    assert include_choices(analyzer, uri("Book/ch.zan"), 4) == ["Ch.zan", "ch.zan"]

    analyzer.document_did_change(doc(uri("Book/Ch.zan")), labelled("Changed"))
    assert project_labels(analyzer, uri("Book/ch.zan")) == Counter(["Changed", "ch"])
    assert not is_loaded(analyzer, uri("book/ch.zan"))


def test_change_of_an_unknown_document_is_ignored_until_it_is_opened(workspace, analyzer):
    write_labelled(workspace, ["a.zan"])
    analyzer.load_workspace(workspace.uri())
    workspace.write("late.zan", labelled("disk"))
    late = workspace.uri("late.zan")

    analyzer.document_did_change(doc(late), labelled("edited"))
    assert not is_loaded(analyzer, late)
    assert project_labels(analyzer, workspace.uri("a.zan")) == Counter(["a"])

    analyzer.open_document(doc(late))
    assert project_labels(analyzer, late) == Counter(["a", "disk"])


def test_opening_a_registered_document_keeps_it_and_changes_replace_it(workspace, analyzer):
    write_labelled(workspace, ["a.zan"])
    analyzer.load_workspace(workspace.uri())
    a = doc(workspace.uri("a.zan"))
    workspace.write("a.zan", labelled("ondisk"))
    analyzer.open_document(a)
    assert project_labels(analyzer, a.uri) == Counter(["a"])

    analyzer.document_did_change(a, ".Section Edited\n  label: edited\n\n.ref:\n")
    assert project_labels(analyzer, a.uri) == Counter(["edited"])
    assert analyzer.diagnose(a) != []
    analyzer.document_did_change(a, labelled("fixed"))
    assert analyzer.diagnose(a) == []
    assert project_labels(analyzer, a.uri) == Counter(["fixed"])


def test_loading_again_reloads_project_documents_only(workspace, analyzer):
    """A second load reads every project's files again, replacing their
    documents; a file outside every project is loaded only if it is not
    registered yet. Nothing is unloaded, not even a file gone from disk."""
    workspace.write("p/Zanfile", "")
    write_labelled(workspace, ["p/a.zan", "p/gone.zan", "b.zan"])
    analyzer.load_workspace(workspace.uri())
    analyzer.document_did_change(doc(workspace.uri("p/a.zan")), labelled("edited-a"))
    analyzer.document_did_change(doc(workspace.uri("b.zan")), labelled("edited-b"))
    workspace.path("p/gone.zan").unlink()
    write_labelled(workspace, ["p/new.zan", "c.zan"])

    analyzer.load_workspace(workspace.uri())
    assert project_labels(analyzer, workspace.uri("p/a.zan")) == Counter(["a", "gone", "new"])
    assert project_labels(analyzer, workspace.uri("b.zan")) == Counter(["edited-b", "c"])


def test_loading_a_missing_folder_fails_and_keeps_the_registry(workspace, analyzer):
    write_labelled(workspace, ["a.zan"])
    analyzer.load_workspace(workspace.uri())
    with pytest.raises(RuntimeError):
        analyzer.load_workspace(workspace.uri("missing"))
    with pytest.raises(ValueError, match="URI does not start with 'file://'"):
        analyzer.load_workspace(str(workspace.root))
    assert project_labels(analyzer, workspace.uri("a.zan")) == Counter(["a"])


BOUND = Path(__file__).parents[1] / "bound_by_permissions.py"

LOAD_SCRIPT = """
import json, sys
import quarn
analyzer = quarn.ZantherAnalyzer()
analyzer.set_dialect(sys.argv[1])
analyzer.load_workspace(sys.argv[2])
labels = sorted(symbol.name for symbol in analyzer.workspace_symbols("", 0))
print(json.dumps([labels, analyzer.unreadable_paths()]))
"""


def test_what_cannot_be_read_is_left_out_of_the_load_and_named(workspace, dialect_path):
    """Run bound by file permissions, as root too, in a child process."""
    write_labelled(workspace, ["a.zan", "p/Zanfile", "p/b.zan", "p/locked/c.zan", "locked/d.zan", "e.zan", "z/f.zan"])
    locked = [workspace.path("p/locked"), workspace.path("locked"), workspace.path("e.zan")]
    for path in locked:
        path.chmod(0)
    environment = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    try:
        result = subprocess.run(
            [sys.executable, str(BOUND), "-c", LOAD_SCRIPT, dialect_path, workspace.uri()],
            capture_output=True, text=True, timeout=60, env=environment,
        )
    finally:
        for path in locked:
            path.chmod(0o755)
    assert result.returncode == 0, result.stderr
    labels, unreadable = json.loads(result.stdout)
    if not unreadable and "c" in labels:
        pytest.skip("file permissions cannot bind the analyzer here")
    assert labels == ["a", "b", "f"]
    assert sorted(unreadable) == sorted(map(str, locked))


UNREADABLE = {
    "dangling-link": lambda path: os.symlink(path.parent / "no-target.zan", path),
    "folder": lambda path: path.mkdir(),
    "no-permission": lambda path: (path.write_text(labelled("secret")), path.chmod(0)),
}


@pytest.mark.parametrize("kind", UNREADABLE)
def test_unreadable_file_opens_as_an_empty_registered_document(workspace, analyzer, capfd, kind):
    if kind == "no-permission" and os.geteuid() == 0:
        pytest.skip("root reads files without permission")
    write_labelled(workspace, ["a.zan"])
    analyzer.load_workspace(workspace.uri())
    path = workspace.path("x.zan")
    UNREADABLE[kind](path)
    uri = workspace.uri("x.zan")

    analyzer.open_document(doc(uri))
    assert f'Could not open file: "{path}"' in capfd.readouterr().err
    assert analyzer.semantic_tokens(doc(uri)) == []
    assert project_labels(analyzer, uri) == Counter(["a"])
    analyzer.document_did_change(doc(uri), labelled("typed"))
    assert project_labels(analyzer, uri) == Counter(["a", "typed"])


FIFO_SCRIPT = """
import json, os, sys
import quarn
analyzer = quarn.ZantherAnalyzer()
analyzer.set_dialect(sys.argv[1])
root = sys.argv[2]
os.mkfifo(os.path.join(root, "pipe.zan"))
analyzer.load_workspace("file://" + root)
pipe = quarn.TextDocumentIdentifier("file://" + os.path.join(root, "pipe.zan"))
analyzer.open_document(pipe)
before = len(analyzer.folding_ranges(pipe))
analyzer.document_did_change(pipe, ".Section P\\n  label: p\\n\\nText.\\n")
print(json.dumps([before, len(analyzer.folding_ranges(pipe))]))
"""


def test_fifo_named_dot_zan_neither_blocks_the_walk_nor_the_open(workspace, dialect_path):
    """Opening a FIFO waits for a writer; the document must not try. Run in a
    child process so that a regression fails instead of hanging the suite."""
    environment = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    try:
        result = subprocess.run(
            [sys.executable, "-c", FIFO_SCRIPT, dialect_path, str(workspace.root)],
            capture_output=True, text=True, timeout=60, env=environment,
        )
    except subprocess.TimeoutExpired:
        pytest.fail("a FIFO named .zan blocked the analyzer")
    assert result.returncode == 0, result.stderr
    assert json.loads(result.stdout) == [0, 2]
    assert "Could not open file" in result.stderr


def test_symbolic_link_loops_inside_a_project(workspace, analyzer):
    workspace.write("p/Zanfile", "")
    write_labelled(workspace, ["p/a.zan", "p/sub/b.zan"])
    os.symlink(workspace.path("p"), workspace.path("p/sub/up"))
    os.symlink(workspace.path("p/self.zan"), workspace.path("p/self.zan"))
    workspace.path("q").mkdir()
    os.symlink(workspace.path("q/Zanfile"), workspace.path("q/Zanfile"))
    write_labelled(workspace, ["q/c.zan"])
    analyzer.load_workspace(workspace.uri())
    assert project_labels(analyzer, workspace.uri("p/sub/b.zan")) == Counter(["a", "b"])
    assert project_labels(analyzer, workspace.uri("q/c.zan")) == Counter(["c"])


def test_file_with_invalid_utf8_and_nul_bytes_joins_its_project(workspace, analyzer):
    workspace.write("p/Zanfile", "")
    write_labelled(workspace, ["p/a.zan"])
    odd = workspace.path("p/odd.zan")
    odd.write_bytes(b".Section Odd\n  label: odd\n\nBad \xff\xfe bytes\x00 and .ref:a\x00.\n\x00\n")
    analyzer.load_workspace(workspace.uri())
    uri = workspace.uri("p/odd.zan")
    assert isinstance(analyzer.diagnose(doc(uri)), list)
    assert is_loaded(analyzer, uri)
    assert project_labels(analyzer, workspace.uri("p/a.zan")) == Counter(["a", "odd"])


def test_load_with_progress_counts_every_document_it_reads(workspace, analyzer):
    """Nested projects read their inner documents twice; a document registered
    by an earlier load under a project is not read again for the empty key."""
    workspace.write("outer/Zanfile", "")
    workspace.write("outer/inner/Zanfile", "")
    write_labelled(workspace, ["outer/o.zan", "outer/inner/i.zan", "loose/l.zan", "top.zan"])
    calls = []
    analyzer.load_workspace(workspace.uri(), lambda loaded, total: calls.append((loaded, total)))
    assert calls == [(n, 5) for n in range(1, 6)]
    assert project_labels(analyzer, workspace.uri("outer/o.zan")) == Counter(["o", "i"])
    assert project_labels(analyzer, workspace.uri("top.zan")) == Counter(["l", "top"])

    calls.clear()
    analyzer.load_workspace(workspace.uri(), lambda loaded, total: calls.append((loaded, total)))
    assert calls == [(n, 3) for n in range(1, 4)]  # the projects only; the rest is registered


def test_load_with_progress_answers_as_the_plain_load(workspace, analyzer, dialect_path):
    write_labelled(workspace, ["p/Zanfile", "p/a.zan", "p/b.zan", "c.zan"])
    plain = quarn.ZantherAnalyzer()
    plain.set_dialect(dialect_path)
    plain.load_workspace(workspace.uri())
    analyzer.load_workspace(workspace.uri(), lambda loaded, total: None)
    for name in ["p/a.zan", "p/b.zan", "c.zan"]:
        assert project_labels(analyzer, workspace.uri(name)) == project_labels(plain, workspace.uri(name))


def test_progress_error_stops_the_load_and_reaches_the_caller(workspace, analyzer):
    write_labelled(workspace, ["a.zan", "b.zan", "c.zan"])

    def stop_after_two(loaded, total):
        if loaded == 2:
            raise KeyError("enough")

    with pytest.raises(KeyError, match="enough"):
        analyzer.load_workspace(workspace.uri(), stop_after_two)
    assert sum(is_loaded(analyzer, workspace.uri(name)) for name in ["a.zan", "b.zan", "c.zan"]) == 2
    # The analyzer is whole: a later load reads everything.
    analyzer.load_workspace(workspace.uri())
    assert all(is_loaded(analyzer, workspace.uri(name)) for name in ["a.zan", "b.zan", "c.zan"])


@pytest.mark.parametrize("argument", [None, 3, "not callable"])
def test_progress_must_be_callable(workspace, analyzer, argument):
    with pytest.raises(TypeError):
        analyzer.load_workspace(workspace.uri(), argument)


def test_load_with_progress_lets_other_threads_run(workspace, analyzer):
    """While a document is parsed the load holds no interpreter lock: another
    thread runs Python code in the middle of the load, which the big document
    fills (with the lock held, that thread could not run there at all)."""
    import threading
    import time

    workspace.write("big.zan", "".join(labelled(f"l{n}") + "\n" for n in range(8000)))
    workspace.write("small.zan", labelled("small"))
    ticks = []
    stop = threading.Event()

    def tick():
        while not stop.is_set():
            ticks.append(time.perf_counter())

    thread = threading.Thread(target=tick)
    thread.start()
    try:
        start = time.perf_counter()
        analyzer.load_workspace(workspace.uri(), lambda loaded, total: None)
        end = time.perf_counter()
    finally:
        stop.set()
        thread.join()
    quarter = (end - start) / 4
    assert end - start > 0.05, "the document is too small to fill the load"
    assert any(start + quarter < t < end - quarter for t in ticks)
