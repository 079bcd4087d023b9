// The about box opened from the Help menu: the program date, centred on the screen, and links
// that reach the scripted link handler.
#include "HauptfensterFixture.h"

#include <QTimer>

#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Verweise.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/TInfoFrm.h"
#include "tests/gui/MausTreiber.h"

namespace rahmex::test {
namespace {

TEST_F(HauptfensterTest, InfoBoxZeigtDatumUndOeffnetVerweise)
{
    Starte();
    // Otherwise the comparison with Label3 below could pass with two empty texts.
    ASSERT_FALSE(ProgrammDatum.empty());
    platform::RecordingVerweisOeffner verweise;
    platform::VerweisOeffner* vorher = platform::SetzeVerweisOeffner(&verweise);
    bool gezeigt = false;
    // Queued before the trigger, because the trigger returns only after the box is closed; the
    // steps run in the box's own event loop, and gezeigt stays false if they never run.
    QTimer::singleShot(0, [&] {
        TInfoFrm& d = InfoFrm();
        gezeigt = d.isVisible();
        EXPECT_EQ(d.windowTitle().toStdString(), "Info: Rahmex");
        EXPECT_EQ(d.Label3->text().toStdString(), ProgrammDatum);
        EXPECT_EQ(d.Label4->text().toStdString(), "Version 3.00");
        const QRect bereich = platform::VerfuegbarerBereich(d);
        EXPECT_TRUE(bereich.contains(platform::Rahmen(d)));
        // Centres are whole pixels: in an area 1921 wide the centre is 960, while a frame 400 wide
        // placed at 760 has its centre at 959.
        EXPECT_LE(std::abs(platform::Rahmen(d).center().x() - bereich.center().x()), 1);
        for (QLabel* l : {d.Label7, d.Label9}) {
            const QPoint p = l->rect().center();
            testhilfe::MausTreiber(*l).Druecken(p).Loslassen(p);
        }
        // Closing the box lets the trigger below return.
        d.BtnOK->click();
    });
    Aktion("mn_Info")->trigger();
    // Restored before the first ASSERT after it can leave the test, as the recorder is a local
    // object.
    platform::SetzeVerweisOeffner(vorher);
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(InfoFrm().isVisible());
    // Two entries are needed before indexing; they stand in click order, Label7 then Label9.
    ASSERT_EQ(verweise.Verweise.size(), 2u);
    EXPECT_EQ(verweise.Verweise[0].toString().toStdString(), TInfoFrm::WebVerweis);
    EXPECT_EQ(verweise.Verweise[1].toString(), QString("mailto:") + QString(TInfoFrm::MailAdresse));
    // No language method: the texts stay.
    fenster->BtnSpracheClick();
    EXPECT_FALSE(Formulare().Suche("TInfoFrm")->Sprache);
    EXPECT_EQ(InfoFrm().windowTitle().toStdString(), "Info: Rahmex");
}

} // namespace
} // namespace rahmex::test
