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
#include <cstdlib>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Fensterhilfen.h"
#include "Rechteck30x50.h"
#include "gui/WmPruefung.h"
#include "platform/qt/Fenstermanager.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tavolo/gui/Textausgabe.h"

namespace sektra2::test {
namespace {

using testhilfe::WarteBis;
using testhilfe::XFenster;

class FensterWm : public BibliotheksFensterTest, public testhilfe::WmPruefung {
protected:
    void SetUp() override
    {
        BibliotheksFensterTest::SetUp();
        ASSERT_TRUE(WmBereit());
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
    void Dialog(TGraphEingabe& e, const char* befehl, const char* name, const char* knopf,
                const std::function<void(QWidget&)>& gezeigt = {})
    {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            QWidget* d = Fenster(name);
            ASSERT_TRUE(d && d->isVisible()) << name;
            EXPECT_TRUE(WarteBis([&] { return x.Sichtbar(XFenster(*d)); })) << name << " is not shown";
            if (gezeigt) gezeigt(*d);
            KlickeAuf(d->findChild<QPushButton*>(knopf));
            gelaufen = true;
            if (d->isVisible()) d->close();
        });
        e.Aktion(befehl)->trigger();
        EXPECT_TRUE(gelaufen) << name;
        EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte()[0];
    }
    // Below the editor's bars at its working area's corner, as near as a frame estimated before
    // the window manager framed the window allows.
    void AmEditor(const QWidget& w, TGraphEingabe& e, const char* name)
    {
        EXPECT_TRUE(UnterDenLeisten(w, e)) << name;
        const QRect r = x.Rahmen(XFenster(w)), editor = x.Rahmen(XFenster(e));
        EXPECT_LE(std::abs(r.left() - editor.left()), 10) << name << " at " << r.left() << ", " << r.top() << ", the editor at "
                                                          << editor.left();
        EXPECT_LE(r.top() - Leisten(e), 10) << name << " at " << r.left() << ", " << r.top() << ", the bars end at " << Leisten(e);
    }

};

// Holds every chart the program shows until the window manager has framed and mapped it, and
// notes its frame: the program goes on (its dialog closes and hands the chart to the editor) only
// then, so the hand-over always meets a window the window manager manages, on a quiet machine as
// on a busy one.
class BisGerahmt : public QObject {
public:
    explicit BisGerahmt(const testhilfe::XSicht& x) : x_(x) { qApp->installEventFilter(this); }
    ~BisGerahmt() override { qApp->removeEventFilter(this); }
    // The frame the window manager gave the chart when it was first shown (0: never framed).
    std::uint32_t Rahmen(const QWidget* w) const
    {
        const auto i = rahmen_.find(w);
        return i == rahmen_.end() ? 0 : i->second;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() != QEvent::ShowToParent || !w || !w->isWindow() || w->objectName() != "MetaFileForm") return false;
        if (rahmen_.count(w)) return false;
        rahmen_[w] = WarteBis([&] { return x_.Gerahmt(XFenster(*w)); }) ? x_.RahmenFenster(XFenster(*w)) : 0;
        return false;
    }

private:
    const testhilfe::XSicht& x_;
    std::map<const QWidget*, std::uint32_t> rahmen_;
};

// M-κ, M-N and My-Mz one after the other, each dialog closed by its OK as a user closes it once
// its chart is framed, 50 times: every chart the program shows stays in the frame the window
// manager gave it (it is never unmapped) and mapped and viewable, transient for the editor.
TEST_F(FensterWm, JedeKurveWirdGezeigt)
{
    TGraphEingabe& e = Editor();
    struct Fall {
        const char* befehl;
        const char* dialog;
    };
    const Fall faelle[] = {{"mn_MkLinie", "TMkLinie"}, {"mn_MNLinie", "TMNLinieFrm"}, {"mn_MyMzLinie", "TMyMzLinieFrm"}};
    BisGerahmt gerahmt(x);
    int kurven = 0, ungezeigt = 0;
    for (int runde = 0; runde < 50 && ungezeigt == 0; ++runde) {
        std::vector<QPointer<QWidget>> neu;
        for (const Fall& f : faelle) {
            const std::set<QWidget*> vorher = SichtbareFenster();
            Dialog(e, f.befehl, f.dialog, "BtnOK");
            const std::vector<QPointer<QWidget>> fenster = NeueFenster(vorher);
            neu.insert(neu.end(), fenster.begin(), fenster.end());
        }
        for (const auto& w : neu) {
            if (!w || w->objectName() != "MetaFileForm") continue;
            ++kurven;
            const std::string titel = w->windowTitle().toStdString();
            const std::uint32_t rahmen = gerahmt.Rahmen(w);
            EXPECT_NE(rahmen, 0u) << "round " << runde << ": " << titel << " never framed";
            const bool gezeigt = WarteBis([&] { return w && x.Sichtbar(XFenster(*w)); });
            EXPECT_TRUE(gezeigt) << "round " << runde << ": " << titel << " not mapped";
            EXPECT_EQ(x.RahmenFenster(XFenster(*w)), rahmen) << "round " << runde << ": " << titel << " unmapped and framed anew";
            EXPECT_TRUE(WarteBis([&] { return w && x.TransientFuer(XFenster(*w)) == XFenster(e); })) << "round " << runde << ": not the editor's";
            if (!gezeigt || x.RahmenFenster(XFenster(*w)) != rahmen) ++ungezeigt;
        }
        for (const auto& w : neu)
            if (w) w->close();
    }
    EXPECT_EQ(kurven, 150);
    EXPECT_EQ(ungezeigt, 0);
}

// The charts and report of M-κ and the input data with its picture open below the editor's menu
// and tool bars, each 21 pixels right of and below the one before: no chart covers the title bar
// of the report opened with it.
TEST_F(FensterWm, AusgabenUnterDenLeisten)
{
    TGraphEingabe& e = Editor();
    const std::set<QWidget*> vorher = SichtbareFenster();
    Dialog(e, "mn_MkLinie", "TMkLinie", "BtnOK");
    e.Aktion("Eingabedaten1")->trigger();
    const std::vector<QPointer<QWidget>> neu = NeueFenster(vorher);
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
    std::set<int> oben;
    std::string orte;
    for (const auto& w : neu) {
        const QRect r = x.Rahmen(XFenster(*w));
        oben.insert(r.top());
        orte += " " + w->windowTitle().toStdString() + " (" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ")";
    }
    EXPECT_EQ(oben.size(), neu.size()) << "two windows at the same height, one over the other's title bar:" << orte;
    for (const auto& w : neu)
        if (w) w->close();
}

// M-κ, then M-N: the one report window takes the second report and comes to the front below
// the title bars of the first analysis's charts, which stay to be seen.
TEST_F(FensterWm, BerichtDerNaechstenAnalyseLaesstTitelleistenFrei)
{
    TGraphEingabe& e = Editor();
    const std::set<QWidget*> vorher = SichtbareFenster();
    Dialog(e, "mn_MkLinie", "TMkLinie", "BtnOK");
    std::vector<QPointer<QWidget>> kurven;
    QPointer<QWidget> bericht;
    for (const auto& w : NeueFenster(vorher)) {
        if (w->objectName() == "MetaFileForm") kurven.push_back(w);
        if (w->objectName() == "Textausgabe") bericht = w;
    }
    ASSERT_FALSE(kurven.empty());
    ASSERT_TRUE(bericht);
    Dialog(e, "mn_MNLinie", "TMNLinieFrm", "BtnOK");
    ASSERT_TRUE(bericht && bericht->isVisible());
    for (const auto& k : kurven) {
        ASSERT_TRUE(k);
        const std::string n = k->windowTitle().toStdString();
        ASSERT_TRUE(WarteBis([&] { return Gezeigt(*k) && Gezeigt(*bericht); })) << n;
        // The chart's title bar: from its frame's top to its client area's.
        const QRect rahmen = x.Rahmen(XFenster(*k));
        const int titelEnde = k->mapToGlobal(QPoint(0, 0)).y();
        ASSERT_GT(titelEnde, rahmen.top()) << n << ": no title bar";
        const auto frei = [&] {
            const QRect b = x.Rahmen(XFenster(*bericht));
            // At least the upper half of the bar, with its title, to be seen and grasped.
            const int haelfte = rahmen.top() + (titelEnde - rahmen.top()) / 2;
            return b.top() >= haelfte || !b.intersects(QRect(rahmen.left(), rahmen.top(), rahmen.width(), titelEnde - rahmen.top()));
        };
        EXPECT_TRUE(WarteBis(frei)) << n << " title bar " << rahmen.top() << ".." << titelEnde << " under the report at "
                                    << x.Rahmen(XFenster(*bericht)).left() << ", " << x.Rahmen(XFenster(*bericht)).top();
    }
    EXPECT_TRUE(UnterDenLeisten(*bericht, e));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->objectName() == "MetaFileForm" || w == bericht)) w->close();
}

// The editor's modal dialogs open inside it below its menu and tool bars, at its left edge: its
// title, menus and tools stay to be seen.
TEST_F(FensterWm, ModaleDialogeUnterDenLeisten)
{
    TGraphEingabe& e = Editor();
    struct Fall {
        const char* befehl;
        const char* dialog;
    };
    const Fall faelle[] = {{"Systemtitel1", "TFrmTitel"}, {"Parameter1", "TParameter"}, {"Belastung1", "TBelastung"},
                           {"mn_MkLinie", "TMkLinie"}};
    for (const Fall& f : faelle) Dialog(e, f.befehl, f.dialog, "BtnEsc", [&](QWidget& d) { AmEditor(d, e, f.dialog); });
}

// The dialogs, the report and Numerical Results shown over the maximised editor, then the editor
// restored and moved to (399, 280): shown again, each opens below the editor's menu and tool bars
// where the editor stands now, inside the screen (the dialogs and the report at its left edge,
// Numerical Results at the right of the screen); a dialog the user moved opens where the user
// left it.
TEST_F(FensterWm, NachDemVerschiebenDesEditorsUnterSeinenLeisten)
{
    TGraphEingabe& e = Editor();
    struct Fall {
        const char* befehl;
        const char* dialog;
    };
    const Fall faelle[] = {{"mn_MkLinie", "TMkLinie"}, {"Systemtitel1", "TFrmTitel"}, {"Parameter1", "TParameter"},
                           {"Belastung1", "TBelastung"}};
    for (const Fall& f : faelle) Dialog(e, f.befehl, f.dialog, "BtnEsc", [&](QWidget& d) { AmEditor(d, e, f.dialog); });
    // M-κ with its report, and Numerical Results, then closed.
    Dialog(e, "mn_MkLinie", "TMkLinie", "BtnOK");
    QPointer<QWidget> bericht = TextausgabeFenster();
    ASSERT_TRUE(bericht && bericht->isVisible());
    EXPECT_TRUE(WarteBis([&] { return Gezeigt(*bericht); }));
    e.Aktion("mn_NumErg")->trigger();
    TNumErg* n = NumErg();
    ASSERT_TRUE(n && n->isVisible());
    EXPECT_TRUE(WarteBis([&] { return Gezeigt(*n); }));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != &e) w->close();

    // Restored and moved by the user.
    e.setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(WarteBis([&] { return !x.Maximiert(XFenster(e)); }));
    e.resize(900, 560);
    const QPoint ziel = x.Bildschirm().topLeft() + QPoint(399, 280);
    e.move(ziel);   // by its frame, as the user drags it
    // Where the window manager and the program have it (its frame may count a border pixel more
    // than Qt's), its client area too (the X server's is where the program has it: the window
    // manager lays the frame of the restored window out anew).
    ASSERT_TRUE(WarteBis([&] {
        return (x.Rahmen(XFenster(e)).topLeft() - ziel).manhattanLength() <= 2 &&
               (e.frameGeometry().topLeft() - ziel).manhattanLength() <= 2 && std::abs(e.geometry().left() - ziel.x()) <= 2 &&
               e.geometry().top() > ziel.y() && e.mapToGlobal(QPoint(0, 0)) == e.geometry().topLeft();
    }))
        << "the editor's frame at " << x.Rahmen(XFenster(e)).left() << ", " << x.Rahmen(XFenster(e)).top();

    for (const Fall& f : faelle) Dialog(e, f.befehl, f.dialog, "BtnEsc", [&](QWidget& d) { AmEditor(d, e, f.dialog); });
    Dialog(e, "mn_MkLinie", "TMkLinie", "BtnOK");
    ASSERT_TRUE(bericht && bericht->isVisible());
    EXPECT_TRUE(WarteBis([&] { return Gezeigt(*bericht); }));
    AmEditor(*bericht, e, "report");
    e.Aktion("mn_NumErg")->trigger();
    ASSERT_TRUE(n->isVisible());
    EXPECT_TRUE(UnterDenLeisten(*n, e));
    EXPECT_TRUE(WarteBis([&] { return std::abs(x.Rahmen(XFenster(*n)).right() - x.Arbeitsbereich().right()) <= 4; }))
        << "right edge " << x.Rahmen(XFenster(*n)).right() << ", the working area's " << x.Arbeitsbereich().right();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != &e) w->close();

    // Moved by the user, the project title dialog opens there again.
    QPoint nutzer;
    Dialog(e, "Systemtitel1", "TFrmTitel", "BtnEsc", [&](QWidget& d) {
        // Once framed where the program has it, as a user drags a window by its frame.
        ASSERT_TRUE(WarteBis([&] {
            return d.frameGeometry() != d.geometry() && (d.frameGeometry().topLeft() - x.Rahmen(XFenster(d)).topLeft()).manhattanLength() <= 2;
        }));
        nutzer = x.Rahmen(XFenster(d)).topLeft() + QPoint(60, 40);
        d.move(nutzer);
        // The user's next click reaches the program after the window system's news of the move.
        EXPECT_TRUE(WarteBis([&] { return x.Rahmen(XFenster(d)).topLeft() == nutzer && d.geometry() == x.Innen(XFenster(d)); }))
            << "not moved";
    });
    Dialog(e, "Systemtitel1", "TFrmTitel", "BtnEsc", [&](QWidget& d) {
        EXPECT_TRUE(WarteBis([&] { return x.Rahmen(XFenster(d)).topLeft() == nutzer; }))
            << "at " << x.Rahmen(XFenster(d)).left() << ", " << x.Rahmen(XFenster(d)).top() << ", left at " << nutzer.x() << ", "
            << nutzer.y();
    });
}

// Each 3-D view with its control panel, as its command shows them: the panel's frame starts
// below the view's frame as the window manager has them, so no line of the view lies under it.
TEST_F(FensterWm, SteuerungUnterIhrerAnsicht)
{
    TGraphEingabe& e = Editor();
    e.Aktion("mn_Dehnungszustand")->trigger();
    ASSERT_TRUE(ErgebnisVorhanden);
    struct Fall {
        const char* ansicht;
        const char* steuerung;
    };
    for (const Fall& f : {Fall{"TSpannung3D", "TSteuerung3D"}, Fall{"TMN3D", "TSteuerungMN"}}) {
        if (std::string(f.ansicht) == "TSpannung3D") e.Aktion("mn_Dehnung3D")->trigger();
        else
            for (const char* name : {f.ansicht, f.steuerung}) Formulare().Suche(name)->Zeige();
        QWidget* ansicht = Fenster(f.ansicht);
        QWidget* steuerung = Fenster(f.steuerung);
        ASSERT_TRUE(ansicht && steuerung && ansicht->isVisible() && steuerung->isVisible()) << f.ansicht;
        ASSERT_TRUE(WarteBis([&] { return Gezeigt(*ansicht) && Gezeigt(*steuerung); })) << f.ansicht;
        const auto liegtDarunter = [&] {
            return x.Rahmen(XFenster(*steuerung)).top() > x.Rahmen(XFenster(*ansicht)).bottom();
        };
        EXPECT_TRUE(WarteBis(liegtDarunter)) << f.steuerung << " frame top " << x.Rahmen(XFenster(*steuerung)).top()
                                             << ", " << f.ansicht << " frame bottom " << x.Rahmen(XFenster(*ansicht)).bottom();
        EXPECT_TRUE(x.Bildschirm().contains(x.Rahmen(XFenster(*steuerung)))) << f.steuerung;
        steuerung->close();
        EXPECT_FALSE(ansicht->isVisible());
    }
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
        bild = GezeigtesBild();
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
    EXPECT_TRUE(VorDem(*bild, e));
    EXPECT_TRUE(UnterDenLeisten(*bild, e)) << "after a click into the editor";
    bild->close();
}

// Numerical Results beside the standalone and the modal editor: shown at the top right of the
// editor's working area, then "Stay always on top" unticked and ticked again ten times: the window
// stays mapped and viewable throughout; unticked it names no owner to the window manager (a plain
// window the editor may cover), ticked the editor, and it is kept in front of the editor.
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
        // At the top right of the editor's working area: its title bar's buttons and its tool bar
        // (with the language button) stay uncovered.
        EXPECT_TRUE(UnterDenLeisten(*n, e));
        EXPECT_TRUE(WarteBis([&] { return x.Rahmen(fenster).right() == x.Rahmen(editor).right(); }))
            << "right edge " << x.Rahmen(fenster).right() << ", the editor's " << x.Rahmen(editor).right();
        for (int runde = 0; runde < 10; ++runde) {
            n->mn_Vordergrund->trigger();
            ASSERT_FALSE(n->mn_Vordergrund->isChecked());
            EXPECT_TRUE(WarteBis([&] { return x.TransientFuer(fenster) == 0; })) << "round " << runde << ": still owned";
            EXPECT_TRUE(Gezeigt(*n)) << "round " << runde << ": unmapped when unticked";
            EXPECT_EQ(XFenster(*n), fenster) << "round " << runde << ": a new native window";
            EXPECT_TRUE(Bedienbar(n)) << "round " << runde;
            n->mn_Vordergrund->trigger();
            EXPECT_TRUE(WarteBis([&] { return x.TransientFuer(fenster) == editor; })) << "round " << runde << ": not owned";
            EXPECT_TRUE(Gezeigt(*n)) << "round " << runde << ": unmapped when ticked";
        }
        // The window manager has taken every change: the window comes in front of the editor.
        EXPECT_TRUE(VorDem(*n, e));
        EXPECT_TRUE(Gezeigt(*n));
        n->close();
    };
    // Standalone.
    {
        TGraphEingabe& e = Editor();
        ModalGeoeffnet = false;
        pruefe(e);
        e.hide();
        // Shown again at once by the modal start: once the window manager has withdrawn it.
        ASSERT_TRUE(WarteBis([&] { return !platform::WirdZurueckgezogen(e); }));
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
