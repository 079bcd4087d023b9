#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Canvas.h"
#include "rahmex/shell/FreieFlaeche.h"

namespace rahmex {

// What the Qt-free view and drawing code needs of the main window: its status bar, the size
// of its drawing area and a redraw of it. The main window registers itself at start-up.
class THauptAnsicht {
public:
    virtual ~THauptAnsicht() = default;
    virtual void StatusText(int panel, const std::string& text) = 0;
    virtual int PaintBreite() const = 0;
    virtual int PaintHoehe() const = 0;
    // Draws the whole model on the drawing area (NeuZeichnen).
    virtual void ZeichneNeu() = 0;
    // The extent of a text in the font s as the drawing area writes it (s turned: the extent
    // turned); without a surface, the recording canvas's estimate.
    virtual platform::Groesse TextGroesse(const platform::Schrift& s, std::string_view text) const;
    // The pixels of the drawing area that are not seen now: under a window of the program (every
    // shown one but modal dialogs, Mini-CAD and the windows beside the drawing among them) or
    // beyond the screen. No value label, no text block and no legend of the drawing goes there.
    virtual std::vector<TPixelFlaeche> Deckflaechen() const { return {}; }
    // The same for Zoom all, which keeps the model clear of them; the main window fits again
    // when they change.
    virtual std::vector<TPixelFlaeche> VerdeckteFlaechen() { return Deckflaechen(); }
    // The rectangle of the drawing area's pixels on the screen; no pixels: all of it.
    virtual TPixelFlaeche SichtbarerTeil() const { return {}; }
    // Opens the program's manual, or says in a message that it cannot be opened.
    virtual void ZeigeAnleitung() {}
};

// The registered main window, or nullptr (tests, headless tools).
THauptAnsicht* HauptAnsicht();
// Registers h (nullptr removes it); returns the previous one.
THauptAnsicht* SetzeHauptAnsicht(THauptAnsicht* h);

} // namespace rahmex
