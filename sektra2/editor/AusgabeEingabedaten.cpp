/*
 * Builds the text report of the input in the current language: polygons, reinforcement groups,
 * materials, load cases and limit strains. AusgabeEingabedaten empties the text it is given and
 * appends section after section from the global lists, while the helpers return or append single
 * passages. Two refreshes have a fixed place in this order: ZaehleGruppen renews the point counts
 * before the groups are written, and BereiteMaterialienVor runs before the material laws are.
 */
#include "sektra2/editor/AusgabeEingabedaten.h"

#include "sektra2/editor/Berichtsgruppen.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sektra2 {

namespace {

std::string E(double x) { return ZahlZuText10Exp(x); }
std::string F(double x, int d) { return ZahlZuText(d, 0, x); }
std::string T(double x, int d) { return ZahlZuText(d, 1, x); }
std::string Strich() { return std::string(84, '-') + CRLF; }
bool En() { return SpracheEnglisch; }

// The printed order is not the index order: eps.cr comes from MWB[3], eps.u from MWB[1] and the
// exponent n from MWB[2].
std::string Mitwirkung(const TMaterial& m)
{
    return SprachText("   Versteifende Mitwirkung des Betons auf Zug (nach QUAST / ESPION):",
                      "   Tension stiffening effect of reinforced concrete according to QUAST / ESPION:") + CRLF +
           "      eps.cr = " + T(m.MWB[3], 4) + " mm/m      eps.u = " + T(m.MWB[1], 4) + " mm/m      Exponent n = " +
           T(m.MWB[2], 4) + CRLF;
}

// Continues a line: the caller has written the label for the type without a line break, so each
// law starts with its name. Every branch ends with CRLF, and an unknown law just closes the line.
void Gesetz(std::string& t, const TMaterial& m)
{
    switch (m.Typ) {
    case Materialgesetz::Linear:
        t += SprachText("Linear-Elastisch", "Linear-Elastic") + CRLF + "   E-Modul       = " + E(m.EModul) + " N/mm²" + CRLF;
        break;
    case Materialgesetz::ParabelRechteck: {
        // Entries 1 to 5 describe compression and 11 to 15 tension, so a value and its counterpart
        // lie 10 apart. Stresses are divided by 1000 for N/mm², so 30000 prints as 30; strains are
        // printed as stored, in mm/m.
        const auto& p = m.PRL;
        // Each language has its own complete text with the same values in the same order. A value
        // added to one branch has to be added to the other as well.
        if (!En()) {
            t += "Parabel-Rechteck" + CRLF + "   E-Modul E.0   = " + E(m.EModul) + " N/mm²" + CRLF + "   Sigma.y,Druck = " +
                 E(p[1] / 1000.0) + " N/mm²      Sigma.y,Zug = " + E(p[11] / 1000.0) + " N/mm²" + CRLF +
                 "   Eps.y,Druck   = " + E(p[2]) + " mm/m       Eps.y,Zug   = " + E(p[12]) + " mm/m " + CRLF +
                 "   Exponent.D    = " + E(p[3]) + "            Exponent.Z  = " + E(p[13]) + CRLF +
                 "   Sigma.2,D     = " + E(p[4] / 1000.0) + " N/mm²      Sigma.y,Zug = " + E(p[14] / 1000.0) + " N/mm²" +
                 CRLF + "   Eps.2,Druck   = " + E(p[5]) + " mm/m       Eps.2,Zug   = " + E(p[15]) + " mm/m " + CRLF;
        } else {
            t += "Parabola-Rectangle" + CRLF + "   E-Modul E.0   = " + E(m.EModul) + " N/mm²" + CRLF +
                 "   Sigma.y,Compr = " + E(p[1] / 1000.0) + " N/mm²      Sigma.y,Tens = " + E(p[11] / 1000.0) + " N/mm²" +
                 CRLF + "   Eps.y,Compr   = " + E(p[2]) + " mm/m       Eps.y,Tens   = " + E(p[12]) + " mm/m " + CRLF +
                 "   Exponent.C    = " + E(p[3]) + "            Exponent.T   = " + E(p[13]) + CRLF +
                 "   Sigma.2,C     = " + E(p[4] / 1000.0) + " N/mm²      Sigma.y,Tens = " + E(p[14] / 1000.0) + " N/mm²" +
                 CRLF + "   Eps.2,Compr   = " + E(p[5]) + " mm/m       Eps.2,Tens   = " + E(p[15]) + " mm/m " + CRLF;
        }
        // Tension stiffening is listed only for concrete whose law has a positive tensile stress
        // in entry 11 or 14; for steel, or concrete without tension, the line is left out.
        if (m.Beton && (p[11] > 0.0 || p[14] > 0.0)) t += Mitwirkung(m);
        break;
    }
    case Materialgesetz::Tabelle: {
        t += (m.Spline == 0 ? SprachText("Polygonzug (ohne Spline-Interpolation)", "Polygon (without Spline-Interpolation)")
                            : SprachText("Spline durch Punkte eines Polygonszugs", "Spline with following grid points")) +
             CRLF + "   E-Modul       = " + E(m.EModul) + " N/mm²" + CRLF +
             SprachText("   Wertepaare (Epsilon [mm/m] / Sigma [N/mm²])", "   Grid points (Epsilon [mm/m] / Sigma [N/mm²])") +
             CRLF;
        // The stored count is limited to the length of px, and a negative one becomes 0, so the
        // loop does not read past the end of px. py is read with the same index and must be at
        // least as long.
        const int n = std::clamp(m.pAnz, 0, static_cast<int>(m.px.size()));
        for (int i = 1; i <= n; ++i) {
            t += "   (" + E(m.px[static_cast<std::size_t>(i - 1)]) + "/" + E(m.py[static_cast<std::size_t>(i - 1)] / 1000.0) + ")";
            // Three pairs go on one line, and the last pair closes its line as well: 7 pairs give
            // lines of 3, 3 and 1. With 6 pairs both conditions meet at i = 6 and still give a
            // single break.
            if (i % 3 == 0 || i == n) t += CRLF;
        }
        // No tensile stress is tested here, unlike for the two parabola laws, so a table of
        // concrete has this passage whatever its points are.
        if (m.Beton) t += Mitwirkung(m);
        break;
    }
    case Materialgesetz::BetonEC2: {
        // Same index scheme as in PRL, with compression in entries 1 and 2 and tension from 11 to
        // 13. The stresses are again divided by 1000, the strains and the exponent are not.
        const auto& p = m.PEC2;
        if (!En()) {
            t += "Parabel nach EC2 / DIN 1045-1 (neu) für Schnittgrößenermittlung/Verformung" + CRLF +
                 "   Druckseite                            Zugseite" + CRLF + "   E-Modul E.c0m = " + E(m.EModul) +
                 " N/mm²      Sigma.y,Zug = " + E(p[11] / 1000.0) + " N/mm²" + CRLF + "   Sigma.c (f.c) = " +
                 E(p[1] / 1000.0) + " N/mm²      Eps.y,Zug   = " + E(p[12]) + " mm/m " + CRLF + "   Eps.c1        = " +
                 E(p[2]) + " mm/m       Exponent.Z  = " + E(p[13]) + CRLF;
        } else {
            t += "Parabola according EC2 / DIN 1045-1 for calculation of inner forces / deformation" + CRLF +
                 "   Compression                           Tension " + CRLF + "   E-Modul E.c0m = " + E(m.EModul) +
                 " N/mm²      Sigma.y,Tens = " + E(p[11] / 1000.0) + " N/mm²" + CRLF + "   Sigma.c (f.c) = " +
                 E(p[1] / 1000.0) + " N/mm²      Eps.y,Tens   = " + E(p[12]) + " mm/m " + CRLF + "   Eps.c1        = " +
                 E(p[2]) + " mm/m       Exponent.Z   = " + E(p[13]) + CRLF;
        }
        // Entry 11, the tensile stress printed above, decides alone here.
        if (m.Beton && p[11] > 0.0) t += Mitwirkung(m);
        break;
    }
    default:
        t += CRLF;
    }
}

// Only the free point needs its coordinates, printed with three decimals; the other kinds are
// fully described by their name. An unknown code gives an empty text, so the line in the report
// ends after its label.
std::string Bezugspunkt(const TLast& l)
{
    switch (l.BzgPkt) {
    case LastBezug::Polygone: return SprachText("Schwerpunkt Beton", "Gravity centre of concrete");
    case LastBezug::Ideell: return SprachText("ideeller Schwerpunkt", "Conceptual centre of gravity");
    case LastBezug::Ursprung: return SprachText("Ursprung Koordinatensystem", "Origin of Coordinate-System");
    case LastBezug::Punkt:
        return SprachText("an Koordinate (", "at Coordinate (") + F(l.BzgPkty, 3) + "/" + F(l.BzgPktz, 3) + ")";
    default: return {};
    }
}

} // namespace

// The word starts with a blank, so callers can append it directly to the material name.
std::string MaterialTypWort(bool beton)
{
    return beton ? SprachText(" (Beton)", " (Concrete)") : SprachText(" (Stahl)", " (Steel)");
}

// Describes a plane of strain, eps0 + y * ky + z * kz: with eps0 = 0.5, ky = 0 and kz = 0.1 a
// place at z = 2 has 0.7. Only when all three are exactly 0 is it reported as absent. The German
// wording is fixed, the English one comes from the caller, and the line break is left to the
// caller.
std::string VordehnungsZeile(double eps0, double ky, double kz, const std::string& einzug, const std::string& ohneEn,
                             const std::string& mitEn)
{
    if (eps0 == 0.0 && ky == 0.0 && kz == 0.0) return einzug + SprachText("   keine Vordehnung", ohneEn);
    return einzug + SprachText("   Vordehnung: eps = ", mitEn) + F(eps0, 4) + " + y * " + F(ky, 4) + " + z * " + F(kz, 4);
}

// Keeps the columns aligned for numbers up to 99: with einzug 7, running number 9 gets seven
// blanks and 10 gets six, and a point number below 10 gets a blank inside the bracket. From a
// running number of 10 on, einzug must be at least 1, as the count of blanks is unsigned.
std::string PunktNummern(int lauf, int punkt, int einzug)
{
    return std::string(static_cast<std::size_t>(lauf < 10 ? einzug : einzug - 1), ' ') + std::to_string(lauf) + "  (" +
           (punkt < 10 ? " " : "") + std::to_string(punkt) + ")   ";
}

// Counts from zero on each call, so repeated calls do not add up. A point whose group number has
// no entry in BewGrListe is left out. The counts are only a snapshot and have to be renewed after
// points or their groups change.
void ZaehleGruppen()
{
    for (auto& g : BewGrListe) g->Anzahl = 0;
    for (const auto& p : PktListe)
        if (TBewGr* g = BewGrListe.Zeiger(p->BewGr)) ++g->Anzahl;
}

void AusgabeEingabedaten(std::string& Text)
{
    Text.clear();
    for (int i = 0; i < GruppenListe.Count(); ++i) {
        const TGruppe& g = GruppenListe[i];
        Text += SprachText("Polygon Nr. ", "Polygon No. ") + std::to_string(i + 1);
        if (g.Polygonart != Polygonarten::Voll) Text += SprachText("    (Aussparung)", "    (Recess)");
        Text += CRLF + Strich();
        // A negative number means that no material is chosen and is not looked up. A number
        // without an entry in BaustoffListe ends in the same message, so m is used only when it is
        // not null.
        const TMaterial* m = g.MatNr >= 0 ? BaustoffListe.Zeiger(g.MatNr) : nullptr;
        if (g.MatNr < 0 || m == nullptr)
            Text += SprachText("   Material: Kein Material gewählt", "   Material: Material not set") + CRLF;
        else
            Text += "   Material  : " + m->Name + MaterialTypWort(m->Beton) + CRLF;
        Text += VordehnungsZeile(g.Eps0, g.ky, g.kz, "") + CRLF;
        const int n = g.AnzahlEcken();
        Text += SprachText("   Punkte (", "   Nodes (") + std::to_string(n) +
                SprachText(" Stk.) - Koordinaten (Y / Z)", " Pcs.) - Coordinates (Y / Z)") + CRLF;
        // The corners sit in NrPkt from index 1 on, so k serves both as the index and as the
        // printed running number, while j is the position in PktListe shown in brackets.
        for (int k = 1; k <= n; ++k) {
            const int j = g.NrPkt[static_cast<std::size_t>(k)];
            const TPkt* p = PktListe.Zeiger(j);
            // A corner without a point in PktListe keeps its line and prints zeros, so the number
            // of lines still matches the count in the heading.
            Text += PunktNummern(k, j, 7) + E(p ? p->yReal : 0.0) + " / " + E(p ? p->zReal : 0.0) + CRLF;
        }
        Text += CRLF;
    }
    Text += CRLF;
    // Has to come before the loop over the groups, which uses Anzahl both to skip empty groups and
    // to print the number of points.
    ZaehleGruppen();
    // Depends on the section as a whole and not on a group, so it is worked out once and handed to
    // FremdePolygone for each group.
    const std::vector<Loch> loch = Loecher(EditorQuerschnitt, Polygonschichten(EditorQuerschnitt));
    // Starts at 1: group 0 does not appear in the report, and the printed number is the index
    // itself, unlike for polygons and materials, where 1 is added.
    for (int gr = 1; gr < BewGrListe.Count(); ++gr) {
        const TBewGr& g = BewGrListe[gr];
        if (g.Anzahl == 0) continue;
        Text += SprachText("Bewehrungsgruppe Nr. ", "Group of reinforcement No. ") + std::to_string(gr) + CRLF + Strich();
        const TMaterial* m = g.MatNr >= 0 ? BaustoffListe.Zeiger(g.MatNr) : nullptr;
        if (m == nullptr)
            Text += SprachText("   Material: Kein Material gewählt !!!", "   Material: Material not set !!!") + CRLF;
        else
            Text += "   Material: " + m->Name + MaterialTypWort(m->Beton) + CRLF;
        Text += VordehnungsZeile(g.Eps0, g.ky, g.kz, "") + CRLF;
        Text += "   Punkte (" + std::to_string(g.Anzahl) +
                SprachText(" Stk.) - Koordinaten (Y / Z) - Querschnittsfläche",
                           " Pcs.) - Coordinates (Y / Z) - cross-sectional area") + CRLF;
        int k = 0;
        // Points are stored in one list for the whole section, so each group searches all of it.
        // If points 4 and 9 belong to the group, they appear as 1 (4) and 2 (9).
        for (int j = 0; j < PktListe.Count(); ++j) {
            const TPkt& p = PktListe[j];
            if (p.BewGr != gr) continue;
            // Diameter in mm of the circle with the same area in cm²: 2 * sqrt(A / pi) is in cm,
            // and the factor 10 turns it into mm, so 3.14 cm² gives about 20 mm. fabs keeps the
            // root defined for a negative area, and the sign is put back afterwards, so such a
            // point shows a negative diameter.
            const double d = 20.0 * std::sqrt(std::fabs(p.Flaeche) / std::numbers::pi) * (p.Flaeche < 0.0 ? -1.0 : 1.0);
            Text += PunktNummern(++k, j, 7) + E(p.yReal) + " / " + E(p.zReal) + "    A =" + F(p.Flaeche, 2) +
                    " cm²    D = " + T(d, 2) + " mm" + CRLF;
        }
        Text += AussparungsHinweis(FremdePolygone(EditorQuerschnitt, loch, gr), "   ") + CRLF;
    }
    Text += CRLF;
    // Gesetz prints the parameter arrays of the materials, so they are prepared before the first
    // material is written.
    BereiteMaterialienVor();
    for (int i = 0; i < BaustoffListe.Count(); ++i) {
        const TMaterial& m = BaustoffListe[i];
        Text += SprachText("Material Nr. ", "Material No. ") + std::to_string(i + 1) + " - " + m.Name + CRLF + Strich();
        Text += SprachText("   Typ  = ", "   Type = ");
        Gesetz(Text, m);
        Text += CRLF;
    }
    Text += SprachText("Lastfälle (", "Loadcase (") + std::to_string(LastListe.Count()) + SprachText(" Stk.)", " Pcs.)") +
            CRLF + Strich();
    for (int i = 1; i <= LastListe.Count(); ++i) {
        const TLast& l = LastListe[i - 1];
        // One blank less from load case 10 on keeps the last digits in one column up to 99; the
        // lines below are indented to put M.y and M.z under N.x.
        Text += std::string(i < 10 ? 4 : 3, ' ') + std::to_string(i) + "    N.x = " + E(l.N) + " kN" + CRLF;
        Text += "         M.y = " + E(l.My) + " kNm" + CRLF;
        Text += "         M.z = " + E(l.Mz) + " kNm" + CRLF;
        Text += SprachText("         Bezugspunkt: ", "         Reference Point: ") + Bezugspunkt(l) + CRLF;
        // Takes Polygone and Punkt as the ends of the range of codes. A new kind of reference
        // point numbered outside it would get no blank line after its load case.
        if (l.BzgPkt >= LastBezug::Polygone && l.BzgPkt <= LastBezug::Punkt) Text += CRLF;
    }
    // The limits are printed as stored, in mm/m, first three for concrete and then two for steel.
    // German and English labels have the same length, so the equals signs line up in either
    // language; a new label should keep that width.
    Text += SprachText("Grenzdehnungen", "Ultimate Strains") + CRLF + Strich();
    Text += SprachText("   eps.Druck,B       = ", "   eps.Compr,C       = ") + E(EpsBetonDruck) +
            SprachText(" mm/m   (max. Druckstauchung bei Biegung)", " mm/m   (max. compression strain for bending)") + CRLF;
    Text += SprachText("   eps.Druck,zentr,B = ", "   eps.Compr,centr,C = ") + E(EpsBetonZentrisch) +
            SprachText(" mm/m   (max. Druckstauchung bei zentrischem Druck)",
                       " mm/m   (max. compression strain for centric compression)") + CRLF;
    Text += SprachText("   eps.Zug,B         = ", "   eps.Tens,C        = ") + E(EpsBetonZug) +
            SprachText(" mm/m   (max. Zugdehnung für Beton)", " mm/m   (max. tensile strain for concrete)") + CRLF;
    Text += SprachText("   eps.Druck,S       = ", "   eps.Compr,S       = ") + E(EpsStahlDruck) +
            SprachText(" mm/m   (max. Druckstauchung für Stahl)", " mm/m   (max. compression strain for steel)") + CRLF;
    Text += SprachText("   eps.Zug,S         = ", "   eps.Tens,S        = ") + E(EpsStahlZug) +
            SprachText(" mm/m   (max. Zugdehnung für Stahl)", " mm/m   (max. tensile strain for steel)") + CRLF;
    Text += CRLF;
}

} // namespace sektra2
