"""Completion at the trigger characters "#", "@", ":" and "."."""

import gc
import os
import weakref
from collections import Counter

import pytest

import quarn
from conftest import DIALECT, doc, pos
from markup import parse
from marked_workspace import analyzer_with_dialect, load

LABELS = '.Chapter Café\n  label: café\n\n\n.Theorem:\n  label: "quoted"\n  see: café\n\n  Body .ref:café here.\n'
MORE = ".Section Plus\n  label: plus\n  title: not-a-label\n"
MAIN = ".Section Début\n  label: début\n\nVoilà café .ref:^café and .emph:x here.\n"
PROJECT_LABELS = ["café", '"quoted"', "plus", "début"]


def complete(analyzer, uri, cursor, trigger, kind=quarn.CompletionTriggerKind.TriggerCharacter):
    context = quarn.CompletionContext(kind, trigger)
    return analyzer.complete(quarn.CompletionParams(doc(uri), pos(*cursor), context))


def label_items(items):
    assert all(i.kind is None and i.insertText is None and i.insertTextFormat is None for i in items)
    return Counter(i.label for i in items)


def snippet_choices(insert_text):
    """The names offered by an include snippet, with the choice escapes undone."""
    prefix, suffix = "include ${1|", "|}"
    assert insert_text.startswith(prefix) and insert_text.endswith(suffix), insert_text
    names, name, escaped = [], "", False
    for character in insert_text[len(prefix) : -len(suffix)]:
        if escaped:
            name, escaped = name + character, False
        elif character == "\\":
            escaped = True
        elif character == ",":
            names, name = names + [name], ""
        elif character == "|":
            pytest.fail(f"unescaped '|' in {insert_text!r}")
        else:
            name += character
    return names + [name]


@pytest.mark.parametrize("trigger", ["#", "@"])
def test_shorthands_offer_every_label_of_the_project(workspace, analyzer, trigger):
    workspace.write("other/Zanfile", "")
    workspace.write("other/far.zan", ".Section Far\n  label: far\n")
    marked = load(workspace, analyzer, {"labels.zan": LABELS, "sub/more.zan": MORE, "main.zan": MAIN})
    items = complete(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor, trigger)
    assert label_items(items) == Counter(PROJECT_LABELS)


def test_shorthand_without_references_offers_nothing(workspace, tmp_path):
    head, at_shorthand = DIALECT.split("  at:\n")
    assert "references" in at_shorthand
    engine = analyzer_with_dialect(tmp_path, head + "  at:\n    description: Reference by at\n")
    marked = load(workspace, engine, {"labels.zan": LABELS, "main.zan": MAIN})
    uri, cursor = workspace.uri("main.zan"), marked["main.zan"].cursor
    assert complete(engine, uri, cursor, "@") == []
    assert label_items(complete(engine, uri, cursor, "#")) == Counter(["café", '"quoted"', "début"])


@pytest.mark.parametrize(
    "line, expected",
    [
        ("Voilà café .ref:^café here.", PROJECT_LABELS),
        ("Voilà 🙂 .ref:^x here.", PROJECT_LABELS),
        ("Voilà .ref:café and .ref:^x.", PROJECT_LABELS),
        ("Voilà .emph:^x here.", []),
        ("Voilà .ref^:x here.", PROJECT_LABELS),
        ("Voilà .ref:x h^ere.", []),
        ("Plain^ text here.", []),
    ],
    ids=["after-type", "after-astral", "second-environment", "type-without-references", "on-colon", "in-text",
         "no-environment"],
)
def test_colon_offers_the_labels_of_the_type_before_it(workspace, analyzer, line, expected):
    main = f".Section Début\n  label: début\n\n{line}\n"
    marked = load(workspace, analyzer, {"labels.zan": LABELS, "sub/more.zan": MORE, "main.zan": main})
    items = complete(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor, ":")
    assert label_items(items) == Counter(expected)


def test_labels_are_repeated_as_often_as_they_are_found(workspace, analyzer):
    marked = load(workspace, analyzer, {"a.zan": MORE, "b.zan": MORE, "main.zan": ".Section X\n\nA .ref:^y b.\n"})
    items = complete(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor, ":")
    assert label_items(items) == Counter({"plus": 2})


def test_every_item_is_an_object_of_its_own(workspace, analyzer):
    """Items are made afresh for each answer: changing or dropping those of
    one answer touches no other, a dropped item is freed, and an item kept
    outlives the list and the other items of its answer."""
    marked = load(workspace, analyzer, {"labels.zan": LABELS, "sub/more.zan": MORE, "main.zan": MAIN})
    first = complete(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor, "#")
    second = complete(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor, "#")
    assert [type(item) for item in first] == [quarn.CompletionItem] * len(PROJECT_LABELS)
    assert len({id(item) for item in first + second}) == 2 * len(PROJECT_LABELS)
    for item in first:
        item.label, item.kind, item.insertText = "changed", quarn.CompletionItemKind.Text, "x"
    assert label_items(second) == Counter(PROJECT_LABELS)
    assert [item.label for item in first] == ["changed"] * len(PROJECT_LABELS)
    dropped = weakref.ref(first[0])
    del first
    gc.collect()
    assert dropped() is None
    kept = second[-1]
    label, kind = kept.label, kept.kind
    del second
    gc.collect()
    assert (kept.label, kept.kind) == (label, kind)
    kept.label = "renamed"
    assert kept.label == "renamed"


MAIN_WITH_INCLUDE = ".include ^one.zan\n\n\n.Chapter Main\n  label: m\n\nA para^graph here.\n\n\n.Theorem:\n\n  Ins^ide.\n"


@pytest.mark.parametrize(
    "cursor_index, offered",
    [(0, True), (1, False), (2, False)],
    ids=["include-line", "paragraph", "object"],
)
def test_dot_offers_an_include_outside_blocks_and_objects(workspace, analyzer, cursor_index, offered):
    main = parse(MAIN_WITH_INCLUDE)
    workspace.write("a/main.zan", main.text)
    load(workspace, analyzer, {"a/one.zan": MORE, "b/two.zan": MORE, "a/c/three.zan": MORE})
    items = complete(analyzer, workspace.uri("a/main.zan"), main.cursors[cursor_index], ".")
    if not offered:
        assert items == []
        return
    [item] = items
    assert (item.label, item.kind, item.insertTextFormat) == (".include", quarn.CompletionItemKind.Snippet,
                                                              quarn.InsertTextFormat.Snippet)
    assert Counter(snippet_choices(item.insertText)) == Counter(["main.zan", "one.zan", "../b/two.zan", "c/three.zan"])


def test_include_choices_follow_the_project_order(workspace, analyzer):
    # The order is the registry's, the same for every document of a project.
    files = {f"{name}.zan": MORE for name in "abcdefg"}
    load(workspace, analyzer, files)
    orders = {tuple(snippet_choices(complete(analyzer, workspace.uri(n), (0, 1), ".")[0].insertText)) for n in files}
    assert len(orders) == 1 and sorted(orders.pop()) == sorted(files)


def test_include_choices_stay_in_the_project(workspace, analyzer):
    workspace.write("p/Zanfile", "")
    load(workspace, analyzer, {"p/main.zan": MORE, "p/x/one.zan": MORE, "q/two.zan": MORE, "three.zan": MORE})
    [item] = complete(analyzer, workspace.uri("p/main.zan"), (0, 1), ".")
    assert Counter(snippet_choices(item.insertText)) == Counter(["main.zan", "x/one.zan"])


def test_file_names_that_hold_choice_delimiters_are_escaped(workspace, analyzer):
    names = ["a,b.zan", "p|q.zan", "back\\slash.zan", "main.zan"]
    load(workspace, analyzer, {name: MORE for name in names})
    [item] = complete(analyzer, workspace.uri("main.zan"), (0, 1), ".")
    assert "a\\,b.zan" in item.insertText and "p\\|q.zan" in item.insertText
    assert "back\\\\slash.zan" in item.insertText
    assert Counter(snippet_choices(item.insertText)) == Counter(names)


def test_include_choices_from_a_folder_behind_a_link_loop(workspace, analyzer):
    """A document opened under a folder link that loops cannot be resolved:
    its path is taken as written and the other documents are still offered."""
    load(workspace, analyzer, {"main.zan": MORE})
    os.symlink(workspace.path("loop"), workspace.path("loop"))
    looped = workspace.uri("loop/a.zan")
    analyzer.open_document(doc(looped))
    [item] = complete(analyzer, looped, (0, 0), ".")
    assert Counter(snippet_choices(item.insertText)) == Counter(["../main.zan", "a.zan"])


@pytest.mark.parametrize(
    "kind, trigger",
    [
        (quarn.CompletionTriggerKind.Invoked, None),
        (quarn.CompletionTriggerKind.Invoked, "#"),
        (quarn.CompletionTriggerKind.TriggerForIncompleteCompletions, "#"),
        (quarn.CompletionTriggerKind.TriggerCharacter, None),
        (quarn.CompletionTriggerKind.TriggerCharacter, "##"),
        (quarn.CompletionTriggerKind.TriggerCharacter, "é"),
        (quarn.CompletionTriggerKind.TriggerCharacter, "!"),
        (quarn.CompletionTriggerKind.TriggerCharacter, ""),
    ],
)
def test_only_the_four_typed_characters_complete(workspace, analyzer, kind, trigger):
    marked = load(workspace, analyzer, {"labels.zan": LABELS, "main.zan": MAIN})
    assert complete(analyzer, workspace.uri("main.zan"), marked["main.zan"].cursor, trigger, kind) == []


def test_completion_without_a_context_is_empty(workspace, analyzer):
    marked = load(workspace, analyzer, {"labels.zan": LABELS, "main.zan": MAIN})
    params = quarn.CompletionParams(doc(workspace.uri("main.zan")), pos(*marked["main.zan"].cursor), None)
    assert analyzer.complete(params) == []


@pytest.mark.parametrize("trigger", ["#", "@", ":", "."])
@pytest.mark.parametrize("cursor", [(0, 1), (3, 900), (900, 0)], ids=["start", "past-line-end", "past-document-end"])
def test_unknown_documents_and_far_positions_do_not_fail(workspace, analyzer, trigger, cursor):
    load(workspace, analyzer, {"labels.zan": LABELS, "main.zan": MAIN})
    assert complete(analyzer, workspace.uri("unknown.zan"), cursor, trigger) == []
    complete(analyzer, workspace.uri("main.zan"), cursor, trigger)
