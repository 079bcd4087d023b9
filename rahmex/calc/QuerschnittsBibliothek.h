#pragma once

#include <memory>

#include "rahmex/model/Feld1.h"

namespace rahmex {

// The library holds the forces of the strain plane it finds to 0.01 kN and kNm (squared
// residual below 1e-4): an answer stands for any forces within that distance.
constexpr double KraftToleranzQuadrat = 1e-4;

// In and out values of one stiffness request for a section of the cross-section library, in
// the library's units: forces kN, kNm; strain plane mm/m and 1/km; EI kNm², EA kN; k0 1/m;
// eps0 plain strain; deps_dM 1/kNm; dkz_dN 1/(m·kN).
struct Sektra2Steifigkeit {
    double N = 0.0, M = 0.0;            // in: forces; out: forces of the plane found
    double Eps0 = 0.0, Kz = 0.0;        // in: start plane; out: plane found
    double EI = 0.0, k0 = 0.0, deps_dM = 0.0;
    double EA = 0.0, eps0 = 0.0, dkz_dN = 0.0;
    // in: the tangent (∂N/∂eps0, ∂N/∂kz, ∂M/∂eps0, ∂M/∂kz) of a neighbouring state as the start
    // matrix of the plane iteration (all zero: none); out: the tangent at the plane found.
    double Jacobi[4] = {0.0, 0.0, 0.0, 0.0};
    // in and out: strain index (0: none) and angle of the failure state found last beyond the
    // capacity, the start of the next search; carried from station to station.
    double Bruchstart[2] = {0.0, 0.0};
};

// Start values of a safety factor, carried from result point to result point of a bar: the
// strain index (0: none) and the zero-line angle of the failure state found before.
struct Gammastart {
    double DKZ = 0.0;
    double Alpha = 0.0;
};

// Start values and results of one reinforcement design (GetBemessungSektra2): the factor and the
// three strain indices are carried from point to point of a bar.
struct Sektra2Bemessung {
    double Faktor = 1.0, DKZ1 = 0.0, DKZ2 = 0.0, DKZ3 = 0.0; // in and out
    double As = 0.0, Gamma = 0.0;                          // out: area (cm²), safety factor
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

    // A library for one more calculating thread with a working section of its own, so that bars
    // on different threads can ask at the same time (the loaded sections are only read then).
    // Null when the library cannot do that.
    virtual std::unique_ptr<QuerschnittsBibliothek> Arbeitsbereich() { return nullptr; }

    // Services of the results of all bars; without a library they find nothing.
    // Safety factor of the forces N, M for loaded section nr. True when one was found. start:
    // in, the strain index (0: none) and angle of a neighbouring failure state as start values;
    // out, those of the failure state found (DKZ 0 when none was found).
    virtual bool Sicherheit(int /*nr*/, double /*N*/, double /*M*/, double& gamma, Gammastart& /*start*/)
    {
        gamma = 0.0;
        return false;
    }
    // Edge stresses in N/mm² (concrete top, bottom, steel top, bottom) of section nr for the
    // forces N, M or the plane eps0 (mm/m), kz (1/km); modus 0 without concrete tension.
    virtual bool Spannungen(int /*nr*/, double /*N*/, double /*M*/, double /*eps0*/, double /*kz*/, int /*modus*/,
                            double s[4])
    {
        s[0] = s[1] = s[2] = s[3] = 0.0;
        return false;
    }
    // Reinforcement design of sections nrA..nrE at the relative position xRel for N, M.
    virtual bool Bemessung(int /*nrA*/, int /*nrE*/, double /*N*/, double /*M*/, double /*xRel*/, double /*rhoMin*/,
                           double /*rhoMax*/, double /*Ac*/, Sektra2Bemessung& b)
    {
        b.As = b.Gamma = 0.0;
        return false;
    }
};

} // namespace rahmex
