"""Syntax diagnostics as the writer reads them: the server publishes the
engine's explained diagnostics (never the bare ones besides), with their
kind, a link to the syntax guide's section where the client takes links,
and related places where it takes those. The guide itself: its sections
are the kinds, and its examples say what the engine does."""

from __future__ import annotations

import importlib.metadata
import re
import tempfile
from pathlib import Path

import pytest
import quarn
from conftest import capabilities, diagnostics_of, open_document, project, publication_where, start, uri
from lsprotocol import types
from pygls import uris

from zanther_ls import guide

ROOT = Path(__file__).resolve().parents[2]
GUIDE = ROOT / "docs" / "syntax.md"
DEFAULT_DIALECT = ROOT / "zanther_ls" / "dialects" / "default.yaml"
KINDS = [
    ("Blank lines", "blank-lines"),
    ("Indentation", "indentation"),
    ("Colons", "colons"),
    ("Headers", "headers"),
    ("Quotes and maths", "quotes-and-maths"),
    ("Labels and short environments", "labels-and-short-environments"),
    ("Includes", "includes"),
    ("Meta blocks", "meta-blocks"),
    ("Other syntax errors", "other-syntax-errors"),
]
KIND_CODES = {code for _, code in KINDS}
HEADINGS = {code: heading for heading, code in KINDS}

# An object body that is not indented under its header.
UNINDENTED = ".Section Results\n\n.Theorem:\n\nBody.\n"
# A missing colon, and a reference to a label that no document declares.
BROKEN = '.Section Results\n\n.Theorem\n\n  See "the start"#nowhere.\n'


@pytest.fixture
def paper(root):
    return project(root, BROKEN)


def engine_on(folder: Path) -> quarn.ZantherAnalyzer:
    engine = quarn.ZantherAnalyzer()
    engine.set_dialect(str(DEFAULT_DIALECT))
    engine.load_workspace(uri(folder), lambda loaded, total: None)
    return engine


async def until_published(client, document_uri: str, wanted, after: int = 0) -> list[types.Diagnostic]:
    """The first publication for the document, from the `after`-th on, that `wanted` accepts."""
    index = await publication_where(client, document_uri, lambda found, version: wanted(list(found)), after)
    return list(client.published[document_uri][index])


def no_client_support() -> types.ClientCapabilities:
    caps = capabilities("visual-studio-code")
    caps.text_document.publish_diagnostics.code_description_support = None
    caps.text_document.publish_diagnostics.related_information = None
    return caps


# ---------------------------------------------------------------------------
# Publication


async def test_the_explained_diagnostics_are_published_in_place_of_the_bare_ones(client, paper):
    await start(client, [paper])
    found = client.diagnostics[await open_document(client, paper / "a.zan")]
    document = quarn.TextDocumentIdentifier(uri(paper / "a.zan"))
    explained = engine_on(paper).explain_syntax(document)
    assert explained, "the fixture must hold a syntax error"
    syntax = [d for d in found if d.code is not None]
    assert [(d.message, d.code, d.range.start.line, d.range.start.character) for d in syntax] == [
        (e.message, e.code, e.range.start.line, e.range.start.character) for e in explained
    ]
    assert {d.code for d in syntax} <= KIND_CODES
    # The project diagnostic follows, as before; nothing else is published.
    assert [d.message for d in found if d.code is None] == ["Undefined label 'nowhere'"]


@pytest.mark.parametrize(
    "caps, options, linked",
    [
        (capabilities("visual-studio-code"), None, "shipped"),
        (capabilities("visual-studio-code"), {"syntaxGuide": "https://example.org/zanther/syntax.html"}, "set"),
        (capabilities("visual-studio-code"), {"syntaxGuide": "notes/guide.md"}, "folder"),
        (capabilities("neovim"), None, None),  # takes no links
        (no_client_support(), None, None),
    ],
    ids=["links", "link-setting", "path-setting", "neovim", "no-support"],
)
async def test_links_to_the_guide_only_for_clients_that_take_them(client, paper, caps, options, linked):
    await start(client, [paper], options, caps=caps)
    found = client.diagnostics[await open_document(client, paper / "a.zan")]
    syntax = [d for d in found if d.code is not None]
    assert syntax
    for diagnostic in syntax:
        if linked is None:
            assert diagnostic.code_description is None
            continue
        base, anchor = diagnostic.code_description.href.split("#")
        assert anchor == diagnostic.code
        if linked == "set":
            assert base == "https://example.org/zanther/syntax.html"
        elif linked == "folder":  # a path is taken from the first workspace folder
            assert base == uri(paper / "notes" / "guide.md")
        else:
            text = Path(uris.to_fs_path(base)).read_text(encoding="utf-8")
            assert f"\n## {HEADINGS[anchor]}\n" in text


async def test_related_places_only_for_clients_that_take_them(client, paper):
    """Every related place the engine names is sent, in the client's
    spelling, to a client that announces relatedInformation."""
    (paper / "a.zan").write_text(UNINDENTED, encoding="utf-8")
    document = quarn.TextDocumentIdentifier(uri(paper / "a.zan"))
    related = [e for e in engine_on(paper).explain_syntax(document) if e.related]
    assert related, "the body's header is a related place"
    await start(client, [paper], caps=capabilities("visual-studio-code"))
    found = [d for d in client.diagnostics[await open_document(client, paper / "a.zan")] if d.code is not None]
    sent = [d for d in found if d.related_information]
    assert [[(r.location.uri, r.message) for r in d.related_information] for d in sent] == [
        [(item.location.uri, item.message) for item in e.related] for e in related
    ]


async def test_related_places_are_left_out_for_a_client_without_them(client, paper):
    (paper / "a.zan").write_text(UNINDENTED, encoding="utf-8")
    await start(client, [paper], caps=no_client_support())
    found = client.diagnostics[await open_document(client, paper / "a.zan")]
    assert found and all(d.related_information is None for d in found)


@pytest.mark.parametrize("text", ["", "\n", "   \n\n  ", "\r\n\r\n"], ids=["empty", "line-break", "spaces", "crlf"])
async def test_an_empty_or_new_document_gets_no_diagnostic(client, paper, text):
    await start(client, [paper])
    new = paper / "new.zan"
    document = await open_document(client, new, text)
    assert list(client.diagnostics[document]) == []


async def test_documents_refreshed_with_their_project_get_explained_diagnostics(client, paper):
    """b.zan has a syntax error and refers to a label of a.zan: when a.zan
    drops the label, b.zan is published again, still explained, once."""
    (paper / "a.zan").write_text(".Section Start\n  label: start\n\nText.\n", encoding="utf-8")
    (paper / "b.zan").write_text('.Section B\n\nSee "the start"#start.\n\nSome text !code: more.\n', encoding="utf-8")
    await start(client, [paper])
    b = await open_document(client, paper / "b.zan")
    before = client.diagnostics[b]
    assert [d.code is not None for d in before] == [True]
    a = await open_document(client, paper / "a.zan")
    client.text_document_did_change(
        types.DidChangeTextDocumentParams(
            text_document=types.VersionedTextDocumentIdentifier(uri=a, version=2),
            content_changes=[types.TextDocumentContentChangeWholeDocument(text=".Section Start\n\nText.\n")],
        )
    )
    after = await diagnostics_of(client, b)
    assert [(d.message, d.code) for d in after] == [(d.message, d.code) for d in before] + [
        ("Undefined label 'start'", None)
    ]
    assert after[0].code_description == before[0].code_description


async def test_a_hostile_client_gets_well_formed_diagnostics_for_any_text(client, paper):
    """NUL characters, a lone surrogate, a control character in a header and
    a very long line: every diagnostic has a kind and lies inside the text,
    and a document that is no file gets none."""
    text = '.Section \x00 A\x7f\n\n' + "x" * 100_000 + ' "\ud800 $\n\n\n\t.Theorem\n'
    await start(client, [paper])
    found = client.diagnostics[await open_document(client, paper / "odd.zan", text)]
    lines = text.split("\n")
    assert found
    for diagnostic in found:
        assert diagnostic.code in KIND_CODES | {None}
        end = diagnostic.range.end
        assert end.line < len(lines) and end.character <= len(lines[end.line].encode("utf-16-le", "surrogatepass")) // 2
    client.text_document_did_open(
        types.DidOpenTextDocumentParams(
            text_document=types.TextDocumentItem(uri="untitled:1", language_id="zanther", version=1, text=BROKEN)
        )
    )
    await open_document(client, paper / "a.zan")
    assert "untitled:1" not in client.published


# ---------------------------------------------------------------------------
# The guide


def test_the_installed_package_ships_the_guide():
    """The wheel puts docs/syntax.md into zanther_ls, where the links point."""
    shipped = [f for f in importlib.metadata.files("quarn") or [] if str(f) == "zanther_ls/syntax.md"]
    assert shipped, "make install must have put the guide into the package"
    assert Path(shipped[0].locate()).read_text(encoding="utf-8") == GUIDE.read_text(encoding="utf-8")
    assert guide.guide_uri(None, None).endswith("/syntax.md")


def test_the_guide_has_one_section_per_kind_in_order():
    headings = re.findall(r"^## (.+)$", GUIDE.read_text(encoding="utf-8"), re.MULTILINE)
    assert headings == [heading for heading, _ in KINDS]


EXAMPLE = re.compile(r"^## (?P<heading>[^\n]+)$|^```(?P<info>zan(?: slip)?)\n(?P<text>.*?)^```\n", re.MULTILINE | re.DOTALL)
SAYS = re.compile(r"\s*> (?P<severity>error|warning), line (?P<line>\d+): (?P<message>.+)$", re.MULTILINE)


def guide_examples() -> list[tuple[str, str, str, tuple | None]]:
    """(section code, kind of example, text, what a slip gets) in guide order."""
    text = GUIDE.read_text(encoding="utf-8")
    codes = dict(KINDS)
    found, code = [], None
    for match in EXAMPLE.finditer(text):
        if match["heading"]:
            code = codes.get(match["heading"])
            continue
        says = SAYS.match(text, match.end()) if match["info"] == "zan slip" else None
        expected = (says["severity"], int(says["line"]), says["message"]) if says else None
        found.append((code, match["info"], match["text"], expected))
    return found


EXAMPLES = guide_examples()


@pytest.fixture(scope="module")
def guide_engine():
    folder = Path(tempfile.mkdtemp(prefix="zanther-guide-"))
    (folder / "example.zan").write_text("", encoding="utf-8")
    engine = engine_on(folder)
    yield engine, quarn.TextDocumentIdentifier(uri(folder / "example.zan"))


@pytest.mark.parametrize(
    "code, info, text, expected", EXAMPLES, ids=[f"{code}-{info.replace(' ', '-')}" for code, info, _, _ in EXAMPLES]
)
def test_each_example_of_the_guide_gets_what_the_guide_says(guide_engine, code, info, text, expected):
    engine, document = guide_engine
    engine.document_did_change(document, text)
    found = [
        ("error" if e.severity == quarn.DiagnosticSeverity.Error else "warning", e.range.start.line + 1, e.message, e.code)
        for e in engine.explain_syntax(document)
    ]
    if info == "zan":
        assert found == []
        return
    assert expected is not None, "a slip is followed by the diagnostic it gets"
    assert (*expected, code) in found


def test_every_section_shows_a_right_example_and_a_slip():
    shown = {(code, info) for code, info, _, _ in EXAMPLES}
    assert shown == {(code, info) for _, code in KINDS for info in ["zan", "zan slip"]}


async def test_a_refresh_explains_the_text_a_document_has_now(client, paper):
    """b.zan is mended on disk by another program, then a.zan drops the label
    b.zan refers to: b.zan's refreshed diagnostics name the missing label
    and no longer the slip it had before."""
    (paper / "a.zan").write_text(".Section Start\n  label: start\n\nText.\n", encoding="utf-8")
    b = paper / "b.zan"
    b.write_text('.Section B\n\nSee "the start"#start.\n\n.Section C\n', encoding="utf-8")
    await start(client, [paper])
    a = await open_document(client, paper / "a.zan")
    b_uri = uri(b)
    client.workspace_did_change_watched_files(
        types.DidChangeWatchedFilesParams(changes=[types.FileEvent(uri=b_uri, type=types.FileChangeType.Changed)])
    )
    slip = await until_published(client, b_uri, lambda found: [d.code for d in found] == ["blank-lines"])
    assert slip[0].range.start.line == 4

    b.write_text('.Section B\n\nSee "the start"#start.\n\n\n.Section C\n', encoding="utf-8")
    client.workspace_did_change_watched_files(
        types.DidChangeWatchedFilesParams(changes=[types.FileEvent(uri=b_uri, type=types.FileChangeType.Changed)])
    )
    mended = await publication_where(client, b_uri, lambda found, version: list(found) == [])
    client.text_document_did_change(
        types.DidChangeTextDocumentParams(
            text_document=types.VersionedTextDocumentIdentifier(uri=a, version=2),
            content_changes=[types.TextDocumentContentChangeWholeDocument(text=".Section Start\n\nText.\n")],
        )
    )
    refreshed = await until_published(client, b_uri, lambda found: found != [], after=mended + 1)
    assert [(d.code, d.message) for d in refreshed] == [(None, "Undefined label 'start'")]
