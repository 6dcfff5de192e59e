#!/usr/bin/env bash
# Sets everything up, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The game says the same once built; saying it now spares a set-up and a build that cannot be played.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quillaby needs a graphical desktop session: no display could be opened." >&2
    exit 1
fi
bash scripts/setup.sh play
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLABY_TESTS=OFF >/dev/null
cmake --build build/play --target quillaby
exec build/play/quillaby
