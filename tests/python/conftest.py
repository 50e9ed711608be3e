import os
import shutil
import tempfile
import sys
import textwrap
from pathlib import Path

import pytest

sys.path.insert(0, os.path.dirname(__file__))

import quarn  # noqa: E402

FIXTURES = Path(__file__).parent / "fixtures"

# A dialect that uses every construct the engine knows about.
DIALECT = textwrap.dedent(
    """\
    name: test
    version_code: 1
    version_name: "1.0"
    description: Test dialect
    implicit_outer_environment: quote
    document_parts:
      - name: Chapter
        description: A chapter
        meta_block:
          optional_fields:
            - name: label
      - name: Section
        description: A section
        meta_block:
          optional_fields:
            - name: label
    zobjects:
      - name: Theorem
        description: A theorem
        meta_block:
          optional_fields:
            - name: label
            - name: see
              references:
                - meta_key: label
    environments:
      - name: ref
        description: A reference to a label
        references:
          - meta_key: label
      - name: emph
        description: Emphasis
      - name: code
        description: Verbatim code
        fragile: true
      - name: proof
        description: A proof
    shorthands:
      hash:
        description: Reference by hash
        references:
          - meta_key: label
      at:
        description: Reference by at
        references:
          - meta_key: label
    """
)


def uri_of(path) -> str:
    return "file://" + str(path)


@pytest.fixture
def dialect_path(tmp_path_factory):
    folder = tmp_path_factory.mktemp("dialect")
    path = folder / "dialect.yaml"
    path.write_text(DIALECT)
    return str(path)


class Workspace:
    """A temporary workspace folder; files are written as text, UTF-8."""

    def __init__(self, root: Path):
        self.root = root

    def write(self, relative: str, text: str) -> Path:
        path = self.root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(text.encode("utf-8"))
        return path

    def path(self, relative: str) -> Path:
        return self.root / relative

    def uri(self, relative: str = "") -> str:
        return uri_of(self.root / relative) if relative else uri_of(self.root)


@pytest.fixture
def workspace():
    # Capitals in the folder's name: paths keep their case from URI to file.
    root = Path(tempfile.mkdtemp(prefix="quarn-Ws-"))
    yield Workspace(root)
    shutil.rmtree(root, ignore_errors=True)


@pytest.fixture
def analyzer(dialect_path):
    engine = quarn.ZantherAnalyzer()
    engine.set_dialect(dialect_path)
    engine.set_token_types(
        ["keyword", "string", "property", "enum", "number", "comment", "type", "modifier", "operator"]
    )
    engine.set_token_modifiers([])
    return engine


def doc(uri: str) -> "quarn.TextDocumentIdentifier":
    return quarn.TextDocumentIdentifier(uri)


def pos(line: int, character: int) -> "quarn.Position":
    return quarn.Position(line, character)
