"""Protocol records and enumerations as the host sees them: constructors,
fields, views into owners, containers, enumeration members and refusals."""

import gc

import pytest

import quarn
from quarn import (
    CompletionContext,
    CompletionItem,
    CompletionItemKind,
    CompletionParams,
    CompletionTriggerKind,
    DefinitionParams,
    Diagnostic,
    DiagnosticSeverity,
    InsertTextFormat,
    Location,
    Position,
    Range,
    ReferenceParams,
    RenameParams,
    TextDocumentIdentifier,
    TextDocumentPositionParams,
    TextEdit,
    WorkspaceEdit,
)

URI = "file:///w/a.zan"

# Field names of each record, in declaration order; derived records list
# their base's fields first.
FIELDS = {
    "Position": ("line", "character"),
    "Range": ("start", "end"),
    "Location": ("uri", "range"),
    "TextDocumentIdentifier": ("uri",),
    "TextDocumentPositionParams": ("text_document", "position"),
    "DefinitionParams": ("text_document", "position"),
    "CompletionContext": ("trigger_kind", "trigger_character"),
    "CompletionParams": ("text_document", "position", "context"),
    "CompletionItem": ("label", "kind", "insertTextFormat", "insertText"),
    "ReferenceParams": ("text_document", "position", "include_declaration"),
    "RenameParams": ("text_document", "position", "new_name"),
    "TextEdit": ("range", "new_text"),
    "Diagnostic": ("range", "message", "source", "severity"),
    "FoldingRange": ("start_line", "start_character", "end_line", "end_character", "kind"),
}


def plain(value):
    """A record as nested tuples of its fields; other values as they are."""
    fields = FIELDS.get(type(value).__name__)
    if fields is None:
        return value
    return tuple(plain(getattr(value, name)) for name in fields)


def ident():
    return TextDocumentIdentifier(URI)


def span(a, b, c, d):
    return Range(Position(a, b), Position(c, d))


@pytest.mark.parametrize(
    "make, expected",
    [
        pytest.param(lambda: Position(1, 2), (1, 2), id="Position"),
        pytest.param(lambda: Position(0, 4294967295), (0, 4294967295), id="Position-max-column"),
        pytest.param(lambda: span(1, 2, 3, 4), ((1, 2), (3, 4)), id="Range"),
        pytest.param(lambda: Location(URI, span(0, 1, 2, 3)), (URI, ((0, 1), (2, 3))), id="Location"),
        pytest.param(ident, (URI,), id="TextDocumentIdentifier"),
        pytest.param(
            lambda: TextDocumentPositionParams(ident(), Position(5, 6)), ((URI,), (5, 6)), id="PositionParams"
        ),
        pytest.param(lambda: DefinitionParams(ident(), Position(1, 2)), ((URI,), (1, 2)), id="DefinitionParams"),
        pytest.param(
            lambda: CompletionContext(CompletionTriggerKind.TriggerCharacter, "#"),
            (CompletionTriggerKind.TriggerCharacter, "#"),
            id="CompletionContext",
        ),
        pytest.param(
            lambda: CompletionContext(CompletionTriggerKind.Invoked, None),
            (CompletionTriggerKind.Invoked, None),
            id="CompletionContext-no-character",
        ),
        pytest.param(
            lambda: CompletionParams(ident(), Position(0, 1), CompletionContext(quarn.TriggerCharacter, "@")),
            ((URI,), (0, 1), (CompletionTriggerKind.TriggerCharacter, "@")),
            id="CompletionParams",
        ),
        pytest.param(
            lambda: CompletionParams(ident(), Position(0, 1), None), ((URI,), (0, 1), None), id="CompletionParams-none"
        ),
        pytest.param(lambda: CompletionItem("x"), ("x", None, None, None), id="CompletionItem-label-only"),
        pytest.param(
            lambda: CompletionItem("x", insertText="y"), ("x", None, None, "y"), id="CompletionItem-insertText-only"
        ),
        pytest.param(
            lambda: CompletionItem("x", CompletionItemKind.Snippet, InsertTextFormat.Snippet, "${1}"),
            ("x", CompletionItemKind.Snippet, InsertTextFormat.Snippet, "${1}"),
            id="CompletionItem-positional",
        ),
        pytest.param(
            lambda: CompletionItem(
                insertTextFormat=InsertTextFormat.PlainText, label="x", kind=CompletionItemKind.Text
            ),
            ("x", CompletionItemKind.Text, InsertTextFormat.PlainText, None),
            id="CompletionItem-keywords",
        ),
        pytest.param(
            lambda: ReferenceParams(ident(), Position(2, 3), True), ((URI,), (2, 3), True), id="ReferenceParams"
        ),
        pytest.param(lambda: RenameParams(ident(), Position(2, 3), "new"), ((URI,), (2, 3), "new"), id="RenameParams"),
        pytest.param(lambda: TextEdit(span(0, 0, 0, 1), "é"), (((0, 0), (0, 1)), "é"), id="TextEdit"),
        pytest.param(
            lambda: Diagnostic(span(1, 0, 1, 2), "msg", "src", DiagnosticSeverity.Warning),
            (((1, 0), (1, 2)), "msg", "src", DiagnosticSeverity.Warning),
            id="Diagnostic",
        ),
    ],
)
def test_constructor_stores_arguments_in_field_order(make, expected):
    assert plain(make()) == expected


def test_new_workspace_edit_has_no_changes():
    assert WorkspaceEdit().changes == {}


@pytest.mark.parametrize("cls", [DefinitionParams, CompletionParams, ReferenceParams, RenameParams])
def test_derived_params_are_position_params_with_writable_base_fields(cls):
    assert issubclass(cls, TextDocumentPositionParams)
    extra = {CompletionParams: (None,), ReferenceParams: (False,), RenameParams: ("n",)}.get(cls, ())
    params = cls(ident(), Position(1, 2), *extra)
    params.position = Position(7, 8)
    params.text_document = TextDocumentIdentifier("file:///other.zan")
    assert plain(params.position) == (7, 8)
    assert params.text_document.uri == "file:///other.zan"


@pytest.mark.parametrize(
    "make, owner_path",
    [
        pytest.param(lambda: span(1, 2, 3, 4), ("end",), id="Range.end"),
        pytest.param(lambda: Location(URI, span(1, 2, 3, 4)), ("range", "start"), id="Location.range.start"),
        pytest.param(
            lambda: TextDocumentPositionParams(ident(), Position(1, 2)), ("position",), id="PositionParams.position"
        ),
        pytest.param(lambda: RenameParams(ident(), Position(1, 2), "n"), ("position",), id="RenameParams.position"),
        pytest.param(lambda: TextEdit(span(1, 2, 3, 4), "t"), ("range", "end"), id="TextEdit.range.end"),
        pytest.param(
            lambda: Diagnostic(span(1, 2, 3, 4), "m", "s", quarn.Error), ("range", "start"), id="Diagnostic.range"
        ),
    ],
)
def test_record_field_is_a_view_that_keeps_its_owner_alive(make, owner_path):
    owner = make()
    view = owner
    for name in owner_path:
        view = getattr(view, name)
    view.line = 3
    view.character = 9
    nested = owner
    for name in owner_path:
        nested = getattr(nested, name)
    assert plain(nested) == (3, 9)

    del owner, nested
    gc.collect()
    view.line = 11
    assert plain(view) == (11, 9)


def test_views_of_identifier_and_completion_context():
    params = CompletionParams(ident(), Position(0, 0), CompletionContext(quarn.Invoked, None))
    params.text_document.uri = "file:///b.zan"
    context = params.context
    context.trigger_character = "."
    context.trigger_kind = CompletionTriggerKind.TriggerCharacter
    assert plain(params) == (("file:///b.zan",), (0, 0), (CompletionTriggerKind.TriggerCharacter, "."))
    del params
    gc.collect()
    assert context.trigger_character == "."


def test_writing_a_field_stores_a_copy():
    start = Position(1, 1)
    edit = TextEdit(Range(start, start), "x")
    start.line = 5  # the constructor copied it
    replacement = Position(2, 2)
    edit.range.end = replacement
    replacement.line = 6  # the assignment copied it
    assert plain(edit.range) == ((1, 1), (2, 2))


@pytest.mark.parametrize(
    "record, name, value",
    [
        pytest.param(lambda: CompletionItem("x"), "kind", CompletionItemKind.Snippet, id="item-kind"),
        pytest.param(lambda: CompletionItem("x"), "insertTextFormat", InsertTextFormat.Snippet, id="item-format"),
        pytest.param(lambda: CompletionItem("x"), "insertText", "text", id="item-text"),
        pytest.param(lambda: CompletionContext(quarn.Invoked, None), "trigger_character", "#", id="trigger-character"),
        pytest.param(
            lambda: CompletionParams(ident(), Position(0, 0), None),
            "context",
            CompletionContext(quarn.TriggerCharacter, ":"),
            id="completion-context",
        ),
    ],
)
def test_optional_field_reads_and_writes_none(record, name, value):
    instance = record()
    assert getattr(instance, name) is None
    setattr(instance, name, value)
    assert plain(getattr(instance, name)) == plain(value)
    setattr(instance, name, None)
    assert getattr(instance, name) is None


@pytest.mark.parametrize(
    "make, name, value",
    [
        pytest.param(lambda: ReferenceParams(ident(), Position(0, 0), True), "include_declaration", False, id="ref"),
        pytest.param(lambda: RenameParams(ident(), Position(0, 0), "a"), "new_name", "b", id="rename"),
    ],
)
def test_constructor_only_fields_cannot_be_written(make, name, value):
    params = make()
    before = getattr(params, name)
    with pytest.raises(AttributeError):
        setattr(params, name, value)
    assert getattr(params, name) == before


def edits_of(edit):
    return {uri: [(plain(e.range), e.new_text) for e in edits] for uri, edits in edit.changes.items()}


def test_add_change_appends_copies_in_call_order_per_uri():
    edit = WorkspaceEdit()
    first = TextEdit(span(0, 0, 0, 1), "one")
    edit.add_change("file:///a.zan", first)
    edit.add_change("file:///b.zan", TextEdit(span(1, 0, 1, 1), "other"))
    edit.add_change("file:///a.zan", TextEdit(span(0, 0, 0, 1), "one"))  # a duplicate is kept
    edit.add_change("file:///a.zan", TextEdit(span(0, 0, 0, 0), "three"))
    first.new_text = "changed later"
    assert edits_of(edit) == {
        "file:///a.zan": [(((0, 0), (0, 1)), "one"), (((0, 0), (0, 1)), "one"), (((0, 0), (0, 0)), "three")],
        "file:///b.zan": [(((1, 0), (1, 1)), "other")],
    }


def test_changes_reads_as_new_containers_of_edit_views():
    edit = WorkspaceEdit()
    edit.add_change(URI, TextEdit(span(0, 0, 0, 1), "a"))
    changes = edit.changes
    changes[URI].append(TextEdit(span(5, 5, 5, 5), "appended"))
    changes["file:///new.zan"] = []
    del changes[URI][0:1]
    assert edits_of(edit) == {URI: [(((0, 0), (0, 1)), "a")]}

    view = edit.changes[URI][0]
    view.new_text = "through the view"
    view.range.start.character = 1
    assert edits_of(edit) == {URI: [(((0, 1), (0, 1)), "through the view")]}
    del edit
    gc.collect()
    assert view.new_text == "through the view"


def test_assigning_changes_replaces_the_whole_map():
    edit = WorkspaceEdit()
    edit.add_change("file:///old.zan", TextEdit(span(0, 0, 0, 0), "old"))
    replacement = TextEdit(span(2, 0, 2, 3), "new")
    edit.changes = {URI: [replacement]}
    replacement.new_text = "after assignment"
    assert edits_of(edit) == {URI: [(((2, 0), (2, 3)), "new")]}
    edit.changes = {}
    assert edit.changes == {}


ENUMERATIONS = [
    (CompletionTriggerKind, {"Invoked": 1, "TriggerCharacter": 2, "TriggerForIncompleteCompletions": 3}),
    (CompletionItemKind, {"Text": 1, "Snippet": 15}),
    (InsertTextFormat, {"PlainText": 1, "Snippet": 2}),
    (DiagnosticSeverity, {"Error": 1, "Warning": 2, "Information": 3, "Hint": 4}),
]


@pytest.mark.parametrize("enum, members", ENUMERATIONS, ids=[enum.__name__ for enum, _ in ENUMERATIONS])
def test_enumeration_members_values_and_lookup(enum, members):
    assert {name: member.value for name, member in enum.__members__.items()} == members
    for name, value in members.items():
        member = getattr(enum, name)
        assert (member.name, member.value, int(member)) == (name, value, value)
        assert enum(value) == member
        assert member != value
        assert member == getattr(enum, name)


@pytest.mark.parametrize(
    "a, b",
    [
        pytest.param(CompletionItemKind.Snippet, InsertTextFormat.Snippet, id="same-name"),
        pytest.param(CompletionItemKind.Text, InsertTextFormat.PlainText, id="same-value"),
        pytest.param(CompletionTriggerKind.Invoked, DiagnosticSeverity.Error, id="same-value-other"),
    ],
)
def test_members_of_different_enumerations_differ(a, b):
    assert a != b


@pytest.mark.parametrize(
    "call",
    [
        pytest.param(lambda: Position(1.0, 2), id="float-line"),
        pytest.param(lambda: Position(-1, 2), id="negative-line"),
        pytest.param(lambda: Position(0, 4294967296), id="column-above-32-bits"),
        pytest.param(lambda: Position("1", 2), id="string-line"),
        pytest.param(lambda: Position(1), id="missing-argument"),
        pytest.param(lambda: Position(line=1, character=2), id="keywords-on-positional-constructor"),
        pytest.param(lambda: Range(Position(0, 0), (1, 1)), id="tuple-for-position"),
        pytest.param(lambda: Location(URI, None), id="none-for-range"),
        pytest.param(lambda: TextDocumentIdentifier(None), id="none-for-uri"),
        pytest.param(lambda: DefinitionParams(URI, Position(0, 0)), id="string-for-identifier"),
        pytest.param(lambda: CompletionContext(1, None), id="int-for-trigger-kind"),
        pytest.param(lambda: CompletionContext(InsertTextFormat.PlainText, None), id="other-enum-for-trigger-kind"),
        pytest.param(lambda: CompletionParams(ident(), Position(0, 0), 2), id="int-for-context"),
        pytest.param(lambda: CompletionItem("x", 15), id="int-for-kind"),
        pytest.param(lambda: CompletionItem("x", insertTextFormat=2), id="int-for-format"),
        pytest.param(lambda: CompletionItem("x", label="y"), id="label-twice"),
        pytest.param(lambda: CompletionItem("x", detail="y"), id="unknown-keyword"),
        pytest.param(lambda: Diagnostic(span(0, 0, 0, 0), "m", "s", 1), id="int-for-severity"),
        pytest.param(lambda: WorkspaceEdit(URI), id="argument-to-workspace-edit"),
        pytest.param(lambda: WorkspaceEdit().add_change(URI, "text"), id="string-for-text-edit"),
        pytest.param(lambda: WorkspaceEdit().add_change(1, TextEdit(span(0, 0, 0, 0), "")), id="int-for-change-uri"),
    ],
)
def test_wrong_kind_of_argument_is_a_type_error(call):
    with pytest.raises(TypeError):
        call()


@pytest.mark.parametrize(
    "make, name, value",
    [
        pytest.param(lambda: Position(1, 2), "line", -1, id="negative"),
        pytest.param(lambda: Position(1, 2), "character", 2.5, id="float"),
        pytest.param(lambda: Position(1, 2), "line", 1 << 32, id="too-large"),
        pytest.param(lambda: span(1, 2, 3, 4), "start", (0, 0), id="tuple-for-record"),
        pytest.param(lambda: CompletionItem("x"), "kind", InsertTextFormat.Snippet, id="other-enum"),
        pytest.param(lambda: CompletionItem("x"), "label", None, id="none-for-string"),
        pytest.param(
            lambda: Diagnostic(span(0, 0, 0, 0), "m", "s", quarn.Hint), "severity", 4, id="int-for-enum"
        ),
        pytest.param(lambda: WorkspaceEdit(), "changes", {URI: ["text"]}, id="strings-for-edits"),
        pytest.param(lambda: WorkspaceEdit(), "changes", {1: []}, id="int-key"),
    ],
)
def test_refused_field_write_changes_nothing(make, name, value):
    record = make()
    before = plain(getattr(record, name))
    with pytest.raises(TypeError):
        setattr(record, name, value)
    assert plain(getattr(record, name)) == before
