#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>

#include "gui/MausTreiber.h"
#include "platform/core/Dateieingriff.h"
#include "platform/qt/FormRegister.h"
#include "rahmex/model/ErgebnisDatei.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/gui/ErgebnisPanel.h"
#include "rahmex/shell/gui/TGespeicherteErg.h"
#include "rahmex/shell/gui/Fensterliste.h"

namespace rahmex::test {
namespace {

const QColor Hellgrau(0xEE, 0xEE, 0xEE);
const QColor Dunkelblau(0x00, 0x40, 0x80); // $00804000: blue 80, green 40, red 00

// The example frame loaded in the program, with stored result sets "Satz 1" .. "Satz n"; the
// results of set i carry i in the first moment of the first bar.
class GespeicherteErgTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        Starte({SchreibeBeispiel()});
        ASSERT_FALSE(ErgebnisDateiName.empty());
        ErgebnisFensterOffen = false;
        ErgGlobalFrmTag = 0;
        dialoge.Leeren();
    }

    static void Speichere(int n)
    {
        for (int i = 1; i <= n; ++i) {
            ErgVektorListe.Clear();
            for (int s = 0; s < StabListe.Count(); ++s) {
                TErgVektor& v = ErgVektorListe.Add();
                v.SetzeAnzahl(2);
                v.x[1] = 1.0;
                v.My[0] = i;
            }
            TSavedErg& e = ErgSpeicherListe.Add();
            e.Bezeichnung = "Satz " + std::to_string(i);
            e.Berechnet_am = "13.12.2026 1" + std::to_string(i % 10) + ":00";
            e.Gespeichert = 1;
            ASSERT_TRUE(SpeichereErgebnis());
        }
        ErgVektorListe.Clear();
    }
    // Set whose results are loaded (0 none).
    static int Geladen() { return ErgVektorListe.Leer() ? 0 : static_cast<int>(ErgVektorListe[0].My[0]); }

    TGespeicherteErg& Zeige()
    {
        Formulare().Suche("TGespeicherteErg")->Zeige();
        QApplication::processEvents();
        return GespeicherteErg();
    }
    static void Taste(QWidget* w, int taste)
    {
        QKeyEvent e(QEvent::KeyPress, taste, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static bool Existiert(const std::string& datei) { return QFileInfo::exists(QString::fromStdString(datei)); }
    static QByteArray Inhalt(const std::string& datei)
    {
        QFile f(QString::fromStdString(datei));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Schreibe(const std::string& datei, const QByteArray& bytes)
    {
        QFile f(QString::fromStdString(datei));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static ino_t Inode(const std::string& datei)
    {
        struct stat s{};
        return ::stat(datei.c_str(), &s) == 0 ? s.st_ino : 0;
    }
    static std::vector<std::string> TitelInDatei()
    {
        EXPECT_TRUE(LeseErgebnisListe());
        std::vector<std::string> t;
        for (const auto& s : ErgSpeicherListe) t.push_back(s->Bezeichnung);
        return t;
    }
};

TEST_F(GespeicherteErgTest, ZeigenLaedtDenLetztenSatzUndOeffnetDasErgebnisfenster)
{
    Speichere(3);
    TGespeicherteErg& w = Zeige();
    EXPECT_TRUE(w.isVisible());
    SpracheEnglisch = false;
    Formulare().WechsleSprache({"TGespeicherteErg"});
    EXPECT_EQ(w.windowTitle(), "Gespeicherte Ergebnisse");
    EXPECT_EQ(w.Panel(1)->BtnDel()->toolTip(), "Ergebnis-Datensatz löschen");
    // 326 pixels hold seven panels; three sets fill three of them
    EXPECT_EQ(w.Zustand().AnzahlFelder, 7);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(w.Panel(k)->isEnabled(), k <= 3) << k;
        EXPECT_EQ(w.Panel(k)->Nummer()->isVisible(), k <= 3) << k;
        EXPECT_EQ(w.Panel(k)->isVisible(), k <= 7) << k;
    }
    EXPECT_EQ(w.Panel(2)->Nummer()->text(), "2");
    EXPECT_EQ(w.Panel(2)->Titel()->text(), "Satz 2");
    EXPECT_EQ(w.Panel(2)->Datum()->text(), "13.12.2026 12:00");
    // the last set counts as selected: loaded, and the results window shown with tag 1
    EXPECT_EQ(Geladen(), 3);
    EXPECT_EQ(BelastungsTitel, "Satz 3");
    EXPECT_EQ(ErgGlobalFrmTag, 1);
    EXPECT_TRUE(ErgebnisFensterOffen);
    EXPECT_TRUE(Formulare().Suche("TErgGlobalFrm")->Sichtbar());
    EXPECT_EQ(w.Panel(3)->palette().color(QPalette::Window), Dunkelblau);
    EXPECT_EQ(w.Panel(3)->Titel()->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_TRUE(w.Panel(3)->BtnDel()->isVisible());
    EXPECT_EQ(w.Panel(1)->palette().color(QPalette::Window), Hellgrau);
    EXPECT_EQ(w.Panel(1)->Titel()->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(w.Panel(1)->BtnDel()->isVisible());

    SpracheEnglisch = true;
    Formulare().WechsleSprache({"TGespeicherteErg"});
    EXPECT_EQ(w.windowTitle(), "Saved Results");
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(w.Panel(k)->BtnDel()->toolTip(), "Delete selected record of saved results") << k;

    Taste(&w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(Formulare().Suche("TGespeicherteErg")->Sichtbar());
}

TEST_F(GespeicherteErgTest, ZehnSaetzeInVierPanelsRunterBisZumZehntenZeigtSiebenBisZehn)
{
    Speichere(10);
    TGespeicherteErg& w = Zeige();
    w.resize(w.width(), 204);
    QApplication::processEvents();
    ASSERT_EQ(w.Zustand().AnzahlFelder, 4);
    // a click on the title of panel 1 selects and loads the set shown there
    const int erster = w.Zustand().ErsterSatz + 1;
    testhilfe::MausTreiber(*w.Panel(1)->Titel()).Druecken({5, 5}).Loslassen({5, 5});
    EXPECT_EQ(Geladen(), erster);
    EXPECT_EQ(w.Panel(1)->palette().color(QPalette::Window), Dunkelblau);
    for (int i = 0; i < 12; ++i) Taste(&w, Qt::Key_Down);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(w.Panel(k)->Nummer()->text().toInt(), 6 + k) << k;
        EXPECT_EQ(w.Panel(k)->Titel()->text().toStdString(), "Satz " + std::to_string(6 + k)) << k;
    }
    for (int k = 5; k <= 8; ++k) EXPECT_FALSE(w.Panel(k)->isVisible()) << k;
    EXPECT_EQ(w.ScrollErgebnisse()->maximum(), 6);
    EXPECT_EQ(w.ScrollErgebnisse()->value(), 6);
    EXPECT_EQ(Geladen(), 10);
    EXPECT_EQ(BelastungsTitel, "Satz 10");
    EXPECT_EQ(w.Panel(4)->palette().color(QPalette::Window), Dunkelblau);
    EXPECT_TRUE(w.Panel(4)->BtnDel()->isVisible());
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.Panel(k)->palette().color(QPalette::Window), Hellgrau) << k;

    // the wheel, over the window or the bar, moves the bar by one position within its range
    testhilfe::MausTreiber rad(w);
    rad.Rad({50, 50}, 1);
    EXPECT_EQ(w.ScrollErgebnisse()->value(), 5);
    EXPECT_EQ(w.Panel(1)->Nummer()->text(), "6");
    testhilfe::MausTreiber(*w.ScrollErgebnisse()).Rad({5, 5}, 3);
    EXPECT_EQ(w.ScrollErgebnisse()->value(), 4);
    rad.Rad({50, 50}, -1).Rad({50, 50}, -1).Rad({50, 50}, -1);
    EXPECT_EQ(w.ScrollErgebnisse()->value(), 6);
    // Up from set 10 selects set 9
    Taste(&w, Qt::Key_Up);
    EXPECT_EQ(Geladen(), 9);
    EXPECT_EQ(w.Panel(3)->palette().color(QPalette::Window), Dunkelblau);
}

TEST_F(GespeicherteErgTest, HoeheDreihundertZeigtSechsPanelsUndRastetAuf284)
{
    Speichere(8);
    TGespeicherteErg& w = Zeige();
    w.resize(w.width(), 300);
    QApplication::processEvents();
    EXPECT_EQ(w.Zustand().AnzahlFelder, 6);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(w.Panel(k)->isVisible(), k <= 6) << k;
    // panel 6 ends at 4 + 5 * 40 + 41 = 245; the bar 5 pixels above
    EXPECT_EQ(w.ScrollErgebnisse()->geometry().bottom() + 1, 240);
    EXPECT_EQ(w.ScrollErgebnisse()->width(), 20);
    EXPECT_TRUE(w.Timer1()->isActive());
    EXPECT_EQ(w.Timer1()->interval(), 250);
    QElapsedTimer uhr;
    uhr.start();
    while (w.height() != 284 && uhr.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(w.height(), 284);
    EXPECT_EQ(w.Zustand().AnzahlFelder, 6);
    EXPECT_FALSE(w.Timer1()->isActive());
}

TEST_F(GespeicherteErgTest, UmbenennenSchreibtDieDateiNurBeiNeuemText)
{
    Speichere(3);
    TGespeicherteErg& w = Zeige();
    ErgebnisPanel* p = w.Panel(2);
    testhilfe::MausTreiber(*p->Datum()).Doppelklick({5, 5});
    EXPECT_EQ(Geladen(), 2);
    ASSERT_EQ(w.Zustand().EditFeld, 2);
    EXPECT_TRUE(p->Text()->isVisible());
    EXPECT_EQ(p->Text()->objectName(), "TExt02");
    EXPECT_EQ(p->Text()->width(), 376 - 43);
    EXPECT_EQ(p->Text()->maxLength(), 100);
    EXPECT_EQ(p->Text()->text(), "Satz 2");
    EXPECT_FALSE(p->Titel()->isVisible());
    EXPECT_FALSE(p->Datum()->isVisible());
    EXPECT_FALSE(p->BtnDel()->isVisible());

    // unchanged after trimming: the file stays as it is
    const QByteArray vorher = Inhalt(ErgebnisDateiName);
    const ino_t inode = Inode(ErgebnisDateiName);
    p->Text()->setText("  Satz 2 ");
    Taste(p->Text(), Qt::Key_Return);
    EXPECT_EQ(w.Zustand().EditFeld, 0);
    EXPECT_FALSE(p->Text()->isVisible());
    EXPECT_TRUE(p->Titel()->isVisible());
    EXPECT_TRUE(p->BtnDel()->isVisible());
    EXPECT_EQ(Inode(ErgebnisDateiName), inode);
    EXPECT_EQ(Inhalt(ErgebnisDateiName), vorher);

    // Escape leaves the title alone
    Taste(&w, Qt::Key_F2);
    ASSERT_EQ(w.Zustand().EditFeld, 2);
    p->Text()->setText("Verworfen");
    Taste(p->Text(), Qt::Key_Escape);
    EXPECT_EQ(w.Zustand().EditFeld, 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Inhalt(ErgebnisDateiName), vorher);

    // a new text is trimmed and written with the other titles
    Taste(&w, Qt::Key_F2);
    ASSERT_EQ(w.Zustand().EditFeld, 2);
    p->Text()->setText("  Wind von links ");
    Taste(p->Text(), Qt::Key_Enter);
    EXPECT_EQ(p->Titel()->text(), "Wind von links");
    EXPECT_EQ(BelastungsTitel, "Wind von links");
    EXPECT_NE(Inode(ErgebnisDateiName), inode);
    EXPECT_FALSE(Existiert(TemporaereErgebnisDatei()));
    EXPECT_EQ(TitelInDatei(), (std::vector<std::string>{"Satz 1", "Wind von links", "Satz 3"}));
    // the results of the sets are kept
    EXPECT_TRUE(LadeErgebnis(2));
    EXPECT_EQ(Geladen(), 3);
}

TEST_F(GespeicherteErgTest, LoeschenFragtUndBehaeltDieReihenfolge)
{
    Speichere(3);
    TGespeicherteErg& w = Zeige();
    testhilfe::MausTreiber(*w.Panel(2)).Druecken({100, 20}).Loslassen({100, 20});
    ASSERT_EQ(Geladen(), 2);

    SpracheEnglisch = false;
    dialoge.Antworte(platform::mrNo);
    Taste(&w, Qt::Key_Delete);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Soll der markierte Ergebnis-Datensatz\r\n\r\n"
                                           "     Nr. 2\r\n"
                                           "     Satz 2\r\n"
                                           "     13.12.2026 12:00\r\n"
                                           "\r\n"
                                           "gelöscht werden?");
    EXPECT_EQ(dialoge.Protokoll()[0].knoepfe, platform::Knopf::JaNein);
    EXPECT_EQ(ErgSpeicherListe.Count(), 3);

    dialoge.Antworte(platform::mrYes);
    w.Panel(2)->BtnDel()->click();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(ErgSpeicherListe.Count(), 2);
    // the set at the loaded position (now "Satz 3") is selected and loaded
    EXPECT_EQ(Geladen(), 3);
    EXPECT_EQ(w.Zustand().GeladenerSatz, 1);
    EXPECT_EQ(w.Panel(2)->Titel()->text(), "Satz 3");
    EXPECT_EQ(w.Panel(2)->palette().color(QPalette::Window), Dunkelblau);
    EXPECT_FALSE(w.Panel(3)->isEnabled());
    EXPECT_TRUE(w.Panel(3)->Titel()->text().isEmpty());
    EXPECT_EQ(TitelInDatei(), (std::vector<std::string>{"Satz 1", "Satz 3"}));
}

// A set clicked while the results window is closed is loaded and shown but is not the "last
// loaded set": deleting it selects and loads set 1, the last set loaded with the window open.
TEST_F(GespeicherteErgTest, KlickBeiGeschlossenemErgebnisfensterAendertDenGeladenenSatzNicht)
{
    Speichere(4);
    TGespeicherteErg& w = Zeige();
    ASSERT_EQ(Geladen(), 4);
    Formulare().Suche("TErgGlobalFrm")->Schliesse();
    QApplication::processEvents();
    ASSERT_FALSE(ErgebnisFensterOffen);
    testhilfe::MausTreiber(*w.Panel(3)).Druecken({100, 20}).Loslassen({100, 20});
    EXPECT_EQ(Geladen(), 3);
    EXPECT_TRUE(ErgebnisFensterOffen);
    EXPECT_EQ(w.Zustand().GeladenerSatz, 0);
    dialoge.Antworte(platform::mrYes);
    Taste(&w, Qt::Key_Delete);
    ASSERT_EQ(ErgSpeicherListe.Count(), 3);
    EXPECT_EQ(GewaehlterSatz(ErgSpeicherListe), 0);
    EXPECT_EQ(Geladen(), 1);
    EXPECT_EQ(w.Panel(1)->palette().color(QPalette::Window), Dunkelblau);
    EXPECT_EQ(TitelInDatei(), (std::vector<std::string>{"Satz 1", "Satz 2", "Satz 4"}));
}

TEST_F(GespeicherteErgTest, LoeschenDesEinzigenSatzesSchliesstDasFensterUndEntferntDieDatei)
{
    Speichere(1);
    ASSERT_TRUE(Existiert(ErgebnisDateiName));
    TGespeicherteErg& w = Zeige();
    dialoge.Antworte(platform::mrYes);
    Taste(&w, Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_TRUE(ErgSpeicherListe.Leer());
    EXPECT_FALSE(Existiert(ErgebnisDateiName));
    EXPECT_FALSE(Existiert(TemporaereErgebnisDatei()));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(Formulare().Suche("TGespeicherteErg")->Sichtbar());
}

// Another program deleted a set after the window listed them: a click on a panel whose set no
// longer stands at that place loads nothing, says that the list was read again and shows the
// new list with no panel selected; a click on the set's new panel then loads it.
TEST_F(GespeicherteErgTest, KlickNachFremdemLoeschenZeigtDieNeueListe)
{
    Speichere(3);
    const QByteArray drei = Inhalt(ErgebnisDateiName);
    ASSERT_TRUE(LoescheErgebnis(0)); // what the other program will do
    const QByteArray zwei = Inhalt(ErgebnisDateiName);
    Schreibe(ErgebnisDateiName, drei);
    ASSERT_TRUE(LeseErgebnisListe());
    TGespeicherteErg& w = Zeige();
    ASSERT_EQ(Geladen(), 3);
    Schreibe(ErgebnisDateiName, zwei);
    dialoge.Leeren();

    testhilfe::MausTreiber(*w.Panel(2)).Druecken({100, 20}).Loslassen({100, 20});
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{
                                   "The result-file Stahlrahmen.erg was changed by another program meanwhile.\r\n"
                                   "Its list has been read again; please repeat the operation."});
    EXPECT_EQ(Geladen(), 3);
    EXPECT_EQ(w.Panel(1)->Titel()->text(), "Satz 2");
    EXPECT_EQ(w.Panel(2)->Titel()->text(), "Satz 3");
    EXPECT_FALSE(w.Panel(3)->isEnabled());
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.Panel(k)->palette().color(QPalette::Window), Hellgrau) << k;

    dialoge.Leeren();
    testhilfe::MausTreiber(*w.Panel(1)).Druecken({100, 20}).Loslassen({100, 20});
    EXPECT_TRUE(dialoge.Texte().empty());
    EXPECT_EQ(Geladen(), 2);
    EXPECT_EQ(w.Panel(1)->palette().color(QPalette::Window), Dunkelblau);
}

// A click whose load is refused leaves the results shown with their own title: that of the set
// loaded before, not that of the set clicked. Another program deleted set 1 (the list is read
// again), or the file cannot be opened (the list stays, and the next click loads the set).
TEST_F(GespeicherteErgTest, AbgelehntesLadenLaesstDenTitelDerGezeigtenErgebnisse)
{
    Speichere(3);
    const QByteArray drei = Inhalt(ErgebnisDateiName);
    ASSERT_TRUE(LoescheErgebnis(0));
    const QByteArray zwei = Inhalt(ErgebnisDateiName);
    Schreibe(ErgebnisDateiName, drei);
    ASSERT_TRUE(LeseErgebnisListe());
    TGespeicherteErg& w = Zeige();
    ASSERT_EQ(Geladen(), 3);
    ASSERT_EQ(BelastungsTitel, "Satz 3");
    Schreibe(ErgebnisDateiName, zwei);
    dialoge.Leeren();

    testhilfe::MausTreiber(*w.Panel(2)).Druecken({100, 20}).Loslassen({100, 20});
    EXPECT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(w.Panel(1)->Titel()->text(), "Satz 2");
    EXPECT_EQ(Geladen(), 3);
    EXPECT_EQ(BelastungsTitel, "Satz 3");

    // panel 1 now shows set 2, which cannot be read while the file cannot be opened
    SpracheEnglisch = true;
    dialoge.Leeren();
    {
        const platform::GesetzterEingriff eingriff([](platform::Dateischritt s, const std::string&) {
            return s == platform::Dateischritt::Lesen ? EACCES : 0;
        });
        testhilfe::MausTreiber(*w.Panel(1)).Druecken({100, 20}).Loslassen({100, 20});
    }
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"The result-file Stahlrahmen.erg can not be opened!"});
    EXPECT_EQ(w.Panel(1)->Titel()->text(), "Satz 2");
    EXPECT_EQ(Geladen(), 3);
    EXPECT_EQ(BelastungsTitel, "Satz 3");

    // the next click loads it, with its title
    dialoge.Leeren();
    testhilfe::MausTreiber(*w.Panel(1)).Druecken({100, 20}).Loslassen({100, 20});
    EXPECT_TRUE(dialoge.Texte().empty());
    EXPECT_EQ(Geladen(), 2);
    EXPECT_EQ(BelastungsTitel, "Satz 2");
}

// A rename whose file cannot be written says why and leaves the set's old title in the panel,
// the list and the title of the results shown.
TEST_F(GespeicherteErgTest, UmbenennenOhneSchreibenBehaeltDenAltenTitel)
{
    Speichere(3);
    TGespeicherteErg& w = Zeige();
    ErgebnisPanel* p = w.Panel(2);
    testhilfe::MausTreiber(*p->Datum()).Doppelklick({5, 5});
    ASSERT_EQ(w.Zustand().EditFeld, 2);
    ASSERT_EQ(BelastungsTitel, "Satz 2");
    const QByteArray vorher = Inhalt(ErgebnisDateiName);
    SpracheEnglisch = false;
    dialoge.Leeren();
    {
        const platform::GesetzterEingriff eingriff([](platform::Dateischritt s, const std::string&) {
            return s == platform::Dateischritt::Anlegen ? EACCES : 0;
        });
        p->Text()->setText("Wind von links");
        Taste(p->Text(), Qt::Key_Return);
    }
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Die Ergebnisdatei Stahlrahmen.erg konnte nicht geschrieben "
                                                        "werden!\r\n" +
                                                        ErgebnisDateiName + ": " + std::strerror(EACCES)});
    EXPECT_EQ(w.Zustand().EditFeld, 0);
    EXPECT_EQ(p->Titel()->text(), "Satz 2");
    EXPECT_EQ(ErgSpeicherListe[1].Bezeichnung, "Satz 2");
    EXPECT_EQ(BelastungsTitel, "Satz 2");
    EXPECT_EQ(Inhalt(ErgebnisDateiName), vorher);
}

} // namespace
} // namespace rahmex::test
