/*
 * Turns press, drag and release into input for the OK steps of the transform dialogs. The press
 * stores the snapped point in the dialog fields and switches Bearbeitungsmodus to the dragging
 * mode; the drag callbacks rewrite the target or angle field and the preview; the release calls
 * SchiebenOK, SpiegelnOK or RotierenOK, which read those fields. The previews invert pixels, so a
 * picture is erased by drawing it again with its old values, which are kept in LetztPixX,
 * LetztPixY, VorschauVersatz and the angle globals.
 */
#include "rahmex/input/TransformMaus.h"

#include <cmath>
#include <numbers>

#include "platform/core/Canvas.h"
#include "rahmex/input/Transformdialoge.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/Mausbearbeitung.h"
#include "rahmex/shell/Picken.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex {

namespace {

using platform::Canvas;

constexpr double Grad = 180.0 / std::numbers::pi;

// An angle was formed since the button went down (mirror and rotate).
bool WinkelGebildet = false;

double RealX(int x) { return RundeAufRaster(Ausschnitt.RealX(x)); }
double RealY(int y) { return RundeAufRaster(Ausschnitt.RealY(y)); }

void Status(int panel, const std::string& text)
{
    if (THauptAnsicht* h = HauptAnsicht()) h->StatusText(panel, text);
}

// Move step 3 up to the status panel: false when the snapped cursor has not moved.
bool Gummiband(int& x, int& y, Canvas& c, double& dx, double& dy)
{
    // x and y are snapped in place, so the caller goes on with the raster point.
    RasterPunkt(x, y);
    if (x == LetztPixX && y == LetztPixY) return false;
    dx = RealX(x) - RealX(StartPixX);
    dy = RealY(y) - RealY(StartPixY);
    // The line to the last point goes away by being drawn a second time; LetztPixX and LetztPixY
    // are not advanced here.
    GummiLinie(c, LetztPixX, LetztPixY);
    GummiLinie(c, x, y);
    Status(1, " Rel = ( " + ZahlZuText5(dx) + " / " + ZahlZuText5(dy) + " )");
    return true;
}

// Mode 102 or 108 starts at the snapped click point.
void SchiebenBeginnt(int x, int y, int modus)
{
    TSchiebenEingabe& e = SchiebenEingabe;
    // Start and target begin equal, so a release without a drag gives the shift (0, 0).
    e.VonX = e.NachX = KoordinatenFeldText(RealX(x));
    e.VonY = e.NachY = KoordinatenFeldText(RealY(y));
    VorschauVersatz = {0, 0};
    Bearbeitungsmodus = modus;
}

bool SchiebenZug(TMausbearbeitung&, Canvas& c, int& x, int& y)
{
    double dx = 0.0, dy = 0.0;
    return !Gummiband(x, y, c, dx, dy);
}

bool SchiebenZug2(TMausbearbeitung&, Canvas& c, int& x, int& y)
{
    SchiebenEingabe.NachX = KoordinatenFeldText(RealX(x));
    SchiebenEingabe.NachY = KoordinatenFeldText(RealY(y));
    VerschiebenVorschau(c, x - StartPixX, y - StartPixY);
    return true;
}

// A refused copy count ends the tool; the redraw takes the preview away.
void Abgelehnt(TMausbearbeitung& m)
{
    Bearbeitungsmodus = Modus::Auswahl;
    m.Fenster().WaehlenKnopf();
    Fenster().NeuZeichnen();
}

void SchiebenEnde(TMausbearbeitung& m, Canvas&, int, int)
{
    if (!SchiebenOK()) return Abgelehnt(m);
    // SchiebenOK has already set the next mode: Auswahl after a plain move, but Ziehen after a
    // dragged pick, where the tool stays armed and WaehlenKnopf is left out.
    if (Bearbeitungsmodus == Modus::Auswahl) m.Fenster().WaehlenKnopf();
}

// Mirror and rotate share the drag of an angle from the pressed point.
struct TWinkelWerkzeug {
    // The angle in radians; `feld` takes the same angle as text in degrees. Both point at globals,
    // so a tool can be returned and passed by value.
    double* winkel;
    std::string* feld;
    void (*vorschau)(Canvas&, double);
};

TWinkelWerkzeug Spiegeln() { return {&SpiegelWinkel, &SpiegelnEingabe.Winkel, SpiegelnVorschau}; }
TWinkelWerkzeug Rotieren() { return {&RotierWinkel, &RotierenEingabe.Winkel, RotierenVorschau}; }

bool WinkelZug(const TWinkelWerkzeug& w, Canvas& c, int& x, int& y)
{
    double dx = 0.0, dy = 0.0;
    if (!Gummiband(x, y, c, dx, dy)) return true;
    // The cursor on the start point forms no angle; the rubber line went there all the same.
    if (dx == 0.0 && dy == 0.0) {
        // The next Gummiband erases the line at this position, so it must match the line just
        // drawn.
        LetztPixX = x;
        LetztPixY = y;
        return true;
    }
    // Direction from the pressed point to the cursor, counter-clockwise from the x axis: dx = 2
    // and dy = 2 give π/4, written to the field as 45 degrees.
    const double a = std::atan2(dy, dx);
    *w.feld = WinkelFeldText(a * Grad);
    // The old preview must be erased before the angle changes; the first drag erases the one that
    // WinkelBeginnt drew at 0.
    w.vorschau(c, *w.winkel);
    *w.winkel = a;
    w.vorschau(c, *w.winkel);
    WinkelGebildet = true;
    return false;
}

// Release of mirror and rotate: without an angle the preview is erased and nothing changes.
bool OhneWinkel(const TWinkelWerkzeug& w, TMausbearbeitung& m, Canvas& c)
{
    // Once formed, an angle stays in force: going back to the start point before the release still
    // applies the last one.
    if (WinkelGebildet) return false;
    w.vorschau(c, *w.winkel);
    Bearbeitungsmodus = Modus::Auswahl;
    m.Fenster().WaehlenKnopf();
    return true;
}

void WinkelBeginnt(const TWinkelWerkzeug& w, Canvas& c, std::string& pktX, std::string& pktY, int x, int y)
{
    // The point goes into the fields first, because the preview drawn below reads its centre or
    // axis point from them.
    pktX = KoordinatenFeldText(RealX(x));
    pktY = KoordinatenFeldText(RealY(y));
    *w.winkel = 0.0;
    WinkelGebildet = false;
    w.vorschau(c, 0.0);
}

void Dialog(TMausbearbeitung& m, const std::string& name) { m.Fenster().ZeigeDialog(name); }

} // namespace

void SetzeTransformModi(TMausbearbeitung& m)
{
    TModus schieben;
    schieben.KlickAufRaster = true;
    schieben.Links = [](TMausbearbeitung&, Canvas&, int& x, int& y) {
        SchiebenBeginnt(x, y, Modus::SchiebenZiehen);
        return true;
    };
    schieben.RechtsKlick = [](TMausbearbeitung& mb, Canvas&) { Dialog(mb, "TSchieben"); };
    m.SetzeModus(Modus::Schieben, schieben);

    TModus ziehen;
    ziehen.Links = [](TMausbearbeitung&, Canvas& c, int& x, int& y) {
        // The pick runs in selection mode; a miss puts the tool back, so the next click can try
        // again.
        Bearbeitungsmodus = Modus::Auswahl;
        if (!WaehleKnotenOderStab(c, x, y)) {
            Bearbeitungsmodus = Modus::Ziehen;
            return false;
        }
        // Snapped only after the pick, which gets the cursor position as clicked; this mode does
        // not set KlickAufRaster.
        RasterPunkt(x, y);
        SchiebenBeginnt(x, y, Modus::ZiehenLaeuft);
        return true;
    };
    ziehen.RechtsKlick = [](TMausbearbeitung& mb, Canvas&) {
        Bearbeitungsmodus = Modus::Auswahl;
        mb.Fenster().WaehlenKnopf();
    };
    m.SetzeModus(Modus::Ziehen, ziehen);

    TModus schiebenZiehen;
    schiebenZiehen.Vorschau = SchiebenZug;
    schiebenZiehen.Vorschau2 = SchiebenZug2;
    schiebenZiehen.Loslassen = SchiebenEnde;
    schiebenZiehen.LinieLoeschenBeimLoslassen = true;
    m.SetzeModus(Modus::SchiebenZiehen, schiebenZiehen);
    // Same drag and release as the plain move; SchiebenEnde and SchiebenOK tell the two apart by
    // Bearbeitungsmodus.
    TModus ziehenLaeuft = schiebenZiehen;
    ziehenLaeuft.RechtsKlick = ziehen.RechtsKlick;
    m.SetzeModus(Modus::ZiehenLaeuft, ziehenLaeuft);

    TModus spiegeln;
    spiegeln.KlickAufRaster = true;
    spiegeln.Links = [](TMausbearbeitung&, Canvas& c, int& x, int& y) {
        SpiegelnEingabe.Achse = Spiegelachse::Frei;
        WinkelBeginnt(Spiegeln(), c, SpiegelnEingabe.PktX, SpiegelnEingabe.PktY, x, y);
        Bearbeitungsmodus = Modus::SpiegelnZiehen;
        return true;
    };
    spiegeln.RechtsKlick = [](TMausbearbeitung& mb, Canvas&) { Dialog(mb, "TSpiegeln"); };
    m.SetzeModus(Modus::Spiegeln, spiegeln);
    TModus spiegelnZiehen;
    spiegelnZiehen.Vorschau = [](TMausbearbeitung&, Canvas& c, int& x, int& y) { return WinkelZug(Spiegeln(), c, x, y); };
    spiegelnZiehen.Loslassen = [](TMausbearbeitung& mb, Canvas& c, int, int) {
        if (OhneWinkel(Spiegeln(), mb, c)) return;
        SpiegelnOK();
        mb.Fenster().WaehlenKnopf();
    };
    spiegelnZiehen.LinieLoeschenBeimLoslassen = true;
    m.SetzeModus(Modus::SpiegelnZiehen, spiegelnZiehen);

    TModus rotieren;
    rotieren.KlickAufRaster = true;
    rotieren.Links = [](TMausbearbeitung&, Canvas& c, int& x, int& y) {
        WinkelBeginnt(Rotieren(), c, RotierenEingabe.PktX, RotierenEingabe.PktY, x, y);
        Bearbeitungsmodus = Modus::RotierenZiehen;
        return true;
    };
    rotieren.RechtsKlick = [](TMausbearbeitung& mb, Canvas&) { Dialog(mb, "TRotieren"); };
    m.SetzeModus(Modus::Rotieren, rotieren);
    TModus rotierenZiehen;
    rotierenZiehen.Vorschau = [](TMausbearbeitung&, Canvas& c, int& x, int& y) { return WinkelZug(Rotieren(), c, x, y); };
    rotierenZiehen.Loslassen = [](TMausbearbeitung& mb, Canvas& c, int, int) {
        if (OhneWinkel(Rotieren(), mb, c)) return;
        // A copy count that cannot be converted ends the tool before the model is touched.
        if (!RotierenOK()) return Abgelehnt(mb);
        mb.Fenster().WaehlenKnopf();
    };
    rotierenZiehen.LinieLoeschenBeimLoslassen = true;
    m.SetzeModus(Modus::RotierenZiehen, rotierenZiehen);
}

} // namespace rahmex
