#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it. Extra arguments go to the game.
# Unless a --scene is given it opens the course run: the start-up scenes (splash, title, town) hold
# no content yet, so starting there would show an empty window.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
# The configure output is kept quiet, but shown when it fails: it holds the reason.
if ! log="$(cmake --preset release 2>&1)"; then
  printf '%s\n' "$log" >&2
  exit 1
fi
cmake --build --preset release --target fairlune
scene_given=0
for a in "$@"; do
  if [[ "$a" == --scene ]]; then scene_given=1; fi
done
if ((scene_given == 0)); then set -- --scene GolfPrototypeScene "$@"; fi
exec build/release/app/fairlune "$@"
