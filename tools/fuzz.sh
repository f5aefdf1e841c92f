#!/usr/bin/env bash
# Fuzzes the INI editor (app/platform/profile_text) with libFuzzer under AddressSanitizer
# and UBSan for a bounded time, checking the properties of tests/fuzz/profile_text_properties.
#   bash tools/fuzz.sh [seconds]   (default 60)
# The seeds in tests/fuzz/corpus are read, never changed; what the run learns goes to
# build-fuzz/corpus, and a failing input to build-fuzz/crash-*. Exits non-zero on a failure.
set -euo pipefail

seconds=${1:-60}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

bash tools/install-missing.sh clang libclang-rt-14-dev

out=build-fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I. \
  app/platform/profile_text.cpp tests/fuzz/profile_text_properties.cpp tests/fuzz/profile_text_fuzzer.cpp \
  -o "$out/profile_text_fuzzer"

"$out/profile_text_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict=tests/fuzz/profile_text.dict -artifact_prefix="$out/" -print_final_stats=1 \
  "$out/corpus" tests/fuzz/corpus
