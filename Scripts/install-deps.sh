#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing.
set -euo pipefail
Packages=(cmake g++ make pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev libbullet-dev librecast-dev nlohmann-json3-dev)
Missing=()
for Package in "${Packages[@]}"; do
	dpkg -s "$Package" >/dev/null 2>&1 || Missing+=("$Package")
done
[ ${#Missing[@]} -eq 0 ] && exit 0
Sudo=""
[ "$(id -u)" -eq 0 ] || Sudo="sudo"
$Sudo apt-get update -qq
$Sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${Missing[@]}"
