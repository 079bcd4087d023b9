#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "platform/core/Picture.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex {
namespace {

// A main view of 300 × 200 pixels that counts its redraws.
class Ansicht : public THauptAnsicht {
public:
    int Neu = 0;
    void StatusText(int, const std::string&) override {}
    int PaintBreite() const override { return 300; }
    int PaintHoehe() const override { return 200; }
    void ZeichneNeu() override { ++Neu; }
};

class ErgGlobalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zuruecksetzen();
        StandardEinstellungen();
        SetzeStandardFarben();
        QSListe.Add().Name = "HEA 240";
        QSListe.Add().Name = "IPE 300";
        vorher_ = SetzeHauptAnsicht(&ansicht);
        fenster = std::make_unique<TErgGlobalFrm>();
    }
    void TearDown() override
    {
        fenster.reset();
        SetzeHauptAnsicht(vorher_);
        Zuruecksetzen();
    }
    static void Zuruecksetzen()
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
        Zeichenparameter = {};
    }

    template <class T>
    T* E(const char* name) const
    {
        T* w = fenster->Element<T>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    std::string Text(const char* name) const { return E<QLabel>(name)->text().toStdString(); }
    void Zeige()
    {
        fenster->show();
        QApplication::processEvents();
    }
    static void Klick(QWidget* w)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    Ansicht ansicht;
    std::unique_ptr<TErgGlobalFrm> fenster;

private:
    THauptAnsicht* vorher_ = nullptr;
};

// Choosing the deformed shape after a run moves the slider from its start (0.01) to a factor at
// which the largest displacement, 4 mm at 0.05 m per pixel, is drawn 20 pixels long (250);
// a larger factor chosen by the user stays.
TEST_F(ErgGlobalTest, VerformungStartetSichtbar)
{
    ErgebnisOptionen = {};
    KnotenListe.Add();
    KnotenListe.Add().wY = -0.004;
    const TAusschnitt alt = Ausschnitt;
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.05;
    AusschnittFest = 1;   // a zoomed view keeps its scale when the drawing changes
    Zeige();
    QScrollBar* verformung = E<QScrollBar>("ScrollbarVerformung");
    ASSERT_EQ(verformung->value(), 0);
    E<QRadioButton>("CheckW")->click();
    EXPECT_DOUBLE_EQ(Zeichenparameter.VerformungsFaktor, 250.0);
    EXPECT_GE(0.004 * Zeichenparameter.VerformungsFaktor / 0.05, 20.0);
    EXPECT_EQ(Text("LabelSkalierung"), "Verformung x 250");
    verformung->setValue(70);
    E<QRadioButton>("CheckNx")->click();
    E<QRadioButton>("CheckW")->click();
    EXPECT_EQ(verformung->value(), 70);
    Ausschnitt = alt;
}

// The scale slider sets every diagram size; the deformation slider replaces it while the
// deformation is chosen, which also enables the node labels. Both captions follow the slider.
TEST_F(ErgGlobalTest, ReglerUndIhreBeschriftung)
{
    Zeige();
    EXPECT_TRUE(ErgebnisFensterOffen);
    EXPECT_EQ(ErgebnisAnzeige, Ergebnisgroesse::Biegemoment);
    EXPECT_EQ(Text("LabelBeschriftung"), "Biegemoment in kNm");
    EXPECT_EQ(Text("LabelSkalierung"), "Skalierung auf 90 Pixel");
    EXPECT_GE(ansicht.Neu, 1);
    QScrollBar* skalierung = E<QScrollBar>("ScrollBarSkalierung");
    QScrollBar* verformung = E<QScrollBar>("ScrollbarVerformung");
    EXPECT_EQ(skalierung->maximum(), 200);
    EXPECT_EQ(skalierung->pageStep(), 5);
    EXPECT_EQ(verformung->maximum(), 89);
    for (auto [p, s] : {std::pair{74, 222}, std::pair{75, 225}, std::pair{200, 9000}}) {
        const int neu = ansicht.Neu;
        skalierung->setValue(p);
        EXPECT_EQ(Text("LabelSkalierung"), "Skalierung auf " + std::to_string(s) + " Pixel");
        for (int k : Zeichenparameter.DiagrammPixel) EXPECT_EQ(k, s);
        EXPECT_EQ(ansicht.Neu, neu + 1);
    }

    E<QCheckBox>("CheckX")->setChecked(true);
    EXPECT_FALSE(E<QCheckBox>("CheckX")->isEnabled());
    E<QRadioButton>("CheckW")->click();
    EXPECT_EQ(ErgebnisAnzeige, Ergebnisgroesse::Verformung);
    EXPECT_TRUE(verformung->isVisible());
    EXPECT_FALSE(skalierung->isVisible());
    for (const char* n : {"CheckX", "CheckY", "CheckP", "Label2"}) EXPECT_TRUE(E<QWidget>(n)->isEnabled()) << n;
    EXPECT_EQ(E<QLabel>("Label2")->toolTip().toStdString(), "Einheiten [mm] und [mrad]");
    verformung->setValue(11);
    EXPECT_EQ(Text("LabelSkalierung"), "Verformung x 0,085");
    verformung->setValue(44);
    EXPECT_EQ(Text("LabelSkalierung"), "Verformung x 50");
    EXPECT_DOUBLE_EQ(Zeichenparameter.VerformungsFaktor, 50.0);
    EXPECT_TRUE(ErgebnisOptionen.KnotenX);

    // Another quantity: the node labels are disabled and keep their checks.
    E<QRadioButton>("CheckNx")->click();
    EXPECT_FALSE(E<QCheckBox>("CheckX")->isEnabled());
    EXPECT_TRUE(E<QCheckBox>("CheckX")->isChecked());
    EXPECT_TRUE(skalierung->isVisible());
    EXPECT_EQ(Text("LabelBeschriftung"), "Normalkraft in kN");

    // After a language switch the title and the slider's caption are in the new language at once.
    SpracheEnglisch = true;
    fenster->WechselSprache();
    EXPECT_EQ(fenster->windowTitle().toStdString(), "Results");
    EXPECT_EQ(Text("LabelSkalierung").rfind("Scale to ", 0), 0u) << Text("LabelSkalierung");
    EXPECT_EQ(Text("LabelBeschriftung"), "Axial force kN");
    skalierung->setValue(30);
    EXPECT_EQ(Text("LabelBeschriftung"), "Axial force kN");
    EXPECT_EQ(Text("LabelSkalierung"), "Scale to 90 Pixel");
}

// Both reaction buttons give quantity 11 and one title; only "lokal" turns the arrows into the
// supports' axes. The labels beside the buttons check them.
TEST_F(ErgGlobalTest, AuflagerGlobalUndLokal)
{
    Zeige();
    Klick(E<QLabel>("Label7"));
    EXPECT_TRUE(E<QRadioButton>("CheckAuflagerLokal")->isChecked());
    EXPECT_EQ(ErgebnisAnzeige, 11);
    EXPECT_TRUE(ErgebnisOptionen.AuflagerLokal);
    const std::string titel = Text("LabelBeschriftung");
    EXPECT_EQ(titel, "Auflagerkraft in kN bzw. kNm");
    Klick(E<QLabel>("Label6"));
    EXPECT_TRUE(E<QRadioButton>("CheckAuflagerGlobal")->isChecked());
    EXPECT_EQ(ErgebnisAnzeige, 11);
    EXPECT_FALSE(ErgebnisOptionen.AuflagerLokal);
    EXPECT_EQ(Text("LabelBeschriftung"), titel);
    Klick(E<QLabel>("Label3"));
    EXPECT_EQ(ErgebnisAnzeige, Ergebnisgroesse::Bewehrung);
}

// The display options write their settings; both section-graphic boxes store 3, the small one
// alone 2; the next show reads them back.
TEST_F(ErgGlobalTest, DarstellungSchreibtEinstellungen)
{
    IntEinstellungen[EinstPos::Querschnittsgrafik] = 1;
    Zeige();
    QCheckBox* gross = E<QCheckBox>("CheckQuerschnittGrafik");
    QCheckBox* klein = E<QCheckBox>("CheckQuerschnittGrafik2");
    EXPECT_TRUE(gross->isChecked());
    EXPECT_FALSE(klein->isChecked());
    klein->click();
    EXPECT_EQ(IntEinstellungen[EinstPos::Querschnittsgrafik], 3);
    gross->click();
    EXPECT_EQ(IntEinstellungen[EinstPos::Querschnittsgrafik], 2);
    E<QCheckBox>("CheckKnNr")->click();
    EXPECT_EQ(IntEinstellungen[EinstPos::Knotennummern], 1);
    E<QCheckBox>("CheckStabFaser")->click();
    EXPECT_EQ(IntEinstellungen[EinstPos::StabFaser], 0);
    E<QCheckBox>("CheckQuerschnittName")->click();
    EXPECT_EQ(IntEinstellungen[EinstPos::Querschnittsnamen], 0);
    E<QCheckBox>("CheckMaxMin")->click();
    EXPECT_TRUE(ErgebnisOptionen.NurExtrema);
    E<QCheckBox>("CheckLast")->click();
    EXPECT_TRUE(LastenAnzeigen);
    fenster->close();
    IntEinstellungen[EinstPos::StabFaser] = 1;
    IntEinstellungen[EinstPos::Querschnittsgrafik] = 0;
    Zeige();
    EXPECT_TRUE(E<QCheckBox>("CheckStabFaser")->isChecked());
    EXPECT_FALSE(gross->isChecked() || klein->isChecked());
    // Every show starts without loads.
    EXPECT_FALSE(E<QCheckBox>("CheckLast")->isChecked());
    EXPECT_FALSE(LastenAnzeigen);
}

// Font size, decimals and line width are bounded spin boxes; closing stores the line width
// and the deformation slider, shows the loads again and switches the quantity off.
TEST_F(ErgGlobalTest, ZahlfelderBegrenztSchliessenSpeichert)
{
    IntEinstellungen[EinstPos::ErgebnisSchriftgroesse] = 100;
    IntEinstellungen[EinstPos::ErgebnisLinienbreite] = 0;
    Zeige();
    QSpinBox* schrift = E<QSpinBox>("EditSchriftgroesse");
    QSpinBox* nachkomma = E<QSpinBox>("EditNachkomma");
    QSpinBox* dicke = E<QSpinBox>("EditLDicke");
    EXPECT_EQ(schrift->minimum(), 4);
    EXPECT_EQ(schrift->maximum(), 40);
    EXPECT_EQ(schrift->value(), 40);
    EXPECT_EQ(nachkomma->minimum(), 0);
    EXPECT_EQ(nachkomma->maximum(), 8);
    EXPECT_EQ(dicke->minimum(), 1);
    EXPECT_EQ(dicke->maximum(), 10);
    EXPECT_EQ(dicke->value(), 1);
    nachkomma->setValue(2);
    EXPECT_EQ(IntEinstellungen[EinstPos::Nachkommastellen], 2);
    schrift->setValue(12);
    EXPECT_EQ(IntEinstellungen[EinstPos::ErgebnisSchriftgroesse], 12);
    dicke->setValue(7);
    EXPECT_EQ(Zeichenparameter.DiagrammStrichstaerke, 7);
    nachkomma->setValue(20);   // beyond the range
    EXPECT_EQ(IntEinstellungen[EinstPos::Nachkommastellen], 8);
    E<QRadioButton>("CheckW")->click();
    E<QScrollBar>("ScrollbarVerformung")->setValue(30);

    fenster->close();
    EXPECT_FALSE(ErgebnisFensterOffen);
    EXPECT_TRUE(LastenAnzeigen);
    EXPECT_EQ(ErgebnisAnzeige, 0);
    EXPECT_EQ(IntEinstellungen[EinstPos::ErgebnisLinienbreite], 7);
    EXPECT_EQ(IntEinstellungen[EinstPos::VerformungsRegler], 30);
    // The next show takes the deformation slider from the settings.
    IntEinstellungen[EinstPos::VerformungsRegler] = 12;
    Zeige();
    EXPECT_EQ(E<QScrollBar>("ScrollbarVerformung")->value(), 12);
}

// The filter lists hold one item per section; a new section empties the ticks, a new name
// keeps them. Each list is enabled only while its box is checked.
TEST_F(ErgGlobalTest, FilterlistenUndAusblenden)
{
    Zeige();
    QListWidget* nur = E<QListWidget>("ListeQuerschnitte");
    QListWidget* weg = E<QListWidget>("ListeQuerschnitteWeg");
    ASSERT_EQ(nur->count(), 2);
    EXPECT_EQ(nur->item(1)->text().toStdString(), "IPE 300");
    EXPECT_FALSE(nur->isEnabled());
    E<QCheckBox>("CheckNurQuerschnitte")->click();
    EXPECT_TRUE(nur->isEnabled());
    EXPECT_TRUE(ErgebnisOptionen.NurQuerschnitte);
    nur->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(ErgebnisOptionen.ListeQuerschnitte, (std::vector<bool>{false, true}));
    E<QCheckBox>("CheckQuerschnitteWeg")->click();
    weg->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(ErgebnisOptionen.ListeQuerschnitteWeg, (std::vector<bool>{true, false}));
    EXPECT_EQ(weg->palette().color(QPalette::Base), fenster->palette().color(QPalette::Window));

    fenster->close();
    QSListe[1].Name = "IPE 330";
    Zeige();
    EXPECT_EQ(nur->item(1)->text().toStdString(), "IPE 330");
    EXPECT_EQ(nur->item(1)->checkState(), Qt::Checked);
    fenster->close();
    QSListe.Add().Name = "HEB 200";
    Zeige();
    ASSERT_EQ(nur->count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(nur->item(i)->checkState(), Qt::Unchecked);
    EXPECT_EQ(ErgebnisOptionen.ListeQuerschnitte, (std::vector<bool>(3, false)));

    // A new model: filters and deformation lines off, the first page in front.
    E<QTabWidget>("PageControl1")->setCurrentIndex(2);
    E<QCheckBox>("CheckVerformungLinie")->setChecked(true);
    fenster->ErgebnisfensterZuruecksetzen();
    EXPECT_FALSE(E<QCheckBox>("CheckNurQuerschnitte")->isChecked());
    EXPECT_FALSE(E<QCheckBox>("CheckQuerschnitteWeg")->isChecked());
    EXPECT_FALSE(weg->isEnabled());
    EXPECT_EQ(weg->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE6));
    EXPECT_FALSE(ErgebnisOptionen.NurQuerschnitte || ErgebnisOptionen.QuerschnitteWeg ||
                 ErgebnisOptionen.VerformungLinie);
    EXPECT_EQ(E<QTabWidget>("PageControl1")->currentIndex(), 0);
}

// Colours from the dialog (a cancelled dialog changes nothing), folding, Escape, and the copy
// as picture titled with the quantity.
TEST_F(ErgGlobalTest, FarbenFaltenKopieEscape)
{
    Zeige();
    platform::Farbe antwort = platform::RGB(10, 20, 30);
    bool bestaetigt = true;
    fenster->FarbWahl = [&](platform::Farbe& f) {
        if (bestaetigt) f = antwort;
        return bestaetigt;
    };
    E<QPushButton>("PanelFarbe2")->click();
    EXPECT_EQ(IntEinstellungen[EinstPos::ErgebnisFarbe2], static_cast<int>(antwort));
    EXPECT_EQ(Zeichenparameter.DiagrammFarbe2, antwort);
    bestaetigt = false;
    E<QPushButton>("PanelFarbe1")->click();
    EXPECT_EQ(IntEinstellungen[EinstPos::ErgebnisFarbe1], 0xFF8000);
    EXPECT_EQ(Zeichenparameter.DiagrammFarbe1, platform::RGB(0, 0x80, 0xFF));

    fenster->BtnZuClick();
    EXPECT_EQ(fenster->height(), TErgGlobalFrm::HoeheZu);
    EXPECT_TRUE(E<QToolButton>("BtnAuf")->isVisibleTo(fenster.get()));
    EXPECT_FALSE(E<QToolButton>("BtnZu")->isVisibleTo(fenster.get()));
    fenster->BtnAufClick();
    EXPECT_EQ(fenster->height(), TErgGlobalFrm::Hoehe);
    EXPECT_EQ(fenster->width(), TErgGlobalFrm::Breite);

    // The copy opens a viewer window of the utility library under the quantity's title.
    E<QToolButton>("BtnCopyBild")->click();
    QWidget* betrachter = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "System / Ergebnisse: Biegemoment in kNm") betrachter = w;
    ASSERT_NE(betrachter, nullptr);
    betrachter->close();

    // Pictures of the three pages in the build tree.
    QDir().mkpath(ARTEFAKTE);
    for (int i = 0; i < 3; ++i) {
        E<QTabWidget>("PageControl1")->setCurrentIndex(i);
        fenster->grab().save(QString(ARTEFAKTE) + "/ergebnisfenster_seite" + QString::number(i + 1) + ".png");
    }

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(E<QSpinBox>("EditLDicke"), &esc);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_FALSE(ErgebnisFensterOffen);
}

} // namespace
} // namespace rahmex
