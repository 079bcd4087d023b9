#!/usr/bin/env bash
# The window-manager level of the GUI tests: one virtual X server (Xvfb, 1600 x 1000) with the
# window manager openbox for all its tests; a test of a smaller screen has one of its own.
#   wm.sh start ORDNER [BxH]    starts both on a free display, its screen B x H pixels (1600x1000);
#                               ORDNER keeps the display and the pids
#   wm.sh stop ORDNER           ends them
#   wm.sh lauf ORDNER PROG ...  runs PROG on that display on Qt's xcb platform
set -u
aktion="${1:?start, stop or lauf}"
ordner="${2:?folder}"
shift 2

# Ends the process of the pid file $1 if it is still the program $2 started here.
beende() {
  local datei="$ordner/$1" pid
  [ -f "$datei" ] || return 0
  pid=$(cat "$datei")
  if [ -r "/proc/$pid/cmdline" ] && tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q "$2"; then
    kill "$pid" 2>/dev/null
    kill -CONT "$pid" 2>/dev/null   # a window manager a test left held
    # Gone once it is no process or a zombie its parent has yet to reap.
    for _ in $(seq 100); do
      [ -r "/proc/$pid/stat" ] && [ "$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)" != Z ] || break
      sleep 0.05
    done
  fi
  rm -f "$datei"
}

case "$aktion" in
start)
  schirm="${1:-1600x1000}"
  mkdir -p "$ordner"
  beende wm.pid openbox
  beende x.pid Xvfb
  command -v Xvfb >/dev/null || { echo "Xvfb is missing (package xvfb)"; exit 1; }
  command -v openbox >/dev/null || { echo "openbox is missing (package openbox)"; exit 1; }
  # Xvfb picks a free display and writes its number once it accepts connections.
  exec 3> >(cat >"$ordner/anzeige.neu")
  Xvfb -displayfd 3 -screen 0 "${schirm}x24" -nolisten tcp -noreset >"$ordner/x.log" 2>&1 3>&3 &
  echo $! >"$ordner/x.pid"
  exec 3>&-
  for _ in $(seq 200); do
    [ -s "$ordner/anzeige.neu" ] && break
    kill -0 "$(cat "$ordner/x.pid")" 2>/dev/null || break
    sleep 0.1
  done
  if ! [ -s "$ordner/anzeige.neu" ]; then
    echo "Xvfb did not start:"; cat "$ordner/x.log"; beende x.pid Xvfb; exit 1
  fi
  anzeige=":$(tr -d '\n' <"$ordner/anzeige.neu")"
  mv "$ordner/anzeige.neu" "$ordner/anzeige"
  DISPLAY="$anzeige" openbox --sm-disable >"$ordner/wm.log" 2>&1 &
  echo $! >"$ordner/wm.pid"
  # The window manager is ready once it names itself on the root window.
  for _ in $(seq 200); do
    DISPLAY="$anzeige" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && {
      echo "X server $anzeige with openbox"; exit 0; }
    kill -0 "$(cat "$ordner/wm.pid")" 2>/dev/null || break
    sleep 0.1
  done
  echo "openbox did not start:"; cat "$ordner/wm.log"
  beende wm.pid openbox; beende x.pid Xvfb; exit 1
  ;;
stop)
  beende wm.pid openbox
  beende x.pid Xvfb
  rm -f "$ordner/anzeige"
  ;;
lauf)
  [ -s "$ordner/anzeige" ] || { echo "no X server of the wm level runs (wm.sh start)"; exit 1; }
  export DISPLAY=":$(cat "$ordner/anzeige")" QT_QPA_PLATFORM=xcb
  # The window manager's process, for tests that hold it as a busy machine does.
  export PROJEKT_WM_PID="$(cat "$ordner/wm.pid" 2>/dev/null)"
  unset WAYLAND_DISPLAY
  exec "$@"
  ;;
*)
  echo "unknown: $aktion"; exit 2 ;;
esac
