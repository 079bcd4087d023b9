#!/usr/bin/env bash
# Runs a fuzz target as CI does, into a new, empty corpus folder: every seed, in the order of
# their paths (not of the folder listing, which differs between file systems), then a fixed
# number of new inputs from a fixed seed; an input that takes more than 10 s is a finding, kept
# as <corpus folder>-crash-… (-timeout-…, -leak-…) beside it. The corpus is never read back
# during the run.
# The fuzzer's comparison tracing also sees addresses on the heap and the stack, and the lengths
# of paths move them: the target runs the same wherever the clone lies and however many runs
# share the machine. It runs without address randomisation, in a fixed environment, from a run
# folder of a fixed path (/tmp/rahmex-fuzz-<name>): a copy of the program and of its seeds, its
# scratch folder, corpus and findings, all named alike in every run.
# Where the system gives the run a mount namespace of its own (root, or a user namespace), /tmp
# is a private file system in memory there: runs of the same name at the same time do not meet,
# and when the run's last process ends, however it ends (killed too), the kernel takes the
# folder. Elsewhere the run folder is shared: a run holds it (a lock on the folder), a second
# run of the same name waits for it and says so, and a keeper outside the run's process group
# removes what a run killed left. Every process of the run ends with the script (a parent death
# signal down the chain), and none holds the lock.
# Exit status: 0 every seed read and the runs made; 1 a finding (the input kept), and nothing
# else; 2 no run, not every seed read or the run folder not removed (the last line says why).
# The program runs under its own name or <name>. "fuzzlauf.sh pruefe" only says whether this
# system allows the runs.
# Usage: fuzzlauf.sh <program> <seed folder> <corpus folder> <runs> [<name>] | fuzzlauf.sh pruefe
set -Eeuo pipefail

ziel="" fund="" gehalten="" lauf="" schnell=""
# The status of the private run's finding, told apart from the namespace tool's own failures.
FUND_PRIVAT=101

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
  if [ -n "$gehalten" ] && ! rm -rf "$lauf" ${schnell:+"$schnell"} 2>/dev/null && [ "$rc" = 0 ]; then
    echo "fuzzlauf.sh: $ziel: cannot remove $lauf" >&2
    rc=2
  fi
  # Status 1 is a finding: an end the script does not foresee (bash's own, on an unset name) is none.
  [ "$rc" != 1 ] || [ -n "$fund" ] || rc=2
  exit "$rc"
}
trap ende EXIT

# The fuzzer's inputs depend on the address space being the same in every run.
if ! grund="$(setarch "$(uname -m)" -R true 2>&1)"; then
  nicht "this system refuses to run a program without address randomisation (setarch -R: ${grund:-refused}); the fixed runs of the fuzz targets need it"
fi
[ "${1:-}" != pruefe ] || exit 0

privat=""
if [ "${1:-}" = --privat ]; then
  privat=1
  shift
fi
[ $# -ge 4 ] || nicht "usage: fuzzlauf.sh <program> <seed folder> <corpus folder> <runs> [<name>]"
programm="$(cd "$(dirname "$1")" && pwd -P)/$(basename "$1")"
saaten="$(cd "$2" && pwd -P)" laeufe="$4"
mkdir -p "$(dirname "$3")"
korpus="$(cd "$(dirname "$3")" && pwd -P)/$(basename "$3")"
ziel="${5:-$(basename "$programm")}"
lauf="/tmp/rahmex-fuzz-$ziel"

if [ -z "$privat" ]; then
  # A mount namespace of the run's own, if the system gives one: as root, else in a user
  # namespace. No process namespace: the sanitizers read /proc by the process's own number.
  ns=(unshare --mount --propagation private)
  for wie in "" --map-root-user; do
    if "${ns[@]}" $wie -- mount -t tmpfs rahmex-fuzz /tmp >/dev/null 2>&1; then
      echo "fuzzlauf.sh: $ziel: run folder $lauf in a mount namespace of this run's own"
      rc=0
      # The run ends with this script (parent death signal), and its namespace with its last process.
      setpriv --pdeathsig KILL "${ns[@]}" $wie -- "$BASH" "$0" --privat "$programm" "$saaten" "$korpus" \
        "$laeufe" "$ziel" || rc=$?
      case $rc in
        0) exit 0 ;;
        "$FUND_PRIVAT") fund=1; exit 1 ;;
        2) exit 2 ;; # the run said why
        *) nicht "the run in its own namespace ended with status $rc" ;;
      esac
    fi
  done
  # Runs of the same name take turns in the shared folder. The holder before removes it at its
  # end: a lock on a folder removed holds nothing, and the lock is taken anew.
  echo "fuzzlauf.sh: $ziel: run folder $lauf shared (no mount namespace here); runs of $ziel take turns"
  gesagt=""
  while :; do
    mkdir -p "$lauf"
    exec 9<"$lauf"
    if ! flock -n 9; then
      [ -n "$gesagt" ] || echo "fuzzlauf.sh: $ziel: waiting for another run of $ziel on this machine, which holds $lauf"
      gesagt=1
      flock 9
    fi
    [ /proc/self/fd/9 -ef "$lauf" ] && break
    exec 9<&-
  done
  gehalten=1
  find "$lauf" -mindepth 1 -delete || nicht "cannot empty $lauf (left by another user's run?)"
  [ -w "$lauf" ] || nicht "cannot write in $lauf (left by another user's run?)"
  # The file-based readers write into the scratch folder for every input: in memory where it can be.
  [ ! -d /dev/shm ] || schnell="/dev/shm/rahmex-fuzz-$ziel"
  # A keeper outside the run's process group waits for the lock and removes what a run killed
  # left (the folder it held is still there). It holds the run's output until then and writes
  # nothing into it: it ends after the run, whose reason stays the last line.
  setsid -f "$BASH" -c '{ exec 9<"$1" && [ /proc/self/fd/9 -ef "$1" ] || exit 0
    flock 9 && [ /proc/self/fd/9 -ef "$1" ] || exit 0
    rm -rf "$1" ${2:+"$2"}; } 2>/dev/null' hueter "$lauf" "$schnell" 9<&-
fi

# The folders outside, held open: a private /tmp hides what lies under the system's.
exec 5<"$(dirname "$programm")" 6<"$saaten" 7<"$(dirname "$korpus")"
aussen_programm=/proc/self/fd/5 aussen_saaten=/proc/self/fd/6 aussen_korpus=/proc/self/fd/7
rm -rf "$korpus"
if [ -n "$privat" ]; then
  mount -t tmpfs -o mode=1777 rahmex-fuzz /tmp
  mkdir "$lauf"
fi
mkdir "$lauf/korpus"
if [ -n "$schnell" ]; then
  rm -rf "$schnell"
  mkdir "$schnell"
  ln -s "$schnell" "$lauf/arbeit"
else
  mkdir "$lauf/arbeit"
fi
cp -R "$aussen_saaten/." "$lauf/saaten"
# The program with the shared libraries beside it (found by $ORIGIN): the loader and the
# program see the same paths.
cp "$aussen_programm/$(basename "$programm")" "$lauf/$ziel"
for f in "$aussen_programm"/lib*.so*; do
  [ ! -e "$f" ] && [ ! -L "$f" ] || cp -P "$f" "$lauf/"
done
cd "$lauf"
# The seed list without a line end: a name with one is no file, and the fuzzer skips it.
mapfile -t liste < <(find saaten -type f | LC_ALL=C sort)
[ "${#liste[@]}" -gt 0 ] || nicht "no seed in $saaten"
(IFS=,; printf '%s' "${liste[*]}") >saaten.liste

# The fuzzer ends with this script (parent death signal), and holds nothing of it.
status=0
setpriv --pdeathsig KILL setarch "$(uname -m)" -R env -i PATH=/usr/bin:/bin FUZZ_ARBEITSORDNER=arbeit \
  "./$ziel" -seed=1 -runs="$laeufe" -reload=0 -timeout=10 -print_final_stats=1 -seed_inputs=@saaten.liste \
  -artifact_prefix=fund- korpus 5<&- 6<&- 7<&- 9<&- 2>&1 | tee lauf.log 5<&- 6<&- 7<&- 9<&- || status=${PIPESTATUS[0]}

mv korpus "$aussen_korpus/$(basename "$korpus")"
funde=()
for f in fund-*; do
  [ -e "$f" ] || continue
  mv "$f" "$aussen_korpus/$(basename "$korpus")-${f#fund-}"
  funde+=("$korpus-${f#fund-}")
done
if [ "$status" != 0 ]; then
  [ "${#funde[@]}" -gt 0 ] || nicht "the fuzzer ended with status $status and kept no input (see above)"
  echo "fuzzlauf.sh: $ziel: finding, input kept as ${funde[*]}" >&2
  fund=1
  [ -z "$privat" ] || exit $FUND_PRIVAT
  exit 1
fi
# libFuzzer skips a seed it cannot read without a word; it names the count it read.
gelesen="$(LC_ALL=C sed -n 's/^INFO: seed corpus: files: \([0-9]*\).*/\1/p' lauf.log)"
[ "${gelesen:-0}" = "${#liste[@]}" ] || nicht "read ${gelesen:-0} of the ${#liste[@]} seeds in $saaten"
