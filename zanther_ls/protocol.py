"""pygls's protocol with the changes the engine needs.

- The position encoding is always UTF-16, the engine's, whatever the client
  lists first.
- The open documents' texts are the server's own (`zanther_ls.text`): pygls's
  document store is left out of didOpen, didChange and didClose.
- A request whose parameters do not fit the protocol gets an error response
  instead of being dropped.
"""

from __future__ import annotations

import logging
from dataclasses import dataclass
from typing import Any

from lsprotocol import types
from pygls.exceptions import JsonRpcException, JsonRpcInvalidParams
from pygls.protocol import LanguageServerProtocol
from pygls.protocol.language_server import lsp_method

logger = logging.getLogger(__name__)


@dataclass
class MalformedRequest:
    id: int | str
    method: str
    error: JsonRpcException


class ZantherProtocol(LanguageServerProtocol):
    @lsp_method(types.INITIALIZE)
    def lsp_initialize(self, params: types.InitializeParams):
        result = yield from super().lsp_initialize(params)
        result.capabilities.position_encoding = types.PositionEncodingKind.Utf16
        return result

    def _user_handler(self, method: str, params: Any):
        if (handler := self.fm.features.get(method)) is not None:
            yield handler, (params,), None

    @lsp_method(types.TEXT_DOCUMENT_DID_OPEN)
    def lsp_text_document__did_open(self, params: types.DidOpenTextDocumentParams):
        yield from self._user_handler(types.TEXT_DOCUMENT_DID_OPEN, params)

    @lsp_method(types.TEXT_DOCUMENT_DID_CHANGE)
    def lsp_text_document__did_change(self, params: types.DidChangeTextDocumentParams):
        yield from self._user_handler(types.TEXT_DOCUMENT_DID_CHANGE, params)

    @lsp_method(types.TEXT_DOCUMENT_DID_CLOSE)
    def lsp_text_document__did_close(self, params: types.DidCloseTextDocumentParams):
        yield from self._user_handler(types.TEXT_DOCUMENT_DID_CLOSE, params)

    def structure_message(self, data: dict[str, Any]):
        try:
            return super().structure_message(data)
        except JsonRpcException as error:
            if isinstance(data, dict) and "id" in data and isinstance(data.get("method"), str):
                cause = str(error.__cause__ or error).splitlines()[0]
                message = f"Invalid parameters for {data['method']}: {cause}"
                return MalformedRequest(data["id"], data["method"], JsonRpcInvalidParams(message))
            raise

    def handle_message(self, message):
        if isinstance(message, MalformedRequest):
            logger.error("%s", message.error.message)
            self._send_response(message.id, None, message.error.to_response_error())
            return
        super().handle_message(message)
