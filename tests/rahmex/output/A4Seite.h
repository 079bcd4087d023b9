#pragma once

#include "platform/core/RecordingCanvas.h"
#include "rahmex/output/GrafikDrucklayout.h"

namespace rahmex::test {

// An A4 sheet printable whole at 600 dpi; "S" of Arial 8 is 48 pixels high there.
inline DruckerGeometrie A4(bool hoch)
{
    DruckerGeometrie g;
    g.breiteCm = hoch ? 21.0 : 29.7;
    g.hoeheCm = hoch ? 29.7 : 21.0;
    g.breitePixel = hoch ? 4961 : 7016;
    g.hoehePixel = hoch ? 7016 : 4961;
    g.grundmass = 48;
    return g;
}

// The printer's canvas: 600 pixels per inch.
class Druckerseite : public platform::RecordingCanvas {
public:
    int PixelProZoll() const override { return 600; }
};

} // namespace rahmex::test
