#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/seeds/.

zanther/: the input of every case of grammar/test/corpus/*.txt, every .zan
file of examples/, the robustness shapes and the document to cut back below
(documents, for fuzz_parser and fuzz_engine).
dialect/: the dialect files of examples/ and of the test suite (fuzz_dialect).
positions/: texts and URIs that reach the corners of position conversion and
percent-decoding (fuzz_positions).

Run it again after the corpus or the examples change; the output is
deterministic, so the committed seeds only change when their sources do.
"""

import ast
import re
import shutil
import textwrap
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SEEDS = ROOT / "fuzz" / "seeds"

HEADER = re.compile(rb"^={3,}\r?\n(.*?)\r?\n={3,}\r?\n", re.M | re.S)
DIVIDER = re.compile(rb"^-{3,}\r?\n", re.M)

POSITION_SEEDS = {
    "mixed-widths": "a\u00e9\u20ac\U0001F600b\nx\r\n\u00e9\u00e9\n".encode(),
    "invalid-bytes": b"\x80abc\n\xc3\n\xf0\x9f\x98\nok\xff\xfe\n",
    "uri-escapes": b"file:///Users/Me/My%20Notes/A.zan",
    "uri-bad-escape": b"file:///a/%zz/%4",
    "uri-sign-escape": b"file:///%-1%+f% 9%2G",
    "uri-reserved-bytes": b"file:///50%25/a%20b%23c%3F%C3%A9/%2541.zan",
}


def corpus_inputs(corpus_file: Path):
    """The input text of each case of a tree-sitter corpus file."""
    data = corpus_file.read_bytes()
    headers = list(HEADER.finditer(data))
    for index, header in enumerate(headers):
        end = headers[index + 1].start() if index + 1 < len(headers) else len(data)
        body = data[header.end():end]
        divider = DIVIDER.search(body)
        if divider is None:
            continue
        text = body[: divider.start()]
        # The corpus format ends the input with one line break before the divider.
        if text.endswith(b"\r\n"):
            text = text[:-2]
        elif text.endswith(b"\n"):
            text = text[:-1]
        yield text


def repeated(unit: bytes, size: int) -> bytes:
    return unit * (size // len(unit) + 1)


def nested_indentation(levels: int) -> bytes:
    lines = [b".Section Deep", b""]
    lines += [b"  " * level + b".Theorem:\n\n" + b"  " * (level + 1) + b"Body." for level in range(levels)]
    return b"\n".join(lines) + b"\n"


# Shapes that once cost time growing with the square of their size, or broke
# the runtime's counters: long lines, many parts, deep quotes, deep
# indentation and deep YAML.
ROBUSTNESS_SEEDS = {
    "long-line-inline.zan": b".Section T\n\n" + repeated(b'w "x"#a ', 16_000) + b"\n",
    "long-line-math.zan": b".Section T\n\n" + repeated(b"$x$ ", 16_000) + b"\n",
    "long-line-verbose.zan": b".Section T\n\n" + repeated(b'"x".emph.red "y"@l .ref:a ', 16_000) + b"\n",
    "spaces-only.zan": b" " * 16_000,
    "leading-spaces.zan": b".Section T\n\n" + b" " * 16_000 + b"x\n",
    "many-parts-blank-end.zan": b"".join(b".Section P%d\n\n\n" % i for i in range(1000)) + b"\n\n",
    "many-parts-verbose.zan": b"\n\n".join(b'.Section P%d\n\nA "x"#l and "y".emph.' % i for i in range(1000)) + b"\n",
    "deep-quotes.zan": b".Section T\n\n" + b'"' * 20_000,
    "deep-quote-lines.zan": b".Section T\n\n" + b'"\n' * 5_000,
    "nested-quotes.zan": b".Section T\n\nA " + b'"x ' * 200 + b"y" + b'".em' * 200 + b" z.\n",
    "deep-indentation.zan": nested_indentation(130),
    "deep-yaml.zan": b".Section T\n  label: " + b"[" * 5_000 + b"]" * 5_000 + b"\n\nText.\n",
}


# Meta blocks indented deeper than their headers allow start inside a line:
# the ranges of their labels once reached past the labels.
SHIFTED_BLOCK_SEEDS = {
    "indented-6.zan": b'.Section One\n      label: abc\n\nSee .ref:abc and "x"#abc.\n',
    "indented-12-multi-byte-crlf.zan": (
        '.Section \u00c9t\u00e9\r\n            label: \u00e9bc\r\n\r\nSee .ref:\u00e9bc here.\r\n'.encode()
    ),
}


# A document that begins with an include and has labelled parts after it:
# fuzz_engine cuts each text back to its include, first line or first header.
CUT_SEEDS = {
    "include-then-labels.zan": b'.include x.zan\n\n.Section A\n  label: a\n\nSee .ref:a and "it"#a.\n\n\n'
    b'.Theorem:\n  label: t\n  see: a\n\n  Body "x"@t.\n',
}


def write_seeds(folder: Path, seeds):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for name, data in seeds:
        (folder / name).write_bytes(data)


def zanther_seeds():
    for corpus_file in sorted((ROOT / "grammar" / "test" / "corpus").glob("*.txt")):
        for number, text in enumerate(corpus_inputs(corpus_file)):
            yield f"{corpus_file.stem}-{number:02d}.zan", text
    for example in sorted((ROOT / "examples").rglob("*.zan")):
        name = "example-" + "-".join(example.relative_to(ROOT / "examples").parts)
        yield name, example.read_bytes()
    for name, data in ROBUSTNESS_SEEDS.items():
        yield "robustness-" + name, data
    for name, data in SHIFTED_BLOCK_SEEDS.items():
        yield "shifted-block-" + name, data
    for name, data in CUT_SEEDS.items():
        yield "cut-" + name, data


def dialect_seeds():
    for dialect in sorted((ROOT / "examples").rglob("*.yaml")):
        yield "example-" + dialect.name, dialect.read_bytes()
    dialect = test_suite_dialect()
    if dialect is not None:
        yield "test-dialect.yaml", dialect.encode()


def test_suite_dialect():
    """The DIALECT text of the pytest suite, read without importing it."""
    conftest = ROOT / "tests" / "python" / "conftest.py"
    for node in ast.walk(ast.parse(conftest.read_text())):
        if isinstance(node, ast.Assign) and any(getattr(t, "id", None) == "DIALECT" for t in node.targets):
            call = node.value
            if isinstance(call, ast.Call) and call.args and isinstance(call.args[0], ast.Constant):
                return textwrap.dedent(call.args[0].value)
    return None


def main():
    write_seeds(SEEDS / "zanther", zanther_seeds())
    write_seeds(SEEDS / "dialect", dialect_seeds())
    write_seeds(SEEDS / "positions", POSITION_SEEDS.items())
    for folder in sorted(SEEDS.iterdir()):
        print(f"{folder.relative_to(ROOT)}: {len(list(folder.iterdir()))} seeds")


if __name__ == "__main__":
    main()
