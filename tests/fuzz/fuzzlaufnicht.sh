#!/usr/bin/env bash
# Runs fuzzlauf.sh where a run cannot be made as CI makes it, and checks that it fails with the
# status and the line that name the cause, and that only an input kept is called a finding
# (status 1): a failure of the run's own making is status 2. A run is made only in a private
# folder of its own: what lies at the shared paths of older runs (links planted there, folders
# another user's run left) is neither used, followed nor changed.
# With "fremd", the folders and links another user left, used by a third user and by root; they
# need root to be made, and without it the cases are skipped (status 77).
# Usage: fuzzlaufnicht.sh <program> <seed folder> <work folder> [fremd]
set -uo pipefail
programm="$1" saaten="$2" ordner="$3" art="${4:-}"
hier="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$ordner" && mkdir -p "$ordner/bin"
# A name of this work folder's own, so that two builds do not meet at the shared paths in /tmp.
name="$(basename "$programm")_nicht_$(printf '%s' "$ordner" | cksum | cut -d ' ' -f 1)"
fehler=0

# <case> <expected status> <expected text of the last line> <command…>
fall() {
  local fall="$1" status="$2" text="$3" rc=0
  shift 3
  # Through a pipe, which ends when no process of the run holds the output any more: the keeper
  # of the run's private folder holds it until it has removed what it could.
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

# What lies at each path (links not followed) and in it.
bild() {
  local p
  for p in "$@"; do find "$p" -printf '%p %y %u %m %s %l\n' 2>&1; done | LC_ALL=C sort
}
# <case> <path…> -- <status> <text> <command…>: the case, and the paths as they were before it;
# the private folder the target names (see "zeigt") is gone after it.
unberuehrt() {
  local fall="$1" pfade=() vorher privat
  shift
  while [ "$1" != -- ]; do pfade+=("$1"); shift; done
  shift
  vorher="$(bild "${pfade[@]}")"
  fall "$fall" "$@"
  [ "$(bild "${pfade[@]}")" = "$vorher" ] || { echo "$fall: changed: ${pfade[*]}"; fehler=1; }
  privat="$(LC_ALL=C sed -n 's/^privat [0-7]* [0-9]* //p' "$ordner/$fall.log")"
  [ -z "$privat" ] || [ ! -e "$privat" ] || { echo "$fall: the private folder $privat is left"; fehler=1; }
}
# A target that reads every seed as libFuzzer says, and names its private folder last: mode,
# owner and path.
cat >"$ordner/bin/zeigt" <<'EOF'
#!/bin/sh
echo "INFO: seed corpus: files: $(find saaten -type f | wc -l)"
echo "privat $(stat -c '%a %u' .) $(pwd -P)"
EOF
chmod 755 "$ordner" "$ordner/bin" "$ordner/bin/zeigt"

if [ "$art" = fremd ]; then
  # Folders and links at the paths older runs shared, left by another user (65534); the runs
  # by a third user (65533) and by root.
  # <name> <mode> [alt]: the folder of that name left with that mode, empty or holding alt/datei.
  hinterlassen() {
    rm -rf "/tmp/rahmex-fuzz-$1"
    setpriv --reuid=65534 --regid=65534 --clear-groups sh -c 'mkdir "$1" &&
      { [ -z "$3" ] || { mkdir "$1/alt" && : >"$1/alt/datei" && chmod 755 "$1/alt"; }; } && chmod "$2" "$1"' \
      - "/tmp/rahmex-fuzz-$1" "$2" "${3:-}" 2>/dev/null
  }
  dritter=(setpriv --reuid=65533 --regid=65533 --clear-groups)
  if [ "$(id -u)" != 0 ] || ! hinterlassen "$name" 755 alt; then
    rm -rf "/tmp/rahmex-fuzz-$name" 2>/dev/null
    echo "skipped: a folder of another user needs root to be made, and a user to switch to"
    exit 77
  fi
  # The third user's own seed and corpus folder.
  mkdir -p "$ordner/dritter/saaten"
  cp "$(find "$saaten" -type f | LC_ALL=C sort | head -n 1)" "$ordner/dritter/saaten/saat"
  chmod -R u=rwX,go=rX "$ordner/dritter"
  chown -R 65533:65533 "$ordner/dritter"
  zeigt=("$hier/fuzzlauf.sh" "$ordner/bin/zeigt" "$ordner/dritter/saaten")
  # A folder the third user can neither empty nor write in.
  unberuehrt alt_fremd "/tmp/rahmex-fuzz-$name" -- 0 "privat 700 65533 /tmp/rahmex-fuzz-" \
    "${dritter[@]}" "${zeigt[@]}" "$ordner/dritter/k" 10 "$name"
  # An open one, which its user could change while a run copies into it and runs from it.
  hinterlassen "${name}_offen" 777
  unberuehrt offen_fremd "/tmp/rahmex-fuzz-${name}_offen" -- 0 "privat 700 65533 /tmp/rahmex-fuzz-" \
    "${dritter[@]}" "${zeigt[@]}" "$ordner/dritter/k" 10 "${name}_offen"
  unberuehrt offen_fremd_root "/tmp/rahmex-fuzz-${name}_offen" -- 0 "privat 700 0 /tmp/rahmex-fuzz-" \
    "${zeigt[@]}" "$ordner/k" 10 "${name}_offen"
  # A link another user planted, to a folder of root's, and a run of root.
  mkdir -m 755 "$ordner/linkziel"
  rm -f "/tmp/rahmex-fuzz-${name}_link"
  setpriv --reuid=65534 --regid=65534 --clear-groups ln -s "$ordner/linkziel" "/tmp/rahmex-fuzz-${name}_link"
  unberuehrt link_fremd "/tmp/rahmex-fuzz-${name}_link" "$ordner/linkziel" -- 0 "privat 700 0 /tmp/rahmex-fuzz-" \
    "${zeigt[@]}" "$ordner/k" 10 "${name}_link"
  rm -rf "/tmp/rahmex-fuzz-$name" "/tmp/rahmex-fuzz-${name}_offen" "/tmp/rahmex-fuzz-${name}_link"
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

# No private folder can be made in /tmp (mktemp fails), or the one made lies elsewhere than its
# path says (a link): no run, and pruefe says so too.
mkdir -p "$ordner/ohne_tmp" "$ordner/tmp_link" "$ordner/echt"
printf '#!/bin/sh\necho "mktemp: failed to create directory via template /tmp/x: No space left on device" >&2\nexit 1\n' \
  >"$ordner/ohne_tmp/mktemp"
ln -s "$ordner/echt" "$ordner/link"
printf '#!/bin/sh\nmkdir "%s/echt/rahmex-fuzz-0123456789" && echo "%s/link/rahmex-fuzz-0123456789"\n' "$ordner" "$ordner" \
  >"$ordner/tmp_link/mktemp"
chmod +x "$ordner/ohne_tmp/mktemp" "$ordner/tmp_link/mktemp"
fall kein_ordner 2 "cannot make a private run folder in /tmp: mktemp: failed" \
  env PATH="$ordner/ohne_tmp:$PATH" "$hier/fuzzlauf.sh" "$programm" "$saaten" "$ordner/k" 10 "$name"
fall pruefe_kein_ordner 2 "cannot make a private run folder in /tmp: mktemp: failed" \
  env PATH="$ordner/ohne_tmp:$PATH" "$hier/fuzzlauf.sh" pruefe
fall ordner_verlinkt 2 "lies at $ordner/echt/rahmex-fuzz-0123456789: the program's path would differ" \
  env PATH="$ordner/tmp_link:$PATH" "$hier/fuzzlauf.sh" "$programm" "$saaten" "$ordner/k" 10 "$name"
[ -z "$(ls -A "$ordner/echt")" ] || { echo "ordner_verlinkt: its run folder is left"; fehler=1; }

# Links planted at the paths older runs of this name shared, to a folder of this test, for the
# rest of the runs: a run is made in a private folder of its own in /tmp (mode 0700, this user's,
# $TMPDIR not used), which is gone after it, and neither the links nor the folder change.
mkdir "$ordner/linkziel"
alt=("/tmp/rahmex-fuzz-$name")
[ ! -d /dev/shm ] || alt+=("/dev/shm/rahmex-fuzz-$name")
rm -f "${alt[@]}"
for f in "${alt[@]}"; do ln -s "$ordner/linkziel" "$f"; done
unberuehrt eigener_ordner "${alt[@]}" "$ordner/linkziel" -- 0 "privat 700 $(id -u) /tmp/rahmex-fuzz-" \
  env TMPDIR="$ordner/datei" "$hier/fuzzlauf.sh" "$ordner/bin/zeigt" "$saaten" "$ordner/k" 10 "$name"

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

# The run itself, for the contrast: every seed read, beside the links.
unberuehrt lauf "${alt[@]}" "$ordner/linkziel" -- 0 "stat::peak_rss_mb" \
  "$hier/fuzzlauf.sh" "$programm" "$saaten" "$ordner/k" 10 "$name"
rm -f "${alt[@]}"
exit $fehler
