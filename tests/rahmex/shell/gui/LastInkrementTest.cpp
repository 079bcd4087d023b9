#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "gui/MausTreiber.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/calc/LastverlaufBild.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/gui/TLastInkrementFrm.h"

namespace rahmex::test {
namespace {

// The example frame (load cases 1 and 2 on history 0, N = 10); the window is driven while the
// menu command "Laststufen" shows it.
class LastInkrementTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        StarteBeispielDeutsch();
    }

    void MitFenster(const std::function<void(TLastInkrementFrm&)>& schritte) { ImModalenFenster(&LastInkrementFrm, "Laststufen1", "BtnSchliessen", schritte); }
    static QStringList Eintraege(const QListWidget* l)
    {
        QStringList t;
        for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
        return t;
    }
};

// A user-defined history made by hand: new history, shape button, step chosen with the mouse,
// value set; a load case moved onto it; the picture copied.
TEST_F(LastInkrementTest, VerlaufMitDerMausDefinieren)
{
    ASSERT_EQ(Berechnungsparameter.AnzLastschritte, 10);
    MitFenster([&](TLastInkrementFrm& f) {
        const QRect frei = f.screen()->availableGeometry();
        EXPECT_TRUE(frei.contains(f.frameGeometry())) << f.x() << " " << f.y();
        auto* verlaeufe = Kind<QListWidget>(f, "LBLastverlauf");
        EXPECT_EQ(Eintraege(verlaeufe), QStringList{"LV 01"});
        EXPECT_EQ(Eintraege(Kind<QListWidget>(f, "LBzuge")), (QStringList{"LF 01", "LF 02"}));
        EXPECT_FALSE(Kind<QPushButton>(f, "BtnDelLV")->isEnabled());
        EXPECT_TRUE(Kind<QToolButton>(f, "BtnLin")->isChecked());
        EXPECT_EQ(Kind<QComboBox>(f, "LBKriechen")->itemText(0), "zu 100%");
        EXPECT_EQ(f.PB()->cursor().shape(), Qt::BitmapCursor); // the program's cursor 35

        Kind<QPushButton>(f, "BtnNeu")->click();
        EXPECT_EQ(Eintraege(verlaeufe), (QStringList{"LV 01", "LV 02"}));
        EXPECT_EQ(verlaeufe->currentRow(), 1);
        EXPECT_TRUE(Kind<QToolButton>(f, "BtnWeg")->isEnabled());
        QLineEdit* wert = Kind<QLineEdit>(f, "EditLastFaktor");
        EXPECT_FALSE(wert->isEnabled());
        Kind<QToolButton>(f, "BtnUse")->click();
        EXPECT_TRUE(wert->isEnabled());

        platform::PaintSurface* pb = f.PB();
        const int x4 = SchrittmarkeX(pb->width(), 10, 4);
        testhilfe::MausTreiber(*pb).Druecken(QPoint(x4 + 3, 60)).Loslassen(QPoint(x4 + 3, 60));
        EXPECT_EQ(f.Zustand().Schritt(), 4);
        EXPECT_EQ(Kind<QSpinBox>(f, "UpDownLastschritt")->value(), 4);
        EXPECT_EQ(wert->text(), "40");
        EXPECT_TRUE(wert->hasFocus() || !f.isActiveWindow());
        wert->setText("80");
        Kind<QPushButton>(f, "BtnSet")->click();
        EXPECT_DOUBLE_EQ(LastverlaufListe[1].Lastschritte[4], 80.0);
        EXPECT_DOUBLE_EQ(LastverlaufListe[1].Lastschritte[2], 40.0);
        EXPECT_EQ(LastverlaufListe[1].LastschrittF[4], 1);

        // The marker is drawn with the inverting pen: moving it away and back restores the picture.
        const QImage vorher = pb->Puffer();
        Kind<QSpinBox>(f, "UpDownLastschritt")->setValue(7);
        const QImage verschoben = pb->Puffer();
        EXPECT_NE(verschoben, vorher);
        EXPECT_EQ(wert->text(), "90");
        Kind<QSpinBox>(f, "UpDownLastschritt")->setValue(4);
        EXPECT_EQ(pb->Puffer(), vorher);
        QDir().mkpath(ARTEFAKTE);
        EXPECT_TRUE(vorher.save(QString(ARTEFAKTE) + "/lastverlauf.png"));

        // A load case moves onto the new history.
        auto* nicht = Kind<QListWidget>(f, "LBnicht");
        EXPECT_EQ(Eintraege(nicht), (QStringList{"LF 01", "LF 02"}));
        nicht->setCurrentRow(1);
        Kind<QToolButton>(f, "BtnDazu")->click();
        EXPECT_EQ(Eintraege(Kind<QListWidget>(f, "LBzuge")), QStringList{"LF 02"});
        EXPECT_EQ(LastfallListe[2].Lastverlauf, 1);

        // "Copy Bild": the picture in a viewer window and on the clipboard as image and SVG.
        QGuiApplication::clipboard()->clear();
        Kind<QPushButton>(f, "BtnBild")->click();
        QWidget* betrachter = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Lastverlauf") betrachter = w;
        ASSERT_NE(betrachter, nullptr);
        betrachter->close();
        const QMimeData* m = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->hasImage());
        EXPECT_EQ(qvariant_cast<QImage>(m->imageData()).size(), pb->size());
        EXPECT_TRUE(m->data("image/svg+xml").contains("<svg"));
    });
    EXPECT_EQ(LastverlaufListe.Count(), 2);
    EXPECT_EQ(AenderungsStatus, 1);
    // New history, shape, value, load case: four steps, undone one by one.
    EXPECT_EQ(UndoAnzahl, 4);
    Aktion("BtnRueckgaengig")->trigger();
    EXPECT_EQ(LastfallListe[2].Lastverlauf, 0);
    Aktion("BtnRueckgaengig")->trigger();
    EXPECT_DOUBLE_EQ(LastverlaufListe[1].Lastschritte[4], 40.0);
    Aktion("BtnWiederherstellen")->trigger();
    EXPECT_DOUBLE_EQ(LastverlaufListe[1].Lastschritte[4], 80.0);
}

// The number of load steps set in the window, a refused number, the histories of shrinkage,
// prestress and creep, deleting a history; the language switch reaches the window.
TEST_F(LastInkrementTest, AnzahlIndizesLoeschenUndSprache)
{
    MitFenster([&](TLastInkrementFrm& f) {
        Kind<QPushButton>(f, "BtnNeu")->click();
        Kind<QPushButton>(f, "BtnNeu")->click();
        auto* anzahl = Kind<QLineEdit>(f, "EditAnzLS");
        anzahl->setText("0");
        Kind<QPushButton>(f, "BtnSetLF")->click();
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        EXPECT_EQ(dialoge.Texte()[0], "Anzahl Laststufen: 0 liegt nicht zwischen 1 und 32000");
        EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 10);
        anzahl->setText("16");
        Kind<QPushButton>(f, "BtnSetLF")->click();
        EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 16);
        EXPECT_EQ(Kind<QSpinBox>(f, "UpDownLastschritt")->maximum(), 16);
        EXPECT_EQ(Kind<QListWidget>(f, "LBLastverlauf")->currentRow(), 0);

        auto* kriechen = Kind<QComboBox>(f, "LBKriechen");
        kriechen->setCurrentIndex(3);
        emit kriechen->activated(3);
        EXPECT_EQ(Berechnungsparameter.LVKriechen, 3);
        auto* schwinden = Kind<QComboBox>(f, "LBSchwinden");
        schwinden->setCurrentIndex(2);
        emit schwinden->activated(2);
        EXPECT_EQ(Berechnungsparameter.LVSchwinden, 2);

        f.LBLastverlaufClick(2);
        Kind<QPushButton>(f, "BtnDelLV")->click();
        EXPECT_EQ(LastverlaufListe.Count(), 2);
        EXPECT_EQ(Berechnungsparameter.LVKriechen, 2);
        EXPECT_EQ(Berechnungsparameter.LVSchwinden, 0); // it named the deleted history, which leaves none
        EXPECT_EQ(kriechen->currentIndex(), 2);
        EXPECT_EQ(schwinden->currentIndex(), 0);
    });
    fenster->BtnSpracheClick();
    TLastInkrementFrm& f = LastInkrementFrm();
    EXPECT_EQ(f.windowTitle(), "Loadsteps and Loadpath");
    EXPECT_EQ(f.findChild<QPushButton*>("BtnBild")->text(), "Copy Pict.");
    EXPECT_EQ(f.findChild<QToolButton*>("BtnPar")->toolTip(), "Parabola 2nd order");
    MitFenster([&](TLastInkrementFrm& g) {
        EXPECT_EQ(Eintraege(Kind<QListWidget>(g, "LBLastverlauf")), (QStringList{"LP 01", "LP 02"}));
        EXPECT_EQ(Kind<QComboBox>(g, "LBKriechen")->itemText(0), "with 100%");
    });
    fenster->BtnSpracheClick();
}

} // namespace
} // namespace rahmex::test
