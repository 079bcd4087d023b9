// A shown window that changes its owner or its flags under a window manager (openbox on a
// virtual X server): it stays mapped, and the window manager learns the new owner.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "gui/WmPruefung.h"
#include "platform/qt/Fensterbesitz.h"

namespace platform {
namespace {

using testhilfe::WarteBis;
using testhilfe::XFenster;

class FensterbesitzWm : public ::testing::Test, public testhilfe::WmPruefung {
protected:
    void SetUp() override { ASSERT_TRUE(WmBereit()); }
    std::unique_ptr<QWidget> Besitzer(int links)
    {
        auto b = std::make_unique<QWidget>();
        b->setGeometry(links, 100, 500, 400);
        b->show();
        EXPECT_TRUE(WarteBis([&] { return Gezeigt(*b); }));
        return b;
    }
};

// Shown and passed on, in the same turn of the event loop or once the window manager has framed
// it, ten times each: every window is mapped, transient for its new owner, and its widget follows
// the owner once it is hidden; one passed on when framed stays in its frame (it is never unmapped:
// the window manager might never map it again).
TEST_F(FensterbesitzWm, GezeigtesFensterWechseltDenBesitzerUndBleibtGezeigt)
{
    auto a = Besitzer(50), b = Besitzer(700);
    for (int i = 0; i < 20; ++i) {
        const bool gerahmt = i % 2 == 1;
        auto* w = new QWidget(nullptr, Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->resize(200, 150);
        GehoertZu(*w, *a);
        w->show();
        std::uint32_t rahmen = 0;
        if (gerahmt) {
            ASSERT_TRUE(WarteBis([&] { return x.Gerahmt(XFenster(*w)); })) << i;
            rahmen = x.RahmenFenster(XFenster(*w));
        }
        GehoertZu(*w, *b);
        EXPECT_TRUE(WarteBis([&] { return Gezeigt(*w) && x.TransientFuer(XFenster(*w)) == XFenster(*b); }))
            << i << ": mapped " << Gezeigt(*w) << ", transient for the new owner " << (x.TransientFuer(XFenster(*w)) == XFenster(*b));
        EXPECT_EQ(w->windowHandle()->transientParent(), b->windowHandle()) << i;
        if (gerahmt) {
            EXPECT_EQ(x.RahmenFenster(XFenster(*w)), rahmen) << i << ": unmapped and framed anew";
        }
        QPointer<QWidget> f = w;
        w->hide();
        EXPECT_TRUE(WarteBis([&] { return f && f->parentWidget() == b.get(); })) << i;
        if (f) f->close();
    }
}

// The old owner deleted while the window is shown with its new owner: the window stays, with
// the new owner, mapped.
TEST_F(FensterbesitzWm, AlterBesitzerGehtDasFensterBleibt)
{
    auto a = Besitzer(50), b = Besitzer(700);
    QPointer<QWidget> w = new QWidget(nullptr, Qt::Window);
    w->resize(200, 150);
    GehoertZu(*w, *a);
    w->show();
    ASSERT_TRUE(WarteBis([&] { return Gezeigt(*w); }));
    GehoertZu(*w, *b);
    a.reset();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->parentWidget(), b.get());
    EXPECT_TRUE(WarteBis([&] { return w && Gezeigt(*w) && x.TransientFuer(XFenster(*w)) == XFenster(*b); }));
}

// "Stay on top" set on a shown window: it stays mapped and the window manager keeps it above.
TEST_F(FensterbesitzWm, FlagsEinesGezeigtenFenstersOhneVerschwinden)
{
    QWidget w;
    w.resize(200, 150);
    w.show();
    ASSERT_TRUE(WarteBis([&] { return Gezeigt(w); }));
    const auto id = XFenster(w);
    SetzeFensterart(w, w.windowFlags() | Qt::WindowStaysOnTopHint);
    EXPECT_EQ(XFenster(w), id) << "the same native window";
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(WarteBis([&] {
        const auto z = x.Zustand(id);
        return Gezeigt(w) && std::find(z.begin(), z.end(), "_NET_WM_STATE_ABOVE") != z.end();
    }));
}

} // namespace
} // namespace platform
