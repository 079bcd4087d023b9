#pragma once

#include "platform/core/RecordingCanvas.h"

namespace platform {

// A recorded display list (stands in for a metafile): drawn once, replayed onto any
// canvas with a scale and an offset.
class Picture : public RecordingCanvas {
public:
    Picture() = default;
    Picture(int breite, int hoehe) : breite_(breite), hoehe_(hoehe) {}

    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    void SetzeGroesse(int breite, int hoehe) { breite_ = breite; hoehe_ = hoehe; }

    // Replays every call: x' = x·skala + dx, y' = y·skala + dy; pen widths and font sizes scale too.
    void Abspielen(Canvas& c, double skala = 1.0, int dx = 0, int dy = 0) const;

private:
    int breite_ = 0;
    int hoehe_ = 0;
};

} // namespace platform
