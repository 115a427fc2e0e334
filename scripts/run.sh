#!/usr/bin/env bash
# Set up, build and start the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DINDUCTOR_BENCH=OFF
cmake --build build/release --target inductor-design -j"$(nproc)"
exec build/release/frame/inductor-design
