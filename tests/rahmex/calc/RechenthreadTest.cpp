// The calculation worker: the run on its own thread, the completion handler and the message
// boxes through the main-thread dispatcher.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "LaufModell.h"
#include "platform/core/Dispatcher.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechenthread.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/NeuesModell.h"

namespace rahmex::test {
namespace {

// Runs everything at once and counts what reaches the main thread.
class ZaehlenderDispatcher : public platform::Dispatcher {
public:
    // Atomic because the worker thread may count up while the test's thread holds the same object.
    // There is no queue: f runs on the calling thread and has finished when Post or Aufrufen
    // returns.
    std::atomic<int> Posts{0}, Aufrufe{0};
    void Post(std::function<void()> f) override
    {
        ++Posts;
        f();
    }
    void Aufrufen(const std::function<void()>& f) override
    {
        ++Aufrufe;
        f();
    }
};

class Worker : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dispatcher set before is kept so that TearDown can put it back before this fixture's
        // own one is destroyed.
        vorher_ = platform::SetzeHauptThread(&dispatcher);
        SetzeGlobalsZurueck();
        SetzeRechenStandardEinstellungen(IntEinstellungen, RealEinstellungen);
        NeuesModell();
        // The same number of load steps as the load curves built in the next line.
        Berechnungsparameter.AnzLastschritte = 2;
        BerechneLastverlaeufe(LastverlaufListe, 2);
        for (auto& lf : LastfallListe) lf->Berechnet = true, lf->RFaktor = 1.0;
        TQuerschnitt& q = QSListe.Add();
        q.Typ = QSTyp::Linear;
        // GA is so large that shear adds only about 10 · 4 / 1e14 = 4e-13 to the deflection, far
        // below the tolerance of 1e-7 used later.
        q.EI = 2e4, q.EA = 1e6, q.GA = 1e14;
        q.ExtraVar[4] = 1e14;
        // A cantilever: node 0 is held in all three directions by springs of 1e16, node 1 at x = 4
        // is free and carries the load of 10.
        TKnoten& a = KnotenListe.Add();
        a.xT = a.yT = a.rT = 1;
        a.xS = a.yS = a.rS = 1e16;
        KnotenListe.Add().xReal = 4.0;
        TStab& s = NeuerStab(StabListe);
        s.KnA = 0, s.KnE = 1;
        s.TypAnf = s.TypEnd = {{1, 1, 1}};
        TKnotenlast& k = KnotenlastListe.Add();
        k.KnNr = 1, k.Typ = KnotenlastArt::KraftY, k.Wert1 = 10.0, k.Lastfall = 1;
        // A fatal failure here skips the test body, so no run starts on a refused model; the
        // dialog texts tell the reason.
        ASSERT_TRUE(CheckSystem(bib, markierung)) << ::testing::PrintToString(dialoge.Texte());
    }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        platform::SetzeHauptThread(vorher_);
    }

    ZaehlenderDispatcher dispatcher;
    platform::ScriptedDialogs dialoge;
    // Declared after dialoge, which it refers to, and so destroyed before it.
    platform::DialogeUmleitung umleitung{dialoge};
    Laufbibliothek bib;
    KeineMarkierung markierung;

private:
    platform::Dispatcher* vorher_ = nullptr;
};

TEST_F(Worker, RechnetUndMeldetDasEnde)
{
    Rechenthread t;
    int beendet = 0;
    Laufergebnis ergebnis;
    // The handler writes to locals by reference, so they are read only after Warte.
    ASSERT_TRUE(t.Starte(bib, nullptr, [&](const Laufergebnis& e) {
        ++beendet;
        ergebnis = e;
    }));
    t.Warte();
    EXPECT_FALSE(t.Laeuft());
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(dispatcher.Posts.load(), 1);
    EXPECT_EQ(ergebnis.Ende, Laufende::Konvergiert);
    EXPECT_TRUE(RechnungErfolgreich);
    EXPECT_TRUE(RechnungMitErgebnissen);
    // Bending of a cantilever, P · L³ / (3 · EI) = 10 · 64 / 60000 = 0.010667, with a negative
    // sign.
    EXPECT_NEAR(KnotenListe[1].wY, -10.0 * 64 / (3 * 2e4), 1e-7);
}

// Messages of the worker go to the main thread through the blocking call.
TEST_F(Worker, MeldungenUeberDenHauptThread)
{
    Berechnungsparameter.Divergenz = 1e-3; // even the smallest part of the step exceeds it
    Rechenthread t;
    ASSERT_TRUE(t.Starte(bib, nullptr, {}));
    t.Warte();
    EXPECT_EQ(dispatcher.Aufrufe.load(), 1);
    EXPECT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_FALSE(RechnungErfolgreich);
}

// Holds the run at its start until released.
class Halt : public Laufanzeige {
public:
    std::promise<void> frei;
    // Taken from frei, which must therefore be declared first.
    std::shared_future<void> warte{frei.get_future().share()};
    std::promise<void> gestartet;
    void Start() override
    {
        // A promise can be set only once, so one Halt serves a single run.
        gestartet.set_value();
        warte.wait();
    }
};

TEST_F(Worker, KeinZweiterLaufWaehrendEinerLaeuft)
{
    Rechenthread t;
    Halt halt;
    ASSERT_TRUE(t.Starte(bib, &halt, {}));
    // Once Start has been reached the run is held there, so the two checks that follow don't
    // depend on timing.
    halt.gestartet.get_future().wait();
    EXPECT_TRUE(t.Laeuft());
    EXPECT_FALSE(t.Starte(bib, nullptr, {}));
    // Must come before Warte, which would otherwise wait for a run that is still held.
    halt.frei.set_value();
    t.Warte();
    EXPECT_FALSE(t.Laeuft());
    EXPECT_TRUE(t.Starte(bib, nullptr, {})); // a new run after the first has ended
    t.Warte();
}

} // namespace
} // namespace rahmex::test
