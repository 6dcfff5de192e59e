#!/usr/bin/env bash
# Installs the Debian packages that are missing: "play" for building and running the game, "test"
# for the test suite and the benchmarks as well. Works as root and, through sudo, as a normal user.
set -euo pipefail

play=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev fonts-ipafont-gothic)
test=("${play[@]}" libgtest-dev libbenchmark-dev xvfb openbox python3 python3-xlib python3-pil)

case "${1:-play}" in
play) wanted=("${play[@]}") ;;
test) wanted=("${test[@]}") ;;
*)
    echo "usage: $0 [play|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
