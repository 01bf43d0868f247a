#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it. Extra arguments go to the game.
# Without arguments it opens the course run: the start-up scenes (splash, title, town) hold no
# content yet, so starting there would show an empty window.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target fairlune
if [ "$#" -eq 0 ]; then set -- --scene GolfPrototypeScene; fi
exec build/release/app/fairlune "$@"
