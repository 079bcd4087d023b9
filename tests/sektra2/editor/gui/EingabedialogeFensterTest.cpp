#include "EingabeFensterFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>

#include "gui/MausTreiber.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Analysen.h"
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

TEST_F(EingabeFenster, AlleDialogeRegistriertUndUebersetzt)
{
    for (const char* n : {"TSchieben", "TRotieren", "TSpiegeln", "TPolyNeu", "TVordehnung", "TSelektieren", "TNeuKnoten",
                          "TNeuKnotenListe", "TRechteck", "TKreisNeu", "TQueEigen", "TKnKoord", "TBelastung",
                          "TBelastungListe", "TParameter"})
        EXPECT_TRUE(Formulare().Suche(n)->Gebaut()) << n;
    EXPECT_EQ(Dialog<TRechteck>("TRechteck")->windowTitle().toStdString(), "Rechteck erzeugen");
    WechsleSprache();
    EXPECT_EQ(Dialog<TRechteck>("TRechteck")->windowTitle().toStdString(), "Create Rectangle");
    EXPECT_EQ(Dialog<TSchieben>("TSchieben")->BtnSchieben->text().toStdString(), "Shift with mouse");
    EXPECT_EQ(Dialog<TParameter>("TParameter")->windowTitle().toStdString(), "Calculation Parameter");
    EXPECT_EQ(e->Aktion("Bewehrungs1")->text().toStdString(), "Create net area");
    WechsleSprache();
    EXPECT_EQ(e->Aktion("Belastung1")->text().toStdString(), "&Einwirkungen");
    EXPECT_EQ(e->Aktion("Belastung1")->shortcut(), QKeySequence(Qt::Key_F7));
    // The "Details" button of the polygon dialog shows a down arrow, pressed an up arrow.
    {
        TQueEigen* q = Dialog<TQueEigen>("TQueEigen");
        auto schwarz = [q](int x, int y) {
            return q->BtnDetails->icon().pixmap(16, 16).toImage().pixelColor(x, y) == QColor(Qt::black);
        };
        q->BtnDetails->setChecked(false);
        EXPECT_TRUE(schwarz(5, 5));
        EXPECT_FALSE(schwarz(5, 10));
        q->BtnDetails->setChecked(true);
        EXPECT_FALSE(schwarz(5, 5));
        EXPECT_TRUE(schwarz(5, 10));
        q->BtnDetails->setChecked(false);
    }
    // "Bearbeiten" stays disabled while no material-law editor is attached; the library's own
    // editor is attached with its windows.
    EXPECT_TRUE(DialogHaken.BaustoffBearbeiten);
    TrenneMaterialEditor();
    TRechteck* r = Dialog<TRechteck>("TRechteck");
    r->show();
    EXPECT_FALSE(r->Panel->btnMat->isEnabled());
    r->hide();
    VerbindeMaterialEditor(Formulare());
    EXPECT_TRUE(DialogHaken.BaustoffBearbeiten);
}

// A dialog moved and resized by the user, closed and opened again stands where and as large as
// the user left it; the first opening puts it at the editor's left edge below its bars.
TEST_F(EingabeFenster, DialogOeffnetWiederAmVerlassenenPlatz)
{
    e->move(30, 50);
    QApplication::processEvents();
    for (const char* n : {"TRechteck", "TKreisNeu", "TNeuKnoten", "TBelastung"}) {
        QWidget* d = Dialog<QWidget>(n);
        ASSERT_TRUE(d) << n;
        d->show();
        QApplication::processEvents();
        EXPECT_EQ(platform::Rahmen(*d).topLeft(), QPoint(platform::Rahmen(*e).left(), e->centralWidget()->mapToGlobal(QPoint()).y())) << n;
        // As the window system does for a user dragging the frame and its corner.
        const QRect neu(d->geometry().topLeft() + QPoint(70, 45), d->size() + QSize(60, 35));
        d->windowHandle()->setGeometry(neu);
        QApplication::processEvents();
        ASSERT_EQ(d->geometry(), neu) << n;
        d->close();
        QApplication::processEvents();
        ASSERT_FALSE(d->isVisible());
        d->show();
        QApplication::processEvents();
        EXPECT_EQ(d->geometry(), neu) << n;
        d->close();
        QApplication::processEvents();
    }
}

TEST_F(EingabeFenster, PolygonPunktFuerPunktGeklicktUndEscMittendrin)
{
    for (auto [y, z] : {std::pair{0.0, 0.0}, {0.4, 0.0}, {0.4, 0.3}, {0.0, 0.3}}) {
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = z;
    }
    Ausschnitt(-0.2, 0.6, -0.2, 0.5);
    testhilfe::MausTreiber maus(*e->Paint1);
    auto klick = [&](int i) {
        const QPoint p = Pixel(PktListe[i].yReal, PktListe[i].zReal);
        maus.Bewegen(p).Druecken(p).Loslassen(p);
    };

    TPolyNeu* d = Dialog<TPolyNeu>("TPolyNeu");
    d->show();
    d->BtnNeuPoly->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Werkzeug, Werkzeuge::NeuesPolygon);
    // Esc after two corners: the unfinished polygon goes; undo leaves the section as it was.
    klick(0);
    klick(1);
    EXPECT_EQ(Werkzeug, Werkzeuge::NeuesPolygon + Werkzeuge::ZweiterSchritt);
    Taste(Qt::Key_Escape);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    EXPECT_TRUE(GruppenListe.Leer());

    d->show();
    d->AuswAussp->setChecked(false);
    d->AuswQuer->setChecked(true);
    d->BtnNeuPoly->click();
    for (int i : {0, 1, 2, 3, 0}) klick(i);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    ASSERT_EQ(GruppenListe.Count(), 1);
    const TGruppe& g = GruppenListe[0];
    EXPECT_EQ(g.AnzahlEcken(), 4);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(g.NrPkt[static_cast<std::size_t>(k)], k - 1);
    EXPECT_EQ(g.MatNr, 0);
    EXPECT_EQ(g.Polygonart, 1);
    // One undo step takes the polygon back.
    e->BtnRueckgaengigClick();
    EXPECT_TRUE(GruppenListe.Leer());
    EXPECT_EQ(PktListe.Count(), 4);
}

TEST_F(EingabeFenster, RechteckGezogenKreisVonStaebenUndBild)
{
    Ausschnitt(-0.1, 0.5, -0.1, 0.6);
    testhilfe::MausTreiber maus(*e->Paint1);

    TRechteck* r = Dialog<TRechteck>("TRechteck");
    r->show();
    r->Panel->MatAusw->setCurrentIndex(0);
    r->BtnRechteck->click();
    EXPECT_EQ(Werkzeug, Werkzeuge::Rechteck);
    const QPoint a = Pixel(0.0, 0.0), b = Pixel(0.4, 0.5);
    maus.Ziehen(a, b, 6);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    ASSERT_EQ(GruppenListe.Count(), 1);
    ASSERT_EQ(PktListe.Count(), 4);
    const double y1 = WeltY(Ansicht, a.x()), z1 = WeltZ(Ansicht, a.y());
    const double y2 = WeltY(Ansicht, b.x()), z2 = WeltZ(Ansicht, b.y());
    EXPECT_NEAR(PktListe[0].yReal, y1, 1e-5);
    EXPECT_NEAR(PktListe[0].zReal, z1, 1e-5);
    EXPECT_NEAR(PktListe[2].yReal, y2, 1e-5);
    EXPECT_NEAR(PktListe[2].zReal, z2, 1e-5);
    EXPECT_NEAR(PktListe[1].yReal, y2, 1e-5);
    EXPECT_NEAR(PktListe[1].zReal, z1, 1e-5);
    EXPECT_TRUE(gezeigt.empty());

    // A click without moving: a zero edge, no message, the dialog comes back.
    r->BtnRechteck->click();
    maus.Druecken(a).Loslassen(a);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    EXPECT_EQ(gezeigt, std::vector<std::string>{"TRechteck"});
    EXPECT_TRUE(dialoge.Protokoll().empty());
    EXPECT_EQ(GruppenListe.Count(), 1);

    // A circle of eight bars of 2.01 cm² in group 1, dragged from its centre.
    Stahl();
    TKreisNeu* k = Dialog<TKreisNeu>("TKreisNeu");
    k->show();
    k->WahlBew->click();
    k->Panel->MatAusw->setCurrentIndex(1);
    k->Panel->QueDurchm->setText("16");
    EXPECT_EQ(k->Panel->QueFlaeche->text().toStdString(), "2,010619");
    k->AnzPktStr->setText("8");
    k->BtnRadiusGleich->setChecked(true);
    k->BtnKreis->click();
    EXPECT_EQ(Werkzeug, Werkzeuge::Kreis);
    const QPoint m = Pixel(0.2, 0.25), rand = Pixel(0.05, 0.25);
    maus.Ziehen(m, rand, 5);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    ASSERT_EQ(PktListe.Count(), 12);
    const double yc = WeltY(Ansicht, m.x()), zc = WeltZ(Ansicht, m.y());
    const double radius = std::fabs(WeltY(Ansicht, rand.x()) - yc);
    for (int i = 4; i < 12; ++i) {
        const TPkt& p = PktListe[i];
        EXPECT_EQ(p.BewGr, 1);
        EXPECT_NEAR(p.Flaeche, 2.010619, 1e-9);
        EXPECT_NEAR(std::hypot(p.yReal - yc, p.zReal - zc), radius, 1e-5);
    }
    EXPECT_EQ(BewGrListe[1].MatNr, 1);
    EXPECT_EQ(GruppenListe.Count(), 1);

    const QImage bild = e->Grafik();
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/sektra2_eingabe_maus.png", "PNG"));
    const TPkt& stab = PktListe[4];
    EXPECT_NE(bild.pixel(stab.yPix, stab.zPix) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(EingabeFenster, PunktdialogAnwendenUndMausklick)
{
    Ausschnitt(-0.5, 0.5, -0.5, 0.5);
    TNeuKnoten* d = Dialog<TNeuKnoten>("TNeuKnoten");
    d->show();
    EXPECT_EQ(d->PktNummer->text().toStdString(), "1");
    d->PktY->setText("0,1");
    d->PktZ->setText("0.2");
    d->BtnAnwenden->click();
    ASSERT_EQ(PktListe.Count(), 1);
    EXPECT_FALSE(d->BtnOK->isEnabled());
    EXPECT_EQ(d->PktNummer->text().toStdString(), "2");
    // Bars without a material: refused before the mouse tool starts.
    d->CheckBewehrung->click();
    d->Panel->MatAusw->setCurrentIndex(-1);
    d->BtnPktMaus->click();
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    d->CheckPolygon->click();
    d->BtnPktMaus->click();
    EXPECT_EQ(Werkzeug, Werkzeuge::NeuerPunkt);
    testhilfe::MausTreiber maus(*e->Paint1);
    const QPoint p = Pixel(-0.2, 0.3);
    maus.Druecken(p).Loslassen(p);
    ASSERT_EQ(PktListe.Count(), 2);
    // The click goes through the dialog's fields, which show 4 decimals.
    EXPECT_NEAR(PktListe[1].yReal, std::nearbyint(WeltY(Ansicht, p.x()) * 1e4) / 1e4, 1e-9);
    // The right click shows the dialog again.
    maus.Druecken(p, Qt::RightButton).Loslassen(p, Qt::RightButton);
    EXPECT_EQ(gezeigt, std::vector<std::string>{"TNeuKnoten"});
}

TEST_F(EingabeFenster, DialogeOkUndUndo)
{
    // Load grid pasted from a spreadsheet, OK, undo.
    TBelastungListe* l = Dialog<TBelastungListe>("TBelastungListe");
    l->show();
    // The paint box beside the legend shows the grey arrow: shaft and the point at the top.
    EXPECT_EQ(l->TypBox->title().toStdString(), " Typ - Bezugspunkt ");
    {
        const QImage pb = l->PB->Puffer();
        const int mx = l->PB->width() / 2;
        EXPECT_EQ(pb.pixelColor(mx, l->PB->height() / 2), QColor(128, 128, 128));
        EXPECT_EQ(pb.pixelColor(mx, 2), QColor(128, 128, 128));
        EXPECT_NE(pb.pixelColor(2, 2), QColor(128, 128, 128));
    }
    l->FuegeEin("100;-20,5;0;4;0,1;0,2\r\n50\t10\r\n");
    EXPECT_EQ(l->LastGrid->item(0, 1)->text().toStdString(), "-20,5");
    ASSERT_TRUE(l->BtnOKClick());
    ASSERT_EQ(LastListe.Count(), 2);
    EXPECT_EQ(LastListe[0].My, -20.5);
    EXPECT_EQ(LastListe[0].BzgPkt, 4);
    EXPECT_EQ(e->ComboLF->count(), 2);
    e->BtnRueckgaengigClick();
    EXPECT_EQ(LastListe.Count(), 1);

    // Parameters: a refused OK keeps the dialog open and adds no undo step.
    TParameter* p = Dialog<TParameter>("TParameter");
    p->show();
    p->Edit6->setText("-4");
    const int undo = UndoZaehler;
    p->BtnOK->click();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(UndoZaehler, undo);
    p->EC2->click();
    p->BtnOK->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(EpsStahlZug, 25.0);
    // "Als Standard" then OK in one showing: one undo step restores all values.
    const int iterationen = MaxIterationen;
    const int schritte = UndoZaehler;
    p->show();
    p->DIN1045Alt->click();
    p->UpDown1->setValue(200);
    p->BtnStandard->click();
    EXPECT_EQ(StandardParameter[4], 5.0);
    p->BtnOK->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(UndoZaehler, schritte + 1);
    EXPECT_EQ(MaxIterationen, 200);
    e->BtnRueckgaengigClick();
    EXPECT_EQ(EpsStahlZug, 25.0);
    EXPECT_EQ(EpsBetonZug, 100.0);
    EXPECT_EQ(MaxIterationen, iterationen);

    // Rotate dialog: four copies of a point by 90° about the origin; one undo step.
    TPkt& q = PktListe.Add();
    q.yReal = 1.0;
    SelPunkte = {0};
    e->Aktion("mn_Rotate")->trigger();
    EXPECT_EQ(gezeigt.back(), "TRotieren");
    TRotieren* r = Dialog<TRotieren>("TRotieren");
    r->show();
    r->Winkel->setText("90");
    r->CheckKopieren->click();
    r->AnzKopien->setText("4");
    r->BtnOK->click();
    ASSERT_EQ(PktListe.Count(), 5);
    EXPECT_NEAR(PktListe[2].yReal, -1.0, 1e-12);
    e->BtnRueckgaengigClick();
    EXPECT_EQ(PktListe.Count(), 1);
}

TEST_F(EingabeFenster, CarbonRechteckUeberDasCSymbol)
{
    const double fy[2] = {0.05, 0.25}, fz[2] = {0.45, 0.45}, fa[2] = {1.0, 1.0};
    double sf[2] = {}, se[4] = {}, n = 0, my = 0, mz = 0, s = 0;
    std::uint8_t ok = 0;
    const char* text = nullptr;
    Calc_Re_BTOne(0.3, 0.5, 0.0, 160000.0, 33000.0, 38.0, -2.2, -200.0, 40.0, 0.0, 2, 0, fy, fz, fa, sf, se, &n, &my, &mz,
                  &s, &ok, &text, nullptr);
    ASSERT_EQ(ok, 1);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::string(text).find("eps"), std::string::npos);
    EXPECT_NEAR(n, -200.0, 0.5);
    EXPECT_NEAR(my, 40.0, 0.5);
    // The editor holds the rectangle; its own strain state gives the same plane and stresses.
    ASSERT_EQ(PktListe.Count(), 6);
    EXPECT_EQ(BaustoffListe[1].Name, "Carbonfaser");
    const auto ebene = ErgebnisWerte[5];
    ErgebnisVorhanden = false;
    RechneDehnungszustand();
    ASSERT_TRUE(ErgebnisVorhanden);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(ErgebnisWerte[5][static_cast<std::size_t>(i)], ebene[static_cast<std::size_t>(i)], 1e-9);
    const double e0 = ErgebnisWerte[5][1], ky = ErgebnisWerte[5][2], kz = ErgebnisWerte[5][3];
    for (int i = 0; i < 2; ++i) {
        const double eps = e0 + ky * fy[i] + kz * fz[i];
        EXPECT_NEAR(sf[i], eps * 160000.0 / 1000.0, 1e-6) << i;   // linear fibres, N/mm²
    }
    // Faults: the German complaint and no output; null pointers and too many fibres refused.
    ok = 7;
    Calc_Re_BTOne(0.0, 0.5, 0.0, 0.0, 33000.0, 38.0, -2.2, 0, 0, 0, 0, 0, fy, fz, fa, sf, se, &n, &my, &mz, &s, &ok,
                  &text, nullptr);
    EXPECT_EQ(ok, 7);
    EXPECT_EQ(dialoge.Protokoll().back().text,
              "Bitte Querschnittsabmessungen prüfen!\r\nE-Modul Carbon bitte prüfen!\r\nAnzahl der Karbonfasern ist "
              "Null!\r\n\r\nAbbruch der Berechnung!");
    Calc_Re_BTOne(0.3, 0.5, 0.0, 160000.0, 33000.0, 38.0, -2.2, 0, 0, 0, 2, 0, nullptr, fz, fa, sf, se, &n, &my, &mz, &s,
                  &ok, &text, nullptr);
    EXPECT_EQ(ok, 7);
    Calc_Re_BTOne(0.3, 0.5, 0.0, 160000.0, 33000.0, 38.0, -2.2, 0, 0, 0, 70000, 0, fy, fz, fa, sf, se, &n, &my, &mz, &s,
                  &ok, &text, nullptr);
    EXPECT_EQ(ok, 7);
    // An edited section is not thrown away without asking: No keeps it.
    QuerschnittGeaendert();
    const int punkte = PktListe.Count();
    dialoge.Antworte(platform::mrNo);
    Calc_Re_BTOne(0.4, 0.6, 0.0, 160000.0, 33000.0, 38.0, -2.2, -100, 0, 0, 2, 0, fy, fz, fa, sf, se, &n, &my, &mz, &s,
                  &ok, &text, nullptr);
    EXPECT_EQ(ok, 7);
    EXPECT_EQ(PktListe.Count(), punkte);
    EXPECT_EQ(PktListe[1].yReal, 0.3);
}

// The polygon dialog checks the button of the marked polygons' common kind and neither for a
// solid part and a recess together; OK with neither keeps each kind, a button sets both.
TEST_F(EingabeFenster, PolygoneigenschaftenZeigenUndSetzenDieArt)
{
    auto quadrat = [](double a, int art) {
        TGruppe& g = GruppenListe.Add();
        g.Polygonart = art;
        g.NrPkt[0] = 4;
        for (int k = 0; k < 4; ++k) {
            TPkt& p = PktListe.Add();
            p.yReal = k == 1 || k == 2 ? a : 0.0;
            p.zReal = k >= 2 ? a : 0.0;
            g.NrPkt[static_cast<std::size_t>(k + 1)] = PktListe.Count() - 1;
        }
        g.Schliessen();
    };
    quadrat(1.0, Polygonarten::Voll);
    quadrat(0.5, Polygonarten::Aussparung);
    TQueEigen* q = Dialog<TQueEigen>("TQueEigen");
    auto zeige = [&](std::initializer_list<int> markiert) {
        for (int i = 0; i < GruppenListe.Count(); ++i)
            GruppenListe[i].QueMark = std::find(markiert.begin(), markiert.end(), i) != markiert.end();
        q->show();
        QApplication::processEvents();
    };
    zeige({0, 1});
    EXPECT_FALSE(q->AuswQuer->isChecked());
    EXPECT_FALSE(q->AuswAussp->isChecked());
    ASSERT_TRUE(q->BtnOKClick());
    EXPECT_EQ(GruppenListe[0].Polygonart, Polygonarten::Voll);
    EXPECT_EQ(GruppenListe[1].Polygonart, Polygonarten::Aussparung);
    zeige({1});
    EXPECT_TRUE(q->AuswAussp->isChecked());
    q->hide();
    zeige({0});
    EXPECT_TRUE(q->AuswQuer->isChecked());
    q->hide();
    zeige({0, 1});
    // Both recesses: nothing of their material left under them, refused.
    q->AuswAussp->click();
    EXPECT_FALSE(q->BtnOKClick());
    EXPECT_EQ(GruppenListe[0].Polygonart, Polygonarten::Voll);
    q->AuswQuer->click();
    ASSERT_TRUE(q->BtnOKClick());
    EXPECT_EQ(GruppenListe[0].Polygonart, Polygonarten::Voll);
    EXPECT_EQ(GruppenListe[1].Polygonart, Polygonarten::Voll);
}

} // namespace
} // namespace sektra2::test
