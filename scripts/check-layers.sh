#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer, or when one feature folder
# includes another's. Layers, lowest first: platform, the editor control (editor), core, markup,
# the feature folders (elements, tools, wizards, web), the shell (app); main.cpp may include
# anything. Every include form counts:
# "app/x.h" and <app/x.h> (found through src/), and relative paths such as "../app/x.h" (found
# from the including file's folder first, as the compiler looks).
set -euo pipefail
cd "$(dirname "$0")/../src"
list=$(mktemp)
trap 'rm -f "$list"' EXIT
find . -mindepth 2 -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's|^\./||' | sort >"$list"
mapfile -t sources <"$list"
# The list comes first (to tell a relative include from one found through src/), then the sources.
awk -v src="$PWD" '
function rank(folder) {
  if (folder == "platform") return 0
  if (folder == "editor") return 1
  if (folder == "core") return 2
  if (folder == "markup") return 3
  if (folder == "elements" || folder == "tools" || folder == "wizards" || folder == "web") return 4
  if (folder == "app") return 5
  return 9
}
# The path under src/ that src/ and the name lead to, its "." and ".." parts resolved; "" when it
# lies outside src/.
function resolve(name,   parts, n, i, out, depth, path) {
  n = split(src "/" name, parts, "/")
  depth = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") { if (depth > 0) depth--; continue }
    out[++depth] = parts[i]
  }
  path = ""
  for (i = 1; i <= depth; i++) path = path "/" out[i]
  return index(path, src "/") == 1 ? substr(path, length(src) + 2) : ""
}
FNR == NR { known[$0] = 1; next }
/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/ {
  line = $0
  rest = line
  sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*/, "", rest)
  quote = substr(rest, 1, 1)
  name = substr(rest, 2)
  sub(quote == "<" ? ">.*" : "\".*", "", name)
  folder = FILENAME; sub(/\/.*/, "", folder)
  dir = FILENAME; sub(/\/[^\/]*$/, "", dir)
  path = resolve(name)
  if (quote == "\"") {
    here = resolve(dir "/" name)
    if (here in known || name ~ /^\./) path = here
  }
  if (path !~ /\//) next
  target = path; sub(/\/.*/, "", target)
  mine = rank(folder); theirs = rank(target)
  if (theirs == 9) next
  if (theirs > mine || (theirs == 4 && mine == 4 && target != folder)) {
    print "wrong-way include: " FILENAME ": " line
    bad = 1
  }
}
END { exit bad }
' "$list" "${sources[@]}" && status=0 || status=$?
[ $status -eq 0 ] && echo "layers: no wrong-way include"
exit $status
