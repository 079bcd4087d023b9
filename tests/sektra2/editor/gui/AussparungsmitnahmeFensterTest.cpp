// The properties dialog on a spun-concrete ring picked with the mouse: the recess polygon follows
// its solid polygon's new material, and a recess polygon given another material alone is refused.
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
#include <vector>

namespace sektra2::test {
namespace {

// Beside the fixture's C30/37 (material 0): C45/55, C25/30 and the steel B500.
constexpr int C45 = 1, C25 = 2, B500 = 3;

class Aussparungsmitnahme : public EingabeFenster {
protected:
    void SetUp() override
    {
        EingabeFenster::SetUp();
        for (const auto& [name, eModul, beton] : {std::tuple{"C45/55", 36e6, true}, std::tuple{"C25/30", 31e6, true},
                                                  std::tuple{"B500", 200e6, false}}) {
            TMaterial& m = BaustoffListe.Add();
            m.Name = name;
            m.Typ = 1;
            m.EModul = eModul;
            m.Beton = beton;
        }
        // The ring of C45: a 24-gon of r = 0.30 m solid, a 24-gon of r = 0.18 m recess (polygons 1
        // and 2 for the user), 12 bars of 16 mm at r = 0.25 m.
        ASSERT_TRUE(SchleuderbetonOK(Schleuderring(C45, B500)));
        ASSERT_EQ(GruppenListe.Count(), 2);
        ASSERT_EQ(GruppenListe[1].Polygonart, Polygonarten::Aussparung);
        Ausschnitt(-0.5, 0.5, -0.5, 0.5);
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

} // namespace
} // namespace sektra2::test
