"""References and rename from any place that names a label: a short inner
environment's body, the name after "#" or "@", a referencing meta value.
The engine finds the label first; the request is then answered as if the
cursor stood on the label itself."""

from __future__ import annotations

import quarn
from lsprotocol import types

from zanther_ls import convert


def label_at(engine: quarn.ZantherAnalyzer, uri: str, position: types.Position) -> quarn.LabelReference | None:
    found = engine.label_at(quarn.TextDocumentPositionParams(convert.document(uri), convert.position(position)))
    return found if found.label.uri else None


def on_label(engine: quarn.ZantherAnalyzer, uri: str, position: types.Position) -> tuple[str, quarn.Position]:
    """The document and position of the label that the cursor names, or the
    cursor itself when it names none."""
    found = label_at(engine, uri, position)
    if found is None:
        return uri, convert.position(position)
    return found.label.uri, found.label.range.start


def name_range(engine: quarn.ZantherAnalyzer, uri: str, position: types.Position) -> types.Range | None:
    """The range of the name under the cursor when it names a label."""
    found = label_at(engine, uri, position)
    return convert.range_(found.range) if found is not None else None
