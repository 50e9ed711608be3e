"""Semantic tokens of includes, meta-block YAML and comment lines."""

import pytest

from conftest import doc
from markup import parse

LEGEND = ["keyword", "string", "property", "enum", "number", "comment", "type", "modifier", "operator"]


@pytest.fixture
def highlighting(analyzer):
    analyzer.set_token_types(LEGEND)
    return analyzer


def load(workspace, analyzer, text, name="a.zan"):
    workspace.write(name, text)
    analyzer.load_workspace(workspace.uri())
    return doc(workspace.uri(name))


def decode(encoded, legend=LEGEND):
    """The relative five-integer encoding as absolute (range, type name) pairs."""
    assert len(encoded) % 5 == 0
    tokens = []
    line = character = 0
    for i in range(0, len(encoded), 5):
        delta_line, delta_character, length, token_type, modifiers = encoded[i : i + 5]
        assert modifiers == 0
        character = character + delta_character if delta_line == 0 else delta_character
        line += delta_line
        tokens.append((((line, character), (line, character + length)), legend[token_type]))
    return tokens


def expect_tokens(workspace, analyzer, marked, types):
    """Each [[ ]] range of `marked` is a token, with the type of the same index in `types`."""
    document = parse(marked)
    found = decode(analyzer.semantic_tokens(load(workspace, analyzer, document.text)))
    assert found == list(zip(document.ranges, types))


def test_encoding_is_relative_to_previous_token(workspace, highlighting):
    # Two tokens on line 0 (the include and, inside it, its file name), then
    # a comment line two lines further down.
    document = load(workspace, highlighting, ".include a.zan\n\n%c\n")
    assert highlighting.semantic_tokens(document) == [0, 0, 14, 0, 0, 0, 9, 5, 1, 0, 2, 0, 2, 5, 0]


@pytest.mark.parametrize(
    "text, encoded",
    [
        (".Section A\n\nText.\n%23456789012\n", [3, 0, 12, 5, 0]),
        # The carriage return before the line feed is part of the line.
        (".Section A\r\n\r\nText.\r\n%note\r\n", [3, 0, 6, 5, 0]),
    ],
)
def test_comment_line(workspace, highlighting, text, encoded):
    assert highlighting.semantic_tokens(load(workspace, highlighting, text)) == encoded


@pytest.mark.parametrize(
    "marked, types",
    [
        pytest.param(
            "[[.include [[a.zan]]]]\n\n[[.include [[sub/b c.zan]]]]\n",
            ["keyword", "string"] * 2,
            id="includes",
        ),
        # The parser stands a missing file name in for the one not written: no token.
        pytest.param("\n[[.include ]]", ["keyword"], id="include-without-file-name"),
        pytest.param(
            ".Section Intro\n"
            "  [[label]][[:]] [[intro]]\n"
            "  [[\"quoted\"]][[:]] [['x']]\n"
            "  [[flag]][[:]] [[true]]\n"
            "  [[nothing]][[:]] [[null]]\n"
            "  [[count]][[:]] [[42]]\n"
            "  [[ratio]][[:]] [[1.5]]\n"
            "  [[# note]]\n"
            "\n"
            "Text.\n",
            ["property", "operator", "string"] * 2
            + ["property", "operator", "keyword"]
            + ["property", "operator", "enum"]
            + ["property", "operator", "number"] * 2
            + ["comment"],
            id="yaml-scalars",
        ),
        pytest.param(
            ".Section A\n  [[k]][[:]] [[{]][[a]][[:]] [[1]][[,]] [[\"b\"]][[:]] [[x]][[}]]\n\nText.\n",
            ["property", "operator", "operator", "property", "operator", "number", "operator"]
            + ["property", "operator", "string", "operator"],
            id="flow-mapping-keys",
        ),
        pytest.param(
            # A paragraph's meta block further down: rows are document rows.
            ".Section A\n\nFirst line,\nsecond line.\n  [[label]][[:]] [[p]]\n",
            ["property", "operator", "string"],
            id="meta-block-of-paragraph",
        ),
        pytest.param(
            # Comment tokens are collected last but sorted into place.
            "[[% top]]\n.Section A\n  [[label]][[:]] [[a]]\n\nText.\n",
            ["comment", "property", "operator", "string"],
            id="comment-before-meta-block",
        ),
        pytest.param(
            # A comment line inside a meta block is YAML to the meta block:
            # its YAML token and the comment token start at the same place,
            # and the YAML token wins.
            ".Section A\n[[%YAML 1.2]]\n  label: a\n\nText.\n",
            ["modifier"],
            id="meta-block-token-beats-comment",
        ),
        pytest.param(
            ".Section A\n  [[clé]][[:]] [[\"café\"]]  [[# 😀 note]]\n\nText.\n",
            ["property", "operator", "string", "comment"],
            id="utf16-columns",
        ),
    ],
)
def test_tokens(workspace, highlighting, marked, types):
    expect_tokens(workspace, highlighting, marked, types)


BLOCK_SCALAR = (
    ".Section A\n"
    "  [[note]][[:]] [[|]]\n"
    "[[    first line]]\n"
    "[[    sécond]]\n"
    "  [[label]][[:]] [[a]]\n"
    "\n"
    "Text.\n"
)


@pytest.mark.parametrize("line_end", ["\n", "\r\n"], ids=["lf", "crlf"])
def test_node_over_several_lines_becomes_one_token_per_line(workspace, highlighting, line_end):
    # The block scalar runs from "|" to the end of its last line; each piece
    # stays within its line and leaves the line end out.
    expect_tokens(
        workspace,
        highlighting,
        BLOCK_SCALAR.replace("\n", line_end),
        ["property", "operator", "string", "string", "string", "property", "operator", "string"],
    )


def test_legend_changes_apply_to_next_response(workspace, highlighting):
    document = load(workspace, highlighting, ".Section A\n  label: true\n\nText.\n")
    assert decode(highlighting.semantic_tokens(document)) == [
        (((1, 2), (1, 7)), "property"),
        (((1, 7), (1, 8)), "operator"),
        (((1, 9), (1, 13)), "keyword"),
    ]
    # Another order; "property" and "keyword" are missing, so they encode as 0.
    highlighting.set_token_types(["operator", "string"])
    assert highlighting.semantic_tokens(document)[3::5] == [0, 0, 0]
    # A name listed twice keeps its later position.
    highlighting.set_token_types(["operator", "property", "keyword", "operator"])
    assert highlighting.semantic_tokens(document)[3::5] == [1, 3, 2]
    highlighting.set_token_types([])
    assert highlighting.semantic_tokens(document)[3::5] == [0, 0, 0]


@pytest.mark.parametrize(
    "text",
    [
        ".Section A\n\nText with .ref:x and \"q\".emph here.\n",
        # A "%" after the first column starts no comment line.
        ".Section A\n\nFifty % off.\n",
    ],
)
def test_document_without_tokens(workspace, highlighting, text):
    assert highlighting.semantic_tokens(load(workspace, highlighting, text)) == []


def test_unknown_document(workspace, highlighting):
    load(workspace, highlighting, ".include a.zan\n")
    assert highlighting.semantic_tokens(doc(workspace.uri("missing.zan"))) == []
