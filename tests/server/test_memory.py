"""The server's memory stays flat while a document is edited for long."""

from __future__ import annotations

from pathlib import Path

from test_hostile_client import frame, message
from wire import WireServer

ROUNDS = 10  # of 1,000 keystrokes each, after one round of warm-up
MAX_GROWTH_MB = 0.3  # per 1,000 keystrokes
BATCH = 100  # keystrokes sent before waiting for them: the peak of waiting work stays the same


def resident_mb(pid: int) -> float:
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise AssertionError("no VmRSS")


def keystrokes(uri: str, first_version: int, count: int) -> bytes:
    """Typing and deleting one character, over and over."""
    changes = []
    for n in range(count):
        typed = n % 2 == 0
        change = {
            "range": {"start": {"line": 3, "character": 0}, "end": {"line": 3, "character": 0 if typed else 1}},
            "text": "x" if typed else "",
        }
        params = {"textDocument": {"uri": uri, "version": first_version + n}, "contentChanges": [change]}
        changes.append(frame(message(method="textDocument/didChange", params=params)))
    return b"".join(changes)


def test_memory_stays_flat_over_ten_thousand_keystrokes(examples):
    document = examples / "workspace" / "notes" / "ideas.zan"
    server = WireServer()
    try:
        server.initialize(examples / "workspace")
        opened = {"uri": document.as_uri(), "languageId": "zanther", "version": 1, "text": document.read_text()}
        server.notify("textDocument/didOpen", {"textDocument": opened})
        hover = {"textDocument": {"uri": document.as_uri()}, "position": {"line": 0, "character": 1}}
        sizes = []
        version = 2
        for round_ in range(ROUNDS + 1):
            for _ in range(1000 // BATCH):
                server.send_while_reading(keystrokes(document.as_uri(), version, BATCH))
                version += BATCH
                server.answer(server.request("textDocument/hover", hover))  # queued behind the changes
            server.received.clear()
            sizes.append(resident_mb(server.process.pid))
        growth = (sizes[-1] - sizes[0]) / ROUNDS
        assert growth <= MAX_GROWTH_MB, f"{growth:.2f} MB per 1,000 keystrokes: {sizes}"
    finally:
        server.close()
