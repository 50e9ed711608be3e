"""Where the dialect comes from, what a broken one does, and reloads."""

from __future__ import annotations

import asyncio

import pytest
from conftest import TIMEOUT, at, diagnostics_of, open_document, position_of, start, uri
from lsprotocol import types

DEFAULT_CHAPTER = "A chapter, numbered in the table of contents."  # the shipped default dialect
EXAMPLES_THEOREM = "A numbered theorem; its label can be cited with .cite or @."


def dialect_with_theorem(examples, name: str, description: str):
    """A copy of the examples' dialect whose Theorem has another description."""
    path = examples / name
    path.write_text(
        (examples / "dialect.yaml").read_text(encoding="utf-8").replace(EXAMPLES_THEOREM, description),
        encoding="utf-8",
    )
    return path


async def hover_text(client, path, needle) -> str | None:
    found = await client.text_document_hover_async(types.HoverParams(**at(uri(path), position_of(path, needle))))
    return found.contents.value if found else None


@pytest.fixture
def proofs(examples):
    return examples / "workspace" / "book" / "chapters" / "proofs.zan"


@pytest.mark.parametrize(
    "options, settings, expected",
    [
        (None, None, "A numbered theorem."),
        ({"dialect": "DIALECT"}, None, EXAMPLES_THEOREM),
        ({"dialect": "../dialect.yaml"}, None, EXAMPLES_THEOREM),  # relative to the first folder
        ({"dialect": "DIALECT"}, {"dialect": "OTHER"}, "From the setting."),
        (None, {"dialect": "OTHER"}, "From the setting."),
    ],
    ids=["default", "options", "relative", "setting-wins", "setting"],
)
async def test_dialect_source(client, examples, proofs, options, settings, expected):
    other = dialect_with_theorem(examples, "other.yaml", "From the setting.")
    fill = {"DIALECT": str(examples / "dialect.yaml"), "OTHER": str(other)}
    options = {key: fill.get(value, value) for key, value in options.items()} if options else None
    settings = {key: fill.get(value, value) for key, value in settings.items()} if settings else None
    await start(client, [examples / "workspace"], options, settings=settings)
    assert await hover_text(client, proofs, "Theorem") == expected


@pytest.mark.parametrize("problem", ["missing", "malformed"])
async def test_broken_dialect_is_shown_and_the_default_serves(client, examples, proofs, problem):
    broken = examples / "broken.yaml"
    if problem == "malformed":
        broken.write_text("name: [unclosed\n", encoding="utf-8")
    await start(client, [examples / "workspace"], {"dialect": str(broken)})
    assert await hover_text(client, proofs, "Chapter") == DEFAULT_CHAPTER
    [message] = client.messages
    assert message.type == types.MessageType.Error and str(broken) in message.message


async def wait_until(condition):
    async def poll():
        while not condition():
            await asyncio.sleep(0.05)

    await asyncio.wait_for(poll(), TIMEOUT)


async def test_configuration_change_reloads_every_document(client, examples, proofs):
    await start(client, [examples / "workspace"], {"dialect": str(examples / "dialect.yaml")})
    document = await open_document(client, proofs, proofs.read_text(encoding="utf-8") + "\nBroken\n  indent\n")
    other = dialect_with_theorem(examples, "other.yaml", "Reloaded.")

    client.workspace_did_change_configuration(
        types.DidChangeConfigurationParams(settings={"zanther": {"dialect": str(other)}})
    )
    assert await diagnostics_of(client, document) != []  # republished after the reload
    assert await hover_text(client, proofs, "Theorem") == "Reloaded."
    # The open document keeps the editor's text: its broken tail is still there.
    assert client.diagnostics[document]

    # A broken dialect is shown; the one before stays.
    client.workspace_did_change_configuration(
        types.DidChangeConfigurationParams(settings={"zanther": {"dialect": str(examples / "nowhere.yaml")}})
    )
    await wait_until(lambda: client.messages)
    assert "nowhere.yaml" in client.messages[0].message
    assert await hover_text(client, proofs, "Theorem") == "Reloaded."


async def test_dialect_file_changed_on_disk_is_reloaded(client, examples, proofs):
    dialect = examples / "dialect.yaml"
    await start(client, [examples / "workspace"], {"dialect": str(dialect)})
    document = await open_document(client, proofs)
    dialect.write_text(dialect.read_text(encoding="utf-8").replace(EXAMPLES_THEOREM, "Changed on disk."))
    client.workspace_did_change_watched_files(
        types.DidChangeWatchedFilesParams(changes=[types.FileEvent(uri=uri(dialect), type=types.FileChangeType.Changed)])
    )
    await diagnostics_of(client, document)
    assert await hover_text(client, proofs, "Theorem") == "Changed on disk."


@pytest.mark.parametrize(
    "options",
    [
        {"dialect": 42},
        ["not", "an", "object"],
        {"maxDocumentSize": "big"},
        {"maxDocumentSize": True},
        {"syntaxGuide": ["docs"]},
    ],
)
async def test_bad_settings_are_named_in_one_message(client, examples, proofs, options):
    await start(client, [examples / "workspace"], options)
    assert await hover_text(client, proofs, "Chapter") == DEFAULT_CHAPTER
    [message] = client.messages
    assert message.type == types.MessageType.Error and "initializationOptions" in message.message
