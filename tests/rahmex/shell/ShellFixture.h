/*
 * Gives the shell tests a clean global state and a way to read recorded drawings. The fixture
 * resets model, shell state, view and drawing parameters around each test, and derived fixtures
 * must call its SetUp before filling the model. Befehle replays a recording so that a drawing call
 * can be checked together with the settings it was drawn with.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex::test {

// Global model, shell state, view and drawing parameters back to their start values.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { Zuruecksetzen(); }
    void TearDown() override { Zuruecksetzen(); }

    static void Zuruecksetzen()
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
        Zeichenparameter = {};
        Ausschnitt = {};
    }

    static TKnoten& Knoten(double x, double y)
    {
        TKnoten& k = KnotenListe.Add();
        k.xReal = x;
        k.yReal = y;
        return k;
    }
};

// The recorded calls of one kind, each with the pen, brush, font and alignment in force.
inline std::vector<platform::Zeichenbefehl> Befehle(const platform::RecordingCanvas& c,
                                                    platform::Zeichenbefehl::Art art)
{
    using Art = platform::Zeichenbefehl::Art;
    // Calls recorded before the first setting get these default values.
    platform::Zeichenbefehl zustand;
    std::vector<platform::Zeichenbefehl> r;
    for (const platform::Zeichenbefehl& b : c.Befehle()) {
        // The state must be updated before the filter below, otherwise settings between two wanted
        // calls would be lost.
        switch (b.art) {
        case Art::Stift: zustand.stift = b.stift; break;
        case Art::Buerste: zustand.buerste = b.buerste; break;
        case Art::Schrift: zustand.schrift = b.schrift; break;
        case Art::Ausrichtung: zustand.ausrichtung = b.ausrichtung; break;
        default: break;
        }
        if (b.art != art) continue;
        platform::Zeichenbefehl e = b;
        if (art != Art::Stift) e.stift = zustand.stift;
        if (art != Art::Buerste) e.buerste = zustand.buerste;
        if (art != Art::Schrift) e.schrift = zustand.schrift;
        if (art != Art::Ausrichtung) e.ausrichtung = zustand.ausrichtung;
        r.push_back(std::move(e));
    }
    return r;
}

// The order of the end points counts: the same line drawn backwards does not compare equal.
inline std::vector<int> Linie(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2}; }

} // namespace rahmex::test
