#pragma once

#include "platform/core/Canvas.h"
#include "platform/core/MausEreignis.h"

#include <optional>
#include <string>

// View arithmetic of the metafile viewer: the visible window in picture units, its fit to the
// paint box, zoom, panning, the zoom box and the scroll bars. Qt-free; the window draws.
namespace tavolo {

// Target rectangle of the picture in paint-box pixels and the scroll bars.
struct Ausschnitt {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    int maxH = 0, maxV = 0, posH = 0, posV = 0;
    bool gueltig = false;   // false: nothing to draw (empty picture, degenerate window)
};

// Mouse modes of the viewer.
enum MausModus : int { Leerlauf = 0, SchiebenBereit = 1, ZoomBereit = 2, Schieben = 101, ZoomRahmen = 102 };

class Betrachter {
public:
    void SetzeBildGroesse(int breite, int hoehe);
    int BildBreite() const { return wp_; }
    int BildHoehe() const { return hp_; }

    // Whole picture with a margin of 5 % on every side; ZoomStatus 0.
    void ZoomAllRechnen();
    // Widens the window to the paint box's aspect ratio, sets the scale, target and scroll bars.
    Ausschnitt ZeichneAusschnitt(int W, int H);
    // Target after a scroll-bar change (the scale stays, the scroll bars are not touched).
    Ausschnitt ZeichneVerschoben() const;

    // Around the window's centre: the new half sizes are `faktor` times the old full sizes
    // (0.4 zoom in, 0.625 zoom out, 0.45 and 0.5555555 for the wheel). ZoomStatus 1.
    void Zoom(double faktor);
    void ZoomIn() { Zoom(0.4); }
    void ZoomOut() { Zoom(0.625); }
    // New paint-box size: all again after zoom all or a zoom box, else centre and scale kept.
    void GroesseGeaendert(int W, int H);
    // Arrow keys: shift by whole paint-box pixels (W div 16 …), divided by the scale.
    void Verschiebe(int dxPixel, int dyPixel);
    // Scroll bars: the window's centre goes to position/maximum of the picture.
    void ScrollHChange(int position, int maximum, int W);
    void ScrollVChange(int position, int maximum, int H);

    // Mode buttons; true when the mode is armed afterwards.
    bool BtnMoveClick();
    bool BtnZoomClick();

    // Mouse on the paint box. Druecken: true when the cursor becomes "MOVE".
    bool Druecken(platform::MausKnopf knopf, int x, int y);
    // Rubber band to erase and to draw while dragging a zoom box.
    struct Gummiband {
        int x1, y1, altX, altY, neuX, neuY;
    };
    struct Bewegung {
        bool neuZeichnen = false;
        std::optional<Gummiband> gummiband;
    };
    Bewegung Bewegen(int x, int y);
    // True when the picture must be drawn anew (end of panning or of a zoom box).
    bool Loslassen(int x, int y);

    double MFx1 = 0, MFx2 = 0, MFy1 = 0, MFy2 = 0;
    double MFDx = 0, MFDy = 0;
    double v = 1;
    double KSx = 0, KSy = 0;
    int MausX1 = 0, MausY1 = 0, MausXa = 0, MausYa = 0;
    int MausStatus = Leerlauf;
    int ZoomStatus = 0;

private:
    void VerschiebeUm(int x, int y);

    int wp_ = 0, hp_ = 0;
};

// Text of the viewer's information box.
std::string BetrachterInfoText();

// Place of a new window of a cascade: 21 pixels right of and below the previous one, back to
// (0, 0) when there is none or the window would leave the screen.
platform::Punkt KaskadenPosition(std::optional<platform::Punkt> vorher, platform::Groesse fenster,
                                 platform::Groesse bildschirm);

} // namespace tavolo
