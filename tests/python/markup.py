"""Marked-up documents for tests, in the style of editor test suites.

`^` marks the cursor and `[[ ... ]]` marks expected ranges. `parse` returns
the plain text together with the cursor positions and the ranges, all as
(line, UTF-16 column) so they can be compared with what the engine returns.
"""

from dataclasses import dataclass, field


def utf16_len(text: str) -> int:
    return len(text.encode("utf-16-le")) // 2


@dataclass
class Marked:
    text: str
    cursors: list = field(default_factory=list)  # [(line, character)]
    ranges: list = field(default_factory=list)  # [((line, character), (line, character))]

    @property
    def cursor(self):
        assert len(self.cursors) == 1, self.cursors
        return self.cursors[0]


def parse(marked: str) -> Marked:
    out = []
    line = 0
    column = 0
    cursors = []
    ranges = []
    open_ranges = []
    i = 0
    while i < len(marked):
        if marked.startswith("[[", i):
            open_ranges.append((line, column))
            i += 2
            continue
        if marked.startswith("]]", i):
            ranges.append((open_ranges.pop(), (line, column)))
            i += 2
            continue
        ch = marked[i]
        if ch == "^":
            cursors.append((line, column))
            i += 1
            continue
        out.append(ch)
        if ch == "\n":
            line += 1
            column = 0
        else:
            column += utf16_len(ch)
        i += 1
    assert not open_ranges, "unclosed [["
    return Marked("".join(out), cursors, sorted(ranges))
