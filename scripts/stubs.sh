#!/usr/bin/env bash
# Type stubs of the quarn module, generated with pybind11-stubgen from the
# module built in build/dev, shipped as the stub-only package quarn-stubs.
#   scripts/stubs.sh          regenerate stubs/quarn-stubs/__init__.pyi
#   scripts/stubs.sh --check  fail when the committed stubs differ from the module
set -euo pipefail
cd "$(dirname "$0")/.."

module_dir=build/dev
committed=stubs/quarn-stubs/__init__.pyi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
PYTHONPATH="$module_dir" .venv/bin/pybind11-stubgen quarn --exit-code -o "$scratch" >/dev/null

if [ "${1:-}" = "--check" ]; then
  if ! diff -u "$committed" "$scratch/quarn.pyi"; then
    echo "stubs: $committed differs from the module in $module_dir; run 'make stubs' and commit the result" >&2
    exit 1
  fi
  echo "stubs: $committed is up to date"
else
  cp "$scratch/quarn.pyi" "$committed"
  echo "stubs: wrote $committed"
fi
