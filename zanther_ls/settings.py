"""The server's settings: one typed model with defaults.

They come from two places: `initializationOptions` (`{"dialect": PATH}`) and
the client's setting section "zanther" (`{"dialect": PATH}`, sent with
`workspace/didChangeConfiguration` or asked for with `workspace/configuration`).
A setting wins over the initialization option of the same name. Without
either, the general-purpose dialect that ships with the server is used.
"""

from __future__ import annotations

import os
from dataclasses import dataclass
from importlib import resources
from typing import Any

SECTION = "zanther"


def default_dialect() -> str:
    """The path of the general-purpose dialect shipped inside the package."""
    return str(resources.files("zanther_ls") / "dialects" / "default.yaml")


class SettingsError(ValueError):
    """A setting of the wrong type; the message names it."""


@dataclass(frozen=True)
class Settings:
    dialect: str | None = None  # a dialect file, absolute or relative to the first workspace folder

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
        return cls(dialect=dialect or None)

    def over(self, fallback: Settings) -> Settings:
        """These settings, with each unset one taken from `fallback`."""
        return Settings(dialect=self.dialect or fallback.dialect)

    def dialect_path(self, first_folder: str | None) -> str:
        """The dialect file to load: the setting made absolute, or the default."""
        if not self.dialect:
            return default_dialect()
        path = os.path.expanduser(self.dialect)
        if not os.path.isabs(path):
            path = os.path.join(first_folder or os.getcwd(), path)
        return os.path.normpath(path)
