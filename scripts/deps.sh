#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running beatpad need.
# Safe to run again: it installs only what is missing and refreshes the package
# lists only when something has to be installed.
#
# Usage: scripts/deps.sh [web] [web-test] [font] [try]
#   web       also what the web build needs (scripts/web)
#   web-test  also what its browser test needs (tests/web)
#   font      also what tools/subset_font.py needs
#   try       also what trying the window and its sound by hand takes: a
#             window manager, a sound server with a null sink and its
#             recorder, screenshots (scripts/idle_cpu.sh, scripts/sink_gaps.py)
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-14 clang-format libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  libglm-dev nlohmann-json3-dev libcli11-dev libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core python3
  xvfb xdotool xauth
)
for group in "$@"; do
  case "$group" in
    web) packages+=(emscripten brotli vorbis-tools pngquant) ;;
    web-test) packages+=(chromium) ;;
    font) packages+=(python3-fonttools) ;;
    try) packages+=(openbox pulseaudio pulseaudio-utils sox imagemagick x11-utils) ;;
    *)
      echo "deps: unknown group '$group' (web, web-test, font, try)" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
