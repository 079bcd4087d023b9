// The properties dialog on sections picked with the mouse: the recess polygon of a spun-concrete
// ring follows its solid polygon's new material, a recess polygon given another material alone is
// refused; a refill's recess stays with the plate it is cut from, a shell's void follows it.
#include "../Schleuderring.h"
#include "EingabeFensterFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "gui/MausTreiber.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Eigenschaftsfenster.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace sektra2::test {
namespace {

// Beside the fixture's C30/37 (material 0): C45/55, C25/30, the steel B500, C50/60 and the steel S235.
constexpr int C30 = 0, C45 = 1, C25 = 2, B500 = 3, C50 = 4, S235 = 5;

class Aussparungsmitnahme : public EingabeFenster {
protected:
    void SetUp() override
    {
        EingabeFenster::SetUp();
        for (const auto& [name, eModul, beton] : {std::tuple{"C45/55", 36e6, true}, std::tuple{"C25/30", 31e6, true},
                                                  std::tuple{"B500", 200e6, false}, std::tuple{"C50/60", 37e6, true},
                                                  std::tuple{"S235", 210e6, false}}) {
            TMaterial& m = BaustoffListe.Add();
            m.Name = name;
            m.Typ = 1;
            m.EModul = eModul;
            m.Beton = beton;
        }
        Ausschnitt(-0.5, 0.5, -0.5, 0.5);
    }
    // The ring of C45: a 24-gon of r = 0.30 m solid, a 24-gon of r = 0.18 m recess (polygons 1 and
    // 2 for the user), 12 bars of 16 mm at r = 0.25 m.
    void Ring()
    {
        ASSERT_TRUE(SchleuderbetonOK(Schleuderring(C45, B500)));
        ASSERT_EQ(GruppenListe.Count(), 2);
        ASSERT_EQ(GruppenListe[1].Polygonart, Polygonarten::Aussparung);
        e->Paint1->NeuZeichnen();
    }
    // The rectangle [y1, y2] × [z1, z2] on points of its own.
    static void Rechteck(double y1, double z1, double y2, double z2, int matNr, int art)
    {
        TGruppe& g = GruppenListe.Add();
        g.MatNr = matNr;
        g.Polygonart = art;
        g.NrPkt[0] = 4;
        const double ecken[4][2] = {{y1, z1}, {y2, z1}, {y2, z2}, {y1, z2}};
        for (int k = 0; k < 4; ++k) {
            TPkt& p = PktListe.Add();
            p.yReal = ecken[k][0];
            p.zReal = ecken[k][1];
            g.NrPkt[static_cast<std::size_t>(k) + 1] = PktListe.Count() - 1;
        }
        g.Schliessen();
    }
    // The points placed in the drawing area and drawn.
    void Gezeichnet()
    {
        PixelRechnen();
        e->Paint1->NeuZeichnen();
    }
    static std::vector<std::pair<double, double>> Punkte()
    {
        std::vector<std::pair<double, double>> p;
        for (int i = 0; i < PktListe.Count(); ++i) p.emplace_back(PktListe[i].yReal, PktListe[i].zReal);
        return p;
    }
    std::vector<int> Baustoffe() const
    {
        std::vector<int> m;
        for (int i = 0; i < GruppenListe.Count(); ++i) m.push_back(GruppenListe[i].MatNr);
        return m;
    }
    // The material chosen in the dialog of the polygon, OK: accepted without a word.
    void Waehle(int polygon, int matNr)
    {
        TQueEigen* q = Eigenschaften(polygon);
        q->MatAusw->setCurrentIndex(matNr);
        dialoge.Leeren();
        q->BtnOK->click();
        EXPECT_TRUE(dialoge.Texte().empty()) << ::testing::PrintToString(dialoge.Texte());
        EXPECT_FALSE(q->isVisible());
    }
    // A click on the middle of the first edge of the polygon, then Properties: the polygon dialog
    // shown for it alone.
    TQueEigen* Eigenschaften(int polygon)
    {
        const TGruppe& g = GruppenListe[polygon];
        const TPkt& a = PktListe[g.NrPkt[1]];
        const TPkt& b = PktListe[g.NrPkt[2]];
        const QPoint p = Pixel((a.yReal + b.yReal) / 2, (a.zReal + b.zReal) / 2);
        testhilfe::MausTreiber(*e->Paint1).Druecken(p).Loslassen(p);
        for (int i = 0; i < GruppenListe.Count(); ++i) EXPECT_EQ(GruppenListe[i].QueMark, i == polygon) << i;
        gezeigt.clear();
        QAction* eigen = e->Aktion("BtnEigen");
        EXPECT_TRUE(eigen->isEnabled());
        eigen->trigger();
        EXPECT_EQ(gezeigt, std::vector<std::string>{"TQueEigen"});
        TQueEigen* q = Dialog<TQueEigen>("TQueEigen");
        q->show();
        QApplication::processEvents();
        return q;
    }
    static std::vector<std::uint8_t> Bytes()
    {
        std::string titel = "Ring";
        std::array<double, 21> r{};
        std::array<int, 21> i{};
        return SchreibeQuerschnitt(DateiInhalt{EditorQuerschnitt, titel, r, i});
    }
};

// The outer outline clicked, C25 chosen, OK: the recess polygon is C25 as well; Undo brings back
// both of C45, the section as it was.
TEST_F(Aussparungsmitnahme, AussparungFolgtDemAeusserenPolygon)
{
    Ring();
    const auto anfang = Bytes();
    TQueEigen* q = Eigenschaften(0);
    EXPECT_EQ(q->MatAusw->currentIndex(), C45);
    q->MatAusw->setCurrentIndex(C25);
    dialoge.Leeren();
    q->BtnOK->click();
    EXPECT_TRUE(dialoge.Texte().empty()) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_FALSE(q->isVisible());
    EXPECT_EQ(GruppenListe[0].MatNr, C25);
    EXPECT_EQ(GruppenListe[1].MatNr, C25);

    e->Aktion("BtnRueckgaengig")->trigger();
    EXPECT_EQ(GruppenListe[0].MatNr, C45);
    EXPECT_EQ(GruppenListe[1].MatNr, C45);
    EXPECT_EQ(Bytes(), anfang);
}

// The recess polygon clicked alone and given C25 no longer fits the C45 around it: OK is refused in
// the check's words, in both languages, the dialog stays open and the section unchanged.
TEST_F(Aussparungsmitnahme, AussparungAlleinMitAnderemBetonVerweigert)
{
    Ring();
    const auto anfang = Bytes();
    const int undo = UndoZaehler;
    for (const char* worte : {"Aussparungspolygon Nr. 2", "Recess polygon No. 2"}) {
        SCOPED_TRACE(worte);
        TQueEigen* q = Eigenschaften(1);
        EXPECT_EQ(q->MatAusw->currentIndex(), C45);
        q->MatAusw->setCurrentIndex(C25);
        dialoge.Leeren();
        q->BtnOK->click();
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        EXPECT_NE(dialoge.Texte()[0].find(worte), std::string::npos) << dialoge.Texte()[0];
        EXPECT_TRUE(q->isVisible());
        EXPECT_EQ(GruppenListe[1].MatNr, C45);
        EXPECT_EQ(UndoZaehler, undo);
        EXPECT_EQ(Bytes(), anfang);
        q->BtnEsc->click();
        e->BtnSpracheClick();
    }
    e->BtnSpracheClick();
}

// A steel plate 0.30 × 0.30 whose recess 0.10 × 0.10 is refilled with the same steel on the same
// outline (plate, fill, recess): the fill clicked, C50, OK: the fill is C50, the recess takes off
// the plate and stays S235; Undo brings back the section.
TEST_F(Aussparungsmitnahme, FuellungGewaehltAussparungBleibt)
{
    Rechteck(-0.15, -0.15, 0.15, 0.15, S235, Polygonarten::Voll);
    Rechteck(-0.05, -0.05, 0.05, 0.05, S235, Polygonarten::Voll);
    Rechteck(-0.05, -0.05, 0.05, 0.05, S235, Polygonarten::Aussparung);
    Gezeichnet();
    const auto anfang = Bytes();
    Waehle(1, C50);
    EXPECT_EQ(Baustoffe(), (std::vector<int>{S235, C50, S235}));
    e->Aktion("BtnRueckgaengig")->trigger();
    EXPECT_EQ(Bytes(), anfang);
}

// A shell of C30 (scaled by 1/3: corners beyond the dialog's 7 decimals) whose void is refilled with
// C30 holding a duct: the shell clicked, C45, OK: the void follows, the refill and the duct keep
// C30, no corner moves.
TEST_F(Aussparungsmitnahme, SchaleNimmtIhreAussparungMit)
{
    const double d = 1.0 / 3.0;
    Rechteck(-0.8 * d, -0.8 * d, 0.8 * d, 0.8 * d, C30, Polygonarten::Voll);
    Rechteck(-0.4 * d, -0.4 * d, 0.4 * d, 0.4 * d, C30, Polygonarten::Aussparung);
    Rechteck(-0.4 * d, -0.4 * d, 0.4 * d, 0.4 * d, C30, Polygonarten::Voll);
    Rechteck(0.0, 0.0, 0.2 * d, 0.2 * d, C30, Polygonarten::Aussparung);
    Gezeichnet();
    const auto punkte = Punkte();
    Waehle(0, C45);
    EXPECT_EQ(Baustoffe(), (std::vector<int>{C45, C45, C30, C30}));
    EXPECT_EQ(Punkte(), punkte);
}

} // namespace
} // namespace sektra2::test
