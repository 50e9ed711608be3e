"""A client that speaks raw bytes to zanther-ls over stdio, for the faults an
editor's own client library would never send: wrong frames, bad JSON, odd
message shapes. Every read has a deadline, so a server that stays silent
fails the test instead of hanging it."""

from __future__ import annotations

import json
import os
import select
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path
from typing import Any

READ_TIMEOUT = 30.0  # seconds; a bound for a busy machine, not a measurement


class Silent(AssertionError):
    """The server said nothing within the deadline."""


class WireServer:
    def __init__(self, *arguments: str) -> None:
        self.stderr_file = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            [sys.executable, "-m", "zanther_ls", *arguments],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=self.stderr_file,
            cwd=Path(__file__).resolve().parents[2],
        )
        self.pending = b""
        self.next_id = 0
        self.received: list[dict] = []  # every message read so far, in order

    # Sending

    def send_bytes(self, data: bytes) -> None:
        assert self.process.stdin is not None
        self.process.stdin.write(data)
        self.process.stdin.flush()

    def send_frame(self, body: bytes, length: int | None = None) -> None:
        """A frame with the body's true length, or the one given."""
        self.send_bytes(b"Content-Length: %d\r\n\r\n" % (len(body) if length is None else length) + body)

    def send(self, message: Any, length: int | None = None) -> None:
        self.send_frame(json.dumps(message).encode(), length)

    def request(self, method: str, params: Any = None, id: Any = None) -> Any:
        if id is None:
            self.next_id += 1
            id = f"wire-{self.next_id}"
        message = {"jsonrpc": "2.0", "id": id, "method": method}
        if params is not None:
            message["params"] = params
        self.send(message)
        return id

    def notify(self, method: str, params: Any = None) -> None:
        message = {"jsonrpc": "2.0", "method": method}
        if params is not None:
            message["params"] = params
        self.send(message)

    def send_while_reading(self, data: bytes) -> None:
        """Sends many bytes at once: the server's output is read (and thrown
        away) meanwhile, so that neither side blocks on a full pipe."""
        writer = threading.Thread(target=self.send_bytes, args=(data,))
        writer.start()
        while writer.is_alive():
            try:
                self.read_message(0.1)
            except Silent:
                pass
            self.received.clear()
        writer.join()

    # Reading

    def _read_some(self, deadline: float) -> None:
        assert self.process.stdout is not None
        remaining = deadline - time.monotonic()
        if remaining <= 0 or not select.select([self.process.stdout], [], [], remaining)[0]:
            raise Silent(f"no message within the deadline; stderr:\n{self.stderr()}")
        chunk = os.read(self.process.stdout.fileno(), 1 << 16)
        if not chunk:
            raise Silent(f"the server closed its output; stderr:\n{self.stderr()}")
        self.pending += chunk

    def read_message(self, timeout: float = READ_TIMEOUT) -> dict:
        deadline = time.monotonic() + timeout
        while b"\r\n\r\n" not in self.pending:
            self._read_some(deadline)
        head, _, rest = self.pending.partition(b"\r\n\r\n")
        lengths = [line for line in head.split(b"\r\n") if line.lower().startswith(b"content-length:")]
        length = int(lengths[0].split(b":")[1])
        while len(rest) < length:
            self.pending = head + b"\r\n\r\n" + rest
            self._read_some(deadline)
            head, _, rest = self.pending.partition(b"\r\n\r\n")
        self.pending = rest[length:]
        message = json.loads(rest[:length])
        self.received.append(message)
        return message

    def answer(self, id: Any, timeout: float = READ_TIMEOUT) -> dict:
        """The response to `id`; the server's own requests are answered with
        null on the way (watch registration, configuration, progress)."""
        deadline = time.monotonic() + timeout
        while True:
            message = self.read_message(deadline - time.monotonic())
            if "method" in message and "id" in message:
                self.send({"jsonrpc": "2.0", "id": message["id"], "result": None})
            elif "method" not in message and message.get("id") == id:
                return message

    def responses_until(self, id: Any, timeout: float = READ_TIMEOUT) -> list[dict]:
        """Every response read up to and including the one to `id`."""
        seen = len(self.received)
        self.answer(id, timeout)
        return [m for m in self.received[seen:] if "method" not in m]

    # The session

    def initialize(self, folder: Path | None = None, options: dict | None = None) -> dict:
        params: dict[str, Any] = {"processId": None, "capabilities": {}, "rootUri": None}
        if folder is not None:
            params["workspaceFolders"] = [{"uri": folder.as_uri(), "name": folder.name}]
        if options is not None:
            params["initializationOptions"] = options
        answer = self.answer(self.request("initialize", params))
        self.notify("initialized", {})
        return answer

    def exit_code(self, timeout: float = READ_TIMEOUT) -> int:
        return self.process.wait(timeout)

    def stderr(self) -> str:
        """What the server wrote to its error stream so far."""
        self.stderr_file.seek(0)
        return self.stderr_file.read().decode(errors="replace")

    def close(self) -> None:
        if self.process.poll() is None:
            try:
                self.process.stdin.close()  # type: ignore[union-attr]
                self.process.wait(5)
            except (OSError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()
        if self.process.stdout is not None:
            self.process.stdout.close()
        self.stderr_file.close()
