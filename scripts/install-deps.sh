#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need.
# Idempotent: packages already present are left alone.
set -euo pipefail

packages=(
  g++ make cmake pkg-config python3 libgtest-dev valgrind
  libluajit-5.1-dev libtolua++5.1-dev lua-socket lua-socket-dev rapidjson-dev
  libegl-dev libgl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libglew-dev
  libglfw3-dev libx11-dev libimgui-dev fonts-wqy-microhei xvfb xauth x11-xserver-utils xdotool openbox
  libchipmunk-dev libtinyxml2-dev libpng-dev libfreetype-dev zlib1g-dev
  libcurl4-openssl-dev libwebsockets-dev libssl-dev libopenal-dev libvorbis-dev
)

# One query for all: a query per package takes seconds on a busy machine.
declare -A status
while IFS=$'\t' read -r name state; do
  status[$name]=$state
done < <(dpkg-query -W -f='${Package}\t${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [[ "${status[$p]-}" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
apt=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300)
"${apt[@]}" update
"${apt[@]}" install -y --no-install-recommends "${missing[@]}"
