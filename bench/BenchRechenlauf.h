// Times one calculation run per iteration of a model that `aufbau` builds anew (untimed) in the
// globals, its bars solved on `threads` threads; `was` names the model in the error texts. The
// model of the last run stays in place. A model beyond its capacity (`konvergent` false) must end
// without equilibrium.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechnung.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/model/Globals.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex {

template <class Aufbau>
void MesseRechenlaeufe(benchmark::State& state, const std::string& was, Aufbau aufbau, int threads = 1,
                       bool konvergent = true)
{
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    Sektra2Bibliothek bib;
    KeineMarkierung markierung;
    for (auto _ : state) {
        state.PauseTiming();
        sektra2::SetzeSektra2Zurueck();
        aufbau();
        if (!CheckSystem(bib, markierung)) {
            state.SkipWithError(("check refused the " + was).c_str());
            break;
        }
        state.ResumeTiming();
        const Laufergebnis e = RechneGlobalesModell(bib, nullptr, threads);
        if ((e.Ende == Laufende::Konvergiert) != konvergent) {
            state.SkipWithError(("the " + was + (konvergent ? " did not converge" : " converged")).c_str());
            break;
        }
        benchmark::DoNotOptimize(KnotenListe[KnotenListe.Count() - 1].wX);
    }
}

} // namespace rahmex
