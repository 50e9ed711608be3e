"""A construct a writer leaves unfinished while typing (a reference before its
label, an open quote or formula, a header without its title or colon) is a
syntax error of its own: the labels declared after it keep their owners and
stay defined, and the references to them still lead there."""

import re

import pytest

import quarn
from conftest import doc, pos
from marked_workspace import analyzer_with_dialect, span

# References that only a label of the right owner answers: "@", "#" and
# .cite point to theorems, .ref to chapters. A meta block that error
# recovery hands to another owner (a paragraph, an error) answers none.
DIALECT = """\
name: typing
version_code: 1
version_name: "1"
description: Labels owned by their structures
implicit_outer_environment: quote
document_parts:
  - name: Chapter
    description: A chapter
    meta_block:
      optional_fields:
        - name: label
zobjects:
  - name: Theorem
    description: A theorem
    meta_block:
      optional_fields:
        - name: label
environments:
  - name: cite
    description: A citation of a theorem
    references:
      - meta_key: label
        structure_type: zobject
        structure_name: Theorem
  - name: ref
    description: A reference to a chapter
    references:
      - meta_key: label
        structure_type: document_part
shorthands:
  hash:
    description: A theorem by number
    references:
      - meta_key: label
        structure_type: zobject
  at:
    description: A theorem by name
    references:
      - meta_key: label
        structure_type: zobject
"""

# The chapter's paragraph on line 4 is where the writer types; thm-main is
# declared four lines below it, lemma-one in the object after.
PROOFS = """\
.Chapter Proofs
  label: proofs

This chapter proves "the main theorem"@thm-main, see .cite:lemma-one.


.Theorem:
  label: thm-main

  Every even number is the sum of two primes.


.Theorem:
  label: lemma-one

  By .cite:thm-main and .ref:proofs.
"""

PARAGRAPH = 'This chapter proves "the main theorem"@thm-main, see .cite:lemma-one.'

# (the text replaced, what the writer has typed instead, the lines it spans)
UNFINISHED = {
    "at sign before a space": (PARAGRAPH, 'This chapter proves "a lemma"@ and .cite:lemma-one.', 1),
    "at sign at a line end": (PARAGRAPH, 'This chapter proves "a lemma"@\nand .cite:lemma-one.', 2),
    "at sign at the paragraph's end": (PARAGRAPH, 'This chapter proves "a lemma"@', 1),
    "number sign before a space": (PARAGRAPH, 'This chapter proves "a lemma"# and .cite:lemma-one.', 1),
    "number sign at a line end": (PARAGRAPH, 'This chapter proves "a lemma"#\nand .cite:lemma-one.', 2),
    "number sign at the paragraph's end": (PARAGRAPH, 'This chapter proves "a lemma"#', 1),
    "dot before a space": (PARAGRAPH, 'This chapter proves "a lemma". and .cite:lemma-one.', 1),
    "dot at a line end": (PARAGRAPH, 'This chapter proves "a lemma".\nand .cite:lemma-one.', 2),
    "dot at the paragraph's end": (PARAGRAPH, 'This chapter proves "a lemma".', 1),
    "quote never closed": (PARAGRAPH, 'This chapter proves "a lemma and more.', 1),
    "quote never closed over two lines": (PARAGRAPH, 'This chapter proves "a lemma\nand more.', 2),
    "lone dollar": (PARAGRAPH, "This chapter proves $ and more.", 1),
    "short environment without its body": (PARAGRAPH, "This chapter proves .cite:", 1),
    "part header without its title": (".Chapter Proofs", ".Chapter", 1),
    "part header up to the space before its title": (".Chapter Proofs", ".Chapter ", 1),
    "part type cut short": (".Chapter Proofs", ".Chap", 1),
    "object header without its colon": (".Theorem:\n  label: thm-main", ".Theorem\n  label: thm-main", 1),
}

# The places that refer to each label from main.zan.
MAIN = """\
.Chapter Main
  label: main

See .cite:thm-main, "it"#lemma-one and .ref:proofs.
"""


@pytest.fixture
def typing(tmp_path):
    folder = tmp_path / "workspace"
    folder.mkdir()
    (folder / "main.zan").write_text(MAIN, encoding="utf-8")
    analyzer = analyzer_with_dialect(tmp_path, DIALECT)

    def load(text):
        (folder / "proofs.zan").write_text(text, encoding="utf-8")
        analyzer.load_workspace("file://" + str(folder))
        return analyzer, "file://" + str(folder / "main.zan"), "file://" + str(folder / "proofs.zan")

    return load


def unfinished_text(case):
    replaced, typed, _ = UNFINISHED[case]
    assert PROOFS.count(replaced) == 1
    return PROOFS.replace(replaced, typed)


def damaged_lines(case):
    """The zero-based lines the unfinished construct stands on."""
    replaced, typed, lines = UNFINISHED[case]
    first = PROOFS[: PROOFS.index(replaced)].count("\n")
    return set(range(first, first + lines))


def declaration(text, label):
    """Where `label` is declared: ((line, start), (line, end))."""
    index = text.index("label: " + label) + len("label: ")
    line = text.count("\n", 0, index)
    column = index - text.rfind("\n", 0, index) - 1
    return (line, column), (line, column + len(label))


def definition(analyzer, uri, text, needle):
    index = text.index(needle) + len(needle) - 1
    line = text.count("\n", 0, index)
    column = index - text.rfind("\n", 0, index) - 1
    location = analyzer.go_to_definition(quarn.DefinitionParams(doc(uri), pos(line, column)))
    return location.uri, span(location.range)


@pytest.mark.parametrize("case", list(UNFINISHED))
def test_labels_after_an_unfinished_construct_stay_defined(typing, case):
    text = unfinished_text(case)
    analyzer, main, proofs = typing(text)
    # One syntax error, on the construct itself.
    errors = analyzer.diagnose(doc(proofs))
    assert len(errors) == 1, [(span(e.range), e.message) for e in errors]
    assert {errors[0].range.start.line, errors[0].range.end.line} <= damaged_lines(case), span(errors[0].range)
    for uri in (main, proofs):
        messages = [d.message for d in analyzer.check_document(doc(uri))]
        assert not [m for m in messages if m.startswith("Undefined label")], (uri, messages)
    # From the other document the references lead to the labels declared
    # below the damage, each in its owner's meta block.
    for needle, label in ((".cite:thm-main", "thm-main"), ('"#lemma-one', "lemma-one"), (".ref:proofs", "proofs")):
        assert definition(analyzer, main, MAIN, needle) == (proofs, declaration(text, label)), needle


def test_the_finished_text_is_clean(typing):
    analyzer, main, proofs = typing(PROOFS)
    assert analyzer.diagnose(doc(proofs)) == []
    assert [analyzer.check_document(doc(uri)) for uri in (main, proofs)] == [[], []]


def test_typing_a_reference_keeps_every_other_label_defined(typing):
    """Each keystroke of a reference typed into the paragraph, as an editor
    sends it: only the label being typed may be undefined, and the text has
    at most one syntax error."""
    analyzer, main, proofs = typing(PROOFS)
    typed = ' "a lemma"@lemma-one and'
    at = PROOFS.index("This chapter proves") + len("This chapter proves")
    for length in range(len(typed) + 1):
        text = PROOFS[:at] + typed[:length] + PROOFS[at:]
        analyzer.document_did_change(doc(proofs), text)
        partial = re.match(r"[\w-]*", typed[:length].partition("@")[2]).group()
        for uri in (main, proofs):
            undefined = [d.message for d in analyzer.check_document(doc(uri)) if d.message.startswith("Undefined")]
            assert undefined in ([], [f"Undefined label '{partial}'"]), (typed[:length], undefined)
        assert len(analyzer.diagnose(doc(proofs))) <= 1, typed[:length]
        assert definition(analyzer, main, MAIN, ".cite:thm-main") == (proofs, declaration(text, "thm-main"))
