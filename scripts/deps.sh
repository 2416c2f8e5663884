#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, run and be tested,
# those that are missing only.
set -euo pipefail
pakete=(cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
        libgtest-dev libgmock-dev libbenchmark-dev
        libncurses-dev libsdl2-dev libfreetype-dev libpng-dev fonts-wine tmux)
fehlen=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlen+=("$p")
done
if [ ${#fehlen[@]} -gt 0 ]; then
  echo "Installing: ${fehlen[*]}"
  als_root=()
  [ "$(id -u)" -eq 0 ] || als_root=(sudo)
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlen[@]}" >/dev/null
fi
