"""The dialect file in the editor: the meaning of its keys on hover, the keys
a mapping may still take on completion, and the loader's error placed where
the YAML reader found it."""

import pytest

import quarn
from conftest import DIALECT
from marked_workspace import span
from markup import parse

Analyzer = quarn.ZantherAnalyzer


@pytest.mark.parametrize(
    "text, expected",
    [
        ("na^me: x\n", "**name** (required)"),
        ("document_parts:\n  - name: A\n    descr^iption: B\n", "Shown on hover over the type name."),
        ("environments:\n  - name: a\n    frag^ile: true\n", "**fragile** (optional)"),
        ("shorthands:\n  hash:\n    refer^ences:\n", "What the label after the symbol may refer to."),
        ("zobjects:\n- name: T\n  meta_block:\n    required_fields:\n    - na^me: c\n",
         "The meta key, as written before `:`"),
        ("environments:\n  - name: r\n    references:\n      - meta_key: l\n        structure_ty^pe: zobject\n",
         "`document_part`, `zobject` or `outer_environment`"),
        ("# é 🙂\nversion_co^de: 1\n", "**version_code**"),
        ("name: book^\n", ""),
        ("unknown:\n  na^me: x\n", ""),
        ("^", ""),
    ],
    ids=["root", "part", "environment", "shorthand", "compact-list", "reference", "non-ascii", "value",
         "unknown-mapping", "empty"],
)
def test_hover_on_dialect_keys(text, expected):
    marked = parse(text)
    found = Analyzer.dialect_hover(marked.text, quarn.Position(*marked.cursor))
    assert (expected in found) if expected else found == ""


@pytest.mark.parametrize(
    "text, labels",
    [
        ("name: b\nversion_code: 1\n[[^]]", ["version_name", "description", "implicit_outer_environment",
                                               "document_parts", "zobjects", "environments", "shorthands"]),
        ("document_parts:\n  - name: A\n    [[d^]]\n", ["description", "meta_block"]),
        ("environments:\n  - [[^]]\n", ["name", "description", "fragile", "references", "meta_block"]),
        ("shorthands:\n  hash:\n    description: x\n  [[^]]\n", ["at"]),
        ("zobjects:\n  - name: T\n    meta_block:\n      [[r^]]\n", ["required_fields", "optional_fields"]),
        ("zobjects:\n  - name: T\n    meta_block:\n      optional_fields:\n        - name: a\n          [[^]]\n",
         ["description", "references"]),
        ("environments:\n  - name: r\n    references:\n      - meta_key: l\n        [[^]]\n",
         ["structure_type", "structure_name"]),
        ("name: b\n  [[^]]\n", []),
        ("name: some^ value\n", []),
    ],
    ids=["root", "part", "new-item", "shorthands", "meta-block", "field", "reference", "inside-value", "value"],
)
def test_completion_of_dialect_keys(text, labels):
    marked = parse(text)
    items = Analyzer.dialect_complete(marked.text, quarn.Position(*marked.cursor))
    assert sorted(item.label for item in items) == sorted(labels)
    for item in items:
        assert [span(item.text_edit.range)] == marked.ranges
        assert item.text_edit.new_text == item.label + ": "
    required = [item.label for item in sorted(items, key=lambda item: item.sort_text) if item.detail == "required"]
    assert [item.label for item in sorted(items, key=lambda item: item.sort_text)][: len(required)] == required


@pytest.mark.parametrize(
    "text, line, character, message",
    [
        (DIALECT, None, None, None),
        ("name: [unclosed\n", 1, 0, "end of sequence flow not found"),
        # The reader's byte column becomes a UTF-16 column.
        ('k: "é🙂" : x\n', 0, 9, "illegal map value"),
        (DIALECT.replace("implicit_outer_environment: quote\n", ""), 0, 0,
         "Template YAML node is missing one or more required fields."),
    ],
    ids=["valid", "unclosed", "non-ascii", "missing-field"],
)
def test_dialect_diagnostics(tmp_path, text, line, character, message):
    path = tmp_path / "dialect.yaml"
    path.write_text(text, encoding="utf-8")
    diagnostics = Analyzer.dialect_diagnose(str(path))
    if message is None:
        assert diagnostics == []
        return
    (diagnostic,) = diagnostics
    assert message in diagnostic.message
    assert (diagnostic.range.start.line, diagnostic.range.start.character) == (line, character)
    assert diagnostic.severity == quarn.DiagnosticSeverity.Error


def test_missing_dialect_file_is_one_diagnostic(tmp_path):
    (diagnostic,) = Analyzer.dialect_diagnose(str(tmp_path / "none.yaml"))
    assert "bad file" in diagnostic.message
