"""Completion of the structure, read by the engine from the text before the
cursor (so it does not depend on the trigger): type names, environments,
meta fields and labels, each item replacing the word typed so far; in a
dialect file, its keys."""

from __future__ import annotations

from typing import TYPE_CHECKING

import quarn
from lsprotocol import types

from zanther_ls import convert
from zanther_ls.features import dialect_file

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer

TRIGGER_CHARACTERS = ["#", "@", ":", "."]


def register(server: ZantherLanguageServer) -> None:
    @server.feature(types.TEXT_DOCUMENT_COMPLETION, types.CompletionOptions(trigger_characters=TRIGGER_CHARACTERS))
    async def completion(
        ls: ZantherLanguageServer, params: types.CompletionParams
    ) -> list[types.CompletionItem] | types.CompletionList:
        """A list marked incomplete when the engine held items back."""
        uri = params.text_document.uri
        snippets = ls.client_supports("text_document", "completion", "completion_item", "snippet_support")
        if dialect_file.is_dialect_document(uri):
            return dialect_file.completion(ls, params, snippets)
        question = quarn.CompletionParams(convert.document(uri), convert.position(params.position), None)
        answer = await ls.ask(
            uri,
            types.CompletionList(is_incomplete=False, items=[]),
            lambda engine: convert.rich_completion_list(engine.complete_structure(question), snippets),
        )
        return answer if answer.is_incomplete else list(answer.items)
