#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
set -euo pipefail
WURZEL="$(cd "$(dirname "$0")" && pwd)"
. "$WURZEL/scripts/pakete.sh"
pakete_installieren
projekt_bauen "$WURZEL/build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$WURZEL/build" --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
