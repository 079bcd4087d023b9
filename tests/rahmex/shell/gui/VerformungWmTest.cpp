// The deformed shape of the example frame after F9 in the main window maximised on a 1600 × 1000
// screen under a window manager, as a user first sees it: it starts at × 25, the magnification
// that shows the largest displacement about 20 pixels long in a view that fits the frame itself,
// however far the moment drawing shown first reached beyond the frame with its values.
#include "RechnungFixture.h"

#include <QApplication>
#include <QRadioButton>

#include "gui/WmPruefung.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex::test {
namespace {

using testhilfe::WarteBis;

class VerformungWm : public RechnungsTest, public testhilfe::WmPruefung {
protected:
    void SetUp() override
    {
        RechnungsTest::SetUp();
        ASSERT_TRUE(WmBereit());
        ASSERT_EQ(x.Bildschirm().size(), QSize(1600, 1000));
        fenster->showMaximized();
        ASSERT_TRUE(WarteBis([&] { return x.MaximiertUndGemeldet(*fenster); }));
    }
};

TEST_F(VerformungWm, BeispielStartetBeiFuenfundzwanzig)
{
    ASSERT_TRUE(Rechne());
    ASSERT_TRUE(WarteBis([&] { return x.MaximiertUndGemeldet(*fenster); }));
    ErgGlobalFrm().Element<QRadioButton>("CheckMy")->click();
    QApplication::processEvents();
    ErgGlobalFrm().Element<QRadioButton>("CheckW")->click();
    QApplication::processEvents();
    EXPECT_EQ(Zeichenparameter.VerformungsFaktor, 25.0)
        << "drawing area " << fenster->PaintBreite() << " x " << fenster->PaintHoehe();
}

} // namespace
} // namespace rahmex::test
