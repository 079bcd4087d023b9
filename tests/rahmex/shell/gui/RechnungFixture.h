#pragma once

#include "HauptfensterFixture.h"

#include <QDeadlineTimer>

#include <initializer_list>
#include <thread>

#include "platform/qt/FormRegister.h"
#include "rahmex/input/LastfallAuswahl.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/NeuesModell.h"
#include "platform/qt/QtDispatcher.h"
#include "rahmex/output/gui/TFrmFortschritt.h"
#include "rahmex/output/gui/TNumErg.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace rahmex::test {

// The main window with the example frame loaded, its progress window, numeric report dialog
// and results window, a stand-in of the results window of one bar and the dispatcher over
// Qt's event queue.
class RechnungsTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        alt_ = platform::SetzeHauptThread(&dispatcher_);
        Starte({Modell()});
        Formulare().Suche("TFrmFortschritt")->SetzeFenster(&FrmFortschritt(), false);
        Formulare().Suche("TNumErg")->SetzeFenster(&NumErg(), false);
        Platzhalter({"TGrafErgFrm"});
        dialoge.Leeren();
    }
    void TearDown() override
    {
        if (fenster) fenster->Rechnung().Warte();
        QApplication::processEvents();
        HauptfensterTest::TearDown();
        EntferneFrmFortschritt();
        EntferneNumErg();
        EntferneTextausgabe();
        platform::SetzeHauptThread(alt_);
    }

    // The model file the program starts with: the example frame unless a test says otherwise.
    virtual std::string Modell() { return SchreibeBeispiel(); }
    // The linear storey frame of the arguments (tests/rahmex/shell/Geschossrahmen.h) as such a file.
    std::string SchreibeGeschossrahmen(int geschosse, int felder, bool gelenkig = false)
    {
        ProgrammVerzeichnis = Ordner();
        ErzeugeModellListen();
        StandardEinstellungen();
        NeuesModell();
        BaueGeschossrahmen(geschosse, felder, gelenkig);
        const std::string datei = Ordner() + "Geschossrahmen.rxm";
        EXPECT_TRUE(SchreibeSystemDatei(datei));
        SetzeAllesZurueck();
        return datei;
    }
    // Plain widgets stand in for windows not built yet, so their commands are available.
    void Platzhalter(std::initializer_list<const char*> namen)
    {
        for (const char* n : namen) Formulare().Suche(n)->SetzeFenster(new QWidget, true);
        fenster->AktualisiereBefehle();
    }
    // The combination "GZT 1,35/1,5" of load case 1 with 1.35, chosen in the load-case window.
    void ZeigeKombination()
    {
        TLFKombi& k = LFKombiListe.Add();
        k.Name = "GZT 1,35/1,5";
        k.SetzeAnzLF(1);
        k.LF = {1};
        k.LF_F = {1.35};
        k.Anzeige = true;
        LastfallFensterFuellen();
    }
    // F9, then waits for the end handler.
    bool Rechne()
    {
        Aktion("BerechnungKMatrix1")->trigger();
        return WarteAufEnde();
    }
    // Runs the main thread's events until the end handler has shown the main window and its
    // windows again (bounded by a minute, long enough for a busy machine: a run that never ends fails the test
    // instead of hanging it).
    bool WarteAufEnde()
    {
        const QDeadlineTimer frist(60000);
        while (!frist.hasExpired()) {
            QApplication::processEvents();
            if (!fenster->Rechnung().Laeuft() && !fenster->RechnungsendeOffen() && fenster->isVisible()) return true;
            std::this_thread::yield();
        }
        return false;
    }

    platform::QtDispatcher dispatcher_;
    platform::Dispatcher* alt_ = nullptr;
};

} // namespace rahmex::test
