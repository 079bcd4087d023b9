// Message boxes under a window manager (openbox on a virtual X server): one whose line is too wide
// for it, one of more lines than the screen is high, and a short one, mapped, framed inside the
// screen, and their whole text shown.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QScrollArea>

#include <string>
#include <vector>

#include "gui/Meldungsbox.h"
#include "gui/WmPruefung.h"
#include "platform/core/Dialoge.h"
#include "platform/qt/QtDialoge.h"

namespace platform {
namespace {

using testhilfe::WarteBis;
using testhilfe::XFenster;

// Run on the level's screen and on one of 1024 x 768 (PROJEKT_WM_SCHIRM names the screen expected).
class MeldungWm : public ::testing::Test, public testhilfe::WmPruefung {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WmBereit());
        schirm_ = qEnvironmentVariable("PROJEKT_WM_SCHIRM");
        if (!schirm_.isEmpty()) {
            const QRect b = x.Bildschirm();
            ASSERT_EQ(QString("%1x%2").arg(b.width()).arg(b.height()), schirm_);
        }
    }
    bool KleinerSchirm() const { return schirm_ == "1024x768"; }

    // Shown and framed by the window manager, the frame inside the screen.
    ::testing::AssertionResult GerahmtImSchirm(const QWidget& box) const
    {
        if (!WarteBis([&] { return Gezeigt(box) && x.Gerahmt(XFenster(box)); }))
            return ::testing::AssertionFailure() << "not framed";
        if (WarteBis([&] { return x.Bildschirm().contains(x.Rahmen(XFenster(box))); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "frame " << testhilfe::RechteckText(x.Rahmen(XFenster(box))) << " on "
                                             << testhilfe::RechteckText(x.Bildschirm());
    }

private:
    QString schirm_;
};

TEST_F(MeldungWm, LangeZeileGerahmtAufDemBildschirmUndGanz)
{
    for (const char* text :
         {"Stab (Punkt Nr. 3): Fläche = -3,14 cm² ist nicht größer als 0 und keine Aussparung im Querschnitt "
          "(in einem Polygon, aus Beton oder dem Baustoff des Polygons)!\r\n",
          "Bar (point No. 3): area = -3.14 cm² is not greater than 0 and no recess in the section (within a "
          "polygon, of concrete or of the polygon's material)!\r\n"}) {
        SCOPED_TRACE(text);
        auto box = QtDialoge::BaueMessageDlg(text, MsgTyp::Fehler, Knopf::OK);
        box->show();
        ASSERT_TRUE(WarteBis([&] { return Gezeigt(*box) && x.Gerahmt(XFenster(*box)); }));
        const QRect rahmen = x.Rahmen(XFenster(*box));
        EXPECT_TRUE(x.Bildschirm().contains(rahmen)) << testhilfe::RechteckText(rahmen) << " on "
                                                     << testhilfe::RechteckText(x.Bildschirm());
        EXPECT_EQ(testhilfe::UngeseheneMeldung(*box, QtDialoge::Meldungstext(*box)), std::vector<std::string>{});
        box->hide();
    }
}

// The refusal of 25 recess polygons, a line each broken in two, alone and over a window in the
// screen's lower right corner (the program's boxes stand over its windows): the framed box inside
// the screen, its whole text to be read (on the small screen in a scroll area), its OK button on
// the screen, closing it when clicked there.
TEST_F(MeldungWm, VieleZeilenImSchirmUndOkKlickbar)
{
    QWidget fenster;
    fenster.setWindowTitle("Sektra2");
    fenster.resize(300, 200);
    const QRect schirm = x.Bildschirm();
    fenster.move(schirm.right() - 350, schirm.bottom() - 250);
    fenster.show();
    ASSERT_TRUE(GerahmtImSchirm(fenster));
    for (QWidget* eltern : {static_cast<QWidget*>(nullptr), &fenster}) {
        for (const bool englisch : {false, true}) {
            SCOPED_TRACE(std::string(englisch ? "English" : "Deutsch") + (eltern ? " over a window" : ""));
            auto box = QtDialoge::BaueMessageDlg(testhilfe::VieleAussparungen(englisch, 25), MsgTyp::Fehler, Knopf::OK,
                                                 eltern);
            box->show();
            ASSERT_TRUE(GerahmtImSchirm(*box));
            EXPECT_EQ(testhilfe::UngeseheneMeldung(*box, QtDialoge::Meldungstext(*box)), std::vector<std::string>{});
            // Taller than the small screen; each line broken.
            if (KleinerSchirm()) {
                EXPECT_TRUE(box->findChild<QScrollArea*>(QtDialoge::Rollbereich));
            }
            const QStringList gezeigt = testhilfe::GezeigteZeilen(*box);
            EXPECT_EQ(gezeigt.size(), 2 * 25 + 1) << gezeigt.join('\n').toStdString();
            // The button where the X server shows the box's client area.
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            ASSERT_TRUE(ok);
            ASSERT_TRUE(x.Gleichstand(*box));
            const QRect knopf(x.Innen(XFenster(*box)).topLeft() + ok->mapTo(box.get(), QPoint(0, 0)), ok->size());
            EXPECT_TRUE(x.Innen(XFenster(*box)).contains(knopf)) << testhilfe::RechteckText(knopf);
            ASSERT_TRUE(x.Bildschirm().contains(knopf)) << testhilfe::RechteckText(knopf) << " on "
                                                       << testhilfe::RechteckText(x.Bildschirm());
            ASSERT_TRUE(x.Klicke(knopf.center()));
            EXPECT_TRUE(WarteBis([&] { return !box->isVisible(); }));
            EXPECT_EQ(QtDialoge::Ergebnis(*box), mrOk);
        }
    }
}

// A short message's box is as it was: framed inside the screen, the size of Qt's box of the same
// text, icon and button.
TEST_F(MeldungWm, KurzeMeldungWieBisher)
{
    auto box = QtDialoge::BaueMessageDlg("Zwei Zeilen,\r\nbeide kurz.", MsgTyp::Warnung, Knopf::OK);
    auto bisher = testhilfe::KurzeBoxWieBisher(QtDialoge::Meldungstext(*box), QMessageBox::Warning, box->windowTitle());
    box->show();
    bisher->show();
    ASSERT_TRUE(GerahmtImSchirm(*box));
    ASSERT_TRUE(GerahmtImSchirm(*bisher));
    EXPECT_FALSE(box->findChild<QScrollArea*>(QtDialoge::Rollbereich));
    EXPECT_EQ(x.Innen(XFenster(*box)).size(), x.Innen(XFenster(*bisher)).size());
    EXPECT_EQ(x.Rahmen(XFenster(*box)).size(), x.Rahmen(XFenster(*bisher)).size());
    box->hide();
    bisher->hide();
}

} // namespace
} // namespace platform
