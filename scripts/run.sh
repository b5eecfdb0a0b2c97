#!/usr/bin/env bash
# Builds the editor alone (the tests are the test command's) and starts it in a working folder of
# its own (default ~/quorvane-work), where it keeps its settings and data files. Without a display
# it runs under Xvfb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" quorvane
work="${QV_WORK_DIR:-$HOME/quorvane-work}"
mkdir -p "$work"
for f in "$root"/resources/data/*; do
  [ -e "$f" ] && [ ! -e "$work/$(basename "$f")" ] && cp "$f" "$work/"
done
cd "$work"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/quorvane"
fi
exec "$root/build/quorvane"
