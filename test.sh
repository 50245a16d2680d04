#!/bin/bash
# Installs what is missing, checks the formatting, and runs every test: on an optimised build, which stays in build/,
# and again under ASan and UBSan. Needs no display, sound card or network.
set -euo pipefail
cd "$(dirname "$0")"

step() { echo "== [$((SECONDS / 60)):$(printf %02d $((SECONDS % 60)))] $*"; }
run_tests() { ctest --parallel "$(nproc)" --output-on-failure --no-tests=error --progress "$@"; }

tools/packages.sh --tests
unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

step "Checking the formatting"
find engine Classes server shell tests \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run --Werror

step "Building"
cmake --preset release --log-level=WARNING -DTUMBLEDASH_TESTS=ON >/dev/null
cmake --build build

step "Testing"
run_tests --test-dir build

step "Building with sanitizers"
cmake --preset sanitize --log-level=WARNING >/dev/null
cmake --build build-sanitize

step "Testing with sanitizers"
run_tests --test-dir build-sanitize

step "All tests passed"
