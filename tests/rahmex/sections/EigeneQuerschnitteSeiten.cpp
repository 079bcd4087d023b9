// The makers of the frame program's section pages and of the shipped data files, for the test that
// runs every section the programs make through the library's check.
#include "EigeneQuerschnitte.h"

#include <gtest/gtest.h>

#include "platform/core/DateiDialog.h"
#include "rahmex/calc/QuerschnitteBauen.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "rahmex/model/Globals.h"
#include "rahmex/sections/EditorMaterialien.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/QuerschnittEditor.h"
#include "rahmex/sections/QuerschnittSpeichern.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tests/rahmex/sections/Brandstuetze.h"
#include "tests/rahmex/sections/QskLesen.h"

namespace rahmex::test::eigene {

namespace S = sektra2;

namespace {

// A page as typed, with the program's default materials (0 concrete, 1 steel) and a prestressing
// steel from the library (2).
EditorSeiten Seiten(int seite)
{
    // All inputs are text with a decimal comma, as a user would type them; the makers below fill
    // in the part of the page that belongs to `seite`.
    EditorSeiten s;
    s.Name = "Neu";
    s.Gamma = "25";
    s.Seite = seite;
    s.Grenzen.Eps = {"-3,5", "-2", "25", "-5", "100"};
    s.Grenzen.MinBew = "0,3";
    s.Grenzen.MaxBew = "4";
    return s;
}

// Sends one page down two paths and adds a section for each result: "<name> gespeichert" from the
// file read back, then "<name> gerechnet 0" and so on for the sections its calculation loads. The
// page comes by value, so callers can go on editing their own copy between calls.
void Rahmexseite(Querschnitte& l, const std::string& name, EditorSeiten s)
{
    AktualisiereSeite(s);
    // An empty text means the page has no complaint; saving and building start only after that.
    ASSERT_EQ(PruefeQuerschnittText(s, -1), "") << name;
    // Saved: the file as the library reads it.
    platform::ScriptedDateiDialog dlg;
    const std::string datei = NeueDatei();
    // The path is given to the scripted dialog beforehand, so the save finds its answer without a
    // user.
    dlg.Waehle(datei);
    ASSERT_EQ(SpeichereSeite(s, -1, dlg), SpeicherErgebnis::Gespeichert) << name;
    auto gelesen = std::make_unique<S::QuerschnittsListen>();
    LiesQsk(datei, *gelesen);
    l.push_back({name + " gespeichert", std::move(gelesen)});
    // Built for the calculation of a bar of it, as the system check builds it.
    platform::Sammlung<TQuerschnitt> qs;
    QuerschnittEinlesen(s, qs.Add());
    platform::Sammlung<TStab> staebe;
    TStab& stab = NeuerStab(staebe);
    // Both ends of the bar use section 0, the only one added to qs above.
    stab.QNrA = stab.QNrE = 0;
    TBerechnungsparameter par{};
    Sektra2Bibliothek bib;
    // Emptied first so that the sections counted below come from this page and not from the one
    // before.
    bib.LeereQuerschnitte();
    QuerschnittsPhase p{qs, staebe, BaustoffListe, par, DatenVerzeichnis, Schrittfaktoren{}, bib};
    ASSERT_EQ(BaueQuerschnitte(p), Pruefstatus::Gut) << name;
    // With no section loaded, the loop below would do nothing and the page would seem to pass.
    ASSERT_GT(S::KSektra2.Count(), 0) << name;
    for (int k = 0; k < S::KSektra2.Count(); ++k) Geladen(l, name + " gerechnet " + std::to_string(k), k);
    // Geladen has stored copies, so the entries in l outlast this clearing.
    bib.LeereQuerschnitte();
}

} // namespace

void NichtLinearSeite(Querschnitte& l)
{
    // The outer size follows from the form: width 0,3 for a circle, 1,2 by 0,2 for the flange of a
    // T-beam, otherwise 0,4 by 0,6. b2 and h2 are the recess of a rectangle or ring, with "0" for
    // none, but the web of a T-beam.
    const auto seite = [](int form, int bewehrung, const char* b2, const char* h2) {
        EditorSeiten s = Seiten(QSSeite::Stahlbeton);
        StahlbetonSeite& p = s.Stahlbeton;
        p.Form = form;
        p.Bewehrung = bewehrung;
        p.Breite1 = form == BetonForm::Kreis ? "0,3" : form == BetonForm::Plattenbalken ? "1,2" : "0,4";
        p.Hoehe1 = form == BetonForm::Plattenbalken ? "0,2" : "0,6";
        p.Breite2 = b2;
        p.Hoehe2 = h2;
        p.D1 = "0,05";
        p.D2 = "0,04";
        p.As1 = "12";
        p.As2 = "6";
        p.AsSeite = "8";
        p.Vordehnung = "0";
        p.Beton = 0;
        p.Stahl = 1;
        p.EpsS = "0";
        p.Phi = "0";
        return s;
    };
    using namespace Bewehrungsart;
    Rahmexseite(l, "Rechteck R1", seite(BetonForm::Rechteck, Einseitig, "0", "0"));
    Rahmexseite(l, "Rechteck R2", seite(BetonForm::Rechteck, Beidseitig, "0", "0"));
    // The one case with another reference point, a prestrain, a strain EpsS and a Phi other than
    // 0; the rest keep the lambda's values.
    EditorSeiten s = seite(BetonForm::Rechteck, Umlaufend, "0", "0");
    s.Stahlbeton.Bezugspunkt = S::Ladebezug::Ideell;
    s.Stahlbeton.Vordehnung = "0,5";
    s.Stahlbeton.EpsS = "-0,3";
    s.Stahlbeton.Phi = "2";
    Rahmexseite(l, "Rechteck R4 ideell zeitabhaengig", s);
    Rahmexseite(l, "Hohlrechteck R4", seite(BetonForm::Rechteck, Umlaufend, "0,2", "0,3"));
    Rahmexseite(l, "Hohlrechteck R2", seite(BetonForm::Rechteck, Beidseitig, "0,3", "0,4"));
    Rahmexseite(l, "Kreis", seite(BetonForm::Kreis, Einseitig, "0", "0"));
    Rahmexseite(l, "Kreisring", seite(BetonForm::Kreis, Einseitig, "0,2", "0"));
    Rahmexseite(l, "Plattenbalken R1", seite(BetonForm::Plattenbalken, Einseitig, "0,3", "0,5"));
    Rahmexseite(l, "Plattenbalken R4", seite(BetonForm::Plattenbalken, Umlaufend, "0,3", "0,5"));
}

void BemessungsSeite(Querschnitte& l)
{
    // Unlike the page above, each case gives its own outer size; for circles only the first value
    // of each pair counts as a size, and the heights stay "0".
    const auto seite = [](int form, int bewehrung, const char* b, const char* h, const char* b2, const char* h2) {
        EditorSeiten s = Seiten(QSSeite::Bemessung);
        BemessungSeite& p = s.Bemessung;
        p.Form = form;
        p.Bewehrung = bewehrung;
        p.Ecm = "33000";
        p.Breite3 = b;
        p.Hoehe3 = h;
        p.Breite4 = b2;
        p.Hoehe4 = h2;
        p.d1b = "0,05";
        p.d2b = "0,04";
        p.Beton = 0;
        p.Stahl = 1;
        return s;
    };
    using namespace Bewehrungsart;
    Rahmexseite(l, "Rechteck R1", seite(BetonForm::Rechteck, Einseitig, "0,3", "0,5", "0", "0"));
    Rahmexseite(l, "Rechteck R2", seite(BetonForm::Rechteck, Beidseitig, "0,3", "0,5", "0", "0"));
    Rahmexseite(l, "Hohlrechteck R4", seite(BetonForm::Rechteck, Umlaufend, "0,6", "0,8", "0,3", "0,4"));
    Rahmexseite(l, "Hohlrechteck R1", seite(BetonForm::Rechteck, Einseitig, "0,6", "0,8", "0,3", "0,4"));
    Rahmexseite(l, "Kreisring", seite(BetonForm::Kreis, Einseitig, "0,3", "0", "0,2", "0"));
    Rahmexseite(l, "Kreis", seite(BetonForm::Kreis, Einseitig, "0,3", "0", "0", "0"));
    Rahmexseite(l, "Plattenbalken R1", seite(BetonForm::Plattenbalken, Einseitig, "1,2", "0,2", "0,3", "0,5"));
    Rahmexseite(l, "Plattenbalken R4", seite(BetonForm::Plattenbalken, Umlaufend, "1,2", "0,2", "0,3", "0,5"));
}

void SchleuderbetonSeite(Querschnitte& l)
{
    // The fixture appends the prestressing steel last to the material list, so with its three
    // materials this converts number 2. Another material appended after it would change which
    // steel is used here.
    const int spannstahl = MaterialNrZuStahlIndex(BaustoffListe.Count() - 1);
    EditorSeiten s = Seiten(QSSeite::SB2);
    SB2Seite& p = s.SB2;
    p.Beton = 0;
    p.Daussen = "0,5";
    p.Dinnen = "0,25";
    // The groups are numbered from 1. Groups 2 and 3 have the count "0", so the first case has
    // bars in group 1 only; the next one raises the counts to 8 and 10.
    p.Gruppe[1] = {0, 0, "16", "12", "0,04", "0"};
    p.Gruppe[2] = {0, 0, "12", "0", "0,07", "0"};
    p.Gruppe[3] = {0, 0, "12", "0", "0,1", "0"};
    p.EpsS = "0";
    p.Phi = "0";
    Rahmexseite(l, "eine Gruppe", s);
    p.Gruppe[2].Anz = "8";
    p.Gruppe[3] = {spannstahl, spannstahl, "12,5", "10", "0,1", "5"};
    Rahmexseite(l, "drei Gruppen vorgespannt", s);
    // The three groups stay as they were, so the solid section is also the prestressed one.
    p.Dinnen = "0";
    Rahmexseite(l, "voll", s);
}

void BrandSeite(Querschnitte& l)
{
    EditorSeiten s = Seiten(QSSeite::SB);
    SBSeite& p = s.SB;
    // Fills the page with a base column; the lines after it replace single values, and each later
    // case builds on the one before.
    Brandstuetze(p);
    p.AnzRinge = "1";
    // BrandDauer is a choice and not a number of minutes: by the case names 0 is cold, 3 is 90
    // minutes and 6 is 180 minutes.
    p.BrandDauer = 0;
    Rahmexseite(l, "ein Ring kalt", s);
    p.AnzRinge = "5";
    p.RingTeilung = 4;
    p.BrandDauer = 3;
    Rahmexseite(l, "fuenf Ringe 90 Minuten", s);
    p.AnzRinge = "8";
    p.RingTeilung = 0;
    p.BrandDauer = 6;
    p.Stahl2 = 1;
    p.EpsV2 = "4";
    Rahmexseite(l, "acht Ringe vorgespannt 180 Minuten", s);
    // The ellipse keeps the fire duration, ring division and EpsV2 of the case before. AnzA1 = 0
    // takes away the first layer, leaving the bars of layer 2.
    p.Form = SBForm::Ellipse;
    p.Da = "0,6";
    p.Da2 = "0,5";
    p.Di = "0,2";
    p.AnzRinge = "3";
    p.AnzA1 = 0;
    Rahmexseite(l, "Ellipse nur Lage 2", s);
}

void Programmdaten(Querschnitte& l)
{
    // Each file is read as one section. One without bars is checked only as read, since the test
    // makes recesses only where there are bars.
    for (const char* datei : {"Baustoffe.qsk", "Standard-Baustoffe.qsk", "Rahmex-Baustoffe.qsk"}) {
        auto q = std::make_unique<S::QuerschnittsListen>();
        LiesQsk(std::string(PROGRAMMORDNER) + datei, *q);
        l.push_back({datei, std::move(q)});
    }
}

} // namespace rahmex::test::eigene
