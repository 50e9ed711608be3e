"""Syntax diagnostics: one error per error node and per missing node."""

import pytest

import quarn
from conftest import doc
from markup import parse


def load(workspace, analyzer, text, name="a.zan"):
    workspace.write(name, text)
    analyzer.load_workspace(workspace.uri())
    return doc(workspace.uri(name))


def diagnostics(analyzer, document):
    found = analyzer.diagnose(document)
    assert all(d.source == "source" and d.severity == quarn.DiagnosticSeverity.Error for d in found)
    return [
        (((d.range.start.line, d.range.start.character), (d.range.end.line, d.range.end.character)), d.message)
        for d in found
    ]


@pytest.mark.parametrize(
    "text",
    [
        ".Section Intro\n\nText.\n",
        ".include a.zan\n\n.include b.zan\n",
        '.Section Café\n  label: café\n\nText .ref:x and "q".emph here.\n\n\n.Theorem:\n\n  Body.\n',
    ],
)
def test_error_free_document(workspace, analyzer, text):
    assert diagnostics(analyzer, load(workspace, analyzer, text)) == []


@pytest.mark.parametrize(
    "marked, message",
    [
        # An error node on one line keeps its extent: a header right after a
        # paragraph line cannot continue the paragraph.
        (".Section A\n\nText.\n[[.Section]] B\n", "Syntax error"),
        # A one-letter short inner environment name, after a two-byte
        # character: UTF-16 columns.
        (".Section A\n\nCafé [[.b:word]] here.\n", "Syntax error"),
        # A missing node covers the column where it was assumed.
        (".Section A\n\nCafé .ref:[[ ]]x\n", "Syntax error: MISSING short_inner_environment_body"),
    ],
)
def test_one_diagnostic(workspace, analyzer, marked, message):
    document = parse(marked)
    found = diagnostics(analyzer, load(workspace, analyzer, document.text))
    assert found == [(document.ranges[0], message)]


@pytest.mark.parametrize(
    "marked",
    [
        # An object body needs a blank line after the header; the error runs
        # from the end of the part's header line to the end of the text.
        ".Section A^\n\n.Theorem:\n  Body.\n",
        # A quoted stretch needs ".", "@" or "#" after it; the error runs from
        # the quote to the next line.
        '.Section A\n\nCafé ^"x" here.\n',
    ],
)
def test_error_over_several_lines_marks_one_column(workspace, analyzer, marked):
    document = parse(marked)
    line, character = document.cursor
    found = diagnostics(analyzer, load(workspace, analyzer, document.text))
    assert found == [(((line, character), (line, character + 1)), "Syntax error")]


def test_missing_anonymous_token_is_named_by_its_text(workspace, analyzer):
    # The formula is never closed; the "$" is assumed at the start of the
    # line after it, a column that lies beyond the end of the text.
    found = diagnostics(analyzer, load(workspace, analyzer, ".Section A\n\nSome $x\n"))
    assert found == [(((3, 0), (3, 1)), 'Syntax error: MISSING $')]


def test_error_nodes_come_before_missing_nodes(workspace, analyzer):
    # The missing body is on an earlier line than the error node, yet the
    # error is listed first.
    text = ".Section A\n\nSee .ref: x\nand .b:word here.\n"
    found = diagnostics(analyzer, load(workspace, analyzer, text))
    assert found == [
        (((3, 4), (3, 11)), "Syntax error"),
        (((2, 9), (2, 10)), "Syntax error: MISSING short_inner_environment_body"),
    ]


def test_follows_document_changes(workspace, analyzer):
    document = load(workspace, analyzer, ".Section A\n\nText.\n")
    assert diagnostics(analyzer, document) == []
    analyzer.document_did_change(document, ".Section A\n\nCafé .b:word here.\n")
    first = diagnostics(analyzer, document)
    assert first == [(((2, 5), (2, 12)), "Syntax error")]
    assert diagnostics(analyzer, document) == first
    analyzer.document_did_change(document, ".Section A\n\nText.\n")
    assert diagnostics(analyzer, document) == []


def test_unknown_document(workspace, analyzer):
    load(workspace, analyzer, ".Section A\n\nCafé .b:word here.\n")
    assert analyzer.diagnose(doc(workspace.uri("missing.zan"))) == []


@pytest.mark.xfail(
    strict=True,
    reason="the tree-sitter runtime in use hides missing tokens of hidden rules (here the formula "
    "chunk) from nodes and tree cursors, so they cannot be found",
)
def test_missing_hidden_token(workspace, analyzer):
    found = diagnostics(analyzer, load(workspace, analyzer, ".Section A\n\nText $$ here.\n"))
    assert len(found) == 1 and found[0][1].startswith("Syntax error: MISSING ")
