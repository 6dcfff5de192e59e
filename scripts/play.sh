#!/usr/bin/env bash
# Sets everything up, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLABY_TESTS=OFF >/dev/null
cmake --build build/play --target quillaby
exec build/play/quillaby
