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
DIALECT_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dialect.yaml")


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

    await show_editing(client, root, result.capabilities, texts, main_path, proofs_path, diagnostics)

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


def decode_tokens(data, legend: types.SemanticTokensLegend):
    line = character = 0
    for index in range(0, len(data), 5):
        delta_line, delta_start, length, kind, modifiers = data[index : index + 5]
        line += delta_line
        character = character + delta_start if delta_line == 0 else delta_start
        names = [name for bit, name in enumerate(legend.token_modifiers) if modifiers & 1 << bit]
        yield line, character, length, legend.token_types[kind], names


def utf16_slice(line: str, start: int, length: int) -> str:
    units = line.encode("utf-16-le")
    return units[2 * start : 2 * (start + length)].decode("utf-16-le", "replace")


async def show_editing(client, root, capabilities, texts, main_path, proofs_path, diagnostics) -> None:
    """Structure tokens, their delta after a keystroke, completion with edit
    ranges, hover on references and includes, links, and the dialect file."""
    legend = capabilities.semantic_tokens_provider.legend
    main = uris.from_fs_path(main_path)
    document = types.TextDocumentIdentifier(uri=main)

    heading("Semantic tokens of book/main.zan, with the structure")
    tokens = await client.text_document_semantic_tokens_full_async(types.SemanticTokensParams(text_document=document))
    lines = texts[main_path].split("\n")
    for line, character, length, kind, modifiers in decode_tokens(tokens.data, legend):
        shown = f"{kind} {'+'.join(modifiers)}".strip()
        print(f"  {line + 1}:{character + 1} {shown:<22} {utf16_slice(lines[line], character, length)!r}")

    heading("One keystroke in a title: the delta the editor gets")
    title = position_of(texts[main_path], ".Chapter Preface", len(".Chapter Preface"))
    client.text_document_did_change(
        types.DidChangeTextDocumentParams(
            text_document=types.VersionedTextDocumentIdentifier(uri=main, version=2),
            content_changes=[types.TextDocumentContentChangePartial(range=types.Range(start=title, end=title),
                                                                    text="s")],
        )
    )
    await asyncio.wait_for(diagnostics.get(), 30)
    delta = await client.text_document_semantic_tokens_full_delta_async(
        types.SemanticTokensDeltaParams(text_document=document, previous_result_id=tokens.result_id)
    )
    for edit in delta.edits:
        print(f"  replace {edit.delete_count} of {len(tokens.data)} integers at {edit.start} by {list(edit.data or [])}")

    heading("Completion of the structure (the edit replaces what was typed)")
    # A new document of the book, typed into without being saved.
    scratch = uris.from_fs_path(os.path.join(root, "book", "scratch.zan"))
    client.text_document_did_open(
        types.DidOpenTextDocumentParams(
            text_document=types.TextDocumentItem(uri=scratch, language_id="zanther", version=1, text="")
        )
    )
    await asyncio.wait_for(diagnostics.get(), 30)
    for text, line, character in [(".Section Ideas\n\n.Th", 2, 3), (".Section Ideas\n\nSee .ci", 2, 7),
                                  (".Section Ideas\n\nSee \"it\"@le", 2, 11),
                                  (".Chapter Ideas\n  label: ideas\n  co", 2, 4),
                                  (".Chapter Ideas\n  continues: in", 1, 15)]:
        client.text_document_did_change(
            types.DidChangeTextDocumentParams(
                text_document=types.VersionedTextDocumentIdentifier(uri=scratch, version=line * 100 + character),
                content_changes=[types.TextDocumentContentChangeWholeDocument(text=text)],
            )
        )
        await asyncio.wait_for(diagnostics.get(), 30)
        found = await client.text_document_completion_async(
            types.CompletionParams(text_document=types.TextDocumentIdentifier(uri=scratch),
                                   position=types.Position(line=line, character=character))
        )
        items = found.items if isinstance(found, types.CompletionList) else found
        typed = text.split("\n")[line][:character]
        # What an editor keeps as the user types: the items whose filter text
        # starts with the typed word.
        word = typed[min(item.text_edit.range.start.character for item in items) :] if items else ""
        kept = [item for item in items if item.filter_text.lower().startswith(word.lower())]
        print(f"  {typed!r}: {', '.join(item.label + (f' ({item.detail})' if item.detail else '') for item in kept)}")
        if kept:
            edit = kept[0].text_edit
            print(f"    {kept[0].label} replaces columns {edit.range.start.character + 1}-"
                  f"{edit.range.end.character + 1} by {edit.new_text!r}")

    heading("Hover on references and includes")
    for path, needle, offset in [(main_path, "#intro", 2), (proofs_path, ".cite:thm-main", 8),
                                 (main_path, "chapters/intro.zan", 2)]:
        hover = await client.text_document_hover_async(
            types.HoverParams(text_document=types.TextDocumentIdentifier(uri=uris.from_fs_path(path)),
                              position=position_of(texts[path], needle, offset))
        )
        print(f"  {needle}:")
        for line in (hover.contents.value if hover else "(nothing)").splitlines():
            print(f"    {line}")

    heading("Document links of book/main.zan")
    for link in await client.text_document_document_link_async(types.DocumentLinkParams(text_document=document)):
        print(f"  {where(root, main, link.range)} -> {os.path.relpath(uris.to_fs_path(link.target), root)}")

    heading("The dialect file: a slip while editing it, and the key under the cursor")
    # A copy of the dialect beside the workspace copy, opened with a slip.
    dialect_path = os.path.join(os.path.dirname(root), "dialect.yaml")
    shutil.copy(DIALECT_FILE, dialect_path)
    with open(dialect_path, encoding="utf-8") as file:
        broken = file.read().replace("    fragile: true", "    fragile: [true")
    dialect = uris.from_fs_path(dialect_path)
    client.text_document_did_open(
        types.DidOpenTextDocumentParams(
            text_document=types.TextDocumentItem(uri=dialect, language_id="yaml", version=1, text=broken)
        )
    )
    published = await asyncio.wait_for(diagnostics.get(), 30)
    for d in published.diagnostics:
        print(f"  dialect.yaml:{d.range.start.line + 1}:{d.range.start.character + 1}: {d.message} [{d.source}]")
    hover = await client.text_document_hover_async(
        types.HoverParams(text_document=types.TextDocumentIdentifier(uri=dialect),
                          position=position_of(broken, "fragile", 1))
    )
    shown = hover.contents.value.replace("\n\n", ": ") if hover else "(nothing)"
    print(f"  hover on 'fragile': {shown}")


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
