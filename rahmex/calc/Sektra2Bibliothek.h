#pragma once

#include "rahmex/calc/QuerschnittsBibliothek.h"

namespace rahmex {

// The cross-section library's calculation service as seen by the bar element. Linking it
// needs the library (libsektra2 in the program).
class Sektra2Bibliothek : public QuerschnittsBibliothek {
public:
    bool ArbeitsquerschnittSetzen(int nr, double fSchwinden, double fVorspannung, double fKriechen) override;
    bool Steifigkeit(int nrA, int nrE, Sektra2Steifigkeit& w, double xL, double fSchwinden, double fVorspannung,
                     double fKriechen, const TVektor40& voute) override;
};

} // namespace rahmex
