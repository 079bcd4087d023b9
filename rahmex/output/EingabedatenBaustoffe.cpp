/*
 * Turns the material list into the material section of the listing. EingabedatenBaustoffe writes
 * the frame, then walks BaustoffListe and picks a writer by material law; the writers append to
 * the same string, so call order is output order. Stresses are held 1000 times larger than the
 * printed N/mm², hence the divisions by 1000, while EModul is printed as stored. The parabola laws
 * keep both sides in one array, with the tension value ten slots above its compression
 * counterpart.
 */
#include <string>

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/Eingabedaten.h"

// Material section of the input listing.
namespace rahmex {

namespace {

const std::string NL = "\r\n";

std::string w10(double x) { return ZahlZuText10Exp(x); }

// The MWB slots are not printed in index order: eps.cr comes from slot 3, eps.u from slot 1 and
// the exponent from slot 2. Whether the block applies to the material is decided by the callers.
void Mitwirkung(std::string& text, const sektra2::TMaterial& m)
{
    const std::string quelle = "eps.cr / eps.u / n";
    text += SprachText("   Versteifende Mitwirkung des Betons auf Zug (nach " + quelle + "):",
                       "   Tension stiffening effect according to " + quelle + ":") + NL;
    text += "      eps.cr = " + ZahlZuText(4, 1, m.MWB[3]) + " mm/m      eps.u = " + ZahlZuText(4, 1, m.MWB[1]) +
            " mm/m      Exponent n = " + ZahlZuText(4, 1, m.MWB[2]) + NL;
}

void Parabel(std::string& text, const sektra2::TMaterial& m)
{
    const auto& p = m.PRL;
    text += SprachText("Parabel-Rechteck", "Parabola-Rectangle") + NL;
    text += SprachText("   E-Modul E.0   = ", "   E-Modulus E.0 = ") + w10(m.EModul) + " N/mm²" + NL;
    text += SprachText("   Sigma.y,Druck = ", "   Sigma.y,Compr = ") + w10(p[1] / 1000) +
            SprachText(" N/mm²      Sigma.y,Zug = ", " N/mm²      Sigma.y,Ten = ") + w10(p[11] / 1000) + " N/mm²" + NL;
    text += SprachText("   Eps.y,Druck   = ", "   Eps.y,Compr   = ") + w10(p[2]) +
            SprachText(" mm/m       Eps.y,Zug   = ", " mm/m       Eps.y,Tens  = ") + w10(p[12]) + " mm/m " + NL;
    text += SprachText("   Exponent.D    = ", "   Exponent.C    = ") + w10(p[3]) +
            SprachText("            Exponent.Z  = ", "            Exponent.T  = ") + w10(p[13]) + NL;
    text += SprachText("   Sigma.2,D     = ", "   Sigma.2,Compr = ") + w10(p[4] / 1000) +
            SprachText(" N/mm²      Sigma.2,Zug = ", " N/mm²      Sigma.2,Ten = ") + w10(p[14] / 1000) + " N/mm²" + NL;
    text += SprachText("   Eps.2,Druck   = ", "   Eps.2,Compr   = ") + w10(p[5]) +
            SprachText(" mm/m       Eps.2,Zug   = ", " mm/m       Eps.2,Tens  = ") + w10(p[15]) + " mm/m " + NL;
    // Tension stiffening is listed for concrete that carries tensile stress at one of its two
    // points at least; with p[11] and p[14] both zero the block is left out.
    if (m.Beton && (p[11] > 0 || p[14] > 0)) Mitwirkung(text, m);
}

void Tabelle(std::string& text, const sektra2::TMaterial& m)
{
    text += (m.Spline != 0 ? SprachText("Spline durch Punkte eines Polygonszugs", "Polygon (with Spline-Interpolation)")
                           : SprachText("Polygonzug (ohne Spline-Interpolation)", "Polygon (without Spline-Interpolation)")) +
            NL;
    text += SprachText("   E-Modul       = ", "   E-Modulus     = ") + w10(m.EModul) + " N/mm²" + NL;
    text += SprachText("   Wertepaare (Epsilon [mm/m] / Sigma [N/mm²])", "   Data       (Epsilon [mm/m] / Sigma [N/mm²])") + NL;
    // Capping the count at the length of px keeps a larger pAnz from reading past its end. py is
    // read at the same positions, so it must be at least as long as px. A pAnz of zero or less
    // prints no pairs.
    const int anz = std::min<int>(m.pAnz, static_cast<int>(m.px.size()));
    for (int i = 1; i <= anz; ++i) {
        text += "   (" + w10(m.px[static_cast<std::size_t>(i - 1)]) + "/" + w10(m.py[static_cast<std::size_t>(i - 1)] / 1000) + ")";
        if (i % 3 == 0) text += NL;
    }
    // Seven points give lines of 3, 3 and 1 pairs, and the last one is closed here. With six
    // points the loop has already written the break at i = 6, and a second one would leave an
    // empty line.
    if (anz > 0 && anz % 3 != 0) text += NL;
    // A table gets the block for concrete without a look at its tensile values, unlike the two
    // parabola laws.
    if (m.Beton) Mitwirkung(text, m);
}

void BetonEC2(std::string& text, const sektra2::TMaterial& m)
{
    const auto& p = m.PEC2;
    text += SprachText("Parabel nach EC2 / DIN 1045-1 (neu) für Schnittgrößenermittlung/Verformung",
                       "Parabola acc. to EC2 / DIN 1045-1 (new) for calc. of deformations") + NL;
    text += SprachText("   Druckseite                            Zugseite",
                       "   Compression                           Tension ") + NL;
    text += SprachText("   E-Modul E.c0m = ", "   E-Mod.  E.c0m = ") + w10(m.EModul) +
            SprachText(" N/mm²      Sigma.y,Zug = ", " N/mm²      Sigma.y,ten = ") + w10(p[11] / 1000) + " N/mm²" + NL;
    text += "   Sigma.c (f.c) = " + w10(p[1] / 1000) +
            SprachText(" N/mm²      Eps.y,Zug   = ", " N/mm²      Eps.y,tens  = ") + w10(p[12]) + " mm/m " + NL;
    text += "   Eps.c1        = " + w10(p[2]) +
            SprachText(" mm/m       Exponent.Z  = ", " mm/m       Exponent.t = ") + w10(p[13]) + NL;
    // The tensile yield stress p[11] alone decides here, as this law lists no second stress point.
    if (m.Beton && p[11] > 0) Mitwirkung(text, m);
}

} // namespace

void EingabedatenBaustoffe(std::string& text)
{
    EingabedatenRahmen(text, "==========================  Baustoffe  ======================================",
                       "==========================  Materials  ======================================");
    for (int n = 0; n < BaustoffListe.Count(); ++n) {
        const sektra2::TMaterial& m = BaustoffListe[n];
        text += SprachText(" Material Nr. ", " Material No. ") + std::to_string(n + 1) + " - " + m.Name + NL;
        text += SprachText("   Typ  = ", "   Type = ");
        namespace Materialgesetz = sektra2::Materialgesetz;
        switch (m.Typ) {
        case Materialgesetz::Linear:
            text += SprachText("Linear-Elastisch", "Linear-Elastic") + NL;
            text += SprachText("   E-Modul       = ", "   E-Modulus     = ") + w10(m.EModul) + " N/mm²" + NL;
            break;
        case Materialgesetz::ParabelRechteck: Parabel(text, m); break;
        case Materialgesetz::Tabelle: Tabelle(text, m); break;
        case Materialgesetz::BetonEC2: BetonEC2(text, m); break;
        default: break;
        }
        // Leaves a blank line after the material. For a law without a case above, it ends the type
        // line that is still open.
        text += NL;
    }
}

} // namespace rahmex
