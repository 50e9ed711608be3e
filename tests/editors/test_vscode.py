"""The VS Code extension as `make vscode` packages it: what the .vsix holds,
and the TypeScript check that guards its source.

No VS Code can run here, so the extension is checked through its package and
its types; the server it starts is tested on its own.
"""
import json
import re
import subprocess
import zipfile
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
EXTENSION = ROOT / "editors" / "vscode"
VSIX = ROOT / "build" / "vscode" / "zanther.vsix"
TSC = EXTENSION / "node_modules" / ".bin" / "tsc"


@pytest.fixture(scope="module")
def vsix():
    if not VSIX.exists():
        pytest.fail("the extension is not packaged: run `make vscode`")
    with zipfile.ZipFile(VSIX) as archive:
        yield archive


def read_json(archive, name):
    return json.loads(archive.read(name))


def test_manifest_declares_the_language_and_the_dialect_setting(vsix):
    manifest = read_json(vsix, "extension/package.json")
    [language] = manifest["contributes"]["languages"]
    assert language["id"] == "zanther"
    assert language["extensions"] == [".zan"]
    settings = manifest["contributes"]["configuration"]["properties"]
    assert settings["zanther.dialect"]["type"] == "string"
    guide = settings["zanther.syntaxGuide"]
    assert (guide["type"], guide["default"]) == ("string", "")
    assert settings["zanther.server.command"]["default"] == ["zanther-ls"]
    # Files the manifest points to are in the package.
    names = set(vsix.namelist())
    assert "extension/" + manifest["main"].removeprefix("./") in names
    assert "extension/" + language["configuration"].removeprefix("./") in names


def test_language_configuration(vsix):
    configuration = read_json(vsix, "extension/language-configuration.json")
    assert configuration["comments"] == {"lineComment": "%"}
    assert ["(", ")"] in configuration["brackets"]
    assert configuration["folding"]["offSide"] is True
    assert {"start", "end"} <= set(configuration["folding"]["markers"])


def test_package_ships_the_language_client_and_no_development_files(vsix):
    lock = json.loads((EXTENSION / "package-lock.json").read_text())
    pinned = lock["packages"]["node_modules/vscode-languageclient"]["version"]
    shipped = read_json(vsix, "extension/node_modules/vscode-languageclient/package.json")
    assert shipped["version"] == pinned
    tools = [n for n in vsix.namelist() if n.startswith(("extension/node_modules/typescript/",
                                                         "extension/node_modules/@vscode/vsce/",
                                                         "extension/src/", "extension/.vscode/"))]
    assert tools == []


def type_check(folder, source):
    """Runs the extension's TypeScript check on `source`, compiled in `folder`
    against the extension's installed packages."""
    if not TSC.exists():
        pytest.fail("the extension's packages are missing: run `make vscode`")
    (folder / "src").mkdir(exist_ok=True)
    (folder / "src" / "extension.ts").write_text(source)
    config = json.loads((EXTENSION / "tsconfig.json").read_text())
    modules = EXTENSION / "node_modules"
    config["compilerOptions"].update(noEmit=True, typeRoots=[str(modules / "@types")],
                                     baseUrl=str(folder), paths={"*": [str(modules / "*")]})
    (folder / "tsconfig.json").write_text(json.dumps(config))
    return subprocess.run([str(TSC), "-p", str(folder)], capture_output=True, text=True, timeout=120)


SOURCE = (EXTENSION / "src" / "extension.ts").read_text()
ANCHOR = "  const dialect = settings.get<string>('dialect', '');\n"


def test_type_check_passes_the_source(tmp_path):
    result = type_check(tmp_path, SOURCE)
    assert result.returncode == 0, result.stdout


# Mistakes against the vscode types and against the language client's, each
# with the error the check must report on its line.
MISTAKES = [
    ("const port: number = settings.get<string>('dialect', '');", "TS2322"),
    ("client?.sendNotification(42);", "TS2769"),
]


def test_type_check_rejects_mistakes(tmp_path):
    assert ANCHOR in SOURCE
    inserted = "".join(f"  {mistake}\n" for mistake, _ in MISTAKES)
    first_line = SOURCE[:SOURCE.index(ANCHOR) + len(ANCHOR)].count("\n") + 1
    result = type_check(tmp_path, SOURCE.replace(ANCHOR, ANCHOR + inserted))
    assert result.returncode != 0
    errors = set(re.findall(r"extension\.ts\((\d+),\d+\): error (TS\d+)", result.stdout))
    expected = {(str(first_line + i), code) for i, (_, code) in enumerate(MISTAKES)}
    assert errors == expected, result.stdout
