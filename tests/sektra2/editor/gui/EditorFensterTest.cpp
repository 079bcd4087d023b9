// The library editor's windows at work: open, save, print, draw and the mouse tools.
#include "EditorFensterFixture.h"

#include <QComboBox>
#include <QPalette>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "gui/MausTreiber.h"
#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtCanvas.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/Bibliotheksfenster.h"
#include "sektra2/editor/gui/TFrmTitel.h"
#include "sektra2/editor/gui/Sektra2TextDrucken.h"
#include "tavolo/gui/TPVWDruckFrm.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/editor/gui/TInfoFrm.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/Gastsprache.h"
#include "sektra2/engine/Sektra2Einstellungen.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"
#include "tavolo/gui/Textausgabe.h"

#include <cmath>
#include <memory>

namespace sektra2::test {
namespace {

// After Open or New the print and reload buttons show the new section's state at once, not the
// previous section's until the first click.
TEST_F(EditorFensterT, DruckenUndNeuLadenNachDemOeffnen)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    TMaterial& beton = BaustoffListe.Add();
    beton.Name = "C";
    beton.Typ = 1;
    beton.EModul = 30000;
    beton.Beton = true;
    for (auto [y, z] : {std::pair{0.0, 0.0}, {0.3, 0.0}, {0.3, 0.5}}) {
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = z;
    }
    QuerschnittDateiName = Ordner() + "A.qsk";
    ASSERT_TRUE(SpeichereQuerschnitt());
    QuerschnittGeaendert();   // changed after saving: reload and print possible
    e->ZeigeSchalter();
    ASSERT_TRUE(e->Aktion("BtnReload")->isEnabled());
    ASSERT_TRUE(e->Aktion("BtnDruck")->isEnabled());
    // New: nothing to print, nothing to reload.
    dialoge.Antworte(platform::mrNo);   // the changes are not saved
    e->Aktion("mn_Neu")->trigger();
    EXPECT_EQ(PktListe.Count(), 0);
    EXPECT_FALSE(e->Aktion("BtnDruck")->isEnabled());
    EXPECT_FALSE(e->Aktion("BtnReload")->isEnabled());
    // Open the saved section: printable at once, unchanged so nothing to reload.
    auto oeffnen = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Oeffnen);
    oeffnen->Waehle(Ordner() + "A.qsk");
    e->OpenDlg = std::move(oeffnen);
    const std::size_t meldungen = dialoge.Texte().size();
    e->Aktion("Oeffnen")->trigger();
    EXPECT_EQ(PktListe.Count(), 3);
    EXPECT_TRUE(e->Aktion("BtnDruck")->isEnabled());
    EXPECT_FALSE(e->Aktion("BtnReload")->isEnabled());
    EXPECT_EQ(dialoge.Texte().size(), meldungen);
}

// A concrete rectangle with one bar of steel (point 4), in the editor's lists.
void BaueRechteckMitStab()
{
    TMaterial& beton = BaustoffListe.Add();
    beton.Name = "C";
    beton.Typ = 1;
    beton.EModul = 30000;
    beton.Beton = true;
    TMaterial& stahl = BaustoffListe.Add();
    stahl.Name = "S";
    stahl.Typ = 1;
    stahl.EModul = 200000;
    TGruppe& g = GruppenListe.Add();
    g.MatNr = 0;
    g.Polygonart = 1;
    for (auto [y, z] : {std::pair{0.0, 0.0}, {0.3, 0.0}, {0.3, 0.5}, {0.0, 0.5}}) {
        g.NrPkt[static_cast<std::size_t>(++g.NrPkt[0])] = PktListe.Count();
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = z;
    }
    g.Schliessen();
    BewGrListe[1].MatNr = 1;
    TPkt& stab = PktListe.Add();
    stab.yReal = 0.15;
    stab.zReal = 0.45;
    stab.Flaeche = 3.14;
    stab.BewGr = 1;
}

// A file saved by the editor with a bar that lies at no number, which the view cannot draw, is
// refused when it is opened, naming the file, the bar and the value: the new section shown before
// stays, with its title.
TEST_F(EditorFensterT, OeffnenVerweigertEinenStabOhneZahl)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    BaueRechteckMitStab();
    PktListe[4].yReal = std::nan("");
    QuerschnittDateiName = Ordner() + "StabNaN.qsk";
    ASSERT_TRUE(SpeichereQuerschnitt());
    e->Aktion("mn_Neu")->trigger();
    ASSERT_EQ(PktListe.Count(), 0);
    const std::string titel = Titel(e);
    auto oeffnen = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Oeffnen);
    oeffnen->Waehle(Ordner() + "StabNaN.qsk");
    e->OpenDlg = std::move(oeffnen);
    dialoge.Leeren();
    e->Aktion("Oeffnen")->trigger();
    EXPECT_EQ(PktListe.Count(), 0);
    EXPECT_EQ(GruppenListe.Count(), 0);
    EXPECT_EQ(Titel(e), titel);
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{"Die Querschnittsdatei StabNaN.qsk enthält Werte, die nicht dargestellt werden "
                                       "können:\r\n\r\n   Stab (Punkt Nr. 4): y = NaN m ist keine endliche Zahl."
                                       "\r\n\r\nDie Datei kann nicht geöffnet werden!"});
}

// A file that holds a reinforcement group's prestrain of 150 mm/m (an older program's, another
// tool's) opens with a warning that names it, so that it can be corrected; the strain state is
// refused, naming the edited section, until it is.
TEST_F(EditorFensterT, OeffnetEineVordehnungJenseitsDerGrenzeMitMeldung)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    BaueRechteckMitStab();
    BewGrListe[1].Eps0 = 150.0;
    AktLast->My = 20.0;
    QuerschnittDateiName = Ordner() + "Vordehnung150.qsk";
    ASSERT_TRUE(SpeichereQuerschnitt());
    e->Aktion("mn_Neu")->trigger();
    auto oeffnen = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Oeffnen);
    oeffnen->Waehle(Ordner() + "Vordehnung150.qsk");
    e->OpenDlg = std::move(oeffnen);
    dialoge.Leeren();
    e->Aktion("Oeffnen")->trigger();
    const std::string zeile = "   Bewehrungsgruppe 1: Vordehnung eps.0 = 150 mm/m liegt nicht zwischen -100 und 100 mm/m.";
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{"Die Querschnittsdatei Vordehnung150.qsk enthält Werte, die nicht berechnet "
                                       "werden können:\r\n\r\n" + zeile + "\r\n\r\nDie Datei wird geöffnet, damit "
                                       "sie korrigiert werden können. Bis dahin kann nicht gerechnet werden."});
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Warnung);
    EXPECT_EQ(PktListe.Count(), 5);
    EXPECT_EQ(BewGrListe[1].Eps0, 150.0);
    EXPECT_EQ(Titel(e), "Sektra 2 - Querschnitts-Editor [Vordehnung150.qsk]");
    dialoge.Leeren();
    e->Aktion("mn_Dehnungszustand")->trigger();
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{"Der bearbeitete Querschnitt Vordehnung150.qsk enthält Werte, die nicht berechnet "
                                       "werden können:\r\n\r\n" + zeile + "\r\n\r\nDie Berechnung kann nicht "
                                       "durchgeführt werden!"});
    EXPECT_FALSE(ErgebnisVorhanden);
}

// A corner far beyond what a section may hold (1e9 m) is drawn: the file opens with a warning that
// names it, and the window paints the section zoomed out to it.
TEST_F(EditorFensterT, OeffnetEineEckeWeitDraussenMitMeldung)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    BaueRechteckMitStab();
    PktListe[2].zReal = 1e9;
    QuerschnittDateiName = Ordner() + "EckeWeit.qsk";
    ASSERT_TRUE(SpeichereQuerschnitt());
    e->Aktion("mn_Neu")->trigger();
    auto oeffnen = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Oeffnen);
    oeffnen->Waehle(Ordner() + "EckeWeit.qsk");
    e->OpenDlg = std::move(oeffnen);
    dialoge.Leeren();
    e->Aktion("Oeffnen")->trigger();
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Warnung);
    EXPECT_NE(dialoge.Texte()[0].find("   Punkt Nr. 2: z = 1000000000 m liegt nicht zwischen -1000000 und 1000000 m."),
              std::string::npos);
    EXPECT_EQ(PktListe.Count(), 5);
    EXPECT_EQ(PktListe[2].zReal, 1e9);
    const QImage bild = e->Paint1->grab().toImage();
    EXPECT_FALSE(bild.isNull());
    EXPECT_GT(Ansicht.BereichZMax - Ansicht.BereichZMin, 1e8);
}

// "Save as" into a folder that cannot be written: the message names the file, and the section
// keeps its name: the title, the next Save (Ctrl+S) and the reports stay with the old file. The
// same for a new section saved on the way to "New": its name stays, New does not happen.
TEST_F(EditorFensterT, MisslungenesSpeichernAlsBehaeltDenNamen)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    e->show();
    TMaterial& beton = BaustoffListe.Add();
    beton.Name = "C";
    beton.Typ = 1;
    beton.EModul = 30000;
    beton.Beton = true;
    for (auto [y, z] : {std::pair{0.0, 0.0}, {0.3, 0.0}, {0.3, 0.5}}) {
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = z;
    }
    const std::string alt = Ordner() + "A.qsk", fehlt = Ordner() + "fehlt/B.qsk";
    QuerschnittDateiName = alt;
    ASSERT_TRUE(SpeichereQuerschnitt());
    QuerschnittGeaendert();
    const std::string titel = Titel(e);
    auto speichern = std::make_unique<platform::ScriptedDateiDialog>();
    platform::ScriptedDateiDialog& dlg = *speichern;
    e->SaveDlg = std::move(speichern);
    dlg.Waehle(fehlt);
    e->Aktion("SpeichernAls")->trigger();
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0].rfind("Die Datei B.qsk konnte nicht gespeichert werden.", 0), 0u);
    EXPECT_EQ(QuerschnittDateiName, alt);
    EXPECT_EQ(Titel(e), titel);
    EXPECT_EQ(AenderungsStatus, 1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(fehlt)));
    // Save goes to the old file without asking and succeeds.
    ASSERT_EQ(e->Aktion("Speichern")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    e->Aktion("Speichern")->trigger();
    EXPECT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(AenderungsStatus, 0);
    EXPECT_EQ(QuerschnittDateiName, alt);
    EXPECT_TRUE(dlg.AlleAntwortenVerbraucht());

    // A new section, changed: New asks to save it; the name given cannot be written.
    dialoge.Antworte(platform::mrNo);
    e->Aktion("mn_Neu")->trigger();
    PktListe.Add().yReal = 0.1;
    QuerschnittGeaendert();
    const std::string neuName = QuerschnittDateiName;
    const int status = AenderungsStatus;
    ASSERT_EQ(status, 3);
    dialoge.Leeren();
    dialoge.Antworte(platform::mrYes);
    dlg.Waehle(fehlt);
    e->Aktion("mn_Neu")->trigger();
    EXPECT_EQ(QuerschnittDateiName, neuName);
    EXPECT_EQ(AenderungsStatus, status);
    EXPECT_EQ(PktListe.Count(), 1) << "New did not happen";
    ASSERT_EQ(dialoge.Texte().size(), 2u);
    EXPECT_EQ(dialoge.Texte()[1].rfind("Die Datei B.qsk konnte nicht gespeichert werden.", 0), 0u);
}
TEST_F(EditorFensterT, ProjekttitelGetrimmtUndAlsAenderung)
{
    ErzeugeFenster();
    TFrmTitel* t = FrmTitel();
    t->show();
    EXPECT_EQ(t->Label10->text().toStdString(), "Datei:  noname.qsk");
    EXPECT_EQ(t->Label11->text().toStdString(), "Status :  kein Dateiname");
    EXPECT_EQ(t->Anzahl[3]->text().toStdString(), "2");
    t->EditTitel->setText("  Brücke West  ");
    t->BtnOKClick();
    EXPECT_EQ(Systemtitel, "Brücke West");
    EXPECT_EQ(AenderungsStatus, 3);
    EXPECT_EQ(UndoZaehler, 1);
    QAction* zurueck = GraphEingabe()->Aktion("BtnRueckgaengig");
    EXPECT_TRUE(zurueck->isEnabled());
    EXPECT_EQ(zurueck->toolTip().toStdString(), "1 x Rückgängig");
    // OK without editing is a change as well.
    t->show();
    t->BtnOKClick();
    EXPECT_EQ(UndoZaehler, 2);
    EXPECT_EQ(Systemtitel, "Brücke West");
}

// The editor's section fitted into 600 × 400 pixels and drawn on the screen's canvas without point
// crosses and grid, saved among the build's pictures as name.
QImage ZeichneInBild(const char* name)
{
    Einstellungen[EditorPos::Punktkreuze] = 0;
    Einstellungen[EditorPos::RasterSichtbar] = 0;
    QImage bild(600, 400, QImage::Format_RGB32);
    bild.fill(Qt::gray);
    ZoomAlles(600, 400);
    {
        QPainter p(&bild);
        platform::QtCanvas c(p);
        ZeichneQuerschnitt(c);
    }
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/" + name));
    return bild;
}

// Rectangle 0.4 × 0.6 m of concrete with a recess and a steel bar, saved, opened and drawn.
TEST_F(EditorFensterT, QuerschnittsdateiGeoeffnetUndGezeichnet)
{
    ErzeugeFenster();
    TMaterial& beton = BaustoffListe.Add();
    beton.Name = "C30/37";
    beton.Typ = 1;
    beton.EModul = 30000;
    beton.Beton = true;
    TMaterial& stahl = BaustoffListe.Add();
    stahl.Name = "B500";
    stahl.Typ = 1;
    stahl.EModul = 200000;
    BewGrListe[1].MatNr = 1;
    auto punkt = [](double y, double z, double a = 0.0, int g = 0) {
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = z;
        p.Flaeche = a;
        p.BewGr = g;
        return PktListe.Count() - 1;
    };
    auto polygon = [](std::initializer_list<int> e, int mat, int art) {
        TGruppe& g = GruppenListe.Add();
        g.MatNr = mat;
        g.Polygonart = art;
        int n = 0;
        for (int i : e) g.NrPkt[static_cast<std::size_t>(++n)] = i;
        g.NrPkt[0] = n;
        g.Schliessen();
    };
    polygon({punkt(-0.2, -0.3), punkt(0.2, -0.3), punkt(0.2, 0.3), punkt(-0.2, 0.3)}, 0, 1);
    polygon({punkt(-0.05, -0.2), punkt(0.05, -0.2), punkt(0.05, -0.1), punkt(-0.05, -0.1)}, 0, 0);
    const int stab = punkt(0.1, 0.2, 20.0, 1);
    const std::string datei = Ordner() + "Probe.qsk";
    QuerschnittDateiName = datei;
    ASSERT_TRUE(SpeichereQuerschnitt());

    NeuerQuerschnitt();
    QuerschnittDateiName = datei;
    ASSERT_TRUE(OeffneQuerschnitt());
    ASSERT_EQ(PktListe.Count(), 9);
    ASSERT_EQ(GruppenListe.Count(), 2);
    GruppenListe[0].QueMark = true;
    const QImage bild = ZeichneInBild("sektra2_querschnitt.png");

    auto farbe = [&](int x, int y) { return bild.pixel(x, y) & 0xFFFFFF; };
    const TPkt& s = PktListe[stab];
    EXPECT_EQ(farbe(s.yPix, s.zPix), 0x000000u) << "bar";
    EXPECT_EQ(farbe(PixelY(Ansicht, 0.0), PixelZ(Ansicht, -0.15)), 0xFFFFFFu) << "recess";
    EXPECT_EQ(farbe(PixelY(Ansicht, -0.1), PixelZ(Ansicht, 0.0)), 0xC0C0C0u) << "concrete";
    // The selected outline at the right edge (y = −0.2), half way down.
    const int x = PixelY(Ansicht, -0.2), y = PixelZ(Ansicht, 0.1);
    bool rot = false;
    for (int dx = -1; dx <= 1; ++dx) rot = rot || farbe(x + dx, y) == 0xFF0000u;
    EXPECT_TRUE(rot) << "selected outline";
}

// A concrete core refilled with another concrete and a duct in the refill, drawn on the screen's
// canvas: the duct shows blank inside the refill, the refill inside the outline.
TEST_F(EditorFensterT, KanalInDerKernfuellungGezeichnet)
{
    ErzeugeFenster();
    for (const char* name : {"C30/37", "C50/60"}) {
        TMaterial& m = BaustoffListe.Add();
        m.Name = name;
        m.Typ = 1;
        m.EModul = 30000;
        m.Beton = true;
    }
    // The outline and its core of C30/37, the refill and its duct of C50/60, inside first.
    auto quadrat = [](double h, int mat, int art) {
        TGruppe& g = GruppenListe.Add();
        g.MatNr = mat;
        g.Polygonart = art;
        const double y[] = {h, -h, -h, h}, z[] = {h, h, -h, -h};
        for (int k = 0; k < 4; ++k) {
            TPkt& p = PktListe.Add();
            p.yReal = y[k];
            p.zReal = z[k];
            g.NrPkt[static_cast<std::size_t>(k) + 1] = PktListe.Count() - 1;
        }
        g.NrPkt[0] = 4;
        g.Schliessen();
    };
    quadrat(0.06, 1, Polygonarten::Aussparung);
    quadrat(0.15, 1, Polygonarten::Voll);
    quadrat(0.15, 0, Polygonarten::Aussparung);
    quadrat(0.3, 0, Polygonarten::Voll);
    const QImage bild = ZeichneInBild("sektra2_kanal_in_kernfuellung.png");
    auto farbe = [&](double y, double z) { return bild.pixel(PixelY(Ansicht, y), PixelZ(Ansicht, z)) & 0xFFFFFF; };
    // Clear of the axis figure and the centroid's mark at the origin.
    EXPECT_EQ(farbe(-0.03, -0.03), 0xFFFFFFu) << "duct";
    EXPECT_EQ(farbe(-0.1, -0.1), 0xC0C0C0u) << "refill";
    EXPECT_EQ(farbe(-0.22, -0.22), 0xC0C0C0u) << "outline";
}

// The library's text window is the frame program's window class over the library's own texts.
TEST_F(EditorFensterT, TextfensterDerBibliothek)
{
    ErzeugeFenster();
    tavolo::ausgabe::TTextausgabe* t = TextausgabeFenster();
    ASSERT_TRUE(t);
    // The engine's texts arrive there.
    Textausgabe().ShowNewText("Eingabedaten", "Zeile 1");
    ASSERT_EQ(TextListe.Count(), 1);
    EXPECT_EQ(TextListe[0].Titel, "Eingabedaten");
    EXPECT_TRUE(t->isVisible());
    // Slightly larger than the frame program's, with a light-blue title list.
    EXPECT_GT(t->width(), 640);
    EXPECT_GT(t->height(), 480);
    EXPECT_EQ(t->TitelListe()->palette().color(QPalette::Button), QColor(166, 202, 240));
    auto* loeschen = t->findChild<QToolButton*>("BtnDelete");
    ASSERT_TRUE(loeschen);
    EXPECT_EQ(loeschen->toolTip().toStdString(), "Text löschen");
    GraphEingabe()->BtnSpracheClick();
    EXPECT_EQ(loeschen->toolTip().toStdString(), "Delete Text");
    t->close();
}

TEST_F(EditorFensterT, TextDruckenInDerSeitenvorschauDerBibliothek)
{
    ErzeugeFenster();
    tavolo::ausgabe::TTextausgabe* t = TextausgabeFenster();
    tavolo::TPVWDruckFrm* v = PVWDruckFrm();
    ASSERT_TRUE(t && v);
    // The library's language switch reaches the preview with its own English texts.
    GraphEingabe()->BtnSpracheClick();
    EXPECT_EQ(v->findChild<QPushButton*>("BtnZoom")->text().toStdString(), "Zoom Window");
    EXPECT_EQ(v->findChild<QLabel*>("Label4")->text().toStdString(), "Print area");
    GraphEingabe()->BtnSpracheClick();
    EXPECT_EQ(v->findChild<QPushButton*>("BtnZoom")->text().toStdString(), "Zoom Fenster");

    Systemtitel = "Stütze 1";
    Textausgabe().ShowNewText("Eingabedaten", "Punkte\r\n" + std::string(115, 'a') + "\r\n x EPSILON = 1\r\n");
    int seiten = 0, grau = -1;
    double faktor = 0;
    std::string titel;
    QTimer::singleShot(0, [&] {
        QApplication::processEvents();
        seiten = v->Seitenzahl();
        titel = v->windowTitle().toStdString();
        platform::PaintSurface* f = v->Zeichenflaeche();
        grau = qRed(f->Puffer().pixel(0, 0));
        // Ctrl + wheel backward zooms out by 0.55 about the centre.
        const double breite = v->Ansicht().x2 - v->Ansicht().x1;
        testhilfe::MausTreiber(*f).Rad(QPoint(50, 50), -1, Qt::ControlModifier);
        faktor = (v->Ansicht().x2 - v->Ansicht().x1) / breite;
        v->reject();
    });
    t->findChild<QAction*>("mn_Print")->trigger();
    EXPECT_EQ(seiten, 1);
    EXPECT_EQ(titel, "Seitenansicht / Drucken");
    EXPECT_EQ(grau, 128);
    EXPECT_NEAR(faktor, 1.1, 1e-9);
    t->close();
}

TEST_F(EditorFensterT, NichtModalZweimalDasselbeFenster)
{
    ZeigeEditor();
    TGraphEingabe* e = GraphEingabe();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(ModalGeoeffnet);
    e->setWindowState(Qt::WindowMinimized);
    ZeigeEditor();
    EXPECT_EQ(GraphEingabe(), e);
    EXPECT_FALSE(e->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(e->windowState() & Qt::WindowMaximized);
}

TEST_F(EditorFensterT, SchliessenFragtNachAenderungen)
{
    ZeigeEditor();
    TGraphEingabe* e = GraphEingabe();
    const std::string ini = EinstellungsDateiName();
    QuerschnittGeaendert();
    dialoge.Antworte(platform::mrCancel);
    e->close();
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(ini)));
    dialoge.Antworte(platform::mrNo);
    e->close();
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(ini)));
    EXPECT_EQ(dialoge.Protokoll().size(), 2u);
    // A later Sektra shows the same window with its section.
    ZeigeEditor();
    EXPECT_EQ(GraphEingabe(), e);
    EXPECT_EQ(AenderungsStatus, 3);
}

TEST_F(EditorFensterT, F9ZeichnetDenDehnungszustandInsBild)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    ASSERT_TRUE(e);
    e->resize(800, 600);
    e->show();
    // Steel rectangle 0.3 × 0.5 under N and My about its centroid.
    TMaterial& m = BaustoffListe.Add();
    m.Name = "S355";
    m.Typ = 1;
    m.EModul = 210000.0;
    const int erstes = PktListe.Count();
    for (const auto& [y, z] : {std::pair{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}}) {
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = z;
    }
    TGruppe& g = GruppenListe.Add();
    g.MatNr = BaustoffListe.Count() - 1;
    g.NrPkt[0] = 4;
    for (int k = 1; k <= 4; ++k) g.NrPkt[static_cast<std::size_t>(k)] = erstes + k - 1;
    AktLast->N = -500.0;
    AktLast->My = 60.0;
    Einstellungen[EditorPos::LastfallAnzeigen] = 1;
    ZoomAlles(std::max(1, e->Paint1->width()), std::max(1, e->Paint1->height()));

    QAction* f9 = e->Aktion("mn_Dehnungszustand");
    ASSERT_TRUE(f9);
    EXPECT_EQ(f9->shortcut(), QKeySequence(Qt::Key_F9));
    f9->trigger();
    EXPECT_TRUE(dialoge.Protokoll().empty()) << dialoge.Protokoll().back().text;
    EXPECT_TRUE(ErgebnisAktuell);
    EXPECT_EQ(ErgebnisArt, ErgebnisArten::Dehnungszustand);
    // The numeric results window holds the strain state's text; N shows it.
    ASSERT_TRUE(NumErg());
    EXPECT_EQ(NumErg()->Text().rfind("Dehnungszustand für gegebene Schnittgrößen\n", 0), 0u) << NumErg()->Text();
    EXPECT_NE(NumErg()->Text().find("Legende der numerischen Ergebnisse:"), std::string::npos);
    e->Aktion("mn_NumErg")->trigger();
    EXPECT_TRUE(NumErg()->isVisible());

    const QImage bild = e->Grafik();
    QTemporaryDir ziel;
    const QString datei = ziel.path() + "/F9.png";
    ASSERT_TRUE(bild.save(datei, "PNG"));
    const QImage gelesen(datei);
    ASSERT_FALSE(gelesen.isNull());
    // The compression zone of the steel polygon and the purple load overlay are in the picture.
    int druck = 0, last = 0;
    for (int y = 0; y < gelesen.height(); ++y)
        for (int x = 0; x < gelesen.width(); ++x) {
            const QRgb p = gelesen.pixel(x, y);
            if (p == qRgb(80, 80, 255)) ++druck;
            if (p == qRgb(128, 0, 128)) ++last;
        }
    EXPECT_GT(druck, 100);
    EXPECT_GT(last, 10);

    // Ctrl+L deletes the result again.
    e->Aktion("mn_DelErgebnis")->trigger();
    EXPECT_FALSE(ErgebnisVorhanden);
    EXPECT_FALSE(NumErg()->isVisible());
}

TEST_F(EditorFensterT, InteraktivOhneLastMeldetEinmal)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    ASSERT_TRUE(e);
    QAction* inter = e->Aktion("mn_Interaktiv");
    ASSERT_TRUE(inter);
    inter->trigger();   // no polygon, no load: the check fails once and ends the mode
    EXPECT_FALSE(DehnungInteraktiv);
    EXPECT_FALSE(inter->isChecked());
    const auto n = dialoge.Protokoll().size();
    EXPECT_EQ(n, 1u);
    e->Paint1->NeuZeichnen();
    EditorHaken.NeuZeichnen();
    EXPECT_EQ(dialoge.Protokoll().size(), n);
}

TEST_F(EditorFensterT, MauswerkzeugeImZeichenbereich)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    ASSERT_TRUE(e);
    e->resize(800, 600);
    e->show();
    for (const auto& [y, z] : {std::pair{0.0, 0.0}, {0.3, 0.4}, {0.3, 0.0}}) {
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = z;
    }
    Einstellungen[EditorPos::RasterFangen] = 0;
    ZoomAlles(std::max(1, e->Paint1->width()), std::max(1, e->Paint1->height()));
    e->Paint1->NeuZeichnen();
    testhilfe::MausTreiber maus(*e->Paint1);
    auto pix = [](int i) { return QPoint(PktListe[i].yPix, PktListe[i].zPix); };

    // Rubber band around all three points.
    const QPoint links(std::min({pix(0).x(), pix(1).x(), pix(2).x()}) - 10, std::min({pix(0).y(), pix(1).y(), pix(2).y()}) - 10);
    const QPoint rechts(std::max({pix(0).x(), pix(1).x(), pix(2).x()}) + 10, std::max({pix(0).y(), pix(1).y(), pix(2).y()}) + 10);
    maus.Ziehen(links, rechts);
    EXPECT_EQ(SelPunkte.size(), 3u);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);

    // Middle drag pans and returns to the tool.
    Werkzeug = Werkzeuge::Abstand;
    MessAnzahl = 1;
    const double ymax = Ansicht.BereichYMax;
    maus.Ziehen(QPoint(300, 300), QPoint(340, 300), 4, Qt::MiddleButton);
    EXPECT_EQ(Werkzeug, Werkzeuge::Abstand);
    EXPECT_NEAR(Ansicht.BereichYMax, ymax + 40 * Ansicht.MeterProPixelY, 1e-6);
    PixelRechnen();

    // Distance tool: two clicks, one box.
    maus.Druecken(pix(0)).Loslassen(pix(0));
    maus.Bewegen(pix(1));
    maus.Druecken(pix(1)).Loslassen(pix(1));
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_NE(dialoge.Protokoll()[0].text.find("Abstand = 0,5"), std::string::npos);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);

    // Zoom window, then the wheel zooms out again.
    const double mAlt = Ansicht.MeterProPixelY, breiteAlt = Ansicht.BereichYMax - Ansicht.BereichYMin;
    e->Aktion("BtnZoom")->trigger();
    EXPECT_EQ(Werkzeug, Werkzeuge::ZoomFenster);
    maus.Ziehen(QPoint(100, 100), QPoint(300, 250));
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    const double breite = Ansicht.BereichYMax - Ansicht.BereichYMin;
    // The 200 × 150 pixel rectangle fills the window with equal scales.
    EXPECT_GE(breite, 200 * mAlt * 0.99);
    EXPECT_LT(breite, breiteAlt * 0.5);
    maus.Rad(QPoint(200, 200), -1);
    EXPECT_GT(Ansicht.BereichYMax - Ansicht.BereichYMin, breite);
    EXPECT_NE(e->Statustext(0).find("Abs = ("), std::string::npos);

    // Right click on a selected triangle: "Punkt einfügen" puts a point into its nearest edge.
    Werkzeug = Werkzeuge::Auswahl;
    TGruppe& g = GruppenListe.Add();
    g.MatNr = -1;
    g.NrPkt[0] = 3;
    g.NrPkt[1] = 0;
    g.NrPkt[2] = 1;
    g.NrPkt[3] = 2;
    g.QueMark = true;
    PixelRechnen();
    const QPoint mitte((pix(1).x() + pix(2).x()) / 2, (pix(1).y() + pix(2).y()) / 2);
    maus.Druecken(mitte, Qt::RightButton).Loslassen(mitte, Qt::RightButton);
    ASSERT_TRUE(e->PopupMenu1);
    QAction* einfuegen = e->Aktion("PM_neuerPunkt");
    ASSERT_TRUE(einfuegen);
    EXPECT_EQ(einfuegen->text().toStdString(), "Punkt einfügen");
    EXPECT_TRUE(einfuegen->isEnabled());
    e->PopupMenu1->hide();
    einfuegen->trigger();
    EXPECT_EQ(g.NrPkt[0], 4);
    EXPECT_EQ(PktListe.Count(), 4);

    // Arrow Left moves the window by a sixteenth of the drawing area; Esc ends a tool.
    const double ymax2 = Ansicht.BereichYMax;
    QKeyEvent pfeil(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(e, &pfeil);
    EXPECT_GT(Ansicht.BereichYMax, ymax2);
    Werkzeug = Werkzeuge::Abstand;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(e, &esc);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
}

} // namespace
} // namespace sektra2::test
