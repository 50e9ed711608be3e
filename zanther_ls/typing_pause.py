"""No flicker while a word is typed: a project diagnostic about the word at
the last change (`Undefined label 'pre'` while "preface" is being typed after
"#") waits until the writer pauses for `PAUSE` seconds, and is shown at once
when the next change is elsewhere. Syntax diagnostics never wait.

The server knows the cursor only from the edits (`TextDocument.edited_at`).
A held diagnostic is published with the rest of the document's diagnostics
when the pause has lasted; any other publication for the document (the next
change's, a project refresh, a close) replaces the waiting one, so nothing
held is published for a text that has changed since, and nothing is lost:
the newer publication holds the newer text's diagnostics.
"""

from __future__ import annotations

import asyncio
import time
from collections.abc import Callable

from lsprotocol import types

from zanther_ls import convert
from zanther_ls.checks import OwnDiagnostics
from zanther_ls.text import TextDocument

PAUSE = 0.5  # seconds without a change to the document

Publish = Callable[[str, list[types.Diagnostic], int | None], None]


class TypingPause:
    def __init__(self, publish: Publish) -> None:
        self.publish = publish
        self.waiting: dict[str, asyncio.TimerHandle] = {}

    def drop(self, uri: str) -> None:
        """Another publication replaces the waiting one."""
        waiting = self.waiting.pop(uri, None)
        if waiting is not None:
            waiting.cancel()

    def publish_own(self, document: TextDocument, version: int | None, found: OwnDiagnostics) -> None:
        """Publishes a document's diagnostics, computed for `version` of its
        text, except those about the word being typed, which follow after
        the pause unless the document changed meanwhile."""
        wait = PAUSE - (time.monotonic() - document.edit_time)
        word = document.word_at_last_edit() if wait > 0 else None
        shown, held = found.syntax[:], False
        for diagnostic in found.project:
            if word is not None and convert.ranges_meet(diagnostic.range, word):
                held = True
            else:
                shown.append(diagnostic)
        self.publish(document.uri, shown, version)
        if not held:
            return

        def after_the_pause() -> None:
            self.waiting.pop(document.uri, None)
            if document.version == version:
                self.publish(document.uri, found.all(), version)

        self.waiting[document.uri] = asyncio.get_running_loop().call_later(wait, after_the_pause)
