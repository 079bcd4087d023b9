/*
 * Keeps the registered main window as a plain pointer that is never deleted here, and supplies the
 * default text size, estimated with a temporary recording canvas.
 */
#include "rahmex/shell/HauptAnsicht.h"

#include <utility>

#include "platform/core/RecordingCanvas.h"

namespace rahmex {

namespace {
THauptAnsicht* hauptAnsicht = nullptr;
}

platform::Groesse THauptAnsicht::TextGroesse(const platform::Schrift& s, std::string_view text) const
{
    platform::RecordingCanvas c;
    return platform::GeschaetzteTextGroesse(s, c.PixelProZoll(), text);
}

THauptAnsicht* HauptAnsicht() { return hauptAnsicht; }

THauptAnsicht* SetzeHauptAnsicht(THauptAnsicht* h) { return std::exchange(hauptAnsicht, h); }

} // namespace rahmex
