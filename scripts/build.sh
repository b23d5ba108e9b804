#!/usr/bin/env bash
# Configures and builds Dornavel, Tarsimo, the tests and the benchmarks into
# build/ (the program folder is build/Dornavel). Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORNAVEL_WERROR=ON "$@"
cmake --build build --parallel "${JOBS:-$(nproc)}"
