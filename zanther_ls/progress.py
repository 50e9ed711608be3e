"""The editor's progress bar for workspace loads."""

from __future__ import annotations

import asyncio
import os
import uuid
from typing import TYPE_CHECKING

from lsprotocol import types

if TYPE_CHECKING:
    from zanther_ls.server import ZantherLanguageServer

CLIENT_TIMEOUT = 10.0  # seconds to wait for the client's answer to a request of ours


class LoadProgressBar:
    """The editor's progress bar for a workspace load. It is asked for while
    the load is already queued; reports come from the engine thread and go
    out when the percentage changes."""

    def __init__(self, server: ZantherLanguageServer, title: str) -> None:
        self.server = server
        self.loop = asyncio.get_running_loop()
        self.token: str | None = None
        self.last: tuple[str, int] | None = None
        self.begun: asyncio.Future[None] | None = None
        if server.client_supports("window", "work_done_progress"):
            self.begun = asyncio.ensure_future(self.begin(title))

    async def begin(self, title: str) -> None:
        token = str(uuid.uuid4())
        try:
            await asyncio.wait_for(self.server.work_done_progress.create_async(token), CLIENT_TIMEOUT)
        except Exception as error:
            self.server.log(f"No progress bar: {error!r}", types.MessageType.Warning)
            return
        self.server.work_done_progress.begin(
            token, types.WorkDoneProgressBegin(title=title, percentage=0, cancellable=False)
        )
        self.token = token

    def report(self, folder: str, loaded: int, total: int) -> None:
        """Called on the engine thread after each document."""
        percentage = loaded * 100 // total if total else 100
        if self.last == (folder, percentage):
            return
        self.last = (folder, percentage)
        message = f"{os.path.basename(folder) or folder}: {loaded}/{total} documents"
        self.loop.call_soon_threadsafe(self.send, types.WorkDoneProgressReport(message=message, percentage=percentage))

    def send(self, value: types.WorkDoneProgressReport) -> None:
        if self.token is not None:
            self.server.work_done_progress.report(self.token, value)

    async def end(self) -> None:
        if self.begun is not None:
            await self.begun
        if self.token is not None:
            self.server.work_done_progress.end(self.token, types.WorkDoneProgressEnd(message="Done"))
            self.token = None
