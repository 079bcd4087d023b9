// The two spun-concrete pages of the section editor, used through their widgets.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>

#include <filesystem>

#include "platform/core/DateiDialog.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/gui/TQuerschnittFrm.h"
#include "rahmex/sections/gui/TQuerschnittsListe.h"
#include "rahmex/sections/gui/TSB2Seite.h"
#include "rahmex/sections/gui/TSBSeite.h"
#include "rahmex/shell/gui/HauptfensterFixture.h"
#include "tests/rahmex/sections/gui/EditorTestHilfen.h"

namespace rahmex::test {
namespace {

// The fixture starts the program with a material list of two entries, concrete at index 0 and
// steel at index 1, and a scripted dialog in place of the one that saves section files. A test
// puts its section into QSListe first and then works on it through Bearbeite.
class SchleuderbetonSeite : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        Starte();
        BaustoffListe.Clear();
        auto& b = BaustoffListe.Add();
        b.Name = "C50/60";
        b.Beton = true;
        b.Typ = 2;
        auto& st = BaustoffListe.Add();
        st.Name = "B500";
        st.Typ = 1;
        st.EModul = 200000;
        auto d = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Speichern);
        // The raw pointer is taken before the move below, since d is empty afterwards. The main
        // window then owns the dialog.
        qsk = d.get();
        fenster->SaveDlgQSK = std::move(d);
    }
    // Opens the editor on section 0 of the list and runs the steps in it.
    void Bearbeite(std::function<void(TQuerschnittFrm&)> schritte)
    {
        // Work is queued before the click or trigger that opens its window, so it runs while that
        // window is open. The same pattern is nested: the outer step handles the list, the inner
        // one the editor opened from it.
        Spaeter([schritte] {
            TQuerschnittsListe& l = QuerschnittsListe();
            l.ListeQuerschnitte()->setCurrentRow(0);
            Spaeter([schritte] {
                TQuerschnittFrm& e = QuerschnittFrm();
                // A fixed size and processed events settle the layout before pictures are taken;
                // the pixel counts in the tests depend on that size.
                e.resize(1000, 700);
                QApplication::processEvents();
                schritte(e);
                // Steps that end without OK leave the editor open. It is closed here so that the
                // list, and then the triggered action, can finish.
                if (e.isVisible()) e.BtnEsc()->click();
            });
            l.Knopf("BtnBearbeiten")->click();
            if (l.isVisible()) l.Knopf("BtnClose")->click();
        });
        Aktion("mn_Querschnitte")->trigger();
    }
    void Speichere(const QImage& b, const char* name)
    {
        QDir().mkpath(ARTEFAKTE);
        EXPECT_TRUE(b.save(QString(ARTEFAKTE) + "/" + name));
    }

    // Not owned: valid as long as fenster->SaveDlgQSK holds this dialog.
    platform::ScriptedDateiDialog* qsk = nullptr;
};

TEST_F(SchleuderbetonSeite, BrandseiteGezeigtNeuGezeichnetUndGespeichert)
{
    TQuerschnitt& q = QSListe.Add();
    q.Name = "Stütze";
    q.Typ = QSTyp::SchleuderbetonTemp;
    q.Breite = q.Hoehe = 0.55;
    q.ExtraVar[16] = 0.23;
    q.d1 = 0.045;
    q.d2 = 0.115;
    q.ExtraVar[20] = 2;
    q.ExtraVar[8] = 4;
    SBAuswahl a;
    // The third value is the number of bars, the fourth the index in the size list. Index 10
    // stands for 40 mm here: 16 bars of π·4²/4 = 12.566 cm² give the 201.06 cm² expected in the
    // label.
    a.Lage[1] = {0, 0, 16, 10};
    a.Lage[2] = {1, 0, 8, 4};
    a.BrandDauer = 3;
    a.Ringe = 5;
    PackeSB(q, a);
    Bearbeite([&](TQuerschnittFrm& e) {
        // The hidden fire tab is the page shown.
        EXPECT_EQ(e.TypQuerschnitt()->currentIndex(), QSSeite::SB);
        EXPECT_FALSE(e.TypQuerschnitt()->isTabVisible(QSSeite::SB));
        TSBSeite* s = e.SB();
        EXPECT_TRUE(e.BtnSpeichern()->isEnabled());
        EXPECT_EQ(Kind<QLabel>(s, "LabelAsSB1")->text().toStdString(), "201.06 cm²");
        const QImage skizze = Bild(s->PBQ());
        Speichere(skizze, "schleuderbeton_brand_skizze.png");
        EXPECT_GT(Anzahl(skizze, qRgb(0, 0, 0xFF)), 50);   // the strands of layer 2
        EXPECT_GT(Anzahl(skizze, qRgb(0xC0, 0xC0, 0xC0)), 5000);

        s->PageControl1()->setCurrentIndex(1);
        QApplication::processEvents();
        QPlainTextEdit* memo = Kind<QPlainTextEdit>(s, "MemoTemp2");
        // Table and plot are kept as the state with 5 rings and duration index 3. Each later
        // picture is compared with the one just before it, so a difference comes from the single
        // input changed in between.
        const QString vorher = memo->toPlainText();
        EXPECT_TRUE(vorher.startsWith("1. Bew.-Lage r ="));
        const QImage plot = Bild(s->PBT());
        Speichere(plot, "schleuderbeton_temperaturen.png");
        // The ring count and the fire duration redraw the plot and the table.
        Ersetze(Kind<QLineEdit>(s, "EditAnzRinge"), "3");
        EXPECT_NE(memo->toPlainText(), vorher);
        EXPECT_EQ(memo->toPlainText().count("Betonring"), 3);
        const QImage drei = Bild(s->PBT());
        EXPECT_NE(drei, plot);
        Kind<QComboBox>(s, "BoxBrandDauer")->setCurrentIndex(6);
        EXPECT_TRUE(memo->toPlainText().contains(" 180 min)"));
        EXPECT_NE(Bild(s->PBT()), drei);
        // Ctrl+A in a memo selects it all.
        memo->setFocus();
        Taste(memo, Qt::Key_A, Qt::ControlModifier);
        // Sizes are compared, not texts: Qt's selectedText separates paragraphs with U+2029 where
        // toPlainText has a line feed, but both count one character.
        EXPECT_EQ(memo->textCursor().selectedText().size(), memo->toPlainText().size());

        s->PageControl1()->setCurrentIndex(2);
        QComboBox* baustoffe = Kind<QComboBox>(s, "ComboBoxBaustoffe");
        EXPECT_EQ(baustoffe->count(), 2 + 1 + 3);
        baustoffe->setCurrentIndex(2);
        EXPECT_FALSE(Kind<QPlainTextEdit>(s, "MemoBS")->toPlainText().isEmpty());
        Speichere(Bild(s->PBM()), "schleuderbeton_baustoffe.png");

        s->PageControl1()->setCurrentIndex(3);
        Ersetze(Kind<QLineEdit>(s, "EditTemperatur"), "1500");
        // A typed temperature above the range is cut to its upper end, 1500 to 1200.
        EXPECT_TRUE(Kind<QPlainTextEdit>(s, "MemoFaktoren")->toPlainText().contains("für T = 1200.0°C"));

        // The steel kind of layer 1 becomes prestressing steel: size 10 falls to the last strand.
        Kind<QComboBox>(s, "AuswahlStahlSB1")->setCurrentIndex(1);
        EXPECT_EQ(Kind<QComboBox>(s, "ListDMA1")->currentIndex(), 6);
        // Going back to the first steel kind does not bring back size 10. The index stays at 6,
        // and that is what OK stores below.
        Kind<QComboBox>(s, "AuswahlStahlSB1")->setCurrentIndex(0);
        EXPECT_EQ(Kind<QComboBox>(s, "ListDMA1")->currentIndex(), 6);

        // The answer is queued before the click that asks for it. The name has no extension; the
        // file is expected as Brand.qsk.
        qsk->Waehle(Ordner() + "Brand");
        e.BtnSpeichern()->click();
        e.BtnOK()->click();
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_TRUE(std::filesystem::exists(Ordner() + "Brand.qsk"));
    ASSERT_EQ(QSListe.Count(), 1);
    // Fire duration and ring count share one number, duration index · 1000 + rings: index 6 and 3
    // rings give 6003. The section started with 3 and 5.
    EXPECT_EQ(QSListe[0].TypR, 6003);
    // Bar count and size index are packed in the same way: 16 · 1000 + 6 = 16006, with the size
    // index left by the change of steel kind.
    EXPECT_EQ(QSListe[0].As1, 16006.0);
    EXPECT_GT(QSListe[0].ExtraVar[33], QSListe[0].ExtraVar[35]);
}

TEST_F(SchleuderbetonSeite, SchleuderbetonSkizzeMitDreiGruppen)
{
    TQuerschnitt& q = QSListe.Add();
    q.Name = "Mast";
    q.Typ = QSTyp::Schleuderbeton;
    // Breite is the outer and Hoehe the inner diameter here: I = π/64 · (0.5⁴ − 0.25⁴) = 0.002876
    // m⁴, as the label shows.
    q.Breite = 0.5;
    q.Hoehe = 0.25;
    q.MaterialBeton = 0;
    q.eps[1] = -3.5; q.eps[2] = -2; q.eps[3] = 25; q.eps[4] = -5; q.eps[5] = 100;
    // In each row the second value is the bar diameter in mm, the third the number of bars and the
    // fourth the distance of the bar circle from the outer edge in m.
    const double gruppen[3][5] = {{1, 16, 12, 0.04, 0}, {1, 12, 8, 0.07, -2}, {1, 10, 6, 0.1, 0}};
    // The groups lie ten places apart, starting at ExtraVar[16], [26] and [36].
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 5; ++k) q.ExtraVar[16 + 10 * g + k] = gruppen[g][k];
    Bearbeite([&](TQuerschnittFrm& e) {
        EXPECT_EQ(e.TypQuerschnitt()->currentIndex(), QSSeite::SB2);
        TSB2Seite* s = e.SB2();
        // One 16 mm bar has π·1.6²/4 = 2.01 cm². The total is formed from the unrounded area, so
        // it is 24.13 and not 12 · 2.01 = 24.12.
        EXPECT_EQ(s->LabelAs(1)->text().toStdString(), "A.s,tot = 12 x 2.01 cm² = 24.13 cm²");
        // Spacing along the bar circle: 2π · (0.25 − 0.04) / 12 = 0.110 m.
        EXPECT_EQ(s->LabelS(1)->text().toStdString(), "s =110 mm");
        EXPECT_EQ(s->Label113()->text().toStdString(), "Moment of inertia I.yy = 0.002876 m^4");
        const QImage bild = Bild(s->PB7());
        Speichere(bild, "schleuderbeton_skizze.png");
        EXPECT_GT(Anzahl(bild, qRgb(0, 0, 0)), 100);
        EXPECT_GT(Anzahl(bild, qRgb(0, 0, 0xFF)), 50);
        EXPECT_GT(Anzahl(bild, qRgb(0x80, 0, 0)), 30);
        // Here the name already has its extension, and it must not be added twice. The page's own
        // button uses the same scripted dialog as the editor's save button.
        qsk->Waehle(Ordner() + "Mast.qsk");
        Kind<QToolButton>(s, "BtnSave3")->click();
    });
    EXPECT_TRUE(std::filesystem::exists(Ordner() + "Mast.qsk"));
}

} // namespace
} // namespace rahmex::test
