#!/bin/bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/packages.sh
echo "== Building (the first time takes a few minutes)"
cmake --preset release --log-level=WARNING -DTUMBLEDASH_TESTS=OFF >/dev/null
cmake --build build
exec build/tumbledash
