#!/usr/bin/env python3
"""Highlight tests for the Zanther queries, run through `tree-sitter highlight`.

Test files in test/highlight/ use tree-sitter's assertion format inside
comment lines: "% <- name" checks the column of the comment sign on the line
above, and "%   ^ name" the column of the caret. Inside a meta block the
assertions are YAML comments ("  # ^ name"). `tree-sitter test` cannot read them
itself, because it looks for assertions in visible comment nodes and Zanther
keeps comments in hidden tokens; this script reads the assertion lines from
the text instead and checks them against what `tree-sitter highlight` does,
meta-block YAML injections included.

The highlighter prints HTML with one colour per capture name; the theme given
to it here assigns every capture name a colour of its own, so the colours
read back as capture names.

A second check runs the sample workspace through the highlighter and the
parser and requires a capture on every construct: each named node apart from
the containers listed below must be highlighted at its first visible
character.

Usage: check-highlights.py [--show FILE]   (--show prints a file's captures)
"""
import argparse
import html.parser
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

GRAMMAR = Path(__file__).resolve().parent
ROOT = GRAMMAR.parent
YAML_GRAMMAR = ROOT / "node_modules" / "tree-sitter-yaml"
YAML_HIGHLIGHTS = GRAMMAR / "test" / "yaml" / "highlights.scm"
SAMPLE_WORKSPACE = ROOT / "examples" / "workspace"
# Compiled parsers are cached in the build folder instead of the user's cache,
# so checkouts with different grammars never share one zanther.so.
PARSER_CACHE = ROOT / "build" / "tree-sitter-cache"

# Nodes that only group others: their text is highlighted through their
# children (or, for `text`, is running text that keeps the default colour).
CONTAINERS = {
    "source_file", "include", "document_part", "document_part_body", "zobject",
    "block", "text_block", "text", "math_environment", "short_inner_environment",
    "verbose_inner_environment", "verbose_inner_environment_classic",
    "verbose_inner_environment_at", "verbose_inner_environment_hash",
    "classic_outer_environment", "fragile_outer_environment",
    "implicit_outer_environment",
}

# A Zanther comment line, or a YAML comment line inside a meta block (a
# Zanther comment there would end up in the YAML).
ASSERTION = re.compile(r"^(%|\s+#).*?(<-|\^)\s*([\w.\-]+)")


def find_tree_sitter():
    for candidate in ("tree-sitter", str(Path.home() / ".cargo" / "bin" / "tree-sitter")):
        if shutil.which(candidate):
            return candidate
    sys.exit("check-highlights: the tree-sitter CLI was found neither in PATH nor in ~/.cargo/bin")


def capture_names(query_file):
    names = re.findall(r"@([\w.\-]+)", query_file.read_text())
    return sorted({n for n in names if not n.startswith(("_", "injection."))})


def check_metadata():
    """package.json (read by the pinned CLI) and tree-sitter.json (read by newer
    ones) must describe the language alike."""
    old = json.loads((GRAMMAR / "package.json").read_text())["tree-sitter"][0]
    new = json.loads((GRAMMAR / "tree-sitter.json").read_text())["grammars"][0]
    keys = ["scope", "file-types", "injection-regex", "highlights", "injections"]
    differing = [k for k in keys if old.get(k) != new.get(k)]
    if differing:
        sys.exit(f"check-highlights: package.json and tree-sitter.json differ in {differing}")


class Highlighter:
    """The CLI with a private configuration: the two grammars and a theme
    that encodes capture names as colours."""

    def __init__(self, scratch):
        self.tree_sitter = find_tree_sitter()
        parsers = scratch / "parsers"
        yaml_dir = parsers / "tree-sitter-yaml"
        yaml_dir.mkdir(parents=True)
        (parsers / "tree-sitter-zanther").symlink_to(GRAMMAR)
        (yaml_dir / "src").symlink_to(YAML_GRAMMAR / "src")
        (yaml_dir / "package.json").write_text(json.dumps({
            "name": "tree-sitter-yaml",
            "tree-sitter": [{
                "scope": "source.yaml",
                "file-types": ["yaml", "yml"],
                "injection-regex": "^(yaml|yml)$",
                "highlights": str(YAML_HIGHLIGHTS),
            }],
        }))
        names = sorted(set(capture_names(GRAMMAR / "queries" / "highlights.scm"))
                       | set(capture_names(YAML_HIGHLIGHTS)))
        self.name_of_colour = {}
        theme = {}
        for index, name in enumerate(names):
            colour = f"#{0x10:02x}{0x10 + index // 200:02x}{0x10 + index % 200:02x}"
            theme[name] = colour
            self.name_of_colour[colour] = name
        (scratch / "config.json").write_text(json.dumps({
            "parser-directories": [str(parsers)], "theme": theme}))
        PARSER_CACHE.mkdir(parents=True, exist_ok=True)
        self.env = dict(os.environ, TREE_SITTER_DIR=str(scratch),
                        XDG_CACHE_HOME=str(PARSER_CACHE))

    def run(self, command, path):
        result = subprocess.run([self.tree_sitter, command, *self.options(command), str(path)],
                                env=self.env, capture_output=True, text=True, timeout=120)
        if result.returncode != 0 or result.stderr.strip():
            sys.exit(f"check-highlights: tree-sitter {command} {path} failed:\n{result.stderr}")
        return result.stdout

    @staticmethod
    def options(command):
        return ["--html"] if command == "highlight" else []

    def captures(self, path):
        """For each row, for each column (in characters), the capture names
        that cover it, innermost last."""
        reader = _HtmlRows(self.name_of_colour)
        reader.feed(self.run("highlight", path))
        return reader.rows

    def named_nodes(self, path):
        """(type, start row, start column in bytes) of every named node."""
        found = re.findall(r"\((\w+) \[(\d+), (\d+)\] - \[\d+, \d+\]", self.run("parse", path))
        return [(kind, int(row), int(column)) for kind, row, column in found]


class _HtmlRows(html.parser.HTMLParser):
    def __init__(self, name_of_colour):
        super().__init__(convert_charrefs=True)
        self.name_of_colour = name_of_colour
        self.rows = []
        self.in_line = False
        self.stack = []

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "td" and attributes.get("class") == "line":
            self.in_line = True
            self.stack = []
            self.rows.append([])
        elif tag == "span" and self.in_line:
            colour = re.search(r"#[0-9a-f]{6}", attributes.get("style", ""))
            self.stack.append(self.name_of_colour.get(colour.group(0)) if colour else None)

    def handle_endtag(self, tag):
        if tag == "span" and self.in_line and self.stack:
            self.stack.pop()
        elif tag == "td":
            self.in_line = False

    def handle_data(self, data):
        if self.in_line:
            names = [n for n in self.stack if n]
            self.rows[-1].extend(list(names) for ch in data if ch != "\n")


def assertions(text):
    """(row, column, name) for every assertion line, aimed at the closest
    line above that is not an assertion line."""
    found = []
    target = None
    for row, line in enumerate(text.split("\n")):
        match = ASSERTION.match(line)
        if not match:
            target = row
            continue
        if target is None:
            sys.exit(f"check-highlights: assertion on line {row + 1} has no line above it")
        arrow, name = match.group(2, 3)
        column = match.end(1) - 1 if arrow == "<-" else match.start(2)
        found.append((target, column, name, row + 1))
    return found


def names_at(rows, row, column):
    if row < len(rows) and column < len(rows[row]):
        return rows[row][column]
    return []


def check_test_file(highlighter, path):
    rows = highlighter.captures(path)
    failures = []
    checks = assertions(path.read_text())
    for row, column, name, line in checks:
        actual = names_at(rows, row, column)
        if name not in actual:
            failures.append(f"{path.name}:{line}: expected {name} at {row + 1}:{column + 1}, "
                            f"found {', '.join(actual) or 'nothing'}")
    if not checks:
        failures.append(f"{path.name}: no assertions")
    return len(checks), failures


def check_sample(highlighter, path):
    rows = highlighter.captures(path)
    lines = path.read_bytes().split(b"\n")
    failures = []
    for kind, row, byte_column in highlighter.named_nodes(path):
        if kind in CONTAINERS:
            continue
        # A meta block begins at the line break before its first line.
        if kind == "meta_block" and byte_column >= len(lines[row].rstrip(b"\r")):
            row, byte_column = row + 1, 0
        line = lines[row]
        while byte_column < len(line) and line[byte_column:byte_column + 1] == b" ":
            byte_column += 1
        column = len(line[:byte_column].decode("utf-8"))
        if not names_at(rows, row, column):
            failures.append(f"{path.relative_to(ROOT)}:{row + 1}:{column + 1}: {kind} has no capture")
    return failures


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    arguments.add_argument("--show", type=Path, help="print the captures of each line of FILE")
    options = arguments.parse_args()
    check_metadata()
    with tempfile.TemporaryDirectory() as scratch:
        highlighter = Highlighter(Path(scratch))
        if options.show:
            for number, row in enumerate(highlighter.captures(options.show.resolve()), 1):
                spans = [(i, tuple(names)) for i, names in enumerate(row)
                         if names and (i == 0 or row[i - 1] != names)]
                print(number, " ".join(f"{i + 1}:{'/'.join(n)}" for i, n in spans))
            return
        failures = []
        for path in sorted((GRAMMAR / "test" / "highlight").glob("*.zan")):
            count, failed = check_test_file(highlighter, path)
            print(f"  {'✗' if failed else '✓'} {path.name} ({count} assertions)")
            failures += failed
        samples = sorted(SAMPLE_WORKSPACE.rglob("*.zan"))
        for path in samples:
            failures += check_sample(highlighter, path)
        print(f"  sample workspace: {len(samples)} files, every construct captured"
              if not failures else "")
    if failures:
        print("\n".join(failures), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
