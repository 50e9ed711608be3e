#!/usr/bin/env bash
# Installs everything the project needs on a fresh machine; quick when all is
# present. Stops with a clear message when something cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."

TREE_SITTER_CLI_VERSION=0.20.8
APT_PACKAGES=(libyaml-cpp-dev googletest libgtest-dev cmake ninja-build clang libclang-rt-14-dev neovim)
PYTHON_PACKAGES=(pybind11==2.13.6 scikit-build-core==0.10.7 pytest==8.4.2 attrs==26.1.0 cattrs==26.2.1 lsprotocol==2025.0.0 pygls==2.1.1 pytest-asyncio==1.5.0 pytest-lsp==1.0.1)

# Stub generation and type checking of the module's stubs.
PYTHON_PACKAGES+=(pybind11-stubgen==3.0.0 mypy==2.4.1)

fail() { echo "setup: $*" >&2; exit 1; }

missing_apt=()
for package in "${APT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing_apt+=("$package")
done
if [ ${#missing_apt[@]} -gt 0 ]; then
    echo "setup: installing ${missing_apt[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq || fail "apt-get update failed"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing_apt[@]}" >/dev/null \
        || fail "apt-get install ${missing_apt[*]} failed"
fi

# A Python 3.12 that really runs: pyenv's shims may name python3.12 without
# providing it, so every candidate is asked for its version.
find_python312() {
    local pyenv_root candidate
    pyenv_root=$(pyenv root 2>/dev/null || echo "$HOME/.pyenv")
    for candidate in "$pyenv_root"/versions/3.12*/bin/python3.12 python3.12 /usr/bin/python3.12 /usr/local/bin/python3.12; do
        if "$candidate" -c 'import sys; assert sys.version_info[:2] == (3, 12)' >/dev/null 2>&1; then
            echo "$candidate"
            return 0
        fi
    done
    return 1
}

if [ ! -x .venv/bin/python ] || ! .venv/bin/python -c 'import sys; assert sys.version_info[:2] == (3, 12)' 2>/dev/null; then
    python312=$(find_python312) || fail "Python 3.12 is required but was not found (tried python3.12 and pyenv versions)"
    echo "setup: creating .venv with $python312"
    rm -rf .venv
    "$python312" -m venv .venv || fail "could not create the Python 3.12 virtual environment"
fi
# Every pinned package at exactly its pinned version.
pinned_present() {
    .venv/bin/python - "${PYTHON_PACKAGES[@]}" <<'PY' 2>/dev/null
import sys
from importlib.metadata import version
sys.exit(any(version(name) != pinned for name, pinned in (p.split("==") for p in sys.argv[1:])))
PY
}
if ! pinned_present; then
    echo "setup: installing ${PYTHON_PACKAGES[*]}"
    .venv/bin/pip install -q "${PYTHON_PACKAGES[@]}" || fail "pip install failed"
fi

if [ ! -f node_modules/tree-sitter-yaml/src/parser.c ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    echo "setup: installing npm packages from package-lock.json"
    npm ci --ignore-scripts --no-audit --no-fund >/dev/null || fail "npm ci failed"
fi
# The VS Code extension's packages (the language client, TypeScript, vsce).
if [ ! -d editors/vscode/node_modules ] || [ editors/vscode/package-lock.json -nt editors/vscode/node_modules/.package-lock.json ]; then
    echo "setup: installing the VS Code extension's npm packages"
    (cd editors/vscode && npm ci --ignore-scripts --no-audit --no-fund >/dev/null) || fail "npm ci in editors/vscode failed"
fi

cargo=$(command -v cargo || echo "$HOME/.cargo/bin/cargo")

# The tree-sitter runtime the engine is built with: the C sources of the
# crate runtime/Cargo.toml pins (with every crate the fetch resolves). CMake
# finds them with cargo metadata (cmake/TreeSitterRuntime.cmake).
if ! "$cargo" metadata --format-version 1 --offline --manifest-path runtime/Cargo.toml >/dev/null 2>&1; then
    [ -x "$cargo" ] || fail "cargo is required to fetch the tree-sitter runtime's sources"
    echo "setup: fetching the tree-sitter runtime's sources (runtime/Cargo.toml)"
    "$cargo" fetch --quiet --manifest-path runtime/Cargo.toml \
        || fail "cargo fetch --manifest-path runtime/Cargo.toml failed"
fi

tree_sitter=$(command -v tree-sitter || echo "$HOME/.cargo/bin/tree-sitter")
if ! "$tree_sitter" --version 2>/dev/null | grep -q "tree-sitter $TREE_SITTER_CLI_VERSION"; then
    [ -x "$cargo" ] || fail "cargo is required to install tree-sitter-cli"
    echo "setup: installing tree-sitter-cli $TREE_SITTER_CLI_VERSION (takes a few minutes)"
    "$cargo" install tree-sitter-cli --version "$TREE_SITTER_CLI_VERSION" --locked \
        || fail "cargo install tree-sitter-cli failed"
fi
echo "setup: ready"
