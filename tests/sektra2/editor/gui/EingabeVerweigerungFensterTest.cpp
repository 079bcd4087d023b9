// Input the editor's dialogs refuse: the message names the field or row, the dialog stays open
// with everything typed, and nothing is made.
#include "EingabeFensterFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>

#include "gui/MausTreiber.h"
#include "gui/Meldungsbox.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtDialoge.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/Bearbeitungshilfen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Werkzeugdialoge.h"
#include "sektra2/editor/Sektra2Fensterexporte.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/Eigenschaftsfenster.h"
#include "sektra2/editor/gui/Eingabebefehle.h"
#include "sektra2/editor/gui/Lastparameterfenster.h"
#include "sektra2/editor/gui/Punktformdialoge.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/editor/gui/Sektra2Transformdialoge.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>


namespace sektra2::test {
namespace {

// OK on a point the dialog refuses (a bar of diameter 0, a bar whose diameter was cleared, a
// second point at a coordinate where the user declines it) shows the message and keeps the dialog
// open with everything typed, and makes no point; OK on the corrected input makes it and closes.
TEST_F(EingabeFenster, PunktdialogBleibtNachVerweigertemOkOffen)
{
    Stahl();
    struct Fall {
        const char* name;
        const char* durchmesser;
        bool doppelt;   // a point stands there already; the question is answered No
    };
    for (const Fall f : {Fall{"Durchmesser 0", "0", false}, Fall{"Durchmesser leer", "", false},
                         Fall{"Punkt doppelt", "16", true}}) {
        SCOPED_TRACE(f.name);
        PktListe.Clear();
        if (f.doppelt) {
            TPkt& p = PktListe.Add();
            p.yReal = 0.1;
            p.zReal = 0.2;
        }
        const int vorher = PktListe.Count();
        dialoge.Leeren();
        if (f.doppelt) dialoge.Antworte(platform::mrNo);
        TNeuKnoten* d = Bewehrungspunkt(f.durchmesser);
        d->BtnOK->click();
        EXPECT_EQ(dialoge.Protokoll().size(), 1u);
        EXPECT_TRUE(d->isVisible()) << "the dialog closed";
        EXPECT_EQ(PktListe.Count(), vorher);
        EXPECT_EQ(d->PktY->text().toStdString(), "0.1");
        EXPECT_EQ(d->PktZ->text().toStdString(), "0.2");
        EXPECT_EQ(d->Panel->QueDurchm->text().toStdString(), f.durchmesser);
        EXPECT_TRUE(d->CheckBewehrung->isChecked());
        EXPECT_EQ(d->Panel->MatAusw->currentIndex(), 1);
        d->PktY->setText("0.15");
        d->Panel->QueDurchm->setText("16");
        d->BtnOK->click();
        EXPECT_FALSE(d->isVisible());
        ASSERT_EQ(PktListe.Count(), vorher + 1);
        EXPECT_NEAR(PktListe[vorher].Flaeche, 2.010619, 1e-6);
    }
}

// Load grid: a Typ of 9 or 0 is refused as "abc" is, each named by its row, the dialog stays open
// and nothing changes. A bar whose diameter the user cleared is refused in the point dialog and in
// the point list, naming the field; no bar of area 0 is made.
TEST_F(EingabeFenster, TypAusserhalbUndStabOhneDurchmesserVerweigert)
{
    TBelastungListe* l = Dialog<TBelastungListe>("TBelastungListe");
    l->show();
    l->LastGrid->setItem(0, 0, new QTableWidgetItem("10"));
    l->LastGrid->setItem(0, 3, new QTableWidgetItem("9"));
    l->LastGrid->setItem(1, 0, new QTableWidgetItem("20"));
    l->LastGrid->setItem(1, 3, new QTableWidgetItem("0"));
    l->BtnOK->click();
    EXPECT_TRUE(l->isVisible());
    ASSERT_EQ(LastListe.Count(), 1);
    EXPECT_EQ(LastListe[0].N, 0.0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Zeile 1: Der Typ muss eine ganze Zahl von 1 bis 4 sein!\r\n"
                                           "Zeile 2: Der Typ muss eine ganze Zahl von 1 bis 4 sein!\r\n");
    l->LastGrid->item(0, 3)->setText("1");
    l->LastGrid->item(1, 3)->setText("3");
    l->BtnOK->click();
    EXPECT_FALSE(l->isVisible());
    ASSERT_EQ(LastListe.Count(), 2);
    EXPECT_EQ(LastListe[0].BzgPkt, 1);
    EXPECT_EQ(LastListe[1].BzgPkt, 3);

    Stahl();
    dialoge.Leeren();
    TNeuKnoten* d = Bewehrungspunkt("");
    d->BtnAnwenden->click();
    EXPECT_EQ(PktListe.Count(), 0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    // The empty diameter left the area at 0, which is no bar either.
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Durchmesser: kein Wert\r\nFläche: \"0\" muss größer als 0 sein\r\n");
    d->Panel->QueDurchm->setText("16");
    d->BtnAnwenden->click();
    ASSERT_EQ(PktListe.Count(), 1);
    EXPECT_NEAR(PktListe[0].Flaeche, 2.010619, 1e-9);
    d->close();

    dialoge.Leeren();
    TNeuKnotenListe* p = Dialog<TNeuKnotenListe>("TNeuKnotenListe");
    p->show();
    p->CheckPktArt[2]->click();
    p->Panel->MatAusw->setCurrentIndex(1);
    p->Panel->QueDurchm->setText("");
    p->TxtKnoten->setPlainText("0 0\n0.3 0\n");
    p->BtnOK->click();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(PktListe.Count(), 1);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Durchmesser: kein Wert\r\nFläche: kein Wert\r\n");
    p->Panel->QueDurchm->setText("12");
    p->BtnOK->click();
    EXPECT_FALSE(p->isVisible());
    ASSERT_EQ(PktListe.Count(), 3);
    EXPECT_NEAR(PktListe[2].Flaeche, 1.130973, 1e-6);
}

// An existing bar group with its material (a section as opened, no material chosen yet): the
// point dialog and the point list show the group's material for bars, so that apply makes the
// bar; a diameter 0 is refused by name and makes no bar, in German and in English.
TEST_F(EingabeFenster, StabgruppeZeigtIhrMaterialUndDurchmesserNullVerweigert)
{
    Stahl();
    BewGrListe[1].MatNr = 1;
    MaterialWahl = -1;
    TNeuKnoten* d = Dialog<TNeuKnoten>("TNeuKnoten");
    d->show();
    EXPECT_EQ(d->Panel->MatAusw->currentIndex(), -1);   // polygon point: the material last chosen
    d->CheckBewehrung->click();
    EXPECT_EQ(d->Panel->MatAusw->currentIndex(), 1);
    EXPECT_EQ(d->Panel->MatAusw->currentText().toStdString(), "2 - B500");
    d->PktY->setText("0.1");
    d->PktZ->setText("0.2");
    d->Panel->QueDurchm->setText("0");
    d->BtnAnwenden->click();
    EXPECT_EQ(PktListe.Count(), 0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text,
              "Durchmesser: \"0\" muss größer als 0 sein\r\nFläche: \"0\" muss größer als 0 sein\r\n");
    d->Panel->QueDurchm->setText("16");
    d->BtnAnwenden->click();
    ASSERT_EQ(PktListe.Count(), 1);
    EXPECT_EQ(PktListe[0].BewGr, 1);
    EXPECT_EQ(BewGrListe[1].MatNr, 1);
    d->close();
    // Shown again: bars stay chosen, the group's material is shown.
    MaterialWahl = -1;
    d->show();
    EXPECT_EQ(d->Panel->MatAusw->currentIndex(), 1);
    d->close();

    dialoge.Leeren();
    WechsleSprache();
    TNeuKnotenListe* p = Dialog<TNeuKnotenListe>("TNeuKnotenListe");
    MaterialWahl = -1;
    p->show();
    p->CheckPktArt[2]->click();
    EXPECT_EQ(p->Panel->MatAusw->currentIndex(), 1);
    p->Panel->QueDurchm->setText("-12");
    p->TxtKnoten->setPlainText("0 0\n0.3 0\n");
    p->BtnOK->click();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(PktListe.Count(), 1);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text,
              "Diameter: \"-12\" must be greater than 0\r\nArea: \"-1.130973\" must be greater than 0\r\n");
    p->Panel->QueDurchm->setText("12");
    p->BtnOK->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(PktListe.Count(), 3);
    WechsleSprache();
}

TEST_F(EingabeFenster, FalscheZellenUndZeilenInEinerMeldung)
{
    // Load grid: "4oo" and "abc" typed into cells; OK names both cells, the dialog stays open.
    TBelastungListe* l = Dialog<TBelastungListe>("TBelastungListe");
    l->show();
    l->LastGrid->setItem(0, 0, new QTableWidgetItem("10"));
    l->LastGrid->setItem(0, 1, new QTableWidgetItem("4oo"));
    l->LastGrid->setItem(1, 0, new QTableWidgetItem("abc"));
    l->BtnOK->click();
    EXPECT_TRUE(l->isVisible());
    ASSERT_EQ(LastListe.Count(), 1);
    EXPECT_EQ(LastListe[0].My, 0.0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Zeile 1, My: \"4oo\" ist keine Zahl\r\nZeile 2, N: \"abc\" ist keine Zahl\r\n");
    l->LastGrid->item(0, 1)->setText("4");
    l->LastGrid->item(1, 0)->setText("-5");
    l->BtnOK->click();
    EXPECT_FALSE(l->isVisible());
    ASSERT_EQ(LastListe.Count(), 2);
    EXPECT_EQ(LastListe[0].My, 4.0);
    EXPECT_EQ(LastListe[1].N, -5.0);

    // Point list: the line "0.3 4oo" and a line of one value are named; no point is made.
    dialoge.Leeren();
    TNeuKnotenListe* p = Dialog<TNeuKnotenListe>("TNeuKnotenListe");
    p->show();
    p->TxtKnoten->setPlainText("0 0\n0.3 4oo\n0.5\n");
    p->BtnOK->click();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(PktListe.Count(), 0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text,
              "Zeile 2: \"0.3 4oo\" sind nicht zwei Zahlen y z\r\nZeile 3: \"0.5\" sind nicht zwei Zahlen y z\r\n");
    p->hide();

    // Circle: a negative radius is refused, not turned positive; an empty centre is named.
    dialoge.Leeren();
    TKreisNeu* k = Dialog<TKreisNeu>("TKreisNeu");
    k->show();
    k->Panel->MatAusw->setCurrentIndex(0);
    k->Y_Koord->setText("");
    k->Z_Koord->setText("0");
    k->Radius->setText("-0.2");
    k->BtnOK->click();
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(PktListe.Count(), 0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "y: kein Wert\r\nRadius: -0.2 ist kleiner als Null\r\n");
}

// A prestrain or precurvature beyond what a section may hold is refused where it is typed: the
// message names the field and its value in the dialog's language, the dialog stays open with the
// input, the plane the next item takes stays as it was; the corrected input is taken.
TEST_F(EingabeFenster, VordehnungJenseitsDerGrenzenWirdVerweigert)
{
    struct Fall {
        const char* eps0;
        const char* ky;
        const char* kz;
        bool englisch;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"150", "0", "0", false, "Vordehnung eps.0 = 150 mm/m liegt nicht zwischen -100 und 100 mm/m!\r\n"},
        {"0", "1500", "0", false, "Vorkrümmung k.y = 1500 mm/m/m liegt nicht zwischen -1000 und 1000 mm/m/m!\r\n"},
        {"-100,5", "0", "-1000,25", false,
         "Vordehnung eps.0 = -100,5 mm/m liegt nicht zwischen -100 und 100 mm/m!\r\n"
         "Vorkrümmung k.z = -1000,25 mm/m/m liegt nicht zwischen -1000 und 1000 mm/m/m!\r\n"},
        {"150.5", "0", "0", true, "prestrain eps.0 = 150.5 mm/m is not between -100 and 100 mm/m!\r\n"},
    };
    TVordehnung* d = Dialog<TVordehnung>("TVordehnung");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        if (SpracheEnglisch != f.englisch) e->BtnSpracheClick();
        VordehnungEps0 = 0.5;
        VordehnungKy = VordehnungKz = 0.0;
        d->show();
        d->txtEps0->setText(f.eps0);
        d->txtky->setText(f.ky);
        d->txtkz->setText(f.kz);
        dialoge.Leeren();
        d->BtnOK->click();
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{f.meldung});
        EXPECT_TRUE(d->isVisible()) << "the dialog closed";
        EXPECT_EQ(d->txtEps0->text().toStdString(), f.eps0);
        EXPECT_EQ(d->txtky->text().toStdString(), f.ky);
        EXPECT_EQ(d->txtkz->text().toStdString(), f.kz);
        EXPECT_EQ(VordehnungEps0, 0.5);
        EXPECT_EQ(VordehnungKy, 0.0);
        EXPECT_EQ(VordehnungKz, 0.0);
    }
    // At the bounds: taken.
    dialoge.Leeren();
    d->txtEps0->setText("-100");
    d->txtky->setText("1000");
    d->txtkz->setText("0");
    d->BtnOK->click();
    EXPECT_TRUE(dialoge.Texte().empty());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(VordehnungEps0, -100.0);
    EXPECT_EQ(VordehnungKy, 1000.0);
}

// A concrete column 30 × 50 cm (points 0 to 3), a steel bar at (0.1, 0.2) (point 4) and the
// recess the net concrete area puts behind it (point 5).
void StuetzeMitNettoflaeche(platform::ScriptedDialogs& dialoge)
{
    BaustoffListe[0].EModul = 30000.0;
    for (auto [y, z] : {std::pair{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}}) {
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = z;
    }
    TGruppe& g = GruppenListe.Add();
    g.MatNr = 0;
    g.Polygonart = Polygonarten::Voll;
    g.NrPkt[0] = 4;
    for (int k = 1; k <= 4; ++k) g.NrPkt[static_cast<std::size_t>(k)] = k - 1;
    g.Schliessen();
    BewGrListe.Add().MatNr = 1;
    TPkt& stab = PktListe.Add();
    stab.yReal = 0.1;
    stab.zReal = 0.2;
    stab.Flaeche = 3.14;
    stab.BewGr = 1;
    dialoge.Antworte(platform::mrYes);
    ErzeugeAussparungen();
}

// The point dialog takes a negative area only for a recess, a hole in the polygon it lies in: typed
// for a bar moved outside the concrete, or for the steel bar in the concrete, it is refused, naming
// the point, the dialog staying open with the input; for the recess the net concrete area made it
// is taken.
TEST_F(EingabeFenster, NegativeFlaecheNurFuerEineAussparung)
{
    Stahl();
    StuetzeMitNettoflaeche(dialoge);
    ASSERT_EQ(PktListe.Count(), 6);
    ASSERT_EQ(PktListe[5].Flaeche, -3.14);

    TKnKoord* k = Dialog<TKnKoord>("TKnKoord");
    SelPunkte = {4};
    k->show();
    k->Panel->QueFlaeche->setText("-3");
    k->PktY->setText("0,3");
    dialoge.Leeren();
    k->BtnOK->click();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Stab (Punkt Nr. 4): Fläche = -3 cm² ist nicht größer als 0 "
                                                        "und liegt in keinem Polygon (keine Aussparung)!\r\n"});
    EXPECT_TRUE(k->isVisible()) << "the dialog closed";
    EXPECT_EQ(k->Panel->QueFlaeche->text().toStdString(), "-3");
    EXPECT_EQ(PktListe[4].Flaeche, 3.14);
    EXPECT_EQ(PktListe[4].yReal, 0.1);
    // Typed for the steel bar where it stands, in the concrete: no hole of the concrete, in either
    // language.
    for (const bool englisch : {false, true}) {
        if (SpracheEnglisch != englisch) e->BtnSpracheClick();
        k->Panel->QueFlaeche->setText(englisch ? "-3.14" : "-3,14");
        k->PktY->setText(englisch ? "0.1" : "0,1");
        dialoge.Leeren();
        k->BtnOK->click();
        EXPECT_EQ(dialoge.Texte(),
                  std::vector<std::string>{
                      englisch ? "Bar (point No. 4): area = -3.14 cm² is not greater than 0 and no recess in the section "
                                 "(within a polygon, of concrete or of the polygon's material)!\r\n"
                               : "Stab (Punkt Nr. 4): Fläche = -3,14 cm² ist nicht größer als 0 und keine Aussparung im "
                                 "Querschnitt (in einem Polygon, aus Beton oder dem Baustoff des Polygons)!\r\n"});
        EXPECT_TRUE(k->isVisible()) << "the dialog closed";
        EXPECT_EQ(PktListe[4].Flaeche, 3.14);
        // Its box, as the program shows it over the dialog, shows it whole.
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        auto box = platform::QtDialoge::BaueMessageDlg(dialoge.Texte()[0], platform::MsgTyp::Fehler,
                                                       platform::Knopf::OK, k);
        box->show();
        QApplication::processEvents();
        EXPECT_EQ(testhilfe::UngeseheneMeldung(*box, platform::QtDialoge::Meldungstext(*box)), std::vector<std::string>{});
        box->hide();
    }
    e->BtnSpracheClick();
    k->hide();
    // The recess: its area typed anew and its place moved within the concrete are taken.
    SelPunkte = {5};
    k->show();
    k->Panel->QueFlaeche->setText("-2,01");
    k->PktY->setText("0,05");
    dialoge.Leeren();
    k->BtnOK->click();
    EXPECT_TRUE(dialoge.Texte().empty()) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(PktListe[5].Flaeche, -2.01);
    EXPECT_EQ(PktListe[5].yReal, 0.05);
}

// Edit → Delete of the polygon that holds the net area's recess, picked by a click on its edge: the
// question names the recess that goes with it; No deletes nothing, Yes the polygon, its corners and
// the recess, and Undo brings all back.
TEST_F(EingabeFenster, LoeschenDesPolygonsNenntSeineAussparungen)
{
    Stahl();
    StuetzeMitNettoflaeche(dialoge);
    ASSERT_EQ(PktListe.Count(), 6);
    Ausschnitt(-0.5, 0.5, -0.5, 0.5);

    testhilfe::MausTreiber maus(*e->Paint1);
    maus.Druecken(Pixel(-0.15, 0.0)).Loslassen(Pixel(-0.15, 0.0));
    ASSERT_TRUE(GruppenListe[0].QueMark);
    QMenu* bearbeiten = nullptr;
    for (QAction* m : e->menuBar()->actions())
        if (m->objectName() == "Bearbeiten1") bearbeiten = m->menu();
    ASSERT_TRUE(bearbeiten);
    emit bearbeiten->aboutToShow();
    ASSERT_TRUE(e->Aktion("mn_Delete")->isEnabled());
    const std::string frage = "Folgende Elemente werden gelöscht:\r\n\r\n     Polygone :   1\r\n"
                              "          (inklusive Polygonpunkte)\r\n     Aussparungen :   1\r\n"
                              "          (liegen danach in keinem Polygon oder in einer Aussparung und werden mit gelöscht)";
    dialoge.Leeren();
    dialoge.Antworte(platform::mrNo);
    e->Aktion("mn_Delete")->trigger();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{frage});
    EXPECT_EQ(PktListe.Count(), 6);
    EXPECT_EQ(GruppenListe.Count(), 1);

    dialoge.Leeren();
    dialoge.Antworte(platform::mrYes);
    e->Aktion("mn_Delete")->trigger();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{frage});
    EXPECT_EQ(GruppenListe.Count(), 0);
    ASSERT_EQ(PktListe.Count(), 1);
    EXPECT_EQ(PktListe[0].Flaeche, 3.14);

    e->Aktion("BtnRueckgaengig")->trigger();
    EXPECT_EQ(GruppenListe.Count(), 1);
    ASSERT_EQ(PktListe.Count(), 6);
    EXPECT_EQ(PktListe[5].Flaeche, -3.14);
}

} // namespace
} // namespace sektra2::test
