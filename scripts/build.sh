#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/Dornavel).
#
#   scripts/build.sh [--target NAME]... [cmake arguments...]
#
# Without --target it builds everything: Dornavel, Tarsimo, the tests and
# the benchmarks. Each --target NAME builds only that target and what it
# needs (./scripts/run.sh builds the program this way). The other arguments
# go to cmake when it configures.
#
# Optimised as a release is, without debug information: every test program
# links the whole program in, and with debug information each one weighs
# over 100 MB, which filled a build machine's disk. For a debugger, configure
# a folder of your own with -DCMAKE_BUILD_TYPE=RelWithDebInfo or Debug.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
configure=()
while [ $# -gt 0 ]; do
  case "$1" in
    --target)
      if [ $# -lt 2 ]; then
        echo "$0: --target needs a target name" >&2
        exit 2
      fi
      targets+=(--target "$2")
      shift 2
      ;;
    *)
      configure+=("$1")
      shift
      ;;
  esac
done
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DDORNAVEL_WERROR=ON ${configure[@]+"${configure[@]}"}
cmake --build build --parallel "${JOBS:-$(nproc)}" ${targets[@]+"${targets[@]}"}
