"""Workspace symbols: every label of every project, matched as editors match
symbols, best first; and the label a name under the cursor stands for."""

import pytest

import quarn
from conftest import doc, pos
from marked_workspace import load, span

FILES = {
    "book/Zanfile": "",
    "book/main.zan": ".Chapter Intro\n  label: [[intro]]\n\n\n.Theorem:\n  label: [[thm-main]]\n\n  Body.\n",
    "book/sub/more.zan": '.Section Ü\n  label: [[übersicht]]\n\n\n.Theorem:\n  label: [["quoted label"]]\n\n  B.\n',
    "notes/ideas.zan": ".Section Ideas\n  label: [[ideas]]\n  see: intro\n",
}


def names(analyzer, query, limit=0):
    return [symbol.name for symbol in analyzer.workspace_symbols(query, limit)]


@pytest.fixture
def loaded(workspace, analyzer):
    return load(workspace, analyzer, FILES)


@pytest.mark.parametrize(
    "query, expected",
    [
        ("intro", ["intro"]),
        ("INTRO", ["intro"]),
        ("main", ["thm-main"]),
        ("tm", ["thm-main"]),
        ("i", ["ideas", "intro", "thm-main", "übersicht"]),
        ("ql", ['"quoted label"']),
        ("übe", ["übersicht"]),
        ("zzz", []),
        ("oi", []),
    ],
)
def test_query_matches_subsequences_ignoring_case_best_first(analyzer, loaded, query, expected):
    assert names(analyzer, query) == expected


def test_empty_query_lists_every_label_and_a_limit_keeps_the_best(analyzer, loaded):
    assert sorted(names(analyzer, "")) == sorted(['"quoted label"', "ideas", "intro", "thm-main", "übersicht"])
    assert names(analyzer, "i", 2) == ["ideas", "intro"]


def test_symbols_carry_structure_and_utf16_location(workspace, analyzer, loaded):
    found = {symbol.name: symbol for symbol in analyzer.workspace_symbols("", 0)}
    for relative, marked in loaded.items():
        for range_ in marked.ranges:
            text = marked.text.split("\n")[range_[0][0]][range_[0][1] : range_[1][1]]
            symbol = found[text]
            assert (symbol.location.uri, span(symbol.location.range)) == (workspace.uri(relative), range_)
    assert (found["thm-main"].structure, found["thm-main"].kind) == ("Theorem", "zobject")
    assert (found["intro"].structure, found["intro"].kind) == ("Chapter", "document_part")


def test_symbols_follow_changes_and_deletions(workspace, analyzer, loaded):
    main = doc(workspace.uri("book/main.zan"))
    analyzer.document_did_change(main, ".Chapter Intro\n  label: renamed\n")
    assert names(analyzer, "intro") == []
    assert names(analyzer, "renamed") == ["renamed"]
    analyzer.did_delete_files([workspace.uri("book/main.zan")])
    assert names(analyzer, "renamed") == []
    assert names(analyzer, "ideas") == ["ideas"]


# label_at: `^` is the cursor, the first range the name under it, the second
# the label it stands for (absent when the cursor names no label).
LABEL_AT = {
    "short-body": ".Chapter A\n  label: [[a]]\n\nSee .ref:[[^a]] here.\n",
    "end-of-short-body": ".Chapter A\n  label: [[ab]]\n\nSee .ref:[[ab^]] here.\n",
    "hash": '.Chapter A\n  label: [[a-b]]\n\nSee "é"#[[a-^b]].\n',
    "at": '.Chapter A\n  label: [[a]]\n\nSee "é"@[[^a]].\n',
    "meta-value": ".Chapter A\n  label: [[a]]\n\n.Theorem:\n  see: [[a^]]\n\n  B.\n",
    "meta-key": ".Chapter A\n  label: [[a]]\n\n.Theorem:\n  s^ee: [[a]]\n\n  B.\n",
    "label-itself": ".Chapter A\n  la^bel: [[[[a]]]]\n",
    "non-referencing-body": ".Chapter A\n  label: a\n\nSee .emph:^a here.\n",
    "undefined": ".Chapter A\n  label: a\n\nSee .ref:^b here.\n",
    "plain-text": ".Chapter A\n  label: a\n\nS^ee .ref:a here.\n",
}


@pytest.mark.parametrize("case", LABEL_AT)
def test_label_at(workspace, analyzer, case):
    marked = load(workspace, analyzer, {"main.zan": LABEL_AT[case]})["main.zan"]
    uri = workspace.uri("main.zan")
    found = analyzer.label_at(quarn.TextDocumentPositionParams(doc(uri), pos(*marked.cursor)))
    if not marked.ranges:
        assert found.label.uri == ""
        return
    label, name = marked.ranges[0], marked.ranges[-1]
    assert (found.label.uri, span(found.label.range)) == (uri, label)
    assert span(found.range) == name


def test_label_at_in_another_document(workspace, analyzer, loaded):
    uri = workspace.uri("notes/ideas.zan")
    # "see: intro" in a document outside the book: the book's label is not its own.
    found = analyzer.label_at(quarn.TextDocumentPositionParams(doc(uri), pos(2, 8)))
    assert found.label.uri == ""
