// The fingerprint of the value labels' drawing: the moments right after F9 on the frames of the
// label table (storey frames 3 × 3 to 20 × 10, the hall 2 × 80, the tower 80 × 1, the frames of
// 2 × 2 and 3 × 4 with beams of two bars), on the maximised main window's drawing area with the
// results window over it, on an A4 page in portrait and in landscape, and on the benchmark's
// drawing areas of 800 × 720 and 1600 × 1000. Prints per drawing the number of canvas calls, a
// hash of every call with all its fields, the labels written and left out and a hash of every
// written label (point, box, text, ground, figures); a last line hashes them all. Two builds that
// print the same lines draw the same. With the argument `gross` the frames 40 × 20 and 80 × 40 too
// (a tool, no benchmark).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/GrafikDruck.h"
#include "rahmex/output/GrafikDrucklayout.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Ergebniswahl.h"
#include "rahmex/shell/ShellZustand.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tests/rahmex/output/A4Seite.h"
#include "tests/rahmex/shell/Ergebnisbild.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace {

using namespace rahmex;

// FNV-1a over 64 bits.
class Abdruck {
public:
    void Bytes(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ULL;
    }
    void Zahl(long long v) { Bytes(&v, sizeof v); }
    void Text(std::string_view s)
    {
        Zahl(static_cast<long long>(s.size()));
        Bytes(s.data(), s.size());
    }
    std::uint64_t Wert() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

std::uint64_t Befehlsabdruck(const platform::RecordingCanvas& c)
{
    Abdruck a;
    for (const platform::Zeichenbefehl& b : c.Befehle()) {
        a.Zahl(static_cast<int>(b.art));
        a.Zahl(static_cast<long long>(b.z.size()));
        for (const int v : b.z) a.Zahl(v);
        a.Text(b.text);
        a.Zahl(b.stift.farbe), a.Zahl(b.stift.breite), a.Zahl(static_cast<int>(b.stift.stil)), a.Zahl(static_cast<int>(b.stift.modus));
        a.Zahl(b.buerste.farbe), a.Zahl(static_cast<int>(b.buerste.stil));
        a.Text(b.schrift.name), a.Zahl(b.schrift.groesse), a.Zahl(b.schrift.fett), a.Zahl(b.schrift.kursiv);
        a.Zahl(b.schrift.unterstrichen), a.Zahl(b.schrift.winkel), a.Zahl(b.schrift.farbe);
        a.Zahl(static_cast<int>(b.ausrichtung.h)), a.Zahl(static_cast<int>(b.ausrichtung.v));
        a.Zahl(b.farbe), a.Zahl(b.deckend);
    }
    return a.Wert();
}

std::uint64_t Markenabdruck(const TMarkenbilanz& b)
{
    Abdruck a;
    a.Zahl(b.ausgelassen);
    for (const TMarkenbilanz::Geschrieben& m : b.geschrieben) {
        a.Zahl(m.p.x), a.Zahl(m.p.y);
        a.Zahl(m.rahmen.links), a.Zahl(m.rahmen.oben), a.Zahl(m.rahmen.rechts), a.Zahl(m.rahmen.unten);
        a.Text(m.text);
        a.Zahl(m.hinterlegt);
        a.Zahl(static_cast<long long>(m.eigner.size()));
        for (const int e : m.eigner) a.Zahl(e);
    }
    return a.Wert();
}

Abdruck gesamt;

void Zeile(const std::string& name, const platform::RecordingCanvas& c, const TMarkenbilanz& b)
{
    const std::uint64_t befehle = Befehlsabdruck(c), marken = Markenabdruck(b);
    gesamt.Zahl(static_cast<long long>(befehle)), gesamt.Zahl(static_cast<long long>(marken));
    std::printf("%-24s %7zu calls %016llx  %5zu written %5d left out %016llx\n", name.c_str(), c.Befehle().size(),
                static_cast<unsigned long long>(befehle), b.geschrieben.size(), b.ausgelassen,
                static_cast<unsigned long long>(marken));
}

// The moments in the view that follows the model, on the area f; the pages drawn from it too.
void Momente(test::Zeichenflaeche& f, const std::string& name, bool seiten)
{
    AusschnittFest = 0;
    ZoomeGesamtsystem(0, 0, f.PaintBreite(), f.PaintHoehe());
    LastenAnzeigen = false;
    TErgebnisOptionen o;
    CheckAusgabe(o);
    Zeile(name, f.bild, f.bilanz);
    if (!seiten) return;
    for (const bool hoch : {true, false}) {
        const DrucklayoutErgebnis r = PruefeDrucklayout(GrafikDruckEinstellungen{}, test::A4(hoch));
        if (!r.layout) {
            std::printf("%s: no page layout\n", name.c_str());
            continue;
        }
        test::Druckerseite seite;
        const TMarkenbilanz b = DruckeGrafikSeite(seite, *r.layout, test::A4(hoch).breitePixel,
                                                  test::A4(hoch).hoehePixel, f.PaintBreite(), f.PaintHoehe(), {});
        Zeile(name + (hoch ? "_A4Hoch" : "_A4Quer"), seite, b);
    }
}

void Rahmen(const char* name, int geschosse, int felder, bool geteilt)
{
    sektra2::SetzeSektra2Zurueck();
    test::FrischesProgramm();
    test::BaueGeschossrahmen(geschosse, felder, false, geteilt);
    if (!test::RechneModell()) {
        std::printf("%s: not calculated\n", name);
        return;
    }
    {
        test::FlaecheMitFenstern f(1600, 880, {{5, 5, 244, 278}});
        Momente(f, std::string(name) + "_Schirm", true);
    }
    for (const auto& [w, h] : {std::pair{800, 720}, std::pair{1600, 1000}}) {
        test::Zeichenflaeche f(w, h);
        Momente(f, std::string(name) + "_" + std::to_string(w) + "x" + std::to_string(h), false);
    }
    SetzeGlobalsZurueck();
    SetzeShellZustandZurueck();
}

} // namespace

int main(int argc, char** argv)
{
    Rahmen("R3x3", 3, 3, false);
    Rahmen("R5x4", 5, 4, false);
    Rahmen("R10x9", 10, 9, false);
    Rahmen("R20x10", 20, 10, false);
    Rahmen("Halle2x80", 2, 80, false);
    Rahmen("Turm80x1", 80, 1, false);
    Rahmen("Geteilt2x2", 2, 2, true);
    Rahmen("Geteilt3x4", 3, 4, true);
    if (argc > 1 && std::strcmp(argv[1], "gross") == 0) {
        Rahmen("R40x20", 40, 20, false);
        Rahmen("R80x40", 80, 40, false);
    }
    std::printf("all %016llx\n", static_cast<unsigned long long>(gesamt.Wert()));
    return 0;
}
