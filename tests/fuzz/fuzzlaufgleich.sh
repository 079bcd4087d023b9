#!/usr/bin/env bash
# Runs a fuzz target twice as CI does (fuzzlauf.sh) and compares the runs: the same corpus
# written, byte for byte, and the same coverage, features and corpus size after the seeds and
# at the end. With "orte" the runs take copies of the program (with its libraries) and of the
# seeds at two paths of different length and write their corpora there: where the clone lies
# changes nothing. Each mode runs under a name of its own, beside a run of CI and beside the
# other mode.
# Usage: fuzzlaufgleich.sh <program> <seed folder> <work folder> <runs> [orte]
set -euo pipefail
programm="$1" saaten="$2" ordner="$3" laeufe="$4" art="${5:-gleich}"
hier="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$ordner" && mkdir -p "$ordner"
for n in 1 2; do
  lauf="$programm" saat="$saaten" korpus="$ordner/korpus$n"
  if [ "$art" = orte ]; then
    ort="$ordner/$n"
    [ $n = 1 ] || ort="$ordner/ein/viel/laengerer/pfad/zu/dem/programm/den/saaten/und/dem/korpus/des/zweiten/laufs"
    mkdir -p "$ort/bin"
    cp "$programm" "$(dirname "$programm")"/lib*.so* "$ort/bin/"
    cp -R "$saaten" "$ort/saaten"
    lauf="$ort/bin/$(basename "$programm")" saat="$ort/saaten" korpus="$ort/korpus"
  fi
  korpora[$n]="$korpus"
  if ! "$hier/fuzzlauf.sh" "$lauf" "$saat" "$korpus" "$laeufe" "$(basename "$programm")_$art" >"$ordner/lauf$n.log" 2>&1; then
    tail -n 30 "$ordner/lauf$n.log"
    echo "run $n of $(basename "$programm") failed"
    exit 1
  fi
  # The lines of the seeds' end and the run's end, without speed and memory.
  grep -aE '^#[0-9]+[[:space:]]+(INITED|DONE)' "$ordner/lauf$n.log" | sed -E 's/ (exec\/s|rss):.*//' >"$ordner/stand$n"
  grep -aE '^stat::(number_of_executed_units|new_units_added):' "$ordner/lauf$n.log" >>"$ordner/stand$n"
done
if ! diff "$ordner/stand1" "$ordner/stand2" || ! diff -r "${korpora[1]}" "${korpora[2]}" >/dev/null; then
  echo "two runs of $(basename "$programm") from the same seeds differ"
  exit 1
fi
echo "$(basename "$programm"): two runs alike, $(ls "${korpora[1]}" | wc -l) inputs kept"
cat "$ordner/stand1"
