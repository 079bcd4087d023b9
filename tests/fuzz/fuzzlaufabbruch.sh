#!/usr/bin/env bash
# Kills runs of fuzzlauf.sh (SIGKILL) while their fuzzer runs: the script, the fuzzer, the whole
# process group. Each time every process of the run ends (its output reaches its end), the status
# is no finding's, nothing of the run is left (its private folder, its scratch folder), and a
# following run of the same name passes.
# Usage: fuzzlaufabbruch.sh <program> <seed folder> <work folder>
set -uo pipefail
programm="$1" saaten="$2" ordner="$3"
hier="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$ordner" && mkdir -p "$ordner/bin"
name="$(basename "$programm")_abbruch"
fehler=0

# A fuzzer that says where it runs (its private folder), its scratch folder and its process
# number (as this system counts them), and waits to be killed.
cat >"$ordner/bin/wartet" <<'EOF'
#!/bin/sh
echo "privat $(pwd -P)"
echo "arbeit $(readlink -f arbeit)"
read -r nummer rest </proc/self/stat
echo "bereit $nummer"
exec sleep infinity
EOF
chmod +x "$ordner/bin/wartet"

# What is left of the run named in <log>: its private folder, its scratch folder.
reste() {
  local f
  for f in $(LC_ALL=C sed -n 's/^\(privat\|arbeit\) //p' "$1"); do
    [ ! -e "$f" ] || echo "$f"
  done
}

# <what is killed: skript|fuzzer|gruppe>
fall() {
  local fall="$1" nummer="" zeile rc=0
  rm -f "$ordner/aus"
  mkfifo "$ordner/aus"
  # A process group of the run's own (job control), as CI's step gives it.
  set -m
  "$hier/fuzzlauf.sh" "$ordner/bin/wartet" "$saaten" "$ordner/k" 10 "$name" >"$ordner/aus" 2>&1 &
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
  case "$fall" in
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
  [ -z "$(reste "$ordner/$fall.log")" ] || falsch="${falsch:+$falsch, }left behind: $(reste "$ordner/$fall.log" | tr '\n' ' ')"
  # The next run: every seed read.
  if ! "$hier/fuzzlauf.sh" "$programm" "$saaten" "$ordner/k" 10 "$name" >"$ordner/$fall.danach.log" 2>&1; then
    falsch="${falsch:+$falsch, }the next run failed: $(tail -n 1 "$ordner/$fall.danach.log")"
  fi
  if [ -n "$falsch" ]; then
    echo "$fall: $falsch"
    tail -n 5 "$ordner/$fall.log"
    fehler=1
  else
    echo "$fall: status $rc, nothing left, the next run passes ($(head -n 1 "$ordner/$fall.log"))"
  fi
}

for opfer in skript fuzzer gruppe; do
  fall $opfer
done
exit $fehler
