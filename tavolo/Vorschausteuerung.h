#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "tavolo/Seitenvorschau.h"

namespace platform {
class Canvas;
}

// What the page preview does with the mouse, the keys, the wheel and its scroll bars, without a
// window: the widget passes the events in and copies the state out to its controls.
namespace tavolo {

// The frame program's preview or the section library's copy (grey and shadow, wheel factor,
// scroll step).
enum class VorschauVariante { Rahmex, Sektra2 };

struct Bildlaufleiste {
    int max = 0;
    int pos = 0;
};

// The mouse state of the drawing area.
enum MausZustand { MausFrei = 0, ZoomBoxBereit = 2, MausVerschieben = 100, ZoomBoxZiehen = 102 };

enum class VorschauTaste { Links, Rechts, Hoch, Runter, BildHoch, BildRunter, Stern, Plus, Minus };

// A rectangle in pixels between two corners (as the rubber band draws it).
struct Pixelrechteck {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Pixelrechteck&) const = default;
};

// The answer to a mouse event: what the widget has to do.
struct MausAntwort {
    bool neuzeichnen = false;          // draw the view anew (fit, scroll bars)
    bool knopfHoch = false;            // zoom box button up, hand cursor
    bool fokusDrucker = false;         // an idle move: focus to the printer list (the window in Sektra2)
    std::optional<Pixelrechteck> loeschen, zeichnen;   // rubber band, inverting pen
};

class Vorschausteuerung {
public:
    explicit Vorschausteuerung(VorschauVariante v = VorschauVariante::Rahmex) : variante_(v) {}

    // New page list (sizes in page units): page 1, whole-page view; the mouse state stays.
    void SetzeSeiten(std::vector<std::pair<double, double>> groessen);
    int Seitenzahl() const { return static_cast<int>(seiten_.size()); }
    int Seite() const { return seite_; }
    // Shows page i (from 0) with the current window; false when there is no such page.
    bool GeheZuSeite(int i);
    VorschauVariante Variante() const { return variante_; }

    // Size of the drawing area in pixels.
    void SetzeFlaeche(int W, int H);
    int W() const { return W_; }
    int H() const { return H_; }

    // Fits the window to the drawing area and sets the scroll bars; false when nothing can be drawn.
    bool Ausschnitt();
    // Offsets from the current window and scale (scroll bar moves), scroll bars unchanged.
    bool Verschoben();
    // The page rectangle on the drawing area: left, top, right, bottom.
    std::vector<int> Seitenrechteck() const;

    void ZoomAlles();
    void ZoomRein() { ansicht.Zoomen(0.4); }
    void ZoomRaus() { ansicht.Zoomen(0.625); }
    void Seitenbreite() { ansicht.Seitenbreite(); }
    // Wheel turn (forward > 0): with Ctrl alone zooms, otherwise one scroll step; true when the view changed.
    bool Rad(int richtung, bool nurCtrl);
    // The zoom box button: true when it is armed (button down, zoom cursor).
    bool ZoomBoxKnopf();

    MausAntwort MausDown(int x, int y);
    MausAntwort MausMove(int x, int y);
    MausAntwort MausUp(int x, int y);

    // Scroll bar moves by the user; true when the view has to be drawn (the vertical one may turn the page,
    // then the scroll bars and the page selector follow).
    bool ScrollH(int pos);
    bool ScrollV(int pos);
    // A key; true when it was consumed.
    bool Taste(VorschauTaste t);
    // A new size of the drawing area: the whole page, or the same centre and scale after a zoom.
    void Groessenaenderung(int W, int H);

    Vorschauansicht ansicht;
    Bildlaufleiste scrollH, scrollV;
    int mausStatus = MausFrei;
    int mausX1 = 0, mausY1 = 0, mausXa = 0, mausYa = 0;

private:
    double Breite() const { return seiten_.empty() ? 0 : seiten_[static_cast<std::size_t>(seite_)].first; }
    double Hoehe() const { return seiten_.empty() ? 0 : seiten_[static_cast<std::size_t>(seite_)].second; }
    void Schiebe(double dx, double dy);

    VorschauVariante variante_;
    std::vector<std::pair<double, double>> seiten_;
    int seite_ = 0;
    int W_ = 0, H_ = 0;
};

// The grey margin around the page rectangle (left, top, right, bottom) on an area of W × H
// pixels, the white page with its outline and its shadow.
void ZeichneHintergrund(platform::Canvas& c, const std::vector<int>& seite, int W, int H, VorschauVariante v);

} // namespace tavolo
