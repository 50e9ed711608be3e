"""What the disk holds that the server cannot or must not read: a FIFO named
like a document, folders that cannot be read or do not exist."""

from __future__ import annotations

import asyncio
import os
import subprocess
import sys
from pathlib import Path

import pytest
import pytest_lsp
from conftest import TIMEOUT, SERVER, labels_offered, open_document, start, uri
from lsprotocol import types
from pytest_lsp import ClientServerConfig, LanguageClient

BOUND = Path(__file__).parents[1] / "bound_by_permissions.py"


def labelled(label: str) -> str:
    return f'.Section {label.title()}\n  label: {label}\n\nSee "#{label}".\n'


@pytest.fixture
def folder(root):
    """A workspace of two documents in notes/."""
    (root / "notes").mkdir()
    for name in ["a", "b"]:
        (root / "notes" / f"{name}.zan").write_text(labelled(name), encoding="utf-8")
    return root


async def wait_until(condition):
    async def poll():
        while not condition():
            await asyncio.sleep(0.05)

    await asyncio.wait_for(poll(), TIMEOUT)


def warnings(client) -> list[str]:
    return [m.message for m in client.messages if m.type == types.MessageType.Warning]


def errors(client) -> list[str]:
    return [m.message for m in client.messages if m.type == types.MessageType.Error]


@pytest.mark.parametrize("how", ["watched", "opened and closed"])
async def test_a_fifo_named_like_a_document_is_never_read(client, folder, how):
    await start(client, [folder])
    fifo = folder / "notes" / "y.zan"
    os.mkfifo(fifo)
    if how == "watched":
        client.workspace_did_change_watched_files(
            types.DidChangeWatchedFilesParams(
                changes=[types.FileEvent(uri=uri(fifo), type=types.FileChangeType.Created)]
            )
        )
    else:
        document = await open_document(client, fifo, labelled("y"))
        assert await labels_offered(client, folder / "notes" / "a.zan") == {"a", "b", "y"}
        client.text_document_did_close(
            types.DidCloseTextDocumentParams(text_document=types.TextDocumentIdentifier(uri=document))
        )
    # The engine thread still answers, and the FIFO is no document.
    assert await labels_offered(client, folder / "notes" / "a.zan") == {"a", "b"}


BOUND_SERVER = ClientServerConfig(
    server_command=[sys.executable, str(BOUND), "-m", "zanther_ls"], client_factory=SERVER.client_factory
)


@pytest_lsp.fixture(config=BOUND_SERVER)
async def bound_client(lsp_client: LanguageClient):
    yield
    await asyncio.wait_for(lsp_client.shutdown_session(), TIMEOUT)


def unreadable_to_the_server(path: Path) -> bool:
    check = subprocess.run([sys.executable, str(BOUND), "-c", f"import os; os.listdir({str(path)!r})"], check=False)
    return check.returncode != 0


@pytest.fixture
def locked(folder):
    """notes/locked/, a folder with a document in it, and notes/e.zan, that
    the server cannot read."""
    locked = folder / "notes" / "locked"
    locked.mkdir()
    (locked / "c.zan").write_text(labelled("c"), encoding="utf-8")
    (folder / "notes" / "d.zan").write_text(labelled("d"), encoding="utf-8")
    (folder / "notes" / "e.zan").write_text(labelled("e"), encoding="utf-8")
    locked.chmod(0)
    (folder / "notes" / "e.zan").chmod(0)
    try:
        if not unreadable_to_the_server(locked):
            pytest.skip("file permissions cannot bind the server here")
        yield [locked, folder / "notes" / "e.zan"]
    finally:
        locked.chmod(0o755)


async def test_what_cannot_be_read_is_left_out_and_reported_once(bound_client, folder, locked):
    client = bound_client
    await start(client, [folder])
    assert await labels_offered(client, folder / "notes" / "a.zan") == {"a", "b", "d"}
    await wait_until(lambda: warnings(client))
    [warning] = warnings(client)
    assert all(str(path) in warning for path in locked), warning
    assert any(str(locked[0]) in m.message for m in client.log_messages)
    # A reload of every document meets it again, and says nothing more.
    client.workspace_did_change_configuration(types.DidChangeConfigurationParams(settings={"zanther": {}}))
    assert await labels_offered(client, folder / "notes" / "a.zan") == {"a", "b", "d"}
    assert len(warnings(client)) == 1


@pytest.mark.parametrize("when", ["at start-up", "added later"])
async def test_a_workspace_folder_that_does_not_exist_is_reported(client, folder, when):
    missing = folder / "missing"
    if when == "at start-up":
        await start(client, [folder, missing])
    else:
        await start(client, [folder])
        client.workspace_did_change_workspace_folders(
            types.DidChangeWorkspaceFoldersParams(
                event=types.WorkspaceFoldersChangeEvent(
                    added=[types.WorkspaceFolder(uri=uri(missing), name="missing")], removed=[]
                )
            )
        )
    assert await labels_offered(client, folder / "notes" / "a.zan") == {"a", "b"}
    await wait_until(lambda: errors(client))
    [error] = errors(client)
    assert error.startswith(f"Loading {missing} failed")
