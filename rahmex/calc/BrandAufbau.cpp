/*
 * Turns the record of a spun-concrete section in fire into material laws, bar data and strains, in
 * two stages. SchleuderbetonBauwerte fills the plain values from the unpacked selection and the
 * ExtraVar slots; SchleuderbetonBrandAufbau puts that result on the heap and shifts its strains
 * there. A caller that needs the unshifted strains takes the first.
 */
#include "rahmex/calc/BrandAufbau.h"

#include <cmath>
#include <numbers>
#include <string>

#include "rahmex/model/Bewehrungsstab.h"
#include "rahmex/model/Brandgesetze.h"
#include "rahmex/model/Brandkennwerte.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Positionen.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/model/Textlaenge.h"

namespace rahmex {

namespace {

// Slots of a type-5 section.
constexpr int SlotInnendurchmesser = 16, SlotVordehnung1 = 17, SlotTeilung = 8, SlotZuschlag = 19;
constexpr int SlotTemperaturLage1 = 31, SlotTemperaturRing1 = 33;

// KeinePosition becomes 0 here, so the callers go on with 0 where a slot holds no usable number.
int Gerundet(double w)
{
    const int p = PositionGerundet(w);
    return p == KeinePosition ? 0 : p;
}

} // namespace

SchleuderbetonAufbau SchleuderbetonBauwerte(const TQuerschnitt& q)
{
    const SBAuswahl w = EntpackeSB(q);
    const auto& ev = q.ExtraVar;
    const int zuschlag = Gerundet(ev[SlotZuschlag]);
    SchleuderbetonAufbau a;

    a.a = q.Breite / 2.0;
    a.b = q.Hoehe / 2.0;
    a.c = ev[SlotInnendurchmesser] / 2.0;
    a.Abstand[1] = q.d1;
    a.Abstand[2] = q.d2;
    a.Ringe = w.Ringe;
    a.Teilung = Gerundet(ev[SlotTeilung]);

    for (int k = 1; k <= 2; ++k) {
        const SBLage& lage = w.Lage[k];
        // Layers count from 1, the slots from that of layer 1: layer 2 reads its temperature from
        // slot 32 and its prestrain from slot 18.
        const double T = ev[SlotTemperaturLage1 + k - 1];
        sektra2::TMaterial& m = a.Stahl[k];
        m.Name = k == 1 ? "Bewehrung 1. Lage" : "Bewehrung 2. Lage";
        BerechneMaterialgesetzStahl(m, T, lage.Stahlsorte, lage.Walzung);
        double flaeche = 0.0, durchmesser = 0.0;
        BewehrungsstabWerte(lage.Stahlsorte, lage.StabIndex, flaeche, durchmesser);
        // Solved from A = π·d²/4, then m to mm: an area of 0.000314 m² gives 20 mm.
        a.Durchmesser[k] = std::sqrt(4.0 * flaeche / std::numbers::pi) * 1000.0;
        a.Staebe[k] = lage.StabAnzahl;
        // Each layer by its own steel kind.
        a.Vordehnung[k] = ThermischeDehnungStahl(lage.Stahlsorte, T) + ev[SlotVordehnung1 + k - 1];
    }

    for (int i = 1; i <= 8; ++i) {
        const double T = ev[SlotTemperaturRing1 + i - 1];
        // Stands before the ring count is checked because SchleuderbetonBrandAufbau shifts all
        // eight values; a material law is built only up to Ringe.
        a.Eps0Ring[i] = ThermischeDehnungBeton(zuschlag, T);
        if (i > a.Ringe) continue;
        double fcd = BetonfestigkeitSB(q.MaterialBeton);
        sektra2::TMaterial& m = a.Beton[i];
        BerechneMaterialgesetzBeton(m, fcd, T, zuschlag);
        m.Name = ErsteZeichen("Ring " + std::to_string(i) + ", T =" + ZahlZuText(0, 0, T) + "°C, f.cd = " +
                                  ZahlZuText(2, 0, fcd) + " N/mm²",
                              40);
    }

    a.eps = q.eps;
    a.Zeit = Zeitwerte{0.0, ev[3], ev[6]};
    return a;
}

Brandaufbau SchleuderbetonBrandAufbau(const TQuerschnitt& q)
{
    Brandaufbau b;
    b.Aufbau = std::make_unique<SchleuderbetonAufbau>(SchleuderbetonBauwerte(q));
    SchleuderbetonAufbau& a = *b.Aufbau;
    // Read before the loops below change ring 1. With 8 mm/m in ring 1, e0 is 4: ring 1 keeps 4,
    // and a ring of 3 goes to −1.
    b.e0 = a.Eps0Ring[1] / 2.0;
    for (int k = 1; k <= 2; ++k) a.Vordehnung[k] -= b.e0;
    for (int i = 1; i <= 8; ++i) a.Eps0Ring[i] -= b.e0;
    for (int k = 1; k <= 5; ++k) a.eps[k] += b.e0;
    return b;
}

// A twelve-sided polygon of corner radius R has the area 3·R², so R = r·√(π/3) = r / 0.977205;
// Hoehe 0.6 gives about 0.307.
double SchleuderbetonFaserabstand(const TQuerschnitt& q) { return (q.Hoehe / 2.0) / 0.977205024; }

} // namespace rahmex
