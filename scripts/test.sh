#!/usr/bin/env bash
# Set up, then build and run every test twice: an optimised build, and a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Warnings fail the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"
for variant in release sanitize; do
  sanitize=OFF
  [ "$variant" = sanitize ] && sanitize=ON
  cmake -S . -B "build/$variant" -DCMAKE_BUILD_TYPE=$([ "$variant" = release ] && echo Release || echo Debug) \
    -DINDUCTOR_SANITIZE=$sanitize -DINDUCTOR_WERROR=ON -DINDUCTOR_BENCH=ON
  cmake --build "build/$variant" -j"$jobs"
  (cd "build/$variant" && ctest --output-on-failure -j"$jobs")
done
