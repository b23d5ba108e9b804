#!/usr/bin/env bash
# Builds Dornavel, Tarsimo and the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (a Debug build in build-sanitize/) and runs every
# test as scripts/test.sh does: headless, under scripts/with-mariadb.sh.
#
# A memory error, undefined behaviour or a leak fails the run, in a test
# program and in the programs the tests start (Dornavel, Tarsimo): every
# sanitizer report is written to build-sanitize/sanitizer-logs/, and the run
# fails when that folder holds one, even when the test that started the
# program did not look at its exit code. Leaks that belong to the libraries
# themselves (Qt WebEngine and its Chromium, libudev, fontconfig, D-Bus) are
# suppressed in scripts/lsan.supp; nothing of ours may be listed there.
#
# JOBS=<n> caps the build's and the tests' parallelism (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=build-sanitize
jobs=${JOBS:-$(nproc)}

./scripts/install-deps.sh

logs="$root/$build/sanitizer-logs"
mkdir -p "$build"
rm -rf "$logs"
mkdir -p "$logs"

# log_exe_name adds the program's name to each report file's name. The
# sized-delete check is off: Chromium inside Qt WebEngine frees objects with
# the wrong size when a web page goes, and AddressSanitizer cannot suppress
# an error by where it happens (in our code the compiler's warning about
# deleting through a base without a virtual destructor covers that fault).
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:exitcode=86:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:new_delete_type_mismatch=0:log_path=$logs/report:log_exe_name=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0:exitcode=87"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=88:log_path=$logs/report:log_exe_name=1"

flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDORNAVEL_WERROR=ON \
  -DDORNAVEL_BUILD_BENCH=OFF -DDORNAVEL_BUILD_FUZZ=OFF \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" "$@"

# Prints the reports written so far; fails when there is one.
show_reports() {
  local reports=("$logs"/*)
  [ -e "${reports[0]}" ] || return 0
  echo
  echo "sanitize: ${#reports[@]} sanitizer report(s):"
  for report in "${reports[@]}"; do
    echo "==== $(basename "$report")"
    cat "$report"
  done
  return 1
}

# The build lists each test program's tests by running it, under the
# sanitizers too.
if ! cmake --build "$build" --parallel "$jobs"; then
  show_reports || true
  exit 1
fi

export QT_QPA_PLATFORM=offscreen
export SANITIZE_BUILD="$build" SANITIZE_JOBS="$jobs"
run_tests() { ctest --test-dir "$SANITIZE_BUILD" --output-on-failure --parallel "$SANITIZE_JOBS" --timeout 1800; }
status=0
./scripts/with-mariadb.sh bash -c "$(declare -f run_tests); run_tests" || status=$?
show_reports || status=1
if [ "$status" -eq 0 ]; then
  echo "sanitize: every test passed with no sanitizer report."
fi
exit "$status"
