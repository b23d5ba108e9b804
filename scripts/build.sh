#!/usr/bin/env bash
# Configures and builds Dornavel, Tarsimo, the tests and the benchmarks into
# build/ (the program folder is build/Dornavel). Extra arguments go to cmake.
#
# Optimised as a release is, without debug information: every test program
# links the whole program in, and with debug information each one weighs
# over 100 MB, which filled a build machine's disk. For a debugger, configure
# a folder of your own with -DCMAKE_BUILD_TYPE=RelWithDebInfo or Debug.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DDORNAVEL_WERROR=ON "$@"
cmake --build build --parallel "${JOBS:-$(nproc)}"
