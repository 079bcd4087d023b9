#pragma once

#include "platform/core/Canvas.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Charts and 3-D nets of the section curves. The curve routines describe a chart by the
// arguments of the utility library's chart functions and hand it to the current receiver,
// which draws and shows it (the shared library), records it (tests) or drops it.
namespace sektra2 {

enum class DiagrammArt { XY, XY2, MkLinien };

// A text written onto the chart picture after the chart (a legend line).
struct LegendenText {
    int x = 0;
    int y = 0;
    int Schriftgroesse = 10;
    platform::Farbe Farbe = platform::clBlack;
    std::string Text;
};

// One chart: the arguments of ShowWerteXY / ShowWerteXY2 / ShowWerteMkLinien and the title
// under which the picture is shown. Curves lie back to back in X and Y (Punkte[i] each).
struct DiagrammAuftrag {
    DiagrammArt Art = DiagrammArt::XY;
    std::string Titel;
    std::vector<double> X, Y;
    std::vector<std::int32_t> Punkte, Breiten, Farben;
    std::int32_t Hoehe = 0, Breite = 0, Rand = 0;
    std::string TextX, TextY;
    std::int32_t Spiegeln = 0;
    std::vector<LegendenText> Legende;
    // The viewer's caption in both languages, which then follows a language switch; empty: Titel.
    Zweisprachig Fenstertitel;
};

// Draws the legend texts (white solid brush behind them).
void ZeichneLegende(platform::Canvas& c, const std::vector<LegendenText>& legende);

// A net for the 3-D viewer: points (x, y, z), axis lines (from, to) and quadrilaterals, all
// indices 0-based into the points.
struct Netz3D {
    std::vector<std::array<double, 3>> Punkte;
    std::vector<std::array<std::int32_t, 2>> Achsen;
    std::vector<std::array<std::int32_t, 4>> Vierecke;
};

// Receiver of the charts and nets of the curve routines.
class KurvenSenke {
public:
    virtual ~KurvenSenke() = default;
    virtual void ZeigeDiagramm(const DiagrammAuftrag& d) = 0;
    // Hands the net to the 3-D viewer (SHOW3D); the net is released after the call.
    virtual void ZeigeNetz(const Netz3D& n) = 0;
    // The captions of the charts shown that were named in both languages.
    virtual std::vector<Zweisprachig> Fenstertitel() const { return {}; }
};

// The current receiver (never null: one that drops everything until another is set).
KurvenSenke& Kurvenausgabe();
// Sets the receiver (nullptr restores the dropping one); returns the previous one.
KurvenSenke* SetzeKurvenausgabe(KurvenSenke* senke);

// Test double: keeps every chart and net.
class AufzeichnendeKurvenSenke : public KurvenSenke {
public:
    void ZeigeDiagramm(const DiagrammAuftrag& d) override { Diagramme.push_back(d); }
    void ZeigeNetz(const Netz3D& n) override { Netze.push_back(n); }
    std::vector<DiagrammAuftrag> Diagramme;
    std::vector<Netz3D> Netze;
};

class KurvenausgabeUmleitung {
public:
    explicit KurvenausgabeUmleitung(KurvenSenke& senke) : vorher_(SetzeKurvenausgabe(&senke)) {}
    ~KurvenausgabeUmleitung() { SetzeKurvenausgabe(vorher_); }
    KurvenausgabeUmleitung(const KurvenausgabeUmleitung&) = delete;
    KurvenausgabeUmleitung& operator=(const KurvenausgabeUmleitung&) = delete;

private:
    KurvenSenke* vorher_;
};

// Progress of a curve routine (position, maximum); empty = none shown.
using Fortschritt = std::function<void(int position, int maximum)>;

// The file name of QuerschnittDateiName without its folder.
std::string DateiNameOhneOrdner();

} // namespace sektra2
