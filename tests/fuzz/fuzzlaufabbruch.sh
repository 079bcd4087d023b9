#!/usr/bin/env bash
# Kills runs of fuzzlauf.sh (SIGKILL) while their fuzzer runs: the script, the fuzzer, the whole
# process group; with the namespace the system gives and with none (the tool refuses). Each
# time every process of the run ends (its output reaches its end), the status is no finding's,
# nothing of the run is left in /tmp or /dev/shm, and a following run of the same name starts at
# once (no lock held) and passes.
# Usage: fuzzlaufabbruch.sh <program> <seed folder> <work folder>
set -uo pipefail
programm="$1" saaten="$2" ordner="$3"
hier="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$ordner" && mkdir -p "$ordner/bin" "$ordner/ohne"
# A name of this work folder's own: where a machine gives no namespace, runs of one name share
# a folder, and this test looks at what is left of it beside another build's.
name="$(basename "$programm")_abbruch_$(printf '%s' "$ordner" | cksum | cut -d' ' -f1)"
fehler=0

# A fuzzer that says its process number (as this system counts them) and waits to be killed.
printf '#!/bin/sh\nread -r nummer rest </proc/self/stat\necho "bereit $nummer"\nexec sleep infinity\n' \
  >"$ordner/bin/wartet"
printf '#!/bin/sh\necho "unshare: unshare failed: Operation not permitted" >&2\nexit 1\n' >"$ordner/ohne/unshare"
chmod +x "$ordner/bin/wartet" "$ordner/ohne/unshare"

reste() { ls -d "/tmp/rahmex-fuzz-$name"* "/dev/shm/rahmex-fuzz-$name"* 2>/dev/null; }

# <namespace: mit|ohne> <what is killed: skript|fuzzer|gruppe>
fall() {
  local pfad="$PATH" fall="$1_$2" nummer="" zeile rc=0
  [ "$1" = mit ] || pfad="$ordner/ohne:$PATH"
  rm -f "$ordner/aus"
  mkfifo "$ordner/aus"
  # A process group of the run's own (job control), as CI's step gives it.
  set -m
  PATH="$pfad" "$hier/fuzzlauf.sh" "$ordner/bin/wartet" "$saaten" "$ordner/k" 10 "$name" >"$ordner/aus" 2>&1 &
  local lauf=$!
  set +m
  exec 3<"$ordner/aus"
  while IFS= read -r zeile <&3; do
    echo "$zeile" >>"$ordner/$fall.log"
    if [[ "$zeile" == "bereit "* ]]; then
      nummer="${zeile#bereit }"
      break
    fi
  done
  if [ -z "$nummer" ]; then
    echo "$fall: the fuzzer did not start"
    cat "$ordner/$fall.log"
    fehler=1
    exec 3<&-
    wait $lauf
    return
  fi
  case "$2" in
    skript) kill -KILL $lauf ;;
    fuzzer) kill -KILL "$nummer" ;;
    gruppe) kill -KILL -- -$lauf ;;
  esac
  # The end of the output: no process of the run holds it any more.
  cat <&3 >>"$ordner/$fall.log"
  exec 3<&-
  wait $lauf 2>/dev/null || rc=$?
  local falsch=""
  [ "$rc" != 0 ] && [ "$rc" != 1 ] || falsch="status $rc"
  [ -z "$(reste)" ] || falsch="${falsch:+$falsch, }left behind: $(reste | tr '\n' ' ')"
  # The next run: no wait, every seed read.
  if ! PATH="$pfad" "$hier/fuzzlauf.sh" "$programm" "$saaten" "$ordner/k" 10 "$name" >"$ordner/$fall.danach.log" 2>&1; then
    falsch="${falsch:+$falsch, }the next run failed: $(tail -n 1 "$ordner/$fall.danach.log")"
  fi
  ! grep -q "waiting for another run" "$ordner/$fall.danach.log" || falsch="${falsch:+$falsch, }the next run waited"
  [ -z "$(reste)" ] || falsch="${falsch:+$falsch, }the next run left: $(reste | tr '\n' ' ')"
  if [ -n "$falsch" ]; then
    echo "$fall: $falsch"
    tail -n 5 "$ordner/$fall.log"
    fehler=1
  else
    echo "$fall: status $rc, nothing left, the next run passes ($(head -n 1 "$ordner/$fall.log"))"
  fi
}

for ns in mit ohne; do
  for opfer in skript fuzzer gruppe; do
    fall $ns $opfer
  done
done
exit $fehler
