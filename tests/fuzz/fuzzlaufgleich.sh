#!/usr/bin/env bash
# Runs a fuzz target twice as CI does (fuzzlauf.sh) and compares the runs: the same corpus
# written, byte for byte, and the same coverage, features and corpus size after the seeds and
# at the end. It runs under a name of its own, beside a run of CI.
# Usage: fuzzlaufgleich.sh <program> <seed folder> <work folder> <runs>
set -euo pipefail
programm="$1" saaten="$2" ordner="$3" laeufe="$4"
hier="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$ordner" && mkdir -p "$ordner"
for n in 1 2; do
  if ! "$hier/fuzzlauf.sh" "$programm" "$saaten" "$ordner/korpus$n" "$laeufe" "$(basename "$programm")_gleich" >"$ordner/lauf$n.log" 2>&1; then
    tail -n 30 "$ordner/lauf$n.log"
    echo "run $n of $(basename "$programm") failed"
    exit 1
  fi
  # The lines of the seeds' end and the run's end, without speed and memory.
  grep -aE '^#[0-9]+[[:space:]]+(INITED|DONE)' "$ordner/lauf$n.log" | sed -E 's/ (exec\/s|rss):.*//' >"$ordner/stand$n"
  grep -aE '^stat::(number_of_executed_units|new_units_added):' "$ordner/lauf$n.log" >>"$ordner/stand$n"
done
if ! diff "$ordner/stand1" "$ordner/stand2" || ! diff -r "$ordner/korpus1" "$ordner/korpus2" >/dev/null; then
  echo "two runs of $(basename "$programm") from the same seeds differ"
  exit 1
fi
echo "$(basename "$programm"): two runs alike, $(ls "$ordner/korpus1" | wc -l) inputs kept"
cat "$ordner/stand1"
