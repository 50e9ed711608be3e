"""Every range derived from a meta block covers exactly the text it names in
the document, however the block is indented (a block indented too deeply
for its header starts inside a line) and whatever its line ends and
characters: an edit built from such a range never reaches past the label."""

import pytest

import quarn
from conftest import doc, pos
from markup import utf16_len

TOKEN_TYPES = ["keyword", "string", "property", "enum", "number", "comment", "type", "modifier", "operator"]


def chapter(indentation, label, line_end="\n", title="One"):
    return (
        f".Chapter {title}{line_end}{indentation}label: {label}{line_end}{line_end}"
        f"See .ref:{label} here.{line_end}"
    )


def theorem(indentation, label, line_end="\n"):
    return line_end.join(
        [
            ".Chapter One", "", "",
            ".Theorem:", f"{indentation}label: {label}", "", f'  See .ref:{label} and "it"#{label}.', "", "",
            ".Theorem:", f"  see: {label}", "",
        ]
    )


# (text, label, places): `places` is how many places a rename from the label
# edits; 0 where no meta block holds the label.
CASES = {
    "column-0": (chapter("", "abc"), "abc", 0),
    "indented-2": (chapter("  ", "abc"), "abc", 2),
    "indented-3": (chapter("   ", "abc"), "abc", 0),
    "indented-6": (chapter(" " * 6, "abc"), "abc", 2),
    "indented-8": (chapter(" " * 8, "abc"), "abc", 2),
    "indented-12": (chapter(" " * 12, "abc"), "abc", 2),
    "tab": (chapter("\t", "abc"), "abc", 0),
    "two-tabs": (chapter("\t\t", "abc"), "abc", 0),
    "multi-byte-2": (chapter("  ", "ébc", title="Één"), "ébc", 2),
    "multi-byte-6": (chapter(" " * 6, "ébc", title="Één"), "ébc", 2),
    "astral-12": (chapter(" " * 12, "ŝx", title="🙂 Ŝ"), "ŝx", 2),
    "crlf-2": (chapter("  ", "abc", "\r\n"), "abc", 2),
    "crlf-6": (chapter(" " * 6, "ébc", "\r\n"), "ébc", 2),
    "theorem-2": (theorem("  ", "abc"), "abc", 4),
    # Error recovery after the broken block leaves the second object's field out.
    "theorem-6": (theorem(" " * 6, "abc"), "abc", 3),
    "theorem-8-multi-byte": (theorem(" " * 8, "ébc"), "ébc", 3),
}


def offset(text, position):
    """The index in `text` of a (line, UTF-16 column) position; lines end at line feeds."""
    line, character = position
    start = 0
    for _ in range(line):
        start = text.index("\n", start) + 1
    index, column = start, 0
    while column < character:
        assert text[index] != "\n", (position, text)
        column += utf16_len(text[index])
        index += 1
    assert column == character, (position, text)
    return index


def ends(range_):
    return (range_.start.line, range_.start.character), (range_.end.line, range_.end.character)


def text_at(text, range_):
    start, end = ends(range_)
    return text[offset(text, start) : offset(text, end)]


def apply(text, edits):
    """The text after the edits, which must not overlap."""
    spans = sorted((offset(text, ends(e.range)[0]), offset(text, ends(e.range)[1]), e.new_text) for e in edits)
    for (_, end, _), (start, _, _) in zip(spans, spans[1:]):
        assert end <= start, spans
    for start, end, new_text in reversed(spans):
        text = text[:start] + new_text + text[end:]
    return text


def positions(text):
    for line, content in enumerate(text.split("\n")):
        for character in range(utf16_len(content) + 1):
            yield line, character


@pytest.fixture
def loaded(workspace, analyzer, request):
    text, label, places = CASES[request.param]
    workspace.path("main.zan").write_bytes(text.encode("utf-8"))
    analyzer.load_workspace(workspace.uri())
    return analyzer, workspace.uri("main.zan"), text, label, places


def label_cursor(text, label):
    """The position of the labelling field's value."""
    index = text.index("label: ") + len("label: ")
    line = text.count("\n", 0, index)
    return line, utf16_len(text[text.rfind("\n", 0, index) + 1 : index])


cases = pytest.mark.parametrize("loaded", list(CASES), indirect=True)


@cases
def test_every_rename_edits_only_the_label(loaded):
    analyzer, uri, text, label, places = loaded
    for cursor in positions(text):
        edit = analyzer.rename(quarn.RenameParams(doc(uri), pos(*cursor), "NEW"))
        for changed, edits in edit.changes.items():
            assert changed == uri
            assert [text_at(text, e.range) for e in edits] == [label] * len(edits), cursor
            assert apply(text, edits).count("NEW") == len(edits)
    renamed = analyzer.rename(quarn.RenameParams(doc(uri), pos(*label_cursor(text, label)), "NEW"))
    assert sum(len(edits) for edits in renamed.changes.values()) == places


@cases
def test_references_definitions_and_label_lookups_cover_the_label(loaded):
    analyzer, uri, text, label, places = loaded
    found = 0
    for cursor in positions(text):
        for location in analyzer.references(quarn.ReferenceParams(doc(uri), pos(*cursor), True)):
            assert (location.uri, text_at(text, location.range)) == (uri, label), cursor
            found += 1
        target = analyzer.go_to_definition(quarn.DefinitionParams(doc(uri), pos(*cursor)))
        if target.uri:
            assert (target.uri, text_at(text, target.range)) == (uri, label), cursor
        named = analyzer.label_at(quarn.TextDocumentPositionParams(doc(uri), pos(*cursor)))
        if named.label.uri:
            assert text_at(text, named.range) == label, cursor
            assert (named.label.uri, text_at(text, named.label.range)) == (uri, label), cursor
    assert (found > 0) == (places > 0)


@cases
def test_hover_names_the_label(loaded):
    analyzer, uri, text, label, places = loaded
    reference = text.index(".ref:") + len(".ref:")
    line = text.count("\n", 0, reference)
    cursor = (line, utf16_len(text[text.rfind("\n", 0, reference) + 1 : reference]))
    shown = analyzer.hover_markdown(quarn.TextDocumentPositionParams(doc(uri), pos(*cursor)))
    assert (f" · `{label}`" in shown) == (places > 0), shown


@cases
def test_semantic_tokens_of_meta_blocks_fall_on_their_text(loaded):
    analyzer, uri, text, label, places = loaded
    line = character = 0
    found = []
    encoded = analyzer.semantic_tokens(doc(uri))
    for i in range(0, len(encoded), 5):
        delta_line, delta_character, length, token_type, _ = encoded[i : i + 5]
        line += delta_line
        character = delta_character if delta_line else character + delta_character
        start = offset(text, (line, character))
        covered = text[start : offset(text, (line, character + length))]
        assert covered and "\n" not in covered, (line, character, length)
        found.append((TOKEN_TYPES[token_type], covered))
    meta = [(kind, covered) for kind, covered in found if kind in ("property", "string")]
    keys = {"label", "see"}
    assert all(covered in keys if kind == "property" else covered == label for kind, covered in meta), meta
    assert (("string", label) in meta) == (places > 0), found


@cases
def test_symbols_and_outline_cover_the_label(loaded):
    analyzer, uri, text, label, places = loaded
    symbols = [s for s in analyzer.workspace_symbols("", 100) if s.location.uri == uri]
    assert [text_at(text, s.location.range) for s in symbols] == [label] * len(symbols)
    assert (len(symbols) > 0) == (places > 0)

    def walk(symbols):
        for symbol in symbols:
            yield symbol
            yield from walk(symbol.children)

    for symbol in walk(analyzer.outline(doc(uri))):
        start, end = ends(symbol.selection_range)
        assert offset(text, start) <= offset(text, end)


@cases
def test_completion_edits_replace_the_typed_word(loaded):
    analyzer, uri, text, label, places = loaded
    reference = text.index(".ref:") + len(".ref:") + 1
    line = text.count("\n", 0, reference)
    cursor = (line, utf16_len(text[text.rfind("\n", 0, reference) + 1 : reference]))
    items = analyzer.complete_structure(quarn.CompletionParams(doc(uri), pos(*cursor), None)).items
    labels = [item for item in items if item.label == label]
    assert len(labels) == (1 if places else 0), [item.label for item in items]
    for item in labels:
        assert ends(item.text_edit.range) == ((line, cursor[1] - utf16_len(label[0])), cursor)
        assert apply(text, [item.text_edit]) == text.replace(f".ref:{label}", f".ref:{label}{label[1:]}", 1)
