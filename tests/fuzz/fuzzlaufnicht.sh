#!/usr/bin/env bash
# Runs fuzzlauf.sh where a run cannot be made as CI makes it, and checks that it fails with the
# status and the line that name the cause, and that only an input kept is called a finding
# (status 1): a failure of the run's own making is status 2.
# With "fremd", only the run folders another user's run left, which a third user can neither
# empty, write in nor remove; they need root to be made, and without it the cases are skipped
# (status 77).
# Usage: fuzzlaufnicht.sh <program> <seed folder> <work folder> [fremd]
set -uo pipefail
programm="$1" saaten="$2" ordner="$3" art="${4:-}"
hier="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$ordner" && mkdir -p "$ordner/bin" "$ordner/ns" "$ordner/ohne_ns"
name="$(basename "$programm")_nicht"
fehler=0

# <case> <expected status> <expected text of the last line> <command…>
fall() {
  local fall="$1" status="$2" text="$3" rc=0
  shift 3
  # Through a pipe, which ends when no process of the run holds the output any more: the keeper
  # of a shared run folder holds it until it has removed what it could.
  "$@" 2>&1 | cat >"$ordner/$fall.log"
  rc=${PIPESTATUS[0]}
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

if [ "$art" = fremd ]; then
  # Run folders left by another user's run (user 65534), used without a namespace (the tool
  # fails) by a third user (65533). Their names are this work folder's own, so that two builds do
  # not meet in /tmp.
  printf '#!/bin/sh\nexit 1\n' >"$ordner/ohne_ns/unshare"
  chmod 755 "$ordner" "$ordner/ohne_ns" "$ordner/ohne_ns/unshare"
  fremd="${name}_$(printf '%s' "$ordner" | cksum | cut -d ' ' -f 1)"
  # <name> <mode> [alt]: the folder of that name left with that mode, empty or holding alt/datei.
  hinterlassen() {
    rm -rf "/tmp/rahmex-fuzz-$1"
    setpriv --reuid=65534 --regid=65534 --clear-groups sh -c 'mkdir "$1" &&
      { [ -z "$3" ] || { mkdir "$1/alt" && : >"$1/alt/datei" && chmod 755 "$1/alt"; }; } && chmod "$2" "$1"' \
      - "/tmp/rahmex-fuzz-$1" "$2" "${3:-}" 2>/dev/null
  }
  als_dritter() { setpriv --reuid=65533 --regid=65533 --clear-groups env PATH="$ordner/ohne_ns:$PATH" "$@"; }
  if [ "$(id -u)" != 0 ] || ! hinterlassen "$fremd" 755 alt; then
    rm -rf "/tmp/rahmex-fuzz-$fremd" 2>/dev/null
    echo "skipped: a run folder of another user needs root to be made, and a user to switch to"
    exit 77
  fi
  fall leeren_nicht 2 "cannot empty /tmp/rahmex-fuzz-$fremd" \
    als_dritter "$hier/fuzzlauf.sh" "$programm" "$saaten" "$ordner/k" 10 "$fremd"
  # The third user's own seed, corpus folder and a target that reads the seed as libFuzzer says.
  mkdir -p "$ordner/dritter/saaten" "$ordner/dritter/bin"
  cp "$(find "$saaten" -type f | LC_ALL=C sort | head -n 1)" "$ordner/dritter/saaten/saat"
  printf '#!/bin/sh\necho "INFO: seed corpus: files: 1"\n' >"$ordner/dritter/bin/liest"
  chmod -R u=rwX,go=rX "$ordner/dritter"
  chmod 755 "$ordner/dritter/bin/liest"
  chown -R 65533:65533 "$ordner/dritter"
  # An empty folder the third user cannot write in: no run.
  hinterlassen "${fremd}_leer" 755
  fall leer_fremd 2 "cannot write in /tmp/rahmex-fuzz-${fremd}_leer" \
    als_dritter "$hier/fuzzlauf.sh" "$ordner/dritter/bin/liest" "$ordner/dritter/saaten" "$ordner/dritter/k" 10 \
    "${fremd}_leer"
  # An open one: the run is made in it, and the folder is not removed.
  hinterlassen "${fremd}_offen" 777
  fall offen_fremd 2 "cannot remove /tmp/rahmex-fuzz-${fremd}_offen" \
    als_dritter "$hier/fuzzlauf.sh" "$ordner/dritter/bin/liest" "$ordner/dritter/saaten" "$ordner/dritter/k" 10 \
    "${fremd}_offen"
  for f in "$fremd" "${fremd}_leer" "${fremd}_offen"; do rm -rf "/tmp/rahmex-fuzz-$f" "/dev/shm/rahmex-fuzz-$f"; done
  exit $fehler
fi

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
