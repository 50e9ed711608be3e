"""Likely slips the grammar accepts: lines meant as a part's meta block that
become its body, and meta lines at an odd indentation. Each is a warning
with a fix that leaves a document without any diagnostic."""

import random

import pytest

import quarn
from markup import parse
from test_meta_block_syntax import META, after_edit, ends, explain
from test_meta_ranges import apply


def warnings(found):
    return [d for d in found if d.severity == quarn.DiagnosticSeverity.Warning]


# Each case: a document with one slip, its place marked, a distinctive piece
# of the message, and the range of the part header named as related (None
# when the slip is inside a meta block).
SLIPS = {
    "one space under the header": (
        ".Section A\n[[ ]]label: x\n\nBody.\n", "indented by one space, so it becomes the part's body", (0, 10)),
    "a tab under the header, at the end of the file": (
        ".Chapter Café\n[[\t]]label: x\n", "indented by a tab", (0, 13)),
    "several fields": (
        ".Section A\n[[ ]]label: x\n title: y\n\nBody.\n", "indented by one space", (0, 10)),
    "under the second part": (
        ".Section A\n\nText.\n\n\n.Section B\n[[ ]]label: x\n", "indented by one space", (5, 10)),
    "a blank line between header and fields": (
        ".Section A\n[[\n]]  label: x\n  title: y\n\nBody.\n", "A blank line separates these lines", (0, 10)),
    "a blank line, with CRLF line ends": (
        ".Section A\r\n[[\r\n]]  label: x\r\n\r\nBody.\r\n", "A blank line separates", (0, 10)),
    "a blank line, then the only content": (
        ".Section A\n[[\n]]  label: x\n", "A blank line separates", (0, 10)),
    "three spaces nested under a field": (
        ".Section A\n  authors:\n[[   ]]name: x\n\nBody.\n", "indented by 3 spaces; a nested meta line", None),
    "prose indented under a paragraph": (
        ".Section A\n\nText.\n[[  ]]more text here\n", "becomes the paragraph's meta block", None),
    "a list indented under a paragraph's second line": (
        ".Section A\n\nText.\nMore.\n[[  ]]- one\n  - two\n\nEnd.\n", "needs a blank line before it", None),
    "five spaces nested under a field of an object": (
        ".Section A\n\n.Theorem:\n  label: t\n  see:\n[[     ]]- u\n\n  Body.\n", "so 4 here", None),
}


@pytest.mark.parametrize("marked, message, header", SLIPS.values(), ids=SLIPS.keys())
def test_a_likely_slip_is_a_warning_whose_fix_leaves_a_clean_document(analyzer, workspace, marked, message, header):
    document = parse(marked)
    found = explain(analyzer, workspace, document.text)
    assert analyzer.diagnose(quarn.TextDocumentIdentifier(workspace.uri("a.zan"))) == []
    assert len(found) == 1, [d.message for d in found]
    (warning,) = warnings(found)
    assert message in warning.message
    assert warning.code == META and warning.source == "source"
    assert ends(warning.range) == document.ranges[0]
    if header is None:
        assert warning.related == []
    else:
        (related,) = warning.related
        assert related.location.uri == workspace.uri("a.zan")
        assert ends(related.location.range) == ((header[0], 0), header)
    (fix,) = warning.fixes
    assert after_edit(analyzer, workspace, apply(document.text, fix.edits)) == ([], [])


# Texts that look a little like those slips but are plausibly meant.
MEANT = {
    "a body line directly under the header": ".Section A\nBody: text.\n",
    "a body starting with a space, not a field": ".Section A\n Some text.\n",
    "a field-like line, then prose": ".Section A\n label: x\nand more text.\n",
    "an indented block of prose after a blank line": ".Section A\n\n  Indented text.\n",
    "a capitalised word and a colon in an indented block": ".Section A\n\n  Note: read this.\n",
    "an indented block of two paragraphs": ".Section A\n\n  note: a\n\n  More.\n",
    "two blank lines, then an indented block": ".Section A\n\n\n  label: x\n",
    "an object body after its blank line": ".Section A\n\n.Theorem:\n\n  label: x\n",
    "a real meta block with a blank line before the body": ".Section A\n  label: x\n\n  Indented body.\n",
    "a meta block with a block scalar at 3 spaces": ".Section A\n  note: |\n   odd text\n\nBody.\n",
    "a plain value continued at 3 spaces": ".Section A\n  title: a long\n   title\n\nBody.\n",
    "a flow list continued at 3 spaces": ".Section A\n  tags: [a,\n   b]\n\nBody.\n",
    "a paragraph's meta block with fields": ".Section A\n\nText.\n  label: p\n  see: q\n",
    "an indented block after a paragraph and a blank line": ".Section A\n\nText.\n\n  more text\n",
}


@pytest.mark.parametrize("text", MEANT.values(), ids=MEANT.keys())
def test_text_that_is_plausibly_meant_gets_no_warning(analyzer, workspace, text):
    assert [d.message for d in warnings(explain(analyzer, workspace, text))] == []


def test_a_warning_goes_once_the_writer_mends_the_slip(analyzer, workspace):
    found = explain(analyzer, workspace, ".Section A\n label: x\n\nBody.\n")
    assert [ends(d.range) for d in warnings(found)] == [((1, 0), (1, 1))]
    # Half-way: the writer has typed "  " but the line still has a space too many.
    errors, found = after_edit(analyzer, workspace, ".Section A\n   label: x\n\nBody.\n")
    assert warnings(found) == []
    errors, found = after_edit(analyzer, workspace, ".Section A\n  label: x\n\nBody.\n")
    assert (errors, found) == ([], [])


def described(found):
    def place(range_):
        return ends(range_)

    return [
        (
            place(d.range), d.message, d.severity, d.code,
            [(f.title, [(place(e.range), e.new_text) for e in f.edits]) for f in d.fixes],
            [(r.location.uri, place(r.location.range), r.message) for r in d.related],
        )
        for d in found
    ]


# A document with slips in several parts, and the edits a writer makes in
# turn: most leave a slip or a syntax error, some mend one, some move the
# parts below by adding or taking away lines.
TYPED_BASE = (
    ".Section One\n label: one\n\nText of one.\n\n\n"
    ".Section Two\n  tags: [a, b]\n  title: Two\n\nText of two.\n  label: p\n% a comment\n\n\n"
    ".Section Three\n\n  label: three\n\n\n"
    ".Section Four\n  authors:\n   name: x\n\nText of four.\n"
)
TYPED_EDITS = [
    ("  tags: [a, b]", "  tags: [a, b"),
    ("  title: Two", "  title:Two"),
    ("Text of one.", "Text of one.\nand more"),
    ("  title:Two", "  title: Two"),
    ("  tags: [a, b\n", "  tags: [a, b]\n"),
    (".Section Three\n\n", ".Section Three\n"),
    ("Text of one.\nand more", "Text of one."),
    (" label: one\n", "  label: one\n"),
    ("   name: x", "    name: x"),
    ("Text of two.\n", "Text of two.\n\n\nNew block.\n"),
    ("  label: three", " label: three"),
    (".Section Four\n", ".Section Four\n\n"),
    ("% a comment\n\n\n.Section Three\n label: three\n\n\n", "% a comment\n\n\n"),
]


def test_checks_after_each_edit_give_what_a_fresh_load_gives(analyzer, workspace, dialect_path):
    text = TYPED_BASE
    explain(analyzer, workspace, text)
    identifier = quarn.TextDocumentIdentifier(workspace.uri("a.zan"))
    for old, new in TYPED_EDITS:
        assert old in text, old
        text = text.replace(old, new, 1)
        analyzer.document_did_change(identifier, text)
        typed = described(analyzer.explain_syntax(identifier))
        fresh = quarn.ZantherAnalyzer()
        fresh.set_dialect(dialect_path)
        workspace.write("a.zan", text)
        fresh.load_workspace(workspace.uri())
        assert typed == described(fresh.explain_syntax(identifier)), (old, new)


@pytest.mark.parametrize("seed", range(4))
def test_random_keystrokes_give_what_a_fresh_load_gives(analyzer, workspace, dialect_path, seed):
    # Characters that make and mend the slips: layout, colons, brackets,
    # quotes, comment lines.
    rng = random.Random(seed)
    text = TYPED_BASE
    explain(analyzer, workspace, text)
    identifier = quarn.TextDocumentIdentifier(workspace.uri("a.zan"))
    for _ in range(40):
        at = rng.randrange(len(text) + 1)
        if rng.random() < 0.4 and at < len(text):
            text = text[:at] + text[at + 1 :]
        else:
            text = text[:at] + rng.choice([" ", "  ", "\n", "\t", ":", "[", "]", '"', "%", "x", "é"]) + text[at:]
        analyzer.document_did_change(identifier, text)
        typed = described(analyzer.explain_syntax(identifier))
        fresh = quarn.ZantherAnalyzer()
        fresh.set_dialect(dialect_path)
        workspace.write("a.zan", text)
        fresh.load_workspace(workspace.uri())
        assert typed == described(fresh.explain_syntax(identifier)), repr(text)
