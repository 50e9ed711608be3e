"""`zanther-ls check`: every diagnostic of a workspace, for CI and the terminal.

    zanther-ls check [--dialect PATH] [--format text|json] [FOLDER]

Prints each diagnostic as `path:line:column: severity: message` (lines and
columns counted from 1, columns in characters, as compilers print them),
syntax diagnostics explained and followed by their kind in brackets, the
section of the syntax guide (docs/syntax.md) that tells the rule, or as
JSON, then a summary. Exits 1 when an error was found, 0 otherwise, and 2
with a message for a folder that does not exist or a dialect that does not
load. Without --dialect, the first dialect.yaml found in FOLDER or a folder
above it is used, else the dialect that ships with the server.
"""

from __future__ import annotations

import argparse
import json
import os
import sys
from dataclasses import asdict, dataclass
from typing import TextIO

import quarn
from lsprotocol import types

from zanther_ls import checks, convert, disk
from zanther_ls.engines import new_engine
from zanther_ls.settings import default_dialect

DIALECT_FILE = "dialect.yaml"
PROGRESS_FROM = 100  # documents; smaller workspaces load too fast to watch
SEVERITIES = {
    types.DiagnosticSeverity.Error: "error",
    types.DiagnosticSeverity.Warning: "warning",
    types.DiagnosticSeverity.Information: "info",
    types.DiagnosticSeverity.Hint: "hint",
}


class CheckFailed(Exception):
    """A problem with the command's input: exit status 2 and the message."""


@dataclass
class Finding:
    path: str
    line: int
    column: int
    end_line: int
    end_column: int
    severity: str
    message: str
    code: str | None = None  # the kind of a syntax slip: a section of the syntax guide

    def text(self) -> str:
        kind = f" [{self.code}]" if self.code else ""
        return f"{self.path}:{self.line}:{self.column}: {self.severity}: {self.message}{kind}"


def parse_arguments(argv: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(prog="zanther-ls check", description="Checks every .zan file of a workspace.")
    parser.add_argument("--dialect", help=f"the dialect file (default: the first {DIALECT_FILE} at or above FOLDER)")
    parser.add_argument("--format", choices=["text", "json"], default="text", help="output format (default text)")
    parser.add_argument("folder", nargs="?", default=".", help="the workspace folder (default: the current one)")
    return parser.parse_args(argv)


def find_dialect(folder: str) -> str:
    current = os.path.abspath(folder)
    while True:
        candidate = os.path.join(current, DIALECT_FILE)
        if os.path.isfile(candidate):
            return candidate
        parent = os.path.dirname(current)
        if parent == current:
            return default_dialect()
        current = parent


def shown_path(path: str) -> str:
    """The path relative to the current folder when it lies below it."""
    relative = os.path.relpath(path)
    return path if relative.startswith(os.pardir) else relative


class ProgressBar:
    """A one-line bar on stderr, only when stderr is a terminal."""

    def __init__(self, stream: TextIO) -> None:
        self.stream = stream
        self.shown = False

    def __call__(self, loaded: int, total: int) -> None:
        if total < PROGRESS_FROM or not self.stream.isatty():
            return
        width = 30
        filled = width * loaded // total
        self.stream.write(f"\rLoading {loaded}/{total} documents [{'#' * filled}{' ' * (width - filled)}]")
        self.stream.flush()
        self.shown = True

    def clear(self) -> None:
        if self.shown:
            self.stream.write("\r\033[K")
            self.stream.flush()


class LineColumns:
    """Turns UTF-16 columns into character columns, reading each file once."""

    def __init__(self) -> None:
        self.lines: dict[str, list[str]] = {}

    def character(self, path: str, line: int, utf16: int) -> int:
        if path not in self.lines:
            try:
                text = disk.read_regular_file(path).decode("utf-8", "replace")
                self.lines[path] = text.replace("\r\n", "\n").replace("\r", "\n").split("\n")
            except OSError:
                self.lines[path] = []
        text = self.lines[path][line] if line < len(self.lines[path]) else ""
        units = 0
        for index, character in enumerate(text):
            if units >= utf16:
                return index
            units += 2 if ord(character) > 0xFFFF else 1
        return len(text) + max(0, utf16 - units)


def load(folder: str, dialect: str | None) -> quarn.ZantherAnalyzer:
    if not os.path.isdir(folder):
        raise CheckFailed(f"{folder}: no such folder")
    dialect = dialect or find_dialect(folder)
    try:
        engine = new_engine(dialect)
    except Exception as error:
        raise CheckFailed(f"{dialect}: the dialect could not be loaded: {error}") from error
    bar = ProgressBar(sys.stderr)
    try:
        engine.load_workspace(convert.uris.from_fs_path(os.path.abspath(folder)), bar)
    except Exception as error:
        raise CheckFailed(f"{folder}: the workspace could not be loaded: {error}") from error
    finally:
        bar.clear()
    return engine


def findings(engine: quarn.ZantherAnalyzer) -> tuple[int, list[Finding]]:
    """The number of documents checked and what was found: in path order,
    then in the order of the lines, as a compiler reports."""
    columns = LineColumns()
    found = []
    checked = engine.check_workspace()
    for document in checked:
        path = convert.to_path(document.uri) or document.uri
        diagnostics = checks.explained_entry(engine, document, convert.DiagnosticStyle())
        in_order = sorted(diagnostics, key=lambda d: (d.range.start.line, d.range.start.character))
        for diagnostic in in_order:
            start, end = diagnostic.range.start, diagnostic.range.end
            found.append(
                Finding(
                    path=shown_path(path),
                    line=start.line + 1,
                    column=columns.character(path, start.line, start.character) + 1,
                    end_line=end.line + 1,
                    end_column=columns.character(path, end.line, end.character) + 1,
                    severity=SEVERITIES[diagnostic.severity or types.DiagnosticSeverity.Error],
                    message=diagnostic.message,
                    code=str(diagnostic.code) if diagnostic.code is not None else None,
                )
            )
    return len(checked), found


def summary(documents: int, found: list[Finding]) -> dict[str, int]:
    counts = {"documents": documents, "errors": 0, "warnings": 0, "infos": 0, "hints": 0}
    for finding in found:
        counts[finding.severity + "s"] += 1
    return counts


def summary_line(counts: dict[str, int]) -> str:
    def amount(number: int, word: str) -> str:
        return f"{number} {word}" + ("" if number == 1 else "s")

    return (
        f"{amount(counts['documents'], 'document')} checked: {amount(counts['errors'], 'error')}, "
        f"{amount(counts['warnings'], 'warning')}, {amount(counts['infos'], 'info')}, "
        f"{amount(counts['hints'], 'hint')}"
    )


def run_check(argv: list[str]) -> int:
    arguments = parse_arguments(argv)
    try:
        engine = load(arguments.folder, arguments.dialect)
    except CheckFailed as error:
        print(f"zanther-ls check: {error}", file=sys.stderr)
        return 2
    documents, found = findings(engine)
    counts = summary(documents, found)
    try:
        write(arguments.format, found, counts)
    except BrokenPipeError:  # the reader stopped early (| head): not our failure
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
    return 1 if counts["errors"] else 0


def write(output_format: str, found: list[Finding], counts: dict[str, int]) -> None:
    if output_format == "json":
        json.dump({"diagnostics": [asdict(finding) for finding in found], "summary": counts}, sys.stdout, indent=2)
        sys.stdout.write("\n")
        return
    for finding in found:
        print(finding.text())
    print(summary_line(counts))
    sys.stdout.flush()
