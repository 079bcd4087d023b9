#!/usr/bin/env bash
# Runs fuzzlauf.sh where a run cannot be made as CI makes it, and checks that it fails with the
# status and the line that name the cause, and that only an input kept is called a finding
# (status 1): a failure of the run's own making is status 2.
# Usage: fuzzlaufnicht.sh <program> <seed folder> <work folder>
set -uo pipefail
programm="$1" saaten="$2" ordner="$3"
hier="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$ordner" && mkdir -p "$ordner/bin" "$ordner/ns" "$ordner/ohne_ns"
name="$(basename "$programm")_nicht"
fehler=0

# <case> <expected status> <expected text of the last line> <command…>
fall() {
  local fall="$1" status="$2" text="$3" rc=0
  shift 3
  "$@" >"$ordner/$fall.log" 2>&1 || rc=$?
  local zeile
  zeile="$(tail -n 1 "$ordner/$fall.log")"
  if [ "$rc" != "$status" ] || [[ "$zeile" != *"$text"* ]]; then
    echo "$fall: status $rc, last line: $zeile"
    echo "  expected status $status and: $text"
    fehler=1
  else
    echo "$fall: $zeile"
  fi
}

# A system that refuses setarch -R (some containers).
printf '#!/bin/sh\necho "setarch: failed to set personality to x86_64: Operation not permitted" >&2\nexit 1\n' \
  >"$ordner/bin/setarch"
chmod +x "$ordner/bin/setarch"
fall ohne_setarch 2 "refuses to run a program without address randomisation (setarch -R: setarch: failed" \
  env PATH="$ordner/bin:$PATH" "$hier/fuzzlauf.sh" "$programm" "$saaten" "$ordner/k" 10 "$name"
fall pruefe_ohne_setarch 2 "the fixed runs of the fuzz targets need it" \
  env PATH="$ordner/bin:$PATH" "$hier/fuzzlauf.sh" pruefe

# The corpus folder cannot be made (a file where its folder would lie): no run, no finding.
: >"$ordner/datei"
fall korpus_unter_datei 2 "no run: " \
  "$hier/fuzzlauf.sh" "$programm" "$saaten" "$ordner/datei/k" 10 "$name"

# The namespace tool gives the namespace but then fails with its own status 1: no finding.
printf '#!/bin/sh\ncase "$*" in *"mount -t tmpfs"*) exit 0 ;; esac\necho "unshare: cannot fork" >&2\nexit 1\n' \
  >"$ordner/ns/unshare"
chmod +x "$ordner/ns/unshare"
fall namensraum_bricht 2 "the run in its own namespace ended with status 1" \
  env PATH="$ordner/ns:$PATH" "$hier/fuzzlauf.sh" "$programm" "$saaten" "$ordner/k" 10 "$name"

# A run folder it cannot empty, left by another user's run: without a namespace (the tool fails),
# run as a third user. Its name is this work folder's own, so that two builds do not meet in /tmp.
printf '#!/bin/sh\nexit 1\n' >"$ordner/ohne_ns/unshare"
chmod 755 "$ordner/ohne_ns" "$ordner/ohne_ns/unshare"
fremd="${name}_$(printf '%s' "$ordner" | cksum | cut -d ' ' -f 1)"
rm -rf "/tmp/rahmex-fuzz-$fremd"
if [ "$(id -u)" = 0 ] && setpriv --reuid=65534 --regid=65534 --clear-groups \
     sh -c 'mkdir -p "$1/alt" && : >"$1/alt/datei" && chmod 755 "$1" "$1/alt"' - "/tmp/rahmex-fuzz-$fremd" 2>/dev/null; then
  fall leeren_nicht 2 "cannot empty /tmp/rahmex-fuzz-$fremd" \
    setpriv --reuid=65533 --regid=65533 --clear-groups env PATH="$ordner/ohne_ns:$PATH" \
    "$hier/fuzzlauf.sh" "$programm" "$saaten" "$ordner/k" 10 "$fremd"
  rm -rf "/tmp/rahmex-fuzz-$fremd"
else
  echo "leeren_nicht: skipped: a run folder of another user needs root to be made"
fi

# An empty seed, which libFuzzer skips without a word.
cp -R "$saaten" "$ordner/saaten"
: >"$ordner/saaten/leer"
n=$(find "$ordner/saaten" -type f | wc -l)
fall leere_saat 2 "read $((n - 1)) of the $n seeds in $ordner/saaten" \
  "$hier/fuzzlauf.sh" "$programm" "$ordner/saaten" "$ordner/k" 10 "$name"

# A target that ends at once, and one that keeps an input as libFuzzer does.
printf '#!/bin/sh\nexit 3\n' >"$ordner/bin/startet_nicht"
printf '#!/bin/sh\nprintf x >fund-crash-0123\nexit 77\n' >"$ordner/bin/fund"
chmod +x "$ordner/bin/startet_nicht" "$ordner/bin/fund"
fall startet_nicht 2 "the fuzzer ended with status 3 and kept no input" \
  "$hier/fuzzlauf.sh" "$ordner/bin/startet_nicht" "$saaten" "$ordner/k" 10 "$name"
fall fund 1 "finding, input kept as $ordner/k-crash-0123" \
  "$hier/fuzzlauf.sh" "$ordner/bin/fund" "$saaten" "$ordner/k" 10 "$name"
[ "$(cat "$ordner/k-crash-0123" 2>/dev/null)" = x ] || { echo "fund: the input was not kept"; fehler=1; }

# The run itself, for the contrast: every seed read.
fall lauf 0 "stat::peak_rss_mb" "$hier/fuzzlauf.sh" "$programm" "$saaten" "$ordner/k" 10 "$name"
exit $fehler
