/*
 * Builds round sections, solid or hollow, as regular polygons around the origin with bars on
 * concentric circles. Both builders fill the transfer lists, finish them with Abschluss and then
 * save or load, so a result of 0 means saved in one case and the first loaded section in the
 * other. They number their materials differently: the first has steel at 0 and concrete at 1, the
 * second concrete at 0 and its steels after it.
 */
#include "sektra2/engine/BauerHilfen.h"
#include "sektra2/engine/QuerschnittsBauer.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>

namespace sektra2 {

namespace {

// Corner count made even and kept within what a polygon can hold.
int Ecken(int n) { return std::clamp(bau::Gerade(n), 4, MaxEcken); }

// The hole gets the same material and prestrain as the solid polygon, because a recess takes off
// only solid polygons of its own class. Both have the areas of their circles, so π·(r² − ri²) is
// left.
void Ring(double r, double ri, int n, int matNr)
{
    bau::Polygon(matNr, Polygonarten::Voll, bau::KreisEcken(r, n));
    if (ri > 0.0) bau::Polygon(matNr, Polygonarten::Aussparung, bau::KreisEcken(ri, n));
}

} // namespace

std::int32_t CreateKreisQuerschnitt(double r, double ri, double Abstand, double As, const TMaterial& MaterialBeton,
                                    const TMaterial& MaterialStahl, const std::string& FileName, double Eps1,
                                    double Eps2, double Eps3, double Eps8, double Eps9, std::int32_t Speichern,
                                    std::int32_t Ecken_, std::int32_t Staebe, double EpsS, double phi,
                                    double AbminderungFct, double Vordehnung)
{
    bau::Beginne();
    Ring(r, ri, Ecken(Ecken_), 1);
    const int m = bau::Gerade(Staebe);
    // Group 1 is created only in the next step; the number holds because Beginne has added group 0
    // alone. An odd Staebe of 7 gives 8 bars, with As still the total.
    if (m > 0) bau::Stabkreis(r - Abstand, m, As, 1);
    bau::Gruppe(0, Vordehnung);
    bau::Material(MaterialStahl);
    bau::Material(MaterialBeton);
    bau::Abschluss(Eps1, Eps2, Eps3, Eps8, Eps9);
    if (Speichern != 0) return bau::Speichere(FileName);
    return bau::LadeZentriert(EpsS, phi, AbminderungFct);
}

std::int32_t CreateKreisQuerschnittSB(double r, double ri, const TMaterial& MaterialBeton,
                                      const TMaterial& MaterialStahl1, const TMaterial& MaterialStahl2,
                                      const TMaterial& MaterialStahl3, const std::string& FileName, double Abstand1,
                                      double Abstand2, double Abstand3, double Vordehnung1, double Vordehnung2,
                                      double Vordehnung3, double As1, double As2, double As3, double Eps1, double Eps2,
                                      double Eps3, double Eps8, double Eps9, std::int32_t Speichern,
                                      std::int32_t Ecken_, std::int32_t Staebe, double EpsS, double phi,
                                      double AbminderungFct)
{
    bau::Beginne();
    bau::Material(MaterialBeton);
    Ring(r, ri, Ecken(Ecken_), 0);
    const int m = bau::Gerade(Staebe);
    const struct {
        const TMaterial& material;
        double abstand, vordehnung, flaeche;
    } kreise[] = {{MaterialStahl1, Abstand1, Vordehnung1, As1},
                  {MaterialStahl2, Abstand2, Vordehnung2, As2},
                  {MaterialStahl3, Abstand3, Vordehnung3, As3}};
    for (const auto& k : kreise) {
        // A skipped circle adds neither group nor material, so the numbers stay without gaps: with
        // As2 = 0 the third steel becomes material 2 in group 2.
        if (!(k.flaeche > 0.0) || m <= 0) continue;
        // The count is the index the steel receives two lines below, so no other material may be
        // added in between.
        const int gruppe = bau::Gruppe(DMaterialF.Count(), k.vordehnung);
        bau::Stabkreis(r - k.abstand, m, k.flaeche, gruppe);
        bau::Material(k.material);
    }
    bau::Abschluss(Eps1, Eps2, Eps3, Eps8, Eps9);
    if (Speichern != 0) return bau::Speichere(FileName);
    return bau::LadeZentriert(EpsS, phi, AbminderungFct);
}

} // namespace sektra2
