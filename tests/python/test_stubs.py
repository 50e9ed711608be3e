"""The type stubs installed with the module (the quarn-stubs package): mypy
finds them for `import quarn`, accepts correct use of the engine and rejects
the mistakes a type checker should catch."""

import re
import subprocess
import sys
import sysconfig
import textwrap
from pathlib import Path

import pytest

import quarn

PREAMBLE = textwrap.dedent(
    """\
    import quarn

    engine = quarn.ZantherAnalyzer()
    doc = quarn.TextDocumentIdentifier("file:///w/main.zan")
    here = quarn.Position(3, 12)
    params = quarn.CompletionParams(doc, here, None)
    """
)

CORRECT_USE = textwrap.dedent(
    """\
    engine.set_dialect("/w/dialect.yaml")
    engine.set_token_types(["keyword", "string"])
    engine.load_workspace("file:///w")
    engine.load_workspace("file:///w", lambda loaded, total: print(loaded / total))
    engine.document_did_change(doc, ".Section A\\n")
    text: str = engine.hover(quarn.TextDocumentPositionParams(doc, here))
    target: quarn.Location = engine.go_to_definition(quarn.DefinitionParams(doc, here))
    line: int = target.range.start.line
    if params.context is not None:
        kind: quarn.CompletionTriggerKind = params.context.trigger_kind
    params.context = quarn.CompletionContext(quarn.TriggerCharacter, "#")
    items: list[quarn.CompletionItem] = engine.complete(params)
    snippets = [item.insertText for item in items if item.kind == quarn.CompletionItemKind.Snippet]
    edit = engine.rename(quarn.RenameParams(doc, here, "new-label"))
    for uri, edits in edit.changes.items():
        first: str = edits[0].new_text
    edit.add_change("file:///w/other.zan", quarn.TextEdit(target.range, "x"))
    moves = engine.rename_files([("file:///w/a.zan", "file:///w/b.zan")])
    found: list[quarn.Location] = engine.references(quarn.ReferenceParams(doc, here, True))
    errors = [d.message for d in engine.diagnose(doc) if d.severity == quarn.DiagnosticSeverity.Error]
    folds = [(r.start_line, r.kind) for r in engine.folding_ranges(doc)]
    tokens: list[int] = engine.semantic_tokens(doc)
    value: int = quarn.Snippet.value
    """
)

# One mistake per file, each with the error code mypy must report on it.
MISTAKES = [
    ("engine.hover(doc)", "arg-type"),
    ("count: int = engine.hover(quarn.TextDocumentPositionParams(doc, here))", "assignment"),
    ('quarn.Position("3", 12)', "arg-type"),
    ("params.context.trigger_kind", "union-attr"),
    ('quarn.CompletionItem("x", kind=quarn.InsertTextFormat.Snippet)', "arg-type"),
    ("engine.load_workspace()", "call-overload"),
    ('engine.did_delete_files("file:///w/a.zan")', "arg-type"),
    ("quarn.Hover", "attr-defined"),
]


def installed():
    purelib = Path(sysconfig.get_paths()["platlib"]).resolve()
    return Path(quarn.__file__).resolve().parent == purelib


@pytest.fixture(scope="module")
def mypy_errors(tmp_path_factory):
    """{file name: [(line, code)]} for the correct script and every mistake,
    from one mypy run against the installed packages."""
    if not installed():
        pytest.skip("the stubs are checked against the installed package (make install)")
    folder = tmp_path_factory.mktemp("typed")
    files = {"correct_use.py": PREAMBLE + CORRECT_USE}
    for index, (mistake, _) in enumerate(MISTAKES):
        files[f"mistake_{index}.py"] = PREAMBLE + mistake + "\n"
    for name, text in files.items():
        (folder / name).write_text(text)
    result = subprocess.run(
        [sys.executable, "-m", "mypy", "--strict", "--cache-dir", str(folder / "cache"), *files],
        cwd=folder,
        capture_output=True,
        text=True,
        timeout=300,
    )
    errors = {name: [] for name in files}
    for name, line, code in re.findall(r"^(\S+\.py):(\d+): error: .*\[([\w-]+)\]$", result.stdout, re.M):
        errors[name].append((int(line), code))
    return errors, result.stdout


def test_correct_use_passes(mypy_errors):
    errors, output = mypy_errors
    assert errors["correct_use.py"] == [], output


@pytest.mark.parametrize("index", range(len(MISTAKES)), ids=[m for m, _ in MISTAKES])
def test_mistake_is_reported(mypy_errors, index):
    errors, output = mypy_errors
    mistake_line = PREAMBLE.count("\n") + 1
    assert errors[f"mistake_{index}.py"] == [(mistake_line, MISTAKES[index][1])], output
