// The results drawing without a window, as the tests and the drawing's benchmark make it: a fresh
// program's state, and a drawing area of a given size that records what the program draws on it
// (the model calculated by RechneModell, tests/rahmex/output/Rechenlauf.h).
#pragma once

#include <string>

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

// The main window's drawing area of a given size, drawing on a recording canvas.
class Zeichenflaeche : public THauptAnsicht {
public:
    Zeichenflaeche(int breite, int hoehe) : breite_(breite), hoehe_(hoehe) { vorher_ = SetzeHauptAnsicht(this); }
    ~Zeichenflaeche() override { SetzeHauptAnsicht(vorher_); }
    Zeichenflaeche(const Zeichenflaeche&) = delete;
    Zeichenflaeche& operator=(const Zeichenflaeche&) = delete;

    void StatusText(int, const std::string&) override {}
    int PaintBreite() const override { return breite_; }
    int PaintHoehe() const override { return hoehe_; }
    void ZeichneNeu() override
    {
        bild.Leeren();
        bilanz = ZeichneSystem(bild, 0, 0, breite_, hoehe_);
    }

    platform::RecordingCanvas bild;
    TMarkenbilanz bilanz;   // of the last drawing

private:
    int breite_, hoehe_;
    THauptAnsicht* vorher_ = nullptr;
};

} // namespace rahmex::test
