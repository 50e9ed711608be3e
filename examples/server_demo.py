"""A short editing session with zanther-ls over stdio, on a copy of the sample
workspace, printing what an editor would show.

    python examples/server_demo.py examples/workspace examples/dialect.yaml
"""

from __future__ import annotations

import asyncio
import os
import shutil
import sys
import tempfile

from lsprotocol import types
from pygls import uris
from pygls.lsp.client import LanguageClient

BROKEN_IDEAS = ".Section Ideas\n  label: ideas\nText right after the meta block\n"


def heading(title: str) -> None:
    print(f"\n{title}\n{'-' * len(title)}")


def position_of(text: str, needle: str, offset: int = 0) -> types.Position:
    for number, line in enumerate(text.split("\n")):
        column = line.find(needle)
        if column >= 0:
            return types.Position(line=number, character=len(line[: column + offset].encode("utf-16-le")) // 2)
    raise ValueError(needle)


def where(root: str, uri: str, range_: types.Range) -> str:
    path = os.path.relpath(uris.to_fs_path(uri) or uri, root)
    return f"{path}:{range_.start.line + 1}:{range_.start.character + 1}"


async def session(root: str, dialect: str) -> None:
    client = LanguageClient("zanther-demo", "1")
    diagnostics: asyncio.Queue[types.PublishDiagnosticsParams] = asyncio.Queue()

    @client.feature(types.TEXT_DOCUMENT_PUBLISH_DIAGNOSTICS)
    def published(params: types.PublishDiagnosticsParams) -> None:
        diagnostics.put_nowait(params)

    await client.start_io(sys.executable, "-m", "zanther_ls")
    capabilities = types.ClientCapabilities(
        text_document=types.TextDocumentClientCapabilities(
            completion=types.CompletionClientCapabilities(
                completion_item=types.ClientCompletionItemOptions(snippet_support=True)
            )
        )
    )
    result = await client.initialize_async(
        types.InitializeParams(
            capabilities=capabilities,
            workspace_folders=[types.WorkspaceFolder(uri=uris.from_fs_path(root), name="workspace")],
            initialization_options={"dialect": dialect},
        )
    )
    client.initialized(types.InitializedParams())
    print(f"Server: {result.server_info.name} {result.server_info.version}, "
          f"positions in {result.capabilities.position_encoding}")

    proofs_path = os.path.join(root, "book", "chapters", "proofs.zan")
    main_path = os.path.join(root, "book", "main.zan")
    ideas_path = os.path.join(root, "notes", "ideas.zan")
    texts = {}
    for path, text in [(proofs_path, None), (main_path, None), (ideas_path, BROKEN_IDEAS)]:
        with open(path, encoding="utf-8") as file:
            texts[path] = file.read() if text is None else text
        client.text_document_did_open(
            types.DidOpenTextDocumentParams(
                text_document=types.TextDocumentItem(
                    uri=uris.from_fs_path(path), language_id="zanther", version=1, text=texts[path]
                )
            )
        )

    heading("Diagnostics after opening three documents (ideas.zan with unsaved edits)")
    for _ in range(3):
        params = await asyncio.wait_for(diagnostics.get(), 30)
        for d in params.diagnostics or []:
            print(f"  {where(root, params.uri, d.range)}: {d.severity.name.lower()}: {d.message} [{d.source}]")
        if not params.diagnostics:
            print(f"  {os.path.relpath(uris.to_fs_path(params.uri), root)}: no problems")

    proofs, main = uris.from_fs_path(proofs_path), uris.from_fs_path(main_path)

    def at(uri: str, path: str, needle: str, offset: int = 0) -> dict:
        return {
            "text_document": types.TextDocumentIdentifier(uri=uri),
            "position": position_of(texts[path], needle, offset),
        }

    heading("Hover")
    for needle in [".Theorem", ".cite"]:
        hover = await client.text_document_hover_async(types.HoverParams(**at(proofs, proofs_path, needle, 1)))
        print(f"  {needle}: {hover.contents.value if hover else '(nothing)'}")

    heading("Go to definition")
    for uri, path, needle, offset in [(proofs, proofs_path, ".cite:thm-main", 7), (main, main_path, "#intro", 2),
                                      (main, main_path, "chapters/intro.zan", 2)]:
        found = await client.text_document_definition_async(types.DefinitionParams(**at(uri, path, needle, offset)))
        print(f"  {needle} -> {where(root, found.uri, found.range) if found else '(nothing)'}")

    heading("Completion")
    for uri, path, needle, offset, character in [(main, main_path, "#intro", 1, "#"),
                                                 (proofs, proofs_path, ".cite:", 6, ":")]:
        items = await client.text_document_completion_async(
            types.CompletionParams(
                **at(uri, path, needle, offset),
                context=types.CompletionContext(
                    trigger_kind=types.CompletionTriggerKind.TriggerCharacter, trigger_character=character
                ),
            )
        )
        items = items.items if isinstance(items, types.CompletionList) else items
        print(f"  after {character!r}: {', '.join(sorted(item.label for item in items))}")

    heading("Rename thm-main to main-theorem")
    edit = await client.text_document_rename_async(
        types.RenameParams(**at(proofs, proofs_path, "label: thm-main", 8), new_name="main-theorem")
    )
    for uri, edits in sorted((edit.changes or {}).items()):
        for e in sorted(edits, key=lambda e: (e.range.start.line, e.range.start.character)):
            print(f"  {where(root, uri, e.range)} -> {e.new_text}")

    await client.shutdown_async(None)
    client.exit(None)
    await client.stop()


def main(workspace: str, dialect: str) -> None:
    scratch = tempfile.mkdtemp(prefix="zanther-demo-")
    root = os.path.join(scratch, "workspace")
    shutil.copytree(workspace, root)
    try:
        asyncio.run(session(root, os.path.abspath(dialect)))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
