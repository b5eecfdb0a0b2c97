#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer, or when one feature folder
# includes another's. Layers, lowest first: platform, core, markup, the feature folders (elements,
# tools, wizards, web), the shell (app); main.cpp may include anything.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)/src"
rank() {
  case "$1" in
    platform) echo 0 ;; core) echo 1 ;; markup) echo 2 ;;
    elements|tools|wizards|web) echo 3 ;; app) echo 4 ;; *) echo 9 ;;
  esac
}
status=0
while IFS= read -r file; do
  folder="${file#"$src"/}"; folder="${folder%%/*}"
  mine=$(rank "$folder")
  while IFS= read -r line; do
    target="${line#*\"}"; target="${target%%/*}"
    theirs=$(rank "$target")
    [ "$theirs" = 9 ] && continue
    if [ "$theirs" -gt "$mine" ] || { [ "$theirs" = 3 ] && [ "$mine" = 3 ] && [ "$target" != "$folder" ]; }; then
      echo "wrong-way include: ${file#"$src"/}: $line"
      status=1
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' "$file" || true)
done < <(find "$src" -mindepth 2 -type f \( -name '*.cpp' -o -name '*.h' \))
[ $status -eq 0 ] && echo "layers: no wrong-way include"
exit $status
