/*
 * Lists the materials in use with the parameters of their laws. The materials are prepared first,
 * then the numbers named by polygons and reinforcement groups are gathered, and the list is walked
 * in its own order. Each material in use thus appears once, however many polygons share it. Gesetz
 * finishes the line begun with name and kind.
 */
#include "sektra2/editor/AusgabeMaterialien.h"

#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <set>

namespace sektra2 {

namespace {

std::string T(double x, int d) { return ZahlZuText(d, 1, x); }

// Every branch has to end the open line itself, since the caller has written the name without a
// line end.
void Gesetz(std::string& Text, const TMaterial& m)
{
    switch (m.Typ) {
    case Materialgesetz::Linear:
        Text += SprachText("Linear-Elastisch", "Linear-elastic") + CRLF +
                SprachText("   E-Modul       = ", "   E-Modulus     = ") + ZahlZuText10Exp(m.EModul) + " N/mm²" + CRLF;
        return;
    case Materialgesetz::ParabelRechteck:
        // Stresses are held in kN/m² and shown in N/mm², hence the division by 1000, while the
        // modulus is printed as it stands. Compression parameters start at index 1, tension ones
        // at 11.
        Text += SprachText("Parabel-Rechteck", "Parabola-Rectangle") + CRLF + "   E = " + T(m.EModul, 2) + " N/mm²" +
                CRLF + SprachText("   Druck:  Sigma.y = ", "   Compr.: Sigma.y = ") + T(m.PRL[1] / 1000.0, 2) +
                " N/mm² / Eps.y = " + T(m.PRL[2], 3) + " mm/m / Exp = " + T(m.PRL[3], 2) + CRLF +
                SprachText("   Zug:    Sigma.y = ", "   Tens.:  Sigma.y = ") + T(m.PRL[11] / 1000.0, 2) +
                " N/mm² / Eps.y = " + T(m.PRL[12], 3) + " mm/m / Exp = " + T(m.PRL[13], 2) + CRLF;
        return;
    case Materialgesetz::Tabelle:
        Text += (m.Spline ? SprachText("Spline durch Punkte eines Polygonszugs", "Spline through points of a polygon")
                          : SprachText("Polygonzug (ohne Spline-Interpolation)", "Polygon (without spline-interpolation)")) +
                CRLF + SprachText("   E-Modul = ", "   E-Modulus = ") + T(m.EModul, 2) + " N/mm²" + CRLF;
        return;
    case Materialgesetz::BetonEC2:
        Text += SprachText("Parabel nach EC2 / DIN 1045-1", "Parabola according to EC2 / DIN 1045-1") + CRLF +
                "   E = " + T(m.EModul, 2) + " N/mm²" + CRLF + SprachText("   Druck:  f.c = ", "   Compr.: f.c = ") +
                T(m.PEC2[1] / 1000.0, 2) + " N/mm² / Eps.c = " + T(m.PEC2[2], 3) + " mm/m" + CRLF +
                SprachText("   Zug:    Sigma.y = ", "   Tens.:  Sigma.y = ") + T(m.PEC2[11] / 1000.0, 2) +
                " N/mm² / Eps.y = " + T(m.PEC2[12], 3) + " mm/m / Exp = " + T(m.PEC2[13], 2) + CRLF;
        return;
    // A law without a text of its own still closes the line.
    default:
        Text += CRLF;
    }
}

} // namespace

void AusgabeMaterialien(std::string& Text)
{
    // Must run before the loop, which prints the materials' parameters as they stand afterwards.
    BereiteMaterialienVor();
    std::set<int> benutzt;
    for (const auto& g : GruppenListe) benutzt.insert(g->MatNr);
    for (const auto& g : BewGrListe) benutzt.insert(g->MatNr);
    for (int i = 0; i < BaustoffListe.Count(); ++i) {
        // A number outside the list, such as -1 for no material, is never reached by i and so
        // prints nothing.
        if (!benutzt.count(i)) continue;
        const TMaterial& m = BaustoffListe[i];
        Text += m.Name + ", " + (m.Beton ? SprachText("Beton, ", "Concrete, ") : SprachText("Stahl, ", "Steel, "));
        Gesetz(Text, m);
        Text += CRLF;
    }
}

} // namespace sektra2
