"""Broken YAML in a meta block is an error at the YAML's own place, in the
writer's words, with a fix where the mend is plain; a valid meta block never
gets a diagnostic."""

import pytest

import quarn
from conftest import doc
from markup import parse
from test_meta_ranges import apply

META = "meta-blocks"


def ends(range_):
    return (range_.start.line, range_.start.character), (range_.end.line, range_.end.character)


def explain(analyzer, workspace, text, name="a.zan"):
    """The explained diagnostics of `text`, loaded as a file of a fresh workspace."""
    workspace.write(name, text)
    analyzer.load_workspace(workspace.uri())
    return analyzer.explain_syntax(doc(workspace.uri(name)))


def meta_diagnostics(found):
    return [d for d in found if d.code == META]


def after_edit(analyzer, workspace, text, name="a.zan"):
    """Both answers for `text`, given as an edit of the loaded document."""
    identifier = doc(workspace.uri(name))
    analyzer.document_did_change(identifier, text)
    return analyzer.diagnose(identifier), analyzer.explain_syntax(identifier)


# Each case: a document with one slip in a meta block, its place marked, a
# distinctive piece of the message, and whether a fix is offered.
SLIPS = {
    "unclosed bracket": (".Section A\n  tags: [[[]]a, b\n  label: x\n\nBody.\n", '"[" is not closed', True),
    "unclosed bracket after a two-byte character": (
        ".Section A\n  tags: [[[]]é, b\n\nBody.\n", '"[" is not closed', True),
    "unclosed brace and bracket": (".Section A\n  see: [[{]]a: [1\n\nBody.\n", '"{" is not closed', True),
    "unclosed quote": ('.Section A\n  title: [["]]Intro\n  label: x\n\nBody.\n', "not closed; it needs a closing \"", True),
    "unclosed single quote in a list": (".Section A\n  tags: [a, [[']]b]\n\nBody.\n", "closing '", False),
    "no space after a colon, alone": (".Section A\n  label[[:]]intro\n\nBody.\n", 'colon after "label" needs a space', True),
    "no space after a colon, after a field": (
        ".Section A\n  title: One\n  label[[:]]intro\n\nBody.\n", 'colon after "label" needs a space', True),
    "three spaces after a field": (
        ".Section A\n  title: One\n[[   ]]label: x\n\nBody.\n", "indented by 3 spaces; meta lines are indented by 2", True),
    "deeper than a field with a value": (
        ".Section A\n  title: One\n[[    ]]label: x\n\nBody.\n", "already has its value; it belongs at 2", True),
    "three spaces under an object header in a body": (
        ".Section A\n\n.Theorem:\n  label: t\n[[   ]]see: u\n\n  Body.\n", "indented by 3 spaces", True),
    "under a paragraph, with a comment line above": (
        ".Section A\n\nText.\n  label: p\n% a comment\n[[   ]]title: q\n", "indented by 3 spaces", True),
    "a tab after the indentation": (
        ".Section A\n  title: One\n  [[\t]]label: x\n\nBody.\n", "indented with a tab", True),
    "a tab for a nested level": (
        ".Section A\n  authors:\n  [[\t]]name: x\n\nBody.\n", "indented with a tab", True),
    "with CRLF line ends": (".Section A\r\n  tags: [[[]]a, b\r\n\r\nBody.\r\n", '"[" is not closed', True),
    "a value that cannot be read": (".Section A\n  [[title: a: b]]\n\nBody.\n", 'cannot be read at "title: a: b"', False),
}


@pytest.mark.parametrize("marked, message, fixed", SLIPS.values(), ids=SLIPS.keys())
def test_a_slip_in_a_meta_block_is_an_error_at_its_place(analyzer, workspace, marked, message, fixed):
    document = parse(marked)
    found = meta_diagnostics(explain(analyzer, workspace, document.text))
    assert len(found) == 1, [d.message for d in found]
    (diagnostic,) = found
    assert message in diagnostic.message
    assert "Syntax error" not in diagnostic.message
    assert ends(diagnostic.range) == document.ranges[0]
    assert diagnostic.severity == quarn.DiagnosticSeverity.Error
    assert diagnostic.source == "source"
    assert bool(diagnostic.fixes) == fixed
    for fix in diagnostic.fixes:
        errors, explained = after_edit(analyzer, workspace, apply(document.text, fix.edits))
        assert errors == [] and explained == [], [d.message for d in explained]


def test_each_slip_of_a_block_is_told_and_one_fix_set_mends_them_all(analyzer, workspace):
    document = parse(".Section A\n  tags: [[[]]a, b\n  label[[:]]x\n\nBody.\n")
    found = meta_diagnostics(explain(analyzer, workspace, document.text))
    assert sorted(ends(d.range) for d in found) == document.ranges
    text = apply(document.text, [edit for d in found for fix in d.fixes for edit in fix.edits])
    assert after_edit(analyzer, workspace, text) == ([], [])


def test_the_fix_goes_with_the_text_as_the_writer_types(analyzer, workspace):
    # The same block through edits: broken, mended, broken again elsewhere.
    explain(analyzer, workspace, ".Section A\n  label: x\n\nBody.\n")
    _, found = after_edit(analyzer, workspace, ".Section A\n  label: [x\n\nBody.\n")
    assert [ends(d.range) for d in meta_diagnostics(found)] == [((1, 9), (1, 10))]
    _, found = after_edit(analyzer, workspace, ".Section A\n  label: [x]\n\nBody.\n")
    assert meta_diagnostics(found) == []
    _, found = after_edit(analyzer, workspace, ".Section A\n  label: [x]\n  title:y\n\nBody.\n")
    assert [ends(d.range) for d in meta_diagnostics(found)] == [((2, 7), (2, 8))]


VALID = {
    "nested mapping and list": ".Section A\n  label: x\n  authors:\n    - name: a\n      mail: b\n",
    "list at the key's level": ".Section A\n  tags:\n  - a\n  - b\n\nBody.\n",
    "flow list across lines": ".Section A\n  tags: [a,\n     b, c]\n\nBody.\n",
    "block scalar with odd indentation": ".Section A\n  note: |\n     three\n      four\n  label: x\n\nBody.\n",
    "folded scalar": ".Section A\n  note: >-\n    text\n     more\n\nBody.\n",
    "comment lines of the document": ".Section A\n  label: p\n% a comment\n  title: q\n%\n\nBody.\n",
    "plain value with an apostrophe and brackets": ".Section A\n  title: it's a[1], {b\n\nBody.\n",
    "quoted values with hashes and colons": '.Section A\n  title: "a # b: c"\n  sub: \'it\'\'s\'\n\nBody.\n',
    "comments, one oddly indented": ".Section A\n  # a comment\n   # another\n  label: x # trailing\n\nBody.\n",
    "url and times as values": ".Section A\n  see: http://example.com/a:b\n  at: 12:30\n\nBody.\n",
    "empty value": ".Section A\n  label:\n\nBody.\n",
    "multi-line plain value": ".Section A\n  title: a long\n    title\n\nBody.\n",
    "multi-line quoted value": '.Section A\n  title: "a long\n    title"\n\nBody.\n',
    "flow mapping": ".Section A\n  see: {a: 1, b: [2, 3]}\n\nBody.\n",
}


@pytest.mark.parametrize("text", VALID.values(), ids=VALID.keys())
def test_a_valid_meta_block_gets_no_diagnostic(analyzer, workspace, text):
    found = explain(analyzer, workspace, text)
    assert analyzer.diagnose(doc(workspace.uri("a.zan"))) == []
    assert [d.message for d in found] == []


def test_a_block_nested_too_deeply_is_left_to_its_own_diagnostic(analyzer, workspace):
    text = ".Section A\n  tags: " + "[" * 10_001 + "\n\nBody.\n"
    found = explain(analyzer, workspace, text)
    assert [d.message for d in found if d.code == META] == []
    assert any("nested too deeply" in d.message for d in found)


def test_a_block_that_starts_inside_a_line_is_placed_from_there(analyzer, workspace):
    # Indented too deeply for its header, the block starts after a syntax
    # error, inside its first line; columns after "é" count UTF-16 units.
    document = parse('.Section Café\n    é: [["]]x\n\nBody.\n')
    found = meta_diagnostics(explain(analyzer, workspace, document.text))
    assert [ends(d.range) for d in found] == document.ranges
    (fix,) = found[0].fixes
    _, explained = after_edit(analyzer, workspace, apply(document.text, fix.edits))
    assert meta_diagnostics(explained) == []
    assert any(d.code != META for d in explained)
