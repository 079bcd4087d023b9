/*
 * Implements the mouse handlers of the zoom window, the pan and the screenshot, and registers them
 * by editing mode. A tool has an armed mode and a dragging mode: the left click switches from the
 * first to the second, the preview follows the mouse, and the release carries out the action. The
 * handlers share the global start point, last point, view and editing mode. Previews are drawn by
 * inversion, so a figure is removed by drawing it again at the last point; drawing and removing
 * must therefore stay paired.
 */
#include "rahmex/shell/Ansichtswerkzeuge.h"

#include <algorithm>

#include "platform/core/Canvas.h"
#include "platform/core/MausEreignis.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/Lagersymbole.h"
#include "rahmex/shell/Mausbearbeitung.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex {

namespace {

using namespace platform;

void Status(int panel, const std::string& text)
{
    if (THauptAnsicht* h = HauptAnsicht()) h->StatusText(panel, text);
}

// Without a main view both sizes are 0, and fitting to such a rectangle leaves the view unchanged.
int Breite() { return HauptAnsicht() ? HauptAnsicht()->PaintBreite() : 0; }
int Hoehe() { return HauptAnsicht() ? HauptAnsicht()->PaintHoehe() : 0; }

// The rubber rectangle from the start point to the cursor and the offset in status panel 1.
bool Gummirechteck(TMausbearbeitung&, Canvas& c, int& x, int& y)
{
    // The first call takes the rectangle off at the last point, the second puts it at the cursor.
    GummiRechteck(c, LetztPixX, LetztPixY);
    GummiRechteck(c, x, y);
    // Pixel rows count downwards and model y upwards, so the y difference is taken the other way
    // round.
    Status(1, " Rel = ( " + ZahlZuText5((x - StartPixX) * Ausschnitt.MeterProPixelX) + " / " +
                  ZahlZuText5((StartPixY - y) * Ausschnitt.MeterProPixelY) + " )");
    return false;
}

bool Beginne(int modus)
{
    Bearbeitungsmodus = modus;
    return true;
}

// The dragged rectangle becomes the new window, which SetzeAusschnitt then widens to the shape of
// the drawing area, with the usual margin unless the view is fixed. A release at the start point
// gives a window of zero size, which the fit turns into 2 m.
void ZoomfensterEnde(TMausbearbeitung& m, Canvas& c, int x, int y)
{
    GummiRechteck(c, LetztPixX, LetztPixY);
    Status(1, " Rel = ( 0.000 / 0.000 )");
    // All four edges are converted before SetzeAusschnitt runs, since it replaces the scale and
    // origin that RealX and RealY use.
    const double xa = Ausschnitt.RealX(StartPixX), xb = Ausschnitt.RealX(x);
    const double ya = Ausschnitt.RealY(StartPixY), yb = Ausschnitt.RealY(y);
    // Sorting the edges lets the drag go in any direction.
    Ausschnitt.AusschnittXMax = std::max(xa, xb);
    Ausschnitt.AusschnittXMin = std::min(xa, xb);
    Ausschnitt.AusschnittYMax = std::max(ya, yb);
    Ausschnitt.AusschnittYMin = std::min(ya, yb);
    SetzeAusschnitt(0, 0, Breite(), Hoehe());
    ZeichneHauptansicht(c, 0, 0, Breite(), Hoehe());
    m.Fenster().StelleModusWiederHer();
    Bearbeitungsmodus = Modus::Auswahl;
    m.Fenster().WaehlenKnopf();
}

// Crosses at the nodes and lines of the bars shifted by (dx, dy), inverting with width 2.
void Drahtmodell(Canvas& c, int dx, int dy)
{
    // An unshifted frame would lie on the model itself. As drawing and removing both pass this
    // test, skipping it keeps them paired.
    if (dx == 0 && dy == 0) return;
    // Uses the stored pixel positions, which must belong to the current view; they stay unchanged
    // during the drag.
    for (const auto& k : KnotenListe) ZeichneKreuz(c, k->xPix + dx, k->yPix + dy);
    for (const auto& s : StabListe) {
        // A bar whose start or end node is not in the list has no line to draw.
        if (!KnotenListe.Gueltig(s->KnA) || !KnotenListe.Gueltig(s->KnE)) continue;
        const TKnoten& a = KnotenListe[s->KnA];
        const TKnoten& e = KnotenListe[s->KnE];
        c.Linie(a.xPix + dx, a.yPix + dy, e.xPix + dx, e.yPix + dy);
    }
}

bool Pan(TMausbearbeitung& m, Canvas& c, int& x, int& y)
{
    const unsigned u = m.Umschaltung();
    // Compared for equality, so a further key held with Ctrl leads to the snapshot branch.
    if (u == (Umschalt::Ctrl | Umschalt::Mitte) || u == (Umschalt::Ctrl | Umschalt::Links)) {
        GummiLinie(c, LetztPixX, LetztPixY);
        GummiLinie(c, x, y);
        // Shows the shift of the window, which runs against the mouse: 100 pixels to the right at
        // 0.01 m per pixel gives x = -1. PanEnde applies the same signs.
        Status(1, " Rel = ( " + ZahlZuText5(-(x - StartPixX) * Ausschnitt.MeterProPixelX) + " / " +
                      ZahlZuText5((y - StartPixY) * Ausschnitt.MeterProPixelY) + " )");
        const Stift stift = c.AktStift();
        const Buerste buerste = c.AktBuerste();
        // NotMerge with a black pen inverts what lies below, so a second pass at the same shift
        // restores the picture.
        c.SetzeStift({clBlack, 2, StiftStil::Solid, StiftModus::NotMerge});
        c.SetzeBuerste({buerste.farbe, BuersteStil::Clear});
        Drahtmodell(c, LetztPixX - StartPixX, LetztPixY - StartPixY);
        Drahtmodell(c, x - StartPixX, y - StartPixY);
        c.SetzeStift(stift);
        c.SetzeBuerste(buerste);
        return false;
    }
    const int w = Breite(), h = Hoehe();
    // Top left corner of the visible part within the snapshot. At rest it is (1000, 500), the
    // margins; a drag of 30 pixels to the right makes l 970.
    const int l = StartPixX - x + PanRandX, t = StartPixY - y + PanRandY;
    const int r = w + l, b = h + t;
    m.Fenster().ZeigePanBild(c, l, t);
    const Stift stift = c.AktStift();
    const Buerste buerste = c.AktBuerste();
    // The pen is white too, otherwise the outlines of the filled strips would show.
    c.SetzeStift({clWhite, 1, StiftStil::Solid, StiftModus::Copy});
    c.SetzeBuerste({clWhite, BuersteStil::Solid});
    const int bw = m.Fenster().PanBildBreite(), bh = m.Fenster().PanBildHoehe();
    // Strips that the snapshot does not cover are painted white. A drag of 1200 pixels to the
    // right gives l = -200, so columns 0 to 200 are filled.
    if (l < 0) c.Rechteck(0, 0, -l, h);
    // The same at the far side: with w = 800, a snapshot 2800 wide and r = 2900, the strip runs
    // from 700 to 800.
    if (bw < r) c.Rechteck(w - (r - bw), 0, w, h);
    if (t < 0) c.Rechteck(0, 0, w, -t);
    if (bh < b) c.Rechteck(0, h - (b - bh), w, h);
    c.SetzeStift(stift);
    c.SetzeBuerste(buerste);
    return false;
}

// Shifts the window by the drag without a new fit, which could add its margin and change the
// scale. Width and height stay the same, so the scale holds and just the origin has to be derived
// again.
void PanEnde(TMausbearbeitung& m, Canvas& c, int x, int y)
{
    Status(1, " Rel = ( 0.000 / 0.000 )");
    TAusschnitt& v = Ausschnitt;
    const double d = (StartPixX - x) * v.MeterProPixelX;
    const double e = (StartPixY - y) * v.MeterProPixelY;
    v.AusschnittXMin += d;
    v.AusschnittXMax += d;
    // e is positive for a drag upwards; the window then moves down, so that the model follows the
    // mouse.
    v.AusschnittYMin -= e;
    v.AusschnittYMax -= e;
    Stift stift = c.AktStift();
    stift.modus = StiftModus::Copy;
    stift.stil = StiftStil::Solid;
    c.SetzeStift(stift);
    v.UrsprungPixX = platform::TruncPix(v.AusschnittXMin / v.MeterProPixelX);
    v.UrsprungPixY = platform::TruncPix(v.AusschnittYMax / v.MeterProPixelY);
    Status(2, " x = [ " + ZahlZuText5(v.AusschnittXMin) + " / " + ZahlZuText5(v.AusschnittXMax) + " ]  " + "y = [ " +
                  ZahlZuText5(v.AusschnittYMin) + " / " + ZahlZuText5(v.AusschnittYMax) + " ]");
    // Has to follow the new origin and precede the snapshot and the redraw, which show the model
    // in the shifted view.
    BerechneBildschirmKoordinaten();
    BerechneRasterweite();
    // Back to the armed mode, not to selection, so another drag can follow at once; the snapshot
    // for it is renewed next.
    Bearbeitungsmodus = Modus::BildSchieben;
    m.Fenster().ZeichnePanBild();
    ZeichneHauptansicht(c, 0, 0, Breite(), Hoehe());
}

// The two lines of the screenshot's cross-hair across the whole drawing area.
void Kreuzlinien(Canvas& c, int x, int y)
{
    c.Linie(0, y, Breite(), y);
    c.Linie(x, 0, x, Hoehe());
}

// Calling this twice with the same point restores the picture, and the caller's pen is put back.
void Invertiert(Canvas& c, int x, int y)
{
    const Stift stift = c.AktStift();
    c.SetzeStift({clBlack, 1, StiftStil::Solid, StiftModus::NotMerge});
    Kreuzlinien(c, x, y);
    c.SetzeStift(stift);
}

bool ScreenshotKreuz(TMausbearbeitung&, Canvas& c, int& x, int& y)
{
    // Both coordinates negative means that no cross has been drawn yet, so there is none to
    // remove.
    if (LetztPixX >= 0 || LetztPixY >= 0) Invertiert(c, LetztPixX, LetztPixY);
    Invertiert(c, x, y);
    return false;
}

void ScreenshotEnde(TMausbearbeitung& m, Canvas& c, int x, int y)
{
    GummiRechteck(c, LetztPixX, LetztPixY);
    Status(1, " Rel = ( 0.000 / 0.000 )");
    // A cursor beyond the right or lower edge counts as being on that edge.
    m.Fenster().KopiereAusschnittInZwischenablage(std::min(x, Breite()), std::min(y, Hoehe()), StartPixX, StartPixY);
    m.Fenster().StelleModusWiederHer();
    Bearbeitungsmodus = Modus::Auswahl;
    m.Fenster().WaehlenKnopf();
}

// A right click ends the pan tool, armed or dragging, and presses the select button. A drag
// has moved the picture without moving the view: the model is drawn where it is.
void PanAbbrechen(TMausbearbeitung& m, Canvas& c)
{
    // Read before the mode is overwritten, as it decides whether the model must be redrawn.
    const bool gezogen = Bearbeitungsmodus == Modus::BildSchiebenZiehen;
    Bearbeitungsmodus = Modus::Auswahl;
    m.Fenster().WaehlenKnopf();
    if (gezogen) ZeichneHauptansicht(c, 0, 0, Breite(), Hoehe());
}

} // namespace

// The handlers keep no state of their own, so the armed and dragging modes are linked just by the
// value of Bearbeitungsmodus that a handler sets.
void SetzeAnsichtsModi(TMausbearbeitung& m)
{
    TModus zoom;
    zoom.Links = [](TMausbearbeitung&, Canvas&, int&, int&) { return Beginne(Modus::ZoomfensterZiehen); };
    m.SetzeModus(Modus::Zoomfenster, zoom);
    TModus zoomZiehen;
    zoomZiehen.Vorschau = Gummirechteck;
    zoomZiehen.Loslassen = ZoomfensterEnde;
    m.SetzeModus(Modus::ZoomfensterZiehen, zoomZiehen);

    TModus pan;
    pan.Links = [](TMausbearbeitung&, Canvas&, int&, int&) { return Beginne(Modus::BildSchiebenZiehen); };
    pan.RechtsKlick = PanAbbrechen;
    m.SetzeModus(Modus::BildSchieben, pan);
    TModus panZiehen;
    panZiehen.Vorschau = Pan;
    panZiehen.Loslassen = PanEnde;
    panZiehen.RechtsKlick = PanAbbrechen;
    m.SetzeModus(Modus::BildSchiebenZiehen, panZiehen);

    TModus screenshot;
    screenshot.Vorschau = ScreenshotKreuz;
    screenshot.Links = [](TMausbearbeitung&, Canvas& c, int&, int&) {
        Bearbeitungsmodus = Modus::ScreenshotZiehen;
        // Removes the cross at the last point, because from here on the preview is the rubber
        // rectangle.
        Invertiert(c, LetztPixX, LetztPixY);
        return true;
    };
    // A right click before the first corner ends the tool; its cross lines go with it.
    screenshot.RechtsKlick = [](TMausbearbeitung&, Canvas& c) {
        if (LetztPixX >= 0 || LetztPixY >= 0) Invertiert(c, LetztPixX, LetztPixY);
        Bearbeitungsmodus = Modus::Auswahl;
    };
    m.SetzeModus(Modus::Screenshot, screenshot);
    TModus screenshotZiehen;
    screenshotZiehen.Vorschau = Gummirechteck;
    screenshotZiehen.Loslassen = ScreenshotEnde;
    m.SetzeModus(Modus::ScreenshotZiehen, screenshotZiehen);
}

} // namespace rahmex
