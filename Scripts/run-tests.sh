#!/usr/bin/env bash
# Builds and runs every test, in the normal build and in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash Scripts/install-deps.sh
Jobs=$(nproc)
for Preset in default sanitize; do
	cmake --preset "$Preset" >/dev/null
	cmake --build --preset "$Preset" -j "$Jobs"
	ctest --preset "$Preset" -j "$Jobs"
done
