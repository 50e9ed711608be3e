"""`zanther-ls check` run as a subprocess on copies of examples/: its output
lines, its summary, its JSON and its exit status."""

from __future__ import annotations

import json
import os
import pty
import shutil
import subprocess
import sys

import pytest
from conftest import EXAMPLES

BROKEN = [
    'broken/chapters/inline.zan:4:9: error: This formula is never closed; a formula ends with a "$" in the same'
    " paragraph. [quotes-and-maths]",
    'broken/chapters/layout.zan:5:9: error: The object name "Theorem" needs a colon after it. [colons]',
    "broken/chapters/one.zan:8:10: warning: Duplicate label 'thm-twice': also declared at main.zan:20",
    "broken/chapters/one.zan:16:1: error: This quote is never closed; a quoted stretch ends with a closing quote"
    ' followed by "." and a name, by "@" and a label, or by "#" and a label. [quotes-and-maths]',
    "broken/chapters/spacing.zan:7:1: error: A part header needs two blank lines before it; there is only one."
    " [blank-lines]",
    "broken/main.zan:4:10: error: Included file 'chapters/missing.zan' does not exist",
    "broken/main.zan:7:2: warning: Missing required field 'label'",
    "broken/main.zan:10:26: warning: Undefined label 'thm-nowhere'",
    "broken/main.zan:10:56: warning: Undefined label 'nowhere'",
    "broken/main.zan:13:2: warning: Unknown object type 'Lemma'",
    "broken/main.zan:16:54: warning: Unknown environment type 'bold'",
    "broken/main.zan:20:10: warning: Duplicate label 'thm-twice': also declared at chapters/one.zan:8",
    "broken/main.zan:21:3: info: Unknown field 'colour' for Theorem",
    "5 documents checked: 5 errors, 7 warnings, 1 info, 0 hints",
]


def check(cwd, *arguments, stderr=subprocess.PIPE):
    """Runs the command in `cwd`, with this checkout's zanther_ls."""
    source = str(EXAMPLES.parent)
    environment = dict(os.environ, PYTHONPATH=os.pathsep.join(filter(None, [source, os.environ.get("PYTHONPATH")])))
    return subprocess.run(
        [sys.executable, "-m", "zanther_ls", "check", *arguments],
        cwd=cwd,
        env=environment,
        stdout=subprocess.PIPE,
        stderr=stderr,
        text=True,
        timeout=60,
    )


@pytest.fixture
def copies(root):
    """examples/ copied: root/workspace, root/broken and root/dialect.yaml,
    which the command finds above either folder."""
    shutil.copytree(EXAMPLES / "workspace", root / "workspace")
    shutil.copytree(EXAMPLES / "broken", root / "broken")
    shutil.copy(EXAMPLES / "dialect.yaml", root / "dialect.yaml")
    return root


def test_sample_workspace_is_clean(copies):
    done = check(copies, "workspace")
    assert (done.returncode, done.stdout.splitlines(), done.stderr) == (
        0, ["4 documents checked: 0 errors, 0 warnings, 0 infos, 0 hints"], ""
    )


def test_every_kind_of_problem_in_compiler_format(copies):
    done = check(copies, "broken")
    assert done.returncode == 1
    assert done.stdout.splitlines() == BROKEN


def test_a_reference_typed_up_to_its_at_sign_leaves_the_labels_below_defined(copies):
    """`"a lemma"@` typed before its label, four lines above the meta block that
    declares thm-main, which the rest of the paragraph refers to: the missing
    label is the one problem."""
    proofs = copies / "workspace" / "book" / "chapters" / "proofs.zan"
    text = proofs.read_text(encoding="utf-8")
    assert text.splitlines()[7] == "  label: thm-main"
    proofs.write_text(text.replace("This chapter proves ", 'This chapter proves "a lemma"@ and ', 1), encoding="utf-8")
    done = check(copies, "workspace")
    assert (done.returncode, done.stdout.splitlines()) == (
        1,
        [
            'workspace/book/chapters/proofs.zan:4:30: error: A label is missing after "@"; the label follows it'
            ' directly, as in "text"@label. [labels-and-short-environments]',
            "4 documents checked: 1 error, 0 warnings, 0 infos, 0 hints",
        ],
    )


def test_a_copy_broken_by_hand(copies):
    intro = copies / "workspace" / "book" / "chapters" / "intro.zan"
    intro.write_text(intro.read_text(encoding="utf-8").replace("label: intro", "label: opening"), encoding="utf-8")
    # Warnings alone leave the status at 0.
    done = check(copies, "workspace")
    assert done.returncode == 0
    assert done.stdout.splitlines() == [
        "workspace/book/main.zan:11:25: warning: Undefined label 'intro'",
        "4 documents checked: 0 errors, 1 warning, 0 infos, 0 hints",
    ]
    (copies / "workspace" / "book" / "chapters" / "proofs.zan").unlink()
    done = check(copies, "workspace")
    assert done.returncode == 1
    assert "workspace/book/main.zan:4:10: error: Included file 'chapters/proofs.zan' does not exist" in done.stdout


def test_columns_count_characters(copies):
    # "Über 🙂 .ref:" is 12 characters but 13 UTF-16 code units long.
    (copies / "workspace" / "notes" / "ideas.zan").write_text(
        ".Section Idées\n  label: ideas\n\nÜber 🙂 .ref:nowhere.\n", encoding="utf-8"
    )
    done = check(copies, "workspace/notes")
    assert done.stdout.splitlines()[0] == "workspace/notes/ideas.zan:4:13: warning: Undefined label 'nowhere'"


def test_paths_are_shown_as_on_disk(copies):
    (copies / "workspace" / "notes" / "50% é #1?.zan").write_text(
        ".Section Idées\n  label: other\n\nÜber 🙂 .ref:nowhere.\n", encoding="utf-8"
    )
    done = check(copies, "workspace/notes")
    assert done.stdout.splitlines()[0] == "workspace/notes/50% é #1?.zan:4:13: warning: Undefined label 'nowhere'"


def test_json_output(copies):
    done = check(copies, "--format", "json", "--dialect", str(copies / "dialect.yaml"), str(copies / "broken"))
    assert done.returncode == 1
    report = json.loads(done.stdout)
    assert report["summary"] == {"documents": 5, "errors": 5, "warnings": 7, "infos": 1, "hints": 0}
    by_place = {(d["path"], d["line"]): d for d in report["diagnostics"]}
    assert by_place["broken/chapters/one.zan", 8] == {
        "path": "broken/chapters/one.zan",
        "line": 8,
        "column": 10,
        "end_line": 8,
        "end_column": 19,
        "severity": "warning",
        "message": "Duplicate label 'thm-twice': also declared at main.zan:20",
        "code": None,
    }
    # A syntax slip comes with its kind, the syntax guide's section.
    assert by_place["broken/chapters/layout.zan", 5]["code"] == "colons"


@pytest.mark.parametrize(
    "arguments, message",
    [
        (["nowhere"], "zanther-ls check: nowhere: no such folder"),
        (["--dialect", "missing.yaml", "workspace"], "zanther-ls check: missing.yaml: the dialect could not be loaded"),
        (["--dialect", "workspace/book/main.zan", "workspace"], "the dialect could not be loaded"),
    ],
    ids=["missing-folder", "missing-dialect", "not-a-dialect"],
)
def test_bad_input_exits_with_2(copies, arguments, message):
    done = check(copies, *arguments)
    assert done.returncode == 2
    assert message in done.stderr
    assert done.stdout == ""


def test_without_a_dialect_file_the_shipped_dialect_is_used(root):
    (root / "w").mkdir()
    (root / "w" / "a.zan").write_text(".Chapter A\n  label: a\n\nSee .ref:a.\n", encoding="utf-8")
    done = check(root, "w")
    assert (done.returncode, done.stdout.splitlines()[-1]) == (0, "1 document checked: 0 errors, 0 warnings, 0 infos, 0 hints")


def test_progress_bar_only_on_a_terminal(root):
    (root / "many").mkdir()
    for number in range(120):
        (root / "many" / f"d{number}.zan").write_text(f".Section S\n  label: l{number}\n", encoding="utf-8")
    assert "Loading" not in check(root, "many").stderr  # a pipe: no bar

    leader, follower = pty.openpty()
    done = check(root, "many", stderr=follower)
    os.close(follower)
    shown = b""
    while True:
        try:
            chunk = os.read(leader, 4096)
        except OSError:
            break
        if not chunk:
            break
        shown += chunk
    os.close(leader)
    assert done.returncode == 0
    assert b"Loading 120/120 documents [" in shown
    assert done.stdout.splitlines() == ["120 documents checked: 0 errors, 0 warnings, 0 infos, 0 hints"]
