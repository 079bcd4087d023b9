// The number fields of the editor's dialogs as they open, before and after a language switch: a
// decimal comma in German, a point in English, as the frame program writes them; typed with a
// comma, a value is taken.
#include "EingabeFensterFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "sektra2/editor/gui/Eigenschaftsfenster.h"
#include "sektra2/editor/gui/Lastparameterfenster.h"
#include "sektra2/editor/gui/Sektra2Transformdialoge.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <string>
#include <vector>

namespace sektra2::test {
namespace {

std::string T(const QLineEdit* f) { return f->text().toStdString(); }

// Each dialog shown and hidden again; its fields joined by " | ".
std::vector<std::string> Dialogfelder()
{
    std::vector<std::string> z;
    TParameter* p = Dialog<TParameter>("TParameter");
    p->show();
    z.push_back(T(p->Edit3) + " | " + T(p->Edit5) + " | " + T(p->Edit7));
    p->hide();
    TBelastung* b = Dialog<TBelastung>("TBelastung");
    b->show();
    z.push_back(T(b->NTxt) + " | " + T(b->MyTxt) + " | " + T(b->SPkt_y));
    b->hide();
    SelPunkte = {0};
    TKnKoord* k = Dialog<TKnKoord>("TKnKoord");
    k->show();
    z.push_back(T(k->PktY) + " | " + T(k->PktZ));
    k->hide();
    TSchieben* s = Dialog<TSchieben>("TSchieben");
    s->show();
    z.push_back(T(s->VonY) + " | " + T(s->VonZ));
    s->hide();
    return z;
}

TEST_F(EingabeFenster, ZahlfelderFolgenDerSprache)
{
    BewehrungMin = 0.15;
    EpsBetonDruck = -3.5;
    EpsStahlZug = 2.5;
    AktLast->N = -300.5;
    AktLast->My = 80.25;
    AktLast->BzgPkty = 0.125;
    TPkt& q = PktListe.Add();
    q.yReal = 0.125;
    q.zReal = -0.25;

    ASSERT_FALSE(SpracheEnglisch);
    EXPECT_EQ(Dialogfelder(), (std::vector<std::string>{"0,15 | -3,5 | 2,5", "-300,5 | 80,25 | 0,125",
                                                        "0,125 | -0,25", "0,000 | 0,000"}));
    e->BtnSpracheClick();
    ASSERT_TRUE(SpracheEnglisch);
    EXPECT_EQ(Dialogfelder(), (std::vector<std::string>{"0.15 | -3.5 | 2.5", "-300.5 | 80.25 | 0.125",
                                                        "0.125 | -0.25", "0.000 | 0.000"}));
    e->BtnSpracheClick();
    ASSERT_FALSE(SpracheEnglisch);
    EXPECT_EQ(Dialogfelder()[2], "0,125 | -0,25");

    // The shown comma is read back: the point dialog's OK leaves the point where it was, and a
    // value typed with a comma is taken.
    TKnKoord* k = Dialog<TKnKoord>("TKnKoord");
    k->show();
    k->PktZ->setText("-0,375");
    k->BtnOK->click();
    EXPECT_EQ(PktListe[0].yReal, 0.125);
    EXPECT_EQ(PktListe[0].zReal, -0.375);
}

} // namespace
} // namespace sektra2::test
