#!/usr/bin/env bash
# Builds the readers' fuzz targets with clang and runs each for a while.
#   scripts/fuzz.sh              every target for 60 seconds
#   scripts/fuzz.sh 5            every target for 5 seconds (what CI runs)
#   scripts/fuzz.sh 600 cloud_set
# Each run starts from the seed corpus in tests/fuzz/corpus/<target>/ and keeps what it finds in
# build/fuzz/corpus/<target>/, so the seeds in the source tree stay small. A crash leaves its
# input in build/fuzz/ and fails the script.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_record designer_data cloud_set remote_values)

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is needed (apt-get install clang)" >&2
  exit 1
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for t in "${targets[@]}"; do
  work="build/fuzz/corpus/$t"
  mkdir -p "$work"
  echo "== fuzz_$t for ${seconds}s"
  (cd build/fuzz && "./tests/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
      "corpus/$t" "../../tests/fuzz/corpus/$t")
done
echo "fuzz.sh: every target ran clean"
