#!/usr/bin/env bash
# Installs what is missing, builds the suite, prepares the working directory
# (the programs, modelle/, daten/, REP/, the fonts) and starts `main` in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
cmake --build build --target workdir >/dev/null
cd build/work
exec ./main "$@"
