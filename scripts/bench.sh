#!/usr/bin/env bash
# Builds the benchmark program in Release into build-bench/ and runs it offscreen. Without
# arguments it measures a generated 1.9 MB page and a generated 8.4 MB page; arguments go to the
# program instead: [--size MB] [--runs N] [--samples N] [page.html].
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-bench" -j "$(nproc)" --target quorvane_bench
bench="$root/build-bench/bench/quorvane_bench"
export QT_QPA_PLATFORM=offscreen
if [ $# -eq 0 ]; then
  "$bench" --size 1.9
  echo
  "$bench" --size 8.4
else
  "$bench" "$@"
fi
