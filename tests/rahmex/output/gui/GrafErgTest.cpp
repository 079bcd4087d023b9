// The window of one bar and the load-step diagram on the screen: the value label at a pressed
// station with the inverting cursor line, the tables, the copy, the controls; both windows opened
// from the main window after a calculation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QKeyEvent>
#include <QTimer>

#include <cmath>

#include "gui/MausTreiber.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TGrafErgFrm.h"
#include "rahmex/output/gui/TLastWegDiagramm.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/RechnungFixture.h"

namespace rahmex {
namespace {

QWidget* Betrachter(const QString& titel)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == titel) return w;
    return nullptr;
}

// A bar of 4 m with a parabolic moment at five stations.
class GrafErgFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        StandardEinstellungen();
        SpracheEnglisch = false;
        TKnoten& a = KnotenListe.Add();
        a.xReal = 0;
        TKnoten& b = KnotenListe.Add();
        b.xReal = 4;
        b.wY = -0.01;
        TStab& s = NeuerStab(StabListe);
        s.KnA = 0;
        s.KnE = 1;
        s.LGes = 4;
        TErgVektor& e = ErgVektorListe.Add();
        e.SetzeAnzahl(5);
        e.x = {0, 1, 2, 3, 4};
        e.My = {0, 7.5, 10, 7.5, 0};
        e.Qz = {10, 5, 0, -5, -10};
        e.Nx = {-20, -20, -20, -20, -20};
        e.GLx = {-4, -3, -2, -1, 0};
        e.GLy = {0.01, 0.006, 0.003, 0.001, 0};
        fenster = std::make_unique<TGrafErgFrm>();
        fenster->resize(618, 480);
    }
    void TearDown() override
    {
        fenster.reset();
        EntferneTextausgabe();
        SetzeGlobalsZurueck();
        SpracheEnglisch = false;
    }
    // The column of station i (stations every metre of the 4 m bar).
    QPoint Station(int i) const
    {
        const int W = fenster->PB().width();
        return QPoint(static_cast<int>(std::nearbyint((W - 40) * i / 4.0 + 30)), 100);
    }
    std::unique_ptr<TGrafErgFrm> fenster;
};

TEST_F(GrafErgFenster, WertAmZeigerMitInvertierenderCursorlinie)
{
    fenster->show();
    QApplication::processEvents();
    EXPECT_EQ(fenster->windowTitle(), "Ergebnisse für Stab Nr.: 0");
    platform::PaintSurface& pb = fenster->PB();
    const QImage vorher = pb.Puffer();
    auto* panel = fenster->Element<QFrame>("ErgLabel1");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());

    testhilfe::MausTreiber maus(pb);
    maus.Druecken(Station(1) + QPoint(3, 0));
    EXPECT_TRUE(panel->isVisible());
    const std::string text = fenster->Element<QLabel>("ErgLabel")->text().toStdString();
    EXPECT_EQ(text.substr(0, 12), "x = 1 m   \n\n");
    EXPECT_NE(text.find(" M.y  = 7,5 kNm "), std::string::npos) << text;
    EXPECT_NE(text.find(" N.x  = -20 kN "), std::string::npos) << text;
    // The label stays inside the paint box.
    EXPECT_LE(panel->geometry().right(), pb.width());
    EXPECT_LE(panel->geometry().bottom(), pb.height());
    const QImage gedrueckt = pb.Puffer();
    EXPECT_NE(gedrueckt, vorher);
    // The cursor line stands at the station's column.
    const int h = fenster->Ansicht().CursorX;
    EXPECT_EQ(h, Station(1).x());
    // Inverted: white above the strips becomes black.
    EXPECT_EQ(vorher.pixelColor(h, 5), QColor(Qt::white));
    EXPECT_EQ(gedrueckt.pixelColor(h, 5), QColor(Qt::black));
    QDir().mkpath(ARTEFAKTE);
    fenster->grab().save(QString(ARTEFAKTE) + "/stabergebnisse_wert.png");

    // Pressing again at the same place removes the line and draws it anew: the buffer as before.
    maus.Druecken(Station(1) + QPoint(3, 0));
    EXPECT_EQ(pb.Puffer(), gedrueckt);
    // A right press leaves the label standing after its release.
    maus.Loslassen(Station(1), Qt::RightButton);
    EXPECT_TRUE(panel->isVisible());
    // Dragging with the left button moves the line to the next station.
    maus.Bewegen(Station(3));
    EXPECT_EQ(fenster->Ansicht().CursorX, Station(3).x());
    // The release hides the label and draws without the line.
    maus.Loslassen(Station(3));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(fenster->Ansicht().CursorX, -1);
    EXPECT_EQ(pb.Puffer(), vorher);
}

// Enter in "für Stab" takes the typed bar number and opens no colour dialog.
TEST_F(GrafErgFenster, EingabeImStabfeldOeffnetKeineFarbwahl)
{
    TStab& t = NeuerStab(StabListe);
    t.KnA = 0;
    t.KnE = 1;
    t.LGes = 4;
    ErgVektorListe.Add() = ErgVektorListe[0];
    fenster->show();
    QApplication::processEvents();
    int farbwahlen = 0;
    fenster->FarbWahl = [&](platform::Farbe&) {
        ++farbwahlen;
        return false;
    };
    auto* nr = fenster->findChild<QSpinBox*>("Edit1");
    ASSERT_NE(nr, nullptr);
    nr->setFocus();
    nr->selectAll();
    auto taste = [&](int k, const QString& text) {
        QKeyEvent druck(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(nr, &druck);
        QKeyEvent los(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(nr, &los);
    };
    taste(Qt::Key_1, "1");
    taste(Qt::Key_Return, "\r");
    QApplication::processEvents();
    EXPECT_EQ(farbwahlen, 0);
    EXPECT_EQ(nr->value(), 1);
    EXPECT_TRUE(fenster->isVisible());
    for (QPushButton* b : fenster->findChildren<QPushButton*>()) EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
}

TEST_F(GrafErgFenster, TabellenKopieUndBedienelemente)
{
    BelastungsTitel = "Belastung aus den Lastfällen: 1";
    fenster->show();
    QApplication::processEvents();
    auto* dicke = fenster->Element<QSpinBox>("EditLDicke");
    EXPECT_EQ(dicke->minimum(), 1);
    EXPECT_EQ(dicke->maximum(), 9);
    dicke->setValue(42);
    EXPECT_EQ(dicke->value(), 9);

    fenster->Element<QPushButton>("BtnMaxMin")->click();
    fenster->Element<QPushButton>("BtnNumErg")->click();
    ASSERT_GE(TextListe.Count(), 2);
    EXPECT_EQ(TextListe[TextListe.Count() - 2].Titel, "Numerische Ergebnisse");
    EXPECT_EQ(TextListe[TextListe.Count() - 1].Titel, "Ergebnisse für Stab Nr.: 0");
    EXPECT_NE(TextListe[TextListe.Count() - 1].s.find("          xx   | "), std::string::npos);

    fenster->Element<QPushButton>("BtnCopyBild")->click();
    QWidget* b = Betrachter("Grafische Ergebnisse für Stab 0");
    ASSERT_NE(b, nullptr);
    b->close();

    // A bar added after the run: the note, no reading past the results.
    NeuerStab(StabListe).LGes = 1.0;
    fenster->hide();
    fenster->show();
    auto* nr = fenster->Element<QSpinBox>("Edit1");
    EXPECT_EQ(nr->maximum(), 1);
    nr->setValue(1);
    EXPECT_EQ(fenster->windowTitle(), "Ergebnisse für Stab Nr.: 1");
    testhilfe::MausTreiber(fenster->PB()).Druecken(Station(2)).Loslassen(Station(2));
    EXPECT_FALSE(fenster->Element<QFrame>("ErgLabel1")->isVisible());

    // The kept boxes go to the settings when the window closes.
    fenster->Element<QCheckBox>("CheckGA")->setChecked(true);
    fenster->Element<QCheckBox>("CheckQ")->setChecked(false);
    fenster->close();
    EXPECT_EQ(IntEinstellungen[EinstPos::KurveGA], 1);
    EXPECT_EQ(IntEinstellungen[EinstPos::KurveQ], 0);

    SpracheEnglisch = true;
    fenster->WechselSprache();
    EXPECT_EQ(fenster->Element<QPushButton>("BtnNumErg")->text(), "All values");
    EXPECT_EQ(fenster->Element<QLabel>("Label2")->text(), "for beam");
    EXPECT_EQ(fenster->Element<QCheckBox>("CheckQ")->toolTip(), "Shearforce in kN");
    EXPECT_EQ(fenster->windowTitle(), "Results for beam No.: 1");
}

// The main window with the example frame after a calculation.
class ErgebnisfensterNachRechnung : public test::RechnungsTest {
protected:
    void SetUp() override
    {
        RechnungsTest::SetUp();
        SpracheEnglisch = false;
        Formulare().Suche("TGrafErgFrm")->SetzeFenster(&GrafErgFrm(), false);
        Formulare().Suche("TLastWegDiagramm")->SetzeFenster(&LastWegDiagramm(), false);
        GrafErgFrm().WechselSprache();
        LastWegDiagramm().WechselSprache();
        fenster->AktualisiereBefehle();
    }
    void TearDown() override
    {
        EntferneGrafErgFrm();
        EntferneLastWegDiagramm();
        RechnungsTest::TearDown();
    }
};

TEST_F(ErgebnisfensterNachRechnung, PopupAufStab2UndLastWegDiagramm)
{
    ASSERT_TRUE(Rechne());
    ASSERT_GE(StabListe.Count(), 3);
    for (auto& s : StabListe) s->Selected = false;
    StabListe[2].Selected = true;
    fenster->Freigabe("PM_StabErg", true);
    int stab = -1;
    bool modal = false;
    QString titel;
    QTimer::singleShot(0, [&] {
        stab = GrafErgFrm().Ansicht().StabNr();
        modal = GrafErgFrm().isModal();
        titel = GrafErgFrm().windowTitle();
        GrafErgFrm().close();
    });
    Aktion("PM_StabErg")->trigger();
    EXPECT_EQ(stab, 2);
    EXPECT_TRUE(modal);
    EXPECT_EQ(titel, "Ergebnisse für Stab Nr.: 2");
    EXPECT_FALSE(GrafErgFrm().isVisible());

    // The load-step diagram opens modally after the run, lists and copies its curve.
    ASSERT_TRUE(Aktion("mn_LastWegDiag")->isEnabled());
    std::vector<QString> eintraege;
    std::string liste;
    bool kopie = false;
    QTimer::singleShot(0, [&] {
        TLastWegDiagramm& d = LastWegDiagramm();
        modal = d.isModal();
        auto* lb = d.Element<QComboBox>("LBLastverlauf");
        for (int i = 0; i < lb->count(); ++i) eintraege.push_back(lb->itemText(i));
        d.Element<QSpinBox>("EditKnNr")->setValue(999);
        titel = d.windowTitle();
        d.BtnNumErgClick();
        liste = TextListe[TextListe.Count() - 1].s;
        d.BtnCopyClick();
        if (QWidget* b = Betrachter("Last-Weg-Diagramm")) {
            kopie = true;
            b->close();
        }
        QDir().mkpath(ARTEFAKTE);
        d.grab().save(QString(ARTEFAKTE) + "/lastwegdiagramm.png");
        d.close();
    });
    Aktion("mn_LastWegDiag")->trigger();
    EXPECT_TRUE(modal);
    ASSERT_FALSE(eintraege.empty());
    EXPECT_EQ(eintraege.front(), "LV 01");
    EXPECT_EQ(eintraege.back(), "Nr.");
    const int letzter = KnotenListe.Count() - 1;
    EXPECT_TRUE(titel.startsWith("Lastschritt-Weg-Diagramm: Knoten " + QString::number(letzter) + " (x/y = "))
        << titel.toStdString();
    EXPECT_EQ(liste.rfind("Last-Knotenverformungs-Diagramm\r\n", 0), 0u);
    EXPECT_NE(liste.find(" 100,00000000 "), std::string::npos) << liste;
    EXPECT_TRUE(kopie);

    // A loaded stored set has no step values: the note instead of the window.
    dialoge.Leeren();
    ErgSpeicherListe.Add() = TSavedErg{"Satz", "", 1, 0};
    bool gezeigt = false;
    QTimer::singleShot(0, [&] {
        gezeigt = LastWegDiagramm().isVisible();
        LastWegDiagramm().close();
    });
    Aktion("mn_LastWegDiag")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(gezeigt);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text.rfind("Die Verläufe über die Laststufen sind nur für", 0), 0u);
}

// After a run the load-step diagram opens on the node and direction of the largest displacement
// (not on a support); a choice of the user stays while the results stay.
TEST_F(ErgebnisfensterNachRechnung, LastWegDiagrammOeffnetAufGroessterVerschiebung)
{
    ASSERT_TRUE(Rechne());
    const GroessteKnotenverschiebung g = GroessteVerschiebung(ZwischenpunktListe);
    ASSERT_GT(g.Betrag, 0.0);
    int knoten = -1, typ = -1;
    QString titel;
    auto oeffne = [&](int waehle) {
        QTimer::singleShot(0, [&, waehle] {
            TLastWegDiagramm& d = LastWegDiagramm();
            knoten = d.Element<QSpinBox>("EditKnNr")->value();
            typ = d.Element<QRadioButton>("CheckKnTyp2")->isChecked() ? 2 : 0;
            titel = d.windowTitle();
            if (waehle >= 0) d.Element<QSpinBox>("EditKnNr")->setValue(waehle);
            d.close();
        });
        Aktion("mn_LastWegDiag")->trigger();
    };
    oeffne(0);
    EXPECT_EQ(knoten, g.Knoten);
    EXPECT_EQ(typ, g.Typ);
    EXPECT_TRUE(titel.startsWith("Lastschritt-Weg-Diagramm: Knoten " + QString::number(g.Knoten))) << titel.toStdString();
    oeffne(-1);
    EXPECT_EQ(knoten, 0); // the user's choice, same results
}

TEST(LastWegFenster, SprachwechselUndAchsenlabel)
{
    SetzeGlobalsZurueck();
    TLastWegDiagramm d;
    SpracheEnglisch = true;
    d.WechselSprache();
    EXPECT_EQ(d.windowTitle(), "Load-Deformation-Diagram");
    EXPECT_EQ(d.Element<QPushButton>("BtnNumErg")->text(), "Num. Results");
    EXPECT_EQ(d.Element<QCheckBox>("CheckAchsen")->text(), "Transpose");
    EXPECT_EQ(d.Element<QLabel>("Label3")->text(), "axis");
    auto* pc = d.Element<QTabWidget>("PC");
    EXPECT_EQ(pc->tabText(0), "Node");
    EXPECT_EQ(pc->tabText(1), "Beam");
    SpracheEnglisch = false;
    // A click on "vertauschen" toggles the box.
    QLabel* l = d.Element<QLabel>("Label3");
    testhilfe::MausTreiber(*l).Druecken(QPoint(2, 2)).Loslassen(QPoint(2, 2));
    EXPECT_TRUE(d.Element<QCheckBox>("CheckAchsen")->isChecked());
    EXPECT_TRUE(d.Auswahl().Achsen);
    // The crosses are a setting that the diagram painter reads; a show takes it over.
    d.Element<QCheckBox>("CheckKreuz")->click();
    EXPECT_EQ(IntEinstellungen[EinstPos::DiagrammKreuze], 1);
    IntEinstellungen[EinstPos::DiagrammKreuze] = 0;
    d.show();
    EXPECT_FALSE(d.Element<QCheckBox>("CheckKreuz")->isChecked());
    // Without load histories only the step numbers.
    EXPECT_EQ(d.Element<QComboBox>("LBLastverlauf")->currentText(), "Nr.");
    EXPECT_EQ(d.Element<QComboBox>("LBLastverlauf")->count(), 1);
    d.close();
    SetzeGlobalsZurueck();
}

} // namespace
} // namespace rahmex
