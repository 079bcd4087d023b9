// Closing the main window ends the program with every window it opened, the section library's
// pictures and 3-D windows included.
#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <QPointer>

#include "platform/core/Picture.h"
#include "rahmex/app/gui/Programm.h"
#include "tavolo/gui/TMetaFileForm.h"

namespace rahmex::test {
namespace {

TEST_F(HauptfensterTest, HauptfensterSchliesstAlleFensterUndBeendetDasProgramm)
{
    Starte();
    int beendet = 0;
    BeendeMitHauptfenster([&] { ++beendet; });
    fenster->show();
    // A picture of the library and a free window of the program, both open.
    QPointer<QWidget> bild = tavolo::TMetaFileForm::ShowMetaFile("Querschnitt", platform::Picture(200, 100));
    QWidget frei;
    frei.show();
    ASSERT_TRUE(bild && bild->isVisible());
    EXPECT_TRUE(fenster->close());
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(bild && bild->isVisible());
    EXPECT_FALSE(frei.isVisible());
    ProgrammendeBeimSchliessen() = nullptr;
}

} // namespace
} // namespace rahmex::test
