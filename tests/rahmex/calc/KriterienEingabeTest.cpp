/*
 * Checks the path between the calculation criteria and the text fields and switches of their
 * dialog. Criteria are shown as text, the text is read back with range checks, and the result goes
 * either into the current model or into the stored defaults of new models. The fixture tests start
 * from a new model, take the shown fields, alter some of them and hand them on. They share the
 * global criteria, settings, undo ring, load histories and the language flag, which has to be set
 * before text is produced or read. The last two tests need no model and check small text helpers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rahmex/calc/KriterienEingabe.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/model/DateiFixture.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex::test {
namespace {

using E = KriterienEingabe;

// A new model with the default settings; the load-history window's text fields are untouched.
class Kriterien : public DateiTest {
protected:
    // The base class sets up first, then the new model puts the criteria into the default state
    // that the tests compare against.
    void SetUp() override
    {
        DateiTest::SetUp();
        NeuesModell();
    }
    // Reads the globals at the moment of the call, so changes to criteria, settings or language
    // have to be made before it. The result is a separate value that a test can edit without
    // touching the model.
    static KriterienEingabe Gezeigt() { return ZeigeKriterien(Berechnungsparameter, IntEinstellungen); }
    static bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }
};

// Every control gets its value when the dialog opens: criteria from the model, switches from
// the settings (the damping boxes show "on" for a 0, the stress option "smeared" for a non-zero).
TEST_F(Kriterien, ZeigenFuelltJedesFeld)
{
    TBerechnungsparameter& p = Berechnungsparameter;
    // The values follow the declaration order of the members, so inserting or moving a member
    // there shifts every list of this kind in the tests.
    p = {12, 0.25, 0.004, 3, 2, 25, 60, 0.04, 30, 1e-7, 0, 20, 25, 7, 0.02, 0.75, 2e6, 1, 0, 2};
    IntEinstellungsFeld& ie = IntEinstellungen;
    // Clears the directly stored switches first, so that just the three set below (61, 64 and 103)
    // can tick a box. They match the three plain boxes expected on: NumErgebnisse, Knotenkraefte
    // and IterUebertragung.
    for (int pos : {4, 60, 61, 62, 63, 64, 65, 101, 102, 103}) ie[pos] = 0;
    ie[61] = 1;
    ie[64] = 1;
    ie[103] = 1;
    // 105 to 107 work inverted: the single 0 among them belongs to the single ticked box of this
    // group, FEDaempfung, while Parabel and StabDaempfung are clear. The setting decides, not the
    // criterion, since Parabel is off although its criterion above is 0.04.
    ie[105] = 1;
    ie[106] = 0;
    ie[107] = 1;

    E erwartet;
    erwartet.MinTeil = "12";
    erwartet.LTeil = "0,25";
    erwartet.MinTeilnachVerf = "0,004";
    erwartet.VouteTeil = "3";
    erwartet.Verf = "2";
    erwartet.Steigung = "25";
    erwartet.MaxVerfeinerung = "60";
    erwartet.Parabel = false;
    erwartet.AnzItUeb = "30";
    // Small numbers are written out in plain decimals, so 1e-7 appears without an exponent.
    erwartet.KonvergenzUe = "0,0000001";
    erwartet.StabDaempfung = false;
    erwartet.AnzLastschritte = "20";
    erwartet.AnzItLS = "25";
    erwartet.FEDaempfung = true;
    erwartet.KonvergenzFE1 = "0,02";
    erwartet.KonvergenzFE2 = "0,75";
    erwartet.Divergenz = "2000000";
    erwartet.SpannungenVerschmiert = true;
    erwartet.NumErgebnisse = true;
    erwartet.GrafErgebnisse = false;
    erwartet.LetztesErgebnis = false;
    erwartet.Protokoll = false;
    erwartet.Knotenkraefte = true;
    erwartet.Knotenwege = false;
    erwartet.MaxErr = false;
    erwartet.Extrapolation = false;
    erwartet.LokalK = false;
    erwartet.IterUebertragung = true;
    // Compares the whole structure at once, so a control that was not filled or was filled from
    // the wrong source fails here.
    EXPECT_EQ(Gezeigt(), erwartet);

    // Decimal point in English; the up-down fields show only what their buttons can hold.
    SpracheEnglisch = true;
    // Both values lie outside what the up-down fields can hold: 4 is raised to the lower limit and
    // shown as 8, 9 is cut to the upper limit and shown as 6.
    p.MinTeil = 4;
    p.Verf = 9;
    const E e = Gezeigt();
    EXPECT_EQ(e.LTeil, "0.25");
    EXPECT_EQ(e.KonvergenzUe, "0.0000001");
    EXPECT_EQ(e.MinTeil, "8");
    EXPECT_EQ(e.Verf, "6");
}

// The fields of a new model pass unchanged: the defaults lie inside every range.
TEST_F(Kriterien, StandardwerteWerdenAngenommen)
{
    // A round trip from numbers to text and back. It fails if a default lies outside its range, or
    // if the display rounds a default so that the text no longer gives the same number.
    std::vector<std::string> fehler;
    const auto p = LiesKriterien(Gezeigt(), Berechnungsparameter, fehler);
    ASSERT_TRUE(p) << (fehler.empty() ? "" : fehler[0]);
    EXPECT_EQ(*p, Berechnungsparameter);
}

// One row of the table below: a text typed into one field under one language, and what reading it
// has to give.
struct Feldfall {
    const char* name;
    // A pointer to member lets a single test body write to whichever text field the row names.
    std::string E::*feld;
    const char* text;
    bool englisch;
    bool angenommen;
    double wert;        // the criterion taken, when accepted
    const char* fehler; // part of the fault line, when refused
};

// The fixture already has the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class Feldtexte : public Kriterien, public ::testing::WithParamInterface<Feldfall> {};

// Finds the criterion that belongs to a text field and returns it as double, so whole numbers and
// decimals are compared alike. Divergenz is the fallback: a new text field needs its own line
// here, or its rows would be compared with Divergenz.
double Wert(const TBerechnungsparameter& p, std::string E::*feld)
{
    if (feld == &E::MinTeil) return p.MinTeil;
    if (feld == &E::LTeil) return p.LTeil;
    if (feld == &E::MinTeilnachVerf) return p.MinTeilnachVerf;
    if (feld == &E::VouteTeil) return p.VouteTeil;
    if (feld == &E::Verf) return p.Verf;
    if (feld == &E::Steigung) return p.Steigung;
    if (feld == &E::MaxVerfeinerung) return p.MaxVerfeinerung;
    if (feld == &E::AnzItUeb) return p.AnzItUeb;
    if (feld == &E::KonvergenzUe) return p.KonvergenzUe;
    if (feld == &E::AnzLastschritte) return p.AnzLastschritte;
    if (feld == &E::AnzItLS) return p.AnzItLS;
    if (feld == &E::KonvergenzFE1) return p.KonvergenzFE1;
    if (feld == &E::KonvergenzFE2) return p.KonvergenzFE2;
    return p.Divergenz;
}

TEST_P(Feldtexte, AngenommenOderAbgelehnt)
{
    const Feldfall f = GetParam();
    // Has to come before the fields are shown and read, because the decimal sign and the fault
    // texts depend on it.
    SpracheEnglisch = f.englisch;
    E e = Gezeigt();
    // Only this field differs from the valid defaults, so a refusal must come from it. That is why
    // exactly one fault is expected below.
    e.*f.feld = f.text;
    std::vector<std::string> fehler;
    const auto p = LiesKriterien(e, Berechnungsparameter, fehler);
    if (f.angenommen) {
        ASSERT_TRUE(p) << fehler[0];
        EXPECT_DOUBLE_EQ(Wert(*p, f.feld), f.wert);
    } else {
        EXPECT_FALSE(p);
        ASSERT_EQ(fehler.size(), 1u);
        EXPECT_TRUE(Enthaelt(fehler[0], f.fehler)) << fehler[0];
    }
}

// The rows probe the edges of the ranges: for LTeil 0,001 passes and 0,0005 is refused, for
// AnzLastschritte 32000 passes and 32001 is refused. Comma and point are both read in either
// language, and surrounding blanks are ignored. A decimal in a whole-number field, a trailing
// unit, an empty text and 1e400, which exceeds the range of double, count as no number. The name
// of a row becomes part of the test name, so it must be unique and consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Kriterien, Feldtexte,
    ::testing::Values(
        Feldfall{"MinTeil_16", &E::MinTeil, "16", false, true, 16, ""},
        Feldfall{"MinTeil_7", &E::MinTeil, "7", false, false, 0,
                 "minimale Stabteilung zu Beginn der Rechnung: 7 liegt nicht zwischen 8 und 128"},
        Feldfall{"MinTeil_Komma", &E::MinTeil, "12,5", false, false, 0, "\"12,5\" ist keine ganze Zahl"},
        Feldfall{"LTeil_Komma", &E::LTeil, "0,25", false, true, 0.25, ""},
        Feldfall{"LTeil_Punkt", &E::LTeil, "0.25", false, true, 0.25, ""},
        Feldfall{"LTeil_KommaEnglisch", &E::LTeil, " 0,25 ", true, true, 0.25, ""},
        Feldfall{"LTeil_PunktEnglisch", &E::LTeil, "0.25", true, true, 0.25, ""},
        Feldfall{"LTeil_Minus5", &E::LTeil, "-5", false, false, 0,
                 "max. anfängliche Größe der Stababschnitte: -5 liegt nicht zwischen 0,001 und 1000"},
        Feldfall{"LTeil_Null", &E::LTeil, "0", true, false, 0,
                 "max. Size of Beam-Sub-Elements: 0 is not between 0.001 and 1000"},
        Feldfall{"LTeil_HalberMillimeter", &E::LTeil, "0,0005", false, false, 0,
                 "max. anfängliche Größe der Stababschnitte: 0,0005 liegt nicht zwischen 0,001 und 1000"},
        Feldfall{"LTeil_Millimeter", &E::LTeil, "0,001", false, true, 0.001, ""},
        Feldfall{"LTeil_Text", &E::LTeil, "0,5m", false, false, 0, "\"0,5m\" ist keine Zahl"},
        Feldfall{"LTeil_Leer", &E::LTeil, "", true, false, 0, "\"\" is not a number"},
        Feldfall{"MinTeilnachVerf_Exponent", &E::MinTeilnachVerf, "2E-3", false, true, 0.002, ""},
        Feldfall{"VouteTeil_9", &E::VouteTeil, "9", false, false, 0, "liegt nicht zwischen 1 und 8"},
        Feldfall{"Verf_0", &E::Verf, "0", false, true, 0, ""},
        Feldfall{"Steigung_4", &E::Steigung, "4", true, false, 0, "Formula: m: 4 is not between 5 and 50"},
        Feldfall{"MaxVerfeinerung_150", &E::MaxVerfeinerung, "150", false, true, 150, ""},
        Feldfall{"AnzItUeb_201", &E::AnzItUeb, "201", false, false, 0, "zwischen 10 und 200"},
        Feldfall{"KonvergenzUe_Klein", &E::KonvergenzUe, "1e-10", false, true, 1e-10, ""},
        Feldfall{"KonvergenzUe_2", &E::KonvergenzUe, "2", false, false, 0, "höchstens 1 sein"},
        Feldfall{"AnzLastschritte_Minus5", &E::AnzLastschritte, "-5", false, false, 0,
                 "Anzahl der Lastschritte: -5 liegt nicht zwischen 1 und 32000"},
        Feldfall{"AnzLastschritte_32000", &E::AnzLastschritte, "32000", false, true, 32000, ""},
        Feldfall{"AnzLastschritte_32001", &E::AnzLastschritte, "32001", true, false, 0,
                 "Number of Loadsteps: 32001 is not between 1 and 32000"},
        Feldfall{"AnzItLS_Minus5", &E::AnzItLS, "-5", false, false, 0, "liegt nicht zwischen 1 und 10000"},
        Feldfall{"AnzItLS_Text", &E::AnzItLS, "zehn", true, false, 0,
                 "Number of Iteration per Loadstep: \"zehn\" is not an integer"},
        Feldfall{"KonvergenzFE1_Minus5", &E::KonvergenzFE1, "-5", false, false, 0,
                 "konvergent für Kraft kleiner als: -5 muss größer als 0"},
        Feldfall{"KonvergenzFE2_Komma", &E::KonvergenzFE2, "0,1", true, true, 0.1, ""},
        Feldfall{"Divergenz_Exponent", &E::Divergenz, "1,5e6", false, true, 1.5e6, ""},
        Feldfall{"Divergenz_Unendlich", &E::Divergenz, "1e400", false, false, 0, "\"1e400\" ist keine Zahl"}),
    [](const auto& i) { return std::string(i.param.name); });

// A fault in any field: one message with every fault, and nothing changes (no undo step, the
// model not marked changed, not even the fields before the faulty one).
TEST_F(Kriterien, AlleFehlerInEinerMeldungUndNichtsUebernommen)
{
    // Copies of the state before the attempt; the checks at the end compare against them.
    const TBerechnungsparameter vorher = Berechnungsparameter;
    const IntEinstellungsFeld schalter = IntEinstellungen;
    const int status = AenderungsStatus;
    E e = Gezeigt();
    // 20 is valid and stands before the faulty fields, so it would show up in the model if fields
    // were stored one by one while reading.
    e.MinTeil = "20";
    e.LTeil = "-5";
    e.AnzLastschritte = "abc";
    e.Divergenz = "0";
    // The flipped switch is valid too and must be held back together with the criteria.
    e.NumErgebnisse = !e.NumErgebnisse;
    EXPECT_FALSE(UebernehmeKriterien(e));
    ASSERT_EQ(Meldungen().size(), 1u);
    const std::string m = Meldungen()[0];
    // rfind with start position 0 can only match at the very beginning, so this checks that the
    // message starts with the heading.
    EXPECT_EQ(m.rfind("Die Berechnungskriterien wurden nicht übernommen:\r\n\r\n", 0), 0u) << m;
    EXPECT_TRUE(Enthaelt(m, "   max. anfängliche Größe der Stababschnitte: -5 liegt nicht zwischen 0,001 und 1000"));
    EXPECT_TRUE(Enthaelt(m, "   Anzahl der Lastschritte: \"abc\" ist keine ganze Zahl\r\n"));
    EXPECT_TRUE(Enthaelt(m, "   divergent für Kraft größer als: 0 muss größer als 0"));
    // The faults are listed in the order of the fields, not in the order in which they were found
    // worst or typed.
    EXPECT_LT(m.find("Stababschnitte"), m.find("Lastschritte"));
    EXPECT_EQ(dlg_.Protokoll()[0].typ, platform::MsgTyp::Fehler);
    EXPECT_EQ(Berechnungsparameter, vorher);
    EXPECT_EQ(IntEinstellungen, schalter);
    EXPECT_EQ(UndoAnzahl, 0);
    EXPECT_EQ(AenderungsStatus, status);
}

// OK takes every field and switch, resets the test limit of iterations and records the old
// criteria as an undo step.
TEST_F(Kriterien, OkUebernimmtAllesUndIstRueckgaengigZuMachen)
{
    Berechnungsparameter.AbbruchIteration = 40; // as read from a file
    Berechnungsparameter.LVKriechen = 1;
    // Taken after the two assignments above, so the undo step further down has to bring back these
    // values as well and not just the ones the dialog shows.
    const TBerechnungsparameter vorher = Berechnungsparameter;
    E e = Gezeigt();
    e.MinTeil = "24";
    e.LTeil = "0,3";
    e.MinTeilnachVerf = "0.001";
    e.VouteTeil = "4";
    e.Verf = "3";
    e.Steigung = "30";
    e.MaxVerfeinerung = "50";
    e.Parabel = false;
    e.AnzItUeb = "40";
    e.KonvergenzUe = "1e-9";
    e.StabDaempfung = false;
    e.AnzItLS = "30";
    e.FEDaempfung = false;
    e.KonvergenzFE1 = "0,05";
    e.KonvergenzFE2 = "1";
    e.Divergenz = "5e5";
    e.SpannungenVerschmiert = true;
    e.NumErgebnisse = true;
    e.GrafErgebnisse = false;
    e.LetztesErgebnis = false;
    e.Protokoll = true;
    e.Knotenkraefte = false;
    e.Knotenwege = false;
    e.MaxErr = false;
    e.Extrapolation = true;
    e.LokalK = true;
    e.IterUebertragung = true;
    ASSERT_TRUE(UebernehmeKriterien(e));
    EXPECT_TRUE(Meldungen().empty());

    // AnzLastschritte was not edited and keeps its default of 10. Clearing Parabel, StabDaempfung
    // and FEDaempfung gives 0 in their criteria, and the AbbruchIteration of 40 is gone.
    const TBerechnungsparameter erwartet{24, 0.3, 0.001, 4, 3, 30, 50, 0.0, 40, 1e-9, 0, 10, 30, 0, 0.05, 1.0,
                                         5e5, 0, 0, 1};
    EXPECT_EQ(Berechnungsparameter, erwartet);
    // Pairs of position and expected value. The first three are 1 because their boxes were
    // cleared; the others hold 1 for a ticked box.
    const std::pair<int, int> schalter[] = {{105, 1}, {106, 1}, {107, 1}, {60, 1}, {61, 0}, {62, 0}, {63, 0},
                                            {101, 1}, {102, 1}, {103, 1}, {64, 1}, {65, 0}, {4, 0}};
    for (const auto& [pos, wert] : schalter) EXPECT_EQ(IntEinstellungen[pos], wert) << pos;
    EXPECT_EQ(IntEinstellungen[EinstPos::StabExtrapolation], 1); // the default of new models is the defaults button's
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(UndoRing[0].Beschreibung, "Ändern der Berechnungskriterien");
    EXPECT_EQ(AenderungsStatus, 3);

    // Undo and redo are compared over the whole structure, so a criterion missing from the
    // recorded step would be noticed.
    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(Berechnungsparameter, vorher);
    ASSERT_TRUE(Wiederherstellen());
    EXPECT_EQ(Berechnungsparameter, erwartet);
}

// The same number of load steps keeps the arrays (a user-defined history stays); a new number
// re-dimensions every history, the user-defined one becomes linear.
TEST_F(Kriterien, OkMitNeuerAnzahlDimensioniertDieVerlaeufe)
{
    // This reference is used again after the second Add, so the list must keep its elements in
    // place when it grows.
    TLastverlauf& benutzer = LastverlaufListe.Add();
    StandardLastverlauf(benutzer, 10);
    benutzer.LastschrittTyp = Verlaufsform::Benutzerdefiniert;
    // Sets step 5 to 80 and marks it as a fixed point. The steps between marked points are
    // interpolated: step 4 becomes 80 · 4/5 = 64 below.
    benutzer.Lastschritte[5] = 80;
    benutzer.LastschrittF[5] = 1;
    TLastverlauf& quadrat = LastverlaufListe.Add();
    StandardLastverlauf(quadrat, 10);
    quadrat.LastschrittTyp = Verlaufsform::Quadratisch;

    // Even with the number of steps unchanged the histories are evaluated again: the quadratic one
    // gives 100 · (5/10)² = 25 at step 5.
    ASSERT_TRUE(UebernehmeKriterien(Gezeigt()));
    EXPECT_EQ(benutzer.LastschrittTyp, Verlaufsform::Benutzerdefiniert);
    EXPECT_DOUBLE_EQ(benutzer.Lastschritte[5], 80.0);
    EXPECT_DOUBLE_EQ(benutzer.Lastschritte[4], 64.0);
    EXPECT_DOUBLE_EQ(quadrat.Lastschritte[5], 25.0);

    E e = Gezeigt();
    // Four steps need five entries, 0 to 4. Linear gives 25 per step, quadratic 100 · (i/4)², so
    // 6.25 at step 1 and 56.25 at step 3. Only the first and last entries stay marked, and the
    // user's 80 is lost.
    e.AnzLastschritte = "4";
    ASSERT_TRUE(UebernehmeKriterien(e));
    EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 4);
    EXPECT_EQ(benutzer.LastschrittTyp, Verlaufsform::Linear);
    EXPECT_EQ(benutzer.Lastschritte, (DArray{0, 25, 50, 75, 100}));
    EXPECT_EQ(benutzer.LastschrittF, (IArray{1, 0, 0, 0, 1}));
    EXPECT_EQ(quadrat.Lastschritte, (DArray{0, 6.25, 25, 56.25, 100}));
    EXPECT_EQ(LastverlaufListe[0].Lastschritte.size(), 5u);
}

// The defaults button stores the shown criteria as the defaults of new models; they last through
// the settings file and a new model takes them. Model and switches stay.
TEST_F(Kriterien, VorgabenUeberDieEinstellungsdateiInEinNeuesModell)
{
    const TBerechnungsparameter vorher = Berechnungsparameter;
    E e = Gezeigt();
    e.MinTeil = "32";
    e.LTeil = "0,4";
    e.MinTeilnachVerf = "0,003";
    e.VouteTeil = "5";
    e.Verf = "4";
    e.Steigung = "35";
    e.MaxVerfeinerung = "90";
    e.Parabel = false;
    e.AnzItUeb = "50";
    e.KonvergenzUe = "0,000001";
    e.AnzLastschritte = "25";
    e.AnzItLS = "40";
    e.KonvergenzFE1 = "0,03";
    e.KonvergenzFE2 = "0,25";
    e.Divergenz = "3000000";
    e.Protokoll = true;
    // A value other than 0, so that the reset by the defaults button can be seen.
    IntEinstellungen[EinstPos::AbbruchIteration] = 5;
    ASSERT_TRUE(SpeichereKriterienVorgaben(e));
    EXPECT_EQ(Berechnungsparameter, vorher);
    // The Protokoll box was ticked in the fields, but this button stores only criteria, so the
    // switch keeps its old value.
    EXPECT_EQ(IntEinstellungen[EinstPos::Protokoll], 0);
    EXPECT_EQ(IntEinstellungen[EinstPos::AbbruchIteration], 0);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0], "Diese Werte werden beim Beenden des Programmes in der INI-Datei\r\n"
                              "gespeichert und sind damit die voreingestellten Berechnungskriterien\r\n"
                              "für neue Rahmex-Dateien.");
    EXPECT_EQ(dlg_.Protokoll()[0].typ, platform::MsgTyp::Information);

    // The order matters: the settings are written, then overwritten in memory by the built-in
    // defaults, then read. Without the middle step the values would still be in memory and the
    // file would prove nothing.
    SchreibeEinstellungen();
    StandardEinstellungen();
    LeseEinstellungen();
    NeuesModell();
    const TBerechnungsparameter erwartet{32, 0.4, 0.003, 5, 4, 35, 90, 0.0, 50, 1e-6, 0, 25, 40, 0, 0.03, 0.25,
                                         3e6, 0, 0, 0};
    EXPECT_EQ(Berechnungsparameter, erwartet);
    EXPECT_EQ(ZeigeKriterien(Berechnungsparameter, IntEinstellungen).MinTeil, "32");

    // A fault stores nothing.
    e.AnzItLS = "0";
    // A valid change next to the faulty one; the stored default must stay at 32.
    e.MinTeil = "16";
    // Removes the earlier information message, so the count below covers the fault message alone.
    dlg_.Leeren();
    EXPECT_FALSE(SpeichereKriterienVorgaben(e));
    EXPECT_EQ(IntEinstellungen[EinstPos::MinTeil], 32);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_TRUE(Enthaelt(Meldungen()[0], "Anzahl der Iterationen pro Laststufe: 0 liegt nicht zwischen 1 und 10000"));
}

TEST(AnzahlLastschritte, TextUndKnopf)
{
    struct Fall {
        const char* text;
        const char* ersatz; // nullptr: the text stays
        bool knopf;
    };
    // A minus sign is dropped from a whole number, and the button follows the corrected value: -5
    // becomes 5 and enables it, -1 becomes 1 and does not. The button needs at least 2 steps.
    // Zero, blanks, decimals and words leave the text alone and disable the button.
    const Fall faelle[] = {{"10", nullptr, true}, {"-5", "5", true},  {"-1", "1", false}, {"1", nullptr, false},
                           {"0", nullptr, false}, {"", nullptr, false}, {"  ", nullptr, false}, {"2", nullptr, true},
                           {"1,5", nullptr, false}, {"abc", nullptr, false}};
    for (const Fall& f : faelle) {
        const AnzahlLastschritteAnzeige a = AnzahlLastschritteGeaendert(f.text);
        EXPECT_EQ(a.verlaufKnopf, f.knopf) << f.text;
        EXPECT_EQ(a.ersatz.has_value(), f.ersatz != nullptr) << f.text;
        // The replacement is read only when one is both expected and present; a mismatch has
        // already been reported by the line above.
        if (f.ersatz && a.ersatz) {
            EXPECT_EQ(*a.ersatz, f.ersatz);
        }
    }
}

TEST(TheoretischerFehler, ProzentVonEinsDurchM)
{
    // There is no fixture here, so the test sets the language itself and puts it back to German at
    // the end for the tests that follow.
    SpracheEnglisch = false;
    EXPECT_EQ(TheoretischerFehler(20, true), "Theoretischer Fehler 1/m = 5 %");
    // The percentage is 100/m with at most three decimals and no trailing zeros: 100/30 gives
    // 3,333 and 100/8 gives 12.5. In these cases the second argument changes only the English
    // wording.
    EXPECT_EQ(TheoretischerFehler(30, false), "Theoretischer Fehler 1/m = 3,333 %");
    SpracheEnglisch = true;
    EXPECT_EQ(TheoretischerFehler(30, true), "Theoretic Error 1/m = 3.333 %");
    EXPECT_EQ(TheoretischerFehler(8, false), "Theoretical Error 1/m = 12.5 %");
    SpracheEnglisch = false;
}

} // namespace
} // namespace rahmex::test
