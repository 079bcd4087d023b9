#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/MausEreignis.h"

namespace platform {
class Canvas;
}

// The mouse editing of the main window's drawing area, free of any toolkit: the three
// handlers (button down, move, button up) dispatch through a table of edit modes
// (Bearbeitungsmodus); the frame they share reads the modifiers, runs the right-click column,
// snaps, keeps the anchors of two-point operations and writes the status panels.
namespace rahmex {

// What the mouse editing needs of the main window besides its view (HauptAnsicht) and its
// model operations (ModellFenster).
class TMausFenster {
public:
    virtual ~TMausFenster() = default;
    // Cursor of the drawing area (0 the default cursor).
    virtual void SetzeCursor(int nummer) = 0;
    // Opens the popup menu at a pixel of the drawing area.
    virtual void ZeigePopup(int x, int y) = 0;
    // The pan command (BtnZoomMoveClick).
    virtual void PanBefehl() = 0;
    // After the middle button: the pan button released, the select button pressed.
    virtual void PanBeendet() = 0;
    // Opens the in-place text field of the Mini-CAD text tool with the font size `groesse`:
    // its left edge 2 pixels left of (x, y), its bottom edge at y.
    virtual void ZeigeTextfeld(int /*x*/, int /*y*/, int /*groesse*/) {}

    // The tools that take two points. The select button pressed after a tool ended.
    virtual void WaehlenKnopf() {}
    // The mode and cursor from before the zoom-window, pan or screenshot tool.
    virtual void StelleModusWiederHer() {}
    // A fresh pan snapshot of the model around the drawing area (the pan stays armed).
    virtual void ZeichnePanBild() {}
    // The drawing-area-sized rectangle of the pan snapshot from (l, t) onto the whole canvas.
    virtual void ZeigePanBild(platform::Canvas&, int /*l*/, int /*t*/) {}
    // Size of the pan snapshot.
    virtual int PanBildBreite() const { return 0; }
    virtual int PanBildHoehe() const { return 0; }
    // The drawing inside the rectangle (corners in any order) to the clipboard.
    virtual void KopiereAusschnittInZwischenablage(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}
    // Shows the window of the given name modally (a right click of the move, mirror and
    // rotate tools).
    virtual void ZeigeDialog(const std::string& /*name*/) {}
};

class TMausbearbeitung;

// One edit mode: what a left (or middle) click, a move, the release and a right click do.
// Links gets the (possibly snapped) click point and may change it; false skips the common
// tail. Vorschau is the first preview step of a move (it may snap the point); true ends the
// move at once. Vorschau2 is the second step; false keeps the last point as it was.
struct TModus {
    using Klick = std::function<bool(TMausbearbeitung&, platform::Canvas&, int& x, int& y)>;
    using Zug = std::function<bool(TMausbearbeitung&, platform::Canvas&, int& x, int& y)>;
    using Ende = std::function<void(TMausbearbeitung&, platform::Canvas&, int x, int y)>;
    using Rechts = std::function<void(TMausbearbeitung&, platform::Canvas&)>;

    Klick Links;
    Zug Vorschau;
    Zug Vorschau2;
    Ende Loslassen;
    Rechts RechtsKlick;
    bool KlickAufRaster = false;       // the click point snaps to the raster, not to nodes
    bool LinieLoeschenBeimLoslassen = false; // the rubber line is erased before the release
};

class TMausbearbeitung {
public:
    explicit TMausbearbeitung(TMausFenster& fenster);

    void MausRunter(platform::Canvas& c, const platform::MausEreignis& e);
    void MausBewegt(platform::Canvas& c, const platform::MausEreignis& e);
    void MausHoch(platform::Canvas& c, const platform::MausEreignis& e);

    // Sets (or replaces) the entry of a mode; modes without an entry do nothing.
    void SetzeModus(int modus, TModus eintrag);
    const TModus* Modus(int modus) const;

    TMausFenster& Fenster() { return fenster_; }
    // Buttons and modifier keys of the last mouse event (platform::Umschalt flags).
    unsigned Umschaltung() const { return umschalt_; }

private:
    TMausFenster& fenster_;
    unsigned umschalt_ = 0;
    std::map<int, TModus> modi_;
};

// Snaps a pixel point: to the nearest node while the Mini-CAD window is open and catches
// nodes, else to the raster (RundeAufRaster), else it stays.
void FangePunkt(int& x, int& y);
// The point snapped to the raster only.
void RasterPunkt(int& x, int& y);
// Snaps (x, y) and moves the cross-hair marks from (LetztPixX, LetztPixY) there with the
// inverting pen; the caller updates the last point.
void ZeichneFadenkreuz(platform::Canvas& c, int& x, int& y);

// Inverting rubber figures from the start point: drawn twice they leave the picture as it was.
// Nothing is drawn for a point equal to the start point, nor for (-10, -10), the last point
// after a repaint, so that the first move after a zoom or repaint erases nothing.
void GummiLinie(platform::Canvas& c, int x, int y);
void GummiRechteck(platform::Canvas& c, int x, int y);

// The entries of modes 0 and 100 (picking and the selection window).
void SetzeAuswahlModi(TMausbearbeitung& m);

} // namespace rahmex
