#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. FAIRLUNE_PRESET=asan runs the sanitizer build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset="${FAIRLUNE_PRESET:-dev}"
scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --preset "$preset" "$@"
