#!/usr/bin/env bash
# Builds static WebAssembly libraries of SDL2, SDL2_mixer, SDL2_ttf (with
# FreeType) and SDL2_image from Debian's own source packages, for the web build
# (web/libs/CMakeLists.txt says how).
#
# Usage: web/build_libs.sh BUILD_DIR
#
# The sources are fetched with `apt-get source --download-only` through a source
# list kept in BUILD_DIR/apt, so the system's apt configuration is left as it is.
# The libraries are installed under BUILD_DIR/sysroot; a stamp file that names
# the package versions and a checksum of the build files makes a second run a
# no-op.
set -euo pipefail

build_dir=$(realpath -m "$1")
here=$(cd "$(dirname "$0")" && pwd)
apt_dir="$build_dir/apt"
src_dir="$build_dir/src"
sysroot="$build_dir/sysroot"
stamp="$sysroot/.built"
jobs="${BEATPAD_WEB_JOBS:-4}"

# Debian source package, the version the libraries are built from.
packages=(
  "libsdl2=2.26.5+dfsg-1"
  "libsdl2-mixer=2.6.2+dfsg-2"
  "freetype=2.12.1+dfsg-5+deb12u4"
  "libsdl2-ttf=2.20.1+dfsg-2"
  "libsdl2-image=2.6.3+dfsg-1"
)
# The variable web/libs/CMakeLists.txt takes each one's unpacked folder in.
variables=(SDL2_SOURCE SDL2_MIXER_SOURCE FREETYPE_SOURCE SDL2_TTF_SOURCE SDL2_IMAGE_SOURCE)

want="$(printf '%s\n' "${packages[@]}") $(cat "$0" "$here"/libs/CMakeLists.txt "$here"/libs/freetype/* "$here"/libs/sdl/* | sha256sum | cut -d' ' -f1)"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  exit 0
fi

apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=/dev/null"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=root"
)

fetch_sources() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$src_dir"
  local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  cat >"$apt_dir/sources.list" <<LIST
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
LIST
  local missing=()
  for p in "${packages[@]}"; do
    local name=${p%%=*} version=${p#*=}
    ls "$src_dir/${name}_${version#*:}.dsc" >/dev/null 2>&1 || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "web libs: fetching ${missing[*]}"
    apt-get "${apt_options[@]}" update -qq
    (cd "$src_dir" && apt-get "${apt_options[@]}" source --download-only -qq "${missing[@]}")
  fi
}

# Unpacks one source package afresh (Debian's patches applied) and prints its folder.
unpack() {
  local name=${1%%=*} version=${1#*=}
  local upstream=${version%-*}
  local dir="$src_dir/$name-$upstream"
  rm -rf "$dir"
  (cd "$src_dir" && dpkg-source -q -x "${name}_${version}.dsc" "$dir" >"$dir.unpack.log" 2>&1) ||
    { cat "$dir.unpack.log" >&2; return 1; }
  echo "$dir"
}

fetch_sources
rm -rf "$sysroot" "$build_dir/libs-build"
sources=()
for i in "${!packages[@]}"; do
  sources+=("-D${variables[$i]}=$(unpack "${packages[$i]}")")
done

echo "web libs: building"
log="$build_dir/libs-build.log"
{
  emcmake cmake -S "$here/libs" -B "$build_dir/libs-build" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$sysroot" "${sources[@]}" &&
    cmake --build "$build_dir/libs-build" -j"$jobs" &&
    cmake --install "$build_dir/libs-build"
} >"$log" 2>&1 || {
  tail -40 "$log"
  echo "web libs: the build failed; its log is $log" >&2
  exit 1
}

echo "$want" >"$stamp"
echo "web libs: installed under $sysroot"
