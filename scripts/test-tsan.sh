#!/usr/bin/env bash
# Builds the core tests with ThreadSanitizer in build-tsan and runs them; exits non-zero on any
# failure or data race reported (docs/sanitizers.md says why the Qt tests are left out). The core
# holds the code the window's threads share: the journal read on a worker, its search on threads
# of its own, the texts its entries share.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/build-tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIBYLON_BUILD_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
      -DCMAKE_C_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" "${launcher[@]}"
cmake --build "$root/build-tsan" -j "$(nproc)" --target core_tests
# A race ends the test that ran into it with a non-zero exit.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
"$root/build-tsan/tests/core_tests" --gtest_brief=1
