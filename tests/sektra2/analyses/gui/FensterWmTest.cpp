// The section editor's windows as the window manager shows them (openbox on a virtual X server):
// every chart of an analysis mapped, its frame on the screen below the editor's menu and tool
// bars, owned by the editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Fensterhilfen.h"
#include "Rechteck30x50.h"
#include "gui/XFenster.h"
#include "sektra2/editor/gui/Bibliothek.h"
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
        EXPECT_TRUE(WarteBis([&] { return x.Sichtbar(XFenster(*e)) && x.Maximiert(XFenster(*e)); }));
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

} // namespace
} // namespace sektra2::test
