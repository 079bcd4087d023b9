// Opening a ten-storey frame of 908 bays (9,999 nodes, 18,170 bars) in the frame program: the
// main window is created with the model as its argument, shown (maximised) and painted, on
// the offscreen platform. Counter `zeichnungen`: how often the model was drawn until it appeared.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "platform/core/Programmordner.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/app/gui/Programm.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace {

using namespace rahmex;

void OeffneGrossesModell(benchmark::State& state)
{
    QTemporaryDir ordner;
    const std::string programm = ordner.path().toStdString() + "/";
    platform::SetzeProgrammOrdner(programm);
    ProgrammVerzeichnis = programm;
    SetzeGlobalsZurueck();
    ErzeugeModellListen();
    StandardEinstellungen();
    NeuesModell();
    test::BaueGeschossrahmen(10, static_cast<int>(state.range(0)));
    const std::string datei = programm + "Geschossrahmen.rxm";
    if (!SchreibeSystemDatei(datei)) {
        state.SkipWithError("model not written");
        return;
    }
    const int knoten = KnotenListe.Count(), staebe = StabListe.Count();
    int zeichnungen = 0;
    for (auto _ : state) {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
        std::unique_ptr<TGraphEingabe> fenster = ErzeugeProgrammfenster({datei});
        fenster->show();
        QApplication::processEvents();
        zeichnungen = fenster->Paint->Zeichnungen();
        state.PauseTiming();
        GibProgrammfensterFrei(std::move(fenster));
        state.ResumeTiming();
    }
    state.counters["knoten"] = knoten;
    state.counters["staebe"] = staebe;
    state.counters["zeichnungen"] = zeichnungen;
    platform::SetzeProgrammOrdner("");
}
BENCHMARK(OeffneGrossesModell)->Arg(908)->Arg(90)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
