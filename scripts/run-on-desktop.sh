#!/usr/bin/env bash
# Runs a test program on a desktop of its own: an X server on a free display number and the
# openbox window manager, which decides, as on a user's desktop, which window is active and which
# stays above which. Every run gets its own display, so runs in parallel never meet. With
# --no-window-manager the X server runs alone: only the program stacks its windows.
#
#   scripts/run-on-desktop.sh build/tests/tst_app TstDesktop
#   scripts/run-on-desktop.sh --no-window-manager build/tests/tst_app TstDesktopWithoutManager
set -euo pipefail
manager=1
if [ "${1:-}" = --no-window-manager ]; then
  manager=0
  shift
fi
dir=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT

# Each readiness report arrives through a pipe held open both ways here, so that neither side
# waits for the other to open it and a timeout covers a server that never answers.
mkfifo "$dir/display" "$dir/manager"
exec 4<>"$dir/display" 5<>"$dir/manager"

# The server picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
pids+=($!)
if ! read -r -t 60 -u 4 number || [ -z "$number" ]; then
  cat "$dir/xvfb.log" >&2
  echo "run-on-desktop.sh: the X server did not start" >&2
  exit 1
fi
export DISPLAY=":$number"

# openbox runs its start-up command once it manages the screen.
if [ "$manager" = 1 ]; then
  openbox --sm-disable --startup "sh -c 'echo ready >$dir/manager'" >"$dir/openbox.log" 2>&1 &
  pids+=($!)
  if ! read -r -t 60 -u 5 _; then
    cat "$dir/openbox.log" >&2
    echo "run-on-desktop.sh: the window manager did not start" >&2
    exit 1
  fi
fi

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
