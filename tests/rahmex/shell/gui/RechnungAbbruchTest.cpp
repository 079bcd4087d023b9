// Cancel of a running calculation from the progress window: the end handler finds the last
// converged load step restored, or no results when the restore is switched off.
#include "RechnungFixture.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <regex>
#include <thread>

#include "platform/qt/FormRegister.h"
#include "platform/qt/QtDispatcher.h"
#include "rahmex/calc/Laufanzeige.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechnung.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/gui/TFrmFortschritt.h"
#include "rahmex/output/gui/TNumErg.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/shell/gui/Fensterliste.h"

namespace rahmex::test {
namespace {

// Many load steps, each iterated to its limit of iterations (the intermediate convergence limit
// is out of reach): the run is still far from its end when the first step has converged.
constexpr int N = 1000;
constexpr int IterationenJeSchritt = 1000;

constexpr const char* ergebnisBefehle[] = {"mn_DelErgebnis", "mn_ErgNum", "mn_ErgGrafEinzel", "mn_ErgGrafGesamt",
                                           "mn_LastWegDiag"};

// What a run leaves in the model: nodal displacements, bar results and the per-step displacements.
struct Stand {
    std::vector<double> knoten;   // wX, wY, phiR of every node (m, rad)
    std::vector<double> staebe;   // start and end values of N.x, Q.z, M.y of every bar
    std::vector<std::vector<double>> schritte; // y of every node at the steps 0..N (mm)

    static Stand Jetzt()
    {
        Stand s;
        for (const auto& k : KnotenListe) s.knoten.insert(s.knoten.end(), {k->wX, k->wY, k->phiR});
        for (const auto& b : StabListe)
            for (const TVektor6* v : {&b->Nx_Erg, &b->Qz_Erg, &b->My_Erg}) s.staebe.insert(s.staebe.end(), {(*v)[1], (*v)[2]});
        for (const auto& p : ZwischenpunktListe) s.schritte.emplace_back(p->y.begin(), p->y.end());
        return s;
    }
};

// Cancels a run when the label of load step `schritt` is written, that is before its first iteration.
class AbbruchBeiSchritt : public Laufanzeige {
public:
    explicit AbbruchBeiSchritt(int schritt) : text_(std::to_string(schritt) + " / " + std::to_string(N)) {}
    void Text(Anzeigefeld f, const std::string& t) override
    {
        if (f == Anzeigefeld::Lastschritt && t == text_) RechnungAbbrechen.store(true);
    }

private:
    std::string text_;
};

enum class Weg { Knopf, EscTaste };

struct Fall {
    const char* name;
    bool englisch;
    int wiederherstellen; // setting 4: restore the last converged step after a cancel
    Weg weg;
};

// The calculation fixture with the example frame in N load steps and a stand-in of the load-step
// diagram.
class RechnungAbbruch : public RechnungsTest, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override
    {
        RechnungsTest::SetUp();
        Platzhalter({"TLastWegDiagramm"});
        Berechnungsparameter.AnzLastschritte = N;
        Berechnungsparameter.AnzItLS = IterationenJeSchritt;
        Berechnungsparameter.KonvergenzFE2 = 1e-30;
        for (auto& h : LastverlaufListe) StandardLastverlauf(*h, N);
        for (int p : {EinstPos::ProtokollKnotenkraefte, EinstPos::ProtokollKnotenwege, EinstPos::ProtokollMaxErr})
            IntEinstellungen[p] = 0;
        // Every progress report goes to the window at once, not only every 500 ms.
        auto uhr = std::make_shared<std::atomic<std::uint32_t>>(0);
        FrmFortschritt().Uhr = [uhr] { return uhr->fetch_add(TFrmFortschritt::Intervall); };
    }
    void TearDown() override
    {
        RechnungAbbrechen.store(true); // a run left over by a failed check ends at once
        RechnungsTest::TearDown();
    }

    void DrueckeAbbruch(Weg w)
    {
        if (w == Weg::Knopf) {
            FrmFortschritt().Esc()->click();
        } else {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&FrmFortschritt(), &esc);
        }
    }

    // F9, then the main thread's events until the progress bar shows a finished load step; then
    // the cancel, and the events until the end handler has shown the main window again (with a
    // generous time limit: a run that never ends fails the test instead of hanging it).
    bool RechneUndBrichAb(Weg w)
    {
        Aktion("BerechnungKMatrix1")->trigger();
        if (!fenster->Rechnung().Laeuft() || fenster->isVisible() || !FrmFortschritt().isVisible()) return false;
        bool abgebrochen = false;
        const auto ende = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (std::chrono::steady_clock::now() < ende) {
            QApplication::processEvents();
            if (!abgebrochen && FrmFortschritt().Fortschrittsbalken()->value() >= 1) {
                DrueckeAbbruch(w);
                abgebrochen = true;
            }
            if (!fenster->Rechnung().Laeuft() && fenster->isVisible()) return abgebrochen;
            std::this_thread::yield();
        }
        return false;
    }

    // The restored load step named in the log ("Stelle Ergebnisse des j. Lastschrittes ..."), 0 if none.
    static int WiederhergestellterSchritt(const std::string& log)
    {
        std::smatch m;
        static const std::regex de("Stelle Ergebnisse des ([0-9]+)\\. Lastschrittes wieder her:");
        static const std::regex en("Recalculate results for loadstep No ([0-9]+) :");
        if (std::regex_search(log, m, de) || std::regex_search(log, m, en)) return std::stoi(m[1].str());
        return 0;
    }
};

TEST_P(RechnungAbbruch, NachKonvergiertemSchritt)
{
    const Fall& f = GetParam();
    SpracheEnglisch = f.englisch;
    IntEinstellungen[EinstPos::LetztesErgebnisNachAbbruch] = f.wiederherstellen;
    IntEinstellungen[EinstPos::Protokoll] = 1;
    IntEinstellungen[EinstPos::NumErgebnisse] = 0;

    ASSERT_TRUE(RechneUndBrichAb(f.weg));
    const std::string log = RechenProtokoll;
    const Stand gui = Stand::Jetzt();

    // Main window back, progress window closed, the log in the text window.
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(FrmFortschritt().isVisible());
    ASSERT_TRUE(Textausgabe().isVisible());
    ASSERT_EQ(Textausgabe().TitelListe()->count(), 1);
    EXPECT_EQ(Textausgabe().TitelListe()->itemText(0).toStdString().rfind(
                  SprachText("Protokoll, Rechenlauf um ", "Calculation log, time "), 0),
              0u);
    EXPECT_NE(log.find(SprachText("Abbruch durch den Benutzer !", "Cancellation by user !") + "\r\n"), std::string::npos);

    if (f.wiederherstellen == 0) {
        // No step restored: no results, no result command.
        EXPECT_EQ(WiederhergestellterSchritt(log), 0) << log.substr(log.size() - std::min<std::size_t>(log.size(), 800));
        EXPECT_FALSE(RechnungErfolgreich);
        EXPECT_FALSE(ErgebnisseVorhanden);
        for (const char* n : ergebnisBefehle) EXPECT_FALSE(Aktion(n)->isEnabled()) << n;
        EXPECT_TRUE(dialoge.Texte().empty());
        return;
    }

    // Step j has converged and the cancel came in step j + 1.
    const int j = WiederhergestellterSchritt(log);
    ASSERT_GE(j, 1) << log.substr(log.size() - std::min<std::size_t>(log.size(), 800));
    ASSERT_LT(j, N);
    const std::string sterne(67, '*');
    EXPECT_NE(log.find(sterne + "\r\n" +
                       SprachText("Abbruch der Berechnung im " + std::to_string(j + 1) + " Lastschritt!",
                                  "Cancellation of calculation in loadstep " + std::to_string(j + 1) + " !") +
                       "\r\n" + sterne + "\r\n"),
              std::string::npos);
    // Linear history: the load factor of step j is j / N.
    EXPECT_NE(log.find(SprachText("    Lastfaktor = ", "    Load-factor = ") + ZahlZuText14(double(j) / N) + "\r\n"),
              std::string::npos);
    EXPECT_EQ(FrmFortschritt().Status()->text().toStdString(),
              SprachText("Stelle Lastschritt " + std::to_string(j) + " wieder her !",
                         "Recalculate loadstep " + std::to_string(j) + " !"));

    // The restored run counts as successful: results present, result commands on, not yet stored.
    EXPECT_TRUE(RechnungErfolgreich);
    EXPECT_TRUE(ErgebnisseVorhanden);
    EXPECT_FALSE(ErgebnisGespeichert);
    for (const char* n : ergebnisBefehle) EXPECT_TRUE(Aktion(n)->isEnabled()) << n;
    EXPECT_TRUE(dialoge.Texte().empty()); // no box: the restored state meets the limit
    EXPECT_EQ(ErgVektorListe.Count(), StabListe.Count());

    // The step results up to j are kept (in mm), the later steps were never stored; the nodes
    // stand at step j (the restore adds one correction whose size is below the limit).
    for (std::size_t i = 0; i < gui.schritte.size(); ++i) {
        const std::vector<double>& y = gui.schritte[i];
        ASSERT_EQ(y.size(), std::size_t(N) + 1);
        for (std::size_t s = std::size_t(j) + 1; s < y.size(); ++s) ASSERT_EQ(y[s], 0.0) << "node " << i << " step " << s;
        EXPECT_NEAR(gui.knoten[3 * i + 1] * 1000.0, y[std::size_t(j)], 1e-6) << "node " << i;
    }
    double weg = 0.0;
    for (const auto& y : gui.schritte) weg = std::max(weg, std::abs(y[std::size_t(j)]));
    EXPECT_GT(weg, 0.0);

    // An independent run of the same model, cancelled before the first iteration of step j + 1,
    // ends in the same state.
    KeineMarkierung keine;
    ASSERT_TRUE(CheckSystem(*fenster->Bibliothek, keine));
    AbbruchBeiSchritt anzeige(j + 1);
    const Laufergebnis e = RechneGlobalesModell(*fenster->Bibliothek, &anzeige);
    EXPECT_EQ(e.Ende, Laufende::Abgebrochen);
    EXPECT_EQ(e.Wiederhergestellt, j);
    EXPECT_TRUE(e.Erfolgreich);
    const Stand ref = Stand::Jetzt();
    ASSERT_EQ(ref.knoten.size(), gui.knoten.size());
    for (std::size_t i = 0; i < ref.knoten.size(); ++i)
        EXPECT_NEAR(gui.knoten[i], ref.knoten[i], 1e-9 + 1e-6 * std::abs(ref.knoten[i])) << "node value " << i;
    ASSERT_EQ(ref.staebe.size(), gui.staebe.size());
    for (std::size_t i = 0; i < ref.staebe.size(); ++i)
        EXPECT_NEAR(gui.staebe[i], ref.staebe[i], 1e-6 + 1e-6 * std::abs(ref.staebe[i])) << "bar value " << i;
    ASSERT_EQ(ref.schritte.size(), gui.schritte.size());
    for (std::size_t i = 0; i < ref.schritte.size(); ++i)
        for (int s = 0; s <= j; ++s)
            EXPECT_DOUBLE_EQ(gui.schritte[i][std::size_t(s)], ref.schritte[i][std::size_t(s)]) << i << " " << s;
}

INSTANTIATE_TEST_SUITE_P(Fortschrittsfenster, RechnungAbbruch,
                         ::testing::Values(Fall{"KnopfStelltLetztenSchrittHer", false, 1, Weg::Knopf},
                                           Fall{"EscTasteStelltLetztenSchrittHerEnglisch", true, 1, Weg::EscTaste},
                                           Fall{"OhneWiederherstellungKeineErgebnisse", false, 0, Weg::Knopf}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
