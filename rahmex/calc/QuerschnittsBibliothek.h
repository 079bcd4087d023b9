#pragma once

#include "rahmex/model/Feld1.h"

namespace rahmex {

// In and out values of one stiffness request for a section of the cross-section library, in
// the library's units: forces kN, kNm; strain plane mm/m and 1/km; EI kNm², EA kN; k0 1/m;
// eps0 plain strain; deps_dM 1/kNm; dkz_dN 1/(m·kN).
struct Sektra2Steifigkeit {
    double N = 0.0, M = 0.0;            // in: forces; out: forces of the plane found
    double Eps0 = 0.0, Kz = 0.0;        // in: start plane; out: plane found
    double EI = 0.0, k0 = 0.0, deps_dM = 0.0;
    double EA = 0.0, eps0 = 0.0, dkz_dN = 0.0;
};

// The calls of the bar element into the cross-section library's calculation service.
// Sektra2Bibliothek forwards them to the library; tests put their own section laws here.
class QuerschnittsBibliothek {
public:
    virtual ~QuerschnittsBibliothek() = default;
    // Makes loaded section `nr` the working section with the three step factors.
    virtual bool ArbeitsquerschnittSetzen(int nr, double fSchwinden, double fVorspannung, double fKriechen) = 0;
    // Tangent stiffness at the forces w.N, w.M; nrA = nrE for a prismatic bar, otherwise the
    // section is interpolated at xL with the haunch polynomials `voute`. True = converged.
    virtual bool Steifigkeit(int nrA, int nrE, Sektra2Steifigkeit& w, double xL, double fSchwinden,
                             double fVorspannung, double fKriechen, const TVektor40& voute) = 0;
};

} // namespace rahmex
