"""The outline of a document: document parts, objects and explicit outer
environments, nested as in the tree, with UTF-16 ranges."""

import pytest

from conftest import doc
from marked_workspace import load, span

# `[[ ]]` marks the selection range (the name) of each structure in document
# order; EXPECTED gives (name, detail, kind, depth) in the same order.
DOCUMENT = (
    ".[[Chapter Über Café]]\n"
    "  label: ch-ü\n"
    "\n"
    "Text 🙂 here.\n"
    "\n"
    ".[[proof]]:\n"
    "\n"
    "  Inside.\n"
    "\n"
    "\n"
    ".[[Theorem]]:\n"
    "  label: thm-1\n"
    "\n"
    "  Statement.\n"
    "\n"
    "  .[[proof]]:\n"
    "\n"
    "    Nested proof.\n"
    "\n"
    "  !code:\n"
    "\n"
    "    verbatim\n"
    "\n"
    "\n"
    ".[[Section Two]]\n"
)
EXPECTED = [
    ("Chapter Über Café", "ch-ü", "document_part", 0),
    ("proof", "", "outer_environment", 1),
    ("Theorem", "thm-1", "zobject", 1),
    ("proof", "", "outer_environment", 2),
    ("code", "", "outer_environment", 2),
    ("Section Two", "", "document_part", 0),
]


def flatten(symbols, depth=0):
    for symbol in symbols:
        yield symbol, depth
        yield from flatten(symbol.children, depth + 1)


def test_outline_nests_structures_with_their_names_and_labels(workspace, analyzer):
    marked = load(workspace, analyzer, {"main.zan": DOCUMENT})["main.zan"]
    flat = list(flatten(analyzer.outline(doc(workspace.uri("main.zan")))))
    assert [(s.name, s.detail, s.kind, depth) for s, depth in flat] == EXPECTED
    # The "!code" selection starts after the "!", like the others after the ".".
    names = [span(s.selection_range) for s, _ in flat]
    code_line = DOCUMENT.split("\n").index("  !code:")
    marked_names = marked.ranges[:4] + [((code_line, 3), (code_line, 7))] + marked.ranges[4:]
    assert names == marked_names


def test_each_range_holds_its_name_and_its_children(workspace, analyzer):
    load(workspace, analyzer, {"main.zan": DOCUMENT})
    for symbol, _ in flatten(analyzer.outline(doc(workspace.uri("main.zan")))):
        assert span(symbol.range)[0] <= span(symbol.selection_range)[0]
        assert span(symbol.selection_range)[1] <= span(symbol.range)[1]
        for child in symbol.children:
            assert span(symbol.range)[0] <= span(child.range)[0] and span(child.range)[1] <= span(symbol.range)[1]


def test_outline_follows_changes(workspace, analyzer):
    load(workspace, analyzer, {"main.zan": DOCUMENT})
    main = doc(workspace.uri("main.zan"))
    analyzer.document_did_change(main, ".Section Only\n  label: only\n")
    assert [(s.name, s.detail) for s in analyzer.outline(main)] == [("Section Only", "only")]


@pytest.mark.parametrize(
    "text, names",
    [
        ("", []),
        ("Just a paragraph without a part.\n", []),
        # Error recovery keeps what it can: the first part is still listed.
        (".Chapter A\n  label: a\n\n.Theorem\n\n  broken\n", ["Chapter A"]),
    ],
    ids=["empty", "no-structure", "syntax-error"],
)
def test_documents_with_little_or_broken_structure(workspace, analyzer, text, names):
    load(workspace, analyzer, {"main.zan": text})
    symbols = analyzer.outline(doc(workspace.uri("main.zan")))
    assert [s.name for s, _ in flatten(symbols)][: len(names)] == names
    assert all(s.name for s, _ in flatten(symbols))


def test_unknown_document_has_no_outline(workspace, analyzer):
    load(workspace, analyzer, {"main.zan": DOCUMENT})
    assert analyzer.outline(doc(workspace.uri("other.zan"))) == []
