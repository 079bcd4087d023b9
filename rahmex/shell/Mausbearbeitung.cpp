/*
 * Turns button and move events of the drawing area into calls of the handlers registered for the
 * current Bearbeitungsmodus, and supplies the snapping and the inverting figures these handlers
 * use. The table is filled through SetzeModus; press, move and release look their entry up afresh,
 * since a handler may switch the mode. A press stores start and last point in globals and a move
 * replaces the last point. The rubber figures depend on that: drawing one again erases it only
 * while the last point is the one it was drawn to.
 */
#include "rahmex/shell/Mausbearbeitung.h"

#include <utility>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/MiniCADFenster.h"
#include "rahmex/shell/Picken.h"
#include "rahmex/shell/QuerschnittLegende.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex {

namespace {

using namespace platform;

// These masks are compared for equality in MausRunter, so one more flag in the event, such as
// another button, leaves both key globals false.
constexpr unsigned ShiftCtrlLinks = Umschalt::Shift | Umschalt::Ctrl | Umschalt::Links;
constexpr unsigned CtrlLinks = Umschalt::Ctrl | Umschalt::Links;
constexpr unsigned ShiftLinks = Umschalt::Shift | Umschalt::Links;

// Draws with a black inverting pen of width 1 and a clear brush, then restores pen and brush.
template <class F>
void Invertierend(Canvas& c, F zeichne)
{
    const Stift stift = c.AktStift();
    const Buerste buerste = c.AktBuerste();
    // The pen must be black for NotMerge to invert the pixels; another colour would not come back
    // to the old picture on the second pass.
    c.SetzeStift({clBlack, 1, StiftStil::Solid, StiftModus::NotMerge});
    c.SetzeBuerste({buerste.farbe, BuersteStil::Clear});
    zeichne();
    c.SetzeStift(stift);
    c.SetzeBuerste(buerste);
}

void Status(int panel, const std::string& text)
{
    if (THauptAnsicht* h = HauptAnsicht()) h->StatusText(panel, text);
}

// Menus and section legend after a pick or a window.
void NachAuswahl(Canvas& c)
{
    rahmex::Fenster().AktualisiereAuswahlMenues();
    if (THauptAnsicht* h = HauptAnsicht()) ZeichneQuerschnittLegende(c, 0, 0, h->PaintBreite(), h->PaintHoehe());
}

// Eight strokes of 20 pixels: four around the point with a gap of 10 pixels on each side, four
// starting 30 pixels from the edges. For px = 200 the horizontal ones near the point run from 170
// to 190 and from 210 to 230.
void Fadenkreuzmarken(Canvas& c, int px, int py)
{
    const THauptAnsicht* h = HauptAnsicht();
    const int w = h ? h->PaintBreite() : 0, hh = h ? h->PaintHoehe() : 0;
    c.Linie(30, py, 50, py);
    c.Linie(px - 30, py, px - 10, py);
    c.Linie(px + 10, py, px + 30, py);
    c.Linie(w - 50, py, w - 30, py);
    c.Linie(px, 30, px, 50);
    c.Linie(px, py - 30, px, py - 10);
    c.Linie(px, py + 10, px, py + 30);
    c.Linie(px, hh - 50, px, hh - 30);
}

} // namespace

TMausbearbeitung::TMausbearbeitung(TMausFenster& fenster) : fenster_(fenster) {}

void TMausbearbeitung::SetzeModus(int modus, TModus eintrag) { modi_[modus] = std::move(eintrag); }

// The pointer leads into the map: it stays valid when other modes are added, but SetzeModus for
// the same mode overwrites the entry behind it.
const TModus* TMausbearbeitung::Modus(int modus) const
{
    const auto i = modi_.find(modus);
    return i == modi_.end() ? nullptr : &i->second;
}

void TMausbearbeitung::MausRunter(Canvas& c, const MausEreignis& e)
{
    // The flag swallows a single event, press or release, whichever comes first, and is cleared by
    // it.
    if (MausklickIgnorieren) {
        MausklickIgnorieren = false;
        return;
    }
    umschalt_ = e.umschalt;
    StrgGedrueckt = false;
    UmschaltGedrueckt = false;
    if (e.umschalt == ShiftCtrlLinks) {
        StrgGedrueckt = true;
        UmschaltGedrueckt = true;
    } else if (e.umschalt == CtrlLinks) {
        StrgGedrueckt = true;
    } else if (e.umschalt == ShiftLinks) {
        UmschaltGedrueckt = true;
    }

    // The pan command runs before the mode is looked up, so a mode it sets already handles this
    // same press.
    if (e.knopf == MausKnopf::Mitte) fenster_.PanBefehl();
    // A right click returns before the common tail, so the start and last points of a running
    // operation survive it.
    if (e.knopf == MausKnopf::Rechts) {
        fenster_.SetzeCursor(0);
        if (Bearbeitungsmodus == rahmex::Modus::Auswahl) {
            rahmex::Fenster().AktualisiereAuswahlMenues();
            fenster_.ZeigePopup(e.x, e.y);
            return;
        }
        if (const TModus* m = Modus(Bearbeitungsmodus); m && m->RechtsKlick) m->RechtsKlick(*this, c);
        return;
    }

    int x = e.x, y = e.y;
    const TModus* m = Modus(Bearbeitungsmodus);
    if (m && m->KlickAufRaster) RasterPunkt(x, y);
    // The handler works on x and y by reference. If it returns true, the changed point becomes the
    // anchor below; if false, the old anchors stay. A mode without Links still sets them.
    if (m && m->Links && !m->Links(*this, c, x, y)) return;
    // Start and last point are made equal, which tells the rubber figures that nothing has been
    // drawn yet.
    StartPixX = LetztPixX = x;
    StartPixY = LetztPixY = y;
    StartRealX = LetztRealX = Ausschnitt.RealX(x);
    StartRealY = LetztRealY = Ausschnitt.RealY(y);
}

void TMausbearbeitung::MausBewegt(Canvas& c, const MausEreignis& e)
{
    umschalt_ = e.umschalt;
    Stift stift = c.AktStift();
    stift.breite = 1;
    c.SetzeStift(stift);
    int x = e.x, y = e.y;
    const TModus* m = Modus(Bearbeitungsmodus);
    // A true result skips the status text and the update of the last point, so such a handler has
    // to keep the last point itself if it needs it.
    if (m && m->Vorschau && m->Vorschau(*this, c, x, y)) return;
    Status(0, " Abs = ( " + ZahlZuText5(RundeAufRaster(Ausschnitt.RealX(x))) + " / " +
                  ZahlZuText5(RundeAufRaster(Ausschnitt.RealY(y))) + " )");
    // Looked up again because Vorschau may have changed Bearbeitungsmodus.
    m = Modus(Bearbeitungsmodus);
    if (m && m->Vorschau2 && !m->Vorschau2(*this, c, x, y)) return;
    LetztPixX = x;
    LetztPixY = y;
}

void TMausbearbeitung::MausHoch(Canvas& c, const MausEreignis& e)
{
    if (MausklickIgnorieren) {
        MausklickIgnorieren = false;
        return;
    }
    umschalt_ = e.umschalt;
    // True only if Ctrl is the sole flag; Ctrl with Shift gives false. UmschaltGedrueckt keeps its
    // value from the press.
    StrgGedrueckt = e.umschalt == Umschalt::Ctrl;
    const TModus* m = Modus(Bearbeitungsmodus);
    // Must come before Loslassen, which may change the picture or the points the line was drawn
    // with.
    if (m && m->LinieLoeschenBeimLoslassen) GummiLinie(c, LetztPixX, LetztPixY);
    if (m && m->Loslassen) m->Loslassen(*this, c, e.x, e.y);
    Status(1, " Rel = ( 0.000 / 0.000 )");
    using namespace rahmex::Modus;
    // Read after Loslassen, so the cursor follows the mode that the handler left behind.
    const int modus = Bearbeitungsmodus;
    if (modus == Auswahl || modus == ZoomfensterZiehen || modus == SchiebenZiehen || modus == SpiegelnZiehen ||
        modus == RotierenZiehen || modus == ScreenshotZiehen)
        fenster_.SetzeCursor(0);
    if (e.knopf == MausKnopf::Mitte) {
        fenster_.PanBeendet();
        Bearbeitungsmodus = Auswahl;
        fenster_.SetzeCursor(0);
    }
}

// Goes from pixel to world, rounds there and goes back. With 0.5 m per pixel, UrsprungPixX = -100
// and a rounded x of 3.0 the result is 6 + 100 = 106. For y the quotient is subtracted from the
// origin, because pixel rows grow downwards and world y upwards.
void RasterPunkt(int& x, int& y)
{
    const TAusschnitt& v = Ausschnitt;
    x = TruncPix(RundeAufRaster(v.RealX(x)) / v.MeterProPixelX) - v.UrsprungPixX;
    y = v.UrsprungPixY - TruncPix(RundeAufRaster(v.RealY(y)) / v.MeterProPixelY);
}

void FangePunkt(int& x, int& y)
{
    const TMiniCADFenster* mc = MiniCADFenster();
    if (MiniCADOffen && mc && mc->KnotenFangen()) {
        const int r = IntEinstellungen[EinstPos::Fangradius];
        // Searches a square reaching r pixels to each side of the point. A negative result means
        // no node there, and the raster takes over below.
        const int n = NaechsterKnoten(x - r, y - r, x + r, y + r);
        if (n >= 0) {
            const TAusschnitt& v = Ausschnitt;
            const TKnoten& k = KnotenListe[n];
            x = TruncPix(k.xReal / v.MeterProPixelX - v.UrsprungPixX);
            y = TruncPix(v.UrsprungPixY - k.yReal / v.MeterProPixelY);
            return;
        }
    }
    RasterPunkt(x, y);
}

void ZeichneFadenkreuz(Canvas& c, int& x, int& y)
{
    FangePunkt(x, y);
    // The marks already stand at this point, so erasing and redrawing them would change nothing.
    if (x == LetztPixX && y == LetztPixY) return;
    Invertierend(c, [&] {
        Fadenkreuzmarken(c, LetztPixX, LetztPixY);
        Fadenkreuzmarken(c, x, y);
    });
}

namespace {
// (-10, -10) is the last point after a repaint: the repaint wiped the figure out.
bool NichtsZuZeichnen(int x, int y) { return (x == StartPixX && y == StartPixY) || (x == -10 && y == -10); }
} // namespace

// Example: after a press at (100, 80) a move to (120, 90) first asks for the line to the last
// point, which equals the start and is skipped, then draws the line to (120, 90). The next move
// draws that line a second time, which erases it, before drawing its own.
void GummiLinie(Canvas& c, int x, int y)
{
    if (NichtsZuZeichnen(x, y)) return;
    Invertierend(c, [&] { c.Linie(StartPixX, StartPixY, x, y); });
}

void GummiRechteck(Canvas& c, int x, int y)
{
    if (NichtsZuZeichnen(x, y)) return;
    Invertierend(c, [&] { c.Rechteck(StartPixX, StartPixY, x, y); });
}

void SetzeAuswahlModi(TMausbearbeitung& m)
{
    TModus auswahl;
    auswahl.Links = [](TMausbearbeitung&, Canvas& c, int& x, int& y) {
        const int r = IntEinstellungen[EinstPos::Fangradius];
        ZeigeObjektInfo(c, x - r, y - r, x + r, y + r);
        NachAuswahl(c);
        return true;
    };
    m.SetzeModus(rahmex::Modus::Auswahl, auswahl);

    TModus fenster;
    // Erases the old rectangle, then draws the new one. The false result lets MausBewegt go on and
    // store (x, y) as the last point, which the next erasing needs.
    fenster.Vorschau = [](TMausbearbeitung&, Canvas& c, int& x, int& y) {
        GummiRechteck(c, LetztPixX, LetztPixY);
        GummiRechteck(c, x, y);
        return false;
    };
    fenster.Loslassen = [](TMausbearbeitung&, Canvas& c, int x, int y) {
        // The rectangle goes first, while the picture below it is still the one it was inverted
        // on.
        GummiRechteck(c, LetztPixX, LetztPixY);
        ZeigeObjektInfo(c, StartPixX, StartPixY, x, y);
        NachAuswahl(c);
    };
    m.SetzeModus(rahmex::Modus::Auswahlfenster, fenster);
}

} // namespace rahmex
