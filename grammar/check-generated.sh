#!/usr/bin/env bash
# Checks that the committed generated parser matches grammar.js, then runs the
# corpus tests. The parser is regenerated into a scratch copy of this
# directory, so the working tree is never touched.
set -euo pipefail

grammar_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if command -v tree-sitter >/dev/null 2>&1; then
  tree_sitter="$(command -v tree-sitter)"
elif [ -x "$HOME/.cargo/bin/tree-sitter" ]; then
  tree_sitter="$HOME/.cargo/bin/tree-sitter"
else
  echo "check-generated: the tree-sitter CLI was found neither in PATH nor in ~/.cargo/bin" >&2
  exit 2
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cp "$grammar_dir/grammar.js" "$grammar_dir/unicode_classes.js" "$scratch/"
(cd "$scratch" && "$tree_sitter" generate --no-bindings >/dev/null)

generated=(src/parser.c src/grammar.json src/node-types.json src/tree_sitter/parser.h)
stale=()
for file in "${generated[@]}"; do
  if ! cmp -s "$scratch/$file" "$grammar_dir/$file"; then
    stale+=("$file")
  fi
done
if [ "${#stale[@]}" -ne 0 ]; then
  echo "check-generated: these files differ from what grammar.js generates:" >&2
  printf '  grammar/%s\n' "${stale[@]}" >&2
  echo "Run 'tree-sitter generate --no-bindings' in grammar/ ($("$tree_sitter" --version)) and commit the result." >&2
  exit 1
fi
echo "check-generated: generated parser is up to date"

# The CLI compiles the parser into its cache; a cache inside this checkout
# keeps checkouts with different grammars from loading each other's parser.
export XDG_CACHE_HOME="$grammar_dir/../build/tree-sitter-cache"
cd "$grammar_dir"
"$tree_sitter" test
