#!/usr/bin/env bash
# Installs what building, running and testing TenvoraNx needs, when it is missing.
set -euo pipefail
pkgs=(g++ make cmake pkg-config qt6-base-dev libgl-dev qtkeychain-qt6-dev libgtest-dev libgmock-dev
      libbenchmark-dev libgif-dev libzip-dev fonts-liberation xvfb xauth
      cups printer-driver-cups-pdf poppler-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
