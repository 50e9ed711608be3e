"""Go to definition: includes, inline references and referencing meta fields."""

import os

import pytest

import quarn
from conftest import doc, pos
from markup import parse
from marked_workspace import THEOREM_REFERENCE, analyzer_with_dialect, load, span, with_environments

# Labels: a non-ASCII one under a chapter and an ASCII one under a theorem.
LABELS = """\
.Chapter Café
  label: [[café]]


.Theorem:
  label: [[intro]]

  Body.
"""

EMPTY = ("", ((0, 0), (0, 0)))


def definition(analyzer, uri, cursor):
    location = analyzer.go_to_definition(quarn.DefinitionParams(doc(uri), pos(*cursor)))
    return location.uri, span(location.range)


@pytest.mark.parametrize(
    "source, label",
    [
        ('.Section Début\n\nVoilà .ref:ca^fé, then more.\n', 0),
        ('.Section Début\n\nVoilà .ref:^café, then more.\n', 0),
        ('.Section Début\n\nVoilà "x"#in^tro, then more.\n', 1),
        ('.Section Début\n\nVoilà "ü"@intr^o, then more.\n', 1),
        (".Chapter Two\n  see: in^tro\n", 1),
        (".Chapter Two\n  s^ee: intro\n", 1),
        ('.Chapter Two\n  see: "x"\n  see: ca^fé\n', 0),
    ],
    ids=["short-body", "short-type", "hash-end", "at-end", "field-value", "field-key", "second-field"],
)
def test_reference_leads_to_label_in_other_document(workspace, analyzer, source, label):
    marked = load(workspace, analyzer, {"labels.zan": LABELS, "main.zan": source})
    found = definition(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor)
    assert found == (workspace.uri("labels.zan"), marked["labels.zan"].ranges[label])


@pytest.mark.parametrize(
    "source, cursor",
    [
        ('.Section Début\n\nVoilà "y"^@intro, then more.\n', None),
        ('.Section Début\n\nVoilà "y"@intro, then ^more.\n', None),
        ('.Section Début\n\nVoilà .ref:nowhere, then more^.\n', None),
        ('.Section Début\n\nVoilà .ref:nowher^e, then more.\n', None),
        ('.Section Début\n\nVoilà .emph:in^tro, then more.\n', None),
        (".Chapter Two\n  label: in^tro\n", None),
        (".Chapter Two\n  see: nowh^ere\n", None),
        ("^.include labels.zan\n", None),
        (".Section Début\n\nText.\n", (2, 500)),
        (".Section Début\n\nText.\n", (90, 3)),
    ],
    ids=[
        "on-at-sign", "plain-text", "after-environment", "unknown-label", "non-referencing-environment",
        "non-referencing-field", "unknown-field-value", "include-keyword", "past-line-end", "past-document-end",
    ],
)
def test_nothing_to_go_to_gives_the_empty_location(workspace, analyzer, source, cursor):
    marked = load(workspace, analyzer, {"labels.zan": LABELS, "main.zan": source})
    found = definition(analyzer, workspace.uri("main.zan"), cursor or marked["main.zan"].cursor)
    assert found == EMPTY


def test_unknown_document_gives_the_empty_location(workspace, analyzer):
    load(workspace, analyzer, {"labels.zan": LABELS})
    assert definition(analyzer, workspace.uri("missing.zan"), (1, 10)) == EMPTY


@pytest.mark.parametrize("include", ["chapters/one.zan", "chapters/../chapters/./one.zan", "link.zan"])
def test_include_leads_to_the_start_of_the_canonical_file(workspace, analyzer, include):
    workspace.write("a/chapters/one.zan", LABELS)
    os.symlink(workspace.path("a/chapters/one.zan"), workspace.path("a/link.zan"))
    marked = load(workspace, analyzer, {"a/main.zan": f".include {include[:3]}^{include[3:]}\n"})
    found = definition(analyzer, workspace.uri("a/main.zan"), marked["a/main.zan"].cursor)
    assert found == (workspace.uri("a/chapters/one.zan"), ((0, 0), (0, 0)))


def test_include_of_a_missing_file_leads_nowhere(workspace, analyzer):
    marked = load(workspace, analyzer, {"main.zan": ".include gone^.zan\n"})
    assert definition(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor) == EMPTY


REFERRER = '.Section Début\n\nSee "x"#in^tro now.\n'


@pytest.mark.parametrize(
    "referrer, holder, found",
    [
        ("p/a.zan", "p/sub/b.zan", True),
        ("p/a.zan", "q/b.zan", False),
        ("p/a.zan", "b.zan", False),
        ("a.zan", "p/b.zan", False),
        ("a.zan", "r/b.zan", True),
    ],
    ids=["same-project", "other-project", "outside-to-project", "project-to-outside", "both-outside"],
)
def test_labels_are_searched_in_the_referrers_project_only(workspace, analyzer, referrer, holder, found):
    workspace.write("p/Zanfile", "")
    workspace.write("q/Zanfile", "")
    marked = load(workspace, analyzer, {referrer: REFERRER, holder: LABELS})
    result = definition(analyzer, workspace.uri(referrer), marked[referrer].cursor)
    assert result == ((workspace.uri(holder), marked[holder].ranges[1]) if found else EMPTY)


def test_label_held_by_two_documents_resolves_to_one_of_them(workspace, analyzer):
    marked = load(workspace, analyzer, {"a.zan": LABELS, "b.zan": LABELS, "main.zan": REFERRER})
    uri, range_ = definition(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor)
    assert (uri, range_) in {(workspace.uri(n), marked[n].ranges[1]) for n in ("a.zan", "b.zan")}


def test_label_in_the_requesting_document_itself(workspace, analyzer):
    source = '.Chapter Café\n  label: [[intro]]\n\nSee "x"#in^tro now.\n'
    marked = load(workspace, analyzer, {"main.zan": source})
    found = definition(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor)
    assert found == (workspace.uri("main.zan"), marked["main.zan"].ranges[0])


@pytest.mark.parametrize(
    "label, reference, found",
    [('"q"', '"q"', True), ('"q"', "q", False), ("q", '"q"', False), ("'q'", "'q'", True), ("'q'", '"q"', False)],
)
def test_quoted_labels_match_only_with_the_same_quotes(workspace, analyzer, label, reference, found):
    marked = load(
        workspace,
        analyzer,
        {"labels.zan": f".Chapter One\n  label: [[{label}]]\n", "main.zan": f".Chapter Two\n  see: ^{reference}\n"},
    )
    result = definition(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor)
    assert result == ((workspace.uri("labels.zan"), marked["labels.zan"].ranges[0]) if found else EMPTY)


@pytest.fixture
def restricted(tmp_path):
    return analyzer_with_dialect(tmp_path, with_environments(THEOREM_REFERENCE))


@pytest.mark.parametrize("target, label", [("intro", 1), ("café", None)], ids=["theorem-label", "chapter-label"])
def test_structure_restriction_limits_the_labels_found(workspace, restricted, target, label):
    source = f".Section Début\n\nSee .thm:^{target} now.\n"
    marked = load(workspace, restricted, {"labels.zan": LABELS, "main.zan": source})
    result = definition(restricted, workspace.uri("main.zan"), marked["main.zan"].cursor)
    assert result == (EMPTY if label is None else (workspace.uri("labels.zan"), marked["labels.zan"].ranges[label]))


def test_definition_follows_a_changed_document(workspace, analyzer):
    marked = load(workspace, analyzer, {"labels.zan": LABELS, "main.zan": REFERRER})
    changed = parse('.Chapter X\n  label: [[intro]]\n')
    analyzer.document_did_change(doc(workspace.uri("labels.zan")), changed.text)
    found = definition(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor)
    assert found == (workspace.uri("labels.zan"), changed.ranges[0])
