"""A client that sends what no editor should: broken frames, bad JSON, odd
message shapes, requests out of the lifecycle's order, wrongly typed
parameters, cancels. Each gets its answer, and the session goes on.

The faults go over raw stdio (`wire.WireServer`), every read with a deadline."""

from __future__ import annotations

import json
import time

import pytest
from wire import WireServer

PARSE_ERROR, INVALID_REQUEST, INVALID_PARAMS = -32700, -32600, -32602
NOT_INITIALIZED, CANCELLED = -32002, -32800


@pytest.fixture
def wire():
    server = WireServer()
    yield server
    server.close()


@pytest.fixture
def session(wire):
    """An initialized session without workspace folders."""
    wire.initialize()
    return wire


def frame(body: bytes, length: int | None = None) -> bytes:
    return b"Content-Length: %d\r\n\r\n" % (len(body) if length is None else length) + body


def message(**fields) -> bytes:
    return json.dumps({"jsonrpc": "2.0", **fields}).encode()


HOVER_UNTITLED = {"textDocument": {"uri": "untitled:x"}, "position": {"line": 0, "character": 0}}
HOVER_7 = message(id=7, method="textDocument/hover", params=HOVER_UNTITLED)


def served_after(wire: WireServer) -> list[tuple[int | str, object]]:
    """(error code, or "result", and id) of each response to the fault, read
    before the answer to a request sent after it, which must come."""
    after = wire.request("textDocument/hover", HOVER_UNTITLED)
    responses = wire.responses_until(after)
    assert "result" in responses[-1], responses[-1]
    return [(r["error"]["code"] if "error" in r else "result", r["id"]) for r in responses[:-1]]


def read_request(wire: WireServer, method: str) -> dict:
    while (got := wire.read_message()).get("method") != method:
        pass
    return got


@pytest.mark.parametrize(
    "sent, answered",
    [
        (b"Content-Length: 100000000000\r\n\r\n" + message(id="big", method="x", params={}), [(PARSE_ERROR, "big")]),
        (b"Content-Length: 100000000000\r\n\r\n{", [(PARSE_ERROR, None)]),
        (frame(HOVER_7, len(HOVER_7) - 5), [(PARSE_ERROR, 7)]),
        (frame(HOVER_7, len(HOVER_7) + 40), [(PARSE_ERROR, 7)]),
        (b"Content-Length: many\r\n\r\n" + HOVER_7, [(PARSE_ERROR, 7)]),
        (b"Content-Length: 5\r\n" + frame(HOVER_7), [("result", 7)]),  # a header without its blank line
        (b"garbage\r\n\r\n{}\r\n", []),
        (frame(b"{nope"), [(PARSE_ERROR, None)]),
        (frame(b""), [(PARSE_ERROR, None)]),
        (frame(b"[" * 100_000), [(PARSE_ERROR, None)]),
        (frame(message(id=9, method="textDocument/hover", params={"x": "\udcff"}).replace(b"\\udcff", b"\xff")),
         [(PARSE_ERROR, 9)]),
        (frame(b"\xff\xfe"), [(PARSE_ERROR, None)]),
        (frame(b"[]"), [(INVALID_REQUEST, None)]),
        (frame(b"5"), [(INVALID_REQUEST, None)]),
        (frame(b'"x"'), [(INVALID_REQUEST, None)]),
        (frame(b"null"), [(INVALID_REQUEST, None)]),
        (frame(b"[" + message(id=1, method="shutdown") + b"," + message(id="b", method="x") + b"]"),
         [(INVALID_REQUEST, 1), (INVALID_REQUEST, "b")]),
        (frame(message(id=3, method=5)), [(INVALID_REQUEST, 3)]),
        (frame(message(method=["x"])), [(INVALID_REQUEST, None)]),
        (frame(message(id=1.5, method="shutdown")), [(INVALID_REQUEST, None)]),
        (frame(message(id=True, method="shutdown")), [(INVALID_REQUEST, None)]),
        (frame(message(id=[1], method="shutdown")), [(INVALID_REQUEST, None)]),
        (frame(json.dumps({"id": 4, "method": "shutdown"}).encode()), [(INVALID_REQUEST, 4)]),
        (frame(message(id=6)), [(INVALID_REQUEST, 6)]),
        (frame(message(id=8, method="textDocument/hover", params=5)), [(INVALID_REQUEST, 8)]),
        (frame(json.dumps({"jsonrpc": "2.0", "id": 11, "method": "textDocument/hover", "params": {
            "position": {"line": 0, "character": 0}, "textDocument": {"uri": "untitled:Content-Length: 5"}}},
            indent=1).encode()), [("result", 11)]),
    ],
    ids=[
        "huge-length",
        "huge-length-no-id",
        "length-too-short",
        "length-too-long",
        "length-not-a-number",
        "header-without-blank-line",
        "bytes-outside-frames",
        "not-json",
        "empty-body",
        "nested-too-deep",
        "invalid-utf8",
        "invalid-utf8-no-id",
        "empty-array",
        "number",
        "string",
        "null",
        "batch",
        "method-not-a-string",
        "method-not-a-string-notification",
        "id-float",
        "id-bool",
        "id-array",
        "no-jsonrpc",
        "no-method-no-result",
        "params-a-number",
        "header-words-in-a-string-of-indented-json",
    ],
)
def test_a_bad_frame_is_answered_and_the_session_goes_on(session, sent, answered):
    session.send_bytes(sent)
    assert served_after(session) == answered


def test_a_length_too_long_with_nothing_after_it_is_answered_once_the_stream_is_quiet(session):
    session.send_frame(HOVER_7, len(HOVER_7) + 40)
    started = time.monotonic()
    assert session.answer(7)["error"]["code"] == PARSE_ERROR
    assert time.monotonic() - started < 10
    assert served_after(session) == []


def test_a_body_cut_in_pieces_is_one_message(session):
    """A slow client: the body comes in pieces with pauses longer than the
    quiet time, and is still read as one message."""
    body = message(id="slow", method="textDocument/hover", params=HOVER_UNTITLED)
    session.send_bytes(b"Content-Length: %d\r\n\r\n" % len(body) + body[:30])
    time.sleep(1.5)
    session.send_bytes(body[30:])
    assert session.answer("slow") == {"id": "slow", "jsonrpc": "2.0", "result": None}


# The lifecycle


def test_before_initialize_a_request_is_refused_and_a_notification_dropped(wire, examples):
    document = examples / "workspace" / "notes" / "ideas.zan"
    opened = {"uri": document.as_uri(), "languageId": "zanther", "version": 1, "text": document.read_text()}
    wire.notify("textDocument/didOpen", {"textDocument": opened})
    early = wire.request("textDocument/hover", HOVER_UNTITLED)
    assert wire.answer(early)["error"]["code"] == NOT_INITIALIZED
    wire.initialize(examples / "workspace")
    hover = {"textDocument": {"uri": document.as_uri()}, "position": {"line": 0, "character": 1}}
    wire.answer(wire.request("textDocument/hover", hover))
    published = [m for m in wire.received if m.get("method") == "textDocument/publishDiagnostics"]
    assert published == []  # the didOpen before initialize did not count


def test_after_shutdown_only_exit_is_accepted(session):
    session.answer(session.request("shutdown"))
    refused = session.answer(session.request("textDocument/hover", HOVER_UNTITLED))
    assert refused["error"]["code"] == INVALID_REQUEST
    session.notify("exit")
    assert session.exit_code() == 0


@pytest.mark.parametrize(
    "before_exit, status",
    [([], 1), (["initialize"], 1), (["initialize", "shutdown"], 0)],
    ids=["not-initialized", "without-shutdown", "after-shutdown"],
)
def test_exit_status_tells_whether_shutdown_came_first(wire, before_exit, status):
    if "initialize" in before_exit:
        wire.initialize()
    if "shutdown" in before_exit:
        wire.answer(wire.request("shutdown"))
    wire.notify("exit")
    assert wire.exit_code() == status


def test_a_second_initialize_is_refused_and_changes_nothing(wire, examples):
    wire.initialize(examples / "workspace")
    again = wire.request("initialize", {"processId": None, "capabilities": {}, "rootUri": None, "workspaceFolders": []})
    assert wire.answer(again)["error"]["code"] == INVALID_REQUEST
    found = wire.answer(wire.request("workspace/symbol", {"query": "intro"}))
    assert any(symbol["name"] == "intro" for symbol in found["result"])


# Parameters


@pytest.fixture(scope="module")
def ideas_session(shared_examples):
    """One session for the module's refused requests, which change nothing:
    the examples' workspace with notes/ideas.zan open."""
    wire = WireServer()
    wire.initialize(shared_examples / "workspace")
    document = shared_examples / "workspace" / "notes" / "ideas.zan"
    opened = {"uri": document.as_uri(), "languageId": "zanther", "version": 1, "text": document.read_text()}
    wire.notify("textDocument/didOpen", {"textDocument": opened})
    yield wire, {"uri": document.as_uri()}
    wire.close()


ON_LABEL = {"line": 1, "character": 10}  # on "ideas" in "label: ideas"
AT = {"line": 0, "character": 1}


@pytest.mark.parametrize(
    "method, params",
    [
        ("textDocument/rename", {"position": ON_LABEL, "newName": None}),
        ("textDocument/rename", {"position": ON_LABEL, "newName": 5}),
        ("textDocument/rename", {"position": ON_LABEL, "newName": True}),
        ("textDocument/rename", {"position": ON_LABEL, "newName": ["x"]}),
        ("textDocument/rename", {"position": {"line": 1.0, "character": 10}, "newName": "x"}),
        ("textDocument/prepareRename", {"position": {"line": 1, "character": -1}}),
        ("textDocument/hover", {"position": {"line": 0.5, "character": 0}}),
        ("textDocument/hover", {"position": {"line": True, "character": 0}}),
        ("textDocument/hover", {"position": {"line": "0", "character": 0}}),
        ("textDocument/hover", {"position": {"line": 2**40, "character": 0}}),
        ("textDocument/hover", {"position": None}),
        ("textDocument/definition", {"position": {"line": 0, "character": None}}),
        ("textDocument/references", {"position": AT, "context": {"includeDeclaration": "yes"}}),
        ("textDocument/references", {"position": AT, "context": {"includeDeclaration": 1}}),
        ("textDocument/completion", {"position": AT, "context": {"triggerKind": 2, "triggerCharacter": 5}}),
        ("textDocument/semanticTokens/range", {"range": {"start": AT, "end": {"line": 0, "character": 1.5}}}),
        ("textDocument/semanticTokens/full/delta", {"previousResultId": 7}),
        ("workspace/symbol", {"query": None}),
        ("workspace/symbol", {"query": 5}),
        ("workspace/willRenameFiles", {"files": [{"oldUri": None, "newUri": "file:///b.zan"}]}),
        ("workspace/executeCommand", {"command": 5}),
        ("textDocument/codeAction", {"range": {"start": AT, "end": AT}, "context": {"diagnostics": None}}),
        ("textDocument/codeAction", {"range": {"start": AT, "end": AT}, "context": {"diagnostics": [], "only": 5}}),
        ("textDocument/codeAction", {"range": {"start": AT, "end": AT}, "context": {"diagnostics": [
            {"range": {"start": AT, "end": AT}, "message": "x", "severity": 9}]}}),
        ("textDocument/codeAction", {"range": {"start": AT}, "context": {"diagnostics": []}}),
    ],
    ids=lambda value: value if isinstance(value, str) else json.dumps(value)[:40],
)
def test_wrongly_typed_parameters_are_refused(ideas_session, method, params):
    wire, document = ideas_session
    if method.startswith("textDocument/"):
        params = {"textDocument": document, **params}
    answer = wire.answer(wire.request(method, params))
    assert "result" not in answer
    assert answer["error"]["code"] == INVALID_PARAMS, answer


@pytest.mark.parametrize(
    "method",
    [
        "textDocument/hover",
        "textDocument/definition",
        "textDocument/prepareRename",
        "textDocument/completion",
        "textDocument/documentSymbol",
        "textDocument/foldingRange",
        "textDocument/documentLink",
        "textDocument/semanticTokens/full",
    ],
)
@pytest.mark.parametrize("document", [{}, {"uri": 5}, {"uri": None}, "file:///x.zan"], ids=json.dumps)
def test_a_missing_or_wrong_document_is_refused(ideas_session, method, document):
    wire, _ = ideas_session
    answer = wire.answer(wire.request(method, {"textDocument": document, "position": AT}))
    assert answer["error"]["code"] == INVALID_PARAMS, answer


def test_a_refused_rename_leaves_the_label_and_a_good_one_still_works(ideas_session):
    wire, document = ideas_session
    refused = wire.answer(wire.request("textDocument/rename", {"textDocument": document, "position": ON_LABEL, "newName": None}))
    assert refused["error"]["code"] == INVALID_PARAMS
    renamed = wire.answer(wire.request("textDocument/rename", {"textDocument": document, "position": ON_LABEL, "newName": "thoughts"}))
    assert {edit["newText"] for edit in renamed["result"]["changes"][document["uri"]]} == {"thoughts"}


# Cancel


def test_cancel_answers_queued_requests_once_each(wire, examples):
    """Hovers wait for the workspace load, which waits for the client's
    answer about the progress bar: they are queued, not started, while the
    client holds that answer back."""
    initialize = {
        "processId": None,
        "rootUri": None,
        "capabilities": {"window": {"workDoneProgress": True}},
        "workspaceFolders": [{"uri": (examples / "workspace").as_uri(), "name": "workspace"}],
    }
    wire.answer(wire.request("initialize", initialize))
    wire.notify("initialized", {})
    progress = read_request(wire, "window/workDoneProgress/create")
    document = examples / "workspace" / "notes" / "ideas.zan"
    hover = {"textDocument": {"uri": document.as_uri()}, "position": AT}
    hovers = [wire.request("textDocument/hover", hover) for _ in range(6)]
    time.sleep(0.3)  # the handlers run and queue their engine calls
    cancelled = hovers[1:4]
    for request_id in cancelled + ["unknown"]:
        wire.notify("$/cancelRequest", {"id": request_id})
    answers: dict = {}
    while len(answers) < len(cancelled):
        if "method" not in (got := wire.read_message()):
            answers[got["id"]] = got
    assert set(answers) == set(cancelled)  # at once, while the load still waits
    assert all(answer["error"]["code"] == CANCELLED for answer in answers.values())
    wire.send({"jsonrpc": "2.0", "id": progress["id"], "result": None})
    last = wire.request("textDocument/hover", hover)
    for response in wire.responses_until(last) + wire.responses_until(wire.request("shutdown"))[:-1]:
        assert response["id"] not in answers, f"answered twice: {response}"
        answers[response["id"]] = response
    assert set(answers) == set(hovers) | {last}
    assert all("contents" in answers[i]["result"] for i in set(hovers) - set(cancelled))


def test_cancel_reaches_requests_queued_behind_a_big_document(wire, examples):
    """The analysis of a big document holds the engine thread: hovers sent
    with it queue behind it, and so do cancels sent in the same breath."""
    wire.initialize(examples / "workspace")
    big = examples / "workspace" / "big.zan"
    big.write_text(".Section Big\n")
    text = ".Section Big\n  label: big\n\n" + "A line of running text in a huge document.\n" * 500_000
    document = examples / "workspace" / "notes" / "ideas.zan"
    hover = {"textDocument": {"uri": document.as_uri()}, "position": AT}
    opened = {"uri": big.as_uri(), "languageId": "zanther", "version": 1, "text": text}
    hovers = [f"hover-{n}" for n in range(12)]
    cancelled = hovers[2:]
    burst = frame(message(method="textDocument/didOpen", params={"textDocument": opened}))
    burst += b"".join(frame(message(id=i, method="textDocument/hover", params=hover)) for i in hovers)
    burst += b"".join(frame(message(method="$/cancelRequest", params={"id": i})) for i in cancelled)
    wire.send_bytes(burst)
    last = wire.request("textDocument/hover", hover)
    answers: dict = {}
    for response in wire.responses_until(last) + wire.responses_until(wire.request("shutdown"))[:-1]:
        assert response["id"] not in answers, f"answered twice: {response}"
        answers[response["id"]] = response
    assert set(answers) == set(hovers) | {last}
    assert all("result" in answers[i] for i in hovers[:2])
    codes = [answers[i]["error"]["code"] if "error" in answers[i] else "result" for i in cancelled]
    assert set(codes) <= {CANCELLED, "result"} and CANCELLED in codes
