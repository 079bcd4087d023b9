/*
 * Checks how work reaches the main thread through QtDispatcher: Aufrufen runs it there and waits,
 * Post queues it for the event loop. Tests with a second thread go through one helper that keeps
 * the loop turning, since a waiting worker would otherwise never be served.
 */
#include "platform/qt/QtDispatcher.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace platform;

namespace {

// Runs `arbeit` on a std::thread and keeps the main thread's event loop going until the
// worker has posted its end; the posted end wakes the loop, so no polling interval is needed.
template <class F>
void MitArbeiter(QtDispatcher& d, F arbeit)
{
    // A plain bool is enough, as the posted lambda sets it on the main thread, where the loop
    // reads it. The work must not let an exception escape, because that would end the process.
    bool fertig = false;
    std::thread t([&] {
        arbeit();
        d.Post([&] { fertig = true; });
    });
    while (!fertig) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    t.join();
}

} // namespace

TEST(QtDispatcher, AufrufenImHauptThreadLaeuftSofort)
{
    QtDispatcher d;
    EXPECT_TRUE(d.ImHauptThread());
    int n = 0;
    d.Aufrufen([&] { ++n; });
    EXPECT_EQ(n, 1);
}

TEST(QtDispatcher, PostWirdInReihenfolgeSpaeterAusgefuehrt)
{
    QtDispatcher d;
    std::vector<int> folge;
    d.Post([&] { folge.push_back(1); });
    d.Post([&] { folge.push_back(2); });
    // Post defers the work even when called on the main thread itself.
    EXPECT_TRUE(folge.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(folge, (std::vector<int>{1, 2}));
}

TEST(QtDispatcher, AufrufenAusAnderemThreadLaeuftImHauptThreadUndWartet)
{
    QtDispatcher d;
    QThread* const haupt = QThread::currentThread();
    QThread* lief = nullptr;
    bool imArbeiter = true;
    // Both threads append without a lock; this holds because Aufrufen keeps the worker waiting
    // while the main thread writes.
    std::vector<std::string> folge;
    MitArbeiter(d, [&] {
        imArbeiter = !d.ImHauptThread();
        d.Aufrufen([&] {
            lief = QThread::currentThread();
            folge.push_back("im Hauptthread");
        });
        folge.push_back("danach im Arbeiter");   // only after the call has run
    });
    EXPECT_TRUE(imArbeiter);
    EXPECT_EQ(lief, haupt);
    EXPECT_EQ(folge, (std::vector<std::string>{"im Hauptthread", "danach im Arbeiter"}));
}

TEST(QtDispatcher, AusnahmeKommtBeimAufruferAn)
{
    QtDispatcher d;
    std::string meldung;
    MitArbeiter(d, [&] {
        // Caught inside the worker: the exception is thrown on the main thread and must arrive
        // here.
        try {
            d.Aufrufen([] { throw std::runtime_error("Pivot null"); });
        } catch (const std::runtime_error& e) {
            meldung = e.what();
        }
    });
    EXPECT_EQ(meldung, "Pivot null");
}

TEST(QtDispatcher, AlsAktuellerHauptThread)
{
    QtDispatcher d;
    Dispatcher* vorher = SetzeHauptThread(&d);
    QThread* lief = nullptr;
    MitArbeiter(d, [&] { HauptThread().Aufrufen([&] { lief = QThread::currentThread(); }); });
    // Restored before the local dispatcher is destroyed, so the global setting does not keep
    // pointing at it.
    SetzeHauptThread(vorher);
    EXPECT_EQ(lief, QThread::currentThread());
}
