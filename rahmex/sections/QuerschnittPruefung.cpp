/*
 * Collects the faults of the shown page as one text and, if there are any, shows them in a single
 * box. PruefeQuerschnittText checks the name first, then branches by page; the helpers append
 * their messages to the same string and do not stop at the first fault. An empty string is the
 * sign that the page passed, so a helper must append nothing unless it found a fault. The
 * reinforced and the design page share the checks of dimensions and strain limits, and the EC2
 * check also serves one of the spun concrete pages.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/EditorMaterialien.h"
#include "rahmex/sections/LinearWerte.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/sections/QuerschnittEditor.h"
#include "rahmex/sections/SchleuderbetonSeite.h"
#include "rahmex/sections/Sektra2Datei.h"
#include "rahmex/sections/StahlbetonWerte.h"
#include "sektra2/engine/EC2Polstelle.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"

// The check of the shown page before OK and before every save.
namespace rahmex {

namespace {

double Z(const std::string& t) { return TextZuZahl(t); }

// The strain checks of the non-linear and the design page after the compression check.
void Dehnungen(const Grenzdehnungsfelder& g, std::string& t)
{
    // Both values are negative, so the larger number is the smaller strain in magnitude. Eps[1] is
    // the outermost concrete limit and Eps[2] the centric one: −3.5 and −2 pass, −2 and −3.5 are
    // refused, equal values pass.
    if (Z(g.Eps[1]) > Z(g.Eps[2]))
        t += SprachText("Zentrische Druckdehnung für Beton darf nicht betragmäßig größer sein als Eps.Druck.Beton !\r\n",
                        "Centr. ultimate compr. strain for concrete has to smaller (or equal) than ultimate strain "
                        "(absolute value) !\r\n");
    // Tension is positive and compression negative; zero is refused for each of these three
    // limits.
    if (Z(g.Eps[3]) <= 0)
        t += SprachText("Zugdehnung von Stahl muss größer als Null sein !\r\n",
                        "Tensile strain of steel has to be larger than Zero !\r\n");
    if (Z(g.Eps[4]) >= 0)
        t += SprachText("Druckdehnung von Stahl muss kleiner als Null sein !\r\n",
                        "Compression strain of steel has to be smaller than Zero !\r\n");
    if (Z(g.Eps[5]) <= 0)
        t += SprachText("Zugdehnung von Beton muss größer als Null sein !\r\n",
                        "Ultimate tensile strain of concrete has to be larger than Zero !\r\n");
}

// The library prepares the laws with the page's strain limits (repaired as it repairs them): an
// EC2 law of the concrete or the steel whose denominator vanishes before them is refused.
void EC2Polstellen(const Grenzdehnungsfelder& g, const std::vector<int>& materialien, std::string& t)
{
    // The page numbers its limits 1 to 5, the library's array uses the slots 1, 2, 3, 8 and 9. The
    // compressive strain of the steel goes to slot 8 and the tensile strain of the concrete to
    // slot 9.
    std::array<double, 21> r{};
    r[1] = Z(g.Eps[1]);
    r[2] = Z(g.Eps[2]);
    r[3] = Z(g.Eps[3]);
    r[8] = Z(g.Eps[4]);
    r[9] = Z(g.Eps[5]);
    sektra2::RepariereDehnungsgrenzen(r);
    std::vector<int> gesehen;
    for (const int nr : materialien) {
        // Numbers that the material list does not hold are skipped, so callers may pass an empty
        // choice and report it themselves. A material used twice, for example in two bar groups,
        // is reported once.
        if (!BaustoffListe.Gueltig(nr) || std::find(gesehen.begin(), gesehen.end(), nr) != gesehen.end()) continue;
        gesehen.push_back(nr);
        const sektra2::TMaterial& m = BaustoffListe[nr];
        // The law is tested up to the compression limit of its own kind: concrete against slot 1,
        // any other material against slot 8.
        const sektra2::TabellenBefund b = sektra2::PruefeEC2Nenner(m, m.Beton ? r[1] : r[8]);
        if (!b.Ok())
            t += SprachText("Baustoff " + m.Name + ": " + b.Deutsch + "!", "Material " + m.Name + ": " + b.Englisch + "!") +
                 CRLF;
    }
}

void Linear(const EditorSeiten& s, std::string& t)
{
    // The stiffnesses are computed afresh from the page and judged by their displayed text, so
    // this check does not depend on the values stored in AktEI, AktGA and AktEA.
    const LinearWerte w = BerechneLinElWerte(s.Linear);
    if (Z(w.EditEI) <= 0)
        t += SprachText("Biegesteifigkeit muss größer als Null sein !", "Bending stiffness has to be larger than Zero !") + CRLF;
    if (Z(w.EditGA) <= 0)
        t += SprachText("Schubsteifigkeit muss größer als Null sein !", "Shear stiffness has to be larger than Zero !") + CRLF;
    if (Z(w.EditEA) <= 0)
        t += SprachText("Dehnsteifigkeit muss größer als Null sein !", "Axial stiffness has to be larger than Zero !") + CRLF;
    // Only the sheet with directly entered values has typed section moduli, and each of the two
    // must be positive.
    if (s.Linear.Blatt == LinBlatt::Werte && (Z(s.Linear.LinEl_Wo) <= 0 || Z(s.Linear.LinEl_Wu) <= 0))
        t += SprachText("Widerstandsmoment muss größer als Null sein !", "Moment of resistance has to be larger than Zero !");
    if (s.Linear.Blatt == LinBlatt::Walzprofil && w.KeinProfil)
        t += SprachText("Kein Walzprofil ausgewählt !", "Please choose a rolled profile !") + CRLF;
}

// The recess or inner radius lies inside the section and the concrete area is positive.
void Abmessungen(int form, const std::string& b, const std::string& h, const std::string& bi, const std::string& hi,
                 double flaeche, std::string& t)
{
    // The two tests are independent, so one wrong dimension can produce both messages. The caller
    // supplies the area because each page computes it with its own function.
    if (!AussparungPasst(form, Z(b), Z(h), Z(bi), Z(hi)))
        t += SprachText("Die Aussparung muss innerhalb des Querschnitts liegen !",
                        "The recess has to lie inside the cross-section !") + CRLF;
    if (flaeche <= 0)
        t += SprachText("Querschnittsabmessungen korrigieren !", "Please correct the dimensions of the cross-section") + CRLF;
}

void Stahlbeton(const EditorSeiten& s, std::string& t)
{
    const StahlbetonSeite& p = s.Stahlbeton;
    Abmessungen(p.Form, p.Breite1, p.Hoehe1, p.Breite2, p.Hoehe2, BerechneStahlbetonWerte(p).A, t);
    // Counts just the areas that belong to the chosen arrangement, matching what LiesStahlbeton
    // keeps. With one-sided reinforcement, As1 = 0 and As2 = 5 give a sum of 0 and therefore a
    // fault, even though the hidden field holds a value.
    const double as = Z(p.As1) + (p.Bewehrung == Bewehrungsart::Einseitig ? 0.0 : Z(p.As2)) +
                      (p.Bewehrung == Bewehrungsart::Umlaufend ? Z(p.AsSeite) : 0.0);
    // Reinforcement is required only if the chosen material is flagged as concrete; a section of
    // another material may go without. If no material is chosen, this message is left out and the
    // next one reports the cause.
    if (as <= 0 && BaustoffListe.Gueltig(p.Beton) && BaustoffListe[p.Beton].Beton)
        t += SprachText("Die Bewehrungsfläche muss größer als Null sein !", "Reinforcement has to be larger than Zero !") + CRLF;
    if (p.Beton < 0)
        t += SprachText("Kein Material für den Beton ausgewählt !", "Please choose a material for concrete !") + CRLF;
    if (p.Stahl < 0)
        t += SprachText("Kein Material für den Stahl ausgewählt !", "Please choose a material for reinforcement") + CRLF;
    // Both concrete limits have to be below zero. The magnitude comparison in Dehnungen relies on
    // that sign, but it runs even if this test has failed, so one wrong sign can lead to two
    // messages.
    if (Z(s.Grenzen.Eps[1]) >= 0 || Z(s.Grenzen.Eps[2]) >= 0)
        t += SprachText("Druckdehnung von Beton muss kleiner als Null sein !\r\n",
                        "Please define a negative ultimate compression strain for concrete !\r\n");
    Dehnungen(s.Grenzen, t);
    EC2Polstellen(s.Grenzen, {p.Beton, p.Stahl}, t);
}

void Bemessung(const EditorSeiten& s, std::string& t)
{
    const BemessungSeite& p = s.Bemessung;
    Abmessungen(p.Form, p.Breite3, p.Hoehe3, p.Breite4, p.Hoehe4, BerechneBemessungWerte(p).A, t);
    // Uses the stiffness stored with the page, unlike the linear page, so AktualisiereSeite has to
    // run before the check. EI stands for the other stiffnesses here. There is no test of
    // reinforcement areas because this page has no fields for them.
    if (s.AktEI <= 0)
        t += SprachText("Linear-elastische Steifigkeitswerte müssen größer als Null sein !\r\n",
                        "Linear-elastic stiffness-values have to be larger than Zero !\r\n");
    if (s.Bemessung.Beton < 0)
        t += SprachText("Kein Material für den Beton ausgewählt !", "Please choose a material for concrete !") + CRLF;
    if (s.Bemessung.Stahl < 0)
        t += SprachText("Kein Material für den Stahl ausgewählt !", "Please choose a material for reinforcement") + CRLF;
    if (Z(s.Grenzen.Eps[1]) >= 0 || Z(s.Grenzen.Eps[2]) >= 0)
        t += SprachText("Druckdehnung von Beton muss kleiner als Null sein !",
                        "Ultimate compression strain of concrete has to be smaller than Zero !") + CRLF;
    Dehnungen(s.Grenzen, t);
    EC2Polstellen(s.Grenzen, {s.Bemessung.Beton, s.Bemessung.Stahl}, t);
}

void Durchmesser(double aussen, double innen, std::string& t)
{
    if (aussen <= 0)
        t += SprachText("Außendurchmesser der Stütze nicht definiert!", "Outer diameter missing!") + CRLF;
    // Written as a negation so that a comparison with NaN also counts as a fault. Equal diameters
    // are refused since no wall would remain; 0 and 0 produce both messages.
    if (!(innen < aussen))
        t += SprachText("Außendurchmesser muss größer als der Innendurchmesser sein!",
                        "Outer diameter has to be larger than inner diameter!") + CRLF;
}

void SB2(const EditorSeiten& s, std::string& t)
{
    const SB2Seite& p = s.SB2;
    Durchmesser(Z(p.Daussen), Z(p.Dinnen), t);
    bool bewehrt = false;
    // A group has bars if the product of DM and number is not zero: 20 and 0 count as no bars. The
    // same test decides below which groups need a steel and which materials go to the EC2 check,
    // so the three places must stay alike.
    for (int g = 1; g <= 3; ++g) bewehrt = bewehrt || Z(p.Gruppe[g].DM) * Z(p.Gruppe[g].Anz) != 0;
    if (!bewehrt)
        t += SprachText("Die Bewehrungsfläche muss größer als Null sein !", "Reinforcement has to be larger than Zero !") + CRLF;
    // The section is built with these materials: a concrete, and a material for every group with bars.
    if (p.Beton < 0)
        t += SprachText("Kein Material für den Beton ausgewählt !", "Please choose a material for concrete !") + CRLF;
    for (int g = 1; g <= 3; ++g)
        if (Z(p.Gruppe[g].DM) * Z(p.Gruppe[g].Anz) != 0 && p.Gruppe[g].Stahl < 0)
            t += SprachText("Kein Material für die Bewehrungsgruppe " + std::to_string(g) + " ausgewählt !",
                            "Please choose a material for reinforcement group " + std::to_string(g) + " !") + CRLF;
    // The page stores positions in its selection lists, while EC2Polstellen expects numbers of the
    // material list, hence the conversion. A steel left selected in a group without bars is not
    // checked.
    std::vector<int> materialien{BetonIndexZuMaterialNr(p.Beton)};
    for (int g = 1; g <= 3; ++g)
        if (Z(p.Gruppe[g].DM) * Z(p.Gruppe[g].Anz) != 0) materialien.push_back(StahlIndexZuMaterialNr(p.Gruppe[g].Stahl));
    EC2Polstellen(s.Grenzen, materialien, t);
}

} // namespace

std::string PruefeQuerschnittText(const EditorSeiten& s, int eigene)
{
    std::string t;
    // Trimmed as in QuerschnittEinlesen, so a name made of blanks counts as missing and added
    // blanks do not get round the duplicate test.
    const std::string name = platform::Trimme(s.Name);
    if (name.empty())
        t += SprachText("Es muss ein Name vergeben werden !\r\n", "Please define a name for this cross-section\r\n");
    // The section under edit is left out, or keeping its own name would be a fault. A position
    // outside the list, such as −1, compares the name with all sections. The search stops at the
    // first match so that the message appears once.
    for (int i = 0; i < QSListe.Count(); ++i)
        if (i != eigene && QSListe[i].Name == name) {
            t += SprachText("Die gewählte Bezeichnung wurde bereits für einen anderen Querschnitt vergeben !\r\n",
                            "The chosen name is already used for another cross-section\r\n");
            break;
        }
    switch (s.Seite) {
    case QSSeite::Linear: Linear(s, t); break;
    case QSSeite::Stahlbeton: Stahlbeton(s, t); break;
    // The file is actually read here, not merely looked up, and only if a name was chosen; one of
    // the two file messages can appear at most. The shear stiffness is checked in either case.
    case QSSeite::Sektra2:
        if (s.Sektra2.Datei.empty())
            t += SprachText("Kein Sektra2-Querschnitt ausgewählt !\r\n", "Please choose a Sektra2-Cross-section !\r\n");
        else if (!LiesSektra2Werte(QuerschnittsdateiPfad(DatenVerzeichnis, s.Sektra2.Datei)).Gelesen)
            t += SprachText("Der Sektra2-Querschnitt kann nicht gelesen werden !\r\n",
                            "The Sektra2-cross-section cannot be read !\r\n");
        if (Z(s.Sektra2.GA) <= 0)
            t += SprachText("Schubsteifigkeit muss größer als Null sein !\r\n",
                            "Shear stiffness has to be larger than Zero !\r\n");
        break;
    case QSSeite::Bemessung: Bemessung(s, t); break;
    // This page yields a fault with any input, so PruefeQuerschnittEingabe returns false for it.
    case QSSeite::Mk:
        t += SprachText("Der Querschnittstyp M-k-Linie ist noch nicht implementiert\r\n",
                        "The section-type M-k-Graph is not fully implemented yet\r\n");
        t += SprachText("und kann daher noch nicht definiert werden!\r\n",
                        "and can not be defined in the current version of Rahmex!\r\n");
        break;
    case QSSeite::SB: {
        Durchmesser(Z(s.SB.Da), Z(s.SB.Di), t);
        const int n = SBRingAnzahl(s.SB);
        // The message spells out the upper limit 8 in both languages, so a change of MaxSBRinge
        // has to be carried into the text.
        if (n < 1 || n > MaxSBRinge)
            t += SprachText("Die Anzahl der Betonringe muss zwischen 1 und 8 liegen!",
                            "The number of concrete rings has to be between 1 and 8!") + CRLF;
        // A layer counts if its number of bars is not zero and its DMA value is at least 0, so 0
        // is a valid choice and −1 is none. One such layer is enough.
        if (!((s.SB.AnzA1 != 0 && s.SB.DMA1 >= 0) || (s.SB.AnzA2 != 0 && s.SB.DMA2 >= 0)))
            t += SprachText("Keine Bewehrung definiert!", "Please define reinforcement!") + CRLF;
        break;
    }
    case QSSeite::SB2: SB2(s, t); break;
    default: break;
    }
    // The closing request may be added only after this return; otherwise a page without faults
    // would come back with text and be refused.
    if (t.empty()) return t;
    return t + CRLF + SprachText("Überprüfen Sie bitte die Eingaben !", "Please check the input values !");
}

bool PruefeQuerschnittEingabe(const EditorSeiten& s, int eigene)
{
    const std::string t = PruefeQuerschnittText(s, eigene);
    if (t.empty()) return true;
    platform::MessageDlg(t, platform::MsgTyp::Fehler, platform::Knopf::OK);
    return false;
}

} // namespace rahmex
