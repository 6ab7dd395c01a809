#!/usr/bin/env bash
# Configures and builds into build/; the program folder is build/bin. With target names as
# arguments builds only those (the start command needs the program alone, not the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build build -j"$(nproc)" "${targets[@]}"
