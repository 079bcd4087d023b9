#include "RechnungFixture.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QWindow>

#include <fstream>
#include <thread>

#include "platform/core/Dateipfade.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/FormRegister.h"
#include "platform/qt/QtDispatcher.h"
#include "rahmex/input/LastfallAuswahl.h"
#include "rahmex/input/gui/TLastfallFrm.h"
#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lebenszyklus.h"
#include "rahmex/output/gui/TFrmFortschritt.h"
#include "rahmex/output/gui/TNumErg.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/sections/gui/TQuerschnittsListe.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/gui/Fensterliste.h"

namespace rahmex::test {
namespace {

constexpr const char* ergebnisBefehle[] = {"mn_DelErgebnis", "mn_ErgNum", "mn_ErgGrafEinzel", "mn_ErgGrafGesamt"};

class Rechnung : public RechnungsTest {
protected:
    static std::string TextTitel(int i) { return Textausgabe().TitelListe()->itemText(i).toStdString(); }
};

TEST_F(Rechnung, FehlerImSystemZeigtDieMeldungUndStartetNichts)
{
    StabListe[0].QNrA = 99; // a cross section that does not exist
    ASSERT_TRUE(Aktion("BerechnungKMatrix1")->isEnabled());
    Aktion("BerechnungKMatrix1")->trigger();
    EXPECT_FALSE(dialoge.Texte().empty());
    EXPECT_FALSE(fenster->Rechnung().Laeuft());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(FrmFortschritt().isVisible());
    for (const char* n : ergebnisBefehle) EXPECT_FALSE(Aktion(n)->isEnabled()) << n;
}

// A damaged section file in the model's folder: Import takes it as a section and names the file
// and the section; F9 with bars of that section shows the library's message naming the file and
// calculates nothing.
TEST_F(Rechnung, BeschaedigteQuerschnittsdateiWirdGenannt)
{
    std::ofstream(Ordner() + "bad.qsk") << "Dies ist kein Querschnitt.\n";
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        TQuerschnittsListe& l = QuerschnittsListe();
        l.Knopf("BtnSektra2")->click();
        gelaufen = true;
        l.Knopf("BtnClose")->click();
    });
    Aktion("mn_Querschnitte")->trigger();
    ASSERT_TRUE(gelaufen);
    const int nr = QSListe.Count() - 1;
    ASSERT_GE(nr, 0);
    EXPECT_EQ(QSListe[nr].Sektra2Name, "bad.qsk");
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{SprachText(
                                   "Die Datei bad.qsk des Querschnitts bad ist beschädigt oder stammt nicht von diesem "
                                   "Programm.\r\n",
                                   "The file bad.qsk of the section bad is damaged or is not saved with Sektra2.\r\n")});
    for (int i = 0; i < StabListe.Count(); ++i) StabListe[i].QNrA = StabListe[i].QNrE = nr;
    dialoge.Leeren();
    Aktion("BerechnungKMatrix1")->trigger();
    ASSERT_TRUE(WarteAufEnde());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{SprachText(
                                   "Die Datei bad.qsk ist beschädigt\r\noder stammt nicht von diesem Programm.\r\n\r\n",
                                   "The file bad.qsk is damaged\r\nor is not saved with Sektra2.\r\n\r\n")});
    for (const char* n : ergebnisBefehle) EXPECT_FALSE(Aktion(n)->isEnabled()) << n;
}

TEST_F(Rechnung, SprachwechselErreichtFortschrittBerichtUndTextfenster)
{
    const bool englisch = SpracheEnglisch;
    fenster->BtnSpracheClick();
    ASSERT_NE(SpracheEnglisch, englisch);
    EXPECT_EQ(FrmFortschritt().windowTitle().toStdString(), SprachText("Verlauf der Berechnung", "Calculation steps"));
    fenster->BtnSpracheClick();
    EXPECT_EQ(FrmFortschritt().windowTitle().toStdString(), SprachText("Verlauf der Berechnung", "Calculation steps"));
    EXPECT_EQ(SpracheEnglisch, englisch);
}

TEST_F(Rechnung, OhneStaebeMeldungOhneRechnung)
{
    StabListe.Clear();
    Aktion("BerechnungKMatrix1")->trigger();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{SprachText("Es ist kein System zum Rechnen definiert!",
                                                                    "No system defined for calculation!")});
    EXPECT_FALSE(fenster->Rechnung().Laeuft());
    EXPECT_TRUE(fenster->isVisible());
}

TEST_F(Rechnung, F9RechnetImHintergrundUndZeigtDieErgebnisse)
{
    IntEinstellungen[EinstPos::Protokoll] = 1;
    IntEinstellungen[EinstPos::NumErgebnisse] = 1;
    Aktion("BerechnungKMatrix1")->trigger();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(FrmFortschritt().isVisible());
    EXPECT_TRUE(platform::DateiExistiert(SicherheitskopieName()));

    ASSERT_TRUE(WarteAufEnde());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(FrmFortschritt().isVisible());
    EXPECT_TRUE(RechnungErfolgreich);
    EXPECT_TRUE(ErgebnisseVorhanden);
    EXPECT_FALSE(ErgebnisGespeichert);
    EXPECT_EQ(BerechnetAm.rfind(SprachText("Berechnet am ", "Calculated on "), 0), 0u) << BerechnetAm;
    for (const char* n : ergebnisBefehle) EXPECT_TRUE(Aktion(n)->isEnabled()) << n;
    // The log, then the numeric report in the text window.
    ASSERT_TRUE(Textausgabe().isVisible());
    ASSERT_EQ(Textausgabe().TitelListe()->count(), 2);
    EXPECT_EQ(TextTitel(0).rfind(SprachText("Protokoll, Rechenlauf um ", "Calculation log, time "), 0), 0u)
        << TextTitel(0);
    EXPECT_EQ(TextTitel(1), SprachText("Numerische Ergebnisse", "Numerical Results"));
    EXPECT_FALSE(BelastungKurz.empty());
}

TEST_F(Rechnung, MisslungeneRechnungLaesstKeinenErgebnisbefehlAn)
{
    Aktion("BerechnungKMatrix1")->trigger();
    ASSERT_TRUE(WarteAufEnde());
    for (const char* n : ergebnisBefehle) ASSERT_TRUE(Aktion(n)->isEnabled()) << n;

    // The test limit (from the settings file) ends the next run after one iteration, without results.
    IntEinstellungen[EinstPos::AbbruchIteration] = 1;
    UebernehmeBerechnungskriterien();
    dialoge.Antworte(platform::mrYes);
    Aktion("BerechnungKMatrix1")->trigger();
    EXPECT_EQ(IntEinstellungen[EinstPos::Protokoll], 1);
    ASSERT_TRUE(WarteAufEnde());
    EXPECT_FALSE(RechnungErfolgreich);
    EXPECT_FALSE(ErgebnisseVorhanden);
    for (const char* n : ergebnisBefehle) EXPECT_FALSE(Aktion(n)->isEnabled()) << n;
}

TEST_F(Rechnung, NichtKonvergierterEndzustandZeigtSeineErgebnisse)
{
    // The final convergence limit is out of reach: the run ends not converged and says that its
    // results are shown all the same.
    Berechnungsparameter.KonvergenzFE1 = 1e-30;
    Aktion("BerechnungKMatrix1")->trigger();
    ASSERT_TRUE(WarteAufEnde());
    EXPECT_FALSE(RechnungErfolgreich);
    ASSERT_FALSE(dialoge.Texte().empty());
    EXPECT_EQ(dialoge.Texte().back().rfind(SprachText("Keine konvergente Lösung erreicht !",
                                                      "No convergent solution achieved !"), 0), 0u);
    EXPECT_TRUE(ErgebnisseVorhanden);
    EXPECT_FALSE(BelastungKurz.empty());
    for (const char* n : ergebnisBefehle) EXPECT_TRUE(Aktion(n)->isEnabled()) << n;
}

// A combination computed in one model does not name the results of the next: after opening
// another model and calculating its load cases, legend and print carry no combination caption.
TEST_F(Rechnung, KombinationstitelGehoertZumGerechnetenModell)
{
    ZeigeKombination(); // the load-case window shows the combination
    const std::string titel = SprachText("LFK ", "LCC ") + "1: GZT 1,35/1,5";
    ASSERT_EQ(LabelLFKText, titel);
    ASSERT_TRUE(Rechne());
    EXPECT_EQ(LFKombiTitel, titel);

    ASSERT_TRUE(OeffneModell(SchreibeBeispiel("Zweites.rxm")));
    ASSERT_TRUE(Rechne());
    EXPECT_TRUE(RechnungErfolgreich);
    EXPECT_EQ(LFKombiTitel, "");
    EXPECT_EQ(BelastungKurz.find(SprachText("LFK", "LCC")), std::string::npos) << BelastungKurz;
}

// The load-case window is a tool window of the main window, not one above everything (the
// program's modal dialogs go above it); F9 in it starts the run, and after the run it stays
// where the user put it, its frame inside the screen.
TEST_F(Rechnung, LastfallFensterF9UndPlatzNachDerRechnung)
{
    Aktion("mn_AnzeigeLF")->trigger();
    TLastfallFrm& f = LastfallFrm();
    ASSERT_TRUE(f.isVisible());
    EXPECT_FALSE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_NE(f.windowHandle(), nullptr);
    EXPECT_EQ(f.windowHandle()->transientParent(), fenster->windowHandle());
    const QRect bereich = platform::VerfuegbarerBereich(f);
    EXPECT_TRUE(bereich.contains(platform::Rahmen(f)));
    EXPECT_GT(f.geometry().top(), bereich.top()); // the title bar above the client area fits too

    platform::PlatziereFenster(f, bereich.topLeft() + QPoint(40, 60)); // moved by the user
    const QPoint ort = f.pos();
    QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    QApplication::sendEvent(Kind<QListWidget>(f, "ListboxLF"), &f9);
    ASSERT_TRUE(WarteAufEnde());
    EXPECT_TRUE(RechnungErfolgreich);
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.pos(), ort);
}

} // namespace
} // namespace rahmex::test
