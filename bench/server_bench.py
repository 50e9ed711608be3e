"""The language server's overhead, measured side by side with the engine.

Generates a project of 1,000 documents, then measures:
- the round trip of definition, references and completion through zanther-ls
  over stdio against the same call made directly on a quarn.ZantherAnalyzer
  (calls alternate between the two, so both see the same machine);
- the time from didChange to publishDiagnostics on a 100 KB document against a
  direct document_did_change + diagnose;
- the workspace load with and without progress reporting, directly on the
  engine and through the server (from `initialized` to the first answer).

Usage: python bench/server_bench.py [documents] [calls]
"""

from __future__ import annotations

import asyncio
import os
import shutil
import statistics
import sys
import tempfile
import time

import quarn
from lsprotocol import types
from pygls import uris
from pygls.lsp.client import LanguageClient

from zanther_ls.convert import SEMANTIC_TOKEN_TYPES
from zanther_ls.settings import default_dialect

SECTIONS = 8


def document_text(number: int, documents: int) -> str:
    parts = []
    for section in range(SECTIONS):
        other = (number * 7 + section) % documents
        parts.append(
            f".Section Part {section} of document {number}\n  label: s{number}-{section}\n\n"
            f'Text that refers to "another part"#s{other}-{section} and to .ref:s{other}-{section} here.\n'
            f"A second line of running text with .emph:words in it.\n\n\n"
        )
    return "".join(parts)


def generate(root: str, documents: int) -> list[str]:
    open(os.path.join(root, "Zanfile"), "w").close()
    paths = []
    for number in range(documents):
        folder = os.path.join(root, f"folder{number // 50:02d}")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, f"d{number:04d}.zan")
        with open(path, "w", encoding="utf-8") as file:
            file.write(document_text(number, documents))
        paths.append(path)
    return paths


def new_engine() -> quarn.ZantherAnalyzer:
    engine = quarn.ZantherAnalyzer()
    engine.set_dialect(default_dialect())
    engine.set_token_types(SEMANTIC_TOKEN_TYPES)
    engine.set_token_modifiers([])
    return engine


def milliseconds(seconds: float) -> str:
    return f"{seconds * 1000:9.3f} ms"


def row(name: str, direct: list[float], server: list[float]) -> None:
    d, s = statistics.median(direct), statistics.median(server)
    print(f"{name:34} {milliseconds(d)} {milliseconds(s)} {s / d:8.1f}x   +{(s - d) * 1000:.3f} ms")


class BenchClient(LanguageClient):
    def __init__(self) -> None:
        super().__init__("server-bench", "1")
        self.diagnostics: asyncio.Queue[types.PublishDiagnosticsParams] = asyncio.Queue()

        @self.feature(types.TEXT_DOCUMENT_PUBLISH_DIAGNOSTICS)
        def published(params: types.PublishDiagnosticsParams) -> None:
            self.diagnostics.put_nowait(params)

        @self.feature(types.WINDOW_WORK_DONE_PROGRESS_CREATE)
        def create(params: types.WorkDoneProgressCreateParams) -> None:
            return None

        @self.feature(types.PROGRESS)
        def progress(params: types.ProgressParams) -> None:
            return None


async def start_server(root: str, progress: bool) -> tuple[BenchClient, float]:
    """A started session, and the time from `initialized` to the first answer."""
    client = BenchClient()
    await client.start_io(sys.executable, "-m", "zanther_ls")
    capabilities = types.ClientCapabilities(window=types.WindowClientCapabilities(work_done_progress=progress))
    await client.initialize_async(
        types.InitializeParams(
            capabilities=capabilities,
            workspace_folders=[types.WorkspaceFolder(uri=uris.from_fs_path(root), name="bench")],
        )
    )
    began = time.perf_counter()
    client.initialized(types.InitializedParams())
    await client.text_document_folding_range_async(
        types.FoldingRangeParams(text_document=types.TextDocumentIdentifier(uri=uris.from_fs_path(root) + "/none.zan"))
    )
    return client, time.perf_counter() - began


async def stop_server(client: BenchClient) -> None:
    await client.shutdown_async(None)
    client.exit(None)
    await client.stop()


def requests(path: str, text: str):
    """(name, server request, direct call) for each measured request, at the
    first reference of the document."""
    uri = uris.from_fs_path(path)
    line = 3
    column = text.split("\n")[line].index('#s') + 2
    engine_document = quarn.TextDocumentIdentifier(uri)
    engine_position = quarn.Position(line, column)
    where = {"text_document": types.TextDocumentIdentifier(uri=uri), "position": types.Position(line=line, character=column)}
    label = {"text_document": where["text_document"], "position": types.Position(line=1, character=10)}
    hash_position = {"text_document": where["text_document"], "position": types.Position(line=line, character=column - 1)}
    trigger = types.CompletionContext(trigger_kind=types.CompletionTriggerKind.TriggerCharacter, trigger_character="#")
    return [
        (
            "definition",
            lambda client: client.text_document_definition_async(types.DefinitionParams(**where)),
            lambda engine: engine.go_to_definition(quarn.DefinitionParams(engine_document, engine_position)),
        ),
        (
            "references",
            lambda client: client.text_document_references_async(
                types.ReferenceParams(**label, context=types.ReferenceContext(include_declaration=True))
            ),
            lambda engine: engine.references(quarn.ReferenceParams(engine_document, quarn.Position(1, 10), True)),
        ),
        (
            "completion '#' (all labels)",
            lambda client: client.text_document_completion_async(types.CompletionParams(**hash_position, context=trigger)),
            lambda engine: engine.complete(
                quarn.CompletionParams(
                    engine_document,
                    quarn.Position(line, column - 1),
                    quarn.CompletionContext(quarn.CompletionTriggerKind.TriggerCharacter, "#"),
                )
            ),
        ),
    ]


async def measure_requests(client: BenchClient, engine: quarn.ZantherAnalyzer, path: str, calls: int) -> None:
    text = open(path, encoding="utf-8").read()
    print(f"{'request (median of ' + str(calls) + ')':34} {'direct':>12} {'server':>12} {'ratio':>9}   overhead")
    for name, server_call, direct_call in requests(path, text):
        direct, server = [], []
        for _ in range(calls):
            began = time.perf_counter()
            direct_call(engine)
            direct.append(time.perf_counter() - began)
            began = time.perf_counter()
            await server_call(client)
            server.append(time.perf_counter() - began)
        row(name, direct, server)


async def measure_change(client: BenchClient, engine: quarn.ZantherAnalyzer, root: str, calls: int) -> None:
    path = os.path.join(root, "big.zan")
    text = ""
    for number in range(1000):  # whole documents' sections up to 100 KB
        if len(text) >= 100 * 1024:
            break
        text += document_text(number, 1000)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    uri = uris.from_fs_path(path)
    engine.open_document(quarn.TextDocumentIdentifier(uri))
    client.text_document_did_open(
        types.DidOpenTextDocumentParams(
            text_document=types.TextDocumentItem(uri=uri, language_id="zanther", version=0, text=text)
        )
    )
    await client.diagnostics.get()
    direct, server = [], []
    for version in range(1, calls + 1):
        text = "x" + text
        began = time.perf_counter()
        engine.document_did_change(quarn.TextDocumentIdentifier(uri), text)
        # What the server publishes: the explained syntax diagnostics and the project's.
        engine.explain_syntax(quarn.TextDocumentIdentifier(uri))
        engine.check_document(quarn.TextDocumentIdentifier(uri))
        direct.append(time.perf_counter() - began)
        began = time.perf_counter()
        client.text_document_did_change(
            types.DidChangeTextDocumentParams(
                text_document=types.VersionedTextDocumentIdentifier(uri=uri, version=version),
                content_changes=[
                    types.TextDocumentContentChangePartial(
                        range=types.Range(start=types.Position(line=0, character=0), end=types.Position(line=0, character=0)),
                        text="x",
                    )
                ],
            )
        )
        while (await client.diagnostics.get()).version != version:
            pass
        server.append(time.perf_counter() - began)
    row(f"didChange -> diagnostics ({len(text) // 1024} KB)", direct, server)


def measure_direct_load(root: str, rounds: int) -> tuple[list[float], list[float]]:
    uri = uris.from_fs_path(root)
    plain, reported = [], []
    for _ in range(rounds):
        engine = new_engine()
        began = time.perf_counter()
        engine.load_workspace(uri)
        plain.append(time.perf_counter() - began)
        engine = new_engine()
        last = [-1]

        def progress(loaded: int, total: int) -> None:
            percentage = loaded * 100 // total
            if percentage != last[0]:
                last[0] = percentage

        began = time.perf_counter()
        engine.load_workspace(uri, progress)
        reported.append(time.perf_counter() - began)
    return plain, reported


async def main(documents: int, calls: int) -> None:
    root = tempfile.mkdtemp(prefix="zanther-bench-")
    try:
        paths = generate(root, documents)
        size = sum(os.path.getsize(path) for path in paths)
        print(f"{documents} documents, {size / 1e6:.1f} MB, in one project; default dialect\n")

        print(f"{'workspace load (median of 3)':34} {'without':>12} {'with':>12} {'ratio':>9}   progress")
        plain, reported = measure_direct_load(root, 3)
        row("engine load_workspace", plain, reported)
        quiet, shown = [], []
        for _ in range(3):
            client, seconds = await start_server(root, progress=False)
            quiet.append(seconds)
            await stop_server(client)
            client, seconds = await start_server(root, progress=True)
            shown.append(seconds)
            await stop_server(client)
        row("server, initialized -> answer", quiet, shown)
        print()

        engine = new_engine()
        engine.load_workspace(uris.from_fs_path(root))
        client, _ = await start_server(root, progress=True)
        await measure_requests(client, engine, paths[documents // 2], calls)
        await measure_change(client, engine, root, max(5, calls // 10))
        await stop_server(client)
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    asyncio.run(main(int(sys.argv[1]) if len(sys.argv) > 1 else 1000, int(sys.argv[2]) if len(sys.argv) > 2 else 200))
