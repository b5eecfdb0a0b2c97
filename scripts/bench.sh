#!/usr/bin/env bash
# Builds the benchmark program in Release into build-bench/ and runs it. Without arguments it
# measures a generated 1.9 MB page and a generated 8.4 MB page offscreen, then both on a desktop of
# its own (xcb under Xvfb with openbox, as users run it), then the memory of a 15-minute session of
# random actions on the 1.9 MB page. Arguments go to the program instead:
# [--size MB] [--runs N] [--samples N] [--desktop | --memory MINUTES] [page.html]; with --desktop
# or --memory it runs on a desktop of its own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-bench" -j "$(nproc)" --target quorvane_bench
bench="$root/build-bench/bench/quorvane_bench"
offscreen() { QT_QPA_PLATFORM=offscreen "$bench" "$@"; }
desktop() { "$root/scripts/run-on-desktop.sh" "$bench" "$@"; }
if [ $# -eq 0 ]; then
  offscreen --size 1.9
  echo
  offscreen --size 8.4
  echo
  desktop --desktop --size 1.9
  echo
  desktop --desktop --size 8.4
  echo
  desktop --memory 15 --size 1.9
else
  case " $* " in
    *" --desktop "* | *" --memory "*) desktop "$@" ;;
    *) offscreen "$@" ;;
  esac
fi
