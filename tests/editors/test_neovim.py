"""The Neovim plugin in a real headless Neovim: file type detection, the
compiled parser, the grammar's queries (with YAML injected into meta blocks)
and zanther-ls attached to a buffer.

Needs `make neovim-test-parsers` (parser/zanther.so in the plugin folder and
a YAML parser for the injection); the server check needs zanther-ls in .venv.
"""
import filecmp
import json
import os
import shutil
import subprocess
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
PLUGIN = ROOT / "editors" / "neovim"
# The YAML parser the tests inject into meta blocks (parser/yaml.so), built
# from the grammar the engine uses.
YAML_RUNTIME = ROOT / "build" / "neovim"
YAML_HIGHLIGHTS = ROOT / "grammar" / "test" / "yaml" / "highlights.scm"
SERVER = ROOT / ".venv" / "bin" / "zanther-ls"
TIMEOUT_SECONDS = 60

# (file, row, text at the position, every "language:capture" over it).
CAPTURES = [
    ("book/main.zan", 1, ".include ", {"zanther:keyword.import"}),
    ("book/main.zan", 1, "chapters/intro.zan", {"zanther:string.special.path"}),
    ("book/main.zan", 6, "Chapter", {"zanther:type"}),
    ("book/main.zan", 6, "Preface", {"zanther:markup.heading", "zanther:spell"}),
    ("book/main.zan", 7, "label", {"yaml:property"}),
    ("book/main.zan", 7, "preface", {"yaml:string"}),
    ("book/main.zan", 8, '"Zoë', {"yaml:string"}),
    ("book/main.zan", 9, "", set()),
    ("book/main.zan", 10, "Read", {"zanther:spell"}),
    ("book/main.zan", 10, '"the introduction"', {"zanther:punctuation.special"}),
    ("book/main.zan", 10, "the introduction", {"zanther:markup.link.label", "zanther:spell"}),
    ("book/main.zan", 10, "intro first", {"zanther:label"}),
    ("book/main.zan", 10, "ref:", {"zanther:tag"}),
    ("book/main.zan", 10, "proofs", {"zanther:string.special"}),
    ("book/chapters/intro.zan", 4, "$e^", {"zanther:punctuation.delimiter"}),
    ("book/chapters/intro.zan", 4, "e^{i", {"zanther:markup.math"}),
    ("book/chapters/intro.zan", 5, "emph", {"zanther:tag"}),
    ("book/chapters/intro.zan", 10, "quote", {"zanther:tag"}),
    ("book/chapters/proofs.zan", 3, "thm-main,", {"zanther:label"}),
    ("book/chapters/proofs.zan", 6, "Theorem", {"zanther:type"}),
    ("book/chapters/proofs.zan", 8, "uses", {"yaml:property"}),
    ("book/chapters/proofs.zan", 8, "lemma-one", {"yaml:string"}),
    ("book/chapters/proofs.zan", 10, "primes", {"zanther:string", "zanther:spell"}),
    ("book/chapters/proofs.zan", 10, "emph", {"zanther:tag"}),
    ("book/chapters/proofs.zan", 10, ".bold", {"zanther:tag.attribute"}),
    ("book/chapters/proofs.zan", 24, "caption", {"yaml:property"}),
    ("book/chapters/proofs.zan", 27, "!code", {"zanther:punctuation.special"}),
    ("book/chapters/proofs.zan", 29, "fn main", {"zanther:markup.raw.block"}),
    ("book/chapters/proofs.zan", 30, 'println!("QED")', {"zanther:markup.raw.block"}),
]
FILES = sorted({row[0] for row in CAPTURES})


def nvim():
    path = shutil.which("nvim")
    if not path:
        pytest.skip("nvim is not installed (make setup installs Debian's neovim)")
    return path


@pytest.fixture(scope="module")
def workspace(tmp_path_factory):
    folder = tmp_path_factory.mktemp("workspace")
    shutil.copytree(ROOT / "examples" / "workspace", folder, dirs_exist_ok=True)
    return folder


@pytest.fixture(scope="module")
def runtime(tmp_path_factory):
    """Runtime folders: the plugin, the YAML parser and a YAML highlight query."""
    if not (PLUGIN / "parser" / "zanther.so").exists() or not (YAML_RUNTIME / "parser" / "yaml.so").exists():
        pytest.fail("the parsers are missing: run `make neovim-test-parsers`")
    queries = tmp_path_factory.mktemp("yaml-queries")
    (queries / "queries" / "yaml").mkdir(parents=True)
    shutil.copy(YAML_HIGHLIGHTS, queries / "queries" / "yaml" / "highlights.scm")
    return [PLUGIN, YAML_RUNTIME, queries]


def run_probe(tmp_path, runtime, request):
    request_file = tmp_path / "request.json"
    result_file = tmp_path / "result.json"
    request_file.write_text(json.dumps(request))
    runtimepath = ",".join(str(folder) for folder in runtime)
    subprocess.run(
        [nvim(), "--headless", "-u", "NONE", "-i", "NONE", "-n",
         "--cmd", f"set runtimepath^={runtimepath}",
         "-c", f"luafile {ROOT / 'tests' / 'editors' / 'neovim_probe.lua'}"],
        env=dict(os.environ, ZANTHER_PROBE_REQUEST=str(request_file),
                 ZANTHER_PROBE_RESULT=str(result_file), XDG_STATE_HOME=str(tmp_path),
                 XDG_CACHE_HOME=str(tmp_path), XDG_DATA_HOME=str(tmp_path)),
        cwd=tmp_path, stdin=subprocess.DEVNULL, capture_output=True, timeout=TIMEOUT_SECONDS)
    assert result_file.exists(), "Neovim wrote no result"
    result = json.loads(result_file.read_text())
    assert "error" not in result, result["error"]
    return result


def byte_column(path, row, fragment):
    line = path.read_bytes().split(b"\n")[row]
    column = line.find(fragment.encode())
    assert column >= 0, f"{fragment!r} is not on line {row} of {path}"
    return column


@pytest.fixture(scope="module")
def editor(tmp_path_factory, workspace, runtime):
    """One Neovim session over the sample files, without a server."""
    files = []
    for name in FILES:
        path = workspace / name
        positions = [[row, byte_column(path, row, fragment)]
                     for file, row, fragment, _ in CAPTURES if file == name]
        files.append({"path": str(path), "positions": positions})
    result = run_probe(tmp_path_factory.mktemp("editor"), runtime, {"files": files, "server": None})
    return {name: found for name, found in zip(FILES, result["files"])}


def test_plugin_queries_are_the_grammars():
    grammar_queries = sorted(p.name for p in (ROOT / "grammar" / "queries").glob("*.scm"))
    plugin_queries = sorted(p.name for p in (PLUGIN / "queries" / "zanther").glob("*.scm"))
    assert plugin_queries == grammar_queries
    _, mismatch, errors = filecmp.cmpfiles(ROOT / "grammar" / "queries", PLUGIN / "queries" / "zanther",
                                          grammar_queries, shallow=False)
    assert not mismatch + errors, f"{mismatch + errors} differ: queries/zanther must link to grammar/queries"


@pytest.mark.parametrize("name", FILES)
def test_zan_files_get_the_filetype_and_tree_sitter_highlighting(editor, name):
    assert editor[name]["filetype"] == "zanther"
    assert editor[name]["commentstring"] == "% %s"
    assert editor[name]["highlighting"]


def test_every_capture_but_spell_is_drawn_with_a_highlight_group(editor):
    """Neovim 0.7 colours a capture only through its table of capture names;
    the plugin adds the names it lacks."""
    groups = editor["book/main.zan"]["groups"]
    groups.pop("spell")  # prose keeps the text colour
    uncoloured = [capture for capture, group in groups.items() if group in ("", "0", "__notfound") or group.startswith("zanther")]
    assert uncoloured == []


@pytest.mark.parametrize("name,row,fragment,expected", CAPTURES,
                         ids=[f"{name}:{row}:{fragment}" for name, row, fragment, _ in CAPTURES])
def test_capture_at_position(editor, name, row, fragment, expected):
    index = [i for i, case in enumerate(c for c in CAPTURES if c[0] == name)
             if case[1:3] == (row, fragment)][0]
    assert set(editor[name]["captures"][index]) == expected


def test_language_server_attaches_and_answers(tmp_path, workspace, runtime):
    if not SERVER.exists():
        pytest.skip("zanther-ls is not installed in .venv (the language server comes with `make install`)")
    main = workspace / "book" / "main.zan"
    request = {
        "files": [{"path": str(main), "positions": []}],
        "server": {"cmd": [str(SERVER)], "dialect": str(ROOT / "examples" / "dialect.yaml"),
                   "hover": [10, byte_column(main, 10, "ref:proofs")], "timeout_ms": 20000},
    }
    server = run_probe(tmp_path, runtime, request)["server"]
    assert server["attached"], "zanther-ls did not attach to the buffer"
    assert server["name"] == "zanther-ls"
    # The dialect's description of the environment under the cursor.
    assert "A reference to a chapter or section" in server.get("hover", ""), server


def test_missing_server_command_is_reported_once_and_highlighting_works(tmp_path, workspace, runtime):
    main, intro = workspace / "book" / "main.zan", workspace / "book" / "chapters" / "intro.zan"
    request = {
        "files": [{"path": str(main), "positions": [[6, byte_column(main, 6, "Chapter")]]},
                  {"path": str(intro), "positions": []}],
        "server": {"cmd": [str(tmp_path / "no-such-zanther-ls")], "dialect": None,
                   "hover": [0, 0], "timeout_ms": 500},
    }
    result = run_probe(tmp_path, runtime, request)
    assert [opened["highlighting"] for opened in result["files"]] == [True, True]
    assert result["files"][0]["captures"] == [["zanther:type"]]
    assert result["server"]["attached"] is False
    assert result["messages"].count("no-such-zanther-ls is not an executable command") == 1, result["messages"]
