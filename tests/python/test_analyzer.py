"""The analyzer facade: its life cycle, dialect changes, URIs it refuses and
requests about documents it does not know."""

import gc

import pytest

import quarn
from conftest import DIALECT, doc, pos
from marked_workspace import load, span

LABELS = ".Chapter Labels\n\n\n.Theorem:\n  label: [[intro]]\n\n  Body.\n"
MAIN = '.Section Main\n\nSee "x"#in^tro here.\n'

HASH_REFERENCES = "    references:\n      - meta_key: label\n"
# The test dialect with other descriptions and a "#" that refers to nothing.
OTHER_DIALECT = (
    DIALECT.replace("description: A section", "description: Another section")
    .replace("description: Reference by hash\n" + HASH_REFERENCES, "description: Reference by hash\n")
)

NOTHING_FOUND = ("", ((0, 0), (0, 0)))


@pytest.fixture
def other_dialect_path(tmp_path):
    assert OTHER_DIALECT.count("Another section") == 1
    assert OTHER_DIALECT.count("meta_key") == DIALECT.count("meta_key") - 1
    path = tmp_path / "other.yaml"
    path.write_text(OTHER_DIALECT)
    return str(path)


def definition(analyzer, uri, cursor):
    location = analyzer.go_to_definition(quarn.DefinitionParams(doc(uri), pos(*cursor)))
    return location.uri, span(location.range)


def section_hover(analyzer, uri):
    return analyzer.hover(quarn.TextDocumentPositionParams(doc(uri), pos(0, 2)))


def test_analyzers_are_created_and_dropped_without_other_calls():
    analyzers = [quarn.ZantherAnalyzer() for _ in range(3)]
    del analyzers
    gc.collect()
    assert quarn.ZantherAnalyzer().hover(quarn.TextDocumentPositionParams(doc("file:///a.zan"), pos(0, 0))) == ""


def bad_dialect(tmp_path, kind):
    if kind == "missing":
        return str(tmp_path / "missing.yaml")
    if kind == "folder":
        return str(tmp_path)
    path = tmp_path / "malformed.yaml"
    path.write_text("name: [unclosed\n")
    return str(path)


@pytest.mark.parametrize("kind", ["missing", "folder", "malformed"])
def test_failed_set_dialect_keeps_the_current_dialect(tmp_path, workspace, dialect_path, kind):
    analyzer = quarn.ZantherAnalyzer()
    workspace.write("a.zan", ".Section A\n")
    with pytest.raises(RuntimeError):
        analyzer.set_dialect(bad_dialect(tmp_path, kind))
    with pytest.raises(RuntimeError, match="set_dialect"):  # still no dialect
        analyzer.load_workspace(workspace.uri())

    analyzer.set_dialect(dialect_path)
    with pytest.raises(RuntimeError):
        analyzer.set_dialect(bad_dialect(tmp_path, kind))
    analyzer.load_workspace(workspace.uri())
    assert section_hover(analyzer, workspace.uri("a.zan")) == "A section"


def test_missing_dialect_file_is_reported_as_bad_file(tmp_path):
    with pytest.raises(RuntimeError, match="bad file"):
        quarn.ZantherAnalyzer().set_dialect(str(tmp_path / "missing.yaml"))


@pytest.mark.parametrize(
    "load_call",
    [
        pytest.param(lambda analyzer, workspace: analyzer.load_workspace(workspace.uri()), id="load_workspace"),
        pytest.param(lambda analyzer, workspace: analyzer.open_document(doc(workspace.uri("a.zan"))), id="open"),
    ],
)
def test_loading_before_any_dialect_is_refused_and_registers_nothing(workspace, dialect_path, load_call):
    workspace.write("a.zan", ".Section A\n\nText.\n")
    analyzer = quarn.ZantherAnalyzer()
    with pytest.raises(RuntimeError, match="No dialect is set: call set_dialect before loading documents"):
        load_call(analyzer, workspace)
    analyzer.set_dialect(dialect_path)
    assert analyzer.folding_ranges(doc(workspace.uri("a.zan"))) == []
    load_call(analyzer, workspace)
    assert analyzer.folding_ranges(doc(workspace.uri("a.zan"))) != []


def test_documents_keep_the_dialect_they_were_loaded_with(workspace, analyzer, dialect_path, other_dialect_path):
    # A project folder, so that loading the workspace again reloads every file.
    marked = load(workspace, analyzer, {"Zanfile": "", "labels.zan": LABELS, "main.zan": MAIN})
    main = workspace.uri("main.zan")
    cursor = marked["main.zan"].cursor
    found = (workspace.uri("labels.zan"), marked["labels.zan"].ranges[0])
    assert definition(analyzer, main, cursor) == found

    # Requests use the new dialect; the loaded documents still index with the old one.
    analyzer.set_dialect(other_dialect_path)
    assert section_hover(analyzer, main) == "Another section"
    assert definition(analyzer, main, cursor) == found
    analyzer.document_did_change(doc(main), marked["main.zan"].text + "\nMore.\n")
    assert definition(analyzer, main, cursor) == found

    # A third dialect releases the unused second one, never the one in use.
    analyzer.set_dialect(dialect_path)
    analyzer.set_dialect(other_dialect_path)
    analyzer.document_did_change(doc(main), marked["main.zan"].text)
    assert definition(analyzer, main, cursor) == found

    # Loading again indexes with the current dialect, where "#" refers to nothing.
    assert section_hover(analyzer, main) == "Another section"
    analyzer.load_workspace(workspace.uri())
    assert definition(analyzer, main, cursor) == NOTHING_FOUND
    del analyzer
    gc.collect()


def test_empty_token_type_legend_gives_every_token_type_zero(workspace, analyzer):
    workspace.write("a.zan", "% a note\n")
    analyzer.load_workspace(workspace.uri())
    uri = workspace.uri("a.zan")
    assert analyzer.semantic_tokens(doc(uri)) == [0, 0, 8, 5, 0]
    analyzer.set_token_types([])
    assert analyzer.semantic_tokens(doc(uri)) == [0, 0, 8, 0, 0]


def uri_operations(uri):
    """Every operation that reads a URI, called with `uri` in that place."""
    identifier = doc(uri)
    at = pos(0, 0)
    trigger = quarn.CompletionContext(quarn.TriggerCharacter, "#")
    return {
        "load_workspace": lambda a: a.load_workspace(uri),
        "open_document": lambda a: a.open_document(identifier),
        "hover": lambda a: a.hover(quarn.TextDocumentPositionParams(identifier, at)),
        "semantic_tokens": lambda a: a.semantic_tokens(identifier),
        "go_to_definition": lambda a: a.go_to_definition(quarn.DefinitionParams(identifier, at)),
        "complete": lambda a: a.complete(quarn.CompletionParams(identifier, at, trigger)),
        "references": lambda a: a.references(quarn.ReferenceParams(identifier, at, True)),
        "rename": lambda a: a.rename(quarn.RenameParams(identifier, at, "new")),
        "folding_ranges": lambda a: a.folding_ranges(identifier),
        "diagnose": lambda a: a.diagnose(identifier),
        "document_did_change": lambda a: a.document_did_change(identifier, "text"),
        "rename_files-old": lambda a: a.rename_files([(uri, "file:///new.zan")]),
        "rename_files-new": lambda a: a.rename_files([("file:///old.zan", uri)]),
        "did_delete_files": lambda a: a.did_delete_files([uri]),
    }


OPERATIONS = list(uri_operations(""))


@pytest.mark.parametrize("operation", OPERATIONS)
@pytest.mark.parametrize("uri", ["/w/a.zan", "FILE:///w/a.zan", "http:///w/a.zan", "file:/w/a.zan", "file:/", ""])
def test_uri_without_file_scheme_is_a_value_error(analyzer, operation, uri):
    with pytest.raises(ValueError) as error:
        uri_operations(uri)[operation](analyzer)
    assert str(error.value) == "URI does not start with 'file://'"


@pytest.mark.parametrize("operation", OPERATIONS)
def test_undecodable_percent_escape_is_a_value_error(analyzer, operation):
    with pytest.raises(ValueError):
        uri_operations("file:///w/%zz.zan")[operation](analyzer)


def results_for(analyzer, uri):
    identifier = doc(uri)
    at = pos(0, 1)
    context = quarn.CompletionContext
    return {
        "hover": analyzer.hover(quarn.TextDocumentPositionParams(identifier, at)),
        "semantic_tokens": analyzer.semantic_tokens(identifier),
        "go_to_definition": (lambda found: (found.uri, span(found.range)))(
            analyzer.go_to_definition(quarn.DefinitionParams(identifier, at))
        ),
        "complete": [
            analyzer.complete(quarn.CompletionParams(identifier, at, context(quarn.TriggerCharacter, character)))
            for character in "#@:."
        ]
        + [analyzer.complete(quarn.CompletionParams(identifier, at, None))],
        "references": analyzer.references(quarn.ReferenceParams(identifier, at, True)),
        "rename": analyzer.rename(quarn.RenameParams(identifier, at, "new")).changes,
        "folding_ranges": analyzer.folding_ranges(identifier),
        "diagnose": analyzer.diagnose(identifier),
    }


EMPTY_RESULTS = {
    "hover": "",
    "semantic_tokens": [],
    "go_to_definition": NOTHING_FOUND,
    "complete": [[], [], [], [], []],
    "references": [],
    "rename": {},
    "folding_ranges": [],
    "diagnose": [],
}


@pytest.mark.parametrize("name", ["notes.txt", "missing.zan", "other/x.zan"])
def test_unknown_document_gives_empty_results(workspace, analyzer, name):
    workspace.write("a.zan", ".Section A\n  label: a\n\nSee #a.\n")
    workspace.write("notes.txt", ".Section A\n")
    analyzer.load_workspace(workspace.uri())
    uri = workspace.uri(name)
    assert results_for(analyzer, uri) == EMPTY_RESULTS
    # A change to an unknown document registers nothing.
    analyzer.document_did_change(doc(uri), ".Section B\n\nText.\n")
    assert results_for(analyzer, uri) == EMPTY_RESULTS
    assert analyzer.rename_files([(uri, workspace.uri("renamed.zan"))]).changes == {}
    analyzer.did_delete_files([uri])
    assert section_hover(analyzer, workspace.uri("a.zan")) == "A section"


def test_fresh_analyzer_answers_every_request_with_empty_results():
    analyzer = quarn.ZantherAnalyzer()
    assert results_for(analyzer, "file:///w/a.zan") == EMPTY_RESULTS
    analyzer.document_did_change(doc("file:///w/a.zan"), "text")
    assert analyzer.rename_files([("file:///w/a.zan", "file:///w/b.zan")]).changes == {}
    analyzer.did_delete_files(["file:///w/a.zan"])
