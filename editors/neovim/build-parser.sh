#!/usr/bin/env bash
# Compiles a tree-sitter grammar's src/ folder (parser.c and, when present, an
# external scanner in C or C++) into a shared library Neovim can load.
# Usage: build-parser.sh SRC_DIR OUTPUT.so
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 SRC_DIR OUTPUT.so" >&2
  exit 2
fi
src="$1"
output="$2"
CC="${CC:-cc}"
CXX="${CXX:-c++}"

objects="$(mktemp -d)"
trap 'rm -rf "$objects"' EXIT

"$CC" -O2 -fPIC -I"$src" -c "$src/parser.c" -o "$objects/parser.o"
linker="$CC"
if [ -f "$src/scanner.cc" ]; then
  "$CXX" -std=c++17 -O2 -fPIC -I"$src" -c "$src/scanner.cc" -o "$objects/scanner.o"
  linker="$CXX"
elif [ -f "$src/scanner.c" ]; then
  "$CC" -O2 -fPIC -I"$src" -c "$src/scanner.c" -o "$objects/scanner.o"
fi
mkdir -p "$(dirname "$output")"
"$linker" -shared "$objects"/*.o -o "$output.tmp"
mv "$output.tmp" "$output"
