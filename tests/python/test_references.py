"""Find references and rename, starting from a labelling meta field."""

import pytest

import quarn
from conftest import doc, pos
from markup import parse
from marked_workspace import THEOREM_REFERENCE, analyzer_with_dialect, load, span, with_environments

# The cursor document's first range is the label itself; every other range is
# a place that refers to it.
PROJECTS = {
    "short-and-fields": {
        "main.zan": (
            ".Chapter Café\n"
            "  label: [[ca^fé]]\n"
            "\n\n"
            ".Theorem:\n"
            "  label: t1\n"
            "  see: [[café]]\n"
            "\n"
            "  Voilà .ref:[[café]] and .emph:café and .ref:cafés.\n"
        ),
        "other.zan": ".Section Ailleurs\n  see: [[café]]\n\nÜber .ref:[[café]] and .ref:[[café]] end.\n",
        "unrelated.zan": ".Section Rien\n  see: cafe\n\nNothing .ref:caf here.\n",
    },
    "shorthands": {
        "main.zan": '.Chapter Intro\n  la^bel: [[intro]]\n\nSee "é"#[[intro]], "x"@[[intro]] and "y"#other.\n',
        "sub/other.zan": '.Section Elsewhere\n\nSee "🙂 smile"#[[intro]] too.\n',
    },
}


def references(analyzer, uri, cursor, include_declaration=True):
    params = quarn.ReferenceParams(doc(uri), pos(*cursor), include_declaration)
    return [(location.uri, span(location.range)) for location in analyzer.references(params)]


def by_document(locations):
    """Groups locations by URI, checking that each document's come together."""
    groups = {}
    for uri, range_ in locations:
        assert uri not in groups or next(reversed(groups)) == uri, "documents interleave"
        groups.setdefault(uri, []).append(range_)
    return groups


def expected_places(workspace, marked, cursor_document="main.zan"):
    places = {workspace.uri(name): list(m.ranges) for name, m in marked.items()}
    places[workspace.uri(cursor_document)].pop(0)
    return {uri: ranges for uri, ranges in places.items() if ranges}


@pytest.mark.parametrize("project", PROJECTS)
@pytest.mark.parametrize("include_declaration", [True, False])
def test_references_list_the_label_then_every_referring_place(workspace, analyzer, project, include_declaration):
    marked = load(workspace, analyzer, PROJECTS[project])
    main = marked["main.zan"]
    found = references(analyzer, workspace.uri("main.zan"), main.cursor, include_declaration)
    if include_declaration:
        assert found[0] == (workspace.uri("main.zan"), main.ranges[0])
        found = found[1:]
    assert by_document(found) == expected_places(workspace, marked)


def test_references_follow_the_documents_as_they_change(workspace, analyzer):
    """A document that starts or stops referring to the label, or is dropped,
    is searched as it is now."""
    marked = load(workspace, analyzer, PROJECTS["short-and-fields"])
    main, uri = marked["main.zan"], workspace.uri("main.zan")
    before = by_document(references(analyzer, uri, main.cursor, False))
    assert set(before) == {uri, workspace.uri("other.zan")}
    analyzer.document_did_change(doc(workspace.uri("other.zan")), "Nothing here.\n")
    referring = parse(".Section R\n\nFirst .ref:[[café]] then .ref:[[café]].\n")
    analyzer.document_did_change(doc(workspace.uri("unrelated.zan")), referring.text)
    after = by_document(references(analyzer, uri, main.cursor, False))
    assert after == {uri: before[uri], workspace.uri("unrelated.zan"): referring.ranges}
    analyzer.did_delete_files([workspace.uri("unrelated.zan")])
    assert by_document(references(analyzer, uri, main.cursor, False)) == {uri: before[uri]}


def test_cursor_anywhere_on_the_labelling_line(workspace, analyzer):
    marked = load(workspace, analyzer, PROJECTS["short-and-fields"])
    line = marked["main.zan"].cursor[0]
    results = [references(analyzer, workspace.uri("main.zan"), (line, column)) for column in (2, 6, 9, 12)]
    assert all(result == results[0] and len(result) == 6 for result in results)


def test_documents_of_another_project_are_not_searched(workspace, analyzer):
    workspace.write("p/Zanfile", "")
    marked = load(
        workspace,
        analyzer,
        {
            "p/main.zan": ".Chapter Intro\n  label: [[in^tro]]\n\nSee .ref:[[intro]] here.\n",
            "p/deep/b.zan": '.Section B\n\nSee "x"#[[intro]] here.\n',
            "q/c.zan": '.Section C\n\nSee "x"#intro here.\n',
            "d.zan": ".Section D\n  see: intro\n",
        },
    )
    found = references(analyzer, workspace.uri("p/main.zan"), marked["p/main.zan"].cursor, False)
    assert by_document(found) == expected_places(workspace, marked, "p/main.zan")


@pytest.mark.parametrize(
    "source",
    [
        ".Chapter Intro\n  label: intro\n\nSee .ref:in^tro here.\n",
        ".Chapter Intro\n  label: intro\n\n^See .ref:intro here.\n",
        ".Chapter In^tro\n  label: intro\n\nSee .ref:intro here.\n",
        ".Chapter Intro\n  label: intro\n  - just a list^\n\nSee .ref:intro here.\n",
        ".Chapter Intro\n  label: intro\n\nSee .ref:intro here.\n^",
        '.Chapter Intro\n  "label": in^tro\n\nSee .ref:intro here.\n',
        ".Chapter Intro\n  colour: bl^ue\n\nSee .ref:blue here.\n",
    ],
    ids=[
        "inline-reference", "paragraph", "title", "line-without-pair", "end-of-document", "quoted-key",
        "key-nothing-refers-under",
    ],
)
def test_nothing_to_list(workspace, analyzer, source):
    marked = load(workspace, analyzer, {"main.zan": source})
    assert references(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor) == []


@pytest.mark.parametrize("cursor", [(1, 400), (400, 0)])
def test_positions_past_the_end_find_nothing(workspace, analyzer, cursor):
    load(workspace, analyzer, {"main.zan": ".Chapter Intro\n  label: intro\n\nSee .ref:intro here.\n"})
    assert references(analyzer, workspace.uri("main.zan"), cursor) == []


def test_unknown_document_has_no_references(workspace, analyzer):
    load(workspace, analyzer, PROJECTS["shorthands"])
    assert references(analyzer, workspace.uri("nowhere.zan"), (1, 10)) == []
    params = quarn.RenameParams(doc(workspace.uri("nowhere.zan")), pos(1, 10), "x")
    assert analyzer.rename(params).changes == {}


def test_quoted_label_is_matched_with_its_quotes(workspace, analyzer):
    source = '.Chapter Intro\n  label: [["in^tro"]]\n  see: [["intro"]]\n  see: intro\n\nSee .ref:intro here.\n'
    marked = load(workspace, analyzer, {"main.zan": source})
    found = references(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor)
    assert found == [(workspace.uri("main.zan"), range_) for range_ in marked["main.zan"].ranges]


# An environment whose reference is restricted to theorems: references ignore
# the restriction and list it for every label of the same meta key.
RESTRICTED_DIALECT = with_environments(
    THEOREM_REFERENCE
    + "  - name: tag\n"
    "    description: A reference to another key\n"
    "    references:\n"
    "      - meta_key: tag\n"
)


def test_references_ignore_structure_restrictions(workspace, tmp_path):
    engine = analyzer_with_dialect(tmp_path, RESTRICTED_DIALECT)
    source = ".Chapter Intro\n  label: [[in^tro]]\n\nSee .thm:[[intro]], .ref:[[intro]] and .tag:intro.\n"
    marked = load(workspace, engine, {"main.zan": source})
    found = references(engine, workspace.uri("main.zan"), marked["main.zan"].cursor)
    assert found == [(workspace.uri("main.zan"), range_) for range_ in marked["main.zan"].ranges]


@pytest.mark.parametrize("project", PROJECTS)
def test_rename_replaces_the_label_and_every_reference(workspace, analyzer, project):
    marked = load(workspace, analyzer, PROJECTS[project])
    params = quarn.RenameParams(doc(workspace.uri("main.zan")), pos(*marked["main.zan"].cursor), "nouveau")
    edit = analyzer.rename(params)
    expected = expected_places(workspace, marked)
    expected[workspace.uri("main.zan")].insert(0, marked["main.zan"].ranges[0])
    changes = {uri: [span(e.range) for e in edits] for uri, edits in edit.changes.items()}
    assert changes == expected
    assert {e.new_text for edits in edit.changes.values() for e in edits} == {"nouveau"}


@pytest.mark.parametrize(
    "source",
    [".Chapter Intro\n  label: intro\n\nSee .ref:in^tro here.\n", ".Chapter Intro\n  label: intro\n\nSe^e it.\n"],
    ids=["inline-reference", "paragraph"],
)
def test_rename_outside_a_meta_block_changes_nothing(workspace, analyzer, source):
    marked = load(workspace, analyzer, {"main.zan": source})
    params = quarn.RenameParams(doc(workspace.uri("main.zan")), pos(*marked["main.zan"].cursor), "x")
    assert analyzer.rename(params).changes == {}


def test_rename_of_a_key_the_dialect_does_not_declare_keeps_the_value(workspace, analyzer):
    # "see" is a referencing field, not a label: its value is renamed only
    # where something refers under "see", which nothing does.
    source = ".Chapter Intro\n  label: intro\n  see: in^tro\n\nSee .ref:intro here.\n"
    marked = load(workspace, analyzer, {"main.zan": source})
    params = quarn.RenameParams(doc(workspace.uri("main.zan")), pos(*marked["main.zan"].cursor), "x")
    assert analyzer.rename(params).changes == {}
