#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. FAIRLUNE_PRESET=asan runs the sanitizer build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset="${FAIRLUNE_PRESET:-dev}"
scripts/setup.sh
# The configure output is kept quiet, but shown when it fails: it holds the reason.
if ! log="$(cmake --preset "$preset" 2>&1)"; then
  printf '%s\n' "$log" >&2
  exit 1
fi
cmake --build --preset "$preset"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --preset "$preset" "$@"
