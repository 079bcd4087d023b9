// Opening a new window that places itself in its show event, until the window manager has framed it
// where it was placed: what the user waits for when a window opens. Needs an X server with a window
// manager (tests/gui/wm.sh lauf FOLDER bench_fenster_zeigen). Counter `anfragen`: round trips to
// the X server a window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "platform/qt/Fenstermanager.h"
#include "platform/qt/Fensterplatz.h"

namespace {

class Neues : public QWidget {
protected:
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        if (!e->spontaneous()) platform::PlatziereFenster(*this, {240, 160});
    }
};

// The frame's corner as the X server has it, through the window manager's frame.
QPoint Rahmenecke(xcb_connection_t* x, xcb_window_t w)
{
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> b(xcb_query_tree_reply(x, xcb_query_tree(x, w), nullptr), std::free);
        if (!b || b->parent == b->root) break;
        w = b->parent;
    }
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(xcb_get_geometry_reply(x, xcb_get_geometry(x, w), nullptr), std::free);
    return g ? QPoint(g->x, g->y) : QPoint();
}

void NeuesFensterGerahmt(benchmark::State& state)
{
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> x(xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (QGuiApplication::platformName() != "xcb" || xcb_connection_has_error(x.get())) {
        state.SkipWithError("no X server (tests/gui/wm.sh lauf)");
        return;
    }
    std::size_t anfragen = 0;
    for (auto _ : state) {
        Neues w;
        w.resize(300, 200);
        const std::size_t vorher = platform::WartendeAnfragen();
        w.show();
        const auto id = static_cast<xcb_window_t>(w.winId());
        while (Rahmenecke(x.get(), id) != QPoint(240, 160) || w.geometry().topLeft() == w.frameGeometry().topLeft())
            QApplication::processEvents();
        anfragen += platform::WartendeAnfragen() - vorher;
    }
    state.counters["anfragen"] = benchmark::Counter(double(anfragen), benchmark::Counter::kAvgIterations);
}
BENCHMARK(NeuesFensterGerahmt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
