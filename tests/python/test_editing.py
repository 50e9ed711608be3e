"""The editing operations: structure tokens (whole, by rows, as edits),
completion of the structure, hover in Markdown on references and includes,
and document links."""

import pytest

import quarn
from conftest import doc, pos
from marked_workspace import load, span

TYPES, MODIFIERS = quarn.ZantherAnalyzer.token_legend()


@pytest.fixture
def editor(analyzer):
    analyzer.set_token_types(TYPES)
    analyzer.set_token_modifiers(MODIFIERS)
    return analyzer


def decode(encoded):
    """(range, type, modifier names) per token, positions absolute."""
    tokens, line, character = [], 0, 0
    for i in range(0, len(encoded), 5):
        delta_line, delta_character, length, token_type, modifiers = encoded[i : i + 5]
        character = character + delta_character if delta_line == 0 else delta_character
        line += delta_line
        names = {name for bit, name in enumerate(MODIFIERS) if modifiers & (1 << bit)}
        tokens.append((((line, character), (line, character + length)), TYPES[token_type], names))
    return tokens


def structure_tokens(workspace, editor, text):
    marked = load(workspace, editor, {"a.zan": text})["a.zan"]
    return marked, decode(editor.structure_tokens(doc(workspace.uri("a.zan"))))


# ---------------------------------------------------------------------------
# Structure tokens


@pytest.mark.parametrize(
    "token_type, text",
    [
        ("type", ".[[Chapter]] Intro\n\n.[[Theorem]]:\n\n  Body.\n"),
        ("namespace", ".Chapter [[Café au lait ]]$x$[[ and more]]\n"),
        ("function", '.Chapter A\n\n.[[proof]]:\n\n  Voilà 🙂 .[[ref]]:intro and "x".[[emph]] here.\n'),
        # A short inner environment's body is a label only when it may refer.
        ("variable", '.Chapter A\n\nVoilà 🙂 .ref:[[intro]], .emph:word, "x"#[[intro]] and "y"@[[c-1_x]].\n'),
        ("regexp", ".Chapter A\n\nSum $[[a+é]]$ and $[[x +]]\n[[  y]]$ here.\n"),
        # A verbatim body is split at its line ends.
        ("string", ".Chapter A\n\n!code:\n\n  [[é = 1]]\n[[  b = 2]]\n"),
        ("keyword", "[[.include ]]a.zan\n"),
        # A title's text ends before the carriage return of its line end.
        ("namespace", ".Chapter [[Intro]]\r\n\r\nText.\r\n"),
        ("string", ".Chapter A\r\n\r\n!code:\r\n\r\n  [[x = 1]]\r\n[[  y = 2]]\r\n"),
    ],
    ids=["type", "title", "environment", "label", "formula", "verbatim", "include-keyword", "crlf-title",
         "crlf-verbatim"],
)
def test_structure_token_kinds(workspace, editor, token_type, text):
    marked, tokens = structure_tokens(workspace, editor, text)
    assert [token[0] for token in tokens if token[1] == token_type] == marked.ranges


def test_type_names_tell_declared_from_undeclared(workspace, editor):
    _, tokens = structure_tokens(workspace, editor, ".Chapter A\n\n\n.Unknown B\n\n.proof:\n\n  P.\n\n\n.nope:\n\n  Q.\n")
    names = [(token[0][0], token[2]) for token in tokens if token[1] in ("type", "function")]
    assert names == [((0, 1), {"defaultLibrary"}), ((3, 1), {"undeclared"}), ((5, 1), {"defaultLibrary"}),
                     ((10, 1), {"undeclared"})]


def test_structure_tokens_keep_the_core_ones(workspace, editor):
    text = "% note\n.include a.zan\n\n\n.Chapter A\n  label: a\n"
    _, tokens = structure_tokens(workspace, editor, text)
    found = {(token[0][0], token[1]) for token in tokens}
    assert {((0, 0), "comment"), ((1, 9), "string"), ((5, 2), "property"), ((5, 9), "string")} <= found
    # The keyword covers ".include " only, not the whole statement.
    assert (((1, 0), (1, 9)), "keyword", set()) in tokens
    # The core operation is unchanged: no structure tokens there.
    assert (4, 1) not in {token[0][0] for token in decode(editor.semantic_tokens(doc(workspace.uri("a.zan"))))}


@pytest.mark.parametrize("text", ["", "\n\n", ".Chapter A\nText right after the header\n  more\n", "$$ .: @@ ##\n"],
                         ids=["empty", "blank-lines", "syntax-error", "garbage"])
def test_structure_tokens_of_odd_documents_are_well_formed(workspace, editor, text):
    _, tokens = structure_tokens(workspace, editor, text)
    starts = [token[0][0] for token in tokens]
    assert starts == sorted(set(starts))
    assert all(start[0] == end[0] and end[1] > start[1] for (start, end), _, _ in tokens)


def test_a_type_missing_from_the_legend_is_left_out(workspace, analyzer):
    analyzer.set_token_types(["keyword", "string"])
    load(workspace, analyzer, {"a.zan": ".Chapter A\n\n.Theorem:\n\n  $x$\n"})
    assert analyzer.structure_tokens(doc(workspace.uri("a.zan"))) == []


def test_unknown_document_gives_no_tokens(workspace, editor):
    load(workspace, editor, {})
    assert editor.structure_tokens(doc(workspace.uri("none.zan"))) == []
    assert editor.structure_tokens_in_range(doc(workspace.uri("none.zan")), quarn.Range(pos(0, 0), pos(9, 0))) == []


EXAMPLE = (
    ".include b.zan\n\n\n.Chapter Café\n  label: café\n\nVoilà 🙂 .ref:café and $x\ny$ here.\n\n\n"
    "!code:\n\n  one\n  two\n\n\n.Theorem:\n  label: t\n\n  Body \"x\"@t.\n% done\n"
)


@pytest.mark.parametrize("first, last", [(0, 0), (3, 4), (6, 7), (11, 12), (7, 19), (19, 19), (25, 30), (0, 99)])
def test_range_gives_the_tokens_of_its_lines(workspace, editor, first, last):
    _, tokens = structure_tokens(workspace, editor, EXAMPLE)
    ranged = decode(editor.structure_tokens_in_range(doc(workspace.uri("a.zan")), quarn.Range(pos(first, 5),
                                                                                                pos(last, 0))))
    assert ranged == [token for token in tokens if first <= token[0][0][0] <= last]


def apply(previous, edits):
    result = list(previous)
    for edit in sorted(edits, key=lambda e: e.start, reverse=True):
        result[edit.start : edit.start + edit.delete_count] = edit.data
    return result


@pytest.mark.parametrize(
    "before, after",
    [
        (EXAMPLE, EXAMPLE.replace("Voilà", "Voilàx")),
        (EXAMPLE, EXAMPLE.replace(".Theorem:", ".Theorem :")),
        (EXAMPLE, ""),
        ("", EXAMPLE),
        (EXAMPLE, EXAMPLE),
    ],
    ids=["keystroke", "broken-header", "emptied", "filled", "unchanged"],
)
def test_token_edits_turn_the_old_tokens_into_the_new(workspace, editor, before, after):
    load(workspace, editor, {"a.zan": before})
    uri = doc(workspace.uri("a.zan"))
    previous = editor.structure_tokens(uri)
    editor.document_did_change(uri, after)
    current = editor.structure_tokens(uri)
    edits = quarn.ZantherAnalyzer.token_edits(previous, current)
    assert apply(previous, edits) == current
    assert len(edits) == (0 if previous == current else 1)


def test_one_keystroke_sends_little(workspace, editor):
    long_text = "".join(f"\n\n.Section S{n}\n  label: s{n}\n\nText .ref:s{n} and $x$.\n" for n in range(300))
    load(workspace, editor, {"a.zan": long_text.lstrip("\n")})
    uri = doc(workspace.uri("a.zan"))
    previous = editor.structure_tokens(uri)
    editor.document_did_change(uri, long_text.lstrip("\n").replace("Text .ref:s150", "Texts .ref:s150"))
    (edit,) = quarn.ZantherAnalyzer.token_edits(previous, editor.structure_tokens(uri))
    assert len(edit.data) <= 10 and edit.delete_count <= 10


# ---------------------------------------------------------------------------
# Completion of the structure

LABELS = ".Chapter Café\n  label: café\n\n\n.Section Deux\n  label: sec-2\n\nText.\n\n\n.Theorem:\n  label: thm\n  see: café\n\n  Body.\n"


def complete(editor, workspace, files, name="main.zan"):
    marked = load(workspace, editor, files)
    params = quarn.CompletionParams(doc(workspace.uri(name)), pos(*marked[name].cursor), None)
    answer = editor.complete_structure(params)
    assert not answer.is_incomplete
    return marked[name], answer.items


@pytest.mark.parametrize(
    "text, labels",
    [
        (".[[Ch^]]", ["Chapter", "Section", "Theorem", "include", "ref", "emph", "proof"]),
        (".Chapter A\n\n.Theorem:\n\n  .[[pr^]]", ["ref", "emph", "proof"]),
        ("![[^]]", ["code"]),
        (".Chapter A\n\nVoilà 🙂 .[[e^]]", ["ref", "emph", "proof"]),
        ('.Chapter A\n\nVoilà "x".[[^]]', ["ref", "emph", "proof"]),
        # Only labels holding the typed letters in order (as editors filter).
        ('.Chapter A\n\nVoilà 🙂 "x"#[[ca^]]', ["café"]),
        ('.Chapter A\n\nVoilà "x"@[[^]]', ["café", "sec-2", "thm"]),
        (".Chapter A\n\nVoilà .ref:[[c^]]", ["café", "sec-2"]),
        (".Chapter A\n\nVoilà .emph:[[c^]]", []),
        (".Theorem:\n  see: [[^]]\n", ["café", "sec-2", "thm"]),
        (".Theorem:\n  label: [[^]]\n", []),
        (".Theorem:\n  label: x\n  [[s^]]\n", ["see"]),
        (".Chapter A\n  [[^]]\n", ["label"]),
        (".Chapter A\n\n  [[^]]\n", []),
        ("Plain text^", []),
        ("", []),
    ],
    ids=["line-start", "indented-line-start", "fragile", "short-inner", "verbose-inner", "hash", "at", "short-body",
         "non-referencing-body", "meta-value", "non-referencing-value", "meta-key", "meta-key-of-part",
         "body-not-meta", "text", "empty"],
)
def test_completion_offers_by_what_was_typed(workspace, editor, text, labels):
    if text == "":
        text = "^"
    marked, items = complete(editor, workspace, {"labels.zan": LABELS, "main.zan": text})
    assert sorted(item.label for item in items) == sorted(labels)
    for item in items:
        assert [span(item.text_edit.range)] == marked.ranges
        assert item.filter_text == item.label


def test_type_items_carry_description_and_meta_snippet(workspace, tmp_path):
    from marked_workspace import analyzer_with_dialect
    from conftest import DIALECT

    dialect = DIALECT.replace(
        "  - name: Theorem\n    description: A theorem\n    meta_block:\n",
        "  - name: Theorem\n    description: A theorem\n    meta_block:\n"
        "      required_fields:\n        - name: claim\n          description: What it states\n",
    )
    engine = analyzer_with_dialect(tmp_path, dialect)
    _, items = complete(engine, workspace, {"main.zan": ".Chapter A\n\n.^"})
    theorem = next(item for item in items if item.label == "Theorem")
    assert theorem.documentation == "A theorem"
    assert theorem.insert_text_format == quarn.InsertTextFormat.Snippet
    assert theorem.text_edit.new_text == "Theorem:\n  claim: $1\n\n  $0"
    _, items = complete(engine, workspace, {"meta.zan": ".Chapter A\n\n.Theorem:\n  ^\n"}, "meta.zan")
    assert [(item.label, item.detail, item.documentation) for item in sorted(items, key=lambda i: i.sort_text)] == [
        ("claim", "required field", "What it states"), ("label", "optional field", ""), ("see", "optional field", "")]


def test_include_item_keeps_the_core_snippet(workspace, editor):
    _, items = complete(editor, workspace, {"other.zan": ".Chapter O\n", "main.zan": ".inc^"})
    (include,) = [item for item in items if item.label == "include"]
    assert include.text_edit.new_text in ("include ${1|other.zan,main.zan|}", "include ${1|main.zan,other.zan|}")


def test_labels_are_filtered_by_the_typed_word_and_capped(workspace, editor):
    many = "".join(f"\n\n.Section S{n}\n  label: s-{n}" for n in range(1500)).lstrip("\n") + "\n"
    marked = load(workspace, editor, {"many.zan": many, "main.zan": '"x"#^', "typed.zan": '"x"#s-1499^'})
    answer = editor.complete_structure(quarn.CompletionParams(doc(workspace.uri("main.zan")),
                                                              pos(*marked["main.zan"].cursor), None))
    assert answer.is_incomplete and len(answer.items) == 1000
    answer = editor.complete_structure(quarn.CompletionParams(doc(workspace.uri("typed.zan")),
                                                              pos(*marked["typed.zan"].cursor), None))
    assert not answer.is_incomplete
    assert [item.label for item in answer.items] == ["s-1499"]


def test_labels_are_offered_once_with_their_place(workspace, editor):
    files = {"labels.zan": LABELS, "again.zan": ".Section Again\n  label: café\n", "main.zan": '"x"#^'}
    _, items = complete(editor, workspace, files)
    assert sorted(item.label for item in items) == ["café", "sec-2", "thm"]
    assert {item.detail for item in items} <= {"Chapter in labels.zan:2", "Section in again.zan:2",
                                                 "Section in labels.zan:6", "Theorem in labels.zan:12"}


# ---------------------------------------------------------------------------
# Hover in Markdown


@pytest.mark.parametrize(
    "text, expected",
    [
        ('.Chapter A\n\nSee "x"#se^c-2.\n', ["**Section** Deux · `sec-2`", "`labels.zan`, line 9", "Text."]),
        (".Chapter A\n\nSee 🙂 .ref:ca^fé.\n", ["**Chapter** Café · `café`", "`labels.zan`, line 2", "Opening words."]),
        ('.Chapter A\n\nSee "x"@t^hm.\n', ["**Theorem** · `thm`", "line 15", "Body."]),
        (".Chapter A\n\n.Theorem:\n  see: ca^fé\n\n  B.\n", ["**Chapter** Café"]),
        (".include label^s.zan\n", ["**labels.zan**", "First header: `.Chapter Café`"]),
        (".include miss^ing.zan\n", ["**missing.zan**", "No such file."]),
        (".Ch^apter A\n", ["A chapter"]),
        ('.Chapter A\n\nSee "x"#nowh^ere.\n', []),
        ("Plain ^text.\n", []),
    ],
    ids=["hash", "short-inner", "at", "meta-field", "include", "missing-include", "type-name", "unknown-label",
         "text"],
)
def test_hover_markdown(workspace, editor, text, expected):
    labels = LABELS.replace("  label: café\n\n", "  label: café\n\nOpening words.\nSecond line.\n\n")
    marked = load(workspace, editor, {"labels.zan": labels, "main.zan": text})
    found = editor.hover_markdown(quarn.TextDocumentPositionParams(doc(workspace.uri("main.zan")),
                                                                   pos(*marked["main.zan"].cursor)))
    for part in expected:
        assert part in found
    assert (found == "") == (expected == [])


# ---------------------------------------------------------------------------
# Document links


def test_links_of_includes_whose_file_exists(workspace, editor):
    workspace.write("sub/one.zan", ".Chapter One\n")
    workspace.write("sub/dir.zan/keep", "")
    marked = load(workspace, editor, {
        "main.zan": "% 🙂\n.include [[sub/one.zan]]\n\n.include missing.zan\n\n.include sub/dir.zan\n\n"
                    ".include [[./sub/../sub/one.zan]]\r\n",
    })
    links = editor.document_links(doc(workspace.uri("main.zan")))
    assert [span(link.range) for link in links] == marked["main.zan"].ranges
    assert {link.target for link in links} == {workspace.uri("sub/one.zan")}


def test_no_links_without_includes_or_document(workspace, editor):
    load(workspace, editor, {"main.zan": ".Chapter A\n\nText.\n"})
    assert editor.document_links(doc(workspace.uri("main.zan"))) == []
    assert editor.document_links(doc(workspace.uri("none.zan"))) == []


# ---------------------------------------------------------------------------
# Odd input: every editing operation answers, at any position, on any text.

ODD_TEXTS = [
    b"",
    b'.Chapter A\r\n  label: a\r\n\r\nText .ref:a and "x"#a.\r\n',
    b".Chapter \xff\xfe A\n  label: \x00\n\n.include \x01\n",
    b'\t.Chapter\n  :\n  : :\n  - -\n.\n!\n"#\n"@\n.ref:\n',
    b".Chapter A\n" + b"  k: v\n" * 300 + b"\n" + b"$" * 500 + b"\n",
]
ODD_POSITIONS = [(0, 0), (0, 1), (1, 2), (3, 5), (2, 10**6), (10**6, 0), (4294967295, 4294967295)]


@pytest.mark.parametrize("text", ODD_TEXTS, ids=["empty", "crlf", "bad-bytes", "stray-marks", "long"])
def test_odd_documents_and_positions_get_answers(workspace, editor, text):
    workspace.path("odd.zan").write_bytes(text)
    editor.load_workspace(workspace.uri())
    uri = doc(workspace.uri("odd.zan"))
    data = editor.structure_tokens(uri)
    assert len(data) % 5 == 0
    assert (quarn.ZantherAnalyzer.token_edits(data, []) == []) == (data == [])
    for line, character in ODD_POSITIONS:
        here = pos(line, character)
        editor.structure_tokens_in_range(uri, quarn.Range(here, pos(line, character)))
        answer = editor.complete_structure(quarn.CompletionParams(uri, here, None))
        assert len(answer.items) <= 1000
        assert isinstance(editor.hover_markdown(quarn.TextDocumentPositionParams(uri, here)), str)
        assert isinstance(quarn.ZantherAnalyzer.dialect_hover(text, here), str)
        quarn.ZantherAnalyzer.dialect_complete(text, here)
    assert all(link.target.startswith("file://") for link in editor.document_links(uri))


# ---------------------------------------------------------------------------
# A change that removes most of the text at once: nothing derived from the
# removed part survives it, and the text put back is derived again.

INCLUDE_FIRST = (
    '.include x.zan\n\n.Chapter Alpha\n  label: alpha\n\nSee .ref:alpha and "it"#alpha.\n\n\n'
    '.Theorem:\n  label: thm\n\n  Body "x"@thm.\n'
)
HEADER_FIRST = (
    '.Chapter Alpha\n  label: alpha\n\nSee "it"#alpha.\n\n\n.include x.zan\n\n\n'
    ".Section Beta\n  label: beta\n\nSee .ref:beta and .ref:alpha.\n"
)


def fresh_editor(dialect_path):
    engine = quarn.ZantherAnalyzer()
    engine.set_dialect(dialect_path)
    engine.set_token_types(TYPES)
    engine.set_token_modifiers(MODIFIERS)
    return engine


def locations(found):
    return [(location.uri, span(location.range)) for location in found]


def label_answers(analyzer, uri, text):
    """What the requests that read the label index answer at every position
    of `text` (and one past each line's end), as plain values."""
    document = doc(uri)
    answers = []
    for line, content in enumerate(text.split("\n")):
        for character in range(len(content) + 2):
            here = pos(line, character)
            definition = analyzer.go_to_definition(quarn.DefinitionParams(document, here))
            edit = analyzer.rename(quarn.RenameParams(document, here, "renamed"))
            completed = [
                sorted(item.label for item in analyzer.complete(quarn.CompletionParams(
                    document, here, quarn.CompletionContext(quarn.CompletionTriggerKind.TriggerCharacter, trigger))))
                for trigger in ("#", "@")
            ]
            answers.append((
                here.line, here.character, locations([definition]),
                locations(analyzer.references(quarn.ReferenceParams(document, here, True))),
                {target: [(span(change.range), change.new_text) for change in changes]
                 for target, changes in edit.changes.items()},
                completed,
            ))
    return answers


@pytest.mark.parametrize(
    "before, after",
    [
        (INCLUDE_FIRST, ".include x.zan\n\n"),
        (INCLUDE_FIRST, ".include x.zan\n\n\n"),
        (INCLUDE_FIRST, ".include x.zan\n"),
        (INCLUDE_FIRST, ".include x.zan\n\n.Chapter Alpha\n"),
        (INCLUDE_FIRST, ""),
        (HEADER_FIRST, ".Chapter Alpha\n"),
        (HEADER_FIRST, '.Chapter Alpha\n  label: alpha\n\nSee "it"#alpha.\n\n\n.include x.zan\n\n'),
    ],
    ids=["to-include-and-blank-line", "to-include-and-blank-lines", "to-first-line", "to-first-header", "to-empty",
         "to-header-line", "to-labels-and-include"],
)
def test_a_cut_answers_as_the_cut_text_loaded_afresh(workspace, editor, dialect_path, before, after):
    workspace.write("x.zan", ".Section X\n  label: ex\n")
    load(workspace, editor, {"a.zan": before})
    uri = workspace.uri("a.zan")
    editor.semantic_tokens(doc(uri))
    editor.structure_tokens(doc(uri))
    editor.document_did_change(doc(uri), after)
    afresh = fresh_editor(dialect_path)
    load(workspace, afresh, {"a.zan": after})
    for analyzer in (editor, afresh):
        lines = after.split("\n")
        for (start, end), _, _ in decode(analyzer.semantic_tokens(doc(uri))):
            assert start[0] < len(lines) and end[1] <= len(lines[start[0]]), "a token past the end of the text"
    assert editor.semantic_tokens(doc(uri)) == afresh.semantic_tokens(doc(uri))
    assert editor.structure_tokens(doc(uri)) == afresh.structure_tokens(doc(uri))
    assert label_answers(editor, uri, after) == label_answers(afresh, uri, after)
    # The text put back answers as it did before the cut.
    editor.document_did_change(doc(uri), before)
    afresh = fresh_editor(dialect_path)
    load(workspace, afresh, {"a.zan": before})
    assert editor.semantic_tokens(doc(uri)) == afresh.semantic_tokens(doc(uri))
    assert label_answers(editor, uri, before) == label_answers(afresh, uri, before)
