#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/seeds/.

zanther/: the input of every case of grammar/test/corpus/*.txt and every .zan
file of examples/ (documents, for fuzz_parser and fuzz_engine).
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
