#include "rahmex/shell/HauptAnsicht.h"

#include <utility>

namespace rahmex {

namespace {
THauptAnsicht* hauptAnsicht = nullptr;
}

THauptAnsicht* HauptAnsicht() { return hauptAnsicht; }

THauptAnsicht* SetzeHauptAnsicht(THauptAnsicht* h) { return std::exchange(hauptAnsicht, h); }

} // namespace rahmex
