/*
 * Converts between the packed number fields of a section and one plain struct, splitting and
 * joining at the factor 1000.
 */
#include "rahmex/model/SchleuderbetonWerte.h"

#include <cstdlib>

#include "rahmex/model/Positionen.h"
#include "rahmex/model/TQuerschnitt.h"

namespace rahmex {

namespace {

// Whole value of a packed Double; 0 for a value that is no number in the Integer range.
int Ganz(int wert) { return wert == KeinePosition ? 0 : wert; }

} // namespace

SBAuswahl EntpackeSB(const TQuerschnitt& q)
{
    SBAuswahl a;
    a.BetonKlasse = q.MaterialBeton;
    const int as1 = Ganz(PositionAbgeschnitten(q.As1));
    const int as2 = Ganz(PositionAbgeschnitten(q.As2));
    const int walz = Ganz(PositionGerundet(q.ExtraVar[21]));
    // Steel kind and rolling keep layer 1 in the low three digits, while As1 and As2 each hold one
    // layer with its bar count in the thousands: As1 = 12005 gives 12 bars of size index 5.
    a.Lage[1] = {q.MaterialStahl % 1000, walz % 1000, as1 / 1000, as1 % 1000};
    a.Lage[2] = {q.MaterialStahl / 1000, walz / 1000, as2 / 1000, as2 % 1000};
    const std::div_t r = std::div(q.TypR, 1000);
    a.BrandDauer = r.quot;
    a.Ringe = r.rem;
    return a;
}

void PackeSB(TQuerschnitt& q, const SBAuswahl& a)
{
    // Each low part must stay within 0..999, otherwise it carries into its neighbour's thousands.
    q.MaterialBeton = a.BetonKlasse;
    q.MaterialStahl = a.Lage[1].Stahlsorte + 1000 * a.Lage[2].Stahlsorte;
    q.ExtraVar[21] = a.Lage[1].Walzung + 1000.0 * a.Lage[2].Walzung;
    q.As1 = 1000.0 * a.Lage[1].StabAnzahl + a.Lage[1].StabIndex;
    q.As2 = 1000.0 * a.Lage[2].StabAnzahl + a.Lage[2].StabIndex;
    q.TypR = 1000 * a.BrandDauer + a.Ringe;
}

} // namespace rahmex
