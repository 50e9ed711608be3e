"""pygls's protocol with the changes the engine and hostile clients need.

- The position encoding is always UTF-16, the engine's, whatever the client
  lists first.
- The open documents' texts are the server's own (`zanther_ls.text`): pygls's
  document store is left out of didOpen, didChange and didClose.
- Every frame the client sends is answered where it can be: a body that is
  not UTF-8 or not JSON gets -32700, one that is no request or notification
  -32600, with the message's id wherever it can be read (null otherwise).
- Parameters are structured strictly (`strict_converter`): a string field
  takes only a string, an integer field only an integer. A request whose
  parameters do not fit the protocol gets -32602 instead of being dropped.
- The lifecycle: before `initialize` a request gets -32002 and a
  notification is dropped; after `shutdown` a request gets -32600; a second
  `initialize` gets -32600.
- `$/cancelRequest` cancels a request whose engine call has not started
  (-32800); one already running finishes and answers as usual.
- Finished handlers are forgotten: pygls keeps every notification's task.
"""

from __future__ import annotations

import asyncio
import json
import logging
import re
from collections.abc import Callable
from dataclasses import dataclass
from typing import Any

import cattrs
from lsprotocol import types
from pygls.exceptions import (
    JsonRpcException,
    JsonRpcInvalidParams,
    JsonRpcInvalidRequest,
    JsonRpcParseError,
    JsonRpcServerNotInitialized,
)
from pygls.protocol import LanguageServerProtocol, default_converter
from pygls.protocol.language_server import lsp_method

from zanther_ls.framing import Body, Event, Garbled

logger = logging.getLogger(__name__)

# The id of a message whose body is cut short, when it comes before "params"
# (only "jsonrpc" and "method" may stand before it, so it is the message's own).
LEADING_ID = re.compile(
    rb'\s*\{\s*(?:"(?:jsonrpc|method)"\s*:\s*"(?:[^"\\]|\\.)*"\s*,\s*)*"id"\s*:\s*(-?\d+|"(?:[^"\\]|\\.)*")(?=\s*[,}])'
)


def strict_converter() -> cattrs.Converter:
    """pygls's converter, except that str, int, float and bool fields take
    only values of their own JSON type: cattrs would make None a "None",
    5.7 a 5 and "" a False. The hooks also serve the enumerations built on
    these types, whose fields get the enumeration's member (a diagnostic's
    severity is sent back as it came), and a value that is no member is
    refused."""
    converter = default_converter()

    def strict(kind: type, accepts: Callable[[Any], bool]) -> None:
        def structure(value: Any, wanted: type) -> Any:
            if not accepts(value):
                raise TypeError(f"expected {kind.__name__}, got {json.dumps(value)[:80]}")
            return value if wanted is kind else wanted(value)

        converter.register_structure_hook(kind, structure)

    strict(str, lambda value: isinstance(value, str))
    strict(bool, lambda value: isinstance(value, bool))
    strict(int, lambda value: isinstance(value, int) and not isinstance(value, bool))
    strict(float, lambda value: isinstance(value, (int, float)) and not isinstance(value, bool))
    return converter


def structuring_problems(error: JsonRpcException) -> str:
    """What did not fit, field by field ("expected str, got null @ $.params.newName")."""
    cause = error.__cause__
    if isinstance(cause, (cattrs.BaseValidationError)):
        return "; ".join(cattrs.transform_error(cause))
    return str(cause or error).splitlines()[0]


def is_id(value: Any) -> bool:
    return isinstance(value, str) or (isinstance(value, int) and not isinstance(value, bool))


def readable_id(body: bytes) -> int | str | None:
    """The id of a message that could not be read whole, where it can be told."""
    try:
        data = json.loads(body.decode("utf-8", errors="replace"))
    except (ValueError, RecursionError):
        found = LEADING_ID.match(body)
        if found is None:
            return None
        try:
            data = {"id": json.loads(found.group(1).decode("utf-8", errors="replace"))}
        except ValueError:
            return None
    candidate = data.get("id") if isinstance(data, dict) else None
    return candidate if is_id(candidate) else None


def shape_error(data: Any) -> str | None:
    """Why a JSON value is no JSON-RPC message, or None for a message."""
    if not isinstance(data, dict):
        return f"A message must be a JSON object, not {type(data).__name__ if data is not None else 'null'}"
    if data.get("jsonrpc") != "2.0":
        return 'A message must have "jsonrpc": "2.0"'
    if "id" in data and not is_id(data["id"]):
        return "A message id must be an integer or a string"
    if "method" in data:
        if not isinstance(data["method"], str):
            return "A method must be a string"
        if "params" in data and not isinstance(data["params"], (dict, list)) and data["params"] is not None:
            return "Parameters must be an object or an array"
        return None
    if "id" not in data or not ("result" in data or "error" in data):
        return "A message must have a method, or be a response with an id and a result or an error"
    return None


@dataclass
class MalformedRequest:
    id: int | str
    method: str
    error: JsonRpcException


class ZantherProtocol(LanguageServerProtocol):
    def __init__(self, *args: Any, **kwargs: Any) -> None:
        super().__init__(*args, **kwargs)
        self.initialize_received = False
        # How to cancel the engine call of a request, by request id, while the
        # call is queued or running: True when it had not started, so never will.
        self.engine_calls: dict[Any, Callable[[], bool]] = {}

    # Frames

    def handle_frame(self, event: Event) -> None:
        """Handles one frame of the stream (`zanther_ls.framing`)."""
        if isinstance(event, Garbled):
            self.send_error(readable_id(event.head), JsonRpcParseError(event.reason))
            return
        try:
            text = event.data.decode("utf-8")
        except UnicodeDecodeError as error:
            self.send_error(readable_id(event.data), JsonRpcParseError(f"The message is not UTF-8: {error}"))
            return
        try:
            data = json.loads(text)
        except (ValueError, RecursionError) as error:
            self.send_error(readable_id(event.data), JsonRpcParseError(f"The message is not JSON: {error}"))
            return
        if isinstance(data, list):
            self.refuse_batch(data)
            return
        if (problem := shape_error(data)) is not None:
            candidate = data.get("id") if isinstance(data, dict) else None
            self.send_error(candidate if is_id(candidate) else None, JsonRpcInvalidRequest(problem))
            return
        try:
            message = self.structure_message(data)
        except JsonRpcException as error:
            logger.error("Dropped a message that does not fit the protocol: %s", error.__cause__ or error)
            return
        self.handle_message(message)

    def refuse_batch(self, batch: list[Any]) -> None:
        error = JsonRpcInvalidRequest("Batches of messages are not supported")
        ids = [item["id"] for item in batch if isinstance(item, dict) and "method" in item and is_id(item.get("id"))]
        for request_id in ids or [None]:
            self.send_error(request_id, error)

    def send_error(self, msg_id: int | str | None, error: JsonRpcException) -> None:
        logger.error("%s (message id %s)", error.message, json.dumps(msg_id))
        response = {"jsonrpc": "2.0", "id": msg_id, "error": {"code": error.code, "message": error.message}}
        self._send_data(response)

    # Messages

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
                message = f"Invalid parameters for {data['method']}: {structuring_problems(error)}"
                return MalformedRequest(data["id"], data["method"], JsonRpcInvalidParams(message))
            raise

    def handle_message(self, message):
        method = getattr(message, "method", None)
        if method is not None and (refusal := self.lifecycle_refusal(method)) is not None:
            if hasattr(message, "id"):
                self.send_error(message.id, refusal)
            else:
                logger.warning("Dropped the notification %s: %s", method, refusal.message)
            return
        if isinstance(message, MalformedRequest):
            self.send_error(message.id, message.error)
            return
        if method == types.INITIALIZE:
            self.initialize_received = True
        super().handle_message(message)

    def lifecycle_refusal(self, method: str) -> JsonRpcException | None:
        """Why a message may not be handled now, or None."""
        if method == types.EXIT:
            return None
        if self._shutdown:
            return JsonRpcInvalidRequest(f"The server is shut down: {method} is refused, only exit is accepted")
        if method == types.INITIALIZE and self.initialize_received:
            return JsonRpcInvalidRequest("The server is initialized already")
        if not self.initialize_received and method != types.INITIALIZE:
            return JsonRpcServerNotInitialized(f"The server is not initialized: {method} is refused")
        return None

    # Bookkeeping of handlers

    def _execute_handler(self, msg_id, handler, callback, args=None, kwargs=None):
        super()._execute_handler(msg_id, handler, callback, args, kwargs)
        if (future := self._request_futures.get(msg_id)) is None:
            return
        loop = asyncio.get_running_loop()

        def forget(_: Any) -> None:
            if self._request_futures.get(msg_id) is future:
                del self._request_futures[msg_id]

        # Later, not from the callback itself: shutdown cancels handlers while
        # it walks the table.
        future.add_done_callback(lambda _: loop.call_soon_threadsafe(forget, None))

    def _run_generator(self, future, *, gen, result_future):
        # pygls would raise the CancelledError of a handler cancelled at
        # shutdown out of this callback.
        if future is not None and future.cancelled():
            if not result_future.done():
                result_future.cancel()
            return
        super()._run_generator(future, gen=gen, result_future=result_future)

    def _handle_cancel_notification(self, msg_id):
        handler = self._request_futures.get(msg_id)
        if handler is None or handler.done():
            logger.info("Cancel of request %s, which is answered already", json.dumps(msg_id))
            return
        cancel_call = self.engine_calls.get(msg_id)
        if cancel_call is not None and not cancel_call():
            logger.info("Cancel of request %s, which is running: it finishes", json.dumps(msg_id))
            return
        handler.cancel()
