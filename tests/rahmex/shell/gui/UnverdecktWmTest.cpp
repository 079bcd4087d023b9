// What the results drawing of the 10-storey frame of 9 bays says stays in sight under a window
// manager (openbox on a virtual X server of 1600 × 1000): with every window the program opens
// beside the drawing at once (load cases F7, results F9, stored results F5, Mini-CAD F12) over a
// main window of 900 × 640 and of 800 × 720, with Mini-CAD over the maximised drawing, and with the
// main window partly beyond the screen's right edge, no value label, no line of the text block and
// no line of the section legend lies under a window of the program or beyond the screen, the text
// block says how many values it left out, and the model that the view follows lies in the part of
// the drawing area on the screen, clear of the windows. Mini-CAD stands at the main window's right
// edge below its bars, and there again once a tool's coordinate rows close.
#include "RechnungFixture.h"

#include <QImage>
#include <QPainter>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gui/Mitschrift.h"
#include "gui/WmPruefung.h"
#include "platform/qt/Fenstermanager.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFarbe.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/output/gui/TGrafErgFrm.h"
#include "rahmex/shell/Textblock.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/gui/TBeschriftungFrm.h"

namespace rahmex::test {
namespace {

using testhilfe::WarteBis;
using testhilfe::XFenster;

enum class Fensterlage { Maximiert, Fenster900x640, Fenster800x720, Rechtsdraussen };

struct Sichtfall {
    const char* name;
    Fensterlage lage;
    bool lastfaelle, gespeicherte, miniCAD;   // besides the results window
};

class Unverdeckt : public RechnungsTest, public testhilfe::WmPruefung, public ::testing::WithParamInterface<Sichtfall> {
protected:
    std::string Modell() override { return SchreibeGeschossrahmen(10, 9); }
    void SetUp() override
    {
        RechnungsTest::SetUp();
        ASSERT_TRUE(MaximiertAmSchirm(*fenster));
        const Fensterlage lage = GetParam().lage;
        if (lage == Fensterlage::Maximiert) return;
        const QSize groesse = lage == Fensterlage::Fenster900x640   ? QSize(900, 640)
                              : lage == Fensterlage::Fenster800x720 ? QSize(800, 720)
                                                             : QSize(1024, 700);
        ASSERT_TRUE(Normalisiere(*fenster, groesse));
        if (lage != Fensterlage::Rechtsdraussen) return;
        // Its client area from x = 900 to 1924, as the user drags it beyond the right edge.
        fenster->move(fenster->pos() + QPoint(900 - x.Innen(XFenster(*fenster)).left(), 0));
        ASSERT_TRUE(WarteBis([&] {
            return x.Innen(XFenster(*fenster)).left() == 900 && fenster->geometry() == x.Innen(XFenster(*fenster));
        })) << "main window " << testhilfe::RechteckText(x.Innen(XFenster(*fenster)));
    }

    TBeschriftungFrm* MiniCAD() const
    {
        return dynamic_cast<TBeschriftungFrm*>(Formulare().Suche("TBeschriftungFrm")->Fenster());
    }

    // What of the drawing the main window shows now is not seen: value labels, lines of the text
    // block and of the section legend under one of `beiwerke` (their frames as the X server has
    // them) or beyond the screen, nodes there too while the view follows the model, a text block
    // that does not say how many values it left out; empty when all is seen and the drawing area
    // shows that drawing.
    std::vector<std::string> Ungesehen(const std::vector<QWidget*>& beiwerke) const
    {
        const int w = fenster->PaintBreite(), h = fenster->PaintHoehe();
        QImage bild(w, h, QImage::Format_RGB32);
        bild.fill(platform::ZuQColor(fenster->Paint->Hintergrund()));
        QPainter p(&bild);
        platform::QtCanvas qc(p);
        qc.TextGlaetten(false);
        testhilfe::Mitschrift c(qc);
        const TMarkenbilanz bilanz = ZeichneHauptansicht(c, 0, 0, w, h);
        p.end();
        const QPoint ursprung = x.Innen(XFenster(*fenster)).topLeft() + fenster->Paint->mapTo(fenster.get(), QPoint(0, 0));
        std::vector<std::string> raus;
        if (fenster->Paint->Puffer().copy(0, 0, w, h) != bild) raus.push_back("the drawing area shows another drawing");

        struct Stueck {
            std::string was;
            QRect r;
        };
        std::vector<Stueck> stuecke;
        for (const TMarkenbilanz::Geschrieben& m : bilanz.geschrieben)
            stuecke.push_back({'"' + m.text + '"', QRect(QPoint(m.rahmen.links, m.rahmen.oben), QPoint(m.rahmen.rechts, m.rahmen.unten))});
        // The text block's lines and the legend's, by their texts.
        const std::string titel = ErgebnisText(ErgebnisAnzeige).Titel, ausgelassen = AusgelasseneWerteText(bilanz.ausgelassen);
        bool zaehlzeile = false;
        for (const testhilfe::Mitschrift::Kasten& k : c.Beschriftet()) {
            bool legende = k.text == BelastungsTitel || k.text == ausgelassen || (!titel.empty() && k.text.starts_with(titel));
            for (int i = 0; i < QSListe.Count(); ++i)
                if (k.text == std::to_string(i + 1) + " - " + QSListe[i].Name) legende = true;
            if (!legende) continue;
            zaehlzeile = zaehlzeile || k.text == ausgelassen;
            stuecke.push_back({"legend \"" + k.text + '"', QRect(QPoint(static_cast<int>(k.links), static_cast<int>(k.oben)),
                                                                 QPoint(static_cast<int>(k.rechts), static_cast<int>(k.unten)))});
        }
        if (bilanz.ausgelassen > 0 && !zaehlzeile) raus.push_back("no line says that values were left out");
        if (AusschnittFest == 0)
            for (const auto& kn : KnotenListe) stuecke.push_back({"node", QRect(kn->xPix, kn->yPix, 1, 1)});

        for (const Stueck& s : stuecke) {
            const QRect r = s.r.translated(ursprung);
            if (!x.Bildschirm().contains(r)) raus.push_back(s.was + " at " + testhilfe::RechteckText(r) + " beyond the screen");
            for (QWidget* b : beiwerke)
                if (const QRect f = x.Rahmen(XFenster(*b)); f.intersects(r))
                    raus.push_back(s.was + " at " + testhilfe::RechteckText(r) + " under " + b->objectName().toStdString() + " at " + testhilfe::RechteckText(f));
        }
        if (bilanz.geschrieben.empty()) raus.push_back("no value written");
        return raus;
    }

    void PruefeSicht(const char* was)
    {
        SCOPED_TRACE(was);
        const std::vector<QWidget*> beiwerke = Beiwerke(*fenster);
        ASSERT_FALSE(beiwerke.empty());
        ASSERT_TRUE(WarteBis([&] { return GerahmtWieGesetzt(beiwerke); })) << "windows framed where the program has them";
        for (QWidget* b : beiwerke) EXPECT_TRUE(UnterDenLeisten(*b, *fenster)) << b->objectName().toStdString();
        std::vector<std::string> raus;
        EXPECT_TRUE(WarteBis([&] { return (raus = Ungesehen(beiwerke)).empty(); }))
            << raus.size() << " not seen, the first: " << raus.front();
    }

    // The values the drawing writes now, and how many it leaves out.
    std::pair<std::multiset<std::string>, int> Marken() const
    {
        const int w = fenster->PaintBreite(), h = fenster->PaintHoehe();
        QImage bild(w, h, QImage::Format_RGB32);
        QPainter p(&bild);
        platform::QtCanvas qc(p);
        const TMarkenbilanz bilanz = ZeichneHauptansicht(qc, 0, 0, w, h);
        std::multiset<std::string> texte;
        for (const TMarkenbilanz::Geschrieben& m : bilanz.geschrieben) texte.insert(m.text);
        return {texte, bilanz.ausgelassen};
    }

    // Mini-CAD's frame at the main window's right edge (or the screen's), below its bars.
    ::testing::AssertionResult MiniCADAmPlatz() const
    {
        const QWidget& m = *MiniCAD();
        auto amPlatz = [&] {
            const QRect r = x.Rahmen(XFenster(m)), haupt = x.Rahmen(XFenster(*fenster));
            const int rechts = std::min(haupt.right(), x.Bildschirm().right());
            return Gezeigt(m) && std::abs(r.right() - rechts) <= 1 && r.top() >= Leisten(*fenster) && x.Bildschirm().contains(r);
        };
        if (WarteBis(amPlatz)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "frame at " << testhilfe::RechteckText(x.Rahmen(XFenster(m))) << ", main window "
                                             << testhilfe::RechteckText(x.Rahmen(XFenster(*fenster))) << ", bars end at " << Leisten(*fenster);
    }
};

// F7 before F9, F5 and F12 after it, the moments; then Zoom all.
TEST_P(Unverdeckt, WasDieZeichnungSagtBleibtSichtbar)
{
    const Sichtfall& f = GetParam();
    IntEinstellungen[EinstPos::GrafErgebnisse] = 1;
    if (f.lastfaelle) Aktion("mn_AnzeigeLF")->trigger();
    ASSERT_TRUE(Rechne());
    if (f.gespeicherte) Aktion("LadenSpeichernlschen1")->trigger();
    if (f.miniCAD) Aktion("MiniCAD1")->trigger();
    ASSERT_TRUE(WarteBis([&] { return fenster->isVisible() && Gezeigt(*fenster); }));
    ErgGlobalFrm().Element<QRadioButton>("CheckMy")->click();
    PruefeSicht("moments");
    if (f.miniCAD) {
        EXPECT_TRUE(MiniCADAmPlatz()) << "shown";
        // A tool's coordinate rows open and close again (Esc on the drawing).
        MiniCAD()->Werkzeugknopf(Modus::Flaeche)->click();
        ASSERT_TRUE(WarteBis([&] { return MiniCAD()->EditY(3)->isVisible(); }));
        EXPECT_TRUE(MiniCADAmPlatz()) << "with the rows";
        MiniCAD()->FensterReset();
        ASSERT_TRUE(WarteBis([&] { return !MiniCAD()->EditY(1)->isVisible(); }));
        EXPECT_TRUE(MiniCADAmPlatz()) << "the rows closed";
    }
    fenster->BtnZoomAllClick();
    PruefeSicht("zoom all");
}

INSTANTIATE_TEST_SUITE_P(
    Fenster, Unverdeckt,
    ::testing::Values(Sichtfall{"AlleFenster_900x640", Fensterlage::Fenster900x640, true, true, true},
                      Sichtfall{"AlleFenster_800x720", Fensterlage::Fenster800x720, true, true, true},
                      Sichtfall{"MiniCAD_maximiert", Fensterlage::Maximiert, false, false, true},
                      Sichtfall{"Rechtsdraussen", Fensterlage::Rechtsdraussen, false, false, false},
                      Sichtfall{"Rechtsdraussen_AlleFenster", Fensterlage::Rechtsdraussen, true, true, true}),
    [](const auto& i) { return std::string(i.param.name); });

class EinzelstabUnverdeckt : public Unverdeckt {};

// The single-beam chart (Results → Graphic results (single beam)) over the maximised main window:
// a window of the main window, so a click into the main window leaves it in front, and the drawing
// writes the same values as before the click, clear of the chart.
TEST_P(EinzelstabUnverdeckt, KlickInsHauptfensterLaesstDieGrafikDavor)
{
    Formulare().Suche("TGrafErgFrm")->SetzeFenster(&GrafErgFrm(), false);
    IntEinstellungen[EinstPos::GrafErgebnisse] = 1;
    ASSERT_TRUE(Rechne());
    ErgGlobalFrm().Element<QRadioButton>("CheckMy")->click();
    Aktion("mn_ErgGrafEinzel")->trigger();
    QWidget* grafik = Formulare().Suche("TGrafErgFrm")->Fenster();
    ASSERT_TRUE(grafik && grafik->isVisible());
    ASSERT_TRUE(WarteBis([&] { return Gezeigt(*grafik); }));
    auto marken = [&] { return Marken(); };
    PruefeSicht("the chart opened");
    const auto vorher = marken();
    EXPECT_TRUE(VorDem(*grafik, *fenster));
    EXPECT_TRUE(Gezeigt(*grafik));
    PruefeSicht("after the click");
    const auto nachher = marken();
    EXPECT_EQ(nachher.first, vorher.first) << "other values written";
    EXPECT_EQ(nachher.second, vorher.second);
}

INSTANTIATE_TEST_SUITE_P(Fenster, EinzelstabUnverdeckt,
                         ::testing::Values(Sichtfall{"Maximiert", Fensterlage::Maximiert, false, false, false}),
                         [](const auto& i) { return std::string(i.param.name); });

class StapelUnverdeckt : public Unverdeckt {};

// A window of the program that names no owner (the window manager may stack the main window over
// it) opened over the maximised drawing, then the main window raised over it as a click into the
// drawing does: the drawing writes the same values and leaves out as many as without that window;
// the window raised again, the values keep clear of it again.
TEST_P(StapelUnverdeckt, FensterHinterDemHauptfensterDecktNichts)
{
    IntEinstellungen[EinstPos::GrafErgebnisse] = 1;
    ASSERT_TRUE(Rechne());
    ErgGlobalFrm().Element<QRadioButton>("CheckMy")->click();
    PruefeSicht("without the window");
    const auto ohne = Marken();
    const std::vector<QWidget*> vorn = Beiwerke(*fenster);

    QWidget anderes(nullptr, Qt::Window);
    anderes.setObjectName("OhneBesitzer");
    const QPoint mitte = fenster->Paint->mapToGlobal(QPoint(fenster->PaintBreite() / 2, fenster->PaintHoehe() / 2));
    anderes.setGeometry(QRect(mitte - QPoint(250, 200), QSize(500, 400)));
    anderes.show();
    ASSERT_TRUE(WarteBis([&] { return Gezeigt(anderes) && x.Ueber(XFenster(anderes), XFenster(*fenster)); }));
    PruefeSicht("the window over the drawing");
    ASSERT_NE(Marken(), ohne) << "the window covers no value";

    const std::size_t vorher = platform::WartendeAnfragen();
    x.Aktiviere(XFenster(*fenster));
    ASSERT_TRUE(WarteBis([&] { return x.Ueber(XFenster(*fenster), XFenster(anderes)); })) << "the main window not raised";
    std::vector<std::string> raus;
    EXPECT_TRUE(WarteBis([&] { return Marken() == ohne && (raus = Ungesehen(vorn)).empty(); }))
        << Marken().first.size() << " values written, " << ohne.first.size() << " without the window; left out "
        << Marken().second << ", without it " << ohne.second << (raus.empty() ? "" : "; not seen: " + raus.front());
    std::printf("round trips to the X server for raising the main window over a window: %zu\n",
                platform::WartendeAnfragen() - vorher);

    x.Aktiviere(XFenster(anderes));
    ASSERT_TRUE(WarteBis([&] { return x.Ueber(XFenster(anderes), XFenster(*fenster)); })) << "the window not raised";
    PruefeSicht("the window raised again");
    anderes.hide();
}

INSTANTIATE_TEST_SUITE_P(Fenster, StapelUnverdeckt,
                         ::testing::Values(Sichtfall{"Maximiert", Fensterlage::Maximiert, false, false, false}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
