"""Folding ranges: one region per document part, object and block."""

import pytest

from conftest import doc
from markup import parse


def folds(workspace, analyzer, text, name="a.zan"):
    workspace.write(name, text)
    analyzer.load_workspace(workspace.uri())
    ranges = analyzer.folding_ranges(doc(workspace.uri(name)))
    assert all(folding.kind == "region" for folding in ranges)
    return [
        ((folding.start_line, folding.start_character), (folding.end_line, folding.end_character))
        for folding in ranges
    ]


@pytest.mark.parametrize(
    "marked",
    [
        # A part with one paragraph: the part, then its block. Both end after
        # the line break of the last text line.
        pytest.param("[[.Section Intro\n\n[[Text.\n]]]]", id="part-with-paragraph"),
        # An object with two blocks, inside a part: part, object, then each
        # block. The first block ends before the separating blank lines; the
        # object's closing dedent takes the final line break.
        pytest.param(
            "[[.Section S\n\n[[.Theorem:\n\n  [[First.]]\n\n\n  [[Second.]]\n]]]]",
            id="object-with-two-blocks",
        ),
        # Parts without a body start and end on their header lines; the blank
        # line between them belongs to neither.
        pytest.param("[[.Section A]]\n\n[[.Section B]]\n", id="parts-without-body"),
        # Classic and implicit outer environments: a block before the blocks
        # inside it.
        pytest.param(
            "[[.Section S\n\n[[.proof:\n\n  [[Body.\n\n    [[Deeper.]]\n]]]]]]",
            id="nested-blocks",
        ),
        # Columns are UTF-16 code units.
        pytest.param("[[.Section Über\n\n[[Grüße 😀 aus Köln.\n]]]]", id="utf16-columns"),
        # Without a final line feed, the regions end at the end of the text.
        pytest.param("[[.Section A\n\n[[Text.]]]]", id="no-final-line-feed"),
    ],
)
def test_regions_in_document_order(workspace, analyzer, marked):
    document = parse(marked)
    assert folds(workspace, analyzer, document.text) == document.ranges


def test_error_nodes_are_not_folded(workspace, analyzer):
    # The stray header after a paragraph is an error inside the block; the
    # part and the block are still folded, and nothing else.
    document = parse("[[.Section A\n\n[[Text.\n.Section B\n]]]]")
    assert folds(workspace, analyzer, document.text) == document.ranges
    assert analyzer.diagnose(doc(workspace.uri("a.zan")))


def test_include_only_document_has_no_regions(workspace, analyzer):
    assert folds(workspace, analyzer, ".include a.zan\n\n.include b.zan\n") == []


def test_unknown_document_has_no_regions(workspace, analyzer):
    workspace.write("a.zan", ".Section A\n")
    analyzer.load_workspace(workspace.uri())
    assert analyzer.folding_ranges(doc(workspace.uri("missing.zan"))) == []
