#!/usr/bin/env bash
# Set up, build and start the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/app -DCMAKE_BUILD_TYPE=Release -DINDUCTOR_BENCH=OFF
cmake --build build/app --target inductor-design -j"$(nproc)"
exec build/app/frame/inductor-design
