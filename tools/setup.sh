#!/usr/bin/env bash
# Installs what building, running and testing Quorvida need on Debian 12 (run as root).
set -euo pipefail
packages=(
    cmake g++ make clang
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-svg-dev libqt6svg6 libgl1-mesa-dev
    fonts-liberation fonts-dejavu-core qt6-translations-l10n
    poppler-utils xvfb xauth openbox libreoffice-calc-nogui xdg-utils
    # Printing: libcups to hand jobs to the print system and hear its answer; the print server,
    # its client commands, filters and generic PostScript driver, and ghostscript, for the tests'
    # own print server and for reading back what its queues print.
    libcups2-dev cups cups-client cups-filters ghostscript
    # The Italian locale, for the tests run in it.
    locales
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! locale -a 2>/dev/null | grep -qix 'it_IT.utf8'; then
    sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen || echo 'it_IT.UTF-8 UTF-8' >>/etc/locale.gen
    locale-gen >/dev/null
fi
