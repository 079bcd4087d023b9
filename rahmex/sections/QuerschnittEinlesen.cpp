/*
 * Turns the typed texts of the shown page into numbers and stores them in the section, then maps
 * pages to section types and captions. QuerschnittEinlesen takes the type from the page number and
 * hands over to one reader per type; load values common to all types follow afterwards. The
 * readers share the array ExtraVar, whose slots change meaning with the type and, within a type,
 * with the shape. A slot that a reader does not write keeps its earlier content, so code reading
 * the section has to look at type and shape first.
 */
#include <cmath>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Positionen.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/sections/EditorMaterialien.h"
#include "rahmex/sections/Profiltabelle.h"
#include "rahmex/sections/QuerschnittEditor.h"
#include "rahmex/sections/SchleuderbetonSeite.h"
#include "rahmex/sections/StahlbetonWerte.h"

// Reading the shown page back into the section, and the pages' types and captions.
namespace rahmex {

namespace {

double Z(const std::string& t) { return TextZuZahl(t); }

// EI, GA and EA are copied from the values last computed for the page, not derived here from the
// typed dimensions. AktualisiereSeite therefore has to run after the last input, or the section
// gets stiffnesses that do not match its shape.
void LiesLinear(const EditorSeiten& s, TQuerschnitt& q)
{
    const LinearSeite& l = s.Linear;
    auto& E = q.ExtraVar;
    q.EI = s.AktEI;
    q.GA = s.AktGA;
    q.EA = s.AktEA;
    E[20] = std::fabs(Z(l.E));
    E[23] = std::fabs(Z(l.Mue));
    E[26] = std::fabs(Z(l.MaxSigma));
    E[Schubmodus::Slot] = l.OhneSchub ? Schubmodus::LinearOhne : Schubmodus::Ohne;
    switch (l.Blatt) {
    case LinBlatt::Rechteck:
        E[QSForm::Slot] = QSForm::Rechteck;
        E[16] = std::fabs(Z(l.RechteckB));
        E[17] = std::fabs(Z(l.RechteckH));
        E[18] = std::fabs(Z(l.RechteckT));
        break;
    case LinBlatt::Kreis:
        E[QSForm::Slot] = QSForm::Kreis;
        E[16] = std::fabs(Z(l.KreisR));
        E[18] = std::fabs(Z(l.KreisT));
        E[19] = l.Rohr;
        break;
    case LinBlatt::Plattenbalken:
        E[QSForm::Slot] = QSForm::Plattenbalken;
        E[16] = std::fabs(Z(l.PB_B1));
        E[17] = std::fabs(Z(l.PB_H1));
        E[18] = std::fabs(Z(l.PB_B2));
        E[19] = std::fabs(Z(l.PB_H2));
        E[21] = std::fabs(Z(l.PB_B3));
        E[22] = std::fabs(Z(l.PB_H3));
        break;
    case LinBlatt::Walzprofil: {
        E[QSForm::Slot] = QSForm::Walzprofil;
        const auto& tabelle = Walzprofiltabelle();
        Walzprofilwerte p;
        // An index outside the table leaves p as constructed, so a page without a chosen profile
        // cannot read past the table.
        if (l.Profil >= 0 && l.Profil < static_cast<int>(tabelle.size()))
            p = ProfilWerte(tabelle[static_cast<std::size_t>(l.Profil)]);
        // The parsed values as the page shows them (5 decimals).
        const double b = std::fabs(Z(ZahlZuText(5, 1, p.b))), h = std::fabs(Z(ZahlZuText(5, 1, p.h)));
        E[16] = b;
        E[17] = h;
        E[18] = l.Profil;
        E[19] = std::fabs(Z(ZahlZuText(5, 1, p.t)));
        // The fraction of slot 18 carries the axis: profile 7 is stored as 7.0 for the strong axis
        // and 7.1 for the weak one. For the weak axis width and height change places, so slot 17
        // holds the dimension named b in the table.
        if (!l.StarkeAchse) {
            E[18] += 0.1;
            E[16] = h;
            E[17] = b;
        }
        break;
    }
    // Directly entered section values keep their sign, unlike the dimensions of the other sheets,
    // which are stored as absolute values.
    default:
        E[QSForm::Slot] = QSForm::Querschnittswerte;
        E[16] = Z(l.LinEl_A0);
        E[17] = Z(l.LinEl_AS);
        E[18] = Z(l.LinEl_I);
        E[21] = Z(l.LinEl_Wo);
        E[22] = Z(l.LinEl_Wu);
        break;
    }
}

void LiesGrenzdehnungen(const EditorSeiten& s, TQuerschnitt& q)
{
    for (int i = 1; i <= 5; ++i) q.eps[i] = Z(s.Grenzen.Eps[i]);
}

void LiesStahlbeton(const EditorSeiten& s, TQuerschnitt& q)
{
    const StahlbetonSeite& p = s.Stahlbeton;
    auto& E = q.ExtraVar;
    E[QSForm::Slot] = QSFormDerBetonform(p.Form);
    q.Breite = Z(p.Breite1);
    q.Hoehe = Z(p.Hoehe1);
    E[18] = Z(p.Breite2);
    E[19] = Z(p.Hoehe2);
    q.d1 = Z(p.D1);
    q.d2 = Z(p.D2);
    q.As1 = Z(p.As1);
    q.As2 = Z(p.As2);
    q.AsSeite = Z(p.AsSeite);
    q.MaterialBeton = p.Beton;
    q.MaterialStahl = p.Stahl;
    E[33] = p.ExtraBaustoffe ? 1.0 : 0.0;
    E[32] = p.StahlULS;
    E[34] = p.BetonULS;
    q.BzgPktR = p.Bezugspunkt;
    q.TypR = Bewehrungsart::Gezeigt(p.Bewehrung);
    // Fields that do not belong to the chosen arrangement may still hold text from an earlier
    // choice. They are zeroed after reading: one-sided reinforcement loses d2, As2 and AsSeite,
    // two-sided reinforcement loses AsSeite.
    if (q.TypR == Bewehrungsart::Einseitig) q.d2 = q.As2 = 0.0;
    if (q.TypR != Bewehrungsart::Umlaufend) q.AsSeite = 0.0;
    E[7] = Z(p.Vordehnung);
    LiesGrenzdehnungen(s, q);
    E[2] = Z(p.EpsS);
    E[3] = Z(p.Phi);
    E[6] = Zugfestigkeitsabminderung(p.Fcteff);
}

void LiesSektra2(const EditorSeiten& s, TQuerschnitt& q)
{
    const Sektra2Seite& p = s.Sektra2;
    auto& E = q.ExtraVar;
    q.Sektra2Name = p.Datei;
    q.BzgPktSektra2 = p.Bezugspunkt;
    E[2] = Z(p.EpsS);
    E[3] = Z(p.Phi);
    E[6] = Zugfestigkeitsabminderung(p.Fcteff);
    E[4] = Z(p.GA);
    E[Schubmodus::Slot] = p.GAModus;
    // These four values do not come from text fields of the page but from numbers kept beside it
    // in EditorSeiten, so they must already belong to the chosen file.
    E[17] = std::fabs(s.Sektra2ZOben);
    E[19] = std::fabs(s.Sektra2ZUnten);
    q.d1 = s.Sektra2RandD1;
    q.d2 = s.Sektra2RandD2;
}

void LiesBemessung(const EditorSeiten& s, TQuerschnitt& q)
{
    const BemessungSeite& p = s.Bemessung;
    auto& E = q.ExtraVar;
    q.EI = s.AktEI;
    q.GA = s.AktGA;
    q.EA = s.AktEA;
    E[20] = Z(p.Ecm);
    q.d1 = Z(p.d1b);
    q.d2 = Z(p.d2b);
    q.MaterialBeton = p.Beton;
    q.MaterialStahl = p.Stahl;
    E[QSForm::Slot] = QSFormDerBetonform(p.Form);
    E[16] = std::fabs(Z(p.Breite3));
    E[18] = std::fabs(Z(p.Breite4));
    // A circle has no heights to read; slots 17 and 19 are left as they were.
    if (p.Form != BetonForm::Kreis) {
        E[17] = std::fabs(Z(p.Hoehe3));
        E[19] = std::fabs(Z(p.Hoehe4));
    }
    q.TypR = Bewehrungsart::Gezeigt(p.Bewehrung);
    LiesGrenzdehnungen(s, q);
    E[13] = Z(s.Grenzen.MinBew);
    E[14] = Z(s.Grenzen.MaxBew);
}

void LiesSB2(const EditorSeiten& s, TQuerschnitt& q)
{
    const SB2Seite& p = s.SB2;
    auto& E = q.ExtraVar;
    q.MaterialBeton = BetonIndexZuMaterialNr(p.Beton);
    q.Breite = Z(p.Daussen);
    q.Hoehe = Z(p.Dinnen);
    E[4] = GAUnbegrenzt;
    E[Schubmodus::Slot] = Schubmodus::Ohne;
    bool vordehnung = false;
    for (int g = 1; g <= 3; ++g) {
        // Each bar group owns a block starting at slot 16, 26 or 36: steel, DM, number, D1,
        // prestrain, area, and at offset 6 the ULS steel. The gaps between the blocks hold shared
        // values such as slots 24, 25, 33 and 34, so a block cannot grow without colliding with
        // them.
        const int b = 16 + 10 * (g - 1);
        const SBGruppe& gr = p.Gruppe[g];
        E[b] = StahlIndexZuMaterialNr(gr.Stahl);
        E[b + 1] = Z(gr.DM);
        E[b + 2] = Z(gr.Anz);
        E[b + 3] = Z(gr.D1);
        E[b + 4] = Z(gr.Eps);
        // DM²/400·π is the circle area π·DM²/4 divided by 100, so a DM in mm gives cm². Four bars
        // with DM 20 yield 400/400·π·4 = 12.57.
        E[b + 5] = E[b + 1] * E[b + 1] / 400.0 * M_PI * E[b + 2];
        // A prestrain counts only if its group has a steel and a positive area; a value left in an
        // empty group has no effect.
        vordehnung = vordehnung || (E[b] >= 0 && E[b + 5] > 0 && E[b + 4] != 0);
    }
    LiesGrenzdehnungen(s, q);
    E[2] = Z(p.EpsS);
    E[3] = Z(p.Phi);
    E[6] = Zugfestigkeitsabminderung(p.Fcteff);
    // The whole chain of conditions decides between 1 and 0. A tensile strength of 100 % gives
    // E[6] = 0 and so does not set q.v by itself.
    q.v = vordehnung || E[2] != 0 || E[3] != 0 || E[6] != 0 ? 1 : 0;
    E[33] = p.ExtraBaustoffe ? 1.0 : 0.0;
    for (int g = 1; g <= 3; ++g)
        E[22 + 10 * (g - 1)] = StahlIndexZuMaterialNr(p.ExtraBaustoffe ? p.Gruppe[g].StahlULS : p.Gruppe[g].Stahl);
    E[34] = BetonIndexZuMaterialNr(p.ExtraBaustoffe ? p.BetonULS : p.Beton);
}

} // namespace

// 60 % gives 0.4 and 100 % gives 0. A negative percentage is capped: −50 would give 1.5 and
// returns 1.
double Zugfestigkeitsabminderung(const std::string& prozent)
{
    const double r = 1.0 - TextZuZahl(prozent) / 100.0;
    return r > 1.0 ? 1.0 : r;
}

void QuerschnittEinlesen(const EditorSeiten& s, TQuerschnitt& q)
{
    q.Name = platform::ErsteZeichen(platform::Trimme(s.Name), 100);
    q.Typ = TypDerSeite(s.Seite);
    switch (q.Typ) {
    case QSTyp::Linear: LiesLinear(s, q); break;
    case QSTyp::Stahlbeton: LiesStahlbeton(s, q); break;
    case QSTyp::Sektra2Datei: LiesSektra2(s, q); break;
    case QSTyp::Bemessung: LiesBemessung(s, q); break;
    case QSTyp::SchleuderbetonTemp: SBQuerschnittEinlesen(s, q); break;
    case QSTyp::Schleuderbeton: LiesSB2(s, q); break;
    default: break;
    }
    // Slots 24 and 25 are written after the page's reader and for every type, so no reader may use
    // them for something else.
    q.ExtraVar[24] = TextZuZahl(s.Gamma);
    q.ExtraVar[25] = TextZuZahl(s.Linienlast);
    IntEinstellungen[EinstPos::NeuerQuerschnittsTyp] = q.Typ;
}

int TypDerSeite(int seite)
{
    // The position in this array is the page number, so its order has to follow the numbering in
    // QSSeite. A page number outside the range counts as the linear page.
    static constexpr int typen[QSSeite::Anzahl] = {QSTyp::Linear, QSTyp::Stahlbeton, QSTyp::Sektra2Datei,
                                                   QSTyp::Bemessung, QSTyp::MkLinie, QSTyp::SchleuderbetonTemp,
                                                   QSTyp::Schleuderbeton};
    return seite >= 0 && seite < QSSeite::Anzahl ? typen[seite] : QSTyp::Linear;
}

// Searches TypDerSeite for the type, so the two directions cannot drift apart. A type without a
// page leads to the linear page.
int SeiteDesTyps(int typ)
{
    for (int s = 0; s < QSSeite::Anzahl; ++s)
        if (TypDerSeite(s) == typ) return s;
    return QSSeite::Linear;
}

std::string SeitenTitel(int seite)
{
    switch (seite) {
    case QSSeite::Linear: return SprachText("Linear-Elastisch", "Linear-Elastic");
    case QSSeite::Stahlbeton: return SprachText("Nicht-Linear", "Non-Linear");
    case QSSeite::Sektra2: return SprachText(" Sektra2-Querschnitt (NL)", " Sektra2-Section (NL)");
    case QSSeite::Bemessung: return SprachText("Bemessung (Lin.-Elast.)", "Design (Lin.-Elast.)");
    case QSSeite::Mk: return SprachText("M-k-Linie + N-eps-Linie", "M-k-Graph + N-eps-Graph");
    case QSSeite::SB: return SprachText("Schleuderbeton Temp.", "Spun Concrete Temp.");
    default: return SprachText("Schleuderbeton", "Spun Concrete");
    }
}

} // namespace rahmex
