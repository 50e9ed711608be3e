"""Hostile inputs: whatever a user types or a workspace holds, the engine
answers (an empty result when nothing is found) or raises a clear Python
exception where it documents one; it never crashes or hangs.

Texts are fed with `document_did_change` to one registered document, as
bytes where they are not valid UTF-8 (the binding takes bytes for text).
"""

import os
import subprocess
import sys

import pytest

import quarn
from conftest import doc, pos

UINT32_MAX = 2**32 - 1

TRIGGERS = ["#", "@", ":", "."]


@pytest.fixture
def document(workspace, analyzer):
    """A document registered through the workspace walk, to be given texts."""
    workspace.write("a.zan", "")
    analyzer.load_workspace(workspace.uri())
    return doc(workspace.uri("a.zan"))


def line_lengths(text: bytes):
    return [len(line) for line in text.split(b"\n")]


def probe_positions(text: bytes):
    """Each line's start, middle, end and past its end; lines past the document; the largest values."""
    positions = []
    for line, length in enumerate(line_lengths(text)[:50]):
        positions += [pos(line, 0), pos(line, length // 2), pos(line, length), pos(line, length + 5)]
    lines = text.count(b"\n")
    positions += [pos(lines + 1, 0), pos(lines + 100, 3), pos(0, UINT32_MAX), pos(UINT32_MAX, UINT32_MAX)]
    return positions


def all_requests(analyzer, document, positions):
    """Runs every request; checks the shape of each result and returns the
    whole-document results (diagnostics, folding ranges, semantic tokens)."""
    diagnostics = analyzer.diagnose(document)
    folding = analyzer.folding_ranges(document)
    tokens = analyzer.semantic_tokens(document)
    assert len(tokens) % 5 == 0
    for position in positions:
        assert isinstance(analyzer.hover(quarn.TextDocumentPositionParams(document, position)), str)
        try:
            analyzer.go_to_definition(quarn.DefinitionParams(document, position))
        except RuntimeError as error:
            # The one documented failure: an include of a file that does not exist.
            assert "No such file" in str(error)
        assert isinstance(analyzer.references(quarn.ReferenceParams(document, position, True)), list)
        assert isinstance(analyzer.rename(quarn.RenameParams(document, position, "x")).changes, dict)
        for trigger in TRIGGERS:
            context = quarn.CompletionContext(quarn.CompletionTriggerKind.TriggerCharacter, trigger)
            assert isinstance(analyzer.complete(quarn.CompletionParams(document, position, context)), list)
    return diagnostics, folding, tokens


def feed(analyzer, document, text: bytes):
    analyzer.document_did_change(document, text)
    return all_requests(analyzer, document, probe_positions(text))


def nested_indentation(levels: int) -> bytes:
    lines = [b".Section Deep", b""]
    lines += [b"  " * level + b".Theorem:" for level in range(levels)]
    return b"\n".join(lines) + b"\n"


def expect_nothing_found(analyzer, document, position):
    """Every request at `position` finds nothing. (Completion after "#" and
    "@" lists the project's labels wherever it is asked, so it is left out.)"""
    assert analyzer.hover(quarn.TextDocumentPositionParams(document, position)) == ""
    location = analyzer.go_to_definition(quarn.DefinitionParams(document, position))
    assert location.uri == ""
    assert (location.range.start.line, location.range.end.character) == (0, 0)
    assert analyzer.references(quarn.ReferenceParams(document, position, True)) == []
    assert analyzer.rename(quarn.RenameParams(document, position, "x")).changes == {}
    context = quarn.CompletionContext(quarn.CompletionTriggerKind.TriggerCharacter, ":")
    assert analyzer.complete(quarn.CompletionParams(document, position, context)) == []


# Texts that every request must survive; the whole-document results are not
# fixed here (other suites pin them), only that each request answers.
SURVIVABLE = {
    "invalid UTF-8 bytes": b".Section \xff\xfe Title\n  label: \xc3\n\n\xf8 body \xe2\x82\n#\xc0 and @\xf0\x9f\x98\n",
    "lone continuation bytes": b"\x80\x80\n.Section \xbf\n  label: \xbfx\n\n.ref:\x80 text\x9f.\n",
    "truncated sequence at the end": b".Section A\n\nText \xf0\x9f",
    "NUL bytes": b".Section A\x00B\n  label: a\x00b\n\nText\x00 with .ref:a\x00b and #a\x00b.\n\x00\n",
    "odd indentation": b".Section A\n   label: x\n\n text\n     .Theorem:\n\n       Body.\n",
    "tabs for indentation": b".Section A\n\tlabel: x\n\n\t.Theorem:\n\t\tBody.\n",
    "200 levels of indentation": nested_indentation(200),
    "mixed line ends": b".Section A\r\n  label: a\r\n\r\nText\r.\n\rMore #a.\n\r\n\n\r\r\n",
    "carriage returns only": b".Section A\r  label: a\r\rText.\r",
    "binary": bytes(range(256)) * 16,
    "unterminated constructs": b'.Section A\n\n"quoted .code!:\n$math\n.ref:\n#\n@\n"x".\n.include\n',
    "include of a missing file": b".include missing.zan\n\n.include ../../../../nowhere/x.zan\n",
}


@pytest.mark.parametrize("text", SURVIVABLE.values(), ids=SURVIVABLE.keys())
def test_hostile_text_is_answered(analyzer, document, text):
    feed(analyzer, document, text)


def test_invalid_utf8_is_reported_once_per_line(analyzer, document, capfd):
    # Line 1 breaks at its first byte (its columns then convert unchanged); line 2 is valid.
    text = b".Section A\n\xff.Section B\n.Section \xc3\xa9\n"
    feed(analyzer, document, text)
    capfd.readouterr()
    analyzer.document_did_change(document, text)
    assert capfd.readouterr().err.count("Invalid UTF-8 byte encountered") == 1


def test_comment_only_document(analyzer, document):
    """A document needs an include or a document part, so comments alone are
    one syntax error at the start; every comment line is still a token."""
    text = b"% first\n%second\n%\n% last without a line end"
    diagnostics, folding, tokens = feed(analyzer, document, text)
    assert [(d.range.start.line, d.range.start.character, d.message) for d in diagnostics] == [(0, 0, "Syntax error")]
    assert folding == []
    comment = 5  # index of "comment" in the analyzer fixture's legend
    assert tokens == [0, 0, 7, comment, 0, 1, 0, 7, comment, 0, 1, 0, 1, comment, 0, 1, 0, 25, comment, 0]


def test_ten_megabyte_single_line(analyzer, document):
    text = b".Section " + b"a" * (10 * 2**20)
    analyzer.document_did_change(document, text)
    assert analyzer.diagnose(document) == []
    assert analyzer.hover(quarn.TextDocumentPositionParams(document, pos(0, 1))) == "A section"
    expect_nothing_found(analyzer, document, pos(0, len(text) - 1))
    expect_nothing_found(analyzer, document, pos(0, len(text) + 10))


@pytest.mark.parametrize("levels", [127, 128, 200])
def test_deep_indentation_folds_without_error(analyzer, document, levels):
    diagnostics, folding, tokens = feed(analyzer, document, nested_indentation(levels))
    assert folding  # at least the document part folds
    assert all(0 <= f.start_line <= f.end_line <= levels + 2 for f in folding)


def test_empty_text_then_back(analyzer, document):
    text = b'.Section A\n  label: a\n\nSee .ref:a and "x"#a here.\n\n\n.Theorem:\n\n  Body.\n'
    before = feed(analyzer, document, text)
    references = analyzer.references(quarn.ReferenceParams(document, pos(1, 9), True))
    assert len(references) == 3

    empty = feed(analyzer, document, b"")
    assert empty == ([], [], [])
    expect_nothing_found(analyzer, document, pos(0, 0))

    after = feed(analyzer, document, text)
    assert [(d.range.start.line, d.message) for d in after[0]] == [(d.range.start.line, d.message) for d in before[0]]
    assert after[2] == before[2]
    assert len(analyzer.references(quarn.ReferenceParams(document, pos(1, 9), True))) == 3


# Error nodes wider than the runtime's 16-bit child count once made the
# next change, workspace load or the analyzer's end free memory twice.
OVERLONG_ERRORS = {
    "65,529 quotes": b".Section T\n\n" + b'"' * 65_529,
    "70,000 lines of one quote": b".Section T\n\n" + b'"\n' * 70_000,
}


@pytest.mark.parametrize("text", OVERLONG_ERRORS.values(), ids=OVERLONG_ERRORS.keys())
def test_overlong_error_is_a_syntax_error_and_released_safely(analyzer, workspace, document, text):
    analyzer.document_did_change(document, text)
    assert [d.message for d in analyzer.diagnose(document)] == ["Syntax error"]
    analyzer.document_did_change(document, b".Section T\n\nText.\n")
    assert analyzer.diagnose(document) == []
    analyzer.document_did_change(document, text)
    analyzer.load_workspace(workspace.uri())
    analyzer.document_did_change(document, text)


# Documents in which every element is broken, so that error recovery never
# gets back to a run of valid elements. The parser resumed after each error at
# the same place, and one error node gathered the tokens of every element
# until its 16-bit child count wrapped; the process then died freeing it.
ALL_BROKEN_ELEMENTS = {
    "body under a meta block indented": ".Section S{0}\n  label: l{0}\n\n  Text.\n\n\n",
    "same, one blank line fewer": ".Section S{0}\n  label: l{0}\n\n  Text.\n\n",
    # With parts without a title, indented includes and lowercase parts, where
    # the parser resumes on blank lines before a line that is no element.
    "mixed": ".Section S{0}\n  label: l{0}\n\n  Text.\n\n\n.Section\n\nText.\n\n\n"
    "  .include a{0}.zan\n\n\n.section s{0}\n\nText.\n\n\n",
}

# Run in a child process: a crash there fails the test instead of ending pytest.
PARSE_ALL_BROKEN = """
import pathlib, sys
sys.path.insert(0, sys.argv[1])
import quarn
from conftest import DIALECT, doc, uri_of
shape, count, folder = sys.argv[2], int(sys.argv[3]), pathlib.Path(sys.argv[4])
(folder / "dialect.yaml").write_text(DIALECT)
(folder / "a.zan").write_text("")
analyzer = quarn.ZantherAnalyzer()
analyzer.set_dialect(str(folder / "dialect.yaml"))
analyzer.set_token_types(["keyword"])
analyzer.set_token_modifiers([])
analyzer.load_workspace(uri_of(folder))
document = doc(uri_of(folder / "a.zan"))
def text(elements):
    return "".join(shape.format(i) for i in range(elements))
def parse(body):
    analyzer.document_did_change(document, body)
    return len(analyzer.diagnose(document))
grown = text(2 * count)
middle = grown.index("\\n", len(grown) // 2)
print(parse(text(count)), parse(grown), parse(grown[:middle] + "x" + grown[middle:]))
"""


@pytest.mark.parametrize("shape", ALL_BROKEN_ELEMENTS.values(), ids=ALL_BROKEN_ELEMENTS.keys())
def test_document_of_only_broken_elements_parses(tmp_path, shape):
    """20,000 broken elements, grown to 40,000 by a change, then one character inserted."""
    here = os.path.dirname(__file__)
    result = subprocess.run(
        [sys.executable, "-c", PARSE_ALL_BROKEN, here, shape, "20000", str(tmp_path)],
        capture_output=True,
        text=True,
        timeout=120,
    )
    assert result.returncode == 0, result.stderr[-2000:]
    assert all(int(count) > 0 for count in result.stdout.split())


def deep_flow_meta_block(levels: int) -> bytes:
    return b".Section T\n  label: " + b"[" * levels + b"]" * levels + b"\n\nText.\n"


def test_deep_flow_collection_in_a_meta_block(analyzer, document):
    """10,000 levels of "[" are parsed and give every token (two brackets per
    level, the key and its colon); one more level is refused with a
    diagnostic instead of losing tokens without a word."""
    _, _, tokens = feed(analyzer, document, deep_flow_meta_block(10_000))
    assert len(tokens) // 5 == 2 * 10_000 + 2
    assert analyzer.diagnose(document) == []

    for levels in (10_001, 60_000):
        diagnostics, _, tokens = feed(analyzer, document, deep_flow_meta_block(levels))
        assert tokens == []
        assert [(d.range.start.line, d.message) for d in diagnostics] == [
            (1, 'Meta block nested too deeply: more than 10000 levels of "[" and "{"')
        ]


@pytest.mark.parametrize("position", [pos(10**6, 0), pos(0, UINT32_MAX), pos(UINT32_MAX, UINT32_MAX), pos(3, 10**9)])
def test_positions_far_beyond_the_document(analyzer, document, position):
    analyzer.document_did_change(document, b".include a.zan\n\n.Section A\n  label: a\n\nSee #a.\n")
    expect_nothing_found(analyzer, document, position)
    context = quarn.CompletionContext(quarn.CompletionTriggerKind.TriggerCharacter, ".")
    analyzer.complete(quarn.CompletionParams(document, position, context))


def test_position_values_outside_uint32_are_refused():
    with pytest.raises(TypeError):
        pos(2**32, 0)
    with pytest.raises(TypeError):
        pos(-1, 0)


# ---------------------------------------------------------------------------
# Hostile workspaces: files loaded from disk.


def load_files(analyzer, workspace, files):
    for name, data in files.items():
        path = workspace.path(name)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    analyzer.load_workspace(workspace.uri())


@pytest.mark.parametrize(
    "data",
    [b"", bytes(range(256)) * 64, b"\x00" * 1000, b"\xff\xfe" + ".Section A\n".encode("utf-16-le")],
    ids=["empty", "binary", "NUL bytes", "UTF-16"],
)
def test_odd_file_contents_load_and_answer(analyzer, workspace, data):
    load_files(analyzer, workspace, {"odd.zan": data})
    document = doc(workspace.uri("odd.zan"))
    all_requests(analyzer, document, probe_positions(data))
    if not data:
        assert all_requests(analyzer, document, [pos(0, 0)]) == ([], [], [])
        expect_nothing_found(analyzer, document, pos(0, 0))


def test_dangling_link_and_folder_named_zan_are_not_loaded(analyzer, workspace, capfd):
    """Unreadable .zan entries (as root, chmod does not stop reads): a dangling
    symbolic link and a folder named x.zan. The walk skips both; opening them
    reports the dangling link on stderr and registers empty documents."""
    workspace.write("good.zan", ".Section A\n")
    os.symlink(workspace.path("missing-target.zan"), workspace.path("dangling.zan"))
    workspace.path("folder.zan").mkdir()
    analyzer.load_workspace(workspace.uri())
    assert analyzer.folding_ranges(doc(workspace.uri("good.zan")))
    for name in ["dangling.zan", "folder.zan"]:
        assert analyzer.semantic_tokens(doc(workspace.uri(name))) == []

    for name in ["dangling.zan", "folder.zan"]:
        document = doc(workspace.uri(name))
        analyzer.open_document(document)
        assert all_requests(analyzer, document, [pos(0, 0), pos(5, 5)]) == ([], [], [])
    assert "Could not open file" in capfd.readouterr().err


def test_symbolic_link_loops_are_skipped(analyzer, workspace):
    """A folder link back to the workspace is not followed, and .zan links
    that point at each other are no regular files: the rest loads."""
    workspace.write("sub/good.zan", ".Section A\n  label: a\n")
    os.symlink(workspace.root, workspace.path("sub/loop"))
    os.symlink(workspace.path("b.zan"), workspace.path("a.zan"))
    os.symlink(workspace.path("a.zan"), workspace.path("b.zan"))
    os.symlink(workspace.path("self.zan"), workspace.path("self.zan"))
    analyzer.load_workspace(workspace.uri())
    assert analyzer.folding_ranges(doc(workspace.uri("sub/good.zan")))
    assert analyzer.semantic_tokens(doc(workspace.uri("a.zan"))) == []


def test_file_named_with_invalid_utf8(analyzer, workspace):
    """A file name that is not UTF-8 is loaded and answers; the URIs of
    results name it with the byte percent-encoded."""
    with open(os.path.join(os.fsencode(workspace.root), b"bad\xff.zan"), "wb") as file:
        file.write(b".Section A\n  label: a\n\nSee .ref:a here.\n")
    analyzer.load_workspace(workspace.uri())
    document = doc(workspace.uri("bad%FF.zan"))
    assert len(analyzer.folding_ranges(document)) == 2
    references = analyzer.references(quarn.ReferenceParams(document, pos(1, 9), True))
    assert [location.uri for location in references] == [document.uri] * 2
    assert list(analyzer.rename(quarn.RenameParams(document, pos(1, 9), "b")).changes) == [document.uri]


def test_text_answers_quoting_bytes_that_are_not_utf8_read_as_text(analyzer, workspace):
    """A file keeps its bytes; titles and messages that quote them reach
    Python with each such byte replaced, never as UnicodeDecodeError."""
    with open(workspace.path("a.zan"), "wb") as file:
        file.write(b".Section Bad \xff title\n  label: sq\n\nBody \xfe.\n\n\n.Section Two\n\nText.\n")
    workspace.write("b.zan", '.Section Other\n\nSee "x"#sq here.\n')
    analyzer.load_workspace(workspace.uri())
    a, b = doc(workspace.uri("a.zan")), doc(workspace.uri("b.zan"))
    replaced = "\ufffd"
    hover = analyzer.hover_markdown(quarn.TextDocumentPositionParams(b, pos(2, 8)))
    assert f"Bad {replaced} title" in hover
    assert [symbol.name for symbol in analyzer.outline(a)] == [f"Section Bad {replaced} title", "Section Two"]
    analyzer.document_did_change(b, b".include mis\xffsing.zan\n")
    assert any(replaced in diagnostic.message for diagnostic in analyzer.check_document(b))


# ---------------------------------------------------------------------------
# Hostile dialects.

MINIMAL_ROOT = "name: n\nversion_code: 1\nversion_name: v\ndescription: d\nimplicit_outer_environment: q\nshorthands:\n"

DIALECTS = {
    "a list": "- name: a\n- name: b\n",
    "a scalar": "just text\n",
    "empty": "",
    "a self-referencing alias": "&root\nname: *root\n",
    "a list that contains itself": MINIMAL_ROOT + "document_parts: &parts [*parts]\n",
    "malformed YAML": "name: [unclosed\n",
    "deep nesting": "[" * 10000 + "]" * 10000,
    "binary": "\x00\x01\x02\xff\xfe",
}


@pytest.mark.parametrize("text", DIALECTS.values(), ids=DIALECTS.keys())
def test_bad_dialect_is_refused_and_the_old_one_kept(analyzer, workspace, tmp_path, text):
    path = tmp_path / "bad.yaml"
    path.write_bytes(text.encode("utf-8", "surrogateescape"))
    with pytest.raises(RuntimeError):
        analyzer.set_dialect(str(path))
    workspace.write("a.zan", ".Section A\n")
    analyzer.load_workspace(workspace.uri())
    assert analyzer.hover(quarn.TextDocumentPositionParams(doc(workspace.uri("a.zan")), pos(0, 2))) == "A section"


def test_dialect_whose_object_is_its_own_meta_block_loads(analyzer, workspace, tmp_path):
    """A cycle of aliases is read once, not followed forever: the object's own
    mapping read as its meta block has no fields."""
    path = tmp_path / "cyclic.yaml"
    path.write_text(MINIMAL_ROOT + "zobjects:\n  - &z {name: Note, description: A note, meta_block: *z}\n")
    analyzer.set_dialect(str(path))
    workspace.write("a.zan", ".Section A\n\n\n.Note:\n\n  Body.\n")
    analyzer.load_workspace(workspace.uri())
    assert analyzer.hover(quarn.TextDocumentPositionParams(doc(workspace.uri("a.zan")), pos(3, 2))) == "A note"


# ---------------------------------------------------------------------------
# Hostile URIs.

PERCENT_AT_END = ["file:///tmp/x%", "file:///tmp/x%4", "file://%"]
BAD_ESCAPES = ["file:///tmp/%zz.zan", "file:///%g1", "file:///a/%%%"]


def uri_requests(analyzer, uri):
    document = doc(uri)
    position = pos(0, 0)
    context = quarn.CompletionContext(quarn.CompletionTriggerKind.TriggerCharacter, "#")
    return [
        lambda: analyzer.hover(quarn.TextDocumentPositionParams(document, position)),
        lambda: analyzer.semantic_tokens(document),
        lambda: analyzer.go_to_definition(quarn.DefinitionParams(document, position)),
        lambda: analyzer.references(quarn.ReferenceParams(document, position, True)),
        lambda: analyzer.rename(quarn.RenameParams(document, position, "x")),
        lambda: analyzer.complete(quarn.CompletionParams(document, position, context)),
        lambda: analyzer.folding_ranges(document),
        lambda: analyzer.diagnose(document),
        lambda: analyzer.document_did_change(document, "text"),
    ]


def is_empty(result):
    if isinstance(result, quarn.Location):
        return result.uri == ""
    if isinstance(result, quarn.WorkspaceEdit):
        return result.changes == {}
    return result in (None, "", [])


@pytest.mark.parametrize("uri", PERCENT_AT_END)
def test_percent_without_two_bytes_after_it_is_kept(analyzer, uri):
    """Such a URI decodes (the % stays); nothing is registered under it."""
    for request in uri_requests(analyzer, uri):
        assert is_empty(request())


# Each URI the engine refuses, with the message it gives.
REFUSED_URIS = [(uri, "percent-encoding") for uri in BAD_ESCAPES] + [
    (uri, "NUL byte") for uri in ["file:///tmp/a%00.zan", "file:///tmp%00/a.zan", "file:///tmp/a\x00b.zan"]
]


@pytest.mark.parametrize("uri, message", REFUSED_URIS)
def test_refused_uri_raises_value_error(analyzer, workspace, uri, message):
    workspace.write("a.zan", ".Section A\n")
    analyzer.load_workspace(workspace.uri())
    requests = uri_requests(analyzer, uri) + [
        lambda: analyzer.load_workspace(uri),
        lambda: analyzer.open_document(doc(uri)),
        lambda: analyzer.rename_files([(uri, workspace.uri("b.zan"))]),
        lambda: analyzer.rename_files([(workspace.uri("a.zan"), uri)]),
        lambda: analyzer.did_delete_files([uri]),
    ]
    for request in requests:
        with pytest.raises(ValueError, match=message):
            request()
    # The registry is untouched.
    assert analyzer.folding_ranges(doc(workspace.uri("a.zan")))


# Errors whose messages hold bytes that are not UTF-8: each is raised with
# its own type, the bad bytes replaced, never as UnicodeDecodeError.
UNDECODABLE_MESSAGES = {
    "missing folder %FF": (
        lambda analyzer, workspace: analyzer.load_workspace(workspace.uri("missing%FF")),
        RuntimeError,
    ),
    "bad escape cut inside a character": (
        lambda analyzer, workspace: analyzer.open_document(doc(workspace.uri("%xé.zan"))),
        ValueError,
    ),
}


@pytest.mark.parametrize("call, error", UNDECODABLE_MESSAGES.values(), ids=UNDECODABLE_MESSAGES.keys())
def test_error_messages_with_bytes_that_are_not_utf8(analyzer, workspace, call, error):
    workspace.write("a.zan", ".Section A\n")
    analyzer.load_workspace(workspace.uri())
    with pytest.raises(error) as raised:
        call(analyzer, workspace)
    assert "\ufffd" in str(raised.value)
