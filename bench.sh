#!/bin/bash
# Measures the game's speed and memory, each beside its target. Run it on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")"

tools/packages.sh --tests
cmake --preset release --log-level=WARNING -DTUMBLEDASH_TESTS=ON >/dev/null
cmake --build build --target assets bench bench_bare

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
read -r frame_ms launch_s peak_mb < <(build/bench_bare "$(date +%s.%N)")
build/bench "$(date +%s.%N)" "$frame_ms" "$launch_s" "$peak_mb"
