"""The server's settings: one typed model with defaults.

They come from two places: `initializationOptions` (`{"dialect": PATH,
"maxDocumentSize": N, "syntaxGuide": URL}`) and the client's setting section "zanther" (the same
keys, sent with `workspace/didChangeConfiguration` or asked for with
`workspace/configuration`). A setting wins over the initialization option of
the same name. Without either, the general-purpose dialect that ships with the
server is used, and documents of up to `MAX_DOCUMENT_SIZE` characters are
analysed, and explained diagnostics link to the syntax guide that ships with
the server (`zanther_ls.guide`).
"""

from __future__ import annotations

import os
from dataclasses import dataclass
from importlib import resources
from typing import Any

SECTION = "zanther"

# The most characters of an open document the engine is given. Each change
# re-reads the whole document, about a tenth of a second per million
# characters, and every other request waits meanwhile: a larger document is
# shown unanalysed, with a warning, rather than holding up the others.
MAX_DOCUMENT_SIZE = 1_000_000


def default_dialect() -> str:
    """The path of the general-purpose dialect shipped inside the package."""
    return str(resources.files("zanther_ls") / "dialects" / "default.yaml")


class SettingsError(ValueError):
    """A setting of the wrong type; the message names it."""


@dataclass(frozen=True)
class Settings:
    dialect: str | None = None  # a dialect file, absolute or relative to the first workspace folder
    max_document_size: int | None = None  # characters; see MAX_DOCUMENT_SIZE
    syntax_guide: str | None = None  # where diagnostics link to the syntax guide, if not to the shipped copy

    @classmethod
    def parse(cls, data: Any, where: str) -> Settings:
        """Reads the settings from a JSON object; `where` names its source in errors."""
        if data is None:
            return cls()
        if not isinstance(data, dict):
            raise SettingsError(f"{where} must be an object, not {type(data).__name__}")
        dialect = data.get("dialect")
        if dialect is not None and not isinstance(dialect, str):
            raise SettingsError(f"{where}: 'dialect' must be a file path (a string), not {type(dialect).__name__}")
        size = data.get("maxDocumentSize")
        if size is not None and (isinstance(size, bool) or not isinstance(size, int) or size < 0):
            raise SettingsError(f"{where}: 'maxDocumentSize' must be a number of characters, not {size!r}")
        guide = data.get("syntaxGuide")
        if guide is not None and not isinstance(guide, str):
            raise SettingsError(f"{where}: 'syntaxGuide' must be a URL (a string), not {type(guide).__name__}")
        return cls(dialect=dialect or None, max_document_size=size, syntax_guide=guide or None)

    def over(self, fallback: Settings) -> Settings:
        """These settings, with each unset one taken from `fallback`."""
        size = self.max_document_size
        return Settings(
            dialect=self.dialect or fallback.dialect,
            max_document_size=size if size is not None else fallback.max_document_size,
            syntax_guide=self.syntax_guide or fallback.syntax_guide,
        )

    def document_size_limit(self) -> int:
        """The most characters of an open document the engine is given."""
        return self.max_document_size if self.max_document_size is not None else MAX_DOCUMENT_SIZE

    def dialect_path(self, first_folder: str | None) -> str:
        """The dialect file to load: the setting made absolute, or the default."""
        if not self.dialect:
            return default_dialect()
        path = os.path.expanduser(self.dialect)
        if not os.path.isabs(path):
            path = os.path.join(first_folder or os.getcwd(), path)
        return os.path.normpath(path)
