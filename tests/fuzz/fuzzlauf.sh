#!/usr/bin/env bash
# Runs a fuzz target as CI does, into a new, empty corpus folder: its seeds, in the order of
# their paths (not of the folder listing, which differs between file systems), then a fixed
# number of new inputs from a fixed seed; an input that takes more than 10 s is a finding, kept
# as <corpus folder>-crash-… beside it. The corpus is never read back during the run. The
# fuzzer's comparison tracing also sees addresses on the stack: the target runs without address
# randomisation, in a fixed environment and with the same arguments wherever the build is, so
# that those are the same in every run on every machine.
# The program runs under its own name or <name> (the name of its scratch folder too).
# Usage: fuzzlauf.sh <program> <seed folder> <corpus folder> <runs> [<name>]
set -euo pipefail
programm="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
saaten="$(cd "$2" && pwd)" laeufe="$4"
mkdir -p "$(dirname "$3")"
cd "$(dirname "$3")"
korpus="$(basename "$3")" ziel="${5:-$(basename "$programm")}"
rm -rf "$korpus" && mkdir "$korpus"
find "$saaten" -type f | LC_ALL=C sort | paste -sd, - >"$korpus.saaten"
ln -sfn "$programm" "$ziel"
exec setarch "$(uname -m)" -R env -i PATH=/usr/bin:/bin "./$ziel" -seed=1 -runs="$laeufe" -reload=0 -timeout=10 \
  -print_final_stats=1 -seed_inputs=@"$korpus.saaten" -artifact_prefix="$korpus-" "$korpus"
