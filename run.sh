#!/usr/bin/env bash
# Installs what is missing, builds and starts the frame program.
set -euo pipefail
WURZEL="$(cd "$(dirname "$0")" && pwd)"
. "$WURZEL/scripts/pakete.sh"
pakete_installieren
projekt_bauen "$WURZEL/build"
if [ ! -x "$WURZEL/build/bin/rahmex" ]; then
  echo "Built the libraries; the program rahmex is not there yet."
  exit 0
fi
exec "$WURZEL/build/bin/rahmex" "$@"
