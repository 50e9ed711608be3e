"""The server's copy of a document keeps its line starts across changes
without reading the whole text again: the starts after any change are those
of the text read afresh, whatever line ends the change splits or joins."""

from __future__ import annotations

import random

import pytest
from lsprotocol import types

from zanther_ls.text import TextDocument, line_starts, offset_at

PIECES = ["a", "é", "😀", "\r", "\n", "\r\n", "\u2028", "\x0c"]


def position_of(text: str, offset: int) -> types.Position:
    starts = line_starts(text)
    line = max(index for index, start in enumerate(starts) if start <= offset)
    units = len(text[starts[line] : offset].encode("utf-16-le")) // 2
    return types.Position(line=line, character=units)


@pytest.mark.parametrize("seed", range(4))
def test_line_starts_after_random_changes_are_those_of_the_new_text(seed):
    rng = random.Random(seed)
    text = "".join(rng.choice(PIECES) for _ in range(40))
    document = TextDocument("file:///x.zan", text)
    for _ in range(500):
        begin = rng.randint(0, len(document.text))
        end = rng.randint(begin, min(len(document.text), begin + 6))
        inserted = "".join(rng.choice(PIECES) for _ in range(rng.randint(0, 4)))
        change = types.TextDocumentContentChangePartial(
            range=types.Range(start=position_of(document.text, begin), end=position_of(document.text, end)),
            text=inserted,
        )
        before = document.text
        document.apply([change], None)
        # The positions of a line end in the middle of "\r\n" or of a
        # surrogate pair mean other offsets; the text is checked against the
        # offsets the range really names.
        start, stop = (offset_at(before, line_starts(before), p) for p in (change.range.start, change.range.end))
        assert document.text == before[:start] + inserted + before[stop:]
        assert document._starts == line_starts(document.text)
