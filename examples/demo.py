"""Drives quarn the way a language-server front end would, over the sample
workspace, and prints what the engine answers.

    python examples/demo.py examples/workspace examples/dialect.yaml
"""

import os
import shutil
import sys
import tempfile

import quarn

LEGEND = ["keyword", "string", "property", "enum", "number", "comment", "type", "modifier", "operator"]


def uri(path):
    return "file://" + path


def ident(path):
    return quarn.TextDocumentIdentifier(uri(path))


def heading(title):
    print()
    print(title)
    print("-" * len(title))


def where(path, root):
    return os.path.relpath(path, root)


def position_of(path, needle, offset=0):
    """(line, UTF-16 column) of the first occurrence of `needle` in the file."""
    with open(path, encoding="utf-8") as file:
        for line_number, line in enumerate(file):
            column = line.find(needle)
            if column >= 0:
                prefix = line[: column + offset]
                return quarn.Position(line_number, len(prefix.encode("utf-16-le")) // 2)
    raise ValueError(f"{needle!r} not in {path}")


def show_location(location, root):
    if not location.uri:
        return "(nothing found)"
    start, end = location.range.start, location.range.end
    path = location.uri[len("file://"):]
    return f"{where(path, root)}:{start.line + 1}:{start.character + 1}-{end.line + 1}:{end.character + 1}"


def decode_tokens(data):
    line = character = 0
    for i in range(0, len(data), 5):
        delta_line, delta_start, length, token_type, _ = data[i : i + 5]
        line += delta_line
        character = character + delta_start if delta_line == 0 else delta_start
        yield line, character, length, LEGEND[token_type] if token_type < len(LEGEND) else token_type


def zan_files(root):
    for folder, _, files in sorted(os.walk(root)):
        for name in sorted(files):
            if name.endswith(".zan"):
                yield os.path.join(folder, name)


def main(workspace_argument, dialect_path):
    # Work on a copy: a file rename is shown at the end.
    scratch = tempfile.mkdtemp(prefix="quarn-demo-")
    root = os.path.join(scratch, "workspace")
    shutil.copytree(workspace_argument, root)

    engine = quarn.ZantherAnalyzer()
    engine.set_dialect(os.path.abspath(dialect_path))
    engine.set_token_types(LEGEND)
    engine.set_token_modifiers([])
    engine.load_workspace(uri(root))

    book = os.path.join(root, "book")
    main_file = os.path.join(book, "main.zan")
    intro = os.path.join(book, "chapters", "intro.zan")
    proofs = os.path.join(book, "chapters", "proofs.zan")

    heading("Documents and their projects (as the include completion lists them)")
    seen = set()
    for path in zan_files(root):
        params = quarn.CompletionParams(ident(path), quarn.Position(0, 0),
                                        quarn.CompletionContext(quarn.TriggerCharacter, "."))
        items = engine.complete(params)
        if items:
            choices = items[0].insertText[len("include ${1|"):-2].split(",")
            members = sorted(os.path.normpath(os.path.join(os.path.dirname(path), c)) for c in choices)
            key = tuple(members)
            if key not in seen:
                seen.add(key)
                print("project of", where(path, root) + ":", ", ".join(where(m, root) for m in members))

    heading("Diagnostics")
    broken = os.path.join(root, "notes", "ideas.zan")
    engine.document_did_change(ident(broken), ".Section Ideas\n  label: ideas\nText right after the meta block\n")
    for path in zan_files(root):
        diagnostics = engine.diagnose(ident(path))
        if not diagnostics:
            print(f"{where(path, root)}: no syntax errors")
        for d in diagnostics:
            print(f"{where(path, root)}:{d.range.start.line + 1}:{d.range.start.character + 1}: {d.message}")

    heading(f"Folding ranges of {where(proofs, root)}")
    for r in engine.folding_ranges(ident(proofs)):
        print(f"  lines {r.start_line + 1}:{r.start_character + 1} to {r.end_line + 1}:{r.end_character + 1} ({r.kind})")

    heading(f"Semantic tokens of {where(main_file, root)}")
    for line, character, length, token_type in decode_tokens(engine.semantic_tokens(ident(main_file))):
        print(f"  {line + 1}:{character + 1} length {length} {token_type}")

    heading("Hover")
    for path, needle in [(proofs, "Chapter"), (proofs, "Theorem"), (proofs, "proof:"), (proofs, "code:"),
                         (proofs, "cite:"), (proofs, "emph")]:
        position = position_of(path, needle)
        text = engine.hover(quarn.TextDocumentPositionParams(ident(path), position))
        print(f"  {needle.rstrip(':')!r} at {where(path, root)}:{position.line + 1}:{position.character + 1}: {text!r}")

    heading("Go to definition")
    for path, needle, offset in [(proofs, ".cite:thm-main", 7), (proofs, "@thm-main", 2), (main_file, "#intro", 2),
                                 (proofs, "uses: lemma-one", 8), (main_file, "chapters/intro.zan", 2)]:
        position = position_of(path, needle, offset)
        location = engine.go_to_definition(quarn.DefinitionParams(ident(path), position))
        print(f"  {needle!r} -> {show_location(location, root)}")

    heading("References of the label thm-main (declaration included)")
    label = position_of(proofs, "label: thm-main", 8)
    for location in engine.references(quarn.ReferenceParams(ident(proofs), label, True)):
        print("  " + show_location(location, root))

    heading("Rename thm-main to main-theorem")
    edit = engine.rename(quarn.RenameParams(ident(proofs), label, "main-theorem"))
    for target, edits in sorted(edit.changes.items()):
        for e in edits:
            location = quarn.Location(target, e.range)
            print(f"  {show_location(location, root)} -> {e.new_text!r}")

    heading("Completion")
    for trigger, path, needle, offset in [("#", main_file, "#intro", 1), ("@", proofs, "@thm-main", 1),
                                          (":", proofs, ".cite:", 6), (".", main_file, ".include", 1)]:
        position = position_of(path, needle, offset)
        params = quarn.CompletionParams(ident(path), position, quarn.CompletionContext(quarn.TriggerCharacter, trigger))
        items = engine.complete(params)
        shown = [item.insertText if item.insertText else item.label for item in items]
        print(f"  {trigger!r} in {where(path, root)}: {shown}")

    heading("Rename chapters/intro.zan to chapters/introduction.zan")
    renamed = os.path.join(book, "chapters", "introduction.zan")
    edit = engine.rename_files([(uri(intro), uri(renamed))])
    os.rename(intro, renamed)
    for target, edits in sorted(edit.changes.items()):
        for e in edits:
            print(f"  {show_location(quarn.Location(target, e.range), root)} -> {e.new_text!r}")

    shutil.rmtree(scratch)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
