"""Hover: the dialect's description of the type name under the cursor."""

import textwrap

import pytest

import quarn
from conftest import doc, pos
from markup import parse

# "Note" is both a document part and an object, with different descriptions;
# "Bare" is a document part only.
HOVER_DIALECT = textwrap.dedent(
    """\
    name: hover
    version_code: 1
    version_name: "1"
    description: Hover dialect
    implicit_outer_environment: quote
    document_parts:
      - name: Note
        description: A note part
      - name: Bare
        description: A bare part
    zobjects:
      - name: Note
        description: A note object
    environments:
      - name: ref
        description: A reference
      - name: emph
        description: Emphasis
      - name: proof
        description: A proof
      - name: code
        description: Verbatim code
        fragile: true
    shorthands: {}
    """
)


@pytest.fixture
def hover_analyzer(analyzer, tmp_path):
    path = tmp_path / "hover-dialect.yaml"
    path.write_text(HOVER_DIALECT)
    analyzer.set_dialect(str(path))
    return analyzer


def hover_at(workspace, analyzer, marked):
    document = parse(marked)
    workspace.write("a.zan", document.text)
    analyzer.load_workspace(workspace.uri())
    params = quarn.TextDocumentPositionParams(doc(workspace.uri("a.zan")), pos(*document.cursor))
    return analyzer.hover(params)


def in_body(line):
    """A document whose body is the given piece."""
    return ".Note Intro\n\n" + line + "\n"


@pytest.mark.parametrize(
    "marked, expected",
    [
        # Document part type: every character of the name, nothing around it.
        (".^Note Intro\n\nText.\n", "A note part"),
        (".Not^e Intro\n\nText.\n", "A note part"),
        ("^.Note Intro\n\nText.\n", ""),
        (".Note^ Intro\n\nText.\n", ""),
        (".Note In^tro\n\nText.\n", ""),
        # Object type: the same name is looked up among the objects.
        (in_body(".^Note:\n\n  Body."), "A note object"),
        (in_body(".Not^e:\n\n  Body."), "A note object"),
        (in_body(".Note^:\n\n  Body."), ""),
        (in_body(".^Bare:\n\n  Body."), ""),
        # Short inner environment.
        (in_body("Text .^ref:x here."), "A reference"),
        (in_body("Text .re^f:x here."), "A reference"),
        (in_body("Text .ref^:x here."), ""),
        (in_body("Text .ref:^x here."), ""),
        # Verbose inner environment: the name after the closing quote and the dot.
        (in_body('Text "some words".^emph here.'), "Emphasis"),
        (in_body('Text "some words".emp^h here.'), "Emphasis"),
        (in_body('Text "some words"^.emph here.'), ""),
        (in_body('Text "some ^words".emph here.'), ""),
        # Classic and fragile outer environments.
        (in_body(".^proof:\n\n  Body."), "A proof"),
        (in_body("!cod^e:\n\n  verbatim"), "Verbatim code"),
        # A name the dialect does not declare.
        (".^Other Intro\n\nText.\n", ""),
        (in_body("Text .^unknown:x here."), ""),
    ],
)
def test_type_names(workspace, hover_analyzer, marked, expected):
    assert hover_at(workspace, hover_analyzer, marked) == expected


@pytest.mark.parametrize(
    "marked, expected",
    [
        (in_body("Café .^ref:x here."), "A reference"),
        (in_body("😀 Grüße .re^f:x here."), "A reference"),
        (in_body('Ça "€ 😀".^emph here.'), "Emphasis"),
        (in_body('Ça "€ 😀"^.emph here.'), ""),
    ],
)
def test_utf16_cursor_after_non_ascii_text(workspace, hover_analyzer, marked, expected):
    assert hover_at(workspace, hover_analyzer, marked) == expected


@pytest.mark.parametrize(
    "marked",
    [
        # At the end of the header line, just after the title.
        ".Note Intro^\n\nText.\n",
        # At the end of a line that ends in a type name.
        in_body('Text "some words".emph^'),
    ],
)
def test_end_of_line_is_not_a_type_name(workspace, hover_analyzer, marked):
    assert hover_at(workspace, hover_analyzer, marked) == ""


@pytest.mark.parametrize("position", [(0, 500), (40, 0), (40, 500)])
def test_position_beyond_text(workspace, hover_analyzer, position):
    workspace.write("a.zan", ".Note Intro\n\nText.\n")
    hover_analyzer.load_workspace(workspace.uri())
    params = quarn.TextDocumentPositionParams(doc(workspace.uri("a.zan")), pos(*position))
    assert hover_analyzer.hover(params) == ""


def test_unknown_document(workspace, hover_analyzer):
    workspace.write("a.zan", ".Note Intro\n\nText.\n")
    hover_analyzer.load_workspace(workspace.uri())
    params = quarn.TextDocumentPositionParams(doc(workspace.uri("missing.zan")), pos(0, 1))
    assert hover_analyzer.hover(params) == ""


def test_later_dialect_answers_next_request(workspace, hover_analyzer, dialect_path):
    # Descriptions come from the analyzer's current dialect, not from the one
    # the document was loaded with.
    workspace.write("a.zan", ".Section Intro\n\nText.\n")
    hover_analyzer.load_workspace(workspace.uri())
    params = quarn.TextDocumentPositionParams(doc(workspace.uri("a.zan")), pos(0, 1))
    assert hover_analyzer.hover(params) == ""
    hover_analyzer.set_dialect(dialect_path)
    assert hover_analyzer.hover(params) == "A section"
