// The point properties dialog: the diameter, the area and the total area follow each other from
// the opening on, and a diameter or total that is no number is refused by both its buttons.
#include "EingabeFensterFixture.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/core/Dialoge.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Eigenschaftsfenster.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

namespace sektra2::test {
namespace {

constexpr double Pi = std::numbers::pi;

// Bars of the steel (material 1) in a new group 1 at z = 0.2, 10 cm apart, of the areas given.
void Staebe(std::initializer_list<double> flaechen)
{
    BewGrListe.Add().MatNr = 1;
    double y = 0.1;
    for (const double a : flaechen) {
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = 0.2;
        p.Flaeche = a;
        p.BewGr = 1;
        y += 0.1;
    }
}

double Zahl(const QLineEdit* feld) { return TextZuZahl(feld->text().toStdString()); }

// `text` typed key by key over what the field holds (an empty text: the field cleared).
void Tippe(QLineEdit* feld, const QString& text)
{
    feld->selectAll();
    if (text.isEmpty()) {
        QKeyEvent loeschen(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(feld, &loeschen);
    }
    for (const QChar c : text) {
        QKeyEvent taste(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &taste);
    }
}

// The dialog opens with the diameter of the point's own area (pi d²/400 = A, d in mm, A in cm²), not
// the one the field held from before, so that a click on the diameter's arrow goes from it; where
// the selected points' areas differ, both are blank.
TEST_F(EingabeFenster, PunkteigenschaftenMitDemDurchmesserDerFlaeche)
{
    Stahl();
    Staebe({Pi, 1.5, 1.5});
    TKnKoord* k = Dialog<TKnKoord>("TKnKoord");
    ASSERT_TRUE(k);
    SelPunkte = {0};
    k->show();
    EXPECT_NEAR(Zahl(k->Panel->QueDurchm), 20.0, 1e-9);
    Tippe(k->Panel->QueDurchm, "25");
    EXPECT_NEAR(Zahl(k->Panel->QueFlaeche), Pi * 625.0 / 400.0, 1e-6);
    k->BtnESC->click();
    EXPECT_EQ(PktListe[0].Flaeche, Pi);

    SelPunkte = {1};
    k->show();
    const double d = 20.0 * std::sqrt(1.5 / Pi);
    EXPECT_NEAR(Zahl(k->Panel->QueDurchm), d, 1e-6);
    EXPECT_EQ(k->Panel->QueFlaeche->text(), "1,5");
    // The upper arrow: the next whole diameter, 14 mm, and its area.
    k->Panel->DChange->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Zahl(k->Panel->QueDurchm), 14.0);
    EXPECT_NEAR(Zahl(k->Panel->QueFlaeche), Pi * 196.0 / 400.0, 1e-6);
    k->BtnESC->click();
    EXPECT_EQ(PktListe[1].Flaeche, 1.5);

    SelPunkte = {0, 1};
    k->show();
    EXPECT_EQ(k->Panel->QueFlaeche->text(), "");
    EXPECT_EQ(k->Panel->QueDurchm->text(), "");
    k->BtnESC->click();
    SelPunkte = {1, 2};
    k->show();
    EXPECT_EQ(k->Panel->QueFlaeche->text(), "1,5");
    EXPECT_NEAR(Zahl(k->Panel->QueDurchm), d, 1e-6);
    k->BtnESC->click();
}

// The total area follows the area and the diameter as they are typed: the area times the selected
// points; a cleared area keeps each point's own, and so the total shown at opening. A typed total
// gives the area per point and stays as typed.
TEST_F(EingabeFenster, PunkteigenschaftenGesamtflaecheFolgtDerEingabe)
{
    Stahl();
    Staebe({Pi, 1.5, 1.5});
    TKnKoord* k = Dialog<TKnKoord>("TKnKoord");
    ASSERT_TRUE(k);
    SelPunkte = {0};
    k->show();
    EXPECT_EQ(k->QueGesamt->text(), "3,14");
    Tippe(k->Panel->QueFlaeche, "2");
    EXPECT_EQ(k->QueGesamt->text(), "2");
    k->BtnESC->click();

    SelPunkte = {0, 1};
    k->show();
    EXPECT_EQ(k->QueGesamt->text(), "4,64");   // pi + 1.5
    Tippe(k->Panel->QueFlaeche, "2,5");
    EXPECT_EQ(k->QueGesamt->text(), "5");
    EXPECT_NEAR(Zahl(k->Panel->QueDurchm), 20.0 * std::sqrt(2.5 / Pi), 1e-6);
    Tippe(k->Panel->QueDurchm, "20");
    EXPECT_NEAR(Zahl(k->Panel->QueFlaeche), Pi, 1e-6);
    EXPECT_EQ(k->QueGesamt->text(), "6,28");   // 2 pi
    Tippe(k->Panel->QueFlaeche, "");
    EXPECT_EQ(k->QueGesamt->text(), "4,64");
    Tippe(k->QueGesamt, "7,5");
    EXPECT_EQ(k->QueGesamt->text(), "7,5");
    EXPECT_EQ(k->Panel->QueFlaeche->text(), "3,75");
    EXPECT_NEAR(Zahl(k->Panel->QueDurchm), 20.0 * std::sqrt(3.75 / Pi), 1e-6);
    k->BtnOK->click();
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(PktListe[0].Flaeche, 3.75);
    EXPECT_EQ(PktListe[1].Flaeche, 3.75);
    EXPECT_EQ(PktListe[2].Flaeche, 1.5);
}

// A diameter or total area typed with no number, which would leave the area at 0, is refused by OK
// and by apply-and-recompute alike, naming the field: the section is unchanged, no undo step, the
// dialog stays open with the input.
TEST_F(EingabeFenster, PunkteigenschaftenDurchmesserUndGesamtOhneZahl)
{
    Stahl();
    Staebe({Pi, 1.5});
    DehnungInteraktiv = true;
    TKnKoord* k = Dialog<TKnKoord>("TKnKoord");
    ASSERT_TRUE(k);
    struct Fall {
        bool durchmesser;   // else the total
        const char* text;
        bool rechnen;       // apply and recompute, else OK
        bool englisch;
        const char* name;
    };
    for (const Fall& f : {Fall{true, "abc", true, false, "Durchmesser"}, Fall{true, "nan", true, false, "Durchmesser"},
                          Fall{true, "-inf", false, false, "Durchmesser"}, Fall{true, "nan", true, true, "Diameter"},
                          Fall{false, "abc", true, false, "gesamte Querschnittsfläche"},
                          Fall{false, "-inf", true, false, "gesamte Querschnittsfläche"},
                          Fall{false, "nan", false, false, "gesamte Querschnittsfläche"},
                          Fall{false, "abc", true, true, "total area"}}) {
        SCOPED_TRACE(std::string(f.name) + " " + f.text + (f.rechnen ? " ⟳" : " OK"));
        if (SpracheEnglisch != f.englisch) e->BtnSpracheClick();
        SelPunkte = {1};
        k->show();
        QLineEdit* feld = f.durchmesser ? k->Panel->QueDurchm : k->QueGesamt;
        Tippe(feld, f.text);
        const int undo = UndoZaehler;
        dialoge.Leeren();
        (f.rechnen ? k->BtnRechne : k->BtnOK)->click();
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        const std::string t = dialoge.Texte()[0];
        EXPECT_NE(t.find(f.name), std::string::npos) << t;
        EXPECT_NE(t.find("\"" + std::string(f.text) + (f.englisch ? "\" is not a number" : "\" ist keine Zahl")),
                  std::string::npos)
            << t;
        EXPECT_TRUE(k->isVisible()) << "the dialog closed";
        EXPECT_EQ(feld->text().toStdString(), f.text);
        EXPECT_EQ(PktListe[1].Flaeche, 1.5);
        EXPECT_EQ(UndoZaehler, undo);
        k->BtnESC->click();
    }
    if (SpracheEnglisch) e->BtnSpracheClick();
}

} // namespace
} // namespace sektra2::test
