"""Completion of labels and includes at the trigger characters."""

from __future__ import annotations

from typing import TYPE_CHECKING

import quarn
from lsprotocol import types

from zanther_ls import convert
from zanther_ls.text import TextDocument

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer

TRIGGER_CHARACTERS = ["#", "@", ":", "."]


def engine_context(
    document: TextDocument | None, params: types.CompletionParams
) -> quarn.CompletionContext | None:
    """The engine's completion context. A client that sends no context, or an
    invoked completion, gets the completion of the character before the cursor."""
    context = params.context
    if context is None or context.trigger_kind == types.CompletionTriggerKind.Invoked:
        before = document.character_before(params.position) if document else ""
        if before in TRIGGER_CHARACTERS:
            return quarn.CompletionContext(quarn.CompletionTriggerKind.TriggerCharacter, before)
    if context is None:
        return None
    return quarn.CompletionContext(quarn.CompletionTriggerKind(int(context.trigger_kind)), context.trigger_character)


def register(server: ZantherLanguageServer) -> None:
    @server.feature(types.TEXT_DOCUMENT_COMPLETION, types.CompletionOptions(trigger_characters=TRIGGER_CHARACTERS))
    async def completion(ls: ZantherLanguageServer, params: types.CompletionParams) -> list[types.CompletionItem]:
        uri = params.text_document.uri
        question = quarn.CompletionParams(
            convert.document(uri), convert.position(params.position), engine_context(ls.documents.get(uri), params)
        )
        snippets = ls.client_supports("text_document", "completion", "completion_item", "snippet_support")
        return await ls.ask(uri, [], lambda engine: convert.completion_items(engine.complete(question), snippets))
