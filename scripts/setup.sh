#!/usr/bin/env bash
# Installs what the build and the tests need (only what is missing), then
# configures and builds Mirsel with its dictionary database into build/bin.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ make pkg-config dpkg-dev
  qt6-base-dev qt6-translations-l10n libsqlcipher-dev sqlcipher zlib1g-dev
  libxtst-dev libx11-dev libxcb1-dev libxcb-keysyms1-dev libfontconfig-dev
  fonts-dejavu-core xvfb xauth xdotool xclip trayer imagemagick x11-utils xkb-data x11-xkb-utils
  dbus-daemon python3-dbus python3-gi desktop-file-utils
  qt6-wayland sway wl-clipboard grim libwayland-dev wayland-protocols
  pulseaudio pulseaudio-utils xdg-desktop-portal
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$package")
done
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# The build fetches the dictionary's sources with `apt-get download`, which
# needs the package lists even when nothing is missing here.
if ((${#missing[@]})) || ! apt-cache policy dict-freedict-eng-tur 2>/dev/null | grep -q 'Candidate: [0-9]'; then
  "${sudo_cmd[@]}" apt-get update -qq
fi
if ((${#missing[@]})); then
  echo "Kuruluyor: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=${MIRSEL_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${MIRSEL_BUILD_TYPE:-RelWithDebInfo} ${MIRSEL_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
