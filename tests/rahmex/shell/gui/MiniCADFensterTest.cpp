// The Mini-CAD window driven as a user would: a tool, clicks on the drawing area, typed rows.
#include "HauptfensterFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <tuple>

#include "platform/qt/FormRegister.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/TBeschriftungEGFrm.h"
#include "rahmex/shell/gui/TBeschriftungFrm.h"
#include "tests/gui/MausTreiber.h"

namespace rahmex::test {
namespace {

// Fixture for driving the drawing area and the Mini-CAD window together. Its steps share the
// global state, Bearbeitungsmodus, MiniCADOffen and BeschriftungsListe, so the tests read their
// results there rather than from the widgets alone.
class MiniCADFenster : public HauptfensterTest {
protected:
    TBeschriftungFrm& Oeffnen()
    {
        // The example model is loaded first and the window is then opened by its command, so the
        // button's own path is exercised; the form register hands back the window it created.
        Starte({SchreibeBeispiel()});
        Aktion("BtnBeschriftung")->trigger();
        auto* f = dynamic_cast<TBeschriftungFrm*>(Formulare().Suche("TBeschriftungFrm")->Fenster());
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(MiniCADOffen);
        // Qualified because inside this fixture the plain name means the test class, not the
        // function that returns the open window.
        EXPECT_EQ(rahmex::MiniCADFenster(), f);
        return *f;
    }
    // A complete click at one point, in pixels of the drawing area: move, press and release, so
    // handlers of all three events run as they do for a real mouse.
    void Klick(QPoint p)
    {
        testhilfe::MausTreiber m(*fenster->Paint);
        m.Bewegen(p).Druecken(p).Loslassen(p);
    }
    static void Tippe(QLineEdit* e, const char* text)
    {
        // QLineEdit::setText emits textChanged but not textEdited, which Qt keeps for input by the
        // user. Without the signal sent by hand, handlers that wait for typing would not run.
        e->setText(text);
        emit e->textEdited(text);
    }
    // A key where the user's key goes: the widget with the focus, else the drawing area.
    void Taste(int key)
    {
        QWidget* ziel = QApplication::focusWidget();
        // The focus may be nowhere or in another window such as Mini-CAD; the key then goes to the
        // drawing area of the main window. sendEvent delivers at once, so the caller can check the
        // result on its next line.
        if (!ziel || ziel->window() != fenster.get()) ziel = fenster->Paint;
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(ziel, &e);
    }
};

// The tool buttons' hints are their only captions; they show while the main window has the
// focus, as it has after a tool was chosen.
TEST_F(MiniCADFenster, HinweiseAuchImInaktivenFenster)
{
    TBeschriftungFrm& f = Oeffnen();
    // Qt shows tooltips only in the active window unless this attribute is set.
    EXPECT_TRUE(f.testAttribute(Qt::WA_AlwaysShowToolTips));
    const std::tuple<int, const char*, const char*> hinweise[] = {{Modus::Linie, "Linie erzeugen", "Create line"},
                                                                  {Modus::Pfeil, "Pfeil erzeugen", "Create arrow"},
                                                                  {Modus::Rechteck, "Rechteck", "Rectangle"}};
    for (const auto& [modus, text, textEn] : hinweise) {
        ASSERT_NE(f.Werkzeugknopf(modus), nullptr);
        EXPECT_EQ(f.Werkzeugknopf(modus)->toolTip(), QString::fromStdString(SprachText(text, textEn)));
    }
    // Catches a tool button without a hint even if it is not among the three modes checked by text
    // above.
    for (QToolButton* b : f.findChildren<QToolButton*>()) EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
}

TEST_F(MiniCADFenster, LinieMitZweiKlicks)
{
    TBeschriftungFrm& f = Oeffnen();
    f.Werkzeugknopf(Modus::Linie)->click();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Linie);
    EXPECT_TRUE(f.Werkzeugknopf(Modus::Linie)->isChecked());
    EXPECT_TRUE(f.GroupBoxKoordinaten->isVisibleTo(&f));
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(f.grab().save(QString(ARTEFAKTE) + "/minicad_fenster.png"));
    Klick({100, 100});
    // The first click only fills row 1; the second one completes the line, adds it to the list and
    // returns to the selection mode.
    EXPECT_FALSE(f.EditX(1)->text().isEmpty());
    Klick({200, 150});
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    EXPECT_EQ(BeschriftungsListe[0].Typ, BeschriftungsArt::Linie);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_FALSE(f.Werkzeugknopf(Modus::Linie)->isChecked());
    EXPECT_NE(Hinweis("BtnRueckgaengig").find(SprachText("Mini-CAD, Linie", "Mini-CAD, Line")), std::string::npos)
        << Hinweis("BtnRueckgaengig");
}

TEST_F(MiniCADFenster, TextfeldAmKlickpunkt)
{
    TBeschriftungFrm& f = Oeffnen();
    f.Werkzeugknopf(Modus::Text)->click();
    // A typed size of 2 comes out as 4, first in the font of the entry field and later in the
    // stored Eigenschaften[5].
    Tippe(f.EditTextgroesse, "2");
    Klick({120, 200});
    QLineEdit* feld = fenster->EditBeschriftung;
    EXPECT_TRUE(feld->isVisible());
    EXPECT_EQ(feld->font().pointSize(), 4);
    // Bottom edge on the (snapped) point of row 1, left edge 2 pixels left of it.
    EXPECT_EQ(feld->geometry().bottom() + 1, Ausschnitt.PixY(f.Y(1)));
    // The field is compared with the point of row 1 converted back to pixels, not with the click
    // at 120, 200, because the point may have been snapped.
    EXPECT_EQ(feld->x(), Ausschnitt.PixX(f.X(1)) - 2);
    // The tool has already ended while the text is still to be typed; the annotation is added only
    // when the entry is confirmed.
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    feld->setText("Wand");
    fenster->EditBeschriftungTaste(true);
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    EXPECT_EQ(BeschriftungsListe[0].Typ, BeschriftungsArt::Text);
    EXPECT_EQ(BeschriftungsListe[0].txt, "Wand");
    EXPECT_EQ(BeschriftungsListe[0].Eigenschaften[5], 4);
    EXPECT_FALSE(feld->isVisible());
}

TEST_F(MiniCADFenster, SchliessenMitWerkzeugSetztModusZurueck)
{
    TBeschriftungFrm& f = Oeffnen();
    f.Werkzeugknopf(Modus::Pfeil)->click();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Pfeil);
    Klick({100, 100});
    // Closed after one of the arrow's two clicks, so a half-drawn annotation is pending.
    Formulare().Suche("TBeschriftungFrm")->Schliesse();
    EXPECT_FALSE(MiniCADOffen);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    // This would be the arrow's second click if the tool had outlived its window; the list must
    // stay empty.
    Klick({200, 150});
    EXPECT_TRUE(BeschriftungsListe.Leer());
}

TEST_F(MiniCADFenster, RechteckAusGetipptenZeilen)
{
    TBeschriftungFrm& f = Oeffnen();
    f.Werkzeugknopf(Modus::Rechteck)->click();
    Tippe(f.EditX(1), "1");
    Tippe(f.EditY(1), "1");
    Tippe(f.EditX(2), "3");
    Tippe(f.EditY(2), "2");
    // A width of 25 is stored as 10, see Eigenschaften[3] below.
    Tippe(f.EditLinienbreite, "25");
    f.BtnOK->click();
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    const TBeschriftung& b = BeschriftungsListe[0];
    EXPECT_EQ(b.AnzPunkte, 4);
    // Two typed corners, (1, 1) and (3, 2), become an outline of four points; index 3 holds the
    // second typed corner.
    EXPECT_EQ(b.xR[3], 3.0);
    EXPECT_EQ(b.yR[3], 2.0);
    EXPECT_EQ(b.Eigenschaften[3], 10);
    EXPECT_TRUE(f.EditX(1)->text().isEmpty());
    EXPECT_FALSE(f.GroupBoxKoordinaten->isVisibleTo(&f));
    // The order buttons follow the selection of annotations.
    BeschriftungsListe[0].Selected = true;
    // Selected was set directly in the list, so the test itself asks for the update that enables
    // the buttons.
    fenster->AktualisiereAuswahlMenues();
    EXPECT_TRUE(f.BtnHintergrund->isEnabled());
    // The tick hides the annotations.
    f.CheckBeschriftung->click();
    EXPECT_EQ(IntEinstellungen[EinstPos::BeschriftungenSichtbar], 0);
}

// A tool, the clicks that draw its annotation (the area closed with Enter, the text typed) and
// the kind drawn.
struct WerkzeugFall {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int modus;
    // Zeichne has three points ready, so this may be at most 3.
    int klicks;
    // Can differ from the tool: the rectangle tool stores an area.
    int typ;
};

class MiniCADEsc : public MiniCADFenster, public ::testing::WithParamInterface<WerkzeugFall> {
protected:
    // Completes one annotation with a tool that is already chosen. Most tools finish with their
    // last click; an area needs Enter after its corners, and a text needs its entry filled in and
    // confirmed.
    void Zeichne(const WerkzeugFall& w)
    {
        const QPoint punkte[] = {{100, 100}, {220, 160}, {300, 110}};
        for (int i = 0; i < w.klicks; ++i) Klick(punkte[i]);
        if (w.modus == Modus::Flaeche) Taste(Qt::Key_Return);
        if (w.modus == Modus::Text) {
            fenster->EditBeschriftung->setText("Wand");
            fenster->EditBeschriftungTaste(true);
        }
    }
};

// Esc after the first click ends the tool as a right click does: its button up, the rows empty,
// so that the next drawing starts with one click on the button.
TEST_P(MiniCADEsc, BeendetDasWerkzeug)
{
    const WerkzeugFall& w = GetParam();
    TBeschriftungFrm& f = Oeffnen();
    // Lets the main window take the focus before Taste looks for the widget that gets the key.
    fenster->activateWindow();
    QApplication::processEvents();
    f.Werkzeugknopf(w.modus)->click();
    ASSERT_EQ(Bearbeitungsmodus, w.modus);
    Klick({100, 100});
    Taste(Qt::Key_Escape);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_FALSE(f.Werkzeugknopf(w.modus)->isChecked());
    EXPECT_EQ(f.e.zaehler, 1);
    // Rows count from 1 up to and including MaxBeschriftungsPunkte; all are checked, not just the
    // one the click filled.
    for (int k = 1; k <= MaxBeschriftungsPunkte; ++k) {
        EXPECT_TRUE(f.EditX(k)->text().isEmpty()) << k;
        EXPECT_TRUE(f.EditY(k)->text().isEmpty()) << k;
    }
    EXPECT_FALSE(f.GroupBoxKoordinaten->isVisibleTo(&f));

    // Counted after Esc and not assumed to be zero, since for a tool with one click, such as
    // HoeheNN, the click before Esc may already have added an annotation.
    const int vorher = BeschriftungsListe.Count();
    f.Werkzeugknopf(w.modus)->click();
    EXPECT_EQ(Bearbeitungsmodus, w.modus);
    Zeichne(w);
    ASSERT_EQ(BeschriftungsListe.Count(), vorher + 1);
    // New annotations go to the end of the list, so the old count is the index of the new one.
    EXPECT_EQ(BeschriftungsListe[vorher].Typ, w.typ);
}

namespace BA = BeschriftungsArt;

// One row for each tool. A new Mini-CAD mode needs a row here, or JederModusHatSeinenFall below
// fails.
constexpr WerkzeugFall Werkzeugfaelle[] = {
    {"Text", Modus::Text, 1, BA::Text},
    {"HoeheNN", Modus::HoeheNN, 1, BA::HoeheNN},
    {"Flaeche", Modus::Flaeche, 3, BA::Flaeche},
    {"Schicht", Modus::Schicht, 2, BA::Schicht},
    {"MassHorizontal", Modus::MassHorizontal, 3, BA::MassHorizontal},
    {"MassVertikal", Modus::MassVertikal, 3, BA::MassVertikal},
    {"MassAusgerichtet", Modus::MassAusgerichtet, 3, BA::MassAusgerichtet},
    {"Rechteck", Modus::Rechteck, 2, BA::Flaeche},
    {"Linie", Modus::Linie, 2, BA::Linie},
    {"Pfeil", Modus::Pfeil, 2, BA::Pfeil},
};

INSTANTIATE_TEST_SUITE_P(JedesWerkzeug, MiniCADEsc, ::testing::ValuesIn(Werkzeugfaelle),
                         [](const auto& i) { return std::string(i.param.name); });

// Every Mini-CAD mode has its row above.
TEST(MiniCADModi, JederModusHatSeinenFall)
{
    for (int modus : MiniCADModi) {
        EXPECT_TRUE(std::any_of(std::begin(Werkzeugfaelle), std::end(Werkzeugfaelle),
                                [&](const WerkzeugFall& w) { return w.modus == modus; }))
            << modus;
    }
    // With every mode found above, equal counts also rule out surplus rows, as long as the mode
    // list has no repeats.
    EXPECT_EQ(std::size(Werkzeugfaelle), MiniCADModi.size());
}

// The properties command opens the dialog for selected annotations; a bad width keeps it open
// and changes nothing.
TEST_F(MiniCADFenster, EigenschaftenZweierLinien)
{
    Starte({SchreibeBeispiel()});
    // The widths differ on purpose, 2 and 3, while Eigenschaften[5] is 8 in both: with no common
    // width the dialog has to open with an empty width field.
    for (int breite : {2, 3}) {
        TBeschriftung& b = BeschriftungsListe.Add();
        b.Typ = BeschriftungsArt::Linie;
        b.AnzPunkte = 2;
        b.Selected = true;
        b.Eigenschaften[3] = breite;
        b.Eigenschaften[5] = 8;
    }
    bool gelaufen = false;
    // Queued before the command is triggered, because trigger() returns only after the dialog has
    // closed; the dialog's own event loop runs this block. The captured locals are still alive
    // then.
    QTimer::singleShot(0, [&] {
        TBeschriftungEGFrm& d = BeschriftungEGFrm();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.windowTitle().toStdString(), SprachText("Mini-CAD - Eigenschaften", "Mini-CAD - Properties"));
        EXPECT_TRUE(d.EditLinienbreite->text().isEmpty());
        EXPECT_EQ(d.LabelAnzahlBS->text().toStdString(), SprachText("2 selektierte Objekte", "2 selected objects"));
        // Not a number: OK must leave the dialog open, bring up a message, which the fixture
        // records, and keep the first line's width of 2.
        Tippe(d.EditLinienbreite, "x");
        d.BtnOK->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(BeschriftungsListe[0].Eigenschaften[3], 2);
        EXPECT_FALSE(dialoge.Texte().empty());
        Tippe(d.EditLinienbreite, "5");
        d.BtnOK->click();
        EXPECT_FALSE(d.isVisible());
        gelaufen = true;
        // If OK failed to close the dialog, this does, so the test ends with a failure instead of
        // waiting forever.
        if (d.isVisible()) d.reject();
    });
    // Brings the commands in line with the flags set above; a disabled QAction ignores trigger().
    fenster->AktualisiereAuswahlMenues();
    Aktion("mn_Eigen")->trigger();
    // Proves that the checks inside the timer block were reached at all.
    EXPECT_TRUE(gelaufen);
    EXPECT_EQ(BeschriftungsListe[0].Eigenschaften[3], 5);
    EXPECT_EQ(BeschriftungsListe[1].Eigenschaften[3], 5);
}

} // namespace
} // namespace rahmex::test
