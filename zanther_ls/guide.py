"""The syntax guide, docs/syntax.md: one section per kind of syntax slip,
whose anchor is the code of the explained diagnostics of that kind.

Diagnostics link to the guide by a file: URI of the copy that ships inside
the package (the wheel installs docs/syntax.md as zanther_ls/syntax.md), so
the link works offline and in any editor; run from a source checkout, the
checkout's docs/syntax.md is used. The setting "syntaxGuide" names another
copy (a URL, or a file path, relative to the first workspace folder), to
which the section's anchor is appended.
"""

from __future__ import annotations

import functools
import os
from importlib import resources
from pathlib import Path

GUIDE_FILE = "syntax.md"


@functools.cache
def shipped_guide() -> Path:
    """The guide installed with the package, else the source checkout's
    (looked for once: each publication of diagnostics links to it)."""
    installed = Path(str(resources.files("zanther_ls") / GUIDE_FILE))
    if installed.is_file():
        return installed
    return Path(__file__).resolve().parents[1] / "docs" / GUIDE_FILE


def guide_uri(setting: str | None, first_folder: str | None) -> str:
    """Where the links go: the setting as it is when it is a URL, a path
    made a file: URI, or the shipped guide."""
    if not setting:
        return shipped_guide().resolve().as_uri()
    if "://" in setting or setting.startswith("file:"):
        return setting
    path = os.path.expanduser(setting)
    return Path(os.path.normpath(os.path.join(first_folder or os.getcwd(), path))).as_uri()


def section(guide: str, code: str) -> str:
    """The link to the guide's section on one kind of slip."""
    return f"{guide.split('#', 1)[0]}#{code}"
