// What an engineer meets beside the section editor: the output windows stay usable while the
// editor runs modally, a new run shows in the open 3-D view, the stress labels of the drawing,
// the number fields and the circle dialog, the geometry warnings. Driven as a user would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <cmath>
#include <fstream>
#include <numbers>

#include "Fensterhilfen.h"
#include "Rechteck30x50.h"
#include "gui/MausTreiber.h"
#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/core/RecordingCanvas.h"
#include "sektra2/analyses/MN3DAnsicht.h"
#include "sektra2/analyses/gui/AnalysenFenster.h"
#include "sektra2/analyses/gui/TMN3D.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tavolo/gui/TMetaFileForm.h"
#include "tavolo/gui/Textausgabe.h"

namespace sektra2::test {
namespace {

// The library's windows over a reinforced 30 × 50 rectangle with scripted message boxes.
class EditorNebenfensterT : public BibliotheksFensterTest {
protected:
    // Builds the model in the global lists from nothing, so a second call replaces the first
    // section. The tests rely on the resulting indices: points 0 to 3 are the corners, 4 and 5 the
    // bars at y = -0.1 and 0.1, material 0 is the concrete and 1 the steel. Pointers or references
    // into the lists from before the call must not be used after it.
    static void Rechteck(double stahlflaeche = 3.14)
    {
        PktListe.Clear();
        GruppenListe.Clear();
        BaustoffListe.Clear();
        auto beton = std::make_unique<TMaterial>(iterquer::Beton17());
        beton->Name = "C";
        beton->EModul = 30000.0;
        BaustoffListe.Add(std::move(beton));
        auto stahl = std::make_unique<TMaterial>(iterquer::Stahl435());
        stahl->Name = "S";
        stahl->EModul = 200000.0;
        BaustoffListe.Add(std::move(stahl));
        auto punkt = [](double y, double z, double a = 0.0, int g = 0) {
            TPkt& p = PktListe.Add();
            p.yReal = y;
            p.zReal = z;
            p.Flaeche = a;
            p.BewGr = g;
        };
        auto g = std::make_unique<TGruppe>();
        g->MatNr = 0;
        int n = 0;
        for (auto [y, z] : {std::pair{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}}) {
            // Count() is read before punkt adds the corner, so it is the index that corner is
            // about to get. Slots start at 1: the first corner gives NrPkt[1] = 0, the fourth
            // NrPkt[4] = 3.
            g->NrPkt[static_cast<std::size_t>(++n)] = PktListe.Count();
            punkt(y, z);
        }
        // Slot 0 holds the number of corners, here 4, and is set before the polygon is closed.
        g->NrPkt[0] = n;
        g->Schliessen();
        GruppenListe.Add(std::move(g));
        // The bars carry group number 1, and this entry ties that group to the steel.
        BewGrListe[1].MatNr = 1;
        for (double y : {-0.1, 0.1}) punkt(y, 0.20, stahlflaeche, 1);
        AktLast->BzgPkt = 3;
        AktLast->My = 80.0;
    }
    // Runs `schritte` once the modal window `name` is shown by `oeffne`.
    static void Modal(const char* name, const std::function<void()>& oeffne, const std::function<void(QWidget&)>& schritte)
    {
        bool gelaufen = false;
        // oeffne blocks until the window closes, so the steps are queued beforehand and run inside
        // the window's own event loop.
        QTimer::singleShot(0, [&] {
            QWidget* w = Fenster(name);
            ASSERT_TRUE(w && w->isVisible());
            schritte(*w);
            gelaufen = true;
            // A failed ASSERT in schritte leaves just that callable, so this close is still
            // reached and oeffne can return. A window already closed by its OK button is left
            // alone.
            if (w->isVisible()) w->close();
        });
        oeffne();
        EXPECT_TRUE(gelaufen) << name;
    }
};

TEST_F(EditorNebenfensterT, AusgabefensterBleibenNebenDemModalenEditorBedienbar)
{
    QWidget gastgeber;   // the host program's window
    gastgeber.setObjectName("Gastgeber");
    gastgeber.show();
    bool gelaufen = false;
    // ZeigeEditorModal blocks as well, so the whole session runs from this timer and has to end
    // with e->close().
    QTimer::singleShot(0, [&] {
        TGraphEingabe* e = GraphEingabe();
        ASSERT_TRUE(e && e->isVisible());
        EXPECT_FALSE(Bedienbar(&gastgeber)) << "the host waits for the editor";
        EXPECT_TRUE(Bedienbar(e));
        Rechteck();
        e->Aktion("BtnZoomAll")->trigger();

        // Interaction surface: numeric results, 3-D view and its panel.
        e->Aktion("Abstndeoptimiert1")->trigger();
        TMN3D* m = MN3D();
        TSteuerungMN* s = SteuerungMN();
        TNumErg* n = NumErg();
        ASSERT_TRUE(m && s && n);
        for (QWidget* w : std::initializer_list<QWidget*>{m, s, n}) EXPECT_TRUE(Bedienbar(w)) << w->objectName().toStdString();
        // The panel lies below the view, clear of the editor's menu bar.
        EXPECT_GT(s->frameGeometry().top(), m->geometry().top());
        // Turned by dragging, zoomed and turning on the panel.
        const double phi = m->Sicht.Phi;
        // The drag goes 60 pixels sideways at constant height, which must change the angle Phi.
        testhilfe::MausTreiber(*m).Ziehen({100, 100}, {160, 100});
        EXPECT_NE(m->Sicht.Phi, phi);
        // The slider counts in tenths: 30 stands for a zoom of 3.0.
        s->ScrollZoom->setValue(30);
        EXPECT_DOUBLE_EQ(m->Sicht.Zoom, 3.0);
        KlickeAuf(s->BtnLeft);
        EXPECT_TRUE(m->Dreht);
        KlickeAuf(s->BtnPause);
        EXPECT_FALSE(m->Dreht);
        // The numeric results scroll.
        QScrollBar* balken = n->ErgAusgabe->verticalScrollBar();
        // Without a range to scroll, the comparison below would pass as 0 == 0.
        ASSERT_GT(balken->maximum(), 0);
        balken->setValue(balken->maximum());
        EXPECT_EQ(balken->value(), balken->maximum());

        // Input data: a text report and the section picture.
        e->Aktion("Eingabedaten1")->trigger();
        tavolo::ausgabe::TTextausgabe* t = TextausgabeFenster();
        // The picture viewer of the utility library (its own copy in the shared library).
        QWidget* bild = nullptr;
        // The viewer is found by its object name among the visible top-level windows, not through
        // an accessor as the report is.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "MetaFileForm") bild = w;
        // An ASSERT would return with the editor still open and the modal call waiting, so this
        // branch records the failure and closes the editor itself.
        if (!t || !bild) {
            ADD_FAILURE() << "report " << (t != nullptr) << " picture " << (bild != nullptr);
            e->close();
            return;
        }
        EXPECT_TRUE(Bedienbar(t));
        EXPECT_TRUE(Bedienbar(bild));

        // Everything side by side on the screen, kept as a picture.
        const QRect schirm = e->screen()->availableGeometry();
        // The view goes to the upper right with its panel directly beneath, the report to the
        // lower left and the picture to the lower right. The events are then processed so that the
        // windows are moved and painted before the screen is saved.
        m->move(schirm.width() / 2, schirm.top() + 40);
        s->move(schirm.width() / 2, m->frameGeometry().bottom() + 2);
        t->setGeometry(schirm.left() + 10, schirm.height() / 2, schirm.width() / 2 - 20, schirm.height() / 2 - 20);
        bild->move(schirm.width() / 2, schirm.height() / 2 + 60);
        QApplication::processEvents();
        EXPECT_TRUE(SpeichereBildschirm({e, t, bild, m, s}, schirm, "sektra2_editor_mit_3d_bericht_bild.png"));

        // Closed by the user: the picture, then "Exit" on the panel closes view and panel.
        bild->close();
        KlickeAuf(s->BtnEsc);
        EXPECT_FALSE(m->isVisible());
        EXPECT_FALSE(s->isVisible());
        t->close();
        EXPECT_FALSE(t->isVisible());
        // Set after the last step, so a session that an ASSERT cut short is reported below.
        gelaufen = true;
        e->close();
    });
    ZeigeEditorModal();
    EXPECT_TRUE(gelaufen);
    // Once the modal run has returned, the flag for created windows must be cleared and the host
    // enabled again.
    EXPECT_FALSE(FensterErzeugt);
    EXPECT_TRUE(gastgeber.isEnabled());
}

// A picture opened from a dialog of the running editor (the material list's "Bild") can be
// scrolled and closed while the dialog is open, and one left open stays usable beside the
// editor once the dialog has closed.
TEST_F(EditorNebenfensterT, BildAusEinemDialogDesModalenEditorsIstBedienbar)
{
    QWidget gastgeber;
    gastgeber.show();
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        TGraphEingabe* e = GraphEingabe();
        ASSERT_TRUE(e && e->isVisible());
        Rechteck();
        // A QPointer turns null when its widget is destroyed, so the check after the dialog shows
        // whether the viewer outlived it.
        QPointer<QWidget> offen;
        // The list runs modally inside the editor's own modal loop. Modal returns once the list
        // has closed, and the steps after it therefore see the editor as the innermost modal
        // window.
        Modal("TAuswahlMat", [] { Formulare().Suche("TAuswahlMat")->ZeigeModal(); }, [&](QWidget& liste) {
            auto* l = liste.findChild<QListWidget*>("MaterialListe");
            ASSERT_TRUE(l && l->count() == 2);
            EXPECT_FALSE(Bedienbar(e)) << "the editor waits for its dialog";
            // The first material's picture is scrolled and closed beside the open list; the second
            // one's is left open on purpose for the checks after the list has closed.
            for (int i : {0, 1}) {
                // Clears the row of the previous pass, so that the button acts on one material.
                l->clearSelection();
                l->item(i)->setSelected(true);
                KlickeAuf(liste.findChild<QPushButton*>("BtnBild"));
                // The picture viewer of the utility library (its own copy in the shared library).
                QWidget* bild = nullptr;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w->objectName() == "MetaFileForm") bild = w;
                ASSERT_TRUE(bild);
                EXPECT_TRUE(Bedienbar(bild));
                EXPECT_TRUE(Bedienbar(&liste));
                if (i == 1) {
                    offen = bild;
                    break;
                }
                // Zoomed in, scrolled to the end, closed with the dialog still open.
                KlickeAuf(bild->findChild<QToolButton*>("BtnZoomIn"));
                auto* balken = bild->findChild<QScrollBar*>("ScrollH");
                ASSERT_TRUE(balken);
                // Zooming in has to make the picture wider than the viewer; otherwise there would
                // be nothing to scroll and the test would prove nothing.
                ASSERT_GT(balken->maximum(), 0);
                balken->setValue(balken->maximum());
                EXPECT_EQ(balken->value(), balken->maximum());
                bild->close();
                QApplication::processEvents();
            }
        });
        ASSERT_TRUE(offen);
        EXPECT_TRUE(Bedienbar(offen)) << "a picture left open does not wait for the closed dialog";
        EXPECT_TRUE(Bedienbar(e));
        // The editor is still modal at this point, so closing its dialog must not free the host.
        EXPECT_FALSE(Bedienbar(&gastgeber));
        offen->close();
        gelaufen = true;
        e->close();
    });
    ZeigeEditorModal();
    EXPECT_TRUE(gelaufen);
}

TEST_F(EditorNebenfensterT, BildAusEinemModalenDialogLiegtVorIhmUndIstBedienbar)
{
    ErzeugeFenster();
    Rechteck();
    Modal("TAuswahlMat", [] { Formulare().Suche("TAuswahlMat")->ZeigeModal(); }, [](QWidget& liste) {
        auto* l = liste.findChild<QListWidget*>("MaterialListe");
        ASSERT_TRUE(l && l->count() == 2);
        l->item(0)->setSelected(true);
        KlickeAuf(liste.findChild<QPushButton*>("BtnBild"));
        QWidget* bild = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "MetaFileForm") bild = w;
        ASSERT_TRUE(bild);
        // Qt keeps a window above its parent and does not let a modal window block its own
        // children, so this parent gives both properties the test is named for.
        EXPECT_EQ(bild->parentWidget(), &liste) << "the picture belongs to the dialog it came from";
        EXPECT_TRUE(Bedienbar(bild));
        bild->close();
    });
}

TEST_F(EditorNebenfensterT, DreiDAnsichtZeigtDenNeuenLauf)
{
    ErzeugeFenster();
    Rechteck(3.14);
    GraphEingabe()->Aktion("AbstndewieDKZ1")->trigger();
    TMN3D* m = MN3D();
    ASSERT_TRUE(m && m->isVisible());
    const auto vorher = m->Modell.AchsenDurchstoss;
    // The view is turned away from its present angle, so a second run that reset it would be
    // noticed.
    const double psi = m->Sicht.Psi + 0.2;
    m->Sicht.Psi = psi;
    // More steel, run again with the view open: the view shows the new surface, kept turned.
    Rechteck(12.0);
    GraphEingabe()->Aktion("AbstndewieDKZ1")->trigger();
    // The expected surface is loaded afresh from the result table. Matching it shows that the view
    // is up to date, and differing from vorher shows that the larger steel area (12.0 instead of
    // 3.14) really changed the result.
    const MN3DModell neu = LadeInteraktionsTabelle(InteraktionsTabelle);
    EXPECT_EQ(m->Modell.AchsenDurchstoss, neu.AchsenDurchstoss);
    EXPECT_NE(m->Modell.AchsenDurchstoss, vorher);
    EXPECT_DOUBLE_EQ(m->Sicht.Psi, psi);
}

TEST_F(EditorNebenfensterT, SpannungsmarkenNachDemDehnungszustand)
{
    ErzeugeFenster();
    // Linear-elastic 0.30 × 0.50 rectangle (E = 30000) with one small bar (E = 200000) at z = 0.2.
    TMaterial beton;
    // Linear laws replace the materials from Rechteck, so that the stresses can be checked by
    // hand.
    beton.Typ = 1;
    beton.Beton = true;
    beton.EModul = 30000.0;
    TMaterial stahl;
    stahl.Typ = 1;
    stahl.EModul = 200000.0;
    Rechteck();
    BaustoffListe[0] = beton;
    BaustoffListe[1] = stahl;
    // Removes the second bar; the first moves to the axis y = 0, so the section stays symmetric.
    // Its height z = 0.2 is kept, where the concrete stress is 8 · 0.2 / 0.25 = 6.4 N/mm². With n
    // = 200000 / 30000 = 6.67 the bar gets 42.67 N/mm².
    PktListe.Delete(5);
    PktListe[4].yReal = 0.0;
    PktListe[4].Flaeche = 0.001;
    AktLast->My = 100.0;   // σ = M / W = 100 / 0.0125 = 8000 kN/m²
    Einstellungen[EditorPos::SpannungenImBild] = 1;
    GraphEingabe()->Aktion("mn_Dehnungszustand")->trigger();
    ASSERT_TRUE(ErgebnisVorhanden) << (dialoge.Texte().empty() ? "" : dialoge.Texte()[0]);
    // The drawing as painted.
    platform::RecordingCanvas c;
    // The recording canvas keeps the drawing commands, so the labels can be read as text and in
    // the order they were drawn.
    ZeichneQuerschnitt(c);
    std::vector<std::string> marken;
    // Texts without the stress unit, such as other captions of the drawing, are left out of the
    // comparison.
    for (const auto& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Text && b.text.find("N/mm²") != std::string::npos) marken.push_back(b.text);
    // Concrete ±8 N/mm² at its edges, the bar n · 6.4 = 42.67 N/mm², with the German comma.
    EXPECT_EQ(marken, (std::vector<std::string>{"8 N/mm²", "-8 N/mm²", "42,67 N/mm²"}));
}

TEST_F(EditorNebenfensterT, ZahlfelderVerweigernFalscheZahlenMitEinerMeldung)
{
    ErzeugeFenster();
    Rechteck();
    const int vorher = GruppenListe.Count();
    Modal("TRechteck", [] { Formulare().Suche("TRechteck")->ZeigeModal(); }, [&](QWidget& d) {
        // Two of the four fields are wrong, the first and the last. One message has to name both,
        // and no polygon may be added.
        d.findChild<QLineEdit*>("Y1_Koord")->setText("4oo");
        d.findChild<QLineEdit*>("Z1_Koord")->setText("0");
        d.findChild<QLineEdit*>("Y2_Koord")->setText("1");
        d.findChild<QLineEdit*>("Z2_Koord")->setText("abc");
        KlickeAuf(d.findChild<QPushButton*>("BtnOK"));
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        EXPECT_EQ(GruppenListe.Count(), vorher);
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        const std::string t = dialoge.Texte()[0];
        EXPECT_EQ(t.rfind("Die Eingabe wurde nicht übernommen:", 0), 0u) << t;
        EXPECT_NE(t.find(": \"4oo\" ist keine Zahl"), std::string::npos) << t;
        EXPECT_NE(t.find(": \"abc\" ist keine Zahl"), std::string::npos) << t;
        EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Fehler);
        // Corrected, with a decimal comma: taken.
        d.findChild<QLineEdit*>("Y1_Koord")->setText("0,5");
        d.findChild<QLineEdit*>("Z2_Koord")->setText("1");
        KlickeAuf(d.findChild<QPushButton*>("BtnOK"));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(GruppenListe.Count(), vorher + 1);
    // The corrected input must not bring up a second message.
    EXPECT_EQ(dialoge.Texte().size(), 1u);
}

TEST_F(EditorNebenfensterT, KreisdialogBautDasFlaechengleichePolygon)
{
    ErzeugeFenster();
    Rechteck();
    const int vorher = GruppenListe.Count();
    Modal("TKreisNeu", [] { Formulare().Suche("TKreisNeu")->ZeigeModal(); }, [&](QWidget& d) {
        auto* flaechengleich = d.findChild<QRadioButton*>("BtnFlaechenGleich");
        auto* einbeschrieben = d.findChild<QRadioButton*>("BtnRadiusGleich");
        ASSERT_TRUE(flaechengleich && einbeschrieben);
        EXPECT_TRUE(flaechengleich->isChecked());
        EXPECT_FALSE(einbeschrieben->isChecked());
        EXPECT_TRUE(d.findChild<QRadioButton*>("WahlQue")->isChecked());
        // The centre y = 2 with radius 0.5 keeps the circle between y = 1.5 and 2.5, clear of the
        // rectangle that ends at 0.15.
        d.findChild<QLineEdit*>("Y_Koord")->setText("2");
        d.findChild<QLineEdit*>("Z_Koord")->setText("0");
        d.findChild<QLineEdit*>("Radius")->setText("0,5");
        d.findChild<QLineEdit*>("AnzPktStr")->setText("16");
        KlickeAuf(d.findChild<QPushButton*>("BtnOK"));
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(GruppenListe.Count(), vorher + 1);
    // Shoelace area of the new polygon: π r².
    const TGruppe& g = GruppenListe[vorher];
    double a = 0.0;
    for (int k = 1; k <= g.AnzahlEcken(); ++k) {
        const TPkt& p = PktListe[g.NrPkt[static_cast<std::size_t>(k)]];
        // The corner after the last is the first: with 16 corners, k = 15 gives 16 and k = 16
        // gives 1.
        const TPkt& q = PktListe[g.NrPkt[static_cast<std::size_t>(k % g.AnzahlEcken() + 1)]];
        a += p.yReal * q.zReal - q.yReal * p.zReal;
    }
    // The sign of the sum depends on the direction of the corners, hence fabs. The target is
    // 0.7854; an inscribed polygon of 16 corners would have 8 · 0.25 · sin(22.5°) = 0.7654, far
    // outside the tolerance.
    EXPECT_NEAR(std::fabs(a) / 2.0, std::numbers::pi * 0.25, 1e-4);
}

TEST_F(EditorNebenfensterT, GeometriewarnungNenntDenStabVorDerRechnung)
{
    ErzeugeFenster();
    Rechteck();
    // The concrete ends at y = 0.15. The index 5 is also the point number the warning has to show.
    PktListe[5].yReal = 0.4;   // the second bar outside the concrete
    GraphEingabe()->Aktion("mn_Dehnungszustand")->trigger();
    ASSERT_FALSE(dialoge.Texte().empty());
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Warnung);
    EXPECT_NE(dialoge.Texte()[0].find("Stab (Punkt Nr. 5, y = 0,4 / z = 0,2) liegt außerhalb aller Polygone."), std::string::npos)
        << dialoge.Texte()[0];
    EXPECT_TRUE(ErgebnisVorhanden) << "the warning does not stop the analysis";
}

TEST_F(EditorNebenfensterT, MisslungenesOeffnenBehaeltDenQuerschnitt)
{
    ErzeugeFenster();
    Rechteck();
    TGraphEingabe* e = GraphEingabe();
    {
        std::ofstream kaputt(Datei("kaputt.qsk"), std::ios::binary);
        kaputt << "kein Querschnitt";
    }
    // Two ways to fail: a file that does not exist and one whose content is not a section.
    for (const std::string& name : {Datei("fehlt.qsk"), Datei("kaputt.qsk")}) {
        auto oeffnen = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Oeffnen);
        oeffnen->Waehle(name);
        e->OpenDlg = std::move(oeffnen);
        // Drops the message of the previous pass, so that exactly one is expected for each file.
        dialoge.Leeren();
        e->Aktion("Oeffnen")->trigger();
        ASSERT_EQ(dialoge.Texte().size(), 1u) << name;
        // Keeps the part after the last slash, so the check does not depend on how the message
        // writes the folder.
        const std::string datei = name.substr(name.rfind('/') + 1);
        EXPECT_NE(dialoge.Texte()[0].find(datei), std::string::npos) << dialoge.Texte()[0];
        // The section, its materials and its name stay.
        EXPECT_EQ(GruppenListe.Count(), 1);
        // Four corners and two bars, as Rechteck made them.
        EXPECT_EQ(PktListe.Count(), 6);
        ASSERT_EQ(BaustoffListe.Count(), 2);
        EXPECT_EQ(BaustoffListe[0].Name, "C");
        EXPECT_EQ(QuerschnittDateiName, "noname.qsk");
    }
}

TEST_F(EditorNebenfensterT, NeuLadenNurFuerEinenAusSeinerDateiGelesenenQuerschnitt)
{
    ErzeugeFenster();
    Rechteck();
    TGraphEingabe* e = GraphEingabe();
    auto speichern = std::make_unique<platform::ScriptedDateiDialog>();
    speichern->Waehle(Datei("balken.qsk"));
    e->SaveDlg = std::move(speichern);
    e->Aktion("SpeichernAls")->trigger();
    // Saving gives the section a file and clears the change status; without that the next change
    // would not show what enables reloading.
    ASSERT_EQ(AenderungsStatus, 0);
    QuerschnittGeaendert();
    // The switches are refreshed explicitly before each look at the button's state.
    e->ZeigeSchalter();
    EXPECT_TRUE(e->Aktion("BtnReload")->isEnabled());
    // A new section (the change not saved): nothing to reload.
    dialoge.Antworte(platform::mrNo);
    // The section has an unsaved change, so the answer No is queued before the action asks.
    e->Aktion("mn_Neu")->trigger();
    EXPECT_EQ(QuerschnittDateiName, "noname.qsk");
    e->ZeigeSchalter();
    EXPECT_FALSE(e->Aktion("BtnReload")->isEnabled());
    // A change alone must not enable reloading while the section has no file.
    QuerschnittGeaendert();
    e->ZeigeSchalter();
    EXPECT_FALSE(e->Aktion("BtnReload")->isEnabled());
    dialoge.Leeren();
    e->Aktion("BtnReload")->trigger();   // reached by its key all the same: does nothing
    EXPECT_TRUE(dialoge.Texte().empty());
}

TEST_F(EditorNebenfensterT, HilfemenueBeginntMitDenHilfethemen)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    QMenu* hilfe = nullptr;
    // The menu is found by its object name, which does not depend on the caption's language.
    for (QAction* m : e->menuBar()->actions())
        if (m->objectName() == "Hilfe1") hilfe = m->menu();
    ASSERT_TRUE(hilfe);
    // Guards the access to entries 0 and 1 below.
    ASSERT_GE(hilfe->actions().size(), 2);
    EXPECT_EQ(hilfe->actions()[0]->objectName().toStdString(), "Hilfethemen1");
    EXPECT_EQ(hilfe->actions()[0]->text().toStdString(), "&Hilfethemen");
    EXPECT_EQ(hilfe->actions()[1]->objectName().toStdString(), "mn_Info");
}

TEST_F(EditorNebenfensterT, WerkzeugleisteMitSymbolenPasstInsFenster)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    QString deutsch;
    for (const bool englisch : {false, true}) {
        if (englisch) WechsleSprache();
        // A maximised window would not keep the size set next.
        e->setWindowState(Qt::WindowNoState);
        e->resize(872, 422);   // the design size
        e->show();
        QApplication::processEvents();
        int knoepfe = 0;
        for (QAction* a : e->ButtonLeiste->actions()) {
            // Separators, hidden actions and those without a name have no button to check.
            if (a->isSeparator() || !a->isVisible() || a->objectName().isEmpty()) continue;
            const std::string name = a->objectName().toStdString();
            // The language button is exempt from the icon check but still needs a tooltip.
            if (name != "BtnSprache") {
                EXPECT_FALSE(a->icon().isNull()) << name;
            }
            EXPECT_FALSE(a->toolTip().isEmpty()) << name;
            QWidget* w = e->ButtonLeiste->widgetForAction(a);
            ASSERT_TRUE(w) << name;
            EXPECT_TRUE(w->isVisible()) << name << " lies behind the extension button";
            ++knoepfe;
        }
        // Guards against a loop that passes because it skipped nearly everything.
        EXPECT_GT(knoepfe, 20);
        EXPECT_TRUE(e->ComboLF->isVisible());
        EXPECT_GE(e->ComboLF->width(), 50);
        // The caption, in the window's language, is the button's tooltip.
        if (!englisch) deutsch = e->Aktion("BtnRechteck")->toolTip();
        else EXPECT_NE(e->Aktion("BtnRechteck")->toolTip(), deutsch);
        if (englisch) {
            QDir().mkpath(ARTEFAKTE);
            EXPECT_TRUE(e->ButtonLeiste->grab().save(QString(ARTEFAKTE) + "/sektra2_werkzeugleiste.png"));
        }
        // Hidden so that the next pass shows the window again with the captions of the other
        // language.
        e->hide();
    }
}

} // namespace
} // namespace sektra2::test
