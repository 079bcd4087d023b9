#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>

#include "gui/MausTreiber.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/PaintSurface.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Werkzeugdialoge.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/Sektra2Einstellungen.h"
#include "sektra2/engine/Sektra2LetzteDateien.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <string>
#include <vector>

namespace sektra2::test {
namespace {

// The editor window with its tool buttons, menus and mouse tools; dialogs of other windows are
// stand-ins registered under their names.
class EditorWerkzeugeT : public ::testing::Test {
protected:
    // The program folder points to the temporary one before the state is reset and the window
    // made, so that neither sees another folder. If an ASSERT fails here, googletest skips the
    // test body but still runs TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(ordner_.isValid());
        platform::SetzeProgrammOrdner(ordner_.path().toStdString() + "/");
        SetzeSektra2Zurueck();
        SetzeEditorZurueck();
        ErzeugeFenster();
        e = GraphEingabe();
        ASSERT_TRUE(e);
        e->resize(800, 600);
        e->show();
        // The tests compare dragged coordinates to within two pixels, which snapping to a grid
        // would spoil.
        Einstellungen[EditorPos::RasterFangen] = 0;
    }
    // The temporary folder is a member and is deleted only after TearDown, so the program folder
    // no longer points to it by then. The pointer `e` must not be used once the window is freed.
    void TearDown() override
    {
        GibFensterFrei();
        SetzeEditorZurueck();
        SetzeSektra2Zurueck();
        platform::SetzeProgrammOrdner("");
    }
    std::string Ordner() const { return ordner_.path().toStdString() + "/"; }
    // A stand-in dialog with edits and an OK button under the window's name.
    QDialog* Attrappe(const char* fenster, std::initializer_list<const char*> felder, std::function<void()> ok)
    {
        // The window's name must be registered, as the result of Suche is used unchecked. Each
        // edit carries its field name as object name, by which Feld finds it. The callback hangs
        // on the dialog, so Qt drops the connection when the dialog is destroyed.
        auto* d = new QDialog;
        for (const char* f : felder) (new QLineEdit(d))->setObjectName(f);
        auto* b = new QPushButton("OK", d);
        b->setObjectName("BtnOK");
        QObject::connect(b, &QPushButton::clicked, d, ok);
        Formulare().Suche(fenster)->SetzeFenster(d, true);
        return d;
    }
    static std::string Feld(QDialog* d, const char* name)
    {
        // The name must be one given to Attrappe for this dialog; findChild returns null for any
        // other.
        return d->findChild<QLineEdit*>(name)->text().toStdString();
    }
    // Appends to the points already there, then fits the view and redraws, so that Pix can be
    // asked for positions afterwards. The sizes are at least 1, so a drawing area without extent
    // never passes 0 to the zoom.
    void Punkte(std::initializer_list<std::pair<double, double>> p)
    {
        for (const auto& [y, z] : p) {
            TPkt& k = PktListe.Add();
            k.yReal = y;
            k.zReal = z;
        }
        ZoomAlles(std::max(1, e->Paint1->width()), std::max(1, e->Paint1->height()));
        e->Paint1->NeuZeichnen();
    }
    // Holds only for the view at the time of the call: read it again after a zoom or a change of
    // size.
    static QPoint Pix(int i) { return QPoint(PktListe[i].yPix, PktListe[i].zPix); }

    platform::ScriptedDialogs dialoge;
    // Declared after `dialoge`, which it refers to, and therefore destroyed before it.
    platform::DialogeUmleitung umleitung{dialoge};
    TGraphEingabe* e = nullptr;

private:
    QTemporaryDir ordner_;
};

TEST_F(EditorWerkzeugeT, WerkzeugleisteUndMenues)
{
    std::vector<std::string> leiste;
    // Actions without an object name are left out; the rest must match in number and order.
    for (QAction* a : e->ButtonLeiste->actions())
        if (!a->objectName().isEmpty()) leiste.push_back(a->objectName().toStdString());
    const std::vector<std::string> erwartet{
        "BtnNeu",       "BtnOpen",     "BtnSave",     "BtnDruck",      "BtnReload",  "BtnRueckgaengig",
        "BtnWiederherstellen", "BtnSelect", "BtnZoomMove", "BtnZoomAll", "BtnZoomIn", "BtnZoomOut",
        "BtnZoom",      "BtnScreenshot", "BtnPunkt",  "BtnPunktListe", "BtnPolygon", "BtnRechteck",
        "BtnKreis",     "BtnSchieben2", "BtnSchieben", "BtnSpiegeln",  "BtnRotate",  "BtnEigen",
        "BtnWechselMaterial", "BtnSprache"};
    EXPECT_EQ(leiste, erwartet);
    EXPECT_TRUE(e->Aktion("BtnSelect")->isChecked());
    EXPECT_EQ(e->Aktion("BtnSchieben")->toolTip().toStdString(), "Schieben");
    // The dialogs of points, polygons, rectangles and circles are built.
    EXPECT_TRUE(e->Aktion("BtnPunkt")->isEnabled());
    EXPECT_EQ(e->Aktion("mn_GraphikDrucken")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(e->Aktion("Belastung1")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(e->Aktion("mn_Knoten")->text().toStdString(), "P&unkt");
    std::vector<std::string> menues;
    for (QAction* m : e->menuBar()->actions()) menues.push_back(m->objectName().toStdString());
    EXPECT_EQ(menues, (std::vector<std::string>{"Datei1", "Bearbeiten1", "Eingabe1", "Ergebnisse21", "Extras1", "Hilfe1"}));
    // The Input menu in its order, the title item last.
    std::vector<std::string> eingabe;
    // Index 2 is Eingabe1 in the order checked above. Separators are entered as "-", so their
    // places are checked too.
    for (QAction* a : e->menuBar()->actions()[2]->menu()->actions())
        eingabe.push_back(a->isSeparator() ? "-" : a->objectName().toStdString());
    EXPECT_EQ(eingabe, (std::vector<std::string>{"mn_Knoten", "mn_KnotenListe", "mn_Polygon", "mn_Rechteck", "mn_Kreis", "-",
                                                 "mn_IProfile", "mn_Schleuderbeton", "-", "mn_Material", "Belastung1",
                                                 "Parameter1", "Systemtitel1"}));
    // The print item starts as "Querschnitt drucken"; the language switch writes its own captions,
    // also on the way back to German.
    EXPECT_EQ(e->Aktion("mn_GraphikDrucken")->text().toStdString(), "Querschnitt drucken");
    WechsleSprache();
    EXPECT_EQ(e->Aktion("mn_Knoten")->text().toStdString(), "&Point");
    EXPECT_EQ(e->Aktion("BtnSchieben")->text().toStdString(), "Move, double-click for copy-move");
    EXPECT_EQ(e->Aktion("mn_GraphikDrucken")->text().toStdString(), "Print Cross-section");
    WechsleSprache();
    // With a capital D, unlike at the start: switching there and back does not restore the first
    // caption.
    EXPECT_EQ(e->Aktion("mn_GraphikDrucken")->text().toStdString(), "Querschnitt Drucken");
}

TEST_F(EditorWerkzeugeT, RechteckMitDerMausInDenDialog)
{
    int ok = 0;
    QDialog* d = Attrappe("TRechteck", {"Y1_Koord", "Z1_Koord", "Y2_Koord", "Z2_Koord"}, [&] {
        ++ok;
        Werkzeug = Werkzeuge::Auswahl;
    });
    Punkte({{-1.0, -1.0}, {1.0, 1.0}});
    Werkzeug = Werkzeuge::Rechteck;
    testhilfe::MausTreiber maus(*e->Paint1);
    const QPoint von = Pix(0), nach = Pix(1);
    // One drag has to fill all four fields and press OK once; the test itself never clicks the
    // button.
    maus.Ziehen(von, nach, 5);
    EXPECT_EQ(ok, 1);
    // Mouse positions are whole pixels, so the corner may be off by up to two pixels' worth of
    // metres. An empty field would fail the test, as std::stod throws on it.
    EXPECT_NEAR(std::stod(Feld(d, "Y1_Koord")), -1.0, 2 * Ansicht.MeterProPixelY);
    EXPECT_NEAR(std::stod(Feld(d, "Z1_Koord")), -1.0, 2 * Ansicht.MeterProPixelZ);
    EXPECT_NEAR(std::stod(Feld(d, "Y2_Koord")), 1.0, 2 * Ansicht.MeterProPixelY);
    EXPECT_NEAR(std::stod(Feld(d, "Z2_Koord")), 1.0, 2 * Ansicht.MeterProPixelZ);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    EXPECT_EQ(e->Statustext(1), "Rel = ( 0,000 / 0,000 )");
}

TEST_F(EditorWerkzeugeT, SchiebenKnopfKontextmenueUndDoppelklick)
{
    std::string von, nach;
    QDialog* d = Attrappe("TSchieben", {"VonY", "VonZ", "NachY", "NachZ"}, [&] { Werkzeug = Werkzeuge::Auswahl; });
    // A second slot on the same button. Qt calls slots in the order they were connected, so the
    // tool is already back at Auswahl when the texts are read.
    QObject::connect(d->findChild<QPushButton*>("BtnOK"), &QPushButton::clicked, d, [&] {
        von = Feld(d, "VonY");
        nach = Feld(d, "NachY");
    });
    Punkte({{0.0, 0.0}, {0.5, 0.0}, {0.5, 0.5}});
    SelPunkte = {0, 1};
    // The selection was written straight into the global, so the buttons are brought up to date by
    // hand before their state is checked.
    e->ZeigeWerkzeugknoepfe();
    ASSERT_TRUE(e->Aktion("BtnSchieben")->isEnabled());
    e->Aktion("BtnSchieben")->trigger();
    EXPECT_EQ(Werkzeug, Werkzeuge::Schieben);
    EXPECT_TRUE(e->Aktion("BtnSchieben")->isChecked());
    testhilfe::MausTreiber maus(*e->Paint1);
    maus.Ziehen(Pix(0), Pix(1), 4);
    // The start is expected exactly as the point's own 0, while the target 0.5 is only held to two
    // pixels.
    EXPECT_EQ(von, "0");
    EXPECT_NEAR(TextZuZahl(nach), 0.5, 2 * Ansicht.MeterProPixelY);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);

    // Right click: "Schieben" of the context menu starts the move tool for the selection.
    maus.Druecken(QPoint(5, 5), Qt::RightButton).Loslassen(QPoint(5, 5), Qt::RightButton);
    ASSERT_TRUE(e->PopupMenu1);
    // An open popup takes over mouse and keyboard input in Qt, so it is hidden first; its actions
    // can still be triggered.
    e->PopupMenu1->hide();
    EXPECT_TRUE(e->Aktion("PM_Schieben")->isEnabled());
    EXPECT_TRUE(e->Aktion("PM_Spiegeln")->isEnabled());   // the mirror dialog exists
    e->Aktion("PM_Schieben")->trigger();
    EXPECT_EQ(Werkzeug, Werkzeuge::Schieben);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers at once, so the event may live on the stack and the result can be checked
    // on the next line.
    QApplication::sendEvent(e, &esc);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    EXPECT_TRUE(e->Aktion("BtnSelect")->isChecked());

    // A double click on a selected point asks for the properties and leaves the selection.
    std::vector<std::string> modal;
    // Records the dialog's name in place of showing it, since a modal dialog would block the test.
    // It refers to the local `modal` and must not be called after the test body ends.
    Dialogzugriff.ZeigeModal = [&](const std::string& f) { modal.push_back(f); };
    SelPunkte = {2};
    maus.Doppelklick(Pix(2));
    EXPECT_EQ(modal, std::vector<std::string>{"TKnKoord"});
    EXPECT_EQ(SelPunkte, PunktAuswahl{2});
    // Alt+Enter does the same.
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier);
    QApplication::sendEvent(e, &alt);
    EXPECT_EQ(modal.size(), 2u);
}

TEST_F(EditorWerkzeugeT, ZuletztGeoeffneteDateienImDateimenue)
{
    // Entry 1 belongs to mn_Dat1; entry 2 is not set, so mn_Dat2 stays hidden. The file is never
    // created: the menu is expected to show the entry all the same.
    ZuletztGeoeffnet[1] = Ordner() + "balken.qsk";
    AktualisiereDateiMenue();
    EXPECT_TRUE(e->Aktion("mn_Dat1")->isVisible());
    EXPECT_FALSE(e->Aktion("mn_Dat2")->isVisible());
    EXPECT_NE(e->Aktion("mn_Dat1")->text().toStdString().find("balken.qsk"), std::string::npos);
}

TEST_F(EditorWerkzeugeT, F1OeffnetDieAnleitungMitDemKontextDesWerkzeugs)
{
    std::string geoeffnet;
    // Keeps the path and reports success, so no viewer is started during the test.
    e->OeffneDokument = [&](const std::string& d) {
        geoeffnet = d;
        return true;
    };
    ProgrammPfad = Ordner();
    Werkzeug = Werkzeuge::Abstand;
    e->Aktion("Hilfethemen1")->trigger();
    // The help context follows the tool even when the manual cannot be opened: 60 for Abstand
    // here, 1 for Auswahl below.
    EXPECT_EQ(e->HilfeKontext, 60);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);   // no manual in the folder
    EXPECT_TRUE(geoeffnet.empty());
    QFile pdf(QString::fromStdString(Ordner() + "Anleitung_Sektra2.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    // Now that the file exists, the same action must open it and add no message, so the log stays
    // at the one entry from the first try.
    pdf.close();
    Werkzeug = Werkzeuge::Auswahl;
    e->Aktion("Hilfethemen1")->trigger();
    EXPECT_EQ(e->HilfeKontext, 1);
    EXPECT_EQ(geoeffnet, Ordner() + "Anleitung_Sektra2.pdf");
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);
}

} // namespace
} // namespace sektra2::test
