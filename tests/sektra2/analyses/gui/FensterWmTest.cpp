// The section editor's windows as the window manager shows them (openbox on a virtual X server):
// every chart of an analysis mapped, its frame on the screen below the editor's menu and tool
// bars, owned by the editor; the numerical results mapped while their stay-on-top tick changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Fensterhilfen.h"
#include "Rechteck30x50.h"
#include "gui/XFenster.h"
#include "platform/qt/Rueckzug.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2::test {
namespace {

using testhilfe::WarteBis;
using testhilfe::XFenster;

std::set<QWidget*> SichtbareFenster()
{
    std::set<QWidget*> s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) s.insert(w);
    return s;
}

class FensterWm : public BibliotheksFensterTest {
protected:
    void SetUp() override
    {
        BibliotheksFensterTest::SetUp();
        ASSERT_TRUE(x.Verbunden()) << "no X server";
        ASSERT_TRUE(x.FenstermanagerLaeuft()) << "no window manager";
    }
    // The editor maximised and mapped, with the 30 x 50 section under a moment.
    TGraphEingabe& Editor()
    {
        ErzeugeFenster();
        TGraphEingabe* e = GraphEingabe();
        e->showMaximized();
        iterquer::Baue30x50(EditorQuerschnitt);
        BewGrListe[1].MatNr = BaustoffListe.Count() - 1;
        AktLast->BzgPkt = 3;
        AktLast->My = 80.0;
        e->Aktion("BtnZoomAll")->trigger();
        EXPECT_TRUE(WarteBis([&] { return x.MaximiertUndGemeldet(*e); }));
        return *e;
    }
    // The menu command opens the modal dialog `name`; once the window manager shows it, the
    // user clicks `knopf`.
    void Dialog(TGraphEingabe& e, const char* befehl, const char* name, const char* knopf)
    {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            QWidget* d = Fenster(name);
            ASSERT_TRUE(d && d->isVisible()) << name;
            EXPECT_TRUE(WarteBis([&] { return x.Sichtbar(XFenster(*d)); })) << name << " is not shown";
            KlickeAuf(d->findChild<QPushButton*>(knopf));
            gelaufen = true;
            if (d->isVisible()) d->close();
        });
        e.Aktion(befehl)->trigger();
        EXPECT_TRUE(gelaufen) << name;
        EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte()[0];
    }

    bool Gezeigt(const QWidget& w) const { return x.Sichtbar(XFenster(w)); }
    // The window's frame, as the window manager has it, inside the screen and below the editor's
    // menu and tool bars.
    ::testing::AssertionResult UnterDenLeisten(const QWidget& w, const TGraphEingabe& e) const
    {
        const int leisten = e.centralWidget()->mapToGlobal(QPoint(0, 0)).y();
        // Once framed, a window placed by an estimated frame is placed again by its real one.
        WarteBis([&] {
            const QRect r = x.Rahmen(XFenster(w));
            return x.Bildschirm().contains(r) && r.top() >= leisten;
        }, 5000);
        const QRect r = x.Rahmen(XFenster(w));
        if (!x.Bildschirm().contains(r))
            return ::testing::AssertionFailure() << "frame at " << r.left() << ", " << r.top() << " off the screen";
        if (r.top() < leisten) return ::testing::AssertionFailure() << "frame top " << r.top() << " above the bars' end " << leisten;
        return ::testing::AssertionSuccess();
    }
    // Owned by the editor for the window manager, and in front of it once the editor is raised
    // and activated (as a click into its drawing does).
    ::testing::AssertionResult VorDemEditor(const QWidget& w, TGraphEingabe& e) const
    {
        if (x.TransientFuer(XFenster(w)) != XFenster(e)) return ::testing::AssertionFailure() << "not transient for the editor";
        e.raise();
        e.activateWindow();
        if (!WarteBis([&] { return x.Ueber(XFenster(w), XFenster(e)); }, 5000))
            return ::testing::AssertionFailure() << "behind the editor";
        return ::testing::AssertionSuccess();
    }

    testhilfe::XSicht x;
};

// M-κ, M-N and My-Mz one after the other, each dialog closed by its OK as a user closes it, 50
// times: every chart the program shows is mapped and viewable, transient for the editor.
TEST_F(FensterWm, JedeKurveWirdGezeigt)
{
    TGraphEingabe& e = Editor();
    struct Fall {
        const char* befehl;
        const char* dialog;
    };
    const Fall faelle[] = {{"mn_MkLinie", "TMkLinie"}, {"mn_MNLinie", "TMNLinieFrm"}, {"mn_MyMzLinie", "TMyMzLinieFrm"}};
    int kurven = 0, ungezeigt = 0;
    for (int runde = 0; runde < 50; ++runde) {
        std::vector<QPointer<QWidget>> neu;
        for (const Fall& f : faelle) {
            const std::set<QWidget*> vorher = SichtbareFenster();
            Dialog(e, f.befehl, f.dialog, "BtnOK");
            for (QWidget* w : SichtbareFenster())
                if (!vorher.count(w)) neu.emplace_back(w);
        }
        for (const auto& w : neu) {
            if (!w || w->objectName() != "MetaFileForm") continue;
            ++kurven;
            const bool gezeigt = WarteBis([&] { return w && x.Sichtbar(XFenster(*w)); }, 5000);
            if (!gezeigt) ++ungezeigt;
            EXPECT_TRUE(gezeigt) << "round " << runde << ": " << w->windowTitle().toStdString() << " not mapped";
            EXPECT_EQ(x.TransientFuer(XFenster(*w)), XFenster(e)) << "round " << runde;
        }
        for (const auto& w : neu)
            if (w) w->close();
    }
    EXPECT_EQ(kurven, 150);
    EXPECT_EQ(ungezeigt, 0);
}

// The charts and report of M-κ and the input data with its picture open below the editor's menu
// and tool bars.
TEST_F(FensterWm, AusgabenUnterDenLeisten)
{
    TGraphEingabe& e = Editor();
    const std::set<QWidget*> vorher = SichtbareFenster();
    Dialog(e, "mn_MkLinie", "TMkLinie", "BtnOK");
    e.Aktion("Eingabedaten1")->trigger();
    std::vector<QPointer<QWidget>> neu;
    for (QWidget* w : SichtbareFenster())
        if (!vorher.count(w)) neu.emplace_back(w);
    std::multiset<std::string> namen;
    for (const auto& w : neu) namen.insert(w->objectName().toStdString());
    EXPECT_GE(namen.count("MetaFileForm"), 2u) << "the chart and the input-data picture";
    EXPECT_EQ(namen.count("Textausgabe"), 1u) << "the report";
    for (const auto& w : neu) {
        ASSERT_TRUE(w);
        const std::string n = w->objectName().toStdString() + " " + w->windowTitle().toStdString();
        EXPECT_TRUE(WarteBis([&] { return Gezeigt(*w); })) << n;
        EXPECT_TRUE(UnterDenLeisten(*w, e)) << n;
    }
    for (const auto& w : neu)
        if (w) w->close();
}

// Data input > Materials > select > Picture, then the list closed: the picture stays on the
// screen below the editor's bars and in front of the editor.
TEST_F(FensterWm, MaterialbildBleibtImBildschirmVorDemEditor)
{
    TGraphEingabe& e = Editor();
    QPointer<QWidget> bild;
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        QWidget* liste = Fenster("TAuswahlMat");
        ASSERT_TRUE(liste && liste->isVisible());
        ASSERT_TRUE(WarteBis([&] { return Gezeigt(*liste); }));
        auto* l = liste->findChild<QListWidget*>("MaterialListe");
        ASSERT_TRUE(l && l->count() > 0);
        l->item(0)->setSelected(true);
        KlickeAuf(liste->findChild<QPushButton*>("BtnBild"));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "MetaFileForm") bild = w;
        ASSERT_TRUE(bild);
        EXPECT_TRUE(WarteBis([&] { return bild && Gezeigt(*bild); }));
        EXPECT_TRUE(UnterDenLeisten(*bild, e)) << "over the list";
        gelaufen = true;
        KlickeAuf(liste->findChild<QPushButton*>("BtnClose"));
    });
    Formulare().Suche("TAuswahlMat")->ZeigeModal();
    ASSERT_TRUE(gelaufen);
    ASSERT_TRUE(bild);
    ASSERT_TRUE(WarteBis([&] { return bild && Gezeigt(*bild); }));
    EXPECT_TRUE(UnterDenLeisten(*bild, e));
    EXPECT_TRUE(VorDemEditor(*bild, e));
    EXPECT_TRUE(UnterDenLeisten(*bild, e)) << "after a click into the editor";
    bild->close();
}

// Numerical Results shown, "Stay always on top" unticked and ticked again ten times beside the
// standalone and the modal editor: the window stays mapped and viewable throughout; unticked it
// names no owner to the window manager (a plain window the editor may cover), ticked the editor,
// and it is kept in front of the editor.
TEST_F(FensterWm, NumerischeErgebnisseBleibenBeimVordergrundwechselGezeigt)
{
    auto pruefe = [&](TGraphEingabe& e) {
        e.Aktion("mn_NumErg")->trigger();
        TNumErg* n = NumErg();
        ASSERT_TRUE(n && n->isVisible());
        ASSERT_TRUE(n->mn_Vordergrund->isChecked());
        ASSERT_TRUE(WarteBis([&] { return Gezeigt(*n); }));
        const std::uint32_t fenster = XFenster(*n), editor = XFenster(e);
        EXPECT_EQ(x.TransientFuer(fenster), editor);
        for (int runde = 0; runde < 10; ++runde) {
            n->mn_Vordergrund->trigger();
            ASSERT_FALSE(n->mn_Vordergrund->isChecked());
            EXPECT_TRUE(WarteBis([&] { return x.TransientFuer(fenster) == 0; }, 5000)) << "round " << runde << ": still owned";
            EXPECT_TRUE(Gezeigt(*n)) << "round " << runde << ": unmapped when unticked";
            EXPECT_EQ(XFenster(*n), fenster) << "round " << runde << ": a new native window";
            EXPECT_TRUE(Bedienbar(n)) << "round " << runde;
            n->mn_Vordergrund->trigger();
            EXPECT_TRUE(WarteBis([&] { return x.TransientFuer(fenster) == editor; }, 5000)) << "round " << runde << ": not owned";
            EXPECT_TRUE(Gezeigt(*n)) << "round " << runde << ": unmapped when ticked";
        }
        // The window manager has taken every change: the window comes in front of the editor.
        EXPECT_TRUE(VorDemEditor(*n, e));
        EXPECT_TRUE(Gezeigt(*n));
        n->close();
    };
    // Standalone.
    {
        TGraphEingabe& e = Editor();
        ModalGeoeffnet = false;
        pruefe(e);
        e.hide();
        platform::WarteAufRueckzug(e);   // shown again at once by the modal start
    }
    // Modal over a host window, as the frame program opens it.
    QWidget gastgeber;
    gastgeber.show();
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        TGraphEingabe* e = GraphEingabe();
        ASSERT_TRUE(e && e->isVisible());
        // Closed however the checks end, so the modal editor never waits on.
        const std::unique_ptr<TGraphEingabe, void (*)(TGraphEingabe*)> schliessen(e, [](TGraphEingabe* g) { g->close(); });
        e->showMaximized();
        EXPECT_TRUE(WarteBis([&] { return x.MaximiertUndGemeldet(*e); }));
        EXPECT_TRUE(ModalGeoeffnet);
        pruefe(*e);
        gelaufen = true;
    });
    ZeigeEditorModal();
    EXPECT_TRUE(gelaufen);
}

} // namespace
} // namespace sektra2::test
