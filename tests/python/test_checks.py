"""Diagnostics beyond syntax errors: undefined labels, duplicate labels,
missing included files, required and unknown meta fields, unknown types."""

import pytest

import quarn
from conftest import doc
from marked_workspace import analyzer_with_dialect, load, span

W, E, I = quarn.DiagnosticSeverity.Warning, quarn.DiagnosticSeverity.Error, quarn.DiagnosticSeverity.Information

# Chapters need a label; Sections may have one; Theorems may refer to labels.
CHECK_DIALECT = """\
name: check
version_code: 1
version_name: "1"
description: Check dialect
implicit_outer_environment: quote
document_parts:
  - name: Chapter
    description: A chapter
    meta_block:
      required_fields:
        - name: label
      optional_fields:
        - name: author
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
  - name: thm
    description: A reference to a theorem
    references:
      - meta_key: label
        structure_type: zobject
  - name: emph
    description: Emphasis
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


@pytest.fixture
def checker(tmp_path):
    return analyzer_with_dialect(tmp_path, CHECK_DIALECT)


def checked(analyzer, uri):
    return [(span(d.range), d.message, d.severity, d.source) for d in analyzer.check_document(doc(uri))]


# Each case: the document, and for each marked range in order the message and
# severity expected there. Every diagnostic comes from the source "zanther".
CASES = {
    "short-reference": (
        ".Chapter A\n  label: a\n\nSee .ref:[[nowhere]] and .ref:a here.\n",
        [("Undefined label 'nowhere'", W)],
    ),
    "hash-and-at": (
        '.Chapter A\n  label: a\n\nSee "x"#[[gone]], "y"@[[lost]] and "z"#a.\n',
        [("Undefined label 'gone'", W), ("Undefined label 'lost'", W)],
    ),
    "referencing-meta-field": (
        ".Chapter A\n  label: a\n\n.Theorem:\n  see: [[gone]]\n\n  Body.\n",
        [("Undefined label 'gone'", W)],
    ),
    "restricted-target": (
        ".Chapter A\n  label: a\n\n.Theorem:\n  label: t\n\n  See .thm:t and .thm:[[a]].\n",
        [("Undefined label 'a'", W)],
    ),
    "non-ascii-columns": (
        '.Chapter Café\n  label: café\n\nVoilà 🙂 .ref:[[cafè]] and "é"#[[nope]] and .ref:café.\n',
        [("Undefined label 'cafè'", W), ("Undefined label 'nope'", W)],
    ),
    "quoted-values": (
        '.Chapter A\n  label: "q v"\n\n.Theorem:\n  see: "q v"\n\n  Body.\n\n\n.Theorem:\n  see: [[q]]\n\n  B.\n',
        [("Undefined label 'q'", W)],
    ),
    "duplicate-in-one-document": (
        ".Chapter A\n  label: [[dup]]\n\n\n.Section B\n  label: [[dup]]\n",
        [
            ("Duplicate label 'dup': also declared at main.zan:6", W),
            ("Duplicate label 'dup': also declared at main.zan:2", W),
        ],
    ),
    "missing-include": (
        ".include [[missing.zan]]\n\n.include present.zan\n\n\n.Chapter A\n  label: a\n",
        [("Included file 'missing.zan' does not exist", E)],
    ),
    "missing-required-field": (
        ".[[Chapter]] A\n  author: me\n\n\n.[[Chapter]] B\n",
        [("Missing required field 'label'", W), ("Missing required field 'label'", W)],
    ),
    "unknown-field": (
        '.Chapter A\n  label: a\n  [[colour]]: blue\n  [["author"]]: me\n  [[nested]]:\n    deep: 1\n'
        '  [[&k tagged]]: x\n  [[later]]: y\n  [[seq]]:\n    - 1\n  [[none]]:\n\n\n.Chapter B\n  label:\n    deep: b\n',
        [("Unknown field 'colour' for Chapter", I), ("Unknown field '\"author\"' for Chapter", I),
         ("Unknown field 'nested' for Chapter", I), ("Unknown field '&k tagged' for Chapter", I),
         ("Unknown field 'later' for Chapter", I), ("Unknown field 'seq' for Chapter", I),
         ("Unknown field 'none' for Chapter", I)],
    ),
    "unknown-types": (
        ".[[Appendix]] A\n\n.[[Lemma]]:\n\n  Text .[[quux]]:word and \"x\".[[bold]] here.\n\n  .[[box]]:\n\n    In.\n",
        [
            ("Unknown document part type 'Appendix'", W),
            ("Unknown object type 'Lemma'", W),
            ("Unknown environment type 'quux'", W),
            ("Unknown environment type 'bold'", W),
            ("Unknown environment type 'box'", W),
        ],
    ),
    "clean": (".Chapter A\n  label: a\n\nSee .ref:a, .emph:word and \"x\"@a.\n\n.proof:\n\n  Done.\n", []),
    "empty": ("", []),
}


@pytest.mark.parametrize("case", CASES)
def test_diagnostic_cases(workspace, checker, case):
    text, expected = CASES[case]
    files = {"main.zan": text}
    if "present.zan" in text:
        files["present.zan"] = ".Section P\n"
    marked = load(workspace, checker, files)["main.zan"]
    assert len(marked.ranges) == len(expected)
    # The ranges are marked in document order; two on one line keep their order.
    wanted = [(r, message, severity, "zanther") for r, (message, severity) in zip(marked.ranges, expected)]
    assert checked(checker, workspace.uri("main.zan")) == wanted


def test_labels_of_the_whole_project_resolve_and_other_projects_do_not(workspace, checker):
    workspace.write("book/Zanfile", "")
    marked = load(
        workspace,
        checker,
        {
            "book/a.zan": ".Chapter A\n  label: a\n\nSee .ref:b and .ref:[[loose]].\n",
            "book/sub/b.zan": ".Section B\n  label: b\n",
            "loose.zan": ".Section L\n  label: loose\n\nSee .ref:[[a]].\n",
        },
    )
    assert [d[0] for d in checked(checker, workspace.uri("book/a.zan"))] == marked["book/a.zan"].ranges
    assert [d[0] for d in checked(checker, workspace.uri("loose.zan"))] == marked["loose.zan"].ranges


def test_duplicate_in_another_document_names_its_place(workspace, checker):
    load(workspace, checker, {"a.zan": ".Chapter A\n  label: same\n", "sub/b.zan": "\n.Section B\n  label: same\n"})
    messages = [d[1] for d in checked(checker, workspace.uri("a.zan"))]
    assert messages == ["Duplicate label 'same': also declared at sub/b.zan:3"]


def test_the_same_label_in_two_projects_is_no_duplicate(workspace, checker):
    workspace.write("one/Zanfile", "")
    workspace.write("two/Zanfile", "")
    load(workspace, checker, {"one/a.zan": ".Chapter A\n  label: same\n", "two/b.zan": ".Chapter B\n  label: same\n"})
    assert checker.check_document(doc(workspace.uri("one/a.zan"))) == []
    assert checker.check_document(doc(workspace.uri("two/b.zan"))) == []


def test_label_removed_in_another_document(workspace, checker):
    load(workspace, checker, {"a.zan": ".Chapter A\n  label: a\n\nSee .ref:b.\n", "b.zan": ".Section B\n  label: b\n"})
    a, b = doc(workspace.uri("a.zan")), doc(workspace.uri("b.zan"))
    assert checker.check_document(a) == []
    before = checker.labels_version(a)

    checker.document_did_change(b, ".Section B\n  label: c\n")
    assert [d.message for d in checker.check_document(a)] == ["Undefined label 'b'"]
    after = checker.labels_version(a)
    assert after != before

    # Text that leaves the labels alone keeps the version.
    checker.document_did_change(b, ".Section B\n  label: c\n\nMore text.\n")
    assert checker.labels_version(a) == after
    checker.document_did_change(b, ".Section B\n  label: b\n")
    assert checker.check_document(a) == []


def test_deleted_document_takes_its_labels_along(workspace, checker):
    load(workspace, checker, {"a.zan": ".Chapter A\n  label: a\n\nSee .ref:b.\n", "b.zan": ".Section B\n  label: b\n"})
    a = doc(workspace.uri("a.zan"))
    assert checker.check_document(a) == []
    checker.did_delete_files([workspace.uri("b.zan")])
    assert [d.message for d in checker.check_document(a)] == ["Undefined label 'b'"]


def test_syntax_errors_leave_the_checks_working(workspace, checker):
    text = ".Chapter A\n  label: a\n\nSee .ref:gone here.\n\n\n.Theorem\n"
    load(workspace, checker, {"main.zan": text})
    main = doc(workspace.uri("main.zan"))
    assert checker.diagnose(main)
    assert "Undefined label 'gone'" in [d.message for d in checker.check_document(main)]
    [project] = checker.check_project(main)
    syntax = [d.message for d in checker.diagnose(main)]
    assert [d.message for d in project.diagnostics][: len(syntax)] == syntax


def test_check_project_and_workspace_cover_every_document_in_path_order(workspace, checker):
    workspace.write("book/Zanfile", "")
    load(
        workspace,
        checker,
        {
            "book/b.zan": ".Section B\n\nSee .ref:nowhere.\n",
            "book/a.zan": ".Chapter A\n",
            "other.zan": ".Section O\n",
        },
    )
    project = checker.check_project(doc(workspace.uri("book/a.zan")))
    assert [entry.uri for entry in project] == [workspace.uri("book/a.zan"), workspace.uri("book/b.zan")]
    assert [[d.message for d in entry.diagnostics] for entry in project] == [
        ["Missing required field 'label'"],
        ["Undefined label 'nowhere'"],
    ]
    everything = checker.check_workspace()
    assert [entry.uri for entry in everything] == [
        workspace.uri("book/a.zan"), workspace.uri("book/b.zan"), workspace.uri("other.zan")
    ]


def test_unknown_document_gives_nothing(workspace, checker):
    load(workspace, checker, {"main.zan": ".Chapter A\n"})
    unknown = doc(workspace.uri("nowhere.zan"))
    assert checker.check_document(unknown) == []
    assert checker.check_project(unknown) == []
    assert checker.labels_version(unknown) == 0
