"""End-to-end sessions with zanther-ls: the server runs as a subprocess and a
pytest-lsp client speaks to it over stdio, as an editor does.

Each test gets a fresh server and a copy of examples/ in a temporary folder
with a lower-case path.
"""

from __future__ import annotations

import asyncio
import shutil
import sys
import tempfile
import time
from pathlib import Path

import pytest
import pytest_lsp
from lsprotocol import types
from pygls import uris
from pytest_lsp import ClientServerConfig, LanguageClient, client_capabilities, make_test_lsp_client

EXAMPLES = Path(__file__).resolve().parents[2] / "examples"
TIMEOUT = 60.0  # seconds; a bound for a busy machine, not a measurement


def make_client() -> LanguageClient:
    """pytest-lsp's client, which also accepts dynamic registrations and keeps
    them in `client.registrations` (registration id -> Registration), and keeps
    every publication of diagnostics in `client.published` (uri -> list),
    the versions they were published for in `client.published_versions` and
    when they arrived (time.monotonic()) in `client.published_times`."""
    test_client = make_test_lsp_client()
    test_client.registrations = {}
    test_client.published = {}
    test_client.published_versions = {}
    test_client.published_times = {}
    test_client.publication = asyncio.Condition()

    # Several notifications read in one go are handled before a waiting test
    # runs again, so waiting for "the next one" could miss one: every
    # publication is logged, and diagnostics_of reads the log.
    features = test_client.protocol.fm.features
    record_diagnostics = features[types.TEXT_DOCUMENT_PUBLISH_DIAGNOSTICS]

    def publish_diagnostics(*args):
        record_diagnostics(*args)
        params = args[-1]
        test_client.published.setdefault(params.uri, []).append(list(params.diagnostics))
        test_client.published_versions.setdefault(params.uri, []).append(params.version)
        test_client.published_times.setdefault(params.uri, []).append(time.monotonic())

        async def wake() -> None:
            async with test_client.publication:
                test_client.publication.notify_all()

        asyncio.ensure_future(wake())

    features[types.TEXT_DOCUMENT_PUBLISH_DIAGNOSTICS] = publish_diagnostics

    @test_client.feature(types.CLIENT_REGISTER_CAPABILITY)
    def register(client: LanguageClient, params: types.RegistrationParams) -> None:
        for registration in params.registrations:
            client.registrations[registration.id] = registration

    @test_client.feature(types.CLIENT_UNREGISTER_CAPABILITY)
    def unregister(client: LanguageClient, params: types.UnregistrationParams) -> None:
        for unregistration in params.unregisterations:
            client.registrations.pop(unregistration.id, None)

    return test_client


SERVER = ClientServerConfig(server_command=[sys.executable, "-m", "zanther_ls"], client_factory=make_client)


@pytest_lsp.fixture(config=SERVER)
async def client(lsp_client: LanguageClient):
    yield
    await asyncio.wait_for(lsp_client.shutdown_session(), TIMEOUT)


@pytest.fixture
def root():
    folder = Path(tempfile.mkdtemp(prefix="zanther-ls-"))
    assert str(folder) == str(folder).lower()
    yield folder
    shutil.rmtree(folder, ignore_errors=True)


def copy_examples(root: Path) -> Path:
    """A copy of examples/: the workspace in root/workspace, the dialect in root/dialect.yaml."""
    shutil.copytree(EXAMPLES / "workspace", root / "workspace")
    shutil.copy(EXAMPLES / "dialect.yaml", root / "dialect.yaml")
    return root


@pytest.fixture
def examples(root):
    return copy_examples(root)


def project(root: Path, text: str | None = None) -> Path:
    """A project folder root/paper (with its Zanfile), holding a.zan with `text` when given."""
    folder = root / "paper"
    folder.mkdir()
    (folder / "Zanfile").write_text("", encoding="utf-8")
    if text is not None:
        (folder / "a.zan").write_text(text, encoding="utf-8")
    return folder


@pytest.fixture(scope="module")
def shared_examples():
    """A copy of examples/ for the tests of one module that only read it."""
    folder = Path(tempfile.mkdtemp(prefix="zanther-ls-"))
    assert str(folder) == str(folder).lower()
    yield copy_examples(folder)
    shutil.rmtree(folder, ignore_errors=True)


def uri(path) -> str:
    return uris.from_fs_path(str(path))


def capabilities(name: str = "visual-studio-code") -> types.ClientCapabilities:
    return client_capabilities(name)


async def start(
    client: LanguageClient,
    folders: list[Path],
    options=None,
    caps: types.ClientCapabilities | None = None,
    settings: dict | None = None,
) -> types.InitializeResult:
    """Initializes a session on the folders; `settings` is the client's
    section "zanther" for workspace/configuration."""
    if settings is not None:
        client.set_configuration({"zanther": settings})
    return await asyncio.wait_for(
        client.initialize_session(
            types.InitializeParams(
                capabilities=caps or capabilities(),
                workspace_folders=[types.WorkspaceFolder(uri=uri(f), name=f.name) for f in folders],
                root_uri=uri(folders[0]) if folders else None,
                initialization_options=options,
            )
        ),
        TIMEOUT,
    )


async def start_examples(client: LanguageClient, examples: Path, **kwargs) -> types.InitializeResult:
    return await start(client, [examples / "workspace"], {"dialect": str(examples / "dialect.yaml")}, **kwargs)


async def open_document(client: LanguageClient, path: Path, text: str | None = None, version: int = 1) -> str:
    """Opens a document (with its file's text unless given) and waits for its diagnostics."""
    document_uri = uri(path)
    client.text_document_did_open(
        types.DidOpenTextDocumentParams(
            text_document=types.TextDocumentItem(
                uri=document_uri,
                language_id="zanther",
                version=version,
                text=path.read_text(encoding="utf-8") if text is None else text,
            )
        )
    )
    await diagnostics_of(client, document_uri)
    return document_uri


async def diagnostics_of(client: LanguageClient, document_uri: str) -> list[types.Diagnostic]:
    """Waits for the next diagnostics published for the document: the first
    one published after this call."""
    published = client.published.setdefault(document_uri, [])
    seen = len(published)

    async def next_publication() -> list[types.Diagnostic]:
        async with client.publication:
            await client.publication.wait_for(lambda: len(published) > seen)
        return published[seen]

    return await asyncio.wait_for(next_publication(), TIMEOUT)


async def publication_where(client: LanguageClient, document_uri: str, wanted, after: int = 0) -> int:
    """Waits for a publication of the document's diagnostics for which
    `wanted(diagnostics, version)` holds, and returns its index in
    `client.published[document_uri]` (those from index `after` on count,
    earlier ones too)."""

    def found() -> int | None:
        versions = client.published_versions.get(document_uri, [])
        published = client.published.get(document_uri, [])
        for index in range(after, len(published)):
            if wanted(published[index], versions[index]):
                return index
        return None

    async def wait() -> int:
        async with client.publication:
            await client.publication.wait_for(lambda: found() is not None)
        index = found()
        assert index is not None
        return index

    return await asyncio.wait_for(wait(), TIMEOUT)


def position_of(path: Path, needle: str, offset: int = 0, text: str | None = None) -> types.Position:
    """The (line, UTF-16 column) of the first occurrence of `needle`, plus `offset` characters."""
    text = path.read_text(encoding="utf-8") if text is None else text
    for line_number, line in enumerate(text.split("\n")):
        column = line.find(needle)
        if column >= 0:
            prefix = line[: column + offset]
            return types.Position(line=line_number, character=len(prefix.encode("utf-16-le")) // 2)
    raise ValueError(f"{needle!r} not in {path}")


def span(range_: types.Range) -> tuple[tuple[int, int], tuple[int, int]]:
    return (range_.start.line, range_.start.character), (range_.end.line, range_.end.character)


def at(document_uri: str, position: types.Position) -> dict:
    return {"text_document": types.TextDocumentIdentifier(uri=document_uri), "position": position}


async def labels_offered(client: LanguageClient, path: Path) -> set[str]:
    """The labels "#" completion offers right after the first '"#' of the file."""
    found = await client.text_document_completion_async(
        types.CompletionParams(
            **at(uri(path), position_of(path, '"#', 2)),
            context=types.CompletionContext(
                trigger_kind=types.CompletionTriggerKind.TriggerCharacter, trigger_character="#"
            ),
        )
    )
    return {item.label for item in found}
