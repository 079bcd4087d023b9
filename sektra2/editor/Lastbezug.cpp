/*
 * Moves a load case's forces between its reference point and the coordinate origin. The global
 * ErgebnisWerte table is the exchange area: row 1 takes the entered forces, row 2 the resultant
 * that is moved back. Both moves get their point from LastBezugspunkt, so they agree with each
 * other. The same table can be copied to and from a TRechenwerte record.
 */
#include "sektra2/editor/Lastbezug.h"

#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/QuerschnittsGeometrie.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"

#include <vector>

namespace sektra2 {

namespace {

constexpr double TRechenwerte::* Felder[18] = {
    &TRechenwerte::N,         &TRechenwerte::My,          &TRechenwerte::Mz,
    &TRechenwerte::NGefunden, &TRechenwerte::MyGefunden,  &TRechenwerte::MzGefunden,
    &TRechenwerte::Frei1,     &TRechenwerte::Frei2,       &TRechenwerte::Frei3,
    &TRechenwerte::Nulllinienwinkel, &TRechenwerte::yAchsenabschnitt, &TRechenwerte::zAchsenabschnitt,
    &TRechenwerte::eps0,      &TRechenwerte::ky,          &TRechenwerte::kz,
    &TRechenwerte::BetonMin,  &TRechenwerte::BetonMax,    &TRechenwerte::StahlMax};

// Field 4 (MyGefunden) lies in row 4 / 3 + 1 = 2, column 4 % 3 + 1 = 2; row 0 and column 0 are not
// reached.
double& Wert(int feld) { return ErgebnisWerte[static_cast<std::size_t>(feld / 3 + 1)][static_cast<std::size_t>(feld % 3 + 1)]; }

} // namespace

bool LastBezugspunkt(const TLast& l, double& y, double& z)
{
    switch (l.BzgPkt) {
    case LastBezug::Polygone:
    case LastBezug::Ideell: {
        PolygoneOrientieren();
        std::vector<int> stabPolygon;
        BestimmeStabPolygone(EditorQuerschnitt, stabPolygon);
        const bool netto = Einstellungen[EditorPos::NettoBetonflaeche] == 1;
        Schwerpunkt(EditorQuerschnitt, stabPolygon, netto, y, z, l.BzgPkt);
        return true;
    }
    case LastBezug::Ursprung:
        y = z = 0.0;
        return true;
    case LastBezug::Punkt:
        y = l.BzgPkty;
        z = l.BzgPktz;
        return true;
    default:
        return false;
    }
}

void LastAufUrsprung()
{
    if (AktLast == nullptr) return;
    double y = 0.0, z = 0.0;
    if (!LastBezugspunkt(*AktLast, y, z)) return;
    const TLast& l = *AktLast;
    BezugspunktY = y;
    BezugspunktZ = z;
    // With N = -100 kN at z = 0.2 m, My changes by -20 kNm; y enters Mz with the opposite sign.
    ErgebnisWerte[1] = {0.0, l.N, l.My + z * l.N, l.Mz - y * l.N};
}

void ResultanteAufBezugspunkt()
{
    if (AktLast == nullptr) return;
    const TLast& l = *AktLast;
    ErgebnisWerte[1] = {0.0, l.N, l.My, l.Mz};
    double y = 0.0, z = 0.0;
    if (!LastBezugspunkt(l, y, z)) return;
    auto& r = ErgebnisWerte[2];
    // Inverse of the shift in LastAufUrsprung, but with the N of row 2. It works in place, so a
    // second call without new results would shift the moments twice.
    r[2] -= z * r[1];
    r[3] += y * r[1];
}

TRechenwerte ErgebnisAlsRechenwerte()
{
    TRechenwerte w;
    for (int i = 0; i < 18; ++i) w.*Felder[i] = Wert(i);
    return w;
}

void SetzeErgebnisWerte(const TRechenwerte& w)
{
    for (int i = 0; i < 18; ++i) Wert(i) = w.*Felder[i];
}

void LoescheErgebnisWerte()
{
    for (auto& zeile : ErgebnisWerte) zeile.fill(0.0);
}

} // namespace sektra2
