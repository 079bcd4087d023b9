/*
 * Fills the editor's pages from one section. QuerschnittAusgabe resets the pages, loads the file
 * and material lists, lets the Zeige function of the section's type translate the stored numbers
 * into texts and choices, and finally has AktualisiereSeite compute area and stiffnesses. The
 * order matters: the Zeige functions search the lists loaded before them and rely on the defaults
 * set there. The meaning of an ExtraVar slot depends on the section's type, and in part on its
 * form. Some Zeige functions also write defaults back into the section.
 */
#include <cmath>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Positionen.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/sections/EditorMaterialien.h"
#include "rahmex/sections/LinearWerte.h"
#include "rahmex/sections/Profiltabelle.h"
#include "rahmex/sections/QuerschnittEditor.h"
#include "rahmex/sections/QuerschnittsListe.h"
#include "rahmex/sections/SchleuderbetonSeite.h"
#include "rahmex/sections/SchleuderbetonSkizzen.h"
#include "rahmex/sections/StahlbetonWerte.h"
#include "rahmex/sections/Stahlrohre.h"

// Showing a section on the editor's pages.
namespace rahmex {

namespace {

std::string Z(int dezimalen, double w) { return ZahlZuText(dezimalen, 1, w); }
// Ganz and Rund turn a stored number into an integer; one that gives no position becomes 0.
int Ganz(double w)
{
    const int p = PositionAbgeschnitten(w);
    return p == KeinePosition ? 0 : p;
}
int Rund(double w)
{
    const int p = PositionGerundet(w);
    return p == KeinePosition ? 0 : p;
}
// An index outside the list becomes −1, no choice, so a reference to a missing material selects
// nothing.
int Auswahl(int i, std::size_t anzahl) { return i >= 0 && i < static_cast<int>(anzahl) ? i : -1; }
// Shows a remaining factor as a reduction in percent: 0.85 gives 15.
std::string Prozent(double r) { return Z(1, (1.0 - r) * 100.0); }

// Changes only a to z; umlauts and other bytes stay as they are.
std::string Gross(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

void ZeigeLinear(TQuerschnitt& q, EditorSeiten& s)
{
    LinearSeite& l = s.Linear;
    auto& E = q.ExtraVar;
    l.E = Z(5, E[20]);
    // 0 counts as not set. The 0.2 is written into the section itself and so also reaches Vorlage.
    if (E[23] == 0.0) E[23] = 0.2;
    l.Mue = Z(5, E[23]);
    l.MaxSigma = Z(5, E[26]);
    l.OhneSchub = E[Schubmodus::Slot] != Schubmodus::Ohne;
    switch (Rund(E[QSForm::Slot])) {
    case QSForm::Steifigkeiten:
        // Without a positive EA there is nothing to divide by, and the fields keep their reset
        // contents.
        if (q.EA > 0) {
            const double D = std::sqrt(12.0 * q.EI / q.EA);
            const double e = q.EA / (D * D) / 1000.0;
            l.LinEl_A0 = Z(10, D * D);
            l.LinEl_I = Z(10, std::pow(D, 4) / 12.0);
            l.LinEl_Wo = l.LinEl_Wu = platform::Trimme(ZahlZuText(1, 0, 1.0));
            l.E = Z(10, e);
            l.Mue = platform::Trimme(ZahlZuText(1, 0, 0.2));
            // 2.4 is 2 · (1 + 0.2), so e / 2.4 is the shear modulus that belongs to the Poisson's
            // ratio shown above.
            l.LinEl_AS = Z(10, q.GA / (e / 2.4) / 1000.0);
        }
        l.Blatt = LinBlatt::Werte;
        break;
    case QSForm::Rechteck:
        l.Blatt = LinBlatt::Rechteck;
        l.RechteckB = Z(6, E[16]);
        l.RechteckH = Z(6, E[17]);
        l.RechteckT = Z(6, E[18]);
        l.Hohlkasten = E[18] != 0.0;
        break;
    case QSForm::Kreis: {
        l.Blatt = LinBlatt::Kreis;
        SetzeKreisRadius(l, Z(6, E[16]));
        l.KreisT = Z(6, E[18]);
        // A wall thickness without a kind of tube gets kind 1, written into the section as well.
        if (E[19] == 0.0 && E[18] > 0.0) E[19] = 1.0;
        l.Rohr = Ganz(E[19]);
        if (l.Rohr == RohrTyp::Stahlrohr) {
            // Starts from the tube kept from the previous display; the search below replaces it
            // only when a listed diameter matches.
            WaehleStahlrohr(l, l.Durchmesser);
            for (int i = 0; i < AnzahlStahlrohre; ++i)
                if (std::fabs(2.0 * E[16] - Stahlrohre()[static_cast<std::size_t>(i)].D / 1000.0) < 1e-6) {
                    WaehleStahlrohr(l, i);
                    const std::vector<double> t = Wandstaerken(i);
                    for (std::size_t k = 0; k < t.size(); ++k)
                        if (std::fabs(t[k] / 1000.0 - E[18]) < 1e-6) WaehleWandstaerke(l, static_cast<int>(k));
                    break;
                }
        }
        break;
    }
    case QSForm::Plattenbalken:
        l.Blatt = LinBlatt::Plattenbalken;
        l.PB_B1 = Z(6, E[16]);
        l.PB_H1 = Z(6, E[17]);
        l.PB_B2 = Z(6, E[18]);
        l.PB_H2 = Z(6, E[19]);
        l.PB_B3 = Z(6, E[21]);
        l.PB_H3 = Z(6, E[22]);
        break;
    case QSForm::Walzprofil: {
        l.Blatt = LinBlatt::Walzprofil;
        // E[18] carries two things: the nearest whole number is the table row, and a surplus above
        // 0.05 switches StarkeAchse off. 7.0 is row 7 with StarkeAchse, 7.1 is row 7 without it.
        const int zeile = Rund(E[18]);
        // A row beyond the table shows no profile (and no values) instead of another row.
        l.Profil = zeile >= 0 && zeile < static_cast<int>(Walzprofiltabelle().size()) ? zeile : -1;
        l.StarkeAchse = E[18] - std::nearbyint(E[18]) <= 0.05;
        break;
    }
    case QSForm::Querschnittswerte:
        l.Blatt = LinBlatt::Werte;
        l.LinEl_A0 = Z(10, E[16]);
        l.LinEl_AS = Z(10, E[17]);
        l.LinEl_I = Z(10, E[18]);
        l.LinEl_Wo = Z(10, E[21]);
        l.LinEl_Wu = Z(10, E[22]);
        break;
    default: break;
    }
}

void ZeigeStahlbeton(TQuerschnitt& q, EditorSeiten& s)
{
    StahlbetonSeite& p = s.Stahlbeton;
    auto& E = q.ExtraVar;
    // Changes the section too: bare stiffnesses have no concrete shape, so the page goes on with a
    // rectangle.
    if (E[QSForm::Slot] == QSForm::Steifigkeiten) E[QSForm::Slot] = QSForm::Rechteck;
    p.Form = BetonformDerQSForm(Rund(E[QSForm::Slot]));
    p.Breite1 = Z(8, q.Breite);
    p.Hoehe1 = Z(8, q.Hoehe);
    p.Breite2 = Z(8, E[18]);
    p.Hoehe2 = Z(8, E[19]);
    p.D1 = Z(8, q.d1);
    p.D2 = Z(8, q.d2);
    p.As1 = Z(8, q.As1);
    p.As2 = Z(8, q.As2);
    p.AsSeite = Z(8, q.AsSeite);
    p.Bezugspunkt = q.BzgPktR;
    p.Bewehrung = Bewehrungsart::Gezeigt(q.TypR);
    p.Vordehnung = Z(8, E[7]);
    p.ExtraBaustoffe = E[33] != 0.0;
    // The indices below refer to this full material list, which must be loaded before.
    const std::size_t n = s.Materialien.size();
    p.Beton = Auswahl(q.MaterialBeton, n);
    p.Stahl = Auswahl(q.MaterialStahl, n);
    // The two ultimate-limit-state lists show what the section holds, so that a confirm keeps it.
    p.BetonULS = Auswahl(Ganz(E[34]), n);
    p.StahlULS = Auswahl(Ganz(E[32]), n);
    p.EpsS = Z(8, E[2]);
    p.Phi = Z(8, E[3]);
    p.Fcteff = Prozent(E[6]);
}

// Finds the section's file in the list without regard to case and shows the list's spelling; with
// no match the choice stays empty. Sektra2ZOben takes E[17] with its sign turned.
void ZeigeSektra2(TQuerschnitt& q, EditorSeiten& s)
{
    Sektra2Seite& p = s.Sektra2;
    auto& E = q.ExtraVar;
    p.Datei.clear();
    for (const std::string& d : s.Sektra2Dateien)
        if (Gross(d) == Gross(q.Sektra2Name)) {
            p.Datei = d;
            break;
        }
    p.Bezugspunkt = q.BzgPktSektra2;
    p.EpsS = Z(8, E[2]);
    p.Phi = Z(8, E[3]);
    p.Fcteff = Prozent(E[6]);
    // The value for unlimited shear stiffness appears as a short fixed text instead of a formatted
    // number.
    p.GA = E[4] == GAUnbegrenzt ? "1E12" : Z(8, E[4]);
    p.GAModus = Ganz(E[Schubmodus::Slot]);
    // Until the file's picture gives them, the values of the section stand.
    s.Sektra2ZOben = -E[17];
    s.Sektra2ZUnten = E[19];
    s.Sektra2RandD1 = q.d1;
    s.Sektra2RandD2 = q.d2;
}

// Takes the first two dimensions from E[16] and E[17], whereas ZeigeStahlbeton takes them from
// Breite and Hoehe; a change to one page's slots does not carry over to the other.
void ZeigeBemessung(TQuerschnitt& q, EditorSeiten& s)
{
    BemessungSeite& p = s.Bemessung;
    auto& E = q.ExtraVar;
    p.Form = BetonformDerQSForm(Rund(E[QSForm::Slot]));
    p.Ecm = Z(5, E[20]);
    p.Bewehrung = Bewehrungsart::Gezeigt(q.TypR);
    p.Breite3 = Z(6, E[16]);
    p.Hoehe3 = Z(6, E[17]);
    p.Breite4 = Z(6, E[18]);
    p.Hoehe4 = Z(6, E[19]);
    p.d1b = Z(8, q.d1);
    p.d2b = Z(8, q.d2);
    p.Beton = Auswahl(q.MaterialBeton, s.Materialien.size());
    p.Stahl = Auswahl(q.MaterialStahl, s.Materialien.size());
    // Until the page computes them itself, the stiffnesses of the section stand.
    s.AktEI = q.EI;
    s.AktEA = q.EA;
    s.AktGA = q.GA;
}

// Several stored numbers hold two values, split at 1000. As1 = 12010 gives AnzA1 = 12 and DMA1 =
// 10; MaterialStahl = 2003 gives Stahl1 = 3 and Stahl2 = 2. The parts below 1000 must stay below
// it, or they would spill into the other value.
void ZeigeSB(TQuerschnitt& q, EditorSeiten& s)
{
    SBSeite& p = s.SB;
    auto& E = q.ExtraVar;
    p.Form = Rund(E[QSForm::Slot]);
    p.Da = Z(8, q.Breite);
    p.Da2 = Z(8, q.Hoehe);
    p.Di = Z(8, E[16]);
    p.D1 = Z(8, q.d1);
    p.D2 = Z(8, q.d2);
    p.AnzA1 = Ganz(q.As1 / 1000.0);
    p.AnzA2 = Ganz(q.As2 / 1000.0);
    p.EpsV1 = Z(8, E[17]);
    p.EpsV2 = Z(8, E[18]);
    p.Beton = q.MaterialBeton;
    p.Stahl1 = q.MaterialStahl % 1000;
    p.Stahl2 = q.MaterialStahl / 1000;
    p.Zuschlag = Rund(E[19]);
    p.Feuchte = Rund(E[20]);
    p.KaltWarm1 = Rund(E[21]) % 1000;
    p.KaltWarm2 = Rund(E[21]) / 1000;
    p.LF = Rund(E[26]);
    p.BrandDauer = q.TypR / 1000;
    p.AnzRinge = std::to_string(EntpackeSB(q).Ringe);
    p.RingTeilung = Rund(E[8]);
    p.DMA1 = Ganz(q.As1) % 1000;
    p.DMA2 = Ganz(q.As2) % 1000;
}

void ZeigeSB2(TQuerschnitt& q, EditorSeiten& s)
{
    SB2Seite& p = s.SB2;
    auto& E = q.ExtraVar;
    // The section stores numbers of the full material list, while this page chooses from separate
    // concrete and steel lists, so each number is converted.
    p.Beton = MaterialNrZuBetonIndex(q.MaterialBeton);
    p.Daussen = Z(8, q.Breite);
    p.Dinnen = Z(8, q.Hoehe);
    for (int g = 1; g <= 3; ++g) {
        // Each group has its slots 10 apart: 16 to 20, 26 to 30 and 36 to 40.
        const int b = 16 + 10 * (g - 1);
        SBGruppe& gr = p.Gruppe[g];
        gr.Stahl = MaterialNrZuStahlIndex(Ganz(E[b]));
        gr.DM = Z(8, E[b + 1]);
        gr.Anz = platform::Trimme(ZahlZuText(0, 1, E[b + 2]));
        gr.D1 = Z(8, E[b + 3]);
        gr.Eps = Z(8, E[b + 4]);
    }
    // Otherwise the choices that QuerschnittAusgabe set beforehand remain. The steels of the
    // groups stand in slots 22, 32 and 42, between the blocks read above.
    if (E[33] == 1.0) {
        p.ExtraBaustoffe = true;
        p.BetonULS = MaterialNrZuBetonIndex(Ganz(E[34]));
        for (int g = 1; g <= 3; ++g) p.Gruppe[g].StahlULS = MaterialNrZuStahlIndex(Ganz(E[22 + 10 * (g - 1)]));
    }
    p.EpsS = Z(8, E[2]);
    p.Phi = Z(8, E[3]);
    p.Fcteff = Prozent(E[6]);
}

} // namespace

void QuerschnittAusgabe(TQuerschnitt& q, EditorSeiten& s)
{
    // Reset of every page but the spun-concrete one; the tube lists keep their choice.
    const SB2Seite sb2 = s.SB2;
    const int rohr = s.Linear.Durchmesser, wand = s.Linear.Wandstaerke;
    s = EditorSeiten{};
    s.SB2 = sb2;
    s.Linear.Durchmesser = rohr;
    s.Linear.Wandstaerke = wand;
    // With no tube chosen so far, both lists get a fixed starting choice.
    if (s.Linear.Durchmesser < 0) {
        s.Linear.Durchmesser = 48;
        s.Linear.Wandstaerke = 20;
    }
    // Must be loaded before ZeigeSektra2, which searches this list for the section's file.
    s.Sektra2Dateien = Querschnittsdateien(DatenVerzeichnis, true);
    s.Seite = SeiteDesTyps(q.Typ);
    s.Materialien = VolleMaterialliste();
    s.BetonMaterialien = BetonMaterialliste();
    s.StahlMaterialien = StahlMaterialliste();
    // Preselects the section's materials on both concrete pages, whatever its type.
    if (!BaustoffListe.Leer()) {
        s.Stahlbeton.Beton = s.Bemessung.Beton = Auswahl(q.MaterialBeton, s.Materialien.size());
        s.Stahlbeton.Stahl = s.Bemessung.Stahl = Auswahl(q.MaterialStahl, s.Materialien.size());
    }
    const int nb = static_cast<int>(s.BetonMaterialien.size()), ns = static_cast<int>(s.StahlMaterialien.size());
    s.SB2.Beton = s.SB2.BetonULS = nb > 0 ? 0 : -1;
    s.SB2.ExtraBaustoffe = false;
    // The groups start with the first, second and third steel, limited to the last one there is:
    // two steels give 0, 1, 1, none gives −1.
    for (int g = 1; g <= 3; ++g) s.SB2.Gruppe[g].Stahl = s.SB2.Gruppe[g].StahlULS = std::min(ns - 1, g - 1);
    s.Name = q.Name;

    switch (q.Typ) {
    case QSTyp::Linear: ZeigeLinear(q, s); break;
    case QSTyp::Stahlbeton: ZeigeStahlbeton(q, s); break;
    case QSTyp::Sektra2Datei: ZeigeSektra2(q, s); break;
    case QSTyp::Bemessung: ZeigeBemessung(q, s); break;
    case QSTyp::SchleuderbetonTemp: ZeigeSB(q, s); break;
    case QSTyp::Schleuderbeton: ZeigeSB2(q, s); break;
    default: break;
    }

    for (int i = 1; i <= 5; ++i) s.Grenzen.Eps[i] = Z(8, q.eps[i]);
    s.Grenzen.MinBew = Z(8, q.ExtraVar[13]);
    s.Grenzen.MaxBew = Z(8, q.ExtraVar[14]);
    s.Gamma = Z(5, q.ExtraVar[24]);
    s.Linienlast = Z(8, q.ExtraVar[25]);
    // Copied after the Zeige functions, so that Vorlage includes the defaults they wrote into the
    // section.
    s.Vorlage = q;
    // Comes last because it computes from the fields filled above; where it finds an area, it
    // replaces the stored line load set just before.
    AktualisiereSeite(s);
}

void AktualisiereSeite(EditorSeiten& s)
{
    // Cleared first, so that a page without a computed area cannot keep the flag of the page shown
    // before.
    s.FlaecheBerechnet = false;
    switch (s.Seite) {
    case QSSeite::Linear: {
        const LinearWerte w = BerechneLinElWerte(s.Linear);
        s.AktFlaeche = w.A;
        s.AktEI = w.EI;
        s.AktEA = w.EA;
        s.AktGA = w.GA;
        s.FlaecheBerechnet = true;
        break;
    }
    case QSSeite::Stahlbeton:
        // Only the area is taken here; AktEI, AktEA and AktGA keep their values.
        s.AktFlaeche = BerechneStahlbetonWerte(s.Stahlbeton).A;
        s.FlaecheBerechnet = true;
        break;
    case QSSeite::Bemessung: {
        const BemessungWerte w = BerechneBemessungWerte(s.Bemessung);
        s.AktFlaeche = w.A;
        s.AktEI = w.EI;
        s.AktEA = w.EA;
        s.AktGA = w.GA;
        s.FlaecheBerechnet = true;
        break;
    }
    case QSSeite::SB:
        AktualisiereTemperaturen(s);
        s.AktFlaeche = SBFlaeche(s.SB);
        s.FlaecheBerechnet = true;
        break;
    case QSSeite::SB2:
        s.AktFlaeche = SB2Werte(s.SB2).Flaeche;
        s.FlaecheBerechnet = true;
        break;
    case QSSeite::Sektra2:
    // A fixed area of 1 with the flag left false, so no line load is derived from it.
    case QSSeite::Mk: s.AktFlaeche = 1.0; break;
    default: break;
    }
    // The line load follows area and Gamma only when the area was computed; otherwise its text
    // stays as it was.
    if (s.FlaecheBerechnet) s.Linienlast = LinienlastText(s.AktFlaeche, s.Gamma);
}

} // namespace rahmex
