"""Requests made through Python on the workspace of the workspace benchmark.

The workspace (about 1,000 documents, 19.75 MB, 109,000 labels) is written by
build/dev/workspace_bench, which also measures the anchor: one bare parse of
the document the requests are made in, before and after the requests. Each
request is made `calls` times in a row, as workspace_bench makes them; each
line gives the median CPU time of the call alone (the machine is shared: CPU
time leaves out the time other processes hold the cores), the time to drop
its result, the ratio to the anchor (CPU time too) and the target.

Usage: python bench/requests_bench.py [calls]
"""

from __future__ import annotations

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from collections.abc import Callable
from pathlib import Path

import quarn

from zanther_ls import convert

WORKSPACE_BENCH = Path(__file__).resolve().parent.parent / "build" / "dev" / "workspace_bench"
MIDDLE = 500


class Request:
    def __init__(self, name: str, target: float, call: Callable[[], object], after: Callable[[], None] = lambda: None):
        self.name, self.target, self.call, self.after = name, target, call, after
        self.times: list[float] = []
        self.drops: list[float] = []
        self.results = 0


def results_of(value: object) -> int:
    if isinstance(value, quarn.WorkspaceEdit):
        return sum(len(edits) for edits in value.changes.values())
    if isinstance(value, quarn.Location):
        return 1 if value.uri else 0
    if isinstance(value, (quarn.RichCompletionList, convert.types.CompletionList)):
        return len(value.items)
    return len(value)  # type: ignore[arg-type]


def anchor_milliseconds(path: Path, calls: int) -> float:
    output = subprocess.run([WORKSPACE_BENCH, "--anchor", str(path), str(calls)], check=True, capture_output=True)
    return float(output.stdout)


def requests(engine: quarn.ZantherAnalyzer, path: Path) -> list[Request]:
    text = path.read_text(encoding="utf-8")
    document = quarn.TextDocumentIdentifier(path.as_uri())

    def at(needle: str, offset: int) -> quarn.Position:
        found = text.index(needle)
        return quarn.Position(text.count("\n", 0, found), found - text.rfind("\n", 0, found) - 1 + offset)

    def definition(needle: str, offset: int) -> Callable[[], object]:
        params = quarn.DefinitionParams(document, at(needle, offset))
        return lambda: engine.go_to_definition(params)

    def complete(position: quarn.Position, trigger: str) -> Callable[[], object]:
        context = quarn.CompletionContext(quarn.CompletionTriggerKind.TriggerCharacter, trigger)
        params = quarn.CompletionParams(document, position, context)
        return lambda: engine.complete(params)

    def structure(position: quarn.Position, server: bool = False) -> Callable[[], object]:
        params = quarn.CompletionParams(document, position, None)
        if server:
            return lambda: convert.rich_completion_list(engine.complete_structure(params), True)
        return lambda: engine.complete_structure(params)

    label = at(f"label: sec-{MIDDLE}-3\n", 9)
    after_hash, after_colon, after_see = at('"quoted"#', 9), at("Intro paragraph .ref:", 21), at("  see: sec-", 7)
    # Another document of the same folder moves there and back, on disk too
    # after each call, as an editor moves it: every call examines the
    # includes of the whole project, and the requests above keep their document.
    moving = path.with_name(f"doc{MIDDLE + 7}.zan")
    moves = [(moving, moving.with_name("renamed.zan")), (moving.with_name("renamed.zan"), moving)]

    def move_on_disk() -> None:
        os.rename(*moves[0])
        moves.reverse()

    return [
        Request("definition: .ref:body", 0.5, definition("Intro paragraph .ref:", 22)),
        Request('definition: ".."#label', 0.5, definition('"quoted"#sec', 10)),
        Request('definition: ".."@label', 0.5, definition('"other"@thm', 9)),
        Request("definition: see: field", 0.5, definition("  see: sec-", 8)),
        Request("references (with declaration)", 1, lambda: engine.references(quarn.ReferenceParams(document, label, True))),
        Request("rename label", 1, lambda: engine.rename(quarn.RenameParams(document, label, "renamed"))),
        Request(
            "label_at (server's references)",
            1,
            lambda: [engine.label_at(quarn.TextDocumentPositionParams(document, at('"quoted"#sec', 10)))],
        ),
        Request(
            "rename_files (include rewrite)",
            5,
            lambda: engine.rename_files([(moves[0][0].as_uri(), moves[0][1].as_uri())]),
            move_on_disk,
        ),
        Request("complete: #", 10, complete(after_hash, "#")),
        Request("complete: @", 10, complete(after_hash, "@")),
        Request("complete: :", 10, complete(after_colon, ":")),
        Request("complete_structure: #", 10, structure(after_hash)),
        Request("complete_structure: .ref:", 10, structure(after_colon)),
        Request("complete_structure: see: ", 10, structure(after_see)),
        Request("server's conversion, structure: #", 0, structure(after_hash, server=True)),
    ]


def measure(measured: list[Request], calls: int) -> None:
    for request in measured:
        for call in range(calls):
            began = time.thread_time()
            result = request.call()
            request.times.append(time.thread_time() - began)
            if call == 0:
                request.results = results_of(result)
            began = time.thread_time()
            del result
            request.drops.append(time.thread_time() - began)
            request.after()


def main(calls: int) -> None:
    root = Path(tempfile.mkdtemp(prefix="quarn-requests-"))
    try:
        subprocess.run([WORKSPACE_BENCH, "--write", str(root)], check=True, capture_output=True)
        path = root / f"f{MIDDLE % 7}" / f"doc{MIDDLE}.zan"
        engine = quarn.ZantherAnalyzer()
        engine.set_dialect(str(root / "dialect.yaml"))
        engine.load_workspace(root.as_uri())
        before = anchor_milliseconds(path, calls)
        measured = requests(engine, path)
        measure(measured, calls)
        after = anchor_milliseconds(path, calls)
        anchor = (before + after) / 2
        print(f"1,000 documents, 109,000 labels; through Python, median CPU time of {calls} calls")
        print(f"anchor: one bare parse of the document, {before:.2f} ms before and {after:.2f} ms after\n")
        print(f"{'request':36} {'call ms':>9} {'drop ms':>9} {'results':>8} {'/ anchor':>9} {'target ms':>10}")
        for request in measured:
            median = statistics.median(request.times) * 1000
            target = f"{request.target:10.1f}" if request.target else f"{'':10}"
            verdict = "" if not request.target else ("  ok" if median <= request.target else "  over")
            print(
                f"{request.name:36} {median:9.3f} {statistics.median(request.drops) * 1000:9.3f} "
                f"{request.results:8} {median / anchor:9.3f} {target}{verdict}"
            )
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 15)
