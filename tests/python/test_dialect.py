"""Dialect files reach the engine through set_dialect; their errors reach
Python as RuntimeError with the reader's or the format's message."""

import os
import subprocess
import sys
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


SPECIAL_FILE_SCRIPT = """
import os, sys
import quarn
path = sys.argv[1]
if path != "/dev/zero":
    os.mkfifo(path)
try:
    quarn.ZantherAnalyzer().set_dialect(path)
except RuntimeError as error:
    print(error)
"""


@pytest.mark.parametrize("special", ["fifo", "/dev/zero"])
def test_dialect_that_is_no_regular_file_is_refused(tmp_path, special):
    """Reading a FIFO waits for a writer, /dev/zero never ends. Run in a child
    process so that a regression fails instead of hanging the suite."""
    path = str(tmp_path / "dialect.yaml") if special == "fifo" else special
    environment = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    try:
        result = subprocess.run(
            [sys.executable, "-c", SPECIAL_FILE_SCRIPT, path],
            capture_output=True, text=True, timeout=60, env=environment,
        )
    except subprocess.TimeoutExpired:
        pytest.fail("set_dialect blocked on a file that is not regular")
    assert result.returncode == 0, result.stderr
    assert result.stdout == f"Dialect file '{path}' is not a regular file.\n"
