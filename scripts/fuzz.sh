#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) and runs one.
#
#   bash scripts/fuzz.sh                      # lists the targets
#   bash scripts/fuzz.sh fuzz_rtf_reader      # 10 million runs
#   bash scripts/fuzz.sh fuzz_rtf_reader 5000000 -jobs=2 -workers=2   # runs per job, then libFuzzer options
#
# The corpus grows in build/fuzz/corpus/<target>/, seeded from fuzz/seeds/<name>/ (the target without "fuzz_"); the dictionary
# fuzz/<name>.dict is used when present. An input that makes the target fail is written to
# build/fuzz/artifacts/<target>/: copy it into tests/fixtures/fuzz/<name>/ with a name that says
# what it is, mend the reader, and the ordinary tests replay it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "Installing clang and its fuzzer runtime"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi
bash scripts/deps.sh

build=build/fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTNX_BUILD_FUZZ=ON -DTNX_BUILD_TESTS=OFF -DTNX_WERROR=OFF >/dev/null

targets=$(sed -n 's/^tnx_fuzz_target(\([a-z_0-9]*\) .*/\1/p' fuzz/CMakeLists.txt)
if [ $# -eq 0 ]; then
  echo "Fuzz targets:"; echo "$targets"
  exit 0
fi
target=$1; shift
runs=${1:-10000000}; [ $# -gt 0 ] && shift
if ! grep -qx "$target" <<<"$targets"; then
  echo "No fuzz target $target; the targets are:"; echo "$targets"; exit 2
fi

cmake --build "$build" --target "$target" -j "${TNX_FUZZ_BUILD_JOBS:-3}"
root=$PWD
corpus=$root/$build/corpus/$target
artifacts=$root/$build/artifacts/$target
logs=$root/$build/logs/$target
mkdir -p "$corpus" "$artifacts" "$logs"
name=${target#fuzz_}
[ -d "fuzz/seeds/$name" ] && cp -n fuzz/seeds/"$name"/* "$corpus"/ 2>/dev/null || true
[ -d "tests/fixtures/fuzz/$name" ] && cp -n tests/fixtures/fuzz/"$name"/* "$corpus"/ 2>/dev/null || true
dict=()
[ -f "fuzz/$name.dict" ] && dict=(-dict="$root/fuzz/$name.dict")

# The readers decode every field into a fresh string: most of a run is the allocator. Recording
# each allocation's stack and filling fresh blocks cost a third of it and find nothing of their own;
# a failing input is replayed with the full options (ASAN_OPTIONS=abort_on_error=1) for its report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:malloc_context_size=0:max_malloc_fill_size=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
# With -jobs=N each job makes the given number of runs and writes fuzz-<job>.log into the logs folder.
cd "$logs"
exec "$root/$build/$target" -runs="$runs" -artifact_prefix="$artifacts/" -print_final_stats=1 "${dict[@]}" "$@" "$corpus"
