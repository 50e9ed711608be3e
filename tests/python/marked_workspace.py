"""Helpers shared by the navigation and completion tests: marked-up files
written into a workspace, ranges as plain tuples, and analyzers with a
dialect of the test's own."""

import quarn
from conftest import DIALECT
from markup import parse

# An environment "thm" that may refer only to labels of theorems.
THEOREM_REFERENCE = (
    "  - name: thm\n"
    "    description: A reference to a theorem\n"
    "    references:\n"
    "      - meta_key: label\n"
    "        structure_type: zobject\n"
    "        structure_name: Theorem\n"
)


def load(workspace, analyzer, files):
    """Writes the marked-up files, loads the workspace and returns them parsed."""
    marked = {name: parse(text) for name, text in files.items()}
    for name, document in marked.items():
        workspace.write(name, document.text)
    analyzer.load_workspace(workspace.uri())
    return marked


def span(range_):
    """A protocol range as ((line, character), (line, character))."""
    return (range_.start.line, range_.start.character), (range_.end.line, range_.end.character)


def analyzer_with_dialect(folder, text):
    path = folder / "dialect.yaml"
    path.write_text(text)
    engine = quarn.ZantherAnalyzer()
    engine.set_dialect(str(path))
    return engine


def with_environments(entries):
    """The test dialect with more environments listed first."""
    assert "\nenvironments:\n" in DIALECT
    return DIALECT.replace("\nenvironments:\n", "\nenvironments:\n" + entries)
