/*
 * Builds the bar part of the results report as plain text: a table with one block per bar, and a
 * summary that finds the extreme values of the bars grouped by cross-section. NumErgStaebe takes
 * the text so far, adds its table and hands it back, while NumErgZusammenfassung returns a text of
 * its own. Both read the global lists StabListe and QSListe without changing them, so the result
 * vectors of the bars have to be filled beforehand. The section type decides which quantities
 * appear and whether stresses are split into steel and concrete.
 */
#include <cmath>
#include <vector>

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Randspannungen.h"
#include "rahmex/output/NumErgebnisse.h"

namespace rahmex {
namespace {

// With the blank put before it, the rule has its first plus sign in column 11, where the first bar
// of a quantity line also falls: 4 columns of bar number and 7 of label. A changed width in
// Groessenzeile needs the same change here and in the table head.
const std::string Regel = "---------+-------------------------------+--------------------------+--------------------------";

// Type of a section by its position; 0 when the position lies outside QSListe.
int QuerschnittsTyp(int nr) { return QSListe.Gueltig(nr) ? QSListe[nr].Typ : 0; }

// Sections evaluated by the library report their concrete and steel stresses.
bool StahlbetonSpannungen(int typ) { return IstBibliotheksTyp(typ); }

// v counts from 1 and holds start value, end value, minimum, maximum, x of the minimum and x of
// the maximum. betraege drops the sign of the two extremes only; start and end keep theirs. The
// four blanks after the line break stand in for the bar number, so that the next quantity of the
// same bar lines up.
std::string Groessenzeile(const char* marke, const TVektor6& v, bool betraege)
{
    const double mn = betraege ? std::fabs(v[3]) : v[3];
    const double mx = betraege ? std::fabs(v[4]) : v[4];
    return std::string(marke) + ZahlZuText14(v[1]) + " " + ZahlZuText14(v[2]) + " | " + ZahlZuText14(mn) + " " +
           ZahlZuTextFest(9, 4, v[5]) + " | " + ZahlZuText14(mx) + " " + ZahlZuTextFest(9, 4, v[6]) + CRLF + "    ";
}

// A value that cannot be formed, right-aligned like ZahlZuText14.
std::string Strich14() { return std::string(13, ' ') + KeineSpannung; }

// A quantity line whose values cannot be formed (edge stresses without section values).
std::string Strichzeile(const char* marke)
{
    // The ten blanks take the place of a separating blank and the 9 columns of an x value, which
    // keeps the bars in line with Groessenzeile.
    return std::string(marke) + Strich14() + " " + Strich14() + " | " + Strich14() + std::string(10, ' ') + " | " +
           Strich14() + std::string(10, ' ') + CRLF + "    ";
}

// Edge stresses of a bar between its two sections.
bool StabHatRandspannungen(const TStab& s)
{
    // One valid section without edge stresses is enough for false. A number outside QSListe is
    // passed over, so a bar with no valid section at all gives true.
    for (int nr : {s.QNrA, s.QNrE})
        if (QSListe.Gueltig(nr) && !HatRandspannungen(QSListe[nr])) return false;
    return true;
}

// Takes off the line break and indent that the last quantity line leaves behind; a text of nothing
// but blanks and breaks becomes empty.
void TrimmeRechts(std::string& t)
{
    const auto ende = t.find_last_not_of(" \r\n");
    t.erase(ende == std::string::npos ? 0 : ende + 1);
}

// One quantity of the summary: labels, unit and the result vector of a bar.
struct Summengroesse {
    const char* marke;
    const char* einheit;
    // Pointer to member, so that one search loop in NumErgZusammenfassung serves every quantity.
    TVektor6 TStab::*vektor;
    bool minBetrag = false;
    bool spannung = false; // an edge stress of a linear section
};

// Puts together the summary lines for one section type in print order. Each label has to begin
// with six blanks, because the right-hand column skips them with marke + 6.
std::vector<Summengroesse> Summengroessen(const NumErgAuswahl& a, int typ, bool gebettet)
{
    std::vector<Summengroesse> g;
    if (a.Qz) g.push_back({"      Q.z   = ", " kN      ", &TStab::Qz_Erg});
    if (a.GA) g.push_back({"      GA    = ", " kN      ", &TStab::GA_Erg});
    if (a.Nx) g.push_back({"      N.x   = ", " kN      ", &TStab::Nx_Erg});
    if (a.E0) g.push_back({"      Eps.0 = ", " mm/m    ", &TStab::E0_Erg});
    if (a.EA) g.push_back({"      D.II  = ", " kN      ", &TStab::EA_Erg});
    if (a.My) g.push_back({"      M.y   = ", " kNm     ", &TStab::My_Erg});
    if (a.Kz) g.push_back({"      k.z   = ", " 1/1000 m", &TStab::kz_Erg});
    if (a.EI) g.push_back({"      B.II  = ", " kNm²    ", &TStab::EI_Erg});
    if (a.EB && gebettet) g.push_back({"      el.B. = ", " kN/m    ", &TStab::EB_Erg});
    if (a.RG && typ != QSTyp::Linear) g.push_back({"      1/gam = ", " [-]     ", &TStab::RG_Erg});
    if (a.ES) {
        const bool sb = StahlbetonSpannungen(typ);
        g.push_back({"      Eps.o = ", " mm/m    ", &TStab::RO_Erg});
        g.push_back({"      Eps.u = ", " mm/m    ", &TStab::RU_Erg});
        g.push_back({sb ? "      s.S,o = " : "      sig.o = ", " N/mm²   ", &TStab::SO_Erg, false, !sb});
        g.push_back({sb ? "      s.S,u = " : "      sig.u = ", " N/mm²   ", &TStab::SU_Erg, false, !sb});
        if (sb) {
            g.push_back({"      s.B,o = ", " N/mm²   ", &TStab::BO_Erg});
            g.push_back({"      s.B,u = ", " N/mm²   ", &TStab::BU_Erg});
        }
    }
    if (a.As && typ == QSTyp::Bemessung) g.push_back({"      A.stot= ", " cm²     ", &TStab::As_Erg, true});
    return g;
}

} // namespace

std::string NumErgStaebe(const NumErgAuswahl& a, std::string t)
{
    t += SprachText("Stäbe", "Beams") + CRLF + " " + Regel + CRLF +
         SprachText("  Nr Typ  |         Anfang           Ende |        Minimum     bei x |        Maximum     bei x ",
                    "  No Type |         Begin            End  |        Minimum     at x  |        Maximum     at x  ") +
         CRLF + " " + Regel + CRLF;
    for (int i = 0; i < StabListe.Count(); ++i) {
        const TStab& s = StabListe[i];
        // The start section alone decides the type for the whole bar, whereas the edge stresses
        // further down look at both sections.
        const int typ = QuerschnittsTyp(s.QNrA);
        t += IntZuTextBreite(i, 4);
        if (a.Qz) t += Groessenzeile(" Q.z  | ", s.Qz_Erg, false);
        if (a.GA) t += Groessenzeile(" GA   | ", s.GA_Erg, false);
        if (a.Nx) t += Groessenzeile(" N.x  | ", s.Nx_Erg, false);
        if (a.E0) t += Groessenzeile("Eps.0 | ", s.E0_Erg, false);
        if (a.EA) t += Groessenzeile(" D.II | ", s.EA_Erg, false);
        if (a.My) t += Groessenzeile(" M.y  | ", s.My_Erg, false);
        if (a.Kz) t += Groessenzeile(" k.z  | ", s.kz_Erg, false);
        if (a.EI) t += Groessenzeile(" B.II | ", s.EI_Erg, false);
        if (a.EB && s.Gebettet) t += Groessenzeile("el.B. | ", s.EB_Erg, false);
        if (a.RG && typ != QSTyp::Linear) t += Groessenzeile("1/gam | ", s.RG_Erg, false);
        if (a.ES) {
            t += Groessenzeile("eps.o | ", s.RO_Erg, false);
            t += Groessenzeile("eps.u | ", s.RU_Erg, false);
            if (StahlbetonSpannungen(typ)) {
                t += Groessenzeile("s.S.o | ", s.SO_Erg, false);
                t += Groessenzeile("s.S.u | ", s.SU_Erg, false);
                t += Groessenzeile("s.B.o | ", s.BO_Erg, false);
                t += Groessenzeile("s.B.u | ", s.BU_Erg, false);
            } else if (StabHatRandspannungen(s)) {
                t += Groessenzeile("sig.o | ", s.SO_Erg, false);
                t += Groessenzeile("sig.u | ", s.SU_Erg, false);
            } else {
                t += Strichzeile("sig.o | ");
                t += Strichzeile("sig.u | ");
            }
        }
        if (a.As && typ == QSTyp::Bemessung) t += Groessenzeile(" A.s  | ", s.As_Erg, true);
        TrimmeRechts(t);
        t += std::string(CRLF) + " " + Regel + CRLF;
    }
    return t;
}

std::string NumErgZusammenfassung(const NumErgAuswahl& a)
{
    std::string t = std::string(CRLF) + CRLF +
                    SprachText("Zusammenfassung der Max/Min-Werte aller Stäbe, geordnet nach Querschnittstypen",
                               "Summary of max/min-values of all beams, arranged by type of cross-section") +
                    CRLF + " " + std::string(81, '-') + CRLF;
    for (int q = 0; q < QSListe.Count(); ++q) {
        std::vector<int> staebe;
        bool gebettet = false;
        // A bar whose ends have different sections is counted under both of them.
        for (int i = 0; i < StabListe.Count(); ++i)
            if (StabListe[i].QNrA == q || StabListe[i].QNrE == q) {
                staebe.push_back(i);
                // One bedded bar is enough to bring the el.B. line, which then searches all bars
                // of the group.
                gebettet = gebettet || StabListe[i].Gebettet;
            }
        if (staebe.empty()) continue;
        const int n = static_cast<int>(staebe.size());
        t += IntZuTextBreite(q + 1, 4) + " - " + QSListe[q].Name +
             (n == 1 ? SprachText(" (1 Stab)", " (1 Beam)")
                     : " (" + std::to_string(n) + SprachText(" Stäbe)", " Beams)")) +
             CRLF +
             SprachText("      Minimum                        Stab |  Maximum                        Stab",
                        "      Minimum                        Beam |  Maximum                        Beam") +
             CRLF + "      ------------------------------------+--------------------------------------" + CRLF;
        for (const Summengroesse& g : Summengroessen(a, QSListe[q].Typ, gebettet)) {
            if (g.spannung && !HatRandspannungen(QSListe[q])) {
                t += std::string(g.marke) + Strich14() + g.einheit + "    " + " |  " + std::string(g.marke + 6) +
                     Strich14() + g.einheit + "    " + CRLF;
                continue;
            }
            // Start values far out, so that the first bar with an ordinary value replaces them.
            // The strict comparisons keep the first bar on a tie: minima of -3, -7 and -7 in bars
            // 2, 5 and 8 give -7 with bar 5.
            double mn = 1E35, mx = -1E35;
            int stabMin = 0, stabMax = 0;
            for (int i : staebe) {
                const TVektor6& v = StabListe[i].*g.vektor;
                if (v[3] < mn) { mn = v[3]; stabMin = i; }
                if (v[4] > mx) { mx = v[4]; stabMax = i; }
            }
            // The sign goes only after the search, which therefore compares signed values.
            if (g.minBetrag) mn = std::fabs(mn);
            t += std::string(g.marke) + ZahlZuText14(mn) + g.einheit + IntZuTextBreite(stabMin, 4) + " |  " +
                 std::string(g.marke + 6) + ZahlZuText14(mx) + g.einheit + IntZuTextBreite(stabMax, 4) + CRLF;
        }
        t += CRLF;
    }
    return t;
}

} // namespace rahmex
