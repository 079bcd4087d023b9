// The waits for the window manager (openbox on a virtual X server): what runs once it shows a
// window finds the window with the geometry it gave it.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QWidget>

#include <optional>
#include <thread>

#include "gui/WmPruefung.h"
#include "platform/qt/Fenstermanager.h"

namespace platform {
namespace {

using testhilfe::WarteBis;
using testhilfe::XFenster;

class FenstermanagerWm : public ::testing::Test, public testhilfe::WmPruefung {
protected:
    void SetUp() override { ASSERT_TRUE(WmBereit()); }
};

// A shown window whose size the window manager has changed on the X server, before the program
// has taken its configure (no event processed in between): the continuation after the showing
// waits for it and finds the new geometry, not the one from before.
TEST_F(FenstermanagerWm, NachAbbildungFindetDieGeometrieDesFenstermanagers)
{
    for (const QSize zusatz : {QSize(40, 30), QSize(-60, 0), QSize(0, 90)}) {
        QWidget w;
        w.setGeometry(200, 150, 400, 300);
        w.show();
        const std::uint32_t id = XFenster(w);
        ASSERT_TRUE(WarteBis([&] { return Gezeigt(w) && x.Innen(id) == w.geometry(); }));
        const QSize ziel = w.size() + zusatz;
        x.Groesse(id, ziel);
        // Till the X server has it; the program has not taken it yet.
        const QDeadlineTimer frist(testhilfe::WmGeduld);
        while (x.Innen(id).size() != ziel && !frist.hasExpired()) std::this_thread::yield();
        ASSERT_EQ(x.Innen(id).size(), ziel);
        ASSERT_NE(w.size(), ziel);
        QRect gefunden;
        bool gelaufen = false;
        NachAbbildung(w, w, [&] {
            gefunden = w.geometry();
            gelaufen = true;
        });
        ASSERT_TRUE(WarteBis([&] { return gelaufen; }));
        EXPECT_EQ(gefunden.size(), ziel) << "found " << gefunden.width() << " x " << gefunden.height();
        EXPECT_EQ(gefunden, x.Innen(id));
    }
}

// The frame of a window yet to be shown is asked of the window manager of the display the program
// shows its windows on, also where $DISPLAY names none: test_wm_platform_anzeige runs this test
// started with -display and without $DISPLAY.
TEST(FenstermanagerAnzeige, RahmenErfragtAufDerAnzeigeDesProgramms)
{
    QWidget w;
    w.resize(300, 200);
    w.winId();
    const std::optional<QMargins> rahmen = ErfrageRahmen(w, testhilfe::WmGeduld);
    ASSERT_TRUE(rahmen) << "the window manager named no frame";
    EXPECT_GT(rahmen->top(), 0) << "no title bar";
}

} // namespace
} // namespace platform
