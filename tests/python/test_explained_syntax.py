"""Syntax errors explained: each slip named, placed on the slip, and mended by its fix."""

import pytest

import quarn
from conftest import doc
from markup import parse

Error = quarn.DiagnosticSeverity.Error


def utf16_offset(line: str, character: int) -> int:
    """The index in `line` of a UTF-16 column."""
    units = 0
    for index, ch in enumerate(line):
        if units >= character:
            return index
        units += len(ch.encode("utf-16-le")) // 2
    return len(line)


def apply_edits(text: str, edits) -> str:
    """The text with the edits applied; their ranges are in UTF-16 columns of the original text."""
    lines = text.split("\n")

    def offset(position):
        before = sum(len(line) + 1 for line in lines[: position.line])
        line = lines[position.line] if position.line < len(lines) else ""
        return before + utf16_offset(line, position.character)

    spans = sorted(((offset(e.range.start), offset(e.range.end), e.new_text) for e in edits), reverse=True)
    for start, end, new_text in spans:
        text = text[:start] + new_text + text[end:]
    return text


def as_range(r):
    return ((r.start.line, r.start.character), (r.end.line, r.end.character))


@pytest.fixture
def explain(workspace, analyzer):
    workspace.write("a.zan", "")
    analyzer.load_workspace(workspace.uri())
    document = doc(workspace.uri("a.zan"))

    def run(text):
        analyzer.document_did_change(document, text)
        return analyzer.explain_syntax(document)

    return run


def errors(found):
    return [d for d in found if d.severity == Error]


# One slip per case, in an otherwise valid document: the marked range, the
# code, a distinctive part of the message, and whether a fix is offered.
SLIPS = [
    # Blank lines
    ("part-after-one-blank-line", ".Section A\n\nText.\n\n[[.]]Section B\n\nMore.\n",
     "blank-lines", "part header needs two blank lines before it; there is only one", True),
    ("part-after-no-blank-line", ".Section A\n\nText.\n[[.]]Section B\n\nMore.\n",
     "blank-lines", "there is none", True),
    # Error recovery sets the whole part before aside: the slip is still the header.
    ("part-after-one-blank-line-after-object",
     ".Section A\n\nText.\n\n\n.Section B\n\n.Theorem:\n\n  Body.\n\n[[.]]Section C\n\nMore.\n",
     "blank-lines", "there is only one", True),
    ("part-after-one-blank-line-and-a-comment", ".Section A\n\nText.\n% A comment.\n\n[[.]]Section B\n\nMore.\n",
     "blank-lines", "there is only one", True),
    ("object-after-one-blank-line", ".Section A\n\nText.\n\n[[.]]Theorem:\n\n  Body.\n",
     "blank-lines", "An object needs two blank lines before it", True),
    ("two-blank-lines-after-object-header", ".Section A\n\n.Theorem:\n\n[[]]\n  Body.\n",
     "blank-lines", "There are 2 blank lines here", True),
    ("object-body-directly-under-header", ".Section A\n\n.Theorem:\n[[]]  Body.\n",
     "blank-lines", "needs a blank line between its header and its body", True),
    ("environment-body-directly-under-header",
     ".Section A\n\nText.\n\n.proof:\n[[]]  Entia non sunt.\n\n\n.Section B\n\nMore.\n",
     "blank-lines", "The environment \"proof\" needs a blank line between its header and its body", True),
    ("body-directly-under-meta-block", ".Section A\n  label: a\n[[]]Text.\n",
     "blank-lines", "directly follows a meta block", True),
    ("spaces-at-end-of-text", ".Section A\n\nText.\n\n[[  ]]", "blank-lines", "ends with a line of only spaces", True),
    # Indentation
    ("odd-indentation", ".Section A\n\nText.\n\n[[   ]]Indented.\n",
     "indentation", "indented by 3 spaces; indentation goes in steps of two", True),
    ("odd-indentation-in-object", ".Section A\n\n.Theorem:\n\n[[   ]]Body.\n",
     "indentation", "indented by 3 spaces", True),
    ("tab", ".Section A\n\n.Theorem:\n\n[[\t]]Body.\n",
     "indentation", "indented with a tab", True),
    ("object-without-body", ".Section A\n\n.[[Theorem]]:\n", "indentation", "The object \"Theorem\" has no body", False),
    ("object-with-meta-block-without-body", ".Section A\n\n.[[Theorem]]:\n  label: a\n\n\n.Section B\n\nText.\n",
     "indentation", "has no body", False),
    ("body-not-indented", ".Section A\n\n.Theorem:\n\n[[]]Body.\n",
     "indentation", "body of the object \"Theorem\" is not indented", True),
    ("environment-body-not-indented", ".Section A\n\nText.\n\n.proof:\n\n[[]]Body.\n",
     "indentation", "body of the environment \"proof\" is not indented", True),
    ("stray-dedent", ".Section A\n\n.Theorem:\n\n  Body\n[[]]line two.\n",
     "indentation", "less than the line above it", True),
    ("stray-dedent-deeper", ".Section A\n\n.Theorem:\n\n    Body\n[[  ]]line two.\n",
     "indentation", "indented by 2 spaces, less than the line above it (4)", True),
    ("meta-line-dedented", ".Section A\n  label: a\n[[ ]]see: b\n\nText.\n",
     "indentation", "This meta line is indented by one space; meta lines are indented by 2 spaces", True),
    ("meta-line-too-far", ".Section A\n[[    ]]label: a\n\nText.\n",
     "indentation", "This meta line is indented by 4 spaces", True),
    ("meta-line-odd", ".Section A\n[[   ]]label: a\n\nText.\n",
     "indentation", "This meta line is indented by 3 spaces", True),
    # Colons
    ("object-without-colon", ".Section A\n\n.Theorem[[]]\n\n  Body.\n",
     "colons", "object name \"Theorem\" needs a colon", True),
    ("environment-without-colon", ".Section A\n\nText.\n\n.proof[[]]\n\n  Body.\n",
     "colons", "environment name \"proof\" needs a colon", True),
    ("text-after-object-colon", ".Section A\n\n.Theorem: [[Pythagoras]]\n\n  Body.\n",
     "colons", "the text after it, \"Pythagoras\", cannot stand there", False),
    ("text-after-environment-colon", ".Section A\n\nText.\n\n.proof: [[easy]]\n\n  Body.\n",
     "colons", "An environment header ends at its colon", False),
    ("colon-after-part-type", ".Section[[:]] Intro\n\nText.\n",
     "colons", "A part type takes no colon", True),
    # Headers
    ("lower-case-part-type", ".[[section]] Intro\n\nText.\n",
     "headers", "starts with a lower-case letter", True),
    ("tab-after-part-type", ".Section[[\t]]Ideas\n\nText.\n", "headers", "is followed by one space and the title", True),
    ("lower-case-part-type-later", ".Section A\n\nText.\n\n\n.[[section]] B\n\nMore.\n",
     "headers", "\"section\" starts with a lower-case letter", True),
    ("missing-title", ".Section[[]]\n\nText.\n", "headers", "has no title", False),
    ("missing-title-after-space", ".Section [[]]\n\nText.\n", "headers", "has no title", False),
    ("only-a-comment", "% A comment, and no part yet.\n[[]]", "headers", "The document holds no part yet", False),
    ("starts-with-paragraph", "[[Text.]]\n\n.Section A\n\nMore.\n",
     "headers", "The document starts with a paragraph", False),
    # Quotes and maths
    ("unclosed-quote", '.Section A\n\nSome [["]]quote here.\nMore text.\n',
     "quotes-and-maths", "This quote is never closed", False),
    ("unclosed-quote-starting-a-paragraph", '.Section A\n  label: a\n\n[["]]an unclosed quote\n',
     "quotes-and-maths", "This quote is never closed", False),
    ("closing-quote-without-ending", '.Section A\n\nSome "quote[["]] here.\n',
     "quotes-and-maths", "This closing quote has nothing after it", False),
    ("quote-across-blank-line", '.Section A\n\nSome [["]]quote\n\nhere".emph\n',
     "quotes-and-maths", "runs across a blank line", False),
    ("unclosed-formula", ".Section A\n\nSome [[$]]x and more\n\nNext.\n",
     "quotes-and-maths", "This formula is never closed", True),
    ("display-maths", ".Section A\n\nSome [[$$]]x$$ here.\n",
     "quotes-and-maths", "Display maths", True),
    ("empty-formula", ".Section A\n\nSome [[$$]] here.\n",
     "quotes-and-maths", "The formula \"$$\" is empty", False),
    # Labels and short environments
    ("empty-hash-label", '.Section A\n\nSee "x"[[#]] here.\n',
     "labels-and-short-environments", "A label is missing after \"#\"", False),
    ("empty-at-label", '.Section A\n\nSee "x"[[@]] here.\n',
     "labels-and-short-environments", "A label is missing after \"@\"", False),
    ("short-environment-starts-block", ".Section A\n\n[[.ref:x]] is here.\n",
     "labels-and-short-environments", "A short environment cannot start a block", False),
    ("one-letter-name", ".Section A\n\nText [[.b:word]] here.\n",
     "labels-and-short-environments", "has one letter", False),
    ("no-body-after-colon", ".Section A\n\nText .ref:[[]] here.\n",
     "labels-and-short-environments", "no body follows its colon", False),
    ("no-body-before-a-dot", ".Section A\n\nText .ref:[[]].x here.\n",
     "labels-and-short-environments", "\".ref:\" starts a short environment", False),
    ("dotted-word-and-colon", ".Section A\n\nText with.emph:[[]] here.\n",
     "labels-and-short-environments", "a dotted word followed by a colon", False),
    # Includes
    ("include-without-file-name", ".include [[]]\n", "includes", "This include has no file name", False),
    ("include-being-typed", ".include a.zan\n\n[[.inc]]\n", "includes", "\".inc\" is an unfinished include", False),
    ("include-without-space", ".include a.zan\n\n.include[[]]b.zan\n", "includes", "followed by one space", True),
    ("lone-dot", ".include a.zan\n\n[[.]]\n", "headers", "alone on its line starts nothing", False),
    ("include-indented", ".include a.zan\n[[  ]].include b.zan\n",
     "includes", "This include is indented by 2 spaces", True),
    ("include-directly-followed-by-part", ".include a.zan\n[[.]]Section A\n\nText.\n",
     "includes", "A part header directly follows this include", True),
    ("include-after-part", ".Section A\n\nText.\n\n[[.]]include a.zan\n",
     "includes", "An include after a part needs two blank lines before it; there is only one", True),
]


@pytest.mark.parametrize("marked, code, message, fixed", [c[1:] for c in SLIPS], ids=[c[0] for c in SLIPS])
def test_slip_is_explained_and_mended(explain, marked, code, message, fixed):
    document = parse(marked)
    found = explain(document.text)
    assert len(found) == 1, [(d.code, d.message) for d in found]
    diagnostic = found[0]
    assert (diagnostic.code, diagnostic.severity, diagnostic.source) == (code, Error, "source")
    assert message in diagnostic.message
    assert as_range(diagnostic.range) == document.ranges[0]
    assert "Syntax error" not in diagnostic.message and "_ex_" not in diagnostic.message
    assert bool(diagnostic.fixes) == fixed
    for fix in diagnostic.fixes:
        mended = apply_edits(document.text, fix.edits)
        assert errors(explain(mended)) == [], (fix.title, mended)


@pytest.mark.parametrize("text", ["", "\n", "   \n\n  ", "\r\n\r\n"])
def test_new_document_is_no_error(explain, text):
    assert explain(text) == []


def test_valid_document_has_nothing_to_explain(explain):
    text = '.Section Café\n  label: café\n\nText .ref:x and "q".emph here, $x$.\n\n\n.Theorem:\n\n  Body.\n'
    assert explain(text) == []


@pytest.mark.parametrize(
    "marked, inserted",
    [
        # UTF-16 columns: "é" is two bytes but one column, "𝑥" two columns.
        ('.Section A\n\nCafé [["]]quote here.\n', None),
        (".Section A\n\nCafé 𝑥 [[$]]y and é\n", "$"),
        # The error at the very end of a text without a final line break.
        (".Section A\n\nSome [[$]]x", "$"),
        ('.Section A\n\nSome [["]]quote here.', None),
    ],
)
def test_columns_and_end_of_text(explain, marked, inserted):
    document = parse(marked)
    [diagnostic] = explain(document.text)
    assert as_range(diagnostic.range) == document.ranges[0]
    if inserted:
        [fix] = diagnostic.fixes
        mended = apply_edits(document.text, fix.edits)
        assert mended == document.text.rstrip("\n") + inserted + "\n" * document.text.endswith("\n")
        assert errors(explain(mended)) == []


def test_related_header_of_body(explain):
    document = parse(".Section A\n\n[[.Theorem:]]\n\nBody.\n")
    [diagnostic] = explain(document.text)
    [related] = diagnostic.related
    assert as_range(related.location.range) == document.ranges[0]
    assert related.location.uri.endswith("a.zan")


def test_slip_read_two_ways_offers_both_fixes(explain):
    # A line at the first column under a meta block: a meta line dedented, or
    # the body without its blank line. The grammar cannot tell which.
    text = ".Section A\n  label: a\nsee: b\n\nText.\n"
    [diagnostic] = explain(text)
    mended = sorted(apply_edits(text, fix.edits) for fix in diagnostic.fixes)
    assert mended == [".Section A\n  label: a\n\nsee: b\n\nText.\n", ".Section A\n  label: a\n  see: b\n\nText.\n"]


def test_several_slips_in_one_document(explain):
    document = parse(
        ".Section A\n\nSome [[$]]x here\n\n\n"
        ".[[section]] B\n\nMore \"q\"[[#]] end.\n\n"
        "[[.]]Section C\n\nEnd.\n"
    )
    found = explain(document.text)
    assert [(d.code, as_range(d.range)) for d in found] == list(
        zip(["quotes-and-maths", "headers", "labels-and-short-environments", "blank-lines"], document.ranges)
    )
    # Each fix mends its own slip and leaves the others.
    for diagnostic in found:
        for fix in diagnostic.fixes:
            left = errors(explain(apply_edits(document.text, fix.edits)))
            assert len(left) == len(found) - 1 and diagnostic.code not in [d.code for d in left]


PARAGRAPH = 'A paragraph with $x$ and "a quote".emph in it.\nIts second line.\n'


@pytest.mark.parametrize(
    "marked, codes",
    [
        # Without its ".", the first header makes a paragraph of everything
        # before the next part; the part after it is explained on its own.
        ("[[Chapter Introduction]]\n  label: intro\n\nText here.\n\n  An indented paragraph.\n\n"
         ".quote:\n\n  Entia non sunt.\n\n\n.Section B\n\nSome [[$]]x\n", ["headers", "quotes-and-maths"]),
        # After an odd indentation the paragraphs below are error nodes whose
        # closing "$" and quotes close what opened before them.
        (".Section A\n\n" + PARAGRAPH + "\n[[   ]]" + "\n".join([PARAGRAPH] * 4), ["indentation"]),
    ],
)
def test_errors_that_follow_from_a_slip_are_that_slip(explain, marked, codes):
    document = parse(marked)
    found = explain(document.text)
    assert [(d.code, as_range(d.range)) for d in found] == list(zip(codes, document.ranges))


def test_a_slip_after_another_still_gets_its_fix(explain):
    # The text parsed to check a fix holds the slip of the part before it.
    text = "".join(f".Section P{i}\n\nSome $x{i} here.\n\n\n" for i in range(3))
    found = explain(text)
    assert [d.code for d in found] == ["quotes-and-maths"] * 3
    assert all(len(d.fixes) == 1 for d in found)
    mended = text
    for diagnostic in reversed(found):
        mended = apply_edits(mended, diagnostic.fixes[0].edits)
    assert errors(explain(mended)) == []


def test_huge_document_with_slips(explain):
    part = ".Section Part{}\n  label: p{}\n\nSome text with $x$ and \"q\".emph here.\n\nMore text.\n"
    parts = [part.format(i, i) for i in range(12000)]
    valid = "\n\n".join(parts)
    assert len(valid) > 900_000
    assert explain(valid) == []
    # A part after one blank line near the end, and an unclosed formula in the middle.
    broken = "\n\n".join(parts[:6000]) + "\n\nSome $x\n\n\n" + "\n\n".join(parts[6000:11999]) + "\n" + parts[11999]
    found = explain(broken)
    assert [d.code for d in found] == ["quotes-and-maths", "blank-lines"]
    mended = broken
    for diagnostic in reversed(found):
        mended = apply_edits(mended, diagnostic.fixes[0].edits)
    assert errors(explain(mended)) == []


def test_diagnose_is_unchanged(explain, analyzer, workspace):
    explain(".Section A\n\nText.\n\n.Section B\n\nMore.\n")
    found = analyzer.diagnose(doc(workspace.uri("a.zan")))
    assert [(d.message, d.range.start.line) for d in found] == [("Syntax error", 4)]


@pytest.mark.parametrize(
    "text, mended",
    [
        (".Section A\r\n\r\nText.\r\n\r\n.Section B\r\n\r\nMore.\r\n",
         ".Section A\r\n\r\nText.\r\n\r\n\r\n.Section B\r\n\r\nMore.\r\n"),
        (".Section A\r\n  label: a\r\nText.\r\n", ".Section A\r\n  label: a\r\n\r\nText.\r\n"),
        (".Section A\r\n\r\nSome $x\r\n", ".Section A\r\n\r\nSome $x$\r\n"),
    ],
)
def test_fixes_keep_the_line_breaks_of_the_text(explain, text, mended):
    [diagnostic] = explain(text)
    assert apply_edits(text, diagnostic.fixes[0].edits) == mended


def test_unknown_document_gives_nothing(analyzer, workspace):
    analyzer.load_workspace(workspace.uri())
    assert analyzer.explain_syntax(doc(workspace.uri("missing.zan"))) == []


def edited_texts(seed, count):
    """The example documents with a few random typing slips each."""
    import random
    from pathlib import Path

    root = Path(__file__).resolve().parents[2] / "examples" / "workspace"
    texts = [p.read_text(encoding="utf-8") for p in sorted(root.rglob("*.zan"))]
    rng = random.Random(seed)
    for _ in range(count):
        text = rng.choice(texts)
        for _ in range(rng.randint(1, 2)):
            at = rng.randrange(len(text) + 1)
            kind = rng.randrange(4)
            if kind == 0:
                text = text[:at] + text[at + 1 :]
            elif kind == 1:
                text = text[:at] + rng.choice(["\n", " ", '"', "$", ":", ".", "\t", "#", "@", "é", "\n\n"]) + text[at:]
            elif kind == 2:
                text = text[:at]
            else:
                text = text[:at] + text[at + rng.randint(1, 20) :]
        yield text


def test_typing_slips_in_the_examples(explain):
    """Whatever the slip: ranges inside the text, no grammar names, and every fix mends its own slip."""
    for text in edited_texts(seed=25, count=300):
        lines = text.split("\n")
        for diagnostic in explain(text):
            ranges = [diagnostic.range] + [e.range for f in diagnostic.fixes for e in f.edits]
            for r in ranges:
                start, end = (r.start.line, r.start.character), (r.end.line, r.end.character)
                assert start <= end and end[0] < len(lines), (text, diagnostic.message)
                assert end[1] <= len(lines[end[0]].encode("utf-16-le")) // 2, (text, diagnostic.message)
            grammar_names = ("_ex_", "MISSING", "ERROR", "inner_environment", "document_part", "zobject", "Syntax error")
            assert not any(name in diagnostic.message for name in grammar_names), diagnostic.message
            for fix in diagnostic.fixes:
                after = explain(apply_edits(text, fix.edits))
                same = [d for d in after if (d.code, d.message, as_range(d.range)) ==
                        (diagnostic.code, diagnostic.message, as_range(diagnostic.range))]
                assert same == [], (text, fix.title)
            explain(text)
