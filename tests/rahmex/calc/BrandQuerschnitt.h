#pragma once

#include <algorithm>

#include "rahmex/model/Brandkennwerte.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/model/Temperaturfeld.h"

namespace rahmex::test {

// A spun-concrete ring in fire (type 5) as the section editor writes it: outer diameter Da,
// core Di, layer 1 of 12 bars Ø 20 of hot-rolled B500 at 0.05 m from the outside, layer 2
// without bars, class "C 90/105", siliceous aggregate (1), `ringe` equal rings, every
// temperature 20 °C and the limit strains of 20 °C.
inline void SchleuderbetonImBrand(TQuerschnitt& q, double Da, double Di, int ringe)
{
    q.Typ = QSTyp::SchleuderbetonTemp;
    q.Breite = q.Hoehe = Da;
    q.ExtraVar.Fuelle(0.0);
    q.ExtraVar[16] = Di;
    q.ExtraVar[4] = GAUnbegrenzt;
    q.d1 = 0.05;
    q.d2 = 0.05;
    SBAuswahl a;
    a.BetonKlasse = 2;
    a.Lage[1] = {StabArt::Betonstahl, 0, 12, 5};
    a.Lage[2] = {StabArt::Betonstahl, 0, 0, 5};
    a.BrandDauer = 0;
    a.Ringe = ringe;
    PackeSB(q, a);
    q.ExtraVar[19] = 1;
    q.ExtraVar[22] = 12 * 3.14159265358979323846 * 2.0 * 2.0 / 4.0; // cm²
    for (int k = 31; k <= 40; ++k) q.ExtraVar[k] = 20.0;
    q.eps[1] = -20.0;
    q.eps[2] = -2.5;
    q.eps[3] = 20.0;
    q.eps[4] = -20.0;
    q.eps[5] = 100.0;
}

// The temperatures of the layers and rings after tFire minutes of standard fire, and the limit
// strains relative to the imposed thermal strains, as the section editor reads them.
inline void Brandtemperaturen(TQuerschnitt& q, double tFire)
{
    SBAuswahl a = EntpackeSB(q);
    a.BrandDauer = static_cast<int>(tFire / 30.0);
    PackeSB(q, a);
    Brandgeometrie g;
    g.Da = q.Breite;
    g.D2 = q.Hoehe;
    g.Di = q.ExtraVar[16];
    Temperaturfeld feld;
    BerechneTemperaturfeld(feld, g, tFire);
    double r = 0.0;
    for (int k = 31; k <= 40; ++k) q.ExtraVar[k] = 20.0;
    q.ExtraVar[31] = TemperaturBewehrungslage(feld, g, q.d1, r);
    q.ExtraVar[32] = TemperaturBewehrungslage(feld, g, q.d2, r);
    const int teilung = static_cast<int>(q.ExtraVar[8]);
    for (int i = 1; i <= a.Ringe; ++i) q.ExtraVar[32 + i] = TemperaturRing(feld, g, a.Ringe, teilung, i, r);
    const int K = static_cast<int>(q.ExtraVar[19]);
    q.eps[1] = q.eps[2] = -1e30;
    for (int i = 1; i <= a.Ringe; ++i) {
        const double T = q.ExtraVar[32 + i], e = ThermischeDehnungBeton(K, T);
        q.eps[1] = std::max(q.eps[1], GrenzdehnungBetonT(T) - e);
        q.eps[2] = std::max(q.eps[2], EpsC1BetonT(K, T) - e);
    }
    q.eps[3] = -1e30;
    for (int L = 1; L <= 2; ++L)
        if (q.ExtraVar[21 + L] > 0.0)
            q.eps[3] = std::max(q.eps[3], 20.0 - ThermischeDehnungStahl(a.Lage[L].Stahlsorte, q.ExtraVar[30 + L]));
    if (q.eps[3] == -1e30) q.eps[3] = 20.0;
    q.eps[4] = q.eps[1];
    q.eps[5] = 100.0;
}

} // namespace rahmex::test
