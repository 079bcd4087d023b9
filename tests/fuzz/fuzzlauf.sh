#!/usr/bin/env bash
# Runs a fuzz target as CI does, into a new, empty corpus folder: every seed, in the order of
# their paths (not of the folder listing, which differs between file systems), then a fixed
# number of new inputs from a fixed seed; an input that takes more than 10 s is a finding, kept
# as <corpus folder>-crash-… (-timeout-…, -leak-…) beside it. The corpus is never read back
# during the run.
# The fuzzer's comparison tracing also sees addresses on the heap and the stack, and the lengths
# of paths move them: the target runs the same wherever the clone lies and however many runs
# share the machine. It runs without address randomisation, in a fixed environment, from a run
# folder of a fixed path that the run holds for itself (/tmp/rahmex-fuzz-<name>): a copy of the
# program and of its seeds, its scratch folder (in memory where there is /dev/shm), corpus and
# findings, all named alike in every run. A second run of the same name at the same time ends at
# once and says so.
# Exit status: 0 every seed read and the runs made; 1 a finding (the input kept); 2 no run or
# not every seed read (the last line says why).
# The program runs under its own name or <name>. "fuzzlauf.sh pruefe" only says whether this
# system allows the runs.
# Usage: fuzzlauf.sh <program> <seed folder> <corpus folder> <runs> [<name>] | fuzzlauf.sh pruefe
set -euo pipefail

nicht() {
  echo "fuzzlauf.sh: ${ziel:+$ziel: }$*" >&2
  exit 2
}

# The fuzzer's inputs depend on the address space being the same in every run.
if ! grund="$(setarch "$(uname -m)" -R true 2>&1)"; then
  nicht "this system refuses to run a program without address randomisation (setarch -R: ${grund:-refused}); the fixed runs of the fuzz targets need it"
fi
[ "${1:-}" != pruefe ] || exit 0

programm="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
saaten="$(cd "$2" && pwd)" laeufe="$4"
mkdir -p "$(dirname "$3")"
korpus="$(cd "$(dirname "$3")" && pwd)/$(basename "$3")"
ziel="${5:-$(basename "$programm")}"

lauf="/tmp/rahmex-fuzz-$ziel" schnell=""
exec 9>>"$lauf.sperre"
flock -n 9 || nicht "$lauf is in use by another run of $ziel on this machine; run one at a time"
trap 'cd / && rm -rf "$lauf" ${schnell:+"$schnell"}' EXIT
rm -rf "$lauf" "$korpus"
mkdir "$lauf" "$lauf/korpus"
# The file-based readers write into the scratch folder for every input: in memory where it can be.
if [ -d /dev/shm ] && schnell="$(mktemp -d /dev/shm/rahmex-fuzz-XXXXXX)"; then
  ln -s "$schnell" "$lauf/arbeit"
else
  schnell=""
  mkdir "$lauf/arbeit"
fi
cp -R "$saaten" "$lauf/saaten"
# The program with the shared libraries beside it (found by $ORIGIN): the loader and the
# program see the same paths.
cp "$programm" "$lauf/$ziel"
find "$(dirname "$programm")" -maxdepth 1 -name 'lib*.so*' -exec cp -P {} "$lauf/" \;
cd "$lauf"
# The seed list without a line end: a name with one is no file, and the fuzzer skips it.
mapfile -t liste < <(find saaten -type f | LC_ALL=C sort)
[ "${#liste[@]}" -gt 0 ] || nicht "no seed in $saaten"
(IFS=,; printf '%s' "${liste[*]}") >saaten.liste

status=0
setarch "$(uname -m)" -R env -i PATH=/usr/bin:/bin FUZZ_ARBEITSORDNER=arbeit \
  "./$ziel" -seed=1 -runs="$laeufe" -reload=0 -timeout=10 -print_final_stats=1 -seed_inputs=@saaten.liste \
  -artifact_prefix=fund- korpus 9>&- 2>&1 | tee lauf.log || status=${PIPESTATUS[0]}

mv korpus "$korpus"
funde=()
for f in fund-*; do
  [ -e "$f" ] || continue
  mv "$f" "$korpus-${f#fund-}"
  funde+=("$korpus-${f#fund-}")
done
if [ "$status" != 0 ]; then
  [ "${#funde[@]}" -gt 0 ] || nicht "the fuzzer ended with status $status and kept no input (see above)"
  echo "fuzzlauf.sh: $ziel: finding, input kept as ${funde[*]}" >&2
  exit 1
fi
# libFuzzer skips a seed it cannot read without a word; it names the count it read.
gelesen="$(LC_ALL=C sed -n 's/^INFO: seed corpus: files: \([0-9]*\).*/\1/p' lauf.log)"
[ "${gelesen:-0}" = "${#liste[@]}" ] || nicht "read ${gelesen:-0} of the ${#liste[@]} seeds in $saaten"
