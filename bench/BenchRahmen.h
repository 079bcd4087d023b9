// Storey frames of the frame benchmarks in the global model: linear or reinforced-concrete
// rectangles, one bar per member, q on every beam and H at every floor of the left column line.
#pragma once

#include <cmath>

#include "bench/BenchBaustoffe.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/NeuesModell.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace bench {

using namespace rahmex;

// Parabola-rectangle concrete without tension and bilinear steel (B500).
inline void RahmenBaustoffe()
{
    sektra2::TMaterial& b = BaustoffListe.Add();
    b = BetonPR();
    b.Name = "Beton";
    sektra2::TMaterial& s = BaustoffListe.Add();
    s = StahlBilinear();
    s.Name = "Stahl";
}

// An empty model with the standard criteria and `schritte` load steps; the two materials of the
// reinforced-concrete sections where asked.
inline void NeuesRechenmodell(bool stahlbeton, int schritte = 10)
{
    SetzeGlobalsZurueck();
    SetzeRechenStandardEinstellungen(IntEinstellungen, RealEinstellungen);
    NeuesModell();
    Berechnungsparameter.AnzLastschritte = schritte;
    BerechneLastverlaeufe(LastverlaufListe, schritte);
    if (stahlbeton) RahmenBaustoffe();
}

// A rectangle b × h with As (cm²) at each face.
struct Rechteck {
    double b, h, As;
};

// A rectangle: linear (E = 30000 N/mm²) or reinforced concrete (type 2, 5 cm cover).
inline int Querschnitt(bool stahlbeton, const Rechteck& r)
{
    TQuerschnitt& q = QSListe.Add();
    q.Name = stahlbeton ? "Stahlbeton" : "Linear";
    q.eps[1] = -3.5, q.eps[2] = -2.0, q.eps[3] = 25.0, q.eps[4] = -5.0, q.eps[5] = 100.0;
    q.ExtraVar[4] = 1e12;
    if (stahlbeton) {
        q.Typ = QSTyp::Stahlbeton;
        q.ExtraVar[QSForm::Slot] = QSForm::Rechteck;
        q.Breite = r.b, q.Hoehe = r.h, q.d1 = q.d2 = 0.05;
        q.As1 = q.As2 = r.As;
        q.TypR = Bewehrungsart::Beidseitig;
        q.MaterialBeton = 0, q.MaterialStahl = 1;
    } else {
        q.Typ = QSTyp::Linear;
        q.EI = 3e7 * r.b * r.h * r.h * r.h / 12;
        q.EA = 3e7 * r.b * r.h;
        q.GA = 1e12;
    }
    return QSListe.Count() - 1;
}

// A frame of storeys × bays, one bar per member, q on every beam (kN/m, down) and H at every
// floor (kN, to +x, at the left).
struct Rahmenart {
    int Geschosse = 10, Felder = 3;
    double Hoehe = 3.5, Spannweite = 6.0;
    Rechteck Stuetze{0.4, 0.4, 12.0}, Riegel{0.3, 0.6, 10.0};
    double q = 25.0, H = 15.0;
    bool spaltenweise = false; // nodes numbered column by column
    bool gelenkig = false;     // pinned bases instead of fixed ones
    int Lastschritte = 10;
};

// 3 m storeys, 5 m bays, columns 0.40 × 0.40, beams 0.30 × 0.50, 3 Ø20 at each face.
inline Rahmenart Geschossrahmen(int geschosse, int felder, double q, double H)
{
    const double As = 3 * M_PI * 2.0 * 2.0 / 4;
    return {geschosse, felder, 3.0, 5.0, {0.40, 0.40, As}, {0.30, 0.50, As}, q, H};
}

inline void Rahmen(bool stahlbeton, const Rahmenart& r)
{
    NeuesRechenmodell(stahlbeton, r.Lastschritte);
    const int stuetze = Querschnitt(stahlbeton, r.Stuetze), riegel = Querschnitt(stahlbeton, r.Riegel);
    const int G = r.Geschosse, F = r.Felder;
    auto knoten = [&](int g, int f) { return r.spaltenweise ? f * (G + 1) + g : g * (F + 1) + f; };
    for (int i = 0; i < (G + 1) * (F + 1); ++i) KnotenListe.Add();
    for (int g = 0; g <= G; ++g)
        for (int f = 0; f <= F; ++f) {
            TKnoten& k = KnotenListe[knoten(g, f)];
            k.xReal = f * r.Spannweite;
            k.yReal = g * r.Hoehe;
            if (g == 0) {
                k.xT = k.yT = Lagerwirkung::Starr;
                k.xS = k.yS = 1e16;
                if (!r.gelenkig) {
                    k.rT = Lagerwirkung::Starr;
                    k.rS = 1e16;
                }
            }
        }
    auto stab = [](int a, int e, int q) {
        TStab& s = NeuerStab(StabListe);
        s.KnA = a, s.KnE = e, s.QNrA = s.QNrE = q;
        s.TypAnf = s.TypEnd = {{1, 1, 1}};
        return StabListe.Count() - 1;
    };
    for (int g = 1; g <= G; ++g) {
        for (int f = 0; f <= F; ++f) stab(knoten(g - 1, f), knoten(g, f), stuetze);
        for (int f = 0; f < F; ++f) {
            const int b = stab(knoten(g, f), knoten(g, f + 1), riegel);
            TBelastung& l = StabListe[b].Last1F.Add();
            l.Typ = Lastart::LinienlastGlobalY, l.Wert1 = r.q, l.xEnde = -1.0, l.Lastfall = 1;
        }
        TKnotenlast& w = KnotenlastListe.Add();
        w.KnNr = knoten(g, 0), w.Typ = KnotenlastArt::KraftX, w.Wert1 = -r.H, w.Lastfall = 1;
    }
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
}

} // namespace bench
