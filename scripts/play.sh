#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it. Extra arguments go to the game.
# Like the game itself, it starts at the splash unless a --scene is given.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
# The configure output is kept quiet, but shown when it fails: it holds the reason.
if ! log="$(cmake --preset release 2>&1)"; then
  printf '%s\n' "$log" >&2
  exit 1
fi
cmake --build --preset release --target fairlune
exec build/release/app/fairlune "$@"
