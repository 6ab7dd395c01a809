#!/usr/bin/env bash
# Sets up, builds and starts Quorvida from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh quorvida
cd build/bin
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Nessun display disponibile: per avviare Quorvida senza schermo usare" >&2
    echo "    xvfb-run -a -s '-screen 0 1280x800x24' ./quorvida" >&2
    echo "dalla cartella $(pwd)." >&2
    exit 1
fi
exec ./quorvida
