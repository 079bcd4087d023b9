#!/usr/bin/env bash
# Compiler launcher of the fuzz build: the compiler gets the source and the include folders of
# the tree relative to the build folder, and a unity file's sources by their names under the
# tree (a copy of it beside it), so that no path of the clone reaches an object (file names of
# checks, the sanitizers' names of types) and a target is the same bytes, its code and data at
# the same addresses, wherever the clone lies.
# Usage: Quellpfade.sh <source folder> <command …>
set -euo pipefail
quelle="$1"
shift
relativ="$(realpath -m --relative-to="$PWD" "$quelle")"
argumente=()
vor=""
for a in "$@"; do
  if [ "$vor" = -c ] && [[ "$a" == */Unity/unity_*.cxx ]]; then
    kopie="${a%.cxx}.relativ.cxx"
    sed "s|^#include \"$quelle/|#include \"|" "$a" >"$kopie.neu"
    if cmp -s "$kopie.neu" "$kopie"; then rm "$kopie.neu"; else mv "$kopie.neu" "$kopie"; fi
    a="$kopie"
  fi
  if [ "$vor" = -c ] && [[ "$a" == "$quelle"/* ]]; then
    a="$relativ/${a#"$quelle"/}"
  elif [ "$a" = "-I$quelle" ]; then
    a="-I$relativ"
  elif [[ "$a" == "-I$quelle"/* ]]; then
    a="-I$relativ/${a#"-I$quelle"/}"
  fi
  argumente+=("$a")
  vor="$a"
done
exec "${argumente[@]}"
