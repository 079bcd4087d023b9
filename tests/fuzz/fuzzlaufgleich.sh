#!/usr/bin/env bash
# Runs a fuzz target as CI does (fuzzlauf.sh) more than once and compares the runs with the
# first: the same corpus written, byte for byte, and the same coverage, features and corpus size
# after the seeds and at the end; each run in a private folder of another name. With "orte" the
# second run takes copies of the program (with its libraries) and of the seeds at a path of
# another length and writes its corpus there, with a $TMPDIR of another length: where the clone
# lies changes nothing. With "zugleich" two runs of the same name run at the same time. Each
# mode runs under a name of its own, beside a run of CI and beside the other modes.
# Usage: fuzzlaufgleich.sh <program> <seed folder> <work folder> <runs> [orte|zugleich]
set -euo pipefail
programm="$1" saaten="$2" ordner="$3" laeufe="$4" art="${5:-gleich}"
hier="$(cd "$(dirname "$0")" && pwd)"
name="$(basename "$programm")_$art"
rm -rf "$ordner" && mkdir -p "$ordner"

# <n> <program> <seed folder> <corpus folder>: run n, its log in lauf<n>.log.
laufe() {
  if ! "$hier/fuzzlauf.sh" "$2" "$3" "$4" "$laeufe" "$name" >>"$ordner/lauf$1.log" 2>&1; then
    tail -n 30 "$ordner/lauf$1.log"
    echo "run $1 of $(basename "$programm") failed"
    return 1
  fi
}

n=2
case "$art" in
  gleich)
    laufe 1 "$programm" "$saaten" "$ordner/korpus1"
    laufe 2 "$programm" "$saaten" "$ordner/korpus2"
    ;;
  orte)
    # A temporary folder of another length than the first run's.
    anderswo="$(mktemp -d --tmpdir fuzzlaufgleich-XXXXXXXXXX)"
    trap 'rm -rf "$anderswo"' EXIT
    for m in 1 2; do
      ort="$ordner/$m"
      [ $m = 1 ] || ort="$ordner/ein/viel/laengerer/pfad/zu/dem/programm/den/saaten/und/dem/korpus/des/zweiten/laufs"
      mkdir -p "$ort/bin"
      cp "$programm" "$(dirname "$programm")"/lib*.so* "$ort/bin/"
      cp -R "$saaten" "$ort/saaten"
      [ $m = 1 ] || export TMPDIR="$anderswo"
      laufe $m "$ort/bin/$(basename "$programm")" "$ort/saaten" "$ort/korpus"
      ln -s "$ort/korpus" "$ordner/korpus$m"
    done
    ;;
  zugleich)
    laufe 1 "$programm" "$saaten" "$ordner/korpus1"
    fehler=0
    laufe 2 "$programm" "$saaten" "$ordner/korpus2" & zwei=$!
    laufe 3 "$programm" "$saaten" "$ordner/korpus3" & drei=$!
    wait $zwei || fehler=1
    wait $drei || fehler=1
    [ $fehler = 0 ] || exit 1
    n=3
    ;;
esac

# The lines of the seeds' end and the run's end, without speed and memory; the run folders
# differ and their paths are of one length.
laufordner() { LC_ALL=C sed -n 's/^fuzzlauf.sh: [^:]*: run folder //p' "$ordner/lauf$1.log"; }
for m in $(seq 1 $n); do
  if [ $m != 1 ] && { [ "$(laufordner $m)" = "$(laufordner 1)" ] ||
    [ "$(laufordner $m | wc -c)" != "$(laufordner 1 | wc -c)" ]; }; then
    echo "run $m of $(basename "$programm") ran in $(laufordner $m), run 1 in $(laufordner 1)"
    exit 1
  fi
  grep -aE '^#[0-9]+[[:space:]]+(INITED|DONE)' "$ordner/lauf$m.log" | sed -E 's/ (exec\/s|rss):.*//' >"$ordner/stand$m"
  grep -aE '^stat::(number_of_executed_units|new_units_added):' "$ordner/lauf$m.log" >>"$ordner/stand$m"
  if [ $m != 1 ] && { ! diff "$ordner/stand1" "$ordner/stand$m" || ! diff -r "$ordner/korpus1/" "$ordner/korpus$m/" >/dev/null; }; then
    echo "run $m of $(basename "$programm") differs from run 1 (same seeds)"
    exit 1
  fi
done
echo "$(basename "$programm"): $n runs alike, $(ls "$ordner/korpus1/" | wc -l) inputs kept"
cat "$ordner/stand1"
