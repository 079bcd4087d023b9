#!/usr/bin/env bash
# Runs a fuzz target as CI does, into a new, empty corpus folder: every seed, in the order of
# their paths (not of the folder listing, which differs between file systems), then a fixed
# number of new inputs from a fixed seed; an input that takes more than 10 s is a finding, kept
# as <corpus folder>-crash-… (-timeout-…, -leak-…) beside it. The corpus is never read back
# during the run.
# The fuzzer's comparison tracing also sees addresses on the heap and the stack, and the lengths
# of paths move them: the target runs the same wherever the clone lies and however many runs
# share the machine. It runs without address randomisation, in a fixed environment, from a run
# folder of its own: a copy of the program and of its seeds, its scratch folder, corpus and
# findings, all named alike in every run.
# The run makes that folder itself and uses nothing else: mktemp -d, mode 0700, a name no one
# foresees; the scratch folder likewise in /dev/shm. The targets take their program folder from
# the program's path, and its length and its parts move their heap (the letters do not): the
# folder lies in /tmp, not in $TMPDIR, as /tmp/rahmex-fuzz-XXXXXXXXXX on every machine.
# A keeper outside the run's process group removes what a run killed left (it waits for the
# run's lock on its private folder). Every process of the run ends with the script (a parent
# death signal down the chain), and none holds the lock.
# Exit status: 0 every seed read and the runs made; 1 a finding (the input kept), and nothing
# else; 2 no run, not every seed read or the run folder not removed (the last line says why).
# The program runs under its own name or <name>. "fuzzlauf.sh pruefe" only says whether this
# system allows the runs.
# Usage: fuzzlauf.sh <program> <seed folder> <corpus folder> <runs> [<name>] | fuzzlauf.sh pruefe
set -Eeuo pipefail

ziel="" fund="" lauf="" schnell=""

nicht() {
  echo "fuzzlauf.sh: ${ziel:+$ziel: }$*" >&2
  exit 2
}
# What fails unforeseen keeps the run from being made.
trap 'nicht "no run: \"$BASH_COMMAND\" failed with status $?"' ERR
ende() {
  local rc=$?
  # Nothing here ends the script early: under errexit a command that fails would end it with its
  # own status, 1 as often as not.
  trap - ERR
  set +e
  cd /
  # What cannot be removed stays, and the reason said before stays the last line.
  if [ -n "$lauf" ] && ! rm -rf "$lauf" ${schnell:+"$schnell"} 2>/dev/null && [ "$rc" = 0 ]; then
    echo "fuzzlauf.sh: $ziel: cannot remove $lauf" >&2
    rc=2
  fi
  # Status 1 is a finding: an end the script does not foresee (bash's own, on an unset name) is none.
  [ "$rc" != 1 ] || [ -n "$fund" ] || rc=2
  exit "$rc"
}
trap ende EXIT

# The run's own folder, only ever made anew: nothing another made is used or followed. The
# program sees its path with the links resolved, and a /tmp that lies elsewhere would move it.
laufordner() {
  local neu
  neu="$(mktemp -d -p /tmp rahmex-fuzz-XXXXXXXXXX 2>&1)" || nicht "cannot make a private run folder in /tmp: $neu"
  lauf="$neu"
  [ "$(cd "$lauf" && pwd -P)" = "$lauf" ] ||
    nicht "the run folder $lauf lies at $(cd "$lauf" && pwd -P): the program's path would differ from other machines'"
}

# The fuzzer's inputs depend on the address space being the same in every run.
if ! grund="$(setarch "$(uname -m)" -R true 2>&1)"; then
  nicht "this system refuses to run a program without address randomisation (setarch -R: ${grund:-refused}); the fixed runs of the fuzz targets need it"
fi
if [ "${1:-}" = pruefe ]; then
  laufordner
  exit 0
fi

[ $# -ge 4 ] || nicht "usage: fuzzlauf.sh <program> <seed folder> <corpus folder> <runs> [<name>]"
programm="$(cd "$(dirname "$1")" && pwd -P)/$(basename "$1")"
saaten="$(cd "$2" && pwd -P)" laeufe="$4"
mkdir -p "$(dirname "$3")"
korpus="$(cd "$(dirname "$3")" && pwd -P)/$(basename "$3")"
ziel="${5:-$(basename "$programm")}"

laufordner
# The file-based readers write into the scratch folder for every input: in memory where it can be.
schnell="$(mktemp -d -p /dev/shm rahmex-fuzz-XXXXXXXXXX 2>/dev/null)" || schnell=""
exec 9<"$lauf"
flock -n 9
# A keeper outside the run's process group waits for the lock and removes what a run killed
# left (the folder it held is still there). It holds the run's output until then and writes
# nothing into it: it ends after the run, whose reason stays the last line.
setsid -f "$BASH" -c '{ exec 9<"$1" && flock 9 && [ /proc/self/fd/9 -ef "$1" ] || exit 0
  rm -rf "$1" ${2:+"$2"}; } 2>/dev/null' hueter "$lauf" "$schnell" 9<&-
echo "fuzzlauf.sh: $ziel: run folder $lauf"

rm -rf "$korpus"
cd "$lauf"
mkdir korpus
if [ -n "$schnell" ]; then
  ln -s "$schnell" arbeit
else
  mkdir arbeit
fi
cp -R "$saaten/." saaten
# The program with the shared libraries beside it (found by $ORIGIN): the loader and the
# program see the same paths.
cp "$programm" "./$ziel"
for f in "$(dirname "$programm")"/lib*.so*; do
  [ ! -e "$f" ] && [ ! -L "$f" ] || cp -P "$f" .
done
# The seed list without a line end: a name with one is no file, and the fuzzer skips it.
mapfile -t liste < <(find saaten -type f | LC_ALL=C sort)
[ "${#liste[@]}" -gt 0 ] || nicht "no seed in $saaten"
(IFS=,; printf '%s' "${liste[*]}") >saaten.liste

# The fuzzer ends with this script (parent death signal), and holds nothing of it.
status=0
setpriv --pdeathsig KILL setarch "$(uname -m)" -R env -i PATH=/usr/bin:/bin FUZZ_ARBEITSORDNER=arbeit \
  "./$ziel" -seed=1 -runs="$laeufe" -reload=0 -timeout=10 -print_final_stats=1 -seed_inputs=@saaten.liste \
  -artifact_prefix=fund- korpus 9<&- 2>&1 | tee lauf.log 9<&- || status=${PIPESTATUS[0]}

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
  fund=1
  exit 1
fi
# libFuzzer skips a seed it cannot read without a word; it names the count it read.
gelesen="$(LC_ALL=C sed -n 's/^INFO: seed corpus: files: \([0-9]*\).*/\1/p' lauf.log)"
[ "${gelesen:-0}" = "${#liste[@]}" ] || nicht "read ${gelesen:-0} of the ${#liste[@]} seeds in $saaten"
