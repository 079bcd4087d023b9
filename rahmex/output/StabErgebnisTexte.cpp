/*
 * Turns the results of one bar into display text: control captions, the label at one station, and
 * two column-aligned tables, one of extremes and one of values along the bar. The result texts
 * share a pattern: a small lambda takes a quantity and adds its line or column when the selection
 * has it checked. Quantities at a station are read from TErgVektor and Verformungswerte through
 * the bounds-checked An, the extremes from the TVektor6 fields of TStab. Units are converted and
 * signs dropped at output, so the result data stay unchanged, and nothing is kept between calls.
 */
#include "rahmex/output/StabErgebnisTexte.h"

#include <array>
#include <cmath>
#include <vector>

#include "rahmex/model/Ergebnisse.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/TStab.h"
#include "rahmex/output/NumErgebnisse.h"

namespace rahmex {

namespace {

using G = StabGroesse;

// One row sets either the caption or the hint of a control, so a control with both has two rows of
// the same name, such as CheckQ with "V.z" and "Querkraft in kN". The name must equal the object
// name of the widget; a row without a match has no effect in SetzeFenstertexte.
constexpr Fenstertext texte[] = {
    {"Label1", "Ergebnisse", "Results", false},
    {"Label2", "für Stab", "for beam", false},
    {"Label3", "Liniendicke", "Line thickn.", false},
    {"Label4", "Ausgabe der numer- ischen Ergebnisse", "Output of num. results", false},
    {"Label5", "Linienfarbe", "Line color", false},
    {"Label6", "B", "B", false},
    {"Label7", "S", "S", false},
    {"Label8", "R", "R", false},
    {"Label6", "Betonspannung in N/mm²", "Stress of concrete in N/mm²", true},
    {"Label7", "Stahlspannung in N/mm²", "Stress of reinforcement (steel) in N/mm²", true},
    {"CheckQ", "V.z", "V.z", false},
    {"CheckGA", "GA", "GA", false},
    {"CheckN", "N.x", "N.x", false},
    {"CheckEps0", "ε.0", "ε.0", false},
    {"CheckEA", "D II", "D II", false},
    {"CheckM", "M.y", "M.y", false},
    {"CheckK", "k.z", "k.z", false},
    {"CheckEI", "B II", "B II", false},
    {"CheckWres", "w", "w", false},
    {"CheckPhi", "φ", "φ", false},
    {"CheckSS", "σ", "σ", false},
    {"CheckSB", "σ", "σ", false},
    {"CheckER", "ε", "ε", false},
    {"CheckRG", "1/γ", "1/γ", false},
    {"CheckEB", "Elast. Bettung", "Elast. beddg.", false},
    {"CheckAs", "Bewehrung A.s", "Reinforcm. A.s", false},
    {"CheckQ", "Querkraft in kN", "Shearforce in kN", true},
    {"CheckEA", "tangentiale Dehnsteifigkeit in kN", "tangential axial stiffness in kN", true},
    {"CheckEps0", "Dehnung eps.0 in mm/m", "Strain eps.0 in mm/m", true},
    {"CheckM", "Biegemoment My in kNm", "Bending moment My in kNm", true},
    {"CheckEI", "tangentiale Biegesteifigkeit in kNm²", "tangential bending stiffness in kNm²", true},
    {"CheckK", "Verkrümmung kz in 1/1000 m", "Curvature in 1/1000 m", true},
    {"CheckPhi", "Verdrehung phi in mrad", "Rotation phi in mrad", true},
    {"CheckN", "Normalkraft in kN", "Axial force in kN", true},
    {"CheckWres", "Verformung, inkl. Komponenten w.x und w.y in mm", "Deformation, incl. components w.x and m.y in mm",
     true},
    {"BtnCopyBild", "Kopiert die Grafik als Metafile in ein extra Fenster", "Copy graphic as metafile", true},
    {"CheckGA", "Schubsteifigkeit in kN", "Shear stiffness in kN", true},
    {"CheckEB", "Elastische Bettung in kN/m", "Elastic bedding in kN/m", true},
    {"CheckRG", "Ausnutzungsgrad", "Factor of utilization", true},
    {"CheckSS", "Stahlspannung in N/mm²", "Stress of reinforcement in N/mm²", true},
    {"CheckSB", "Betonspannung in N/mm²", "Stress of concrete in N/mm²", true},
    {"CheckER", "Randdehnung", "Strain (edge)", true},
    {"CheckMaxMin", "Markiert Min- und Max-Werte", "Mark Min- and Max-values", true},
    {"CheckAs", "Bewehrung aus Bemessung in cm²", "Reinforcement according to design of cross-section", true},
    {"CheckVLinien", "Vertikale Linien", "Vertical lines", false},
    {"CheckMaxMin", "Max / Min", "Max / Min", false},
    {"BtnEsc", "Schließen", "Close", false},
    {"BtnCopyBild", "Bild kopieren", "Copy picture", false},
    {"BtnMaxMin", "Max/Min-Werte", "Max/Min", false},
    {"BtnNumErg", "Alle Werte", "All values", false},
};

// Line break of the two tables; StationsText uses a plain \n instead.
const std::string crlf = "\r\n";

std::string Z14(double v) { return ZahlZuText14(v); }

std::string Wert(double v) { return ZahlZuText(4, 1, v); }

// Value at index i, or 0.0 when i is negative or beyond the end. Result vectors may therefore be
// empty or shorter than the station count, and their missing entries show as zeros.
double An(const std::vector<double>& a, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : 0.0;
}

// One row of the "Max/Min-Werte" table.
std::string MaxMinZeile(const char* kopf, const TVektor6& v, bool betrag)
{
    // The elements run from 1: start, end, minimum, maximum, then the places of the minimum and of
    // the maximum. betrag drops the sign of the four values, while v[5] and v[6] are positions and
    // stay as they are; a start value of -3.2 prints as 3.2.
    auto w = [&](int k) { return Z14(betrag ? std::abs(v[k]) : v[k]); };
    // The output order is 1, 2 | 3, 5 | 4, 6, which puts each extreme beside its position. The
    // three blanks after the break indent the next row by the width that the bar number takes in
    // the first row.
    return std::string(kopf) + w(1) + " " + w(2) + " | " + w(3) + " " + Z14(v[5]) + " | " + w(4) + " " + Z14(v[6]) +
           crlf + "   ";
}

// A column of "Alle Werte": its title, unit and values at station i.
struct Spalte {
    std::string titel, einheit;
    // Points into the TErgVektor given to Spalten, so the columns must not outlive it.
    const std::vector<double>* werte;
    double faktor = 1.0;
    bool betrag = false;
};

// Collects the columns of the checked quantities in printing order. Edge strains and stresses give
// two columns each; the deflections give none, since AlleWerteText prints them in a table of their
// own. Titles and units are padded to 15 characters to line up with a blank and a 14-character
// number; the English edge strain titles have 14 and 16, which add up to the same 30.
std::vector<Spalte> Spalten(const StabErgAuswahl& a, const TErgVektor& e)
{
    std::vector<Spalte> s;
    // Keeps the address of w, so it must be given a vector that lives in e, not a temporary.
    auto neu = [&](G g, std::string t, std::string u, const std::vector<double>& w, double f = 1.0, bool b = false) {
        if (a.An(g)) s.push_back(Spalte{std::move(t), std::move(u), &w, f, b});
    };
    neu(G::Q, "            Q.z", "           [kN]", e.Qz);
    neu(G::GA, "             GA", "           [kN]", e.GA);
    neu(G::N, "            N.x", "           [kN]", e.Nx);
    neu(G::Eps0, "          eps.0", "         [mm/m]", e.E0);
    neu(G::EA, "         EA.tan", "           [kN]", e.EA);
    neu(G::M, "            M.y", "          [kNm]", e.My);
    neu(G::K, "            k.z", "       [mm/m/m]", e.kz);
    neu(G::EI, "         EI.tan", "         [kNm²]", e.EI);
    // Stored in rad and shown in mrad: 0.0025 becomes 2.5.
    neu(G::Phi, "            Phi", "   1/1000 [rad]", e.phi, 1000.0);
    neu(G::EB, SprachText("  Elast. Bettg.", " Elast. Bedding"), "          kN/m]", e.EB);
    neu(G::RG, "      1 / gamma", "          [ - ]", e.RG);
    neu(G::ER, SprachText("  Eps.Rand,oben", "  Eps.Edge,top"), "         [mm/m]", e.RO);
    neu(G::ER, SprachText(" Eps.Rand,unten", " Eps.Edge,bottom"), "         [mm/m]", e.RU);
    neu(G::SB, SprachText("  Sigma.Beton,o", "  Sigma.Concr,t"), "        [N/mm²]", e.BO);
    neu(G::SB, SprachText("  Sigma.Beton,u", "  Sigma.Concr,b"), "        [N/mm²]", e.BU);
    neu(G::SS, SprachText("  Sigma.Stahl,o", "  Sigma.Steel,t"), "        [N/mm²]", e.SO);
    neu(G::SS, SprachText("  Sigma.Stahl,u", "  Sigma.Steel,b"), "        [N/mm²]", e.SU);
    neu(G::As, SprachText("  Bewehrung A.s", "  Reinforc. A.s"), "          [cm²]", e.Astot, 1.0, true);
    return s;
}

} // namespace

// The view refers to a static array and stays valid for the whole program run.
std::span<const Fenstertext> GrafErgTexte() { return texte; }

std::string GrafErgTitel(int stabNr)
{
    return SprachText("Ergebnisse für Stab Nr.: ", "Results for beam No.: ") + std::to_string(stabNr);
}

std::string GrafErgBildTitel(int stabNr)
{
    return SprachText("Grafische Ergebnisse für Stab ", "Graphic results for beam ") + std::to_string(stabNr);
}

std::string StationsText(const StabErgAuswahl& a, const TErgVektor& e, const Verformungswerte& v, int f)
{
    std::string t = "x = " + ZahlZuText(3, 1, An(e.x, f)) + " m   \n";
    // Each line brings its own leading break. Together with the one that ends the position line
    // this gives the empty line, and the label ends without a trailing break.
    auto zeile = [&](G g, const char* kopf, double w, const char* einheit) {
        if (a.An(g)) t += std::string("\n") + kopf + Wert(w) + einheit;
    };
    zeile(G::Q, " Q.z  = ", An(e.Qz, f), " kN ");
    zeile(G::GA, " GA   = ", An(e.GA, f), " kN ");
    zeile(G::N, " N.x  = ", An(e.Nx, f), " kN ");
    zeile(G::Eps0, " eps.0= ", An(e.E0, f), " mm/m ");
    zeile(G::EA, " D.II = ", An(e.EA, f), " kN ");
    zeile(G::M, " M.y  = ", An(e.My, f), " kNm ");
    zeile(G::K, " k.z  = ", An(e.kz, f), " mm/m/m ");
    zeile(G::EI, " B.II = ", An(e.EI, f), " kNm² ");
    zeile(G::W, " W.x  = ", An(v.dx, f), " mm ");
    zeile(G::W, " W.y  = ", An(v.dy, f), " mm ");
    zeile(G::W, SprachText(" W.gs = ", " W.tot= ").c_str(), An(v.w, f), " mm ");
    zeile(G::Phi, " phi  = ", An(e.phi, f) * 1000.0, " mrad ");
    zeile(G::SS, " St.o = ", An(e.SO, f), " N/mm² ");
    zeile(G::SS, " St.u = ", An(e.SU, f), " N/mm² ");
    zeile(G::SB, " Be.o = ", An(e.BO, f), " N/mm² ");
    zeile(G::SB, " Be.u = ", An(e.BU, f), " N/mm² ");
    zeile(G::ER, " eps.o= ", An(e.RO, f), " mm/m ");
    zeile(G::ER, " eps.u= ", An(e.RU, f), " mm/m ");
    zeile(G::RG, " 1/g  = ", An(e.RG, f), " [ - ] ");
    zeile(G::EB, SprachText(" Bet. = ", " Bed. = ").c_str(), An(e.EB, f), " kN/m ");
    zeile(G::As, " A.s  = ", std::abs(An(e.Astot, f)), " cm² ");
    return t;
}

std::string MaxMinTitel() { return SprachText("Numerische Ergebnisse", "Numerical Results"); }

std::string MaxMinText(const StabErgAuswahl& a, const TStab& s, int stabNr, const std::string& belastungsTitel,
                       int verschmiert)
{
    // The plus signs fall under the bars of the heading: 3 characters of bar number, 6 of row
    // head, two 14-character values with a blank after each make 39; the middle block takes 1 + 14
    // + 1 + 14 + 1 = 31 and the last 1 + 14 + 1 + 14 = 30. A change to the width of a row head or
    // number has to be repeated here and in the heading.
    const std::string regel = std::string(39, '-') + "+" + std::string(31, '-') + "+" + std::string(30, '-');
    std::string t = belastungsTitel + crlf + crlf;
    t += SprachText("Ergebnisse für Stab Nr.: ", "Results for Beam No.: ") + std::to_string(stabNr) + crlf;
    t += regel + crlf;
    t += SprachText(" Nr Typ          Anfang           Ende |        Minimum          bei x |        Maximum          bei x",
                    " No Type      Beginning            End |        Minimum           at x |        Maximum           at x");
    t += crlf + regel + crlf;
    // Written once, in front of the first row; later rows start behind the blanks that MaxMinZeile
    // leaves.
    t += IntZuTextBreite(stabNr, 3);
    auto zeile = [&](G g, const char* kopf, const TVektor6& v, bool betrag = false) {
        if (a.An(g)) t += MaxMinZeile(kopf, v, betrag);
    };
    zeile(G::Q, " Q.z  ", s.Qz_Erg);
    zeile(G::GA, " GA   ", s.GA_Erg);
    zeile(G::N, " N.x  ", s.Nx_Erg);
    zeile(G::Eps0, " Eps.0", s.E0_Erg);
    zeile(G::EA, " D.II ", s.EA_Erg);
    zeile(G::M, " M.y  ", s.My_Erg);
    zeile(G::K, " k.z  ", s.kz_Erg);
    zeile(G::EI, " B.II ", s.EI_Erg);
    zeile(G::EB, " EB   ", s.EB_Erg);
    zeile(G::RG, " 1/g  ", s.RG_Erg);
    zeile(G::ER, "eps.o ", s.RO_Erg);
    zeile(G::ER, "eps.u ", s.RU_Erg);
    zeile(G::SS, "s.S,o ", s.SO_Erg);
    zeile(G::SS, "s.S,u ", s.SU_Erg);
    zeile(G::SB, "s.B,o ", s.BO_Erg);
    zeile(G::SB, "s.B,u ", s.BU_Erg);
    zeile(G::As, " A.s  ", s.As_Erg, true);
    t += crlf;
    if (a.An(G::SB) || a.An(G::SS)) t += Spannungshinweis(verschmiert);
    return t;
}

std::string AlleWerteText(const StabErgAuswahl& a, const TErgVektor& e, const Verformungswerte& v, int striche,
                          const std::string& titel, const std::string& belastungsTitel, int verschmiert)
{
    // These 17 characters match the 14 of the x value and the " | " after it. The rest of the rule
    // grows by 15 for each of the striche, not by the number of columns: striche = 3 gives 17 + 45
    // = 62 characters.
    std::string regel = "---------------+-";
    for (int i = 0; i < striche; ++i) regel += "---------------";
    const std::vector<Spalte> spalten = Spalten(a, e);
    std::string kopf = "          xx   | ", einheit = "         [m]   | ";
    for (const Spalte& s : spalten) {
        kopf += s.titel;
        einheit += s.einheit;
    }
    std::string t = belastungsTitel + crlf + crlf;
    t += titel + crlf + kopf + crlf + einheit + crlf + regel + crlf;
    // The smaller of the two counts keeps the direct access to e.x inside the vector; the other
    // vectors go through An and may be shorter.
    const int n = std::min(e.Anzahl, static_cast<int>(e.x.size()));
    for (int i = 0; i < n; ++i) {
        t += Z14(e.x[static_cast<std::size_t>(i)]) + " | ";
        for (const Spalte& s : spalten) {
            const double w = An(*s.werte, i) * s.faktor;
            t += " " + Z14(s.betrag ? std::abs(w) : w);
        }
        t += crlf;
    }
    t += crlf;
    if (a.An(G::SB) || a.An(G::SS)) t += Spannungshinweis(verschmiert);
    t += crlf;
    if (a.An(G::W)) {
        t += SprachText("Verformungen in globalen Koordinaten, relative Position der",
                        "Displacement in global coordinates, position of beam-elements") + crlf;
        t += SprachText("Stabelemente in Bezug zum nicht verschobenen Anfangsknoten",
                        "relative to the original coordinates of node at the beginning.") + crlf;
        t += "         x     |    dx  [mm]    |    dy  [mm]   |    w.res [mm] " + crlf;
        t += "---------------+----------------+---------------+---------------" + crlf;
        for (int i = 0; i < n; ++i)
            t += Z14(e.x[static_cast<std::size_t>(i)]) + "  " + Z14(An(v.dx, i)) + " " + Z14(An(v.dy, i)) + " " +
                 Z14(An(v.w, i)) + crlf;
    }
    return t;
}

} // namespace rahmex
