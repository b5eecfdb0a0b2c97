#!/usr/bin/env bash
# Installs the Debian packages the editor and its tests need, when any is missing (openbox and
# x11-utils give the desktop tests a window manager to run under; bindfs and fuse3 a FUSE mount for
# the tests of a mount that stops answering and of writes where files cannot be unnamed; the
# benchmark's desktop rows send keys with xdotool and get OpenGL in software from Mesa, as a
# machine without a GPU does).
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-webengine-dev libgl-dev libglx-dev
          libegl-dev xvfb xauth openbox x11-utils adwaita-icon-theme fonts-liberation fonts-dejavu-core fontconfig
          bindfs fuse3 xdotool libgl1-mesa-dri)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
