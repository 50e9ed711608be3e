"""zanther-ls in a real editor: Neovim's built-in LSP client, headless."""

from __future__ import annotations

import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

import pytest
from conftest import uri

SESSION = Path(__file__).with_name("neovim_session.lua")


@pytest.mark.skipif(shutil.which("nvim") is None, reason="Neovim is not installed (make setup installs it)")
def test_neovim_session(examples, tmp_path):
    result_file = tmp_path / "result.json"
    environment = dict(
        os.environ,
        ZANTHER_ROOT=str(examples),
        ZANTHER_LS_CMD=json.dumps([sys.executable, "-m", "zanther_ls"]),
        ZANTHER_RESULT=str(result_file),
    )
    completed = subprocess.run(
        ["nvim", "--headless", "--clean", "-c", f"luafile {SESSION}"],
        env=environment,
        cwd=Path(__file__).resolve().parents[2],
        stdin=subprocess.DEVNULL,
        capture_output=True,
        timeout=300,
    )
    assert result_file.exists(), completed.stderr.decode(errors="replace")
    result = json.loads(result_file.read_text())
    assert "error" not in result, result["error"]

    proofs = examples / "workspace" / "book" / "chapters" / "proofs.zan"
    assert result["offset_encoding"] == "utf-16"
    assert result["diagnostic"]["source"] == "zanther"
    assert result["diagnostic"]["code"] == "blank-lines"
    assert "Insert a blank line before the body" in result["quick_fixes"]
    assert result["mended"] == "  label: late\n\nNo blank line after the meta block."
    assert "numbered theorem" in result["hover"]
    assert result["definition"] == {"uri": uri(proofs), "line": 7}
    assert result["references"] == 3
    # The reference typed up to its "#" leaves the labels after it indexed,
    # the broken section's appended at the end among them.
    assert result["completion"] == ["intro", "late", "preface", "proofs", "umlaute"]
    assert "**Theorem** · `thm-main`" in result["reference_hover"]
    assert result["completed"].startswith(".Theorem:\n")
    assert "label: main-theorem" in result["renamed"]
    assert '"the main theorem"@main-theorem' in result["renamed"]
    assert ".cite:main-theorem" in result["renamed"]
    assert "thm-main" not in result["renamed"]
