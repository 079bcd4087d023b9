// Selecting with the mouse on the main window's drawing area, the commands on the selection
// and the undo and redo buttons.
#include "HauptfensterFixture.h"

#include <QDir>
#include <QImage>
#include <QKeyEvent>

#include <string>
#include <vector>

#include "platform/core/Dialoge.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "tests/gui/MausTreiber.h"
#include "tests/platform/qt/BildHilfen.h"

namespace rahmex::test {
namespace {

class AuswahlMaus : public HauptfensterTest {
protected:
    void StarteRahmen()
    {
        Starte({SchreibeBeispiel()});
        // The section legend is drawn again after every pick; without it the picture stays.
        IntEinstellungen[EinstPos::Querschnittsnamen] = 0;
        IntEinstellungen[EinstPos::LoeschenBestaetigen] = 1;
        fenster->NeuZeichnen();
    }
    QPoint Knoten(int n) const { return {KnotenListe[n].xPix, KnotenListe[n].yPix}; }
    QPoint Stabmitte(int s) const
    {
        return (Knoten(StabListe[s].KnA) + Knoten(StabListe[s].KnE)) / 2;
    }
    testhilfe::MausTreiber Maus() { return testhilfe::MausTreiber(*fenster->Paint); }
    void Klick(QPoint p, Qt::KeyboardModifiers m = {}) { Maus().Druecken(p, Qt::LeftButton, m).Loslassen(p, Qt::LeftButton, m); }
    bool An(const char* name) const { return Aktion(name)->isEnabled(); }
    using Knotenlage = std::pair<double, double>;
    static std::vector<Knotenlage> Lagen()
    {
        std::vector<Knotenlage> l;
        for (const auto& k : KnotenListe) l.emplace_back(k->xReal, k->yReal);
        return l;
    }
};

TEST_F(AuswahlMaus, KlickStrgKlickFensterUndLoeschen)
{
    StarteRahmen();
    // One bar: flip and insert node, no intersection.
    Klick(Stabmitte(1));
    EXPECT_TRUE(StabListe[1].Selected);
    EXPECT_TRUE(An("PM_FlipStab"));
    EXPECT_TRUE(An("PM_InsKnoten"));
    EXPECT_FALSE(An("pm_Schnittpunkt"));
    EXPECT_TRUE(An("PM_Delete"));
    EXPECT_FALSE(fenster->StatusPanel(3)->text().isEmpty());
    // Ctrl+click adds a second bar: now the intersection too; the popup opens on a right click.
    Klick(Stabmitte(0), Qt::ControlModifier);
    EXPECT_TRUE(StabListe[0].Selected);
    EXPECT_TRUE(StabListe[1].Selected);
    EXPECT_TRUE(An("pm_Schnittpunkt"));
    Maus().Druecken(Stabmitte(2), Qt::RightButton).Loslassen(Stabmitte(2), Qt::RightButton);
    EXPECT_TRUE(fenster->PopupMenu1->isVisible());
    fenster->PopupMenu1->hide();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);

    // The red selection, kept as a picture in the build tree.
    const QImage bild = fenster->Paint->Puffer();
    QDir().mkpath(ARTEFAKTE);
    ASSERT_TRUE(bild.save(QString(ARTEFAKTE) + "/auswahl_rot.png"));
    for (int s : {0, 1}) EXPECT_TRUE(testhilfe::IstFarbe(bild, Stabmitte(s).x(), Stabmitte(s).y(), platform::clRed)) << s;
    EXPECT_FALSE(testhilfe::IstFarbe(bild, Stabmitte(2).x(), Stabmitte(2).y(), platform::clRed));

    // A click beside everything clears the selection; a window over empty space leaves the
    // picture as it was once the button is released.
    const QPoint innen = (Knoten(0) + Knoten(2)) / 2;
    Klick(innen);
    EXPECT_FALSE(StabListe[0].Selected);
    EXPECT_FALSE(An("pm_Schnittpunkt"));
    const QImage vorher = fenster->Paint->Puffer();
    const QPoint ecke = innen + QPoint(40, 30);
    Maus().Druecken(innen).Bewegen(innen + QPoint(20, 15)).Bewegen(ecke);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahlfenster);
    EXPECT_NE(fenster->Paint->Puffer(), vorher);   // the rubber band is shown
    Maus().Loslassen(ecke);
    EXPECT_EQ(fenster->Paint->Puffer(), vorher);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);

    // A window from right to left around the whole frame selects everything.
    const int w = fenster->PaintBreite(), h = fenster->PaintHoehe();
    Maus().Ziehen(QPoint(w - 3, h - 3), QPoint(2, 2));
    for (const auto& k : KnotenListe) EXPECT_TRUE(k->Selected);
    for (const auto& s : StabListe) EXPECT_TRUE(s->Selected);
    EXPECT_FALSE(An("pm_Schnittpunkt"));

    // Delete, confirmed.
    dialoge.Antworte(platform::mrYes);
    Aktion("mn_Delete")->trigger();
    EXPECT_EQ(dialoge.Texte().back(), SprachText("Sollen die selektierten Objekte gelöscht werden?", "Delete selected items?"));
    EXPECT_EQ(KnotenListe.Count(), 0);
    EXPECT_EQ(StabListe.Count(), 0);
    EXPECT_EQ(Hinweis("BtnRueckgaengig"),
              "1" + SprachText(" x Rückgängig: Löschen der markierten Objekte", " x Undo: Delete selected items"));
    EXPECT_FALSE(An("mn_Delete"));
    // Undo brings the frame back.
    Aktion("BtnRueckgaengig")->trigger();
    EXPECT_EQ(KnotenListe.Count(), 4);
    EXPECT_EQ(StabListe.Count(), 3);
    EXPECT_TRUE(dialoge.AlleAntwortenVerbraucht());
}

// Remembers the order in which watched windows are shown.
class Zeigereihe : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) namen.push_back(o->objectName().toStdString());
        return false;
    }
    std::vector<std::string> namen;
};

// The properties of a selection open the built property windows in their order; windows that
// are not built yet are left out.
TEST_F(AuswahlMaus, EigenschaftenInIhrerReihenfolge)
{
    StarteRahmen();
    Zeigereihe reihe;
    for (const char* n : {"TEigenschaftenStab", "TEigenschaftenKnoten", "TEigenschaftenLinLastFrm"}) {
        auto* w = new QWidget;
        w->setObjectName(n);
        w->installEventFilter(&reihe);
        Formulare().Suche(n)->SetzeFenster(w, true);
    }
    Klick(Stabmitte(2));
    Klick(Knoten(1), Qt::ControlModifier);
    StabListe[1].Last1F[0].Selected = true;   // a line load
    fenster->AktualisiereAuswahlMenues();
    ASSERT_TRUE(An("BtnEigen"));
    Aktion("BtnEigen")->trigger();
    EXPECT_EQ(reihe.namen,
              (std::vector<std::string>{"TEigenschaftenKnoten", "TEigenschaftenStab", "TEigenschaftenLinLastFrm"}));
    EXPECT_TRUE(Aktion("BtnSelect")->isChecked());
}

TEST_F(AuswahlMaus, AbstandMessenMitDerMaus)
{
    StarteRahmen();
    Aktion("Abstand1")->trigger();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Abstand);
    Klick(Knoten(0) + QPoint(2, -2));
    Maus().Bewegen(Knoten(3) + QPoint(-40, -40));
    Klick(Knoten(3));
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_NE(dialoge.Texte()[0].find(SprachText("Abstand = 6 m", "Distance = 6 m")), std::string::npos);
}

class UndoKnoepfe : public AuswahlMaus {
protected:
    // A change of node 0's x through the undo ring, as every command makes it.
    static void Aendere(int n)
    {
        SystemGeaendert("Änderung " + std::to_string(n));
        KnotenListe[0].xReal = n;
    }
    void Rueck() { Aktion("BtnRueckgaengig")->trigger(); }
    void Wieder() { Aktion("BtnWiederherstellen")->trigger(); }
    std::string Undo(const std::string& rest = {}) const { return SprachText(" x Rückgängig", " x Undo") + rest; }
    std::string Redo(const std::string& rest = {}) const { return SprachText(" x Wiederherstellen", " x Redo") + rest; }
};

TEST_F(UndoKnoepfe, EineAenderungZurueckUndWieder)
{
    StarteRahmen();
    Aendere(5);
    Rueck();
    EXPECT_EQ(KnotenListe[0].xReal, 0.0);
    EXPECT_EQ(Hinweis("BtnWiederherstellen"), "1" + Redo(": Änderung 5"));
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "0" + Undo());
    EXPECT_FALSE(An("BtnRueckgaengig"));
    EXPECT_TRUE(An("BtnWiederherstellen"));

    Wieder();
    EXPECT_EQ(KnotenListe[0].xReal, 5.0);
    EXPECT_FALSE(An("BtnWiederherstellen"));
    EXPECT_EQ(Hinweis("BtnWiederherstellen"), "0" + Redo());
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "1" + Undo(": Änderung 5"));
    // The next change takes the slot of the extra "Original" step.
    const int position = UndoPosition;
    Aendere(7);
    EXPECT_EQ(UndoPosition, (position + 1) % UndoSlots);
    EXPECT_EQ(UndoRing[static_cast<std::size_t>(UndoPosition)].Beschreibung, "Änderung 7");
    Rueck();
    EXPECT_EQ(KnotenListe[0].xReal, 5.0);
    Rueck();
    EXPECT_EQ(KnotenListe[0].xReal, 0.0);
}

TEST_F(UndoKnoepfe, NeueAenderungVerwirftWiederherstellen)
{
    StarteRahmen();
    for (int n = 1; n <= 3; ++n) Aendere(n);
    Rueck();
    Rueck();
    EXPECT_EQ(KnotenListe[0].xReal, 1.0);
    EXPECT_TRUE(An("BtnWiederherstellen"));
    Aendere(9);
    EXPECT_FALSE(An("BtnWiederherstellen"));
    EXPECT_EQ(Hinweis("BtnWiederherstellen"), "0" + Redo());
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "2" + Undo(": Änderung 9"));
    Rueck();
    EXPECT_EQ(KnotenListe[0].xReal, 1.0);
    Rueck();
    EXPECT_EQ(KnotenListe[0].xReal, 0.0);
    EXPECT_FALSE(An("BtnRueckgaengig"));
}

TEST_F(UndoKnoepfe, MehrAlsEinRingVollAenderungen)
{
    StarteRahmen();
    for (int n = 1; n <= 40; ++n) Aendere(n);
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "31" + Undo(": Änderung 40"));
    int schritte = 0;
    while (An("BtnRueckgaengig")) {
        Rueck();
        ++schritte;
    }
    // The first undo stores the current model as one more step, over the oldest one.
    EXPECT_EQ(schritte, 30);
    EXPECT_EQ(KnotenListe[0].xReal, 10.0);   // the oldest steps are overwritten
    EXPECT_EQ(Hinweis("BtnWiederherstellen"), "30" + Redo(": Änderung 11"));
}

// Esc while a window or a measuring rubber line is being dragged ends the mode and removes the
// inverted feedback.
TEST_F(AuswahlMaus, EscapeWaehrendDesZiehensLoeschtDieVorschau)
{
    StarteRahmen();
    const QPoint innen = (Knoten(0) + Knoten(2)) / 2;
    fenster->NeuZeichnen();
    const QImage vorher = fenster->Paint->Puffer();
    Maus().Druecken(innen).Bewegen(innen + QPoint(20, 15)).Bewegen(innen + QPoint(40, 30));
    ASSERT_EQ(Bearbeitungsmodus, Modus::Auswahlfenster);
    ASSERT_NE(fenster->Paint->Puffer(), vorher);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(fenster.get(), &esc);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(fenster->Paint->Puffer(), vorher);
    Maus().Loslassen(innen + QPoint(40, 30));
    EXPECT_EQ(fenster->Paint->Puffer(), vorher);

    Bearbeitungsmodus = Modus::Abstand;
    Klick(Knoten(0));
    ASSERT_EQ(Bearbeitungsmodus, Modus::AbstandLaeuft);
    Maus().Bewegen(innen + QPoint(40, 30), {});
    ASSERT_NE(fenster->Paint->Puffer(), vorher);
    QApplication::sendEvent(fenster.get(), &esc);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(fenster->Paint->Puffer(), vorher);
}


// Esc during each tool that draws inverted feedback while the mouse moves: the tool ends and the
// drawing area shows the model as before, also after the button is released.
TEST_F(AuswahlMaus, EscapeBeendetJedesWerkzeugOhneSpuren)
{
    StarteRahmen();
    struct Fall {
        const char* name;
        const char* knopf;  // the tool's button
        bool auswahl;       // the tool needs a selected bar
        bool druecken;      // the first point is taken before the moves
        int modus;          // the mode while the mouse moves
    };
    const Fall faelle[] = {
        {"Zoomfenster", "BtnZoom", false, true, Modus::ZoomfensterZiehen},
        {"Screenshot", "BtnScreenshot", false, false, Modus::Screenshot},
        {"ScreenshotZiehen", "BtnScreenshot", false, true, Modus::ScreenshotZiehen},
        {"BildSchiebenZiehen", "BtnZoomMove", false, true, Modus::BildSchiebenZiehen},
        {"SchiebenZiehen", "BtnSchieben", true, true, Modus::SchiebenZiehen},
        {"ZiehenLaeuft", "BtnSchieben", false, true, Modus::ZiehenLaeuft},
        {"SpiegelnZiehen", "BtnSpiegeln", true, true, Modus::SpiegelnZiehen},
        {"RotierenZiehen", "BtnRotate", true, true, Modus::RotierenZiehen},
    };
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    for (const Fall& f : faelle) {
        for (auto& s : StabListe) s->Selected = false;
        for (auto& k : KnotenListe) k->Selected = false;
        if (f.auswahl) StabListe[1].Selected = true;
        fenster->AktualisiereAuswahlMenues();
        fenster->NeuZeichnen();
        const QImage vorher = fenster->Paint->Puffer();
        const std::vector<Knotenlage> lagen = Lagen();
        Aktion(f.knopf)->trigger();
        // The move without a selection starts on the bar it drags.
        const QPoint start = f.modus == Modus::ZiehenLaeuft ? Stabmitte(1) : (Knoten(0) + Knoten(2)) / 2;
        auto maus = Maus();
        if (f.druecken) maus.Druecken(start);
        maus.Bewegen(start + QPoint(30, 20)).Bewegen(start + QPoint(60, 35));
        ASSERT_EQ(Bearbeitungsmodus, f.modus) << f.name;
        EXPECT_NE(fenster->Paint->Puffer(), vorher) << f.name;
        QApplication::sendEvent(fenster.get(), &esc);
        EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl) << f.name;
        EXPECT_TRUE(Aktion("BtnSelect")->isChecked()) << f.name;
        const QImage nachEsc = fenster->Paint->Puffer();
        if (f.druecken) maus.Loslassen(start + QPoint(60, 35));
        const QImage nachLoslassen = fenster->Paint->Puffer();
        fenster->NeuZeichnen();
        EXPECT_EQ(nachEsc, fenster->Paint->Puffer()) << f.name;
        EXPECT_EQ(nachLoslassen, fenster->Paint->Puffer()) << f.name;
        // The view and the model stay; only the move by dragging has picked its bar.
        if (f.modus != Modus::ZiehenLaeuft) {
            EXPECT_EQ(fenster->Paint->Puffer(), vorher) << f.name;
        }
        EXPECT_EQ(Lagen(), lagen) << f.name;
        EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl) << f.name;
    }
}

// A wheel zoom while the measuring rubber line shows redraws the model; the moves after it draw
// one rubber line from the node's new place, and the end of the measurement erases it: the
// drawing area then shows the model as a fresh redraw does.
TEST_F(AuswahlMaus, RadZoomWaehrendDesMessens)
{
    StarteRahmen();
    Aktion("Abstand1")->trigger();
    Klick(Knoten(0));
    ASSERT_EQ(Bearbeitungsmodus, Modus::AbstandLaeuft);
    auto maus = Maus();
    maus.Bewegen(Knoten(0) + QPoint(60, -50));
    maus.Rad((Knoten(0) + Knoten(2)) / 2, 1);
    EXPECT_EQ(StartPixX, KnotenListe[0].xPix);
    EXPECT_EQ(StartPixY, KnotenListe[0].yPix);
    for (int i = 1; i <= 3; ++i) maus.Bewegen(Knoten(3) + QPoint(-20 * i, -30));
    Klick(Knoten(3));
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    const QImage nachMessen = fenster->Paint->Puffer();
    fenster->NeuZeichnen();
    EXPECT_EQ(nachMessen, fenster->Paint->Puffer());
}

// A node with its number and a line load with its value, picked, are drawn red; a click beside
// everything draws them in their own colours again: the picture holds as many red and reddish
// pixels as before the pick, and around the node (its cross and its number, blue again over the
// red) it is as before pixel for pixel.
TEST_F(AuswahlMaus, KnotennummerUndLastWerdenRotUndZurueck)
{
    StarteRahmen();
    IntEinstellungen[EinstPos::Knotennummern] = 1;
    // Without raster points, which the whole picture draws over the node marks.
    IntEinstellungen[EinstPos::RasterSichtbar] = 0;
    fenster->NeuZeichnen();
    auto roetlich = [](const QImage& b) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const QColor f = b.pixelColor(x, y);
                n += f.red() > f.green() + 40 && f.red() > f.blue() + 40 ? 1 : 0;
            }
        return n;
    };
    const TBelastung& last = StabListe[1].Last1F[0];
    struct Fall {
        const char* name;
        QPoint auf;
        Qt::KeyboardModifiers umschalt;
        const bool* gewaehlt;
        QRect gleich;   // as before, pixel for pixel
    };
    const Fall faelle[] = {
        {"Knoten", Knoten(3), Qt::NoModifier, &KnotenListe[3].Selected,
         QRect(Knoten(3) + QPoint(-12, -12), QSize(50, 40))},
        {"Linienlast", QPoint((last.x2Pix + last.x3Pix) / 2, (last.y2Pix + last.y3Pix) / 2), Qt::ShiftModifier,
         &last.Selected, QRect()},
    };
    for (const Fall& f : faelle) {
        const QImage vorher = fenster->Paint->Puffer();
        Klick(f.auf, f.umschalt);
        ASSERT_TRUE(*f.gewaehlt) << f.name;
        EXPECT_GT(roetlich(fenster->Paint->Puffer()), roetlich(vorher)) << f.name;
        Klick((Knoten(0) + Knoten(2)) / 2);
        EXPECT_FALSE(*f.gewaehlt) << f.name;
        const QImage nachher = fenster->Paint->Puffer();
        EXPECT_EQ(roetlich(nachher), roetlich(vorher)) << f.name;
        if (!f.gleich.isNull()) {
            EXPECT_EQ(nachher.copy(f.gleich), vorher.copy(f.gleich)) << f.name;
        }
    }
}

} // namespace
} // namespace rahmex::test
