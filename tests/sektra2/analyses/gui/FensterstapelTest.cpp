// Which window lies in front of which beside the section editor: the output windows of an
// analysis stay in front of the (maximised) editor, also after the first click into its drawing;
// the editor's tool windows never stay above everything, so its modal dialogs and message boxes
// lie above them. Driven as a user would, each window's frame inside the screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <set>

#include "Fensterhilfen.h"
#include "Rechteck30x50.h"
#include "gui/MausTreiber.h"
#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "sektra2/analyses/gui/AnalysenFenster.h"
#include "sektra2/analyses/gui/Interaktionslinienfenster.h"
#include "sektra2/analyses/gui/TMN3D.h"
#include "sektra2/analyses/gui/TMkLinie.h"
#include "sektra2/analyses/gui/TSpannung3D.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tavolo/gui/Textausgabe.h"

namespace sektra2::test {
namespace {

// The window the window manager keeps `w` in front of (its transient parent), as a widget.
QWidget* LiegtVor(const QWidget* w)
{
    const QWindow* h = w->window()->windowHandle();
    const QWindow* t = h ? h->transientParent() : nullptr;
    for (QWidget* k : QApplication::topLevelWidgets())
        if (t && k->windowHandle() == t) return k;
    return nullptr;
}

bool ImmerObenAuf(const QWidget* w) { return w->windowFlags() & Qt::WindowStaysOnTopHint; }

// What the window manager reads of a window of the editor: the editor's window as transient
// parent, and a window type for which Qt's X11 back end writes that hint (dialog or tool).
::testing::AssertionResult FensterDes(const QWidget* w, const QWidget* editor)
{
    const QWindow* h = w->window()->windowHandle();
    if (!h || !editor->windowHandle() || h->transientParent() != editor->windowHandle())
        return ::testing::AssertionFailure() << "not transient for the editor";
    if (h->type() != Qt::Tool && h->type() != Qt::Dialog)
        return ::testing::AssertionFailure() << "window type " << int(h->type()) << ": no hint for the window manager";
    return ::testing::AssertionSuccess();
}

// The frame (title bar and border) inside the screen's available area; a frame wider than the
// area starts at its left edge.
bool RahmenImBereich(const QWidget& w)
{
    const QRect b = platform::VerfuegbarerBereich(w), r = platform::Rahmen(w);
    if (r.width() > b.width()) return r.left() == b.left() && r.top() >= b.top() && r.bottom() <= b.bottom();
    return b.contains(r);
}

std::set<QWidget*> SichtbareFenster()
{
    std::set<QWidget*> s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) s.insert(w);
    return s;
}

class FensterstapelT : public BibliotheksFensterTest {
protected:
    static void Querschnitt()
    {
        iterquer::Baue30x50(EditorQuerschnitt);
        BewGrListe[1].MatNr = BaustoffListe.Count() - 1;   // the new section's group 1 holds the bars
        AktLast->BzgPkt = 3;
        AktLast->My = 80.0;
        GraphEingabe()->Aktion("BtnZoomAll")->trigger();
    }
    // The menu command opens the modal dialog `name`; `schritte` works it once it is shown.
    void Dialog(const char* befehl, const char* name, const std::function<void(QWidget&)>& schritte)
    {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            QWidget* d = Fenster(name);
            ASSERT_TRUE(d && d->isVisible()) << name;
            schritte(*d);
            gelaufen = true;
            if (d->isVisible()) d->close();
        });
        GraphEingabe()->Aktion(befehl)->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(gelaufen) << name;
        EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte()[0];
    }
    // OK in each analysis dialog: every window it opened lies in front of the editor, usable,
    // its frame inside the screen, and stays so after a click into the drawing.
    void AusgabenVorDemEditor(std::vector<QPointer<QWidget>>& alle)
    {
        TGraphEingabe* e = GraphEingabe();
        struct Fall {
            const char* befehl;
            const char* dialog;
            const char* knopf;
        };
        for (const Fall& f : {Fall{"mn_MkLinie", "TMkLinie", "BtnOK"}, Fall{"mn_MkLinie", "TMkLinie", "BtnOK2"},
                              Fall{"mn_MNLinie", "TMNLinieFrm", "BtnOK"}, Fall{"mn_MyMzLinie", "TMyMzLinieFrm", "BtnOK"}}) {
            const std::set<QWidget*> vorher = SichtbareFenster();
            Dialog(f.befehl, f.dialog, [&](QWidget& d) {
                EXPECT_EQ(LiegtVor(&d), e) << f.dialog << ": the dialog is shown over the editor";
                KlickeAuf(d.findChild<QPushButton*>(f.knopf));
            });
            std::vector<QWidget*> neu;
            for (QWidget* w : SichtbareFenster())
                if (!vorher.count(w)) neu.push_back(w);
            ASSERT_FALSE(neu.empty()) << f.dialog << " " << f.knopf << ": no window opened";
            testhilfe::MausTreiber(*e->Paint1).Druecken({50, 50}).Loslassen({50, 50});
            QApplication::processEvents();
            for (QWidget* w : neu) {
                const std::string n = std::string(f.dialog) + " " + f.knopf + " -> " + w->objectName().toStdString();
                EXPECT_TRUE(w->isVisible()) << n;
                EXPECT_EQ(LiegtVor(w), e) << n;
                EXPECT_FALSE(ImmerObenAuf(w)) << n;
                EXPECT_TRUE(Bedienbar(w)) << n;
                EXPECT_TRUE(RahmenImBereich(*w)) << n;
                alle.emplace_back(w);
            }
        }
    }
};

// Every output window of the editor is a window of the editor for the window manager: the
// charts and reports of M-κ, M-N and My-Mz, the M-κ-N net, "Detailed numerical results", the 3-D
// interaction view with its panel and the numeric results; so after a click into the editor they
// stay in front of it, their frames inside the screen.
TEST_F(FensterstapelT, JedesAusgabefensterIstEinFensterDesEditors)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    e->showMaximized();
    Querschnitt();
    const std::set<QWidget*> vorher = SichtbareFenster();
    e->Aktion("Abstndeoptimiert1")->trigger();
    struct Fall {
        const char* befehl;
        const char* dialog;
        const char* knopf;
        const char* schalter;
    };
    for (const Fall& f : {Fall{"mn_MkLinie", "TMkLinie", "BtnOK", nullptr}, Fall{"mn_MkLinie", "TMkLinie", "BtnOK2", "Check3D"},
                          Fall{"mn_MNLinie", "TMNLinieFrm", "BtnOK", nullptr},
                          Fall{"mn_MyMzLinie", "TMyMzLinieFrm", "BtnOK", nullptr}})
        Dialog(f.befehl, f.dialog, [&](QWidget& d) {
            if (f.schalter) KlickeAuf(d.findChild<QRadioButton*>(f.schalter));
            KlickeAuf(d.findChild<QPushButton*>(f.knopf));
        });
    e->Aktion("mn_NumErgDetail")->trigger();
    std::vector<QPointer<QWidget>> neu;
    for (QWidget* w : SichtbareFenster())
        if (!vorher.count(w)) neu.emplace_back(w);
    std::set<std::string> namen;
    for (const auto& w : neu) namen.insert(w->objectName().toStdString());
    for (const char* n : {"MetaFileForm", "Textausgabe", "TVireoForm", "MN3D", "SteuerungMN", "NumErg"})
        EXPECT_TRUE(namen.count(n)) << n << " was not opened";
    testhilfe::MausTreiber(*e->Paint1).Druecken({50, 50}).Loslassen({50, 50});
    QApplication::processEvents();
    for (const auto& w : neu) {
        ASSERT_TRUE(w);
        const std::string n = w->objectName().toStdString();
        EXPECT_TRUE(w->isVisible()) << n;
        EXPECT_TRUE(FensterDes(w, e)) << n;
        EXPECT_FALSE(ImmerObenAuf(w)) << n;
        EXPECT_TRUE(RahmenImBereich(*w)) << n;
    }
    for (const auto& w : neu)
        if (w) w->close();
}

// The BMP button of the 3-D panel: after the save dialog the view is still a window of the
// editor (the editor, owner of the dialog, does not come over it), the file written.
TEST_F(FensterstapelT, BMPDesPanelsLaesstDieAnsichtVorDemEditor)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    e->showMaximized();
    Querschnitt();
    e->Aktion("Abstndeoptimiert1")->trigger();
    QWidget* panel = SteuerungMN();
    ASSERT_TRUE(MN3D() && MN3D()->isVisible() && panel && panel->isVisible());
    QTemporaryDir ziel;
    const std::string datei = ziel.path().toStdString() + "/interaktion.bmp";
    auto dlg = std::make_unique<platform::ScriptedDateiDialog>();
    dlg->Waehle(datei);
    e->SaveDialogBMP = std::move(dlg);
    KlickeAuf(panel->findChild<QToolButton*>("BtnBMP"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(datei)));
    EXPECT_EQ(dialoge.Texte().size(), 1u);
    for (QWidget* w : {static_cast<QWidget*>(MN3D()), panel}) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(FensterDes(w, e)) << w->objectName().toStdString();
        EXPECT_TRUE(RahmenImBereich(*w)) << w->objectName().toStdString();
    }
    MN3D()->close();
    panel->close();
}

// Standalone editor, maximised: chart and text report of every analysis dialog in front of it;
// the picture of the editor with a chart in front of it is kept.
TEST_F(FensterstapelT, AusgabenDerAnalysedialogeVorDemMaximiertenEditor)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    e->showMaximized();
    Querschnitt();
    std::vector<QPointer<QWidget>> ausgaben;
    AusgabenVorDemEditor(ausgaben);
    bool bericht = false;
    const QWidget* textfenster = TextausgabeFenster();
    for (const auto& w : ausgaben) bericht = bericht || (w && w.data() == textfenster);
    EXPECT_TRUE(bericht) << "a text report was opened";

    // The editor with the first chart in front of it, as the screen shows them.
    QWidget* kurve = nullptr;
    for (const auto& w : ausgaben)
        if (w && w->objectName() == "MetaFileForm" && !kurve) kurve = w;
    ASSERT_TRUE(kurve);
    const QRect schirm = e->screen()->availableGeometry();
    kurve->move(schirm.left() + schirm.width() / 4, schirm.top() + schirm.height() / 5);
    QApplication::processEvents();
    EXPECT_TRUE(SpeichereBildschirm({e, kurve}, schirm, "sektra2_editor_mit_kurve_davor.png"));
    for (const auto& w : ausgaben)
        if (w) w->close();
}

// The editor opened modally by its host: the same windows pass to the editor when the dialog
// closes, in front of it and usable beside it.
TEST_F(FensterstapelT, AusgabenVorDemModalenEditor)
{
    QWidget gastgeber;
    gastgeber.show();
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        TGraphEingabe* e = GraphEingabe();
        ASSERT_TRUE(e && e->isVisible());
        e->showMaximized();
        Querschnitt();
        std::vector<QPointer<QWidget>> ausgaben;
        AusgabenVorDemEditor(ausgaben);
        for (const auto& w : ausgaben)
            if (w) w->close();
        gelaufen = true;
        e->close();
    });
    ZeigeEditorModal();
    EXPECT_TRUE(gelaufen);
}

// "Stay always on top" of the numeric results, ticked off and on again, in the editor opened by
// its host (modal) and in the standalone editor: off, a plain window the window manager keeps in
// front of nothing (no tool or dialog type, in the standalone editor no owner at all), still
// usable beside the modal editor; on, a window of the editor again. Shown all the while.
TEST_F(FensterstapelT, NumerischeErgebnisseOhneVordergrund)
{
    auto pruefe = [](TGraphEingabe* e, bool modal) {
        e->Aktion("mn_NumErg")->trigger();
        TNumErg* n = NumErg();
        ASSERT_TRUE(n && n->isVisible());
        ASSERT_TRUE(n->mn_Vordergrund->isChecked());
        EXPECT_TRUE(FensterDes(n, e));
        n->mn_Vordergrund->trigger();
        EXPECT_FALSE(n->mn_Vordergrund->isChecked());
        EXPECT_TRUE(n->isVisible());
        EXPECT_EQ(n->windowHandle()->type(), Qt::Window);
        EXPECT_FALSE(FensterDes(n, e));
        EXPECT_FALSE(ImmerObenAuf(n));
        EXPECT_EQ(LiegtVor(n), modal ? e : nullptr);
        EXPECT_TRUE(Bedienbar(n));
        testhilfe::MausTreiber(*e->Paint1).Druecken({50, 50}).Loslassen({50, 50});
        QApplication::processEvents();
        EXPECT_TRUE(n->isVisible());
        EXPECT_EQ(n->windowHandle()->type(), Qt::Window);
        n->mn_Vordergrund->trigger();
        EXPECT_TRUE(n->mn_Vordergrund->isChecked());
        EXPECT_TRUE(n->isVisible());
        EXPECT_TRUE(FensterDes(n, e));
        EXPECT_FALSE(ImmerObenAuf(n));
        EXPECT_TRUE(Bedienbar(n));
        // Hidden meanwhile: shown again as it was left.
        n->mn_Vordergrund->trigger();
        n->hide();
        n->show();
        EXPECT_EQ(n->windowHandle()->type(), Qt::Window);
        EXPECT_EQ(LiegtVor(n), modal ? e : nullptr);
        EXPECT_TRUE(Bedienbar(n));
        n->mn_Vordergrund->trigger();
        EXPECT_TRUE(FensterDes(n, e));
        n->close();
    };
    QWidget gastgeber;
    gastgeber.show();
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        TGraphEingabe* e = GraphEingabe();
        ASSERT_TRUE(e && e->isVisible());
        e->showMaximized();
        Querschnitt();
        pruefe(e, true);
        gelaufen = true;
        e->close();
    });
    ZeigeEditorModal();
    EXPECT_TRUE(gelaufen);

    ErzeugeFenster();
    ModalGeoeffnet = false;   // as the standalone start (Sektra) sets it
    TGraphEingabe* e = GraphEingabe();
    e->showMaximized();
    Querschnitt();
    pruefe(e, false);
}

// A picture opened with "Bild" from the material list stays in front of the maximised editor
// once the list closes, its title bar on the screen.
TEST_F(FensterstapelT, BildAusDerMateriallisteBleibtVorDemEditor)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    e->showMaximized();
    Querschnitt();
    QPointer<QWidget> bild;
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        QWidget* liste = Fenster("TAuswahlMat");
        ASSERT_TRUE(liste && liste->isVisible());
        EXPECT_EQ(LiegtVor(liste), e);
        auto* l = liste->findChild<QListWidget*>("MaterialListe");
        ASSERT_TRUE(l && l->count() == 2);
        l->item(0)->setSelected(true);
        KlickeAuf(liste->findChild<QPushButton*>("BtnBild"));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "MetaFileForm") bild = w;
        ASSERT_TRUE(bild);
        // Dragged up to the screen's top edge: its title bar above the screen.
        bild->setGeometry(QRect(QPoint(bild->geometry().left(), platform::VerfuegbarerBereich(*bild).top()), bild->size()));
        gelaufen = true;
        liste->close();
    });
    Formulare().Suche("TAuswahlMat")->ZeigeModal();
    ASSERT_TRUE(gelaufen);
    ASSERT_TRUE(bild);
    EXPECT_TRUE(bild->isVisible());
    EXPECT_EQ(LiegtVor(bild), e);
    EXPECT_TRUE(FensterDes(bild, e));
    EXPECT_TRUE(Bedienbar(bild));
    EXPECT_TRUE(RahmenImBereich(*bild));
    EXPECT_GE(platform::Rahmen(*bild).top(), platform::VerfuegbarerBereich(*bild).top());
    testhilfe::MausTreiber(*e->Paint1).Druecken({50, 50}).Loslassen({50, 50});
    EXPECT_EQ(LiegtVor(bild), e) << "still in front after a click into the drawing";
    bild->close();
}

// The 3-D views, their panels and the numeric results are windows of the editor, not windows
// above everything: a modal dialog opened from the editor and a message box lie above them.
TEST_F(FensterstapelT, WerkzeugfensterUnterDenDialogenDesEditors)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    e->showMaximized();
    Querschnitt();
    e->Aktion("Abstndeoptimiert1")->trigger();
    e->Aktion("mn_Dehnungszustand")->trigger();
    e->Aktion("mn_Dehnung3D")->trigger();
    std::vector<QWidget*> werkzeuge{MN3D(), SteuerungMN(), NumErg(), Spannung3D(), Steuerung3D()};
    for (QWidget* w : werkzeuge) {
        ASSERT_TRUE(w && w->isVisible());
        const std::string n = w->objectName().toStdString();
        EXPECT_FALSE(ImmerObenAuf(w)) << n;
        EXPECT_EQ(LiegtVor(w), e) << n;
        EXPECT_TRUE(RahmenImBereich(*w)) << n;
    }
    // "Stay always on top" of the numeric results: in front of the editor, never above all.
    TNumErg* n = NumErg();
    n->mn_Vordergrund->setChecked(false);
    EXPECT_EQ(LiegtVor(n), nullptr);
    n->mn_Vordergrund->setChecked(true);
    EXPECT_FALSE(ImmerObenAuf(n));
    EXPECT_EQ(LiegtVor(n), e);

    // The M-κ dialog over them: shown over the editor, the only window the user can reach.
    Dialog("mn_MkLinie", "TMkLinie", [&](QWidget& d) {
        EXPECT_EQ(LiegtVor(&d), e);
        EXPECT_TRUE(Bedienbar(&d));
        EXPECT_TRUE(RahmenImBereich(d));
        for (QWidget* w : werkzeuge) EXPECT_FALSE(Bedienbar(w)) << w->objectName().toStdString();
    });
    for (QWidget* w : werkzeuge) w->close();
}

} // namespace
} // namespace sektra2::test
