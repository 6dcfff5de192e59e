#!/usr/bin/env bash
# Builds and runs the benchmarks: the cost of each thing a player feels, beside its floor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLABY_TESTS=OFF -DQUILLABY_BENCH=ON >/dev/null
cmake --build build/bench --target quillaby_bench
exec build/bench/quillaby_bench "$@"
