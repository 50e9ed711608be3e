"""explain_syntax beside diagnose, on the same text in the same round.

The host calls explain_syntax on every keystroke in place of diagnose, so its
cost is set against diagnose's. Documents of about 1 MB: error-free, with a
few slips (what a writer's text has while typing), with a slip every few
parts, with an error that is the whole text (a document starting with a
paragraph), and one part made of a long run of paragraphs with a line
indented by 3 spaces (the text around the fix, parsed to check it, is as
long as the search for the pieces around it allows).
Each line gives the median CPU time of each call and the median of the
rounds' ratios (the machine is shared: CPU time leaves out the time other
processes hold the cores, and each ratio is taken within one round).

Usage: python bench/explain_bench.py [rounds]
"""

from __future__ import annotations

import statistics
import sys
import tempfile
import time
from pathlib import Path

import quarn

DIALECT = Path(__file__).resolve().parent.parent / "examples" / "dialect.yaml"

PART = (
    ".Section Part {i}\n  label: p{i}\n\n"
    'Some text with $x^2$ and "a quote".emph and more text here.\nA second line of it.\n\n'
    ".proof:\n\n  The proof, $y$.\n\n\n"
    ".Theorem:\n\n  A theorem body.\n"
)


def document(parts: int, broken_every: int = 0) -> str:
    pieces = []
    for i in range(parts):
        piece = PART.format(i=i)
        if broken_every and i % broken_every == broken_every - 1:
            piece = piece.replace("$x^2$", "$x^2", 1)
        pieces.append(piece)
    return "\n\n".join(pieces)


def shapes() -> list[tuple[str, str]]:
    parts = 1_000_000 // len(PART.format(i=1000))
    valid = document(parts)
    few = valid.replace(".Section Part 100\n", ".section Part 100\n", 1)
    few = few.replace("\n\n\n.Section Part 5000", "\n\n.Section Part 5000", 1)
    few = few.replace("  The proof, $y$.\n\n\n.Theorem:\n\n  A theorem body.\n\n\n.Section Part 3000",
                      "  The proof, $y.\n\n\n.Theorem:\n\n  A theorem body.\n\n\n.Section Part 3000", 1)
    paragraph = "A paragraph of the long chapter, with $x$ and \"a quote\".emph in it.\nIts second line.\n"
    chapter = ".Section One long chapter\n\n" + "\n".join([paragraph] * (1_000_000 // (len(paragraph) + 1)))
    middle = chapter.index(paragraph, len(chapter) // 2)
    chapter_slip = chapter[:middle] + "   " + chapter[middle:]
    return [
        ("error-free", valid),
        ("three slips", few),
        ("a slip every 50 parts", document(parts, 50)),
        ("starts with a paragraph", "Some text first.\n" + valid),
        ("one long chapter, a slip", chapter_slip),
    ]


def cpu(call) -> float:
    start = time.process_time()
    call()
    return (time.process_time() - start) * 1e3


def main() -> None:
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 15
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        (root / "a.zan").write_text("")
        engine = quarn.ZantherAnalyzer()
        engine.set_dialect(str(DIALECT))
        engine.load_workspace(root.as_uri())
        identifier = quarn.TextDocumentIdentifier((root / "a.zan").as_uri())
        print(f"{'document':26} {'size':>8} {'found':>6} {'diagnose ms':>12} {'explain ms':>11} {'ratio':>6}")
        for name, text in shapes():
            engine.document_did_change(identifier, text)
            found = len(engine.explain_syntax(identifier))
            diagnose, explain, ratios = [], [], []
            for _ in range(rounds):
                d = cpu(lambda: engine.diagnose(identifier))
                e = cpu(lambda: engine.explain_syntax(identifier))
                diagnose.append(d)
                explain.append(e)
                ratios.append(e / d if d > 0 else float("nan"))
            print(
                f"{name:26} {len(text) / 1e6:>6.2f}MB {found:>6} {statistics.median(diagnose):>12.3f} "
                f"{statistics.median(explain):>11.3f} {statistics.median(ratios):>6.1f}"
            )


if __name__ == "__main__":
    main()
