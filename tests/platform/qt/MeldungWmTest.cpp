// A message box whose line is too wide for it, under a window manager (openbox on a virtual X
// server): mapped, framed inside the screen, and its whole text shown.
#include <gtest/gtest.h>

#include <QMessageBox>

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

class MeldungWm : public ::testing::Test, public testhilfe::WmPruefung {
protected:
    void SetUp() override { ASSERT_TRUE(WmBereit()); }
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

} // namespace
} // namespace platform
