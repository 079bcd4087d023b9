/*
 * Drives the main window through menu actions, key presses and mouse input, and checks the outcome
 * in the program's global state: the view in Ausschnitt, the tool in Bearbeitungsmodus and the
 * model lists. Messages land in the log of the scripted dialogs, so a test can check their wording
 * and also that no further one came. Whether a command is enabled is computed on request: a test
 * that changes a list or a hook directly first refreshes the states, by AktualisiereBefehle,
 * AktualisiereAuswahlMenues or the menu's aboutToShow signal, and then looks at the actions. The
 * printing tests follow a drawing from the clipped canvas through a PDF file to the print dialog.
 */
#include "HauptfensterFixture.h"

#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QComboBox>
#include <QSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

#include "platform/core/DateiDialog.h"
#include "platform/core/Picture.h"
#include "platform/qt/CursorTabelle.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtSprache.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/GrafikDrucken.h"
#include "rahmex/output/gui/TDrucken.h"
#include "rahmex/shell/ShellZustand.h"

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/MiniCADFenster.h"
#include "rahmex/shell/SektraEditor.h"
#include "rahmex/shell/ShellZustand.h"
#include "tests/gui/MausTreiber.h"
#include "tests/platform/qt/BildHilfen.h"

namespace rahmex::test {
namespace {

// Fixture for the command tests. It adds key presses, measures of the current view and ways to
// switch command groups on, and it undoes the global hooks that single tests install.
class Befehle : public HauptfensterTest {
protected:
    // The Sektra hook and the Mini-CAD window set by the tests refer to locals of the test body,
    // which are gone by now. Both are cleared before the base class takes the main window down, so
    // that nothing run during teardown can reach them.
    void TearDown() override
    {
        SektraMODAL() = nullptr;
        SetzeMiniCADFenster(nullptr);
        HauptfensterTest::TearDown();
    }

    // Sends one key press, without a release, straight to the target and returns after it was
    // handled. The modifier tells the numeric keypad from the main keyboard; the text is what a
    // line edit inserts, so a key without text, such as an arrow, types nothing.
    void Taste(QWidget* ziel, int key, Qt::KeyboardModifiers m = {}, const QString& text = {})
    {
        QKeyEvent e(QEvent::KeyPress, key, m, text);
        QApplication::sendEvent(ziel, &e);
    }

    // Width of the visible part of the model in metres, not in pixels.
    double Breite() const { return Ausschnitt.AusschnittXMax - Ausschnitt.AusschnittXMin; }
    double MitteX() const { return (Ausschnitt.AusschnittXMax + Ausschnitt.AusschnittXMin) / 2; }

    // Mouse handlers on the drawing area make the tools available.
    void MitMausbearbeitung()
    {
        // An empty handler is enough to enable the tools. It replaces the one in place, so from
        // here on a mouse press on the drawing area has no effect of its own.
        fenster->Paint->OnMouseDown = [](const platform::MausEreignis&) {};
        fenster->AktualisiereBefehle();
    }
    // Stand-ins for windows that are not built yet.
    void BaueFenster(std::initializer_list<const char*> namen)
    {
        // The command states are refreshed once after the last window is registered, since they
        // depend on which windows exist.
        for (const char* n : namen) Formulare().Suche(n)->SetzeFenster(new QWidget, true);
        fenster->AktualisiereBefehle();
    }
};

// Forward at the left edge: the centre moves a 25th of the width to the left and the width
// shrinks to 96 %, i.e. the centre goes 8 % of the way to the point under the mouse.
TEST_F(Befehle, MausradVorwaertsAmLinkenRand)
{
    Starte({SchreibeBeispiel()});
    const int w = fenster->PaintBreite(), h = fenster->PaintHoehe();
    const double breite = Breite(), mitte = MitteX();
    // The integer division mirrors a centre given in whole pixels. For an even width fx is exactly
    // 1; for a width of 801 it is 400 / 801 * 2 = 0.9988, and without this factor the 1e-9
    // tolerance below would fail.
    const double fx = static_cast<double>(w / 2) / w * 2;
    testhilfe::MausTreiber(*fenster->Paint).Rad(QPoint(0, h / 2), 1);
    // Zooming by hand marks the view as fixed.
    EXPECT_EQ(AusschnittFest, 1);
    EXPECT_NEAR(Breite(), 0.96 * breite, 1e-9);
    EXPECT_NEAR(MitteX(), mitte - breite * fx / 25, 1e-9);
    // Backward at the same point: the width is back, the centre moves back by a 25th of the
    // smaller width.
    testhilfe::MausTreiber(*fenster->Paint).Rad(QPoint(0, h / 2), -1);
    EXPECT_NEAR(Breite(), breite, 1e-9);
    // A round trip restores the width but not the centre. With a width of 10 m and fx = 1 the
    // centre goes 0.4 m to the left, then 0.04 * 9.6 = 0.384 m to the right, and ends 0.016 m left
    // of its start.
    EXPECT_NEAR(MitteX(), mitte - breite * fx / 25 + 0.96 * breite * fx / 25, 1e-9);
    // Over the tool bar it zooms as well, about that point.
    QWidget* leiste = fenster->findChild<QToolBar*>("Werkzeugleiste");
    testhilfe::MausTreiber(*leiste).Rad(QPoint(5, 5), 1);
    EXPECT_NEAR(Breite(), 0.96 * breite, 1e-9);
    // None of these steps comes near the zoom limit, so no message may have appeared.
    EXPECT_TRUE(dialoge.Protokoll().empty());
}

// The limit holds for the wheel and for the keypad alike: each refused attempt gives one message
// and leaves the view as it was.
TEST_F(Befehle, HineinzoomenUnterZehnZentimeternWirdAbgelehnt)
{
    Starte();
    // A view 0.09 m wide is already below the limit of 0.1 m, so the very first step inwards must
    // be refused.
    Ausschnitt.AusschnittXMin = 0.0;
    Ausschnitt.AusschnittXMax = 0.09;
    testhilfe::MausTreiber(*fenster->Paint).Rad(QPoint(10, 10), 1);
    Taste(fenster->Paint, Qt::Key_Plus, Qt::KeypadModifier, "+");
    ASSERT_EQ(dialoge.Protokoll().size(), 2u);
    for (const auto& p : dialoge.Protokoll()) {
        EXPECT_EQ(p.text, "Maximum Zoom reached");
        EXPECT_EQ(p.titel, "Cancel");
    }
    // Compared exactly: a refused zoom must not write the view at all, not even with a rounding
    // difference.
    EXPECT_EQ(Ausschnitt.AusschnittXMax, 0.09);
    // Zooming out has no limit.
    testhilfe::MausTreiber(*fenster->Paint).Rad(QPoint(10, 10), -1);
    EXPECT_GT(Breite(), 0.09);
    EXPECT_EQ(dialoge.Protokoll().size(), 2u);
}

// "+" of the numeric keypad zooms in; "+" of the main keyboard does nothing.
TEST_F(Befehle, PlusVomZiffernblockUndVonDerHaupttastatur)
{
    Starte({SchreibeBeispiel()});
    const double breite = Breite();
    // The same characters arrive here as from the keypad; just the missing keypad modifier sets
    // them apart.
    Taste(fenster->Paint, Qt::Key_Plus, Qt::NoModifier, "+");
    Taste(fenster->Paint, Qt::Key_Minus, Qt::NoModifier, "-");
    Taste(fenster->Paint, Qt::Key_Asterisk, Qt::NoModifier, "*");
    // Exact comparison, because an ignored key must not recompute the view.
    EXPECT_EQ(Breite(), breite);
    EXPECT_EQ(AusschnittFest, 0);
    Taste(fenster->Paint, Qt::Key_Plus, Qt::KeypadModifier, "+");
    // One key step is coarser than a wheel step: 10 m become 8 m, and minus divides by the same
    // 0.8 to get back to 10 m. The wheel changes the width by 4 %.
    EXPECT_NEAR(Breite(), 0.8 * breite, 1e-9);
    Taste(fenster->Paint, Qt::Key_Minus, Qt::KeypadModifier, "-");
    EXPECT_NEAR(Breite(), breite, 1e-9);
    Taste(fenster->Paint, Qt::Key_Plus, Qt::KeypadModifier, "+");
    Taste(fenster->Paint, Qt::Key_Asterisk, Qt::KeypadModifier, "*");
    // The keypad's asterisk gives up the view set by hand: the flag is cleared and the width is
    // again the one the model was opened with.
    EXPECT_EQ(AusschnittFest, 0);
    EXPECT_NEAR(Breite(), breite, 1e-9);
}

TEST_F(Befehle, PfeiltastenVerschiebenUmEinSechzehntel)
{
    Starte({SchreibeBeispiel()});
    const double xmin = Ausschnitt.AusschnittXMin, ymin = Ausschnitt.AusschnittYMin;
    // The step is a whole number of pixels, converted to metres afterwards: a drawing area 810
    // pixels wide moves by 810 / 16 = 50 pixels, not 50.625. The scale may be read once up front
    // because shifting does not change it.
    const double schrittX = (fenster->PaintBreite() / 16) * Ausschnitt.MeterProPixelX;
    const double schrittY = (fenster->PaintHoehe() / 16) * Ausschnitt.MeterProPixelY;
    Taste(fenster.get(), Qt::Key_Left);
    EXPECT_NEAR(Ausschnitt.AusschnittXMin, xmin - schrittX, 1e-9);
    EXPECT_EQ(AusschnittFest, 1);
    Taste(fenster.get(), Qt::Key_Right);
    Taste(fenster.get(), Qt::Key_Right);
    // One step left and two steps right leave the view one step to the right of where it began.
    EXPECT_NEAR(Ausschnitt.AusschnittXMin, xmin + schrittX, 1e-9);
    Taste(fenster.get(), Qt::Key_Up);
    // The up arrow raises the lower bound of the view, as the model's y axis points upwards while
    // pixel rows count downwards.
    EXPECT_NEAR(Ausschnitt.AusschnittYMin, ymin + schrittY, 1e-9);
    // The node positions follow.
    EXPECT_EQ(KnotenListe[0].xPix, Ausschnitt.PixX(KnotenListe[0].xReal));
}

// Which items of the Input menu can be chosen follows the model each time the menu opens.
TEST_F(Befehle, EingabemenueMitNullEinemUndZweiKnoten)
{
    Starte();
    BaueFenster({"TNeuKnoten", "TNeuStab", "TNeuKnotenlastFrm", "TNeuBelastung", "TNeuLinienlast", "TNeuFeder",
                 "TParabel", "TErddruckFrm", "TEigengewichtFrm", "TErddruckAssistentFrm"});
    QMenu* eingabe = fenster->Menue("Eingabe1");
    // With one cross section present, the bar chain depends on the number of nodes alone in the
    // loop below.
    QSListe.Add();
    struct Stand {
        bool stabzug, knotenlast;
    };
    // Indexed by the number of nodes: a nodal load needs one node, a bar chain needs two.
    const Stand erwartet[] = {{false, false}, {false, true}, {true, true}};
    for (int n = 0; n <= 2; ++n) {
        if (n > 0) KnotenListe.Add();
        // Emitting the signal runs the menu's update without opening a popup that would have to be
        // closed again.
        emit eingabe->aboutToShow();
        EXPECT_EQ(Aktion("mn_Stabzug")->isEnabled(), erwartet[n].stabzug) << n;
        EXPECT_EQ(Aktion("mn_Knotenlast")->isEnabled(), erwartet[n].knotenlast) << n;
        EXPECT_TRUE(Aktion("mn_Knoten")->isEnabled());
        EXPECT_TRUE(Aktion("ParabelErzeugen")->isEnabled());
        // Loads and springs on bars stay off however many nodes there are, because there is no bar
        // yet.
        EXPECT_FALSE(Aktion("mn_Einzellast")->isEnabled());
        EXPECT_FALSE(Aktion("mn_FederAufStab")->isEnabled());
    }
    StabListe.Add();
    emit eingabe->aboutToShow();
    EXPECT_TRUE(Aktion("mn_Einzellast")->isEnabled());
    EXPECT_TRUE(Aktion("mn_AssistentErddruck")->isEnabled());
    EXPECT_FALSE(Aktion("mn_FederAufStab")->isEnabled());
    // Without cross sections no bar chain.
    QSListe.Clear();
    emit eingabe->aboutToShow();
    // Two nodes and a bar are still in the model, so the missing section alone turns these
    // commands off. The parabola needs no nodes, as the loop above shows, but it does need a
    // section.
    EXPECT_FALSE(Aktion("mn_Stabzug")->isEnabled());
    EXPECT_FALSE(Aktion("ParabelErzeugen")->isEnabled());
}

TEST_F(Befehle, WerkzeugeBrauchenDieMausbearbeitung)
{
    Starte();
    // Without mouse handlers on the drawing area the tools are off.
    fenster->Paint->OnMouseDown = nullptr;
    fenster->AktualisiereBefehle();
    for (const char* n : {"BtnZoom", "BtnZoomMove", "BtnScreenshot", "Abstand1", "Winkel1", "BtnSchieben"})
        EXPECT_FALSE(Aktion(n)->isEnabled()) << n;
    // The keyboard must not get round the disabled button: Ctrl+F leaves the mode at selection.
    Taste(fenster.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    MitMausbearbeitung();
    for (const char* n : {"BtnZoom", "BtnZoomMove", "BtnScreenshot", "Abstand1", "Winkel1"})
        EXPECT_TRUE(Aktion(n)->isEnabled()) << n;
    EXPECT_FALSE(Aktion("BtnSpiegeln")->isEnabled());   // nothing selected
}

TEST_F(Befehle, ScreenshotMitStrgFUndEscape)
{
    Starte({SchreibeBeispiel()});
    MitMausbearbeitung();
    Taste(fenster.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(StrgGedrueckt);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Screenshot);
    EXPECT_EQ(fenster->PaintCursor(), 41);
    EXPECT_TRUE(Aktion("BtnScreenshot")->isChecked());
    // The value -1 says that no cross lines are on the screen yet, so there is nothing to erase
    // before the first ones are drawn.
    EXPECT_EQ(LetztPixX, -1);
    EXPECT_NE(AusschnittFest, 0);
    EXPECT_EQ(VorigerModus, Modus::Auswahl);

    // Esc erases the cross lines (drawn once more inverting) and ends the tool.
    LetztPixX = 40;
    LetztPixY = 30;
    // Taken before the lines are drawn; this is the picture Esc has to bring back.
    const QImage vorher = fenster->Paint->Puffer();
    // NotMerge with a black pen inverts what is there: white turns black, and a second pass turns
    // it white again. The pixel where both lines meet is inverted twice by each pass and so comes
    // back as well.
    fenster->Paint->Leinwand().SetzeStift({platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::NotMerge});
    fenster->Paint->Leinwand().Linie(0, 30, fenster->PaintBreite(), 30);
    fenster->Paint->Leinwand().Linie(40, 0, 40, fenster->PaintHoehe());
    // Back to the default pen, so that later drawing on this canvas does not invert.
    fenster->Paint->Leinwand().SetzeStift({});
    Taste(fenster.get(), Qt::Key_Escape);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(fenster->PaintCursor(), 0);
    EXPECT_TRUE(Aktion("BtnSelect")->isChecked());
    // Bitwise equality holds only if Esc draws the same two lines with the same inverting pen at
    // the stored position.
    EXPECT_TRUE(testhilfe::BitGleich(fenster->Paint->Puffer(), vorher));

    // Esc in selection mode changes nothing.
    fenster->SetzePaintCursor(27);
    Taste(fenster.get(), Qt::Key_Escape);
    EXPECT_EQ(fenster->PaintCursor(), 27);
}

TEST_F(Befehle, SchwenkenMerktDenModusVorDemZoomfenster)
{
    Starte({SchreibeBeispiel()});
    Bearbeitungsmodus = Modus::Spiegeln;
    fenster->SetzePaintCursor(22);
    fenster->BtnZoomClick();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Zoomfenster);
    EXPECT_EQ(fenster->PaintCursor(), 21);
    EXPECT_EQ(VorigerModus, Modus::Spiegeln);
    // Panning draws the model shifted into a snapshot. The view and the nodes' pixel positions are
    // noted here because both must be unchanged afterwards.
    const TAusschnitt ansicht = Ausschnitt;
    const int x0 = KnotenListe[0].xPix;
    fenster->BtnZoomMoveClick();
    EXPECT_EQ(Bearbeitungsmodus, Modus::BildSchieben);
    // The zoom window is itself a passing tool. Panning started from it keeps the mode and cursor
    // from before the zoom window instead of remembering the zoom window as the previous mode.
    EXPECT_EQ(VorigerModus, Modus::Spiegeln);
    EXPECT_EQ(VorigerCursor, 22);
    EXPECT_EQ(fenster->PaintCursor(), platform::crHandPoint);
    // The snapshot holds the model 1000 pixels right and 500 down of its screen position.
    EXPECT_EQ(Ausschnitt, ansicht);
    EXPECT_EQ(KnotenListe[0].xPix, x0);
    const TKnoten& k = KnotenListe[2];
    // A pixel of the node's drawing, two left and two up of its position, is black at the shifted
    // place and white at the unshifted one, which shows that the offset was applied.
    EXPECT_TRUE(testhilfe::IstFarbe(fenster->PB2, k.xPix + 1000 - 2, k.yPix + 500 - 2, platform::clBlack));
    EXPECT_TRUE(testhilfe::IstFarbe(fenster->PB2, k.xPix - 2, k.yPix - 2, platform::clWhite));
    // Pressed again, the pan tool ends.
    fenster->BtnZoomMoveClick();
    // Ending the tool by its button leads to selection, not back to the remembered mirror mode.
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_TRUE(Aktion("BtnSelect")->isChecked());

    // A zoom window needs 0.1 m of height.
    Ausschnitt.AusschnittYMax = Ausschnitt.AusschnittYMin + 0.05;
    fenster->BtnZoomClick();
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Maximum Zoom reached");
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
}

TEST_F(Befehle, SchiebenMitUndOhneAuswahl)
{
    Starte({SchreibeBeispiel()});
    MitMausbearbeitung();
    fenster->AktualisiereAuswahlMenues();
    EXPECT_TRUE(Aktion("BtnSchieben")->isEnabled());
    // The same command has two meanings: with nothing selected it starts dragging, with a
    // selection it starts moving the selected objects.
    Aktion("BtnSchieben")->trigger();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Ziehen);
    EXPECT_EQ(fenster->PaintCursor(), 31);
    KnotenListe[1].Selected = true;
    // Setting Selected directly updates no command. This call evaluates the selection, and its
    // effect is checked on the mirror button next.
    EXPECT_EQ(fenster->AuswahlMenues(), 1);
    EXPECT_TRUE(Aktion("BtnSpiegeln")->isEnabled());
    Aktion("BtnSchieben")->trigger();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Schieben);
    Aktion("BtnSpiegeln")->trigger();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Spiegeln);
    EXPECT_EQ(fenster->PaintCursor(), 22);
    Aktion("BtnRotate")->trigger();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Rotieren);
    EXPECT_EQ(fenster->PaintCursor(), 25);
    Aktion("Winkel1")->trigger();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Winkel);
    EXPECT_EQ(MessKnotenNr, 1);
    // The move dialog exists: the menu command is enabled.
    EXPECT_TRUE(Aktion("mn_Schieben")->isEnabled());
}

TEST_F(Befehle, Sektra2NurMitDemQuerschnittseditor)
{
    Starte();
    // The program opens the section library's editor.
    EXPECT_TRUE(Aktion("Sektra2starten1")->isEnabled());
    EXPECT_TRUE(Aktion("BtnSektra2")->isEnabled());
    // An empty hook means there is no section editor, and both ways of starting it must then be
    // off.
    SektraMODAL() = nullptr;
    fenster->AktualisiereBefehle();
    EXPECT_FALSE(Aktion("Sektra2starten1")->isEnabled());
    EXPECT_FALSE(Aktion("BtnSektra2")->isEnabled());
    int aufrufe = 0;
    // The main window and its load-case window stay as they are behind the modal editor (a
    // minimised main window came back unmaximised under a window manager).
    SektraMODAL() = [&] {
        ++aufrufe;
        EXPECT_FALSE(fenster->windowState() & Qt::WindowMinimized);
        EXPECT_TRUE(LastfallFensterOffen);
    };
    fenster->AktualisiereBefehle();
    EXPECT_TRUE(Aktion("Sektra2starten1")->isEnabled());
    EXPECT_EQ(Aktion("Sektra2starten1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    // The load-case window is opened first, so that the hook can see whether it stays open.
    Formulare().Suche("TLastfallFrm")->Zeige();
    const Qt::WindowStates zustand = fenster->windowState();
    Aktion("BtnSektra2")->trigger();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(fenster->windowState(), zustand);
    EXPECT_TRUE(LastfallFensterOffen);
}

TEST_F(Befehle, HilfeOeffnetDieAnleitungOderMeldetSie)
{
    Starte();
    std::vector<std::string> geoeffnet;
    // Stands in for the system's document viewer: it records the path and reports success.
    fenster->OeffneDokument = [&](const std::string& d) {
        geoeffnet.push_back(d);
        return true;
    };
    Aktion("Hilfethemen1")->trigger();
    EXPECT_TRUE(geoeffnet.empty());
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_NE(dialoge.Protokoll()[0].text.find("Anleitung_Rahmex.pdf"), std::string::npos);
    {
        // An empty file will do, since the command hands over the path and does not read the
        // manual. The block closes the file before the command runs.
        QFile f(QString::fromStdString(Ordner() + "Anleitung_Rahmex.pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Aktion("Hilfethemen1")->trigger();
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], Ordner() + "Anleitung_Rahmex.pdf");
    // Still the one message from the first attempt: with the manual in place nothing is reported.
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);
}

// A Mini-CAD window that records what the main window asks of it.
class MiniCADAttrappe : public TMiniCADFenster {
public:
    void FensterReset() override { ++resets; }
    void SetEigenschaften(TBeschriftung& b) override { b.Eigenschaften[5] = 12; }
    // The position fields deliver text. The text tool turns this "2" into the annotation's x
    // coordinate 2.0, which TextfeldBehaeltSeineTasten checks.
    std::string EditX1() const override { return "2"; }
    std::string EditY1() const override { return "1"; }
    void CreatePolygon() override { ++polygone; }
    void ReihenfolgeKnoepfe(bool an) override { reihenfolge = an; }
    int resets = 0, polygone = 0;
    bool reihenfolge = false;
};

TEST_F(Befehle, MiniCADTastenUndDoppelklick)
{
    Starte({SchreibeBeispiel()});
    MiniCADAttrappe m;
    SetzeMiniCADFenster(&m);
    Bearbeitungsmodus = Modus::Flaeche;
    Taste(fenster.get(), Qt::Key_Return);
    testhilfe::MausTreiber(*fenster->Paint).Doppelklick(QPoint(50, 50));
    // Enter and the double click each finish a polygon.
    EXPECT_EQ(m.polygone, 2);
    EXPECT_FALSE(MausklickIgnorieren);   // nothing selected
    Taste(fenster.get(), Qt::Key_Escape);
    EXPECT_EQ(m.resets, 1);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    Bearbeitungsmodus = Modus::Rechteck;   // the rectangle, like every Mini-CAD tool
    Taste(fenster.get(), Qt::Key_Escape);
    EXPECT_EQ(m.resets, 2);
    BeschriftungsListe.Add().Selected = true;
    // The selected annotation reaches the Mini-CAD window through this update, which switches its
    // order buttons on.
    fenster->AktualisiereAuswahlMenues();
    EXPECT_TRUE(m.reihenfolge);
}

// While the text box of the Mini-CAD text tool has the focus, its keys stay with it; Enter
// makes the text an annotation.
TEST_F(Befehle, TextfeldBehaeltSeineTasten)
{
    Starte({SchreibeBeispiel()});
    MiniCADAttrappe m;
    SetzeMiniCADFenster(&m);
    QLineEdit* edit = fenster->EditBeschriftung;
    edit->show();
    fenster->activateWindow();
    edit->setFocus();
    QApplication::processEvents();
    // Without the focus the following keys would say nothing about who handles them, so the test
    // stops here.
    ASSERT_TRUE(edit->hasFocus());
    const double breite = Breite();
    Taste(edit, Qt::Key_Plus, Qt::KeypadModifier, "+");
    Taste(edit, Qt::Key_Left);
    Taste(edit, Qt::Key_A, Qt::NoModifier, "A");
    EXPECT_EQ(Breite(), breite);
    // The order proves where the arrow key went: "+" is typed, Left puts the text cursor in front
    // of it, and "A" is inserted there. Had the window taken the arrow, the text would read "+A".
    EXPECT_EQ(edit->text().toStdString(), "A+");

    const int vorher = BeschriftungsListe.Count();
    Taste(edit, Qt::Key_Return);
    ASSERT_EQ(BeschriftungsListe.Count(), vorher + 1);
    const TBeschriftung& b = BeschriftungsListe[vorher];
    EXPECT_EQ(b.txt, "A+");
    EXPECT_EQ(b.Typ, BeschriftungsArt::Text);
    EXPECT_EQ(b.xR[1], 2.0);
    // The pixel position must already match the current view, as the annotation is drawn from it.
    EXPECT_EQ(b.xI[1], Ausschnitt.PixX(2.0));
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(m.resets, 1);
    EXPECT_EQ(AenderungsStatus, 1);
}

TEST_F(Befehle, EingabedatenImTextfenster)
{
    Starte();
    SpracheEnglisch = false;
    KnotenListe.Add().xReal = 2.5;
    // The file need not exist; its name without the folder appears in the title and the heading.
    SystemDateiName = "/daten/Rahmen.rxm";
    ASSERT_TRUE(Aktion("mn_Eingabedaten")->isEnabled());
    Aktion("mn_Eingabedaten")->trigger();
    ASSERT_GT(TextListe.Count(), 0);
    const auto& eintrag = TextListe[TextListe.Count() - 1];
    EXPECT_EQ(eintrag.Titel, "Eingabedaten - Rahmen.rxm");
    EXPECT_TRUE(eintrag.s.starts_with("Rahmex Eingabedaten für: Rahmen.rxm\r\nDatum: "));
    // Nodes are listed from number 0, here with x = 2.5 written with eight decimals and the German
    // decimal comma.
    EXPECT_NE(eintrag.s.find("    0     2,50000000"), std::string::npos);
}

// The input listing is dated in the program's language, whatever the system's language.
TEST_F(Befehle, EingabedatenDatumInProgrammsprache)
{
    Starte();
    SystemDateiName = "/daten/Rahmen.rxm";
    for (const bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        Aktion("mn_Eingabedaten")->trigger();
        ASSERT_GT(TextListe.Count(), 0);
        // The expected date is formed from the program's language flag, not from the system
        // locale, and must stand directly behind its label.
        const std::string datum = platform::DatumText(QDate::currentDate(), englisch);
        const std::string& s = TextListe[TextListe.Count() - 1].s;
        EXPECT_NE(s.find((englisch ? "Date: " : "Datum: ") + datum + "\r\n"), std::string::npos) << s.substr(0, 120);
    }
    SpracheEnglisch = false;
}

// The printed view is cut at the graphic rectangle as the screen cuts it: a diagram that runs
// beyond the view does not reach the page frame.
TEST_F(Befehle, GedruckteAnsichtBleibtImGrafikrechteck)
{
    platform::Picture bild(100, 50);
    bild.SetzeStift({platform::clBlack, 3});
    // At scale 2 and offset 100 this line would run from x = 20 to x = 380 on the page, and the
    // next one from y = 40 to y = 260. Uncut, both would leave the view.
    bild.Linie(-40, 25, 140, 25);   // beyond both sides of the view
    bild.Linie(50, -30, 50, 80);
    QImage seite(400, 300, QImage::Format_RGB32);
    seite.fill(Qt::white);
    QPainter p(&seite);
    platform::QtCanvas c(p);
    SpieleAnsichtAb(p, bild, c, 2.0, 100, 100); // the view at (100, 100)–(300, 200)
    c.Linie(0, 0, 10, 0);                        // what follows is not cut
    // The painter must be finished before the image is read.
    p.end();
    // Covers the pixels 100 to 299 across and 100 to 199 down. The count below skips the top three
    // rows, where the line drawn after the view lies.
    const QRect grafik(100, 100, 200, 100);
    int aussen = 0, innen = 0;
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x)
            if (seite.pixelColor(x, y) != QColor(Qt::white) && y > 2) ++(grafik.contains(x, y) ? innen : aussen);
    EXPECT_EQ(aussen, 0);
    // Guards against an empty view, which would also have no pixels outside.
    EXPECT_GT(innen, 200);
    EXPECT_NE(seite.pixelColor(5, 0), QColor(Qt::white));
}

TEST_F(Befehle, BeispielGrafikAlsPdf)
{
    Starte({SchreibeBeispiel()});
    const auto pdf = std::filesystem::temp_directory_path() / "rahmex_grafikdruck_test.pdf";
    // A file left by an earlier run must not make the checks below pass.
    std::filesystem::remove(pdf);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(pdf.string()));
    const bool abbrechen = false;
    // The view is global and printing works with a page of another size, so the screen's view has
    // to be in place again afterwards.
    const TAusschnitt ansicht = Ausschnitt;
    ASSERT_TRUE(DruckeGrafik(drucker, GrafikDruckEinstellungen{}, fenster->PaintBreite(), fenster->PaintHoehe(), abbrechen));
    EXPECT_TRUE(Ausschnitt == ansicht);
    std::ifstream f(pdf, std::ios::binary);
    std::stringstream inhalt;
    inhalt << f.rdbuf();
    EXPECT_TRUE(inhalt.str().starts_with("%PDF"));
    EXPECT_GT(inhalt.str().size(), 2000u);
    // Setting this environment variable keeps the PDF for a look at it.
    if (!std::getenv("RAHMEX_PDF_BEHALTEN")) std::filesystem::remove(pdf);
}

TEST_F(Befehle, GrafikDruckenUeberEinrichtungUndAuftrag)
{
    Starte({SchreibeBeispiel()});
    ASSERT_TRUE(Aktion("mn_GraphikDrucken")->isEnabled());
    ASSERT_TRUE(Aktion("BtnDruck")->isEnabled());
    Aktion("mn_GraphikDrucken")->trigger();
    TDrucken1& d = Drucken1(*fenster);
    ASSERT_TRUE(d.isVisible());
    EXPECT_TRUE(fenster->PanelDrucken[0]->isVisible());
    const auto pdf = std::filesystem::temp_directory_path() / "rahmex_grafik_auftrag.pdf";
    std::filesystem::remove(pdf);
    auto* liste = d.findChild<QComboBox*>("WahlDrucker");
    // The last entry of the list prints to a file.
    liste->setCurrentIndex(liste->count() - 1);
    NaechsteSeitenNr = 7;
    d.findChild<QSpinBox*>("Edit1")->setValue(7);
    // Printing to a file asks for its name; cancelled, nothing is printed and the setup stays.
    auto abbrechen = std::make_unique<platform::ScriptedDateiDialog>();
    abbrechen->Abbrechen();
    // The dialog object passes into the print window's ownership below; this plain pointer is
    // valid until another dialog replaces it there.
    const auto* gefragt = abbrechen.get();
    d.PdfDialog = std::move(abbrechen);
    d.BtnOKClick();
    ASSERT_EQ(gefragt->Aufrufe().size(), 1u);
    EXPECT_EQ(gefragt->Aufrufe()[0].FileName, "Rahmex-Grafik.pdf");
    EXPECT_EQ(gefragt->Aufrufe()[0].DefaultExt, "pdf");
    EXPECT_TRUE(d.isVisible());
    // A cancelled print must not use up a page number.
    EXPECT_EQ(NaechsteSeitenNr, 7);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // Named in the dialog (without extension): printed into that file.
    auto waehlen = std::make_unique<platform::ScriptedDateiDialog>();
    // The name is given without its extension; the print window adds "pdf", as PdfDatei shows
    // below.
    waehlen->Waehle((pdf.parent_path() / pdf.stem()).string());
    d.PdfDialog = std::move(waehlen);
    d.BtnOKClick();
    EXPECT_TRUE(Drucken2().Ergebnis);
    EXPECT_EQ(d.PdfDatei, pdf.string());
    // One page was printed, so the next number goes from 7 to 8.
    EXPECT_EQ(NaechsteSeitenNr, 8);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(fenster->PanelDrucken[0]->isVisible());
    EXPECT_TRUE(std::filesystem::exists(pdf));
    std::filesystem::remove(pdf);
}

TEST_F(Befehle, GrafikDruckEinrichtungMitDerMaus)
{
    Starte({SchreibeBeispiel()});
    // The expected texts below are German, so the test first makes sure of that language.
    if (SpracheEnglisch) fenster->BtnSpracheClick();
    Aktion("mn_GraphikDrucken")->trigger();
    TDrucken1& d = Drucken1(*fenster);
    ASSERT_TRUE(d.isVisible());
    QApplication::processEvents();
    auto klick = [](QWidget* w) {
        const QPoint p(6, w->height() / 2);   // on the radio button's indicator
        testhilfe::MausTreiber(*w).Druecken(p).Loslassen(p);
    };
    auto* liste = d.findChild<QComboBox*>("WahlDrucker");
    liste->setCurrentIndex(liste->count() - 1);
    EXPECT_EQ(d.windowTitle().toStdString(), "Grafik drucken");
    auto* bereich = d.findChild<QLabel*>("LabArea");
    const std::string hoch = bereich->text().toStdString();
    // A match at position 0 means the text begins with this caption; the sizes behind it are left
    // open.
    EXPECT_EQ(hoch.rfind("Bedruckbarer Bereich: ", 0), 0u) << hoch;
    EXPECT_EQ(d.findChild<QLabel*>("LabResolution")->text().toStdString(), "Auflösung: 1200 x 1200 dpi");
    // The font size is not used by the graphic print.
    auto* schrift = d.findChild<QSpinBox*>("Edit2");
    EXPECT_FALSE(schrift->isEnabled());
    EXPECT_EQ(schrift->value(), 8);
    // Landscape by mouse: the printable area turns.
    auto* quer = d.findChild<QRadioButton*>("Querformat");
    klick(quer);
    EXPECT_TRUE(quer->isChecked());
    const std::string quer_ = bereich->text().toStdString();
    EXPECT_NE(quer_, hoch);
    // "von links" switches to "Größe in cm" with its fields and labels enabled.
    klick(d.findChild<QRadioButton*>("DruckPosHor1"));
    // A distance from the left edge makes sense just for a graphic of given size, so choosing it
    // changes the size option too.
    EXPECT_TRUE(d.findChild<QRadioButton*>("SeiteCM")->isChecked());
    EXPECT_TRUE(d.findChild<QLineEdit*>("TextAbstandX")->isEnabled());
    EXPECT_TRUE(d.findChild<QLabel*>("Label6")->isEnabled());
    EXPECT_FALSE(d.findChild<QLabel*>("Label2")->isEnabled());
    // "an Seite anpassen mit" puts both positions back to centred.
    klick(d.findChild<QRadioButton*>("SeiteRand"));
    // The coupling works the other way round as well: fitting to the page drops the distance
    // chosen above.
    EXPECT_TRUE(d.findChild<QRadioButton*>("DruckPosHor0")->isChecked());
    EXPECT_FALSE(d.findChild<QLineEdit*>("TextGrX")->isEnabled());
    // The language switch turns the labels.
    fenster->BtnSpracheClick();
    // The window is still open: its texts must change in place, without being opened again.
    EXPECT_EQ(d.windowTitle().toStdString(), "Print Graphic");
    EXPECT_EQ(bereich->text().toStdString().rfind("Printable area: ", 0), 0u);
    EXPECT_EQ(d.findChild<QLabel*>("Label7")->text().toStdString(), "Font size");
    fenster->BtnSpracheClick();
    d.close();
}

} // namespace
} // namespace rahmex::test
