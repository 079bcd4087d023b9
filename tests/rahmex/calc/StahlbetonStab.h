#pragma once

#include <vector>

#include "Faserquerschnitt.h"
#include "StabTestModell.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "sektra2/engine/TMaterial.h"

namespace rahmex::test {

// The real library adapter, logging the sections made the working section and the answers of
// the stiffness service.
class ZaehlendeBibliothek : public Sektra2Bibliothek {
public:
    std::vector<int> Kopien;              // section numbers in call order
    std::vector<Schrittfaktoren> Faktoren; // factors of each copy
    int Anfragen = 0, Fehlschlaege = 0;   // stiffness requests and those answered false
    int Sicherheiten = 0, Spannungsfragen = 0; // safety-factor and edge-stress requests

    bool ArbeitsquerschnittSetzen(int nr, double fS, double fV, double fK) override;
    bool Steifigkeit(int nrA, int nrE, Sektra2Steifigkeit& w, double xL, double fS, double fV, double fK,
                     const TVektor40& voute) override;
    bool Sicherheit(int nr, double N, double M, double& gamma, Gammastart& start) override;
    bool Spannungen(int nr, double N, double M, double eps0, double kz, int modus, double s[4]) override;
};

// Bars with reinforced-concrete rectangles of the real cross-section library: concrete of
// 30000 N/mm² (linear in compression up to 45 N/mm², tension up to 2 N/mm², softening to zero
// at 2 mm/m), linear steel of 200000 N/mm²; b × h = 0.3 × 0.5 m, bars 0.05 m from both faces.
// Empties the library's store before and after.
struct StahlbetonStab {
    static constexpr double b = 0.3, h = 0.5, d = 0.05;
    static constexpr double Ec = 30000.0, Es = 200000.0, fct = 2000.0, epsEnde = 2.0;

    StabTestModell m;
    ZaehlendeBibliothek bib;
    sektra2::TMaterial beton, stahl;
    double Hoehe = h; // of the sections built

    StahlbetonStab();
    ~StahlbetonStab();
    StahlbetonStab(const StahlbetonStab&) = delete;
    StahlbetonStab& operator=(const StahlbetonStab&) = delete;

    // Builds the rectangle with As (cm²) at each face through the adapter (calculation mode),
    // takes its linear values and adds it to the model as a type 2 section; returns its index
    // in m.Querschnitte. Shear mode 0 ignores shear, 1 uses GA.
    int Querschnitt(double As, int schubart = 0, double GA = 0.0, const Zeitwerte& zeit = {},
                    double vordehnung = 0.0);
    // The same section as an independent fibre model.
    Faserquerschnitt Fasermodell(double As) const;
    // Concrete law of the fibre model.
    static Linienzug BetonLinie();
};

} // namespace rahmex::test
