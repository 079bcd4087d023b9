#include "RechnungFixture.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QLabel>
#include <thread>

#include "platform/core/Dateipfade.h"
#include "platform/qt/FormRegister.h"
#include "platform/qt/QtDispatcher.h"
#include "rahmex/shell/gui/ErgebnisPanel.h"
#include "rahmex/shell/gui/TGespeicherteErg.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/Lebenszyklus.h"
#include "rahmex/output/gui/TFrmFortschritt.h"
#include "rahmex/output/gui/TNumErg.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex::test {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes LiesDatei(const std::string& name)
{
    std::ifstream f(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void SchreibeDatei(const std::string& name, const Bytes& b)
{
    std::ofstream f(name, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

std::int32_t I32(const Bytes& b, std::size_t pos)
{
    return static_cast<std::int32_t>(b.at(pos) | b.at(pos + 1) << 8 | b.at(pos + 2) << 16 |
                                     static_cast<std::uint32_t>(b.at(pos + 3)) << 24);
}

void SetzeI32(Bytes& b, std::int32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// The set just stored from the calculation's results: its title, time stamp, flags and an
// identity of its own.
::testing::AssertionResult IstNeuerSatz(const TSavedErg& s)
{
    if (s.Kennung == 0) return ::testing::AssertionFailure() << "no identity";
    if (!(s == TSavedErg{"LF1 + LF2", BerechnetAm, 1, 1, s.Kennung}))
        return ::testing::AssertionFailure() << s.Bezeichnung << " | " << s.Berechnet_am << " | " << s.Gespeichert
                                             << " | " << s.Aktiv;
    return ::testing::AssertionSuccess();
}

// The header of a results file as its layout gives it: magic, version, bars, nodes, sets and
// per set two strings of a length byte and 100 bytes.
struct Kopf {
    std::int32_t magic = 0, version = 0, staebe = 0, knoten = 0;
    std::vector<std::pair<std::string, std::string>> saetze;
};

Kopf LiesKopf(const std::string& datei)
{
    const Bytes b = LiesDatei(datei);
    Kopf k;
    k.magic = I32(b, 0);
    k.version = I32(b, 4);
    k.staebe = I32(b, 8);
    k.knoten = I32(b, 12);
    const std::int32_t n = I32(b, 16);
    auto text = [&b](std::size_t pos) { return std::string(b.begin() + pos + 1, b.begin() + pos + 1 + b.at(pos)); };
    for (std::int32_t i = 0; i < n; ++i) {
        const std::size_t pos = 20 + 202 * static_cast<std::size_t>(i);
        k.saetze.emplace_back(text(pos), text(pos + 101));
    }
    return k;
}

// A header of a results file with the given numbers and no sets.
Bytes FremderKopf(std::int32_t magic, std::int32_t version, std::int32_t staebe, std::int32_t knoten)
{
    Bytes b;
    for (std::int32_t v : {magic, version, staebe, knoten, 0}) SetzeI32(b, v);
    return b;
}

// The calculation fixture (the example frame from a file in the program folder), German texts.
class Ergebnissaetze : public RechnungsTest {
protected:
    void SetUp() override
    {
        RechnungsTest::SetUp();
        SpracheEnglisch = false;   // a first start runs in English; the texts below are German
    }
    void F5() { Aktion("LadenSpeichernlschen1")->trigger(); }
    static bool GespeicherteGezeigt() { return Formulare().Suche("TGespeicherteErg")->Sichtbar(); }
    std::string Ergebnisdatei() const { return Ordner() + "Stahlrahmen.erg"; }
    std::string Kopie() const { return Ordner() + "Stahlrahmen.er$"; }
};

// --- Messages without anything to store ---------------------------------------------------------

struct MeldungsFall {
    const char* name;
    int aenderungsStatus;
    bool englisch;
    const char* text;
};

class F5Meldung : public Ergebnissaetze, public ::testing::WithParamInterface<MeldungsFall> {};

TEST_P(F5Meldung, ZeigtDenHinweisUndSpeichertNichts)
{
    const MeldungsFall& f = GetParam();
    ASSERT_EQ(ErgebnisDateiName, Ergebnisdatei());
    AenderungsStatus = f.aenderungsStatus;
    SpracheEnglisch = f.englisch;
    F5();
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, f.text);
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Information);
    EXPECT_FALSE(platform::DateiExistiert(Ergebnisdatei()));
    EXPECT_TRUE(ErgSpeicherListe.Leer());
    EXPECT_EQ(GespeicherteErgZustand, ErgSpeicherFenster::Geschlossen);
    EXPECT_FALSE(GespeicherteGezeigt());
    EXPECT_FALSE(ErgebnisseVorhanden);
}

INSTANTIATE_TEST_SUITE_P(
    Ergebnissaetze, F5Meldung,
    ::testing::Values(
        MeldungsFall{"NeuesModell", 2, false,
                     "Speichern Sie bitte zuerst die Rahmex-Datei!\r\n"
                     "Erst dann können die Ergebnisse ebenfalls gespeichert werden."},
        MeldungsFall{"NeuesGeaendertesModellEnglisch", 3, true,
                     "Please save the Rahmex-File first!\r\nAfter this the calculated results can be saved too."},
        MeldungsFall{"OhneErgebnisse", 0, false, "Bisher wurden keine Ergebnisse für dieses System gespeichert!"},
        MeldungsFall{"GeaendertOhneErgebnisseEnglisch", 1, true,
                     "Until now there are no saved results for this system!"}),
    [](const auto& i) { return std::string(i.param.name); });

// --- Storing ----------------------------------------------------------------------------------

TEST_F(Ergebnissaetze, F5NachDerRechnungSpeichertDieErgebnisseAlsSatz)
{
    ASSERT_TRUE(Rechne());
    ASSERT_TRUE(ErgebnisseVorhanden);
    ASSERT_EQ(GespeicherteErgZustand, ErgSpeicherFenster::Geschlossen);
    EXPECT_FALSE(GespeicherteGezeigt());   // not shown after a run unless it was shown before
    // Both load cases of the example are shown, without a combination.
    ASSERT_EQ(BelastungKurz, "LF1 + LF2");
    dialoge.Leeren();

    F5();
    EXPECT_TRUE(dialoge.Texte().empty());
    ASSERT_EQ(ErgSpeicherListe.Count(), 1);
    EXPECT_TRUE(IstNeuerSatz(ErgSpeicherListe[0]));
    EXPECT_TRUE(ErgebnisGespeichert);
    EXPECT_EQ(GespeicherteErgZustand, ErgSpeicherFenster::Gezeigt);
    EXPECT_TRUE(GespeicherteGezeigt());
    EXPECT_TRUE(LFKombiTitel.empty());
    for (const char* n : {"mn_DelErgebnis", "mn_ErgNum", "mn_ErgGrafEinzel", "mn_ErgGrafGesamt"})
        EXPECT_TRUE(Aktion(n)->isEnabled()) << n;
    EXPECT_FALSE(platform::DateiExistiert(Kopie()));
    // The file as its layout reads: the example has 3 bars and 4 nodes.
    const Kopf k = LiesKopf(Ergebnisdatei());
    EXPECT_EQ(k.magic, 9041940);
    EXPECT_EQ(k.version, 103);
    EXPECT_EQ(k.staebe, 3);
    EXPECT_EQ(k.knoten, 4);
    ASSERT_EQ(k.saetze.size(), 1u);
    EXPECT_EQ(k.saetze[0].first, "LF1 + LF2");
    EXPECT_EQ(k.saetze[0].second, BerechnetAm);

    // Stored results are not stored twice.
    const Bytes vorher = LiesDatei(Ergebnisdatei());
    F5();
    EXPECT_EQ(LiesDatei(Ergebnisdatei()), vorher);
    EXPECT_EQ(ErgSpeicherListe.Count(), 1);
}

TEST_F(Ergebnissaetze, KombinationsbeschriftungGehtInDenTitelDesSatzes)
{
    // The combination "Volllast" of load cases 1 and 2, shown and computed.
    TLFKombi& kombi = LFKombiListe.Add();
    kombi.Name = "Volllast";
    kombi.SetzeAnzLF(2);
    kombi.LF = {1, 2};
    kombi.LF_F = {1.0, 1.0};
    kombi.Anzeige = true;
    LabelLFKText = "LFK 1: Volllast";
    ASSERT_TRUE(Rechne());
    EXPECT_EQ(LFKombiTitel, "LFK 1: Volllast");
    EXPECT_EQ(BelastungKurz, "LF1 + LF2 (LFK 1: Volllast)");
    F5();
    ASSERT_EQ(ErgSpeicherListe.Count(), 1);
    EXPECT_EQ(ErgSpeicherListe[0].Bezeichnung, "LF1 + LF2 (LFK 1: Volllast)");
    EXPECT_TRUE(LFKombiTitel.empty());
}

TEST_F(Ergebnissaetze, F5BeiGezeigtemFensterListetDenNeuenSatz)
{
    ASSERT_TRUE(Rechne());
    F5();
    ASSERT_TRUE(GespeicherteGezeigt());
    ASSERT_EQ(GespeicherteErg().Panel(1)->Titel()->text().toStdString(), "LF1 + LF2");
    // Results not stored yet while the window is shown: the new set appears at once.
    BelastungKurz = "LF2";
    ErgebnisGespeichert = false;
    F5();
    ASSERT_EQ(ErgSpeicherListe.Count(), 2);
    EXPECT_EQ(GespeicherteErg().Panel(2)->Titel()->text().toStdString(), "LF2");
    EXPECT_TRUE(GespeicherteErg().Panel(2)->Markiert());
}

TEST_F(Ergebnissaetze, VorhandeneDateiWirdGelesenUndErgaenzt)
{
    ASSERT_TRUE(Rechne());
    F5();
    ASSERT_EQ(ErgSpeicherListe.Count(), 1);
    // Another model session: the list is gone, the file is still there.
    Formulare().Suche("TGespeicherteErg")->Schliesse();
    ErgSpeicherListe.Clear();
    ErgebnisseVorhanden = false;
    F5();
    ASSERT_EQ(ErgSpeicherListe.Count(), 1);
    EXPECT_EQ(ErgSpeicherListe[0].Bezeichnung, "LF1 + LF2");
    EXPECT_EQ(ErgSpeicherListe[0].Berechnet_am, BerechnetAm);
    EXPECT_EQ(ErgSpeicherListe[0].Gespeichert, 1);
    EXPECT_TRUE(ErgebnisseVorhanden);
    EXPECT_EQ(GespeicherteErgZustand, ErgSpeicherFenster::Gezeigt);
    // What is present now comes from the file: a further F5 stores nothing.
    EXPECT_TRUE(ErgebnisGespeichert);
    F5();
    EXPECT_EQ(LiesKopf(Ergebnisdatei()).saetze.size(), 1u);

    // A new run is appended as the second set.
    Formulare().Suche("TGespeicherteErg")->Schliesse();
    ErgSpeicherListe.Clear();
    ASSERT_TRUE(Rechne());
    EXPECT_FALSE(ErgebnisGespeichert);
    F5();
    ASSERT_EQ(ErgSpeicherListe.Count(), 2);
    EXPECT_EQ(ErgSpeicherListe[0].Aktiv, 0);
    EXPECT_TRUE(IstNeuerSatz(ErgSpeicherListe[1]));
    EXPECT_EQ(LiesKopf(Ergebnisdatei()).saetze.size(), 2u);
}

// --- The stored-results window around a calculation -------------------------------------------

struct LaufFall {
    const char* name;
    int testgrenze;      // 0: a normal run; 1: the run ends after one iteration without results
    int saetze;          // sets in the file afterwards
    ErgSpeicherFenster zustand;   // state of the stored-results window afterwards
};

class FensterUmRechnung : public Ergebnissaetze, public ::testing::WithParamInterface<LaufFall> {};

TEST_P(FensterUmRechnung, SchliessenUndNachErfolgSpeichernUndZeigen)
{
    const LaufFall& f = GetParam();
    ASSERT_TRUE(Rechne());
    F5();
    ASSERT_EQ(GespeicherteErgZustand, ErgSpeicherFenster::Gezeigt);
    ASSERT_TRUE(GespeicherteGezeigt());
    const std::string ersterLauf = BerechnetAm;

    IntEinstellungen[EinstPos::AbbruchIteration] = f.testgrenze;
    UebernehmeBerechnungskriterien();
    dialoge.Leeren();
    if (f.testgrenze > 0) dialoge.Antworte(platform::mrYes);   // the question of the test limit
    Aktion("BerechnungKMatrix1")->trigger();
    ASSERT_TRUE(fenster->Rechnung().Laeuft() || !fenster->isVisible());
    EXPECT_EQ(GespeicherteErgZustand, ErgSpeicherFenster::Wiederzeigen);
    EXPECT_FALSE(GespeicherteGezeigt());

    ASSERT_TRUE(WarteAufEnde());
    EXPECT_EQ(RechnungErfolgreich, f.testgrenze == 0);
    EXPECT_EQ(GespeicherteErgZustand, f.zustand);
    EXPECT_EQ(GespeicherteGezeigt(), f.zustand == ErgSpeicherFenster::Gezeigt);
    const Kopf k = LiesKopf(Ergebnisdatei());
    ASSERT_EQ(static_cast<int>(k.saetze.size()), f.saetze);
    EXPECT_EQ(k.saetze[0].second, ersterLauf);
    if (f.saetze == 2) {
        EXPECT_EQ(k.saetze[1].second, BerechnetAm);
        ASSERT_EQ(ErgSpeicherListe.Count(), 2);
        EXPECT_TRUE(IstNeuerSatz(ErgSpeicherListe[1]));
        EXPECT_TRUE(ErgebnisGespeichert);
    } else {
        EXPECT_EQ(ErgSpeicherListe.Count(), 1);
        EXPECT_FALSE(ErgebnisseVorhanden);
    }
    // Another model: the window of the old model's sets does not come back.
    NeuesSystem();
    EXPECT_EQ(GespeicherteErgZustand, ErgSpeicherFenster::Geschlossen);
    EXPECT_FALSE(GespeicherteGezeigt());
}

INSTANTIATE_TEST_SUITE_P(Ergebnissaetze, FensterUmRechnung,
                         ::testing::Values(LaufFall{"Erfolg", 0, 2, ErgSpeicherFenster::Gezeigt},
                                           LaufFall{"OhneErgebnisse", 1, 1, ErgSpeicherFenster::Wiederzeigen}),
                         [](const auto& i) { return std::string(i.param.name); });

// --- Results files that do not fit -------------------------------------------------------------

struct DateiFall {
    const char* name;
    Bytes datei;
    const char* meldung;
    bool bleibt;    // the check keeps the file; otherwise it deletes it and a new one is written
};

class UnpassendeDatei : public Ergebnissaetze, public ::testing::WithParamInterface<DateiFall> {};

TEST_P(UnpassendeDatei, MeldungUndDanach)
{
    const DateiFall& f = GetParam();
    ASSERT_TRUE(Rechne());
    // A set of an earlier session that the file no longer holds.
    ErgSpeicherListe.Add() = TSavedErg{"alt", "gestern", 1, 0};
    SchreibeDatei(Ergebnisdatei(), f.datei);
    dialoge.Leeren();

    F5();
    ASSERT_FALSE(dialoge.Protokoll().empty());
    EXPECT_EQ(dialoge.Protokoll()[0].text, f.meldung);
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Fehler);
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_FALSE(platform::DateiExistiert(Kopie()));
    if (f.bleibt) {
        // Neither read nor written: the file, the list and the results stay as they were.
        EXPECT_EQ(LiesDatei(Ergebnisdatei()), f.datei);
        ASSERT_EQ(ErgSpeicherListe.Count(), 1);
        EXPECT_EQ(ErgSpeicherListe[0].Bezeichnung, "alt");
        EXPECT_FALSE(ErgebnisGespeichert);
        EXPECT_EQ(GespeicherteErgZustand, ErgSpeicherFenster::Geschlossen);
    } else {
        // A new file with the current results as its only set.
        ASSERT_EQ(ErgSpeicherListe.Count(), 1);
        EXPECT_TRUE(IstNeuerSatz(ErgSpeicherListe[0]));
        const Kopf k = LiesKopf(Ergebnisdatei());
        EXPECT_EQ(k.staebe, 3);
        ASSERT_EQ(k.saetze.size(), 1u);
        EXPECT_EQ(k.saetze[0].first, "LF1 + LF2");
        EXPECT_TRUE(ErgebnisGespeichert);
        EXPECT_EQ(GespeicherteErgZustand, ErgSpeicherFenster::Gezeigt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ergebnissaetze, UnpassendeDatei,
    ::testing::Values(
        DateiFall{"FremdeDatei", FremderKopf(12345, 103, 3, 4), "Die Datei ist keine Ergebnisdatei vom Programm Rahmex !",
                  true},
        DateiFall{"AlteVersion", FremderKopf(9041940, 102, 3, 4),
                  "Diese Ergebnisdatei liegt in der Version 102 vor und kann nicht gelesen werden !\r\n"
                  "Bitte löschen Sie die Ergebnisdatei Stahlrahmen.erg.\r\n"
                  "Anschließend können Sie wieder Ergebnisse abspeichern.",
                  true},
        DateiFall{"AndereStabzahl", FremderKopf(9041940, 103, 5, 4),
                  "In der Ergebnisdatei sind die Ergebnisse für 5 Stäbe !\r\n"
                  "In der aktuellen Datei gibt es jedoch 3 Stäbe !\r\n\r\n"
                  "Die Ergebnisdatei wird gelöscht!",
                  false}),
    [](const auto& i) { return std::string(i.param.name); });

// --- Load-step diagram --------------------------------------------------------------------------

struct DiagrammFall {
    const char* name;
    std::vector<int> aktiv;   // Aktiv of the stored sets
    bool englisch;
    const char* hinweis;      // nullptr: no note
};

class LastWegDiagramm : public Ergebnissaetze, public ::testing::WithParamInterface<DiagrammFall> {};

TEST_P(LastWegDiagramm, HinweisNurWennDerLetzteSatzNichtAktivIst)
{
    const DiagrammFall& f = GetParam();
    SpracheEnglisch = f.englisch;
    for (int a : f.aktiv) ErgSpeicherListe.Add() = TSavedErg{"Satz", "", 1, a};
    // A stand-in of the diagram window that notes how it was shown and closes itself again.
    auto* w = new QWidget;
    platform::Formular& diagramm = *Formulare().Suche("TLastWegDiagramm");
    diagramm.SetzeFenster(w, true);
    std::size_t meldungenDavor = 99;
    bool modal = false;
    int gezeigt = 0;
    diagramm.BeimZeigen = [&] {
        ++gezeigt;
        meldungenDavor = dialoge.Protokoll().size();
        modal = w->isModal();
        QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
    };
    fenster->Freigabe("mn_LastWegDiag", true);
    ASSERT_TRUE(Aktion("mn_LastWegDiag")->isEnabled());

    Aktion("mn_LastWegDiag")->trigger();
    EXPECT_FALSE(w->isVisible());
    if (f.hinweis) {
        // A loaded stored set has no per-step values: the note, and no window.
        EXPECT_EQ(gezeigt, 0);
        ASSERT_EQ(dialoge.Protokoll().size(), 1u);
        EXPECT_EQ(dialoge.Protokoll()[0].text, f.hinweis);
        EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Information);
    } else {
        EXPECT_EQ(gezeigt, 1);
        EXPECT_TRUE(modal);
        EXPECT_EQ(meldungenDavor, 0u);
        EXPECT_TRUE(dialoge.Protokoll().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ergebnissaetze, LastWegDiagramm,
    ::testing::Values(
        DiagrammFall{"OhneSaetze", {}, false, nullptr},
        DiagrammFall{"LetzterAktiv", {0, 1}, false, nullptr},
        DiagrammFall{"LetzterNichtAktiv", {1, 0}, false,
                     "Die Verläufe über die Laststufen sind nur für\r\naktuell gerechnete Belastungen verfügbar.\r\n"
                     "Diese Daten werden nicht gespeichert!"},
        DiagrammFall{"LetzterNichtAktivEnglisch", {0}, true,
                     "The results for loadsteps are available for\r\npresent calculated loads or load combinations.\r\n"
                     "Loadstep-results will not be saved!"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Ergebnissaetze, LastWegDiagrammNurMitErgebnissenUndFenster)
{
    // Off before a run; with results on while its window exists.
    EXPECT_FALSE(Aktion("mn_LastWegDiag")->isEnabled());
    ASSERT_TRUE(Rechne());
    EXPECT_TRUE(Aktion("mn_LastWegDiag")->isEnabled());
    Formulare().Suche("TLastWegDiagramm")->SetzeFenster(nullptr, false);
    fenster->AktualisiereBefehle();
    EXPECT_FALSE(Aktion("mn_LastWegDiag")->isEnabled());
}

} // namespace
} // namespace rahmex::test
