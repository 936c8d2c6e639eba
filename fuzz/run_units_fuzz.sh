#!/bin/sh
# Builds the units parser fuzz target with clang and runs it for a bounded
# time (default 60 s): ./fuzz/run_units_fuzz.sh [seconds] [build dir]
set -eu
seconds=${1:-60}
build=${2:-/tmp/haldemor-fuzz}
source=$(cd "$(dirname "$0")/.." && pwd)
CC=clang CXX=clang++ cmake -S "$source" -B "$build" -G Ninja -DHALDEMOR_BUILD_FUZZ=ON \
  -DHALDEMOR_BUILD_BENCH=OFF -DHALDEMOR_SANITIZE=address,undefined >/dev/null
cmake --build "$build" --target fuzz_WyUnitsParseFuzz
corpus="$build/corpus_units"
mkdir -p "$corpus"
for seed in "1'6\"" "1'6 1/2\"" "1'-3/4\"" "1 1/2" "3/2" "1e+-3" ".5" "0x1F" "  -+3.5 m" "1 2 1/2" \
  "45d30'15\"" "N 45d E" "100g" "-1.5r" "@1'6,2" "(1,2,3)" "5<90<45" "#1 2" "_green" "0x1;0x2" \
  "1e309" "-1e309" "1e400r" "1e9999g" "1.79e308d1.7e308'" "1e308'" "5<90<1e309"; do
  printf '\001%s' "$seed" > "$corpus/$(printf '%s' "$seed" | md5sum | cut -c1-12)"
done
"$build/bin/fuzz_WyUnitsParseFuzz" -max_total_time="$seconds" -max_len=256 "$corpus"
