"""Dialect files reach the engine through set_dialect; their errors reach
Python as RuntimeError with the reader's or the format's message."""

import textwrap

import pytest

import quarn

VALID_HEAD = textwrap.dedent(
    """\
    name: d
    version_code: 1
    version_name: one
    description: a dialect
    implicit_outer_environment: quote
    """
)


@pytest.mark.parametrize(
    "text, message",
    [
        ("version_code: 1\n", "Template YAML node is missing one or more required fields."),
        (VALID_HEAD.replace("implicit_outer_environment: quote\n", "") + "shorthands: {}\n",
         "Template YAML node is missing one or more required fields."),
        (VALID_HEAD + "document_parts:\n  - name: Chapter\nshorthands: {}\n",
         "DocumentPart YAML node is missing 'name' or 'description'"),
        (VALID_HEAD + "zobjects:\n  - description: x\nshorthands: {}\n",
         "Zobject YAML node is missing 'name' or 'description'"),
        (VALID_HEAD + "environments:\n  - name: ref\nshorthands: {}\n",
         "InnerEnvironment YAML node is missing 'name' or 'description'"),
        (VALID_HEAD + "shorthands:\n  hash:\n    references: []\n",
         "Shorthand YAML node is missing a 'description'"),
        (VALID_HEAD + "zobjects:\n  - name: T\n    description: t\n    meta_block:\n"
         "      optional_fields:\n        - references: []\nshorthands: {}\n",
         "Field node does not have a 'name' attribute."),
        (VALID_HEAD + "environments:\n  - name: ref\n    description: r\n    references:\n"
         "      - structure_type: zobject\nshorthands: {}\n",
         "Reference YAML node is missing 'meta_key'"),
        (VALID_HEAD, "shorthands"),
        ("key: [unclosed\n", ""),
    ],
    ids=["root", "implicit-outer", "part", "object", "environment", "shorthand", "field", "reference",
         "no-shorthands", "malformed"],
)
def test_dialect_errors_reach_python_as_runtime_error(tmp_path, text, message):
    path = tmp_path / "dialect.yaml"
    path.write_text(text)
    engine = quarn.ZantherAnalyzer()
    with pytest.raises(RuntimeError) as raised:
        engine.set_dialect(str(path))
    assert message in str(raised.value)


def test_failed_dialect_keeps_the_previous_one(tmp_path, dialect_path, workspace):
    broken = tmp_path / "broken.yaml"
    broken.write_text("name: only\n")
    engine = quarn.ZantherAnalyzer()
    engine.set_dialect(dialect_path)
    with pytest.raises(RuntimeError):
        engine.set_dialect(str(broken))
    workspace.write("a.zan", ".Chapter One\n\nText.\n")
    engine.load_workspace(workspace.uri())
    hover = engine.hover(quarn.TextDocumentPositionParams(quarn.TextDocumentIdentifier(workspace.uri("a.zan")),
                                                          quarn.Position(0, 2)))
    assert hover == "A chapter"
