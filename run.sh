#!/usr/bin/env bash
# Installs what is missing, builds and starts the frame program with the example model
# (or with the model files given as arguments).
set -euo pipefail
WURZEL="$(cd "$(dirname "$0")" && pwd)"
. "$WURZEL/scripts/pakete.sh"
pakete_installieren
projekt_bauen "$WURZEL/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Rahmex is built ($WURZEL/build/bin/rahmex), but it needs a graphical display and none is"
  echo "available here (DISPLAY and WAYLAND_DISPLAY are not set). Run ./run.sh in a desktop session"
  echo "or over 'ssh -X'."
  exit 1
fi
if [ "$#" -eq 0 ]; then
  set -- "$WURZEL/build/examples/Stahlrahmen.rxm"
fi
exec "$WURZEL/build/bin/rahmex" "$@"
