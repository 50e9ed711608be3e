"""The server's own copy of each open document's text.

Changes arrive as ranges in lines and UTF-16 code units. Lines end only at the
protocol's line ends ("\\n", "\\r\\n", "\\r"): a form feed or U+2028 is text.
A position past the end of its line means the line's end; a line past the
last one means the end of the text; a column inside a surrogate pair means the
end of that character. Ranges given backwards are taken in order.
"""

from __future__ import annotations

import bisect
import itertools
import re
import time
from collections.abc import Callable, Sequence
from dataclasses import dataclass, field

from lsprotocol import types

_LINE_END = re.compile(r"\r\n|\r|\n")
# The characters of a word a writer types: a label, a type or field name.
_WORD_CHARACTER = re.compile(r"[\w/-]")


def line_starts(text: str) -> list[int]:
    """The offset where each line begins."""
    if "\r" not in text:  # the common case, twice as fast without a match per line
        return list(itertools.accumulate(map((1).__add__, map(len, text.split("\n")[:-1])), initial=0))
    return [0] + [match.end() for match in _LINE_END.finditer(text)]


def _utf16_prefix(line: str, units: int) -> int:
    """How many characters of `line` the first `units` UTF-16 code units cover."""
    if units >= len(line) and line.isascii():
        return len(line)
    if line.isascii() or max(line, default="\0") <= "\uffff":
        return min(units, len(line))
    counted = 0
    for index, character in enumerate(line):
        if counted >= units:
            return index
        counted += 2 if ord(character) > 0xFFFF else 1
    return len(line)


def _line_without_end(text: str, starts: list[int], line: int) -> tuple[int, str]:
    """Where a line begins, and its text without its line end."""
    start = starts[line]
    end = starts[line + 1] if line + 1 < len(starts) else len(text)
    content = text[start:end]
    if content.endswith("\r\n"):
        return start, content[:-2]
    if content.endswith(("\r", "\n")):
        return start, content[:-1]
    return start, content


def offset_at(text: str, starts: list[int], position: types.Position) -> int:
    """The character offset of a protocol position in `text`."""
    if position.line >= len(starts):
        return len(text)
    start, line = _line_without_end(text, starts, position.line)
    return start + _utf16_prefix(line, position.character)


def utf16_length(text: str) -> int:
    if text.isascii():
        return len(text)
    return len(text.encode("utf-16-le", "surrogatepass")) // 2


def _longest(limit: int, shared: Callable[[int], bool]) -> int:
    """The largest n <= limit for which shared(n) holds, found by halving
    (shared(0) holds, and shared(n) implies shared(n - 1))."""
    low, high = 0, limit
    while low < high:
        middle = (low + high + 1) // 2
        if shared(middle):
            low = middle
        else:
            high = middle - 1
    return low


def changed_end(old: str, new: str) -> int:
    """Where in `new` the part that differs from `old` ends: the text both
    share at their ends is left out (for a client that sends whole texts)."""
    limit = min(len(old), len(new))
    prefix = _longest(limit, lambda n: old[:n] == new[:n])
    suffix = _longest(limit - prefix, lambda n: old[len(old) - n :] == new[len(new) - n :])
    return len(new) - suffix


def _range_offsets(text: str, starts: list[int], value: types.Range) -> tuple[int, int]:
    begin, end = offset_at(text, starts, value.start), offset_at(text, starts, value.end)
    return min(begin, end), max(begin, end)


def starts_after_change(starts: list[int], text: str, begin: int, end: int, inserted: int) -> list[int]:
    """The line starts of `text`, made from the `starts` of the text before
    its characters [begin, end) were replaced by `inserted` new ones. Only
    the lines around the change are scanned again; the later starts are
    shifted (a change may split or join a "\r\n", so the scan goes on until
    it meets a start that the old text had too)."""
    shift = inserted - (end - begin)
    first = max(bisect.bisect_left(starts, begin) - 1, 0)  # the last start before the change
    changed = []
    for match in _LINE_END.finditer(text, starts[first]):
        start = match.end()
        old = start - shift
        if old >= end:
            index = bisect.bisect_left(starts, old)
            if index < len(starts) and starts[index] == old:
                return starts[: first + 1] + changed + [kept + shift for kept in starts[index:]]
        changed.append(start)
    return starts[: first + 1] + changed


@dataclass
class TextDocument:
    """An open document's text; its line starts are found when first needed,
    so that opening a large document costs no more than reading it."""

    uri: str
    text: str
    version: int | None = None
    _line_starts: list[int] | None = field(default=None, repr=False)
    # Where the last change left the cursor (an offset in `text`), and when
    # it came (time.monotonic()); None before the first change.
    edited_at: int | None = None
    edit_time: float = 0.0

    @property
    def _starts(self) -> list[int]:
        if self._line_starts is None:
            self._line_starts = line_starts(self.text)
        return self._line_starts

    def apply(self, changes: Sequence[types.TextDocumentContentChangeEvent], version: int | None) -> None:
        """Applies the changes of one didChange notification, in order. The
        work of a change is that of its lines, not of the whole text."""
        for change in changes:
            if isinstance(change, types.TextDocumentContentChangeWholeDocument):
                self.edited_at = changed_end(self.text, change.text)
                self.text, self._line_starts = change.text, None
                continue
            starts = self._starts
            begin, end = _range_offsets(self.text, starts, change.range)
            self.text = "".join((self.text[:begin], change.text, self.text[end:]))
            self._line_starts = starts_after_change(starts, self.text, begin, end, len(change.text))
            self.edited_at = begin + len(change.text)
        if changes:
            self.edit_time = time.monotonic()
        self.version = version

    def word_at_last_edit(self) -> types.Range | None:
        """The word around the place of the last change, on its line (empty
        where no word touches it); None before the first change."""
        if self.edited_at is None:
            return None
        starts = self._starts
        line = bisect.bisect_right(starts, self.edited_at) - 1
        start, content = _line_without_end(self.text, starts, line)
        column = min(self.edited_at - start, len(content))
        begin = end = column
        while begin > 0 and _WORD_CHARACTER.match(content[begin - 1]):
            begin -= 1
        while end < len(content) and _WORD_CHARACTER.match(content[end]):
            end += 1
        return types.Range(
            start=types.Position(line=line, character=utf16_length(content[:begin])),
            end=types.Position(line=line, character=utf16_length(content[:end])),
        )

    def character_before(self, position: types.Position) -> str:
        """The character just before the position, or "" at a line's start."""
        offset = offset_at(self.text, self._starts, position)
        if offset == 0 or position.line >= len(self._starts) or offset <= self._starts[position.line]:
            return ""
        return self.text[offset - 1]
