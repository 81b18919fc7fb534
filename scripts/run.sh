#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the practice data folder, or
# with --empty in an empty data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTNX_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
root=$(pwd)
# --empty: a data folder with nothing in it (made afresh each time), where a new user creates
# a league from nothing.
if [ "${1:-}" = "--empty" ]; then
  shift
  empty="$root/build/empty"
  rm -rf -- "$empty"
  mkdir -p "$empty"
  cd "$empty"
  exec "$root/build/release/TenvoraNx" "$@"
fi
practice="$root/build/practice"
if [ ! -d "$practice" ]; then
  mkdir -p "$practice"
  cp -r "$root/data/practice/." "$practice/" 2>/dev/null || true
fi
cd "$practice"
exec "$root/build/release/TenvoraNx" "$@"
