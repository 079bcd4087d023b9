# Installs the Debian packages the build needs (as root), or says which line to run.
# Sourced by run.sh, test.sh and .ci/run. libxcb1-dev, libx11-dev, xvfb, openbox and x11-utils serve the
# window-manager level of the GUI tests (a virtual X server with openbox).
PAKETE="build-essential cmake ninja-build ccache qt6-base-dev qt6-svg-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation poppler-utils libxcb1-dev libx11-dev xvfb openbox x11-utils"
# Only for the fuzz step of CI: clang, its libFuzzer runtime and its linker.
FUZZPAKETE="clang libclang-rt-dev lld"

# Installs the given packages (default: PAKETE).
pakete_installieren() {
  local fehlt=""
  for p in ${*:-$PAKETE}; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlt="$fehlt $p"
  done
  [ -z "$fehlt" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "Installing:$fehlt"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $fehlt >/dev/null || return 1
  else
    echo "Missing packages. Run as root:"
    echo "  apt-get install -y$fehlt"
    return 1
  fi
}

# Configures and builds into $1 with further cmake arguments.
projekt_bauen() {
  local ordner="$1"; shift
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  cmake -S "$WURZEL" -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null || return 1
  cmake --build "$ordner" -j "$jobs"
}
