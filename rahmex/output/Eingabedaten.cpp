/*
 * Writes the input of the global model as a fixed-width text with CR LF line ends in the current
 * language. Each block function reads the global lists and appends to the caller's string;
 * EingabedatenListe runs the blocks in order and leaves out materials and springs when their lists
 * are empty. Nodes, bars and load cases are printed with their list position, sections, springs
 * and combinations with that position plus one. Bar loads of load case 0 appear with the beams
 * with springs, those of the others under their load case.
 */
#include "rahmex/output/Eingabedaten.h"

#include <cmath>
#include <string>

#include "rahmex/model/Globals.h"
#include "rahmex/model/Lastarttexte.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lastarten.h"
#include "rahmex/sections/Materialgesetz.h"
#include "rahmex/shell/Objekttexte.h"

namespace rahmex {

namespace {

const std::string NL = "\r\n";

std::string t(int d, double x) { return ZahlZuText(d, 1, x); }
std::string w14(double x) { return ZahlZuText14(x); }
// A loop that prints numbers must not call its index i, or it hides this function.
std::string i(int wert, int breite) { return IntZuTextBreite(wert, breite); }
// Spring positions are stored as doubles in the fields of a load; rounding turns 2.9999 into 3
// where a plain cast would give 2. Halves go away from zero.
int Rund(double x) { return static_cast<int>(std::lround(x)); }

// The file name without its folder.
std::string DateiTeil(const std::string& pfad)
{
    const auto p = pfad.find_last_of("/\\");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

// The 1-based number of a list position, or "?" outside the list.
std::string NummerOderFrage(int nr, int anzahl)
{
    return nr >= 0 && nr < anzahl ? std::to_string(nr + 1) : "?";
}

// Marks are two characters wide for x and y and four for the rotation, with blanks for a free
// direction, so the columns of the node table stay aligned. An unknown value adds nothing.
std::string AuflagerMarke(int wirkung, bool drehung)
{
    switch (wirkung) {
    case Lagerwirkung::Frei: return drehung ? "    " : "  ";
    case Lagerwirkung::Feder: return drehung ? SprachText("  F ", "  S ") : SprachText(" F", " S");
    case Lagerwirkung::Starr: return drehung ? "  o " : " o";
    default: return "";
    }
}

std::string Linienlast(const LastartText& n, const TBelastung& l)
{
    // Wert2 is a change of the load per metre, hence its own unit. Only an exact 0.0 selects the
    // short form of a constant load.
    std::string s = SprachText(n.ListeDe, n.ListeEn) + t(4, l.Wert1);
    if (l.Wert2 != 0.0)
        s += " kN/m  Deltaf = " + t(4, l.Wert2) + SprachText(" kN/m/m   von x = ", " kN/m/m   from x = ");
    else
        s += SprachText(" kN/m  von x = ", " kN/m  from x = ");
    return s + t(4, l.xAnfg) + SprachText(" bis ", " to ") + StabPositionText(l.xEnde);
}

// The text of a bar load after its bar number, ended by CR LF.
std::string StablastText(const TBelastung& l)
{
    const std::string beiX = " kN   bei x = ";
    // A type without texts gives null and goes to the raw line at the end, as does one with texts
    // that none of the tests below accepts, so every load leaves a line in the list.
    if (const LastartText* n = TexteDerLastart(l.Typ)) {
        if (IstLinienlast(l.Typ)) return Linienlast(*n, l) + NL;
        const std::string titel = SprachText(n->ListeDe, n->ListeEn);
        // Depending on the type, the force stands in Wert1 or in Wert2; IstKraftInWert2 tells
        // which.
        if (IstKomponentenkraft(l.Typ))
            return titel + t(4, IstKraftInWert2(l.Typ) ? l.Wert2 : l.Wert1) + beiX + t(4, l.xAnfg) + NL;
        if (IstSchraegkraft(l.Typ))
            return titel + t(4, l.Wert1) + beiX + t(4, l.xAnfg) + SprachText("   Winkel = ", "   Angle = ") +
                   t(4, l.Wert2) + "°" + NL;
        // A moment is in kNm.
        if (l.Typ == Lastart::Moment) return titel + t(4, l.Wert1) + " kNm   bei x = " + t(4, l.xAnfg) + NL;
        if (l.Typ == Lastart::Verdrehung)
            return titel + t(4, l.Wert1) + SprachText(" mrad bei x = ", " mrad at x = ") + t(4, l.xAnfg) + NL;
        if (l.Typ == Lastart::Vordehnung)
            return titel + t(4, l.Wert1) + " mm/m  k.0 = " + t(4, l.Wert2) +
                   SprachText(" 1/1000 m   von x = ", " 1/1000 m   from x = ") + t(4, l.xAnfg) +
                   SprachText(" bis ", " to ") + StabPositionText(l.xEnde) + NL;
    }
    return SprachText("Lastart ", "Load type ") + std::to_string(l.Typ) + ":  " + t(4, l.Wert1) + " / " + t(4, l.Wert2) +
           SprachText("   von x = ", "   from x = ") + t(4, l.xAnfg) + SprachText(" bis ", " to ") +
           StabPositionText(l.xEnde) + NL;
}

// The titles of the known kinds are padded to ten characters in both languages, blanks and equals
// sign included, so their values start in the same column.
std::string KnotenlastText(const TKnotenlast& k)
{
    switch (k.Typ) {
    case KnotenlastArt::KraftX: return SprachText("Kraft.x = ", "Force.x = ") + t(4, k.Wert1) + " kN" + NL;
    case KnotenlastArt::KraftY: return SprachText("Kraft.y = ", "Force.y = ") + t(4, k.Wert1) + " kN" + NL;
    case KnotenlastArt::Moment: return "Moment  = " + t(4, k.Wert1) + " kNm" + NL;
    case KnotenlastArt::VerschiebungX: return SprachText("Weg.x   = ", "Displ.x = ") + t(4, k.Wert1) + " mm" + NL;
    case KnotenlastArt::VerschiebungY: return SprachText("Weg.y   = ", "Displ.y = ") + t(4, k.Wert1) + " mm" + NL;
    case KnotenlastArt::Verdrehung: return SprachText("Winkel  = ", "Rotation= ") + t(4, k.Wert1) + " mrad" + NL;
    default: return SprachText("Lastart ", "Load type ") + std::to_string(k.Typ) + " = " + t(4, k.Wert1) + NL;
    }
}

} // namespace

// A bar may carry a section number that is not in the list; the listing then shows ? and goes on.
std::string QuerschnittNameOderFrage(int nr)
{
    return QSListe.Gueltig(nr) ? QSListe[nr].Name : "?";
}

std::string EingabedatenTitel()
{
    return SprachText("Eingabedaten", "Input data") + " - " + DateiTeil(SystemDateiName);
}

void EingabedatenRahmen(std::string& text, const std::string& deutsch, const std::string& englisch)
{
    const std::string regel(77, '=');
    text += regel + NL + SprachText(deutsch, englisch) + NL + regel + NL + NL;
}

void EingabedatenKnoten(std::string& text)
{
    EingabedatenRahmen(text, "==========================  Knoten  =========================================",
                       "===========================  Node ===========================================");
    text += SprachText("   Nr          x [m]          y [m]  X Y Phi (Auflager, o = Fest, F = Feder)",
                       "   No.         x [m]          y [m]  X Y Phi (Support, o = rigid, S = Spring)") + NL;
    text += "  " + std::string(74, '-') + NL;
    for (int n = 0; n < KnotenListe.Count(); ++n) {
        const TKnoten& k = KnotenListe[n];
        text += i(n, 5) + " " + w14(k.xReal) + " " + w14(k.yReal) + " ";
        text += AuflagerMarke(k.xT, false) + AuflagerMarke(k.yT, false) + AuflagerMarke(k.rT, true);
        // The columns before show only the mark, so the constant follows for each direction that
        // is held by a spring.
        if (k.xT == Lagerwirkung::Feder) text += " F.x =" + t(3, k.xS) + "kN/m ";
        if (k.yT == Lagerwirkung::Feder) text += " F.y =" + t(3, k.yS) + "kN/m ";
        if (k.rT == Lagerwirkung::Feder) text += " F.phi =" + t(3, k.rS) + "kN/rad";
        text += NL;
        if (k.alpha != 0.0)
            text += std::string(37, ' ') + SprachText("Auflagerwinkel = ", "Angle of support = ") + t(4, k.alpha) + "°" + NL;
        // One width above zero is enough to print both.
        if (k.ABreiteX + k.ABreiteY > 0.0)
            text += std::string(37, ' ') + SprachText("Auflagebreite b.x = ", "Width of support b.x = ") +
                    t(3, k.ABreiteX) + " m / b.y = " + t(3, k.ABreiteY) + " m" + NL;
    }
}

void EingabedatenStaebe(std::string& text)
{
    EingabedatenRahmen(text, "===========================  Stäbe  =========================================",
                       "===========================  Beams  =========================================");
    text += SprachText("   Nr   Kn.A   Kn.E      Länge [m] Querschnitt",
                       "   No   Nd.B   Nd.E      Length[m] Cross-Section") + NL;
    text += "  " + std::string(67, '-') + NL;
    const std::string gelenk = SprachText(" G  ", " H  ");
    const int anzahl = QSListe.Count();
    for (int n = 0; n < StabListe.Count(); ++n) {
        const TStab& s = StabListe[n];
        text += i(n, 5) + "  ";
        // A 0 at index 3 of TypAnf or TypEnd prints the hinge mark, G or H by language; otherwise
        // four blanks keep the columns in place.
        text += i(s.KnA, 3) + (s.TypAnf[3] == 0 ? gelenk : "    ");
        text += i(s.KnE, 3) + (s.TypEnd[3] == 0 ? gelenk : "    ");
        text += w14(s.LGes) + " ";
        text += NummerOderFrage(s.QNrA, anzahl) + " - " + QuerschnittNameOderFrage(s.QNrA).substr(0, 57) + NL;
        // A second line only for a bar whose end section differs. Its 36 blanks are the columns
        // before the section: 5 + 2 + 7 + 7 + 14 for the length + 1.
        if (s.QNrE != s.QNrA)
            text += std::string(36, ' ') + NummerOderFrage(s.QNrE, anzahl) + " - " +
                    QuerschnittNameOderFrage(s.QNrE).substr(0, 57) + NL;
    }
}

void EingabedatenFedern(std::string& text)
{
    EingabedatenRahmen(text, "===========================  Federn  ========================================",
                       "===========================  Springs  =======================================");
    for (int n = 0; n < FederListe.Count(); ++n) {
        const TFeder& f = FederListe[n];
        text += i(n + 1, 4) + " - " + f.Name + NL;
        if (f.Typ == FederTyp::Linear) {
            // Compared exactly: one constant is printed only when both are the same number,
            // otherwise compression and tension get a line each.
            if (f.FederZ == f.FederD) {
                text += SprachText("       linear, Druck und Zug identisch",
                                   "       linear, same behaviour for compr. and tension") + NL;
                text += "       C = " + t(4, f.FederD) + SprachText(" kN/m bzw. kN/rad", " kN/m resp. kN/rad") + NL;
            } else {
                text += SprachText("       linear, Druck und Zug unterschiedlich",
                                   "       linear, different behaviour for compr. and tension") + NL;
                text += SprachText("       C.D = ", "       C.c = ") + t(4, f.FederD) +
                        SprachText(" kN/m bzw. kN/rad    (Druck)", " kN/m resp. kN/rad    (Compression)") + NL;
                text += SprachText("       C.Z = ", "       C.t = ") + t(4, f.FederZ) +
                        SprachText(" kN/m bzw. kN/rad    (Zug)", " kN/m resp. kN/rad    (Tension)") + NL;
            }
            text += NL;
            continue;
        }
        text += SprachText("       nichtlinear, Definition als Polygonzug (Kraft [kN] / Weg [m bzw. rad])",
                           "       non-linear, Definition as Polygon (force [kN] / displ. [m resp. rad])") + NL;
        // Limits the reading to MaxFederWerte points, whatever AnzWerte says. The points count
        // from 1.
        const int anz = std::min(f.AnzWerte, MaxFederWerte);
        bool symmetrisch = true;
        // Point k is compared with its mirror anz + 1 - k: of five points 1 with 5 and 2 with 4.
        // The sums must be exactly 0; one pair that is off makes the whole table print.
        for (int k = 1; k <= anz / 2; ++k)
            if (f.WerteKraft[k] + f.WerteKraft[anz + 1 - k] != 0.0 || f.WerteWeg[k] + f.WerteWeg[anz + 1 - k] != 0.0)
                symmetrisch = false;
        int erstes = 1;
        if (symmetrisch) {
            text += SprachText("       Feder ist symmetrisch definiert, Ausgabe nur der positiven Werte",
                               "       Spring is symmetrically defined, documentation of positive part only") + NL;
            // Of five points the output starts at 3, the middle one; of four also at 3, the first
            // of the upper half.
            erstes = anz / 2 + 1;
        }
        text += std::string(6, ' ');
        int aufZeile = 0;
        for (int k = erstes; k <= anz; ++k) {
            text += " (" + w14(f.WerteKraft[k]) + " / " + w14(f.WerteWeg[k]) + ")";
            // Two pairs to a line; k < anz avoids an empty line after the last pair.
            if (++aufZeile == 2 && k < anz) {
                text += NL + std::string(6, ' ');
                aufZeile = 0;
            }
        }
        text += NL + NL;
    }
}

void EingabedatenStabfedern(std::string& text)
{
    EingabedatenRahmen(text, "======================  Stäbe mit Federn  ===================================",
                       "=====================  Beams with Springs  ==================================");
    text += SprachText("   Stab  Typ       Feder  Pos [m]       Alpha [°]      Gamma",
                       "   Beam  Type      Spring Pos [m]       Alpha [°]      Gamma") + NL;
    const int anzahl = FederListe.Count();
    for (int n = 0; n < StabListe.Count(); ++n) {
        const auto& lasten = StabListe[n].Last1F;
        for (int j = 0; j < lasten.Count(); ++j) {
            const TBelastung& l = lasten[j];
            // Only entries of load case 0 belong here; EingabedatenLasten lists the others and
            // starts at 1.
            if (l.Lastfall != 0) continue;
            text += i(n, 6);
            // A spring entry uses the load fields in its own way: Wert1 is the list position of
            // the spring, xAnfg the place on the bar, Wert2 the angle. Position 2 prints as spring
            // 3, one outside the list as ?.
            if (l.Typ == Lastart::Wegfeder) {
                text += SprachText("   Wegfeder  ", "   Displac.  ") +
                        (FederListe.Gueltig(Rund(l.Wert1)) ? i(Rund(l.Wert1) + 1, 3) : "  ?") + w14(l.xAnfg) + " " +
                        w14(l.Wert2) + NL;
            } else if (l.Typ == Lastart::Drehfeder) {
                text += SprachText("   Drehfeder ", "   Rotation  ") +
                        (FederListe.Gueltig(Rund(l.Wert1)) ? i(Rund(l.Wert1) + 1, 3) : "  ?") + w14(l.xAnfg) + " " + NL;
            } else if (l.Typ == Lastart::Bettung) {
                // For a bedding, xAnfg and xEnde are no lengths but the list positions of the
                // springs at the begin and end of the bar. Wert2 goes to the angle column, Wert1
                // to the Gamma column unless it is 1.
                auto nr = [&](double x) { return Rund(x) >= 0 && Rund(x) < anzahl ? i(Rund(x) + 1, 2) : " ?"; };
                text += SprachText("   gebettet ", "   bedding  ") + nr(l.xAnfg) + " -" + nr(l.xEnde) +
                        SprachText("  Anfang-Ende", "  begin-end  ") + w14(l.Wert2);
                if (l.Wert1 != 1.0) text += "   " + ZahlZuText(3, 0, l.Wert1);
                text += NL;
            } else {
                text += "   " + StablastText(l);
            }
        }
    }
}

void EingabedatenLasten(std::string& text)
{
    EingabedatenRahmen(text, "=============  Belastungen, nach Lastfällen geordnet  =======================",
                       "=================  Loads, displayed per loadcase  ===========================");
    // Starts at 1, because load case 0 holds the springs of the bars.
    for (int lf = 1; lf < LastfallListe.Count(); ++lf) {
        text += SprachText("  Lastfall ", "  Loadcase ") + std::to_string(lf) + ": " + LastfallListe[lf].Name + NL;
        text += "  " + std::string(78, '-') + NL;
        // Counted in a pass of its own, because the number stands above the lines and a count of 0
        // drops the block.
        int k = 0;
        for (int j = 0; j < KnotenlastListe.Count(); ++j)
            if (KnotenlastListe[j].Lastfall == lf) ++k;
        if (k > 0) {
            text += SprachText("     Knotenlasten: ", "     Nodal Force : ") + std::to_string(k) + NL;
            text += SprachText("     KnNr Typ       Wert", "     NdNo Type     Value") + NL;
            for (int j = 0; j < KnotenlastListe.Count(); ++j) {
                const TKnotenlast& kl = KnotenlastListe[j];
                if (kl.Lastfall == lf) text += "     " + i(kl.KnNr, 3) + "  " + KnotenlastText(kl);
            }
            text += NL;
        }
        int m = 0;
        // Bar loads are kept with their bars, so each load case goes through all bars, once to
        // count and, if there are loads, again to print.
        for (int s = 0; s < StabListe.Count(); ++s)
            for (int j = 0; j < StabListe[s].Last1F.Count(); ++j)
                if (StabListe[s].Last1F[j].Lastfall == lf) ++m;
        if (m > 0) {
            text += SprachText("     Stablasten: ", "     Loads at beams: ") + std::to_string(m) + NL;
            text += SprachText("     StNr Typ, Werte, Position", "     Beam-No Type, Force, Position") + NL;
            for (int s = 0; s < StabListe.Count(); ++s)
                for (int j = 0; j < StabListe[s].Last1F.Count(); ++j) {
                    const TBelastung& l = StabListe[s].Last1F[j];
                    if (l.Lastfall == lf) text += "     " + i(s, 3) + "  " + StablastText(l);
                }
            text += NL;
        }
        if (k == 0 && m == 0)
            text += SprachText("     Keine Lasten in diesem Lastfall definiert.", "     No loads defined in this loadcase.") +
                    NL + NL;
    }
}

void EingabedatenLastfaelle(std::string& text)
{
    EingabedatenRahmen(text, "===============  Lastfälle / Lastfallkombinationen  =========================",
                       "==================  Loadcases / Load-Combination  ===========================");
    const std::string striche = "  " + std::string(42, '-') + NL;
    // Entry 0 of the list is not counted as a load case; an empty list has to give 0 and not -1.
    const int anzahl = LastfallListe.Count() > 0 ? LastfallListe.Count() - 1 : 0;
    text += SprachText("  Lastfälle: ", "  Loadcases: ") + std::to_string(anzahl) + NL + striche;
    for (int lf = 1; lf <= anzahl; ++lf)
        text += std::string(LastfallListe[lf].Belegt ? "  * " : "    ") + i(lf, 3) + " - " + LastfallListe[lf].Name + NL;
    text += NL + SprachText("  Lastfallkombinationen: ", "  Loadcase-Combination: ") +
            std::to_string(LFKombiListe.Count()) + NL + striche;
    for (int c = 0; c < LFKombiListe.Count(); ++c) {
        const TLFKombi& k = LFKombiListe[c];
        text += SprachText("     LFK ", "     LCC ") + std::to_string(c + 1) + " : ";
        // The smallest of the stated count and both array lengths, so neither LF nor LF_F is read
        // past its end.
        const int terme = std::min<int>(k.AnzLF, static_cast<int>(std::min(k.LF.size(), k.LF_F.size())));
        for (int j = 0; j < terme; ++j) {
            const double f = k.LF_F[static_cast<std::size_t>(j)];
            // The sign comes before the blank that separates the terms, the factor is printed as a
            // magnitude, and a factor of 1 is left out. Factors -1, 1.5 and -1 on load cases 1, 2
            // and 3 give -LF1 + 1.5*LF2 - LF3, apart from the number of digits.
            if (f < 0) text += "-";
            if (j > 0) text += std::string(f >= 0 ? "+" : "") + " ";
            if (std::fabs(std::fabs(f) - 1.0) > 1e-6) text += t(4, std::fabs(f)) + "*";
            text += SprachText("LF", "LC") + std::to_string(k.LF[static_cast<std::size_t>(j)]) + " ";
        }
        // The note needs at least one term; a combination with AnzLF 0 shows just its number.
        if (!k.Belegt && k.AnzLF > 0) text += SprachText(" (leer)", " (empty)");
        text += NL;
        if (k.Name.find_first_not_of(" \t") != std::string::npos) {
            // 13 blanks put the name under the terms for a one-digit number (9 + 1 + 3); from 10
            // on it takes one more, from 100 on two.
            if (c + 1 > 9) text += " ";
            if (c + 1 > 99) text += " ";
            text += std::string(13, ' ') + k.Name + NL;
        }
    }
    if (LFKombiListe.Count() == 0)
        text += SprachText("     Keine Lastfallkombinationen definiert.", "     No Loadcase-Combination defined.") + NL;
}

std::string EingabedatenListe(const std::string& datum)
{
    std::string text = SprachText("Rahmex Eingabedaten für: ", "Rahmex input data for: ") + DateiTeil(SystemDateiName) + NL;
    text += SprachText("Datum: ", "Date: ") + datum + NL + NL;
    EingabedatenKnoten(text);
    text += NL + NL;
    EingabedatenStaebe(text);
    text += NL + NL;
    EingabedatenQuerschnitte(text);
    // Has to come before the test below, which counts the material list as this call leaves it.
    BereiteMaterialienVor();
    if (BaustoffListe.Count() > 0) {
        text += NL;
        EingabedatenBaustoffe(text);
    }
    // The beams with springs refer to entries of FederListe by number, so both blocks depend on
    // it.
    if (FederListe.Count() > 0) {
        text += NL;
        EingabedatenFedern(text);
        text += NL;
        EingabedatenStabfedern(text);
    }
    text += NL + NL;
    EingabedatenLasten(text);
    text += NL;
    EingabedatenLastfaelle(text);
    return text;
}

} // namespace rahmex
