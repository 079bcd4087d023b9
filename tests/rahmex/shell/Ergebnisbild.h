// The results drawing without a window, as the tests and the drawing's benchmark make it: a fresh
// program's state, and a drawing area of a given size that records what the program draws on it
// (the model calculated by RechneModell, tests/rahmex/output/Rechenlauf.h).
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "tests/rahmex/output/Rechenlauf.h"

namespace rahmex::test {

// The model, results options, view and drawing state of a fresh program with its default
// settings and colours, and an empty model.
inline void FrischesProgramm()
{
    SetzeGlobalsZurueck();
    SetzeShellZustandZurueck();
    Zeichenparameter = {};
    Ausschnitt = {};
    ErgebnisOptionen = {};
    StandardEinstellungen();
    SetzeStandardFarben();
    NeuesModell();
}

// The main window's drawing area of a given size, drawing on a recording canvas (its texts
// measured by the canvas's estimate, or by the canvas given).
class Zeichenflaeche : public THauptAnsicht {
public:
    Zeichenflaeche(int breite, int hoehe) : Zeichenflaeche(breite, hoehe, std::make_unique<platform::RecordingCanvas>()) {}
    Zeichenflaeche(int breite, int hoehe, std::unique_ptr<platform::RecordingCanvas> canvas)
        : eigen_(std::move(canvas)), bild(*eigen_), breite_(breite), hoehe_(hoehe)
    {
        vorher_ = SetzeHauptAnsicht(this);
    }
    ~Zeichenflaeche() override { SetzeHauptAnsicht(vorher_); }
    Zeichenflaeche(const Zeichenflaeche&) = delete;
    Zeichenflaeche& operator=(const Zeichenflaeche&) = delete;

    void StatusText(int, const std::string&) override {}
    int PaintBreite() const override { return breite_; }
    int PaintHoehe() const override { return hoehe_; }
    void ZeichneNeu() override
    {
        bild.Leeren();
        bilanz = ZeichneHauptansicht(bild, 0, 0, breite_, hoehe_);
    }

private:
    std::unique_ptr<platform::RecordingCanvas> eigen_;

public:
    platform::RecordingCanvas& bild;
    TMarkenbilanz bilanz;   // of the last drawing

private:
    int breite_, hoehe_;
    THauptAnsicht* vorher_ = nullptr;
};

// The drawing area with windows of the program over parts of it (right and bottom edges not
// included).
class FlaecheMitFenstern : public Zeichenflaeche {
public:
    FlaecheMitFenstern(int breite, int hoehe, std::vector<TPixelFlaeche> fenster)
        : Zeichenflaeche(breite, hoehe), fenster_(std::move(fenster)) {}
    std::vector<TPixelFlaeche> Deckflaechen() const override { return fenster_; }

private:
    std::vector<TPixelFlaeche> fenster_;
};

// The first magnification of the slider at which the largest displacement component of the nodes
// is 20 pixels long at the scale of the model's own extent in the drawing area (its nodes with a
// 10 % margin, the tighter direction).
inline double SichtbarerVerformungsFaktor(int breite, int hoehe)
{
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300, u = 0.0;
    for (const auto& k : KnotenListe) {
        xmin = std::min(xmin, k->xReal), xmax = std::max(xmax, k->xReal);
        ymin = std::min(ymin, k->yReal), ymax = std::max(ymax, k->yReal);
        u = std::max({u, std::abs(k->wX), std::abs(k->wY)});
    }
    const double mpp = std::max(1.1 * (xmax - xmin) / breite, 1.1 * (ymax - ymin) / hoehe);
    int q = 0;
    while (u * VerformungsFaktorAusRegler(q) / mpp < 20.0) ++q;
    return VerformungsFaktorAusRegler(q);
}

} // namespace rahmex::test
