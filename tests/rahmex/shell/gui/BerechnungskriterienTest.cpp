#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "rahmex/model/Globals.h"
#include "rahmex/model/Lebenszyklus.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/gui/TBerechnungskriterien.h"
#include "rahmex/shell/gui/TLastInkrementFrm.h"

namespace rahmex::test {
namespace {

// The example frame in the program; the dialog is driven while the menu command shows it.
class BerechnungskriterienTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        datei_ = SchreibeBeispiel();
        Starte({datei_});
        // A first start runs in English; the user switches to German.
        if (SpracheEnglisch) fenster->BtnSpracheClick();
        dialoge.Leeren();
    }

    // Runs `schritte` on the open dialog from inside the command "Parameter".
    void MitDialog(const std::function<void(TBerechnungskriterien&)>& schritte)
    {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            TBerechnungskriterien& d = Berechnungskriterien();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), &d);
            schritte(d);
            gelaufen = true;
            if (d.isVisible()) d.reject();
        });
        Aktion("mn_Parameter")->trigger();
        EXPECT_TRUE(gelaufen);
    }
    static void Klicke(TBerechnungskriterien& d, const char* name) { Kind<QAbstractButton>(d, name)->click(); }

    std::string datei_;
};

// The user changes the iterations per load step, presses OK and saves: the file holds the value.
TEST_F(BerechnungskriterienTest, FeldAendernOkSpeichernUndWiederLesen)
{
    ASSERT_TRUE(Aktion("mn_Parameter")->isEnabled());
    ASSERT_TRUE(Aktion("Laststufen1")->isEnabled());
    const TBerechnungsparameter vorher = Berechnungsparameter;
    MitDialog([&](TBerechnungskriterien& d) {
        QLineEdit* e = Kind<QLineEdit>(d, "EditAnzItLS");
        EXPECT_EQ(e->text(), QString::number(vorher.AnzItLS));
        EXPECT_EQ(Kind<QLineEdit>(d, "EditLTeil")->text(), "0,5");
        e->setText("37");
        Klicke(d, "BtnOK");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(Berechnungsparameter.AnzItLS, 37);
    EXPECT_TRUE(dialoge.Texte().empty());
    EXPECT_EQ(AenderungsStatus, 1);
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "1 x Rückgängig: Ändern der Berechnungskriterien");

    Aktion("Speichern")->trigger();
    EXPECT_EQ(AenderungsStatus, 0);
    Berechnungsparameter.AnzItLS = 3;
    ASSERT_TRUE(OeffneModell(datei_));
    EXPECT_EQ(Berechnungsparameter.AnzItLS, 37);
    TBerechnungsparameter erwartet = vorher;
    erwartet.AnzItLS = 37;
    EXPECT_EQ(Berechnungsparameter, erwartet);
}

// Faults in two fields: one message with both, the dialog stays open, nothing is taken over.
TEST_F(BerechnungskriterienTest, FehlerBleibenImDialog)
{
    const TBerechnungsparameter vorher = Berechnungsparameter;
    MitDialog([&](TBerechnungskriterien& d) {
        Kind<QSpinBox>(d, "UpDownMinTeil")->setValue(40);
        Kind<QLineEdit>(d, "EditLTeil")->setText("-5");
        Kind<QLineEdit>(d, "EditDivergenz")->setText("viel");
        Klicke(d, "BtnOK");
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        const std::string m = dialoge.Texte()[0];
        EXPECT_NE(m.find("max. anfängliche Größe der Stababschnitte: -5"), std::string::npos) << m;
        EXPECT_NE(m.find("divergent für Kraft größer als: \"viel\" ist keine Zahl"), std::string::npos) << m;
        Klicke(d, "BtnEsc");
    });
    EXPECT_EQ(Berechnungsparameter, vorher);
    EXPECT_EQ(UndoAnzahl, 0);
    EXPECT_EQ(AenderungsStatus, 0);
}

// The pages react as the user works them: the number of load steps, the formula's error, the
// log switch; the defaults button stores the criteria for new models.
TEST_F(BerechnungskriterienTest, SeitenUndVorgaben)
{
    MitDialog([&](TBerechnungskriterien& d) {
        auto* seiten = Kind<QTabWidget>(d, "PageControl1");
        EXPECT_EQ(seiten->count(), 5);
        EXPECT_EQ(seiten->tabText(2), "FEM-Lösung");
        QLineEdit* anz = Kind<QLineEdit>(d, "EditAnzInkr");
        QPushButton* verlauf = Kind<QPushButton>(d, "BtnArtLastInkr");
        anz->setText("-5");
        EXPECT_EQ(anz->text(), "5");
        EXPECT_TRUE(verlauf->isEnabled());
        anz->setText("1");
        EXPECT_FALSE(verlauf->isEnabled());
        Kind<QSpinBox>(d, "UpDownSteigung")->setValue(25);
        EXPECT_EQ(Kind<QLabel>(d, "LabFehler")->text(), "Theoretischer Fehler 1/m = 4 %");
        auto* protokoll = Kind<QCheckBox>(d, "CheckProtokoll");
        protokoll->setChecked(true);
        EXPECT_TRUE(Kind<QCheckBox>(d, "CheckKV")->isEnabled());
        protokoll->setChecked(false);
        EXPECT_FALSE(Kind<QCheckBox>(d, "CheckKV")->isEnabled());
        Kind<QRadioButton>(d, "CheckStabExtrapolation1")->setChecked(true);
        EXPECT_FALSE(Kind<QRadioButton>(d, "CheckStabExtrapolation2")->isChecked());
        // The edits of the limits lie on the blanks of their captions.
        auto* label = Kind<QLabel>(d, "Label3");
        auto* edit = Kind<QLineEdit>(d, "EditKonvergenzFE1");
        EXPECT_EQ(edit->parentWidget(), label);
        EXPECT_GT(edit->x(), 40);

        anz->setText("12");
        Kind<QToolButton>(d, "BitBtn1")->click();
        EXPECT_EQ(dialoge.Protokoll().back().typ, platform::MsgTyp::Information);
        Klicke(d, "BtnEsc");
    });
    EXPECT_EQ(IntEinstellungen[EinstPos::AnzLastschritte], 12);
    EXPECT_EQ(IntEinstellungen[EinstPos::Steigung], 25);
    EXPECT_EQ(IntEinstellungen[EinstPos::StabExtrapolation], 0);
    EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 10);
    EXPECT_EQ(Berechnungsparameter.Steigung, 20);
}

// "Lastverlauf . . ." takes a new number of load steps as an undo step and shows the
// load-history window at the dialog's place; Cancel keeps the new number.
TEST_F(BerechnungskriterienTest, LastverlaufKnopfOeffnetDasLaststufenfenster)
{
    bool gezeigt = false;
    MitDialog([&](TBerechnungskriterien& d) {
        Kind<QLineEdit>(d, "EditAnzInkr")->setText("20");
        QTimer::singleShot(0, [&] {
            TLastInkrementFrm& f = LastInkrementFrm();
            gezeigt = f.isVisible();
            EXPECT_EQ(QApplication::activeModalWidget(), &f);
            EXPECT_EQ(f.Zustand().Anzahl(), 20);
            EXPECT_EQ(f.findChild<QLineEdit*>("EditAnzLS")->text(), "20");
            f.findChild<QLineEdit*>("EditAnzLS")->setText("8");
            f.findChild<QPushButton*>("BtnSetLF")->click();
            f.findChild<QPushButton*>("BtnSchliessen")->click();
        });
        Klicke(d, "BtnArtLastInkr");
        EXPECT_EQ(Kind<QLineEdit>(d, "EditAnzInkr")->text(), "8");
        Klicke(d, "BtnEsc");
    });
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 8);
    EXPECT_EQ(LastverlaufListe[0].Lastschritte.size(), 9u);
    EXPECT_EQ(UndoAnzahl, 2);
    ASSERT_TRUE(Rueckgaengig());
    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 10);
}

// The language switch reaches the dialog; it opens inside the screen even when the main window
// does not lie there.
TEST_F(BerechnungskriterienTest, SpracheUndLage)
{
    fenster->BtnSpracheClick();
    fenster->move(20000, 20000);
    MitDialog([&](TBerechnungskriterien& d) {
        EXPECT_EQ(d.windowTitle(), "Parameter / Criteria for Calculation");
        EXPECT_EQ(Kind<QGroupBox>(d, "GroupBox2")->title(), "");
        EXPECT_EQ(Kind<QGroupBox>(d, "GroupBox6")->title(), "");
        EXPECT_EQ(Kind<QLabel>(d, "Label3")->text(),
                  "Convergent for Error smaller" + QString(41, ' ') + "kN resp. kNm");
        EXPECT_EQ(Kind<QLabel>(d, "Label6")->text(), "Haunch: additional Subdivision with Factor");
        EXPECT_EQ(Kind<QLineEdit>(d, "EditLTeil")->text(), "0.5");
        EXPECT_EQ(Kind<QLabel>(d, "LabFehler")->text(), "Theoretic Error 1/m = 5 %");
        const QRect frei = d.screen()->availableGeometry();
        EXPECT_TRUE(frei.contains(d.frameGeometry().topLeft())) << d.x() << " " << d.y();
        EXPECT_LE(d.frameGeometry().right(), frei.right());
    });
    fenster->BtnSpracheClick();
    EXPECT_EQ(Berechnungskriterien().windowTitle(), "Parameter / Berechnungskriterien");
    EXPECT_EQ(Berechnungskriterien().findChild<QGroupBox*>("GroupBox6")->title(), QString(58, ' '));
    EXPECT_EQ(Berechnungskriterien().findChild<QLabel*>("Label6")->text(),
              "Bei Voutung:  Sofortige Verfeinerung mit Faktor");
}

} // namespace
} // namespace rahmex::test
