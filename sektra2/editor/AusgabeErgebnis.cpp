/*
 * Builds the reports of a calculated section as text, German or English by SprachText. The numbers
 * come from the globals ErgebnisWerte and IdealeWerte, so a calculation must have filled them
 * first. In the rows of ErgebnisWerte read here the values stand at 1 to 3: row 2 holds the
 * integrated forces, row 5 the strain plane. For a polygon corner or a bar, Dehnung adds the
 * prestrain to that plane, the material's Sigma turns the strain into a stress, and stress times
 * area gives a bar's force. The strain report and the load-case report walk the same polygons and
 * groups with different indents and details.
 */
#include "sektra2/editor/AusgabeErgebnis.h"

#include "sektra2/editor/AusgabeEingabedaten.h"
#include "sektra2/editor/AusgabeSpannungen.h"
#include "sektra2/editor/Berichtsgruppen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <numbers>

namespace sektra2 {

namespace {

std::string E(double x) { return ZahlZuText10Exp(x); }
std::string T(double x, int d) { return ZahlZuText(d, 1, x); }
// Hands out a reference into the global table, not a copy, so a later calculation changes what a
// caller still holds.
const auto& Zeile(int i) { return ErgebnisWerte[static_cast<std::size_t>(i)]; }

// Strain in mm/m at p: the prestrain plane is added to the section's plane coefficient by
// coefficient, then evaluated at the point. With e[1] = -0.5, eps0 = 2, e[3] = 10, the other
// coefficients 0 and z = 0.1 the result is 1.5 + 1.0 = 2.5.
double Dehnung(const TPkt& p, double eps0, double ky, double kz)
{
    const auto& e = Zeile(5);
    return (e[1] + eps0) + (e[2] + ky) * p.yReal + (e[3] + kz) * p.zReal;
}

double Dehnung(const TPkt& p, const TBewGr& g) { return Dehnung(p, g.Eps0, g.ky, g.kz); }

// The values of the working section the group's bars calculate with (its tension factor).
const TBewGr* Stabwerte(const Berichtsgruppe& b)
{
    // The first point with a positive area decides; holes, whose area is negative, are passed
    // over. Without such a point the working group of the same number stands in. The result is
    // tested for null by the callers before they read the factor.
    for (const Berichtspunkt& p : b.Punkte)
        if (RPktF[p.Nr].Flaeche > 0.0) return p.Werte;
    return RBewGrF.Zeiger(b.Nr);
}

// Net area holds for the value 1 alone; any other setting counts as gross area.
bool Netto() { return Einstellungen[EditorPos::NettoBetonflaeche] == 1; }

// The bounds test comes first because StabPolygon may be shorter than the point list. A negative
// entry means that the bar has no polygon.
bool HatStabPolygon(int punkt)
{
    return punkt >= 0 && punkt < static_cast<int>(StabPolygon.size()) && StabPolygon[static_cast<std::size_t>(punkt)] >= 0;
}

// Prints the section's plane without any prestrain. To check a strain of the tables by hand, the
// prestrain of its polygon or group has to be added.
std::string Ebene()
{
    const auto& e = Zeile(5);
    return T(e[1], 8) + "   +   y * " + T(e[2], 8) + "   +   z * " + T(e[3], 8);
}

// IdealeWerte is not stored in the order printed: areas stand at 5 and 6, centroids at 7 to 10,
// moments of inertia at 0 to 4, the angle at 11. A change of that layout must be followed here,
// and both full reports and the section values print through this block.
void Werteblock(std::string& t)
{
    const auto& w = IdealeWerte;
    t += SprachText("    Fläche der Polygone                A.c   = ", "    Area of Polygons                   A.c   = ") +
         T(w[5], 8) + " m²" + CRLF;
    t += SprachText("    Betonschwerpunkt y/z               S.c   = ( ", "    Centroid of Concrete y/z           S.c   = ( ") +
         T(w[7], 8) + " / " + T(w[8], 8) + " )" + CRLF;
    t += SprachText("    ideeller Querschnitt               A.i   = ", "    Conceptual Cross Section           A.i   = ") +
         T(w[6], 8) + " m²" + CRLF;
    t += SprachText("    ideeller Schwerpunkt y/z           S.i   = ( ", "    Conceptual Centroid y/z            S.i   = ( ") +
         T(w[9], 8) + " / " + T(w[10], 8) + " )" + CRLF;
    t += (Netto() ? SprachText("    (Aussparungen im Beton hinter der Bewehrung berücksichtigt)",
                               "    (Recess in concrete behind reinforcement is considered)")
                  : SprachText("    (Aussparungen im Beton hinter der Bewehrung nicht berücksichtigt)",
                               "    (Recess in concrete behind reinforcement not considered)")) +
         CRLF;
    t += SprachText("    Trägheitsmoment ideell             I.yy  = ", "    Moment of Inertia                  I.yy  = ") +
         T(w[0], 8) + " m^4 /  I.zz = " + T(w[1], 8) + " m^4" + CRLF;
    t += SprachText("    Deviationsmoment ideell            I.yz  = ", "    Moment of Deviation                I.yz  = ") +
         T(w[2], 8) + " m^4" + CRLF;
    t += SprachText("    Hauptachsenträgheitsmoment ideell  I.1   = ", "    Principal Moment of Inertia        I.1   = ") +
         T(w[3], 8) + " m^4 /  I.2  = " + T(w[4], 8) + " m^4" + CRLF;
    // The angle is held in radians and printed in degrees: 0.5236 becomes 30.
    t += SprachText("    Hauptachsenwinkel                  alpha = ", "    Angle of principal axis            alpha = ") +
         T(w[11] * 180.0 / std::numbers::pi, 2) + "°" + CRLF;
}

// Leaves indent and line end to the caller. The English words are passed in because the reports
// word them differently; the German ones are shared.
std::string Abminderung(double wert, const std::string& en)
{
    return SprachText("Abminderungsfaktor für Betonzugzone = ", en) + E(wert);
}

} // namespace

Zeitstempel JetztZeitstempel()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    // localtime_r fills the local tm, where localtime would share one static buffer between its
    // callers.
    localtime_r(&t, &tm);
    // The formats need 10 and 8 characters plus the closing zero, so 32 bytes hold either.
    char d[32], z[32];
    std::strftime(d, sizeof d, "%d.%m.%Y", &tm);
    std::strftime(z, sizeof z, "%H:%M:%S", &tm);
    return {d, z};
}

// Appends, unlike the two reports below, which replace Text. The time is a parameter, so a caller
// can use one stamp for several outputs.
void AusgabeQuerschnittswerte(std::string& Text, const Zeitstempel& jetzt)
{
    // Only the last part of the path is printed: "/a/b/c.dat" gives "c.dat".
    Text += SprachText("Datei: ", "File:  ") + std::filesystem::path(QuerschnittDateiName).filename().string() + CRLF;
    Text += "       " + jetzt.Datum + ", " + jetzt.Zeit + SprachText(" Uhr", "") + CRLF;
    Text += std::string(100, '-') + CRLF;
    Text += SprachText("Querschnittswerte", "Properties of cross-section") + CRLF + std::string(100, '-') + CRLF;
    Werteblock(Text);
    Text += CRLF;
}

// Works down from the plane to its resultant, the section values, the polygons and the groups.
// Nothing is calculated anew except strains, stresses, bar forces and the sum of areas, all from
// the plane in row 5.
void AusgabeDehnungsebene(std::string& Text)
{
    Text.clear();
    const std::string strich = std::string(96, '-') + CRLF;
    Text += SprachText("Dehnungsebene:", "Equation for strain distribution:") + CRLF;
    Text += "   eps(y,z) = " + Ebene() + CRLF;
    Text += SprachText("Schnittgrößen aus Spannungsintegration:", "Stress resultant (from integration of stresses):") + CRLF;
    const auto& r = Zeile(2);
    Text += "   N.x = " + T(r[1], 8) + " kN" + CRLF + "   M.y = " + T(r[2], 8) + " kNm" + CRLF + "   M.z = " + T(r[3], 8) +
            " kNm" + CRLF + CRLF;
    Text += SprachText("Querschnittswerte", "Properties of cross-section") + CRLF + strich;
    Werteblock(Text);
    Text += CRLF + CRLF;
    for (int i = 0; i < RGruppeF.Count(); ++i) {
        const TGruppe& g = RGruppeF[i];
        // The pointer may be null when the polygon names no valid material. The material lines are
        // then left out and the stresses printed as 0.
        const TMaterial* m = RMaterialF.Zeiger(g.MatNr);
        Text += SprachText("Polygon Nr. ", "Polygon No. ") + std::to_string(i + 1);
        if (g.Polygonart != Polygonarten::Voll) Text += SprachText("    (Aussparung)", "    (Recess)");
        Text += CRLF + strich;
        if (m) Text += "   Material  : " + m->Name + MaterialTypWort(m->Beton) + CRLF;
        Text += VordehnungsZeile(g.Eps0, g.ky, g.kz, "", "   no prestrain", "   Prestrain: eps = ") + CRLF;
        // The comparison relies on the order of the enumeration: laws after Linear have a reduced
        // tension branch to report. A new law must be placed with that in mind, here and in the
        // load-case report.
        if (m && m->Beton && m->Typ > Materialgesetz::Linear)
            Text += "   " + Abminderung(g.AbminderungBeton, "Reduction of concrete tensile stress = ") + CRLF;
        const int n = g.AnzahlEcken();
        Text += SprachText("   Punkte (", "   Points (") + std::to_string(n) +
                SprachText(" Stk.) - Koordinaten (Y / Z)    eps [mm/m]  Sigma[N/mm²]",
                           " Pcs.) - Coordinate  (Y / Z)    eps [mm/m]  Sigma[N/mm²]") + CRLF;
        // Corners are counted from 1 in NrPkt, hence the loop up to and including n.
        for (int k = 1; k <= n; ++k) {
            const int j = g.NrPkt[static_cast<std::size_t>(k)];
            const TPkt* p = RPktF.Zeiger(j);
            // A corner whose point does not exist gets no line, but k still counts it, so the
            // numbers of the others stay those of the polygon.
            if (p == nullptr) continue;
            const double eps = Dehnung(*p, g.Eps0, g.ky, g.kz);
            // Sigma yields kN/m² and the column shows N/mm², so 25000 is printed as 25.
            Text += PunktNummern(k, j, 7) + E(p->yReal) + " / " + E(p->zReal) + "    " + E(eps) + "    " +
                    E(m ? m->Sigma(eps) / 1000.0 : 0.0) + CRLF;
        }
        Text += CRLF;
    }
    Text += CRLF;
    // The same setting decides on the stars in the bar tables below, so this explanation and the
    // marks have to change together.
    if (Netto())
        Text += SprachText("Für die mit einem * gekennzeichneten Bewehrungsstäbe wurde eine entsprechende Aussparung im",
                           "For the marked reinforcement bars (*) a recess in the concrete-polygon was considered") + CRLF +
                SprachText("darunter liegenden Beton-Polygon berücksichtigt (Netto-Betonfläche).", "(net concrete area).") +
                CRLF;
    else
        Text += SprachText("Für die Bewehrungsstäbe wurde keine Aussparung im darunter liegenden Polygon berücksichtigt",
                           "For the reinforcement bars a recess in the concrete-polygon was not considered") + CRLF +
                SprachText("(Rechnung mit Brutto-Betonfläche).", "(gross area concrete).") + CRLF;
    Text += SprachText("Aktivierung / Deaktivierung dieser Option im Menü unter Extras => Einstellungen => Ergebnisse",
                       "Activation / deactivation of this option, see menue Extra => Settings => Results") + CRLF + CRLF;
    // The groups are listed as entered, while each point brings the material and values it is
    // calculated with. For a hole these may differ from the ones printed in the group's heading.
    for (const Berichtsgruppe& b : Berichtsgruppen()) {
        const TBewGr& g = *b.Eingabe;
        const TMaterial* m = b.Material;
        Text += SprachText("Bewehrungsgruppe Nr. ", "Group of reinforcement No. ") + std::to_string(b.Nr) + CRLF + strich;
        if (m) Text += "   Material: " + m->Name + MaterialTypWort(m->Beton) + CRLF;
        Text += VordehnungsZeile(g.Eps0, g.ky, g.kz, "", "   no prestrain", "   Prestrain: eps = ") + CRLF;
        // The factor is read from the working section's values, not from the entered group g,
        // because those are the ones the bars calculate with.
        if (const TBewGr* w = Stabwerte(b); w && m && m->Beton && m->Typ > Materialgesetz::Linear)
            Text += "   " + Abminderung(w->AbminderungBeton, "Reduction of tensile concrete stress = ") + CRLF;
        Text += "   Punkte (" + std::to_string(b.Punkte.size()) +
                SprachText(" Stk.)   Koordinaten (Y / Z)   Fläche[cm²]    eps [mm/m]  Sigma[N/mm²]    Kraft [kN]",
                           " Pcs.)   Coordinate  (Y / Z)   Area  [cm²]    eps [mm/m]  Sigma[N/mm²]    Force [kN]") + CRLF;
        double summe = 0.0;
        int k = 0;
        for (const Berichtspunkt& bp : b.Punkte) {
            const int j = bp.Nr;
            const TPkt& p = RPktF[j];
            // Uses the point's own values rather than g, so a hole gets the prestrain of the
            // concrete it is cut from.
            const double eps = Dehnung(p, *bp.Werte);
            const double s = bp.Material ? bp.Material->Sigma(eps) : 0.0;
            // The force is stress in kN/m² times area in cm², and 10000 cm² make 1 m²: 435000 * 5
            // / 10000 = 217.5 kN, shown beside a stress of 435 N/mm².
            Text += PunktNummern(++k, j, 7) + E(p.yReal) + " / " + E(p.zReal) + "    " + E(p.Flaeche) + "    " + E(eps) +
                    "    " + E(s / 1000.0) + "    " + E(s * p.Flaeche / 10000.0) + (Netto() && HatStabPolygon(j) ? " *" : "") +
                    CRLF;
            // Areas are summed with their sign, so holes reduce the total: bars of 10 cm² and a
            // hole of -4 cm² give 6.
            summe += p.Flaeche;
        }
        Text += SprachText("                                     A.s,ges = ", "                                     A.s,tot = ") +
                T(summe, 4) + " cm²" + CRLF;
        Text += AussparungsHinweis(b.Polygone, "   ") + CRLF;
    }
    Text += CRLF + CRLF;
}

// Sets the forces of row 1 above those integrated from the stresses in row 2, then adds the strain
// plane, the stress extremes, and the tables of polygons and groups. AktLast must be the load case
// the result belongs to, since only the heading's number is taken from it.
void AusgabeErgebnisLastfall(std::string& Text)
{
    const std::string strich = "  " + std::string(98, '-') + CRLF;
    // Assigns instead of appending, which discards what Text held before.
    Text = std::string(100, '=') + CRLF;
    Text += SprachText("  Lastfall ", "  Loadcase ") + std::to_string(LastListe.IndexOf(AktLast) + 1) + CRLF;
    const auto& g1 = Zeile(1);
    const auto& g2 = Zeile(2);
    Text += "     N.x : " + E(g1[1]) + " kN / M.y : " + E(g1[2]) + " kNm / M.z : " + E(g1[3]) + " kNm" + CRLF;
    Text += SprachText("  Schnittgrößen aus Spannungsintegration:", "  Forces (from integration of stresses):") + CRLF;
    Text += "     N.x = " + E(g2[1]) + " kN / M.y = " + E(g2[2]) + " kNm / M.z = " + E(g2[3]) + " kNm";
    // The limit lies a little below 1 so that rounding in the factor raises no warning: 0.99995
    // passes, 0.95 prints both the factor and the message.
    const bool warnung = Sicherheitsfaktor < 0.9999;
    if (warnung) Text += "      gamma = " + T(Sicherheitsfaktor, 4) + " < 1,0 !!!";
    Text += CRLF;
    // Tested a second time because the factor still belongs to the line of the forces, while the
    // message needs a line of its own after the line end.
    if (warnung)
        Text += SprachText("     !!! Tragfähigkeit des Querschnitts überschritten !!!",
                           "     !!! Bearing capacity of section exceeded !!!") + CRLF;
    Text += SprachText("  Dehnungsebene:", "  Equation of strain distribution:") + CRLF;
    Text += "     eps(y,z) = " + Ebene() + CRLF;
    const auto& r6 = Zeile(6);
    Text += SprachText("     eps.Beton,Druck = ", "     eps.concr,compr = ") + T(r6[1], 4) + " mm/m" + CRLF;
    Text += SprachText("     eps.Beton,Zug   = ", "     eps.concr,tens  = ") + T(r6[2], 4) + " mm/m" + CRLF;
    Text += SprachText("     eps.Stahl,Zug   = ", "     eps.steel,tens  = ") + T(r6[3], 4) + " mm/m" + CRLF + CRLF;
    // Appends the extremes under the same plane, so they match the corner and bar stresses listed
    // below.
    AusgabeSpannungenRe(Text);
    for (int i = 0; i < RGruppeF.Count(); ++i) {
        const TGruppe& g = RGruppeF[i];
        const TMaterial* m = RMaterialF.Zeiger(g.MatNr);
        Text += SprachText("  Polygon Nr. ", "  Polygon No. ") + std::to_string(i + 1);
        if (g.Polygonart != Polygonarten::Voll) Text += SprachText("    (Aussparung)", "    (Recess)");
        Text += CRLF + strich;
        if (m)
            Text += "     Material  : " + m->Name +
                    (m->Beton ? SprachText(" (Beton)", " (Concrete)") : SprachText(" (Stahl)", " (Steel)")) + CRLF;
        Text += VordehnungsZeile(g.Eps0, g.ky, g.kz, "  ") + CRLF;
        if (m && m->Beton && m->Typ > Materialgesetz::Linear) {
            // The tensile strength stands at index 11 in both parameter sets. Other laws have no
            // such entry; the 1.0 merely keeps them out of the branch for zero strength.
            const double fct = m->Typ == Materialgesetz::ParabelRechteck ? m->PRL[11]
                             : m->Typ == Materialgesetz::BetonEC2        ? m->PEC2[11]
                                                                         : 1.0;
            if (m->Typ != Materialgesetz::Tabelle) {
                // Exactly 0 means no tension in the concrete at all, so there is no factor to
                // print. Any other strength, however small, counts as smeared cracks and shows its
                // reduction.
                if (fct == 0.0)
                    Text += SprachText("     Rechnung im Riss zur Spannungsermittlung, f.ct = 0",
                                       "     Calculation within the crack with f.ct = 0") + CRLF;
                else
                    Text += SprachText("     Rechnung mit verschmierten Rissen (für Verformungsermittlung, nicht für Spannungsermittlung)",
                                       "     Calculation with smeared cracks (for calc. of deformation, not for calc. of stresses") +
                            CRLF + "     " + Abminderung(g.AbminderungBeton, "Reduction of tensile concrete stress = ") + CRLF;
            } else {
                // A table law has no single tensile strength to tell the two cases apart, so its
                // factor is printed without a remark.
                Text += "     " + Abminderung(g.AbminderungBeton, "Reduction of tensile concrete stress = ") + CRLF;
            }
        }
        const int n = g.AnzahlEcken();
        Text += SprachText("     Punkte (", "     Points (") + std::to_string(n) +
                SprachText(" Stk.) - Koordinaten (Y / Z)    eps [mm/m]  Sigma[N/mm²]",
                           " Pcs.) - Coordinate  (Y / Z)    eps [mm/m]  Sigma[N/mm²]") + CRLF;
        for (int k = 1; k <= n; ++k) {
            const int j = g.NrPkt[static_cast<std::size_t>(k)];
            const TPkt* p = RPktF.Zeiger(j);
            if (p == nullptr) continue;
            const double eps = Dehnung(*p, g.Eps0, g.ky, g.kz);
            Text += PunktNummern(k, j, 9) + E(p->yReal) + " / " + E(p->zReal) + "    " + E(eps) + "    " +
                    E(m ? m->Sigma(eps) / 1000.0 : 0.0) + CRLF;
        }
        Text += CRLF;
    }
    for (const Berichtsgruppe& b : Berichtsgruppen()) {
        const TBewGr& g = *b.Eingabe;
        const TMaterial* m = b.Material;
        Text += SprachText("  Bewehrungsgruppe Nr. ", "  Group of reinforcement No. ") + std::to_string(b.Nr) + CRLF + strich;
        if (m) Text += "     Material: " + m->Name + MaterialTypWort(m->Beton) + CRLF;
        Text += VordehnungsZeile(g.Eps0, g.ky, g.kz, "  ") + CRLF;
        if (const TBewGr* w = Stabwerte(b); w && m && m->Beton && m->Typ > Materialgesetz::Linear)
            Text += "     " + Abminderung(w->AbminderungBeton, "Reduction of tensile concrete stress = ") + CRLF;
        Text += "     Punkte (" + std::to_string(b.Punkte.size()) +
                SprachText(" Stk.)   Koordinaten (Y / Z)   Fläche[cm²]    eps [mm/m]  Sigma[N/mm²]    Kraft [kN]",
                           " Pcs.)   Coordinate  (Y / Z)   Area  [cm²]    eps [mm/m]  Sigma[N/mm²]    Force [kN]") + CRLF;
        double summeA = 0.0, summeF = 0.0, ft = 0.0, fty = 0.0, ftz = 0.0, fc = 0.0, fcy = 0.0, fcz = 0.0;
        int k = 0;
        for (const Berichtspunkt& bp : b.Punkte) {
            const int j = bp.Nr;
            const TPkt& p = RPktF[j];
            const double eps = Dehnung(p, *bp.Werte);
            const double s = bp.Material ? bp.Material->Sigma(eps) : 0.0;
            // Kept with its sign, tension positive, because the sums below sort by it. Both signs
            // enter: a hole of -5 cm² in concrete at -10000 kN/m² gives +5 kN and counts with the
            // tension.
            const double F = s * p.Flaeche / 10000.0;
            ++k;
            // Pads numbers to three places by hand: 7 gets two blanks, 42 one, 100 none. From 1000
            // on the columns shift.
            Text += std::string(k < 10 ? 2 : k < 100 ? 1 : 0, ' ') + "       " + std::to_string(k) + "  (" +
                    std::string(j < 10 ? 2 : j < 100 ? 1 : 0, ' ') + std::to_string(j) + ")   " + E(p.yReal) + " / " +
                    E(p.zReal) + "    " + E(p.Flaeche) + "    " + E(eps) + "    " + E(s / 1000.0) + "    " + E(F) +
                    (Netto() && HatStabPolygon(j) ? " *" : "") + CRLF;
            summeA += p.Flaeche;
            summeF += F;
            // Collects forces and their moments about the axes separately for tension and
            // compression. A force of 0 falls into the second branch, where it adds nothing.
            if (F > 0.0) {
                ft += F;
                fty += F * p.yReal;
                ftz += F * p.zReal;
            } else {
                fc += F;
                fcy += F * p.yReal;
                fcz += F * p.zReal;
            }
        }
        Text += strich;
        // Blanks before the label make up for the missing digits of the area, so that sums below
        // 10 and below 100 line up with larger ones.
        Text += std::string(summeA < 10.0 ? 2 : summeA < 100.0 ? 1 : 0, ' ') +
                SprachText("                                       A.s,ges = ", "                                       A.s,tot = ") +
                T(summeA, 4) + " cm²" + SprachText("                     F.s,ges = ", "                     F.s,tot = ") +
                T(summeF, 4) + CRLF;
        // The test also guards the division. The point of application is moment over force: 100 kN
        // at y = 0.2 and 300 kN at y = 0.4 give 140 / 400 = 0.35 m.
        if (ft > 0.0)
            Text += SprachText("        F.Zug   = ", "        F.tens  = ") + T(ft, 3) + " kN / s.y = " + T(fty / ft, 3) +
                    " m / s.z = " + T(ftz / ft, 3) + " m" + CRLF;
        // Force and moment sum both carry the compression's sign, which cancels in the quotient:
        // -50 kN at z = 0.1 gives -5 / -50 = 0.1 m.
        if (fc < 0.0)
            Text += SprachText("        F.Druck = ", "        F.compr = ") + T(fc, 3) + " kN / s.y = " + T(fcy / fc, 3) +
                    " m / s.z = " + T(fcz / fc, 3) + " m" + CRLF;
        Text += AussparungsHinweis(b.Polygone, "     ") + CRLF;
    }
}

} // namespace sektra2
