"""Reads the client's byte stream into message bodies, and keeps reading
whatever the client sends.

A frame is a header block (`Content-Length: N`, other fields, a blank line)
and N bytes of body. A header line is no JSON: its words are no JSON
outside a string, and inside one they can be followed by a line break only
where a client indents its JSON, and then the JSON before them is still
open. So wherever a frame goes wrong, the reader finds the next header and
carries on there:

- a body longer than `MAX_MESSAGE_BYTES` is skipped without being kept
  (only its first bytes are, to read its id);
- a declared length that runs into the next header ends the body there;
- a body that stops coming although it is already complete JSON, or can
  no longer become JSON, ends when the stream has been quiet for
  `QUIET_SECONDS`, so that the client is not left waiting for its answer;
- bytes outside any frame are skipped and logged.

`FrameReader` only parses: it is fed bytes and returns `Body` and `Garbled`
events; `read_frames` drives it from an asynchronous source of bytes.
"""

from __future__ import annotations

import asyncio
import codecs
import json
import logging
import os
import re
import threading
from collections.abc import Awaitable, Callable
from dataclasses import dataclass
from typing import BinaryIO

logger = logging.getLogger(__name__)

MAX_MESSAGE_BYTES = 256 * 1024 * 1024
QUIET_SECONDS = 1.0
MAX_HEADER_BYTES = 64 * 1024  # a header block longer than this is not one
HEAD_BYTES = 4096  # the first bytes of a garbled body, kept to read its id
CHUNK_BYTES = 1 << 16

HEADER_NAME = b"content-length:"
HEADER_LINE = re.compile(rb"(?i)content-length:[ \t]*([^\r\n]*?)[ \t]*\r?\n")
HEADER_BLOCK_END = re.compile(rb"\r?\n\r?\n")
OTHER_HEADER_FIELDS = re.compile(rb"(?:[A-Za-z][A-Za-z0-9-]*:[^\r\n]*(?:\r?\n|$))*")
# What may end a JSON text cut short: a literal or a number not yet complete.
UNFINISHED_TOKEN = re.compile(r"t(r(ue?)?)?|f(a(l(se?)?)?)?|n(u(ll?)?)?|-|-?\d*(\.\d*)?([eE][+-]?)?")
UNFINISHED_ERRORS = ("Unterminated string", "Invalid \\uXXXX escape")


@dataclass
class Body:
    """A frame whose body came with its declared length."""

    data: bytes


@dataclass
class Garbled:
    """A frame that went wrong: why, and the first bytes of its body."""

    reason: str
    head: bytes


Event = Body | Garbled


def find_header(data: bytes | bytearray, start: int = 0) -> re.Match[bytes] | None:
    """The first complete `Content-Length` header line at or after `start`."""
    lowered = bytes(data[start:]).lower()
    at = 0
    while (found := lowered.find(HEADER_NAME, at)) >= 0:
        if (line := HEADER_LINE.match(data, start + found)) is not None:
            return line
        at = found + 1
    return None


def partial_header_start(data: bytes | bytearray) -> int:
    """Where a header line that may still be coming starts: the last
    `Content-Length:` near the end, or the bytes that may begin one."""
    tail = max(0, len(data) - MAX_HEADER_BYTES)
    found = bytes(data[tail:]).lower().rfind(HEADER_NAME)
    return tail + found if found >= 0 else max(0, len(data) - len(HEADER_NAME) + 1)


def json_state(data: bytes) -> str:
    """"complete" for a whole JSON value, "prefix" for the start of one,
    "invalid" for bytes that no continuation can make JSON. Unsure cases
    count as a prefix."""
    text = codecs.getincrementaldecoder("utf-8")("replace").decode(data)
    try:
        json.loads(text)
        return "complete"
    except json.JSONDecodeError as error:
        unfinished = text[error.pos :].rstrip()
        if not unfinished or UNFINISHED_TOKEN.fullmatch(unfinished) or error.msg.startswith(UNFINISHED_ERRORS):
            return "prefix"
        return "invalid"
    except (ValueError, RecursionError):
        return "prefix"


class FrameReader:
    def __init__(self, limit: int = MAX_MESSAGE_BYTES) -> None:
        self.limit = limit
        self.buffer = bytearray()  # header bytes, or the body read so far
        self.length: int | None = None  # the body's declared length, while in a body
        self.skipping = False  # the body is thrown away as it comes
        self.skipped = 0  # bytes of the body thrown away so far
        self.head = b""  # the first bytes of a body being skipped
        self.reported = True  # whether the skipped body was answered already
        self.skip_reason = ""
        self.skip_length: int | None = None
        self.junk = 0  # bytes outside any frame since the last frame

    @property
    def in_body(self) -> bool:
        return self.length is not None

    def feed(self, data: bytes) -> list[Event]:
        events: list[Event] = []
        if self.skipping:
            data = self._skip(data, events)
        elif self.in_body:
            data = self._read_body(data, events)
        while data:
            data = self._read_headers(data, events)
            if data and self.skipping:
                data = self._skip(data, events)
            elif data and self.in_body:
                data = self._read_body(data, events)
        return events

    def quiet(self) -> list[Event]:
        """The stream has been quiet for a while, in the middle of a body."""
        if self.skipping:
            return self._report_skip()
        if self.in_body and self.buffer and json_state(bytes(self.buffer)) != "prefix":
            assert self.length is not None
            reason = (
                f"The message ended after {len(self.buffer)} of the {self.length} bytes "
                "its Content-Length announced"
            )
            events: list[Event] = [Garbled(reason, bytes(self.buffer[:HEAD_BYTES]))]
            self._start_skip(self.length - len(self.buffer), reason, bytes(self.buffer[:HEAD_BYTES]))
            self.reported = True
            return events
        return []

    def end(self) -> list[Event]:
        """The stream has ended."""
        if self.skipping:
            return self._report_skip()
        if self.in_body:
            reason = "The stream ended inside a message"
            head = bytes(self.buffer[:HEAD_BYTES])
            self.length = None
            self.buffer.clear()
            return [Garbled(reason, head)]
        self._log_junk(len(self.buffer))
        return []

    # Headers

    def _read_headers(self, data: bytes, events: list[Event]) -> bytes:
        """Reads header bytes; returns the bytes after the header block, once complete."""
        self.buffer += data
        header = find_header(self.buffer)
        if header is None:
            self._drop_junk(partial_header_start(self.buffer))
            return b""
        self._drop_junk(header.start())
        header = find_header(self.buffer)
        assert header is not None
        line_end = header.end() - (2 if self.buffer[header.end() - 2 : header.end()] == b"\r\n" else 1)
        end = HEADER_BLOCK_END.search(self.buffer, line_end)
        if end is None:
            if len(self.buffer) > MAX_HEADER_BYTES:
                self._drop_junk(1)
                return self._again()
            return b""
        later = find_header(self.buffer, header.end())
        if later is not None and later.start() < end.start():
            self._drop_junk(later.start())  # a header line without its blank line
            return self._again()
        value = header.group(1)
        rest = bytes(self.buffer[end.end() :])
        self.buffer.clear()
        self._log_junk(self.junk)
        self.junk = 0
        if not value.isdigit():
            self._start_skip(None, f"Content-Length {value.decode(errors='replace')!r} is not a number", b"")
        elif int(value) > self.limit:
            reason = f"The message of {int(value)} bytes is larger than the limit of {self.limit} bytes"
            self._start_skip(int(value), reason, b"")
        else:
            self.length = int(value)
            if self.length == 0:
                self._complete(events)
        return rest

    def _again(self) -> bytes:
        rest = bytes(self.buffer)
        self.buffer.clear()
        return rest

    def _drop_junk(self, count: int) -> None:
        """Drops bytes before a header; other header fields are no junk."""
        if count <= 0:
            return
        dropped = bytes(self.buffer[:count]).strip()
        if not OTHER_HEADER_FIELDS.fullmatch(dropped):
            self.junk += len(dropped)
        del self.buffer[:count]

    def _log_junk(self, count: int) -> None:
        if count:
            logger.warning("Skipped %d bytes that were not part of a message", count)

    # Bodies

    def _read_body(self, data: bytes, events: list[Event]) -> bytes:
        assert self.length is not None
        start = max(0, len(self.buffer) - MAX_HEADER_BYTES)
        self.buffer += data
        header = self._next_frame_in_body(start)
        if header is not None:
            body = bytes(self.buffer[: header.start()])
            rest = bytes(self.buffer[header.start() :])
            reason = (
                f"The message ended after {len(body)} of the {self.length} bytes its Content-Length "
                "announced: the next message's header came"
            )
            events.append(Garbled(reason, body[:HEAD_BYTES]))
            self.length = None
            self.buffer.clear()
            return rest
        if len(self.buffer) < self.length:
            return b""
        rest = bytes(self.buffer[self.length :])
        del self.buffer[self.length :]
        self._complete(events)
        return rest

    def _next_frame_in_body(self, start: int) -> re.Match[bytes] | None:
        """A header inside the declared body that begins the next frame: the
        bytes before it are a whole JSON value, or can never become one. A
        header before which the JSON is still open stands inside a string of
        the body (a client that indents its JSON puts line breaks after
        strings) and is part of it."""
        assert self.length is not None
        while (header := find_header(self.buffer, start)) is not None and header.start() < self.length:
            if json_state(bytes(self.buffer[: header.start()])) != "prefix":
                return header
            start = header.end()
        return None

    def _complete(self, events: list[Event]) -> None:
        events.append(Body(bytes(self.buffer)))
        self.buffer.clear()
        self.length = None

    # Skipping

    def _start_skip(self, length: int | None, reason: str, head: bytes) -> None:
        self.length = None
        self.buffer.clear()
        self.skipping = True
        self.skipped = 0
        self.skip_length = length
        self.skip_reason = reason
        self.head = head
        self.reported = False

    def _skip(self, data: bytes, events: list[Event]) -> bytes:
        """Throws the body away as it comes, up to its length or the next header."""
        window = bytes(self.buffer) + data  # with the end of the previous chunk, for a header cut in two
        carried = len(window) - len(data)
        header = find_header(window)
        stop = header.start() if header is not None else None
        if self.skip_length is not None:
            body_end = carried + self.skip_length - self.skipped
            if body_end <= len(window) and (stop is None or body_end < stop):
                stop = body_end
        body = data if stop is None else data[: max(0, stop - carried)]
        self.skipped += len(body)
        if len(self.head) < HEAD_BYTES:
            self.head += body[: HEAD_BYTES - len(self.head)]
            if len(self.head) == HEAD_BYTES:
                events.extend(self._report_skip())
        if stop is None:
            self.buffer = bytearray(window[-MAX_HEADER_BYTES:])
            return b""
        events.extend(self._report_skip())
        logger.warning("%s: skipped %d bytes", self.skip_reason, self.skipped)
        self.skipping = False
        self.buffer.clear()
        return window[stop:]

    def _report_skip(self) -> list[Event]:
        if self.reported:
            return []
        self.reported = True
        return [Garbled(self.skip_reason, self.head)]


async def read_frames(read: Callable[[], Awaitable[bytes]], handle: Callable[[Event], None]) -> None:
    """Reads frames until the stream ends, handing each event to `handle`.
    `read` returns the next bytes that came, or b"" at the end."""
    reader = FrameReader()
    pending: asyncio.Future[bytes] | None = None
    while True:
        if pending is None:
            pending = asyncio.ensure_future(read())
        quiet_after = QUIET_SECONDS if reader.in_body or reader.skipping else None
        done, _ = await asyncio.wait({pending}, timeout=quiet_after)
        if not done:
            handle_all(reader.quiet(), handle)
            continue
        data, pending = pending.result(), None
        handle_all(reader.feed(data) if data else reader.end(), handle)
        if not data:
            return


def handle_all(events: list[Event], handle: Callable[[Event], None]) -> None:
    for event in events:
        try:
            handle(event)
        except Exception:
            logger.exception("Unable to handle a message")


class StreamChunks:
    """The bytes of a blocking stream (stdin), read on a thread of their own
    that never holds up the exit, a few chunks ahead of the reader."""

    def __init__(self, stream: BinaryIO) -> None:
        self.stream = stream
        self.queue: asyncio.Queue[bytes] | None = None

    async def read(self) -> bytes:
        if self.queue is None:
            self.queue = asyncio.Queue(maxsize=4)
            threading.Thread(target=self._pump, args=(asyncio.get_running_loop(),), daemon=True).start()
        return await self.queue.get()

    def _reader(self) -> Callable[[int], bytes]:
        # The file descriptor itself where there is one: a thread blocked in a
        # buffered read holds the buffer's lock, which the exit needs.
        try:
            descriptor = self.stream.fileno()
        except (OSError, ValueError, AttributeError):
            return getattr(self.stream, "read1", self.stream.read)
        return lambda size: os.read(descriptor, size)

    def _pump(self, loop: asyncio.AbstractEventLoop) -> None:
        assert self.queue is not None
        read = self._reader()
        while True:
            try:
                data = read(CHUNK_BYTES)
            except (OSError, ValueError):
                data = b""
            try:
                asyncio.run_coroutine_threadsafe(self.queue.put(data), loop).result()
            except Exception:  # the loop has closed
                return
            if not data:
                return
