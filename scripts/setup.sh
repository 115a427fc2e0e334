#!/usr/bin/env bash
# Installs what the build needs on a Debian or Ubuntu machine, when it is missing.
set -euo pipefail
packages=(cmake g++ make locales fonts-dejavu-core fonts-dejavu-extra fonts-droid-fallback qt6-base-dev qt6-svg-dev libgl1-mesa-dev libgtest-dev libbenchmark-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
