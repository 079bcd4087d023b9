// One step of the results window's scale slider drawn as the program's main window draws it, on
// the offscreen platform: on the Qt canvas of a drawing area's back buffer (platform::PaintSurface,
// texts unsmoothed as the main window's), its texts measured by Qt, and the view that follows the
// model fitted with the texts measured as the main window measures them
// (platform::BildTextGroesse). Linear storey frames of 10 × 9 and 40 × 20 after a calculation,
// the bending moments with their value labels, in a drawing area of 1400 × 900, bare or with the
// results window over its top left corner (as the label fingerprint's screen has it). Counters:
// `marken`, the value labels of one drawing (written or left out for want of room); `qt_masse`,
// Qt's text measures of one step, of them `masse_zeichnung` on the drawing's canvas and
// `masse_ansicht` for the view's fit. Under callgrind, `--toggle-collect='*Reglerschritt_*'`
// counts the steps alone.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/WeiterCanvas.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Ergebniswahl.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tests/rahmex/shell/Ergebnisbild.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace {

using namespace rahmex;

// Draws on another canvas and counts its text measures.
class ZaehlendeLeinwand : public platform::WeiterCanvas {
public:
    ZaehlendeLeinwand(platform::Canvas& ziel, long long& masse) : WeiterCanvas(ziel), masse_(masse) {}

    platform::Groesse TextGroesse(std::string_view text) const override
    {
        ++masse_;
        return ziel_.TextGroesse(text);
    }

private:
    long long& masse_;
};

// The main window's drawing area: a hidden PaintSurface of the main window's kind that draws the
// model at once when asked, and the main window's measure of texts; both count Qt's measures.
// The program's windows `fenster` lie over it.
class Qtflaeche : public THauptAnsicht {
public:
    Qtflaeche(int breite, int hoehe, std::vector<TPixelFlaeche> fenster) : fenster_(std::move(fenster))
    {
        flaeche_.resize(breite, hoehe);
        flaeche_.TextUngeglaettet();
        flaeche_.OnPaint = [this](platform::Canvas& c) {
            ZaehlendeLeinwand z(c, masseZeichnung);
            bilanz = ZeichneHauptansicht(z, 0, 0, PaintBreite(), PaintHoehe());
        };
        vorher_ = SetzeHauptAnsicht(this);
    }
    ~Qtflaeche() override { SetzeHauptAnsicht(vorher_); }
    Qtflaeche(const Qtflaeche&) = delete;
    Qtflaeche& operator=(const Qtflaeche&) = delete;

    void StatusText(int, const std::string&) override {}
    int PaintBreite() const override { return flaeche_.width(); }
    int PaintHoehe() const override { return flaeche_.height(); }
    void ZeichneNeu() override { flaeche_.NeuZeichnen(); }
    std::vector<TPixelFlaeche> Deckflaechen() const override { return fenster_; }
    platform::Groesse TextGroesse(const platform::Schrift& s, std::string_view text) const override
    {
        ++masseAnsicht;
        return platform::BildTextGroesse(s, text);
    }

    long long masseZeichnung = 0;
    mutable long long masseAnsicht = 0;
    TMarkenbilanz bilanz;   // of the last drawing

private:
    std::vector<TPixelFlaeche> fenster_;
    platform::PaintSurface flaeche_;
    THauptAnsicht* vorher_ = nullptr;
};

// One step of the scale slider.
[[gnu::noinline]] void Reglerschritt_(TErgebnisOptionen& o)
{
    o.Skalierung = o.Skalierung == 30 ? 31 : 30;
    CheckAusgabe(o);
}

// Arguments: storeys, bays, width, height of the drawing area, the results window over it (1) or
// none (0).
void Reglerschritt(benchmark::State& state)
{
    sektra2::SetzeSektra2Zurueck();
    test::FrischesProgramm();
    test::BaueGeschossrahmen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!test::RechneModell()) {
        state.SkipWithError("the frame was not calculated");
        return;
    }
    {
        std::vector<TPixelFlaeche> fenster;
        if (state.range(4) == 1) fenster.push_back({5, 5, 244, 278});
        Qtflaeche f(static_cast<int>(state.range(2)), static_cast<int>(state.range(3)), std::move(fenster));
        // The results window opened after the run: the view follows the model, loads hidden.
        AusschnittFest = 0;
        ZoomeGesamtsystem(0, 0, f.PaintBreite(), f.PaintHoehe());
        LastenAnzeigen = false;
        IntEinstellungen[EinstPos::ErgebnisBeschriftung] = 1;
        TErgebnisOptionen o;
        CheckAusgabe(o);
        const int marken = static_cast<int>(f.bilanz.geschrieben.size()) + f.bilanz.ausgelassen;
        f.masseZeichnung = f.masseAnsicht = 0;

        for (auto _ : state) Reglerschritt_(o);
        const double schritte = static_cast<double>(state.iterations());
        state.counters["marken"] = marken;
        state.counters["qt_masse"] = static_cast<double>(f.masseZeichnung + f.masseAnsicht) / schritte;
        state.counters["masse_zeichnung"] = static_cast<double>(f.masseZeichnung) / schritte;
        state.counters["masse_ansicht"] = static_cast<double>(f.masseAnsicht) / schritte;
    }
    SetzeGlobalsZurueck();
    SetzeShellZustandZurueck();
}
BENCHMARK(Reglerschritt)
    ->ArgNames({"geschosse", "felder", "breite", "hoehe", "ergebnisfenster"})
    ->Args({10, 9, 1400, 900, 0})
    ->Args({40, 20, 1400, 900, 0})
    ->Args({10, 9, 1400, 900, 1})
    ->Args({40, 20, 1400, 900, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

} // namespace
