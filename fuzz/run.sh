#!/bin/bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (the library instrumented for coverage too) and
# runs each for a bounded time.
#   fuzz/run.sh [seconds per target, default 60] [build folder, default build-fuzz]
set -euo pipefail
seconds="${1:-60}"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${2:-$source_dir/build-fuzz}"

# Tests stay configured: some targets link the host fakes of tests/host.
CC=clang CXX=clang++ cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DHALDEMOR_BUILD_FUZZ=ON -DHALDEMOR_BUILD_TESTS=ON -DHALDEMOR_BUILD_BENCH=OFF \
  -DHALDEMOR_SANITIZE=address,undefined -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
targets=()
for src in "$source_dir"/fuzz/*.cpp; do
  targets+=("fuzz_$(basename "$src" .cpp)")
done
cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Short allocation stacks: recording 30 frames for every allocation costs a
# tenth of the DXF reader's runs; run a finding again for the full stacks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=2}"
for name in "${targets[@]}"; do
  target="$build_dir/bin/$name"
  corpus="$build_dir/corpus/$name"
  mkdir -p "$corpus"
  # Checked-in seeds, where a target has them, are read but never written.
  dirs=("$corpus")
  seeds="$source_dir/fuzz/seeds/${name#fuzz_}"
  if [ -d "$seeds" ]; then
    dirs+=("$seeds")
  fi
  echo "== $name for ${seconds}s"
  # Without the entropic schedule: its bookkeeping of the features of a
  # library this size costs more than the targets (287 against 1 304 runs a
  # second of the DXF reader).
  "$target" -entropic=0 -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "${dirs[@]}"
done
