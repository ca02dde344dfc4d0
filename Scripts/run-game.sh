#!/usr/bin/env bash
# Builds the headless game and runs it; arguments go to the program (for example -MaxSeconds=2).
set -euo pipefail
cd "$(dirname "$0")/.."
bash Scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target KRAGame
exec build/default/Engine/Launch/KRAGame "$@"
