#!/usr/bin/env bash
# Builds the test programs (not the editor itself, nor the benchmark) and runs every test
# (offscreen; the desktop classes on an X server of their own).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" qv_tests
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
