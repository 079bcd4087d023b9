/*
 * Turns mouse, wheel and arrow-key input into actions of the section editor, steered by the global
 * Werkzeug. For a dragging tool, MausRunter adds ZweiterSchritt and stores the anchor in
 * MausX1/MausY1, MausBewegt redraws a rubber figure up to MausX2/MausY2, and MausHoch erases it
 * and carries out the action. Figures are drawn with an inverting pen, so erasing means drawing
 * the same figure again with unchanged coordinates. The dialog tools get an event before the
 * switches here, and cursor, panels and buttons are reached through the callbacks in MausHaken.
 */
#include "sektra2/editor/Mauswerkzeuge.h"

#include "platform/core/Dialoge.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Befehlsprobe.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/editor/Dialogwerkzeuge.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Ueberlagerungen.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace sektra2 {

MausFenster MausHaken;

namespace {

namespace W = Werkzeuge;
// Added to a tool's number while its second stage runs, that is after the first click or during
// the drag.
constexpr int Z = Werkzeuge::ZweiterSchritt;

// Skips a callback that is not set, so the mouse logic also runs with hooks left empty.
template <class F, class... A>
void Aufruf(const F& f, A&&... a)
{
    if (f) f(std::forward<A>(a)...);
}

std::string Drei(double v) { return ZahlZuTextSprache(3, 0, v); }
std::string Vier(double v) { return ZahlZuTextSprache(4, 1, v); }

void Relativ(double dy, double dz) { ZeigeRelativ(dy, dz); }
void Invertiert(platform::Canvas& c) { InvertierenderStift(c); }
void Normal(platform::Canvas& c) { KopierStift(c); }

// Sorts the corners, so a drag in any direction gives a proper rectangle. The anchor must not
// change between drawing and erasing.
void Gummirechteck(platform::Canvas& c, int x2, int y2)
{
    Invertiert(c);
    c.Rechteck(std::min(MausX1, x2), std::min(MausY1, y2), std::max(MausX1, x2) + 1, std::max(MausY1, y2) + 1);
    Normal(c);
}

// Distance and angle: the picked point or −1.
void MessPick(platform::Canvas& c, const platform::MausEreignis& e, bool winkel)
{
    const int f = Fangradius;
    const int i = SuchePunkt(e.x - f, e.y - f, e.x + f, e.y + f);
    // A click that hits no point leaves the measurement where it was, and the next click can try
    // again.
    if (i < 0) return;
    // MessAnzahl is the number of the point now being picked, counted from 1; slot 0 is not used
    // here.
    MessPunkte[static_cast<std::size_t>(std::clamp(MessAnzahl, 1, 3))] = i;
    const TPkt& p = PktListe[i];
    if (MessAnzahl > 1) {
        Gummilinie(c, MausX2, MausY2);   // erase the rubber line
        Invertiert(c);
        // The fixed line ends on the point's own pixel, not on the mouse position, so that it can
        // be erased later from the point coordinates alone.
        c.Linie(MausX1, MausY1, p.yPix, p.zPix);
        Normal(c);
    }
    const int ende = winkel ? 3 : 2;
    if (MessAnzahl >= ende) {
        Aufruf(MausHaken.Cursor, 0);
        const std::string text = winkel ? WinkelText(MessPunkte[1], MessPunkte[2], MessPunkte[3])
                                        : AbstandText(MessPunkte[1], MessPunkte[2]);
        platform::MessageDlg(text, platform::MsgTyp::Information, platform::Knopf::OK);
        // Erase the fixed lines.
        Invertiert(c);
        // One line for a distance, two for an angle. Each runs between points picked one after the
        // other; a pair with a missing point is skipped.
        for (int k = 1; k < ende; ++k) {
            const TPkt* a = PktListe.Zeiger(MessPunkte[static_cast<std::size_t>(k)]);
            const TPkt* b = PktListe.Zeiger(MessPunkte[static_cast<std::size_t>(k) + 1]);
            if (a && b) c.Linie(a->yPix, a->zPix, b->yPix, b->zPix);
        }
        Normal(c);
        Werkzeug = W::Auswahl;
        MessAnzahl = 1;
        return;
    }
    ++MessAnzahl;
    Werkzeug = (winkel ? W::Winkel : W::Abstand) + Z;
    // The next rubber line starts at the point just picked. With both ends equal Gummilinie draws
    // nothing, so the first mouse move has nothing to erase.
    MausX1 = MausX2 = p.yPix;
    MausY1 = MausY2 = p.zPix;
}

std::string PunktZeile(int i)
{
    const TPkt& p = PktListe[i];
    return SprachText("Pkt-Nr. ", "Point-No. ") + std::to_string(i) + "    (" + Vier(p.yReal) + "/" + Vier(p.zReal) + ")" +
           CRLF;
}

} // namespace

void ZeigeRelativ(double dy, double dz)
{
    Statusanzeige.relativ = {dy, dz};
    Aufruf(MausHaken.Panel1, "Rel = ( " + Drei(dy) + " / " + Drei(dz) + " )");
}

void ZeigeRelativNull()
{
    // An empty value stands for the fixed zero text, which ZeigeStatusNeu then shows again in the
    // language set at that time.
    Statusanzeige.relativ.reset();
    Aufruf(MausHaken.Panel1, SprachText("Rel = ( 0,000 / 0,000 )", "Rel = ( 0.000 / 0.000 )"));
}

void ZeigeAbsolut(double y, double z)
{
    Statusanzeige.y = y;
    Statusanzeige.z = z;
    Aufruf(MausHaken.Panel0, "Abs = ( " + Drei(y) + " / " + Drei(z) + " )");
}

void ZeigeStatusNeu()
{
    ZeigeAbsolut(Statusanzeige.y, Statusanzeige.z);
    if (Statusanzeige.relativ) ZeigeRelativ(Statusanzeige.relativ->first, Statusanzeige.relativ->second);
    else ZeigeRelativNull();
}

void InvertierenderStift(platform::Canvas& c)
{
    c.SetzeStift(platform::Stift{platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::Not});
    // The clear brush keeps the inside of a rubber rectangle from being painted over.
    c.SetzeBuerste(platform::Buerste{platform::clWhite, platform::BuersteStil::Clear});
}

void KopierStift(platform::Canvas& c)
{
    // Resets just the pen mode; the black colour, the width of 1 and the clear brush of
    // InvertierenderStift stay in force.
    platform::Stift s = c.AktStift();
    s.modus = platform::StiftModus::Copy;
    c.SetzeStift(s);
}

void Gummilinie(platform::Canvas& c, int x2, int y2)
{
    if (x2 == MausX1 && y2 == MausY1) return;   // no line: nothing to draw or erase
    InvertierenderStift(c);
    c.Linie(MausX1, MausY1, x2, y2);
    KopierStift(c);
}

std::string AbstandText(int p1, int p2)
{
    const TPkt& a = PktListe[p1];
    const TPkt& b = PktListe[p2];
    const double dy = b.yReal - a.yReal, dz = b.zReal - a.zReal;
    return PunktZeile(p1) + PunktZeile(p2) + CRLF + "dy = " + Vier(dy) + "       dz = " + Vier(dz) + CRLF + CRLF +
           SprachText("Abstand = ", "Distance = ") + Vier(std::sqrt(dy * dy + dz * dz));
}

std::string WinkelText(int p1, int p2, int p3)
{
    const TPkt& a = PktListe[p1];
    const TPkt& s = PktListe[p2];
    const TPkt& b = PktListe[p3];
    const double ay = a.yReal - s.yReal, az = a.zReal - s.zReal, by = b.yReal - s.yReal, bz = b.zReal - s.zReal;
    // Product of both leg lengths, zero as soon as one leg has no length; that case is caught
    // before the division.
    const double n = std::sqrt((ay * ay + az * az) * (by * by + bz * bz));
    std::string t = PunktZeile(p1) + PunktZeile(p2) + PunktZeile(p3) + CRLF;
    if (n == 0.0)
        return t + SprachText("Der Winkel kann nicht gemessen werden: ein Punkt liegt auf dem Scheitel.",
                              "The angle cannot be measured: a point lies on the vertex.");
    // Rounding can push the quotient slightly past 1, where acos gives no number, hence the clamp.
    // Legs (1, 0) and (0, 2) give 0 / 2 and so 90°. The result lies between 0 and 180° and does
    // not tell the direction of turning.
    const double w = std::acos(std::clamp((ay * by + az * bz) / n, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    return t + SprachText("Winkel = ", "Angle = ") + Vier(w) + "°";
}

void StarteZoomFenster()
{
    // Below a visible width of 0.05 m the tool is refused and selection becomes active; MausRad
    // uses the same limit for zooming in.
    if (Ansicht.BereichYMax - Ansicht.BereichYMin < 0.05) {
        platform::Dialoge().MessageBox(SprachText("Maximaler Zoom erreicht!", "Maximum zoom reached!"),
                                       SprachText("Abbruch", "Cancel"), platform::MB::ICONERROR);
        Aufruf(MausHaken.AuswahlKnopf);
        Werkzeug = W::Auswahl;
        return;
    }
    // While the view is being moved, WerkzeugAlt keeps the tool stored earlier, so that
    // StelleWerkzeugWieder does not return to the moving tool.
    if (Werkzeug != W::AnsichtSchieben) WerkzeugAlt = Werkzeug;
    Ansicht.AusschnittFixiert = 1;
    SetzeWerkzeug(W::ZoomFenster);
    Aufruf(MausHaken.Cursor, Cursor::Zoomin);
}

void StarteAnsichtSchieben()
{
    if (Werkzeug != W::ZoomFenster) WerkzeugAlt = Werkzeug;
    SetzeWerkzeug(W::AnsichtSchieben);
    Aufruf(MausHaken.Cursor, Cursor::Move);
}

void StarteScreenshot()
{
    if (Werkzeug != W::AnsichtSchieben) WerkzeugAlt = Werkzeug;
    Ansicht.AusschnittFixiert = 1;
    SetzeWerkzeug(W::Bildausschnitt);
    Aufruf(MausHaken.Cursor, Cursor::Screenshot);
}

void StelleWerkzeugWieder()
{
    Werkzeug = WerkzeugAlt;
    Aufruf(MausHaken.Cursor, 0);
    Aufruf(MausHaken.WerkzeugKnopf, Werkzeug);
}

void Pfeiltaste(int dx, int dy)
{
    auto& a = Ansicht;
    // One key press moves the view by a sixteenth of the drawing area: 800 pixels at 0.001 m per
    // pixel give 50 * 0.001 = 0.05 m.
    const double sy = (a.ZeichenBreite / 16) * a.MeterProPixelY;
    const double sz = (a.ZeichenHoehe / 16) * a.MeterProPixelY;
    a.BereichYMax -= dx * sy;
    a.BereichYMin -= dx * sy;
    a.BereichZMax += dy * sz;
    a.BereichZMin += dy * sz;
    a.AusschnittFixiert = 1;
    ZoomFaktor(1.0);
}

Knopfzustand AktualisiereSchalter()
{
    Knopfzustand k;
    bool markiert = false;
    for (const auto& g : GruppenListe) markiert = markiert || g->QueMark;
    const bool auswahl = !SelPunkte.empty() || markiert;
    k.Schieben = k.Spiegeln = k.Rotate = k.Eigen = auswahl;
    // Counterpart of Schieben for the case that nothing is selected; the next line switches it off
    // when there is neither a point nor a polygon to move.
    k.Schieben2 = !auswahl;
    if (PktListe.Leer() && GruppenListe.Leer()) k.Schieben2 = false;
    k.Save = platform::Aenderung::IstGeaendert(AenderungsStatus);
    k.Reload = AenderungsStatus == platform::Aenderung::Geaendert;
    k.Druck = !PktListe.Leer();
    return k;
}

void ErzeugeHilfspunkte(int Anzahl)
{
    PktListe2.Clear();
    // At least one point is created, even for a count of 0 or less.
    for (int i = 0; i < std::max(1, Anzahl); ++i) PktListe2.Add();
}

namespace {

// The whole section displaced by (dx, dy) pixels with the inverting pen: a cross per point and
// the outline of every polygon; nothing for no displacement.
void VerschobenerQuerschnitt(platform::Canvas& c, int dx, int dy)
{
    if (dx == 0 && dy == 0) return;
    InvertierenderStift(c);
    for (const auto& p : PktListe) ZeichneKreuz(c, p->yPix + dx, p->zPix + dy);
    for (const auto& g : GruppenListe) {
        std::vector<platform::Punkt> u;
        // Corner numbers stand at index 1 to n. Corners without a point are left out, and fewer
        // than two remaining give no outline.
        for (int k = 1; k <= g->AnzahlEcken(); ++k)
            if (const TPkt* p = PktListe.Zeiger(g->NrPkt[static_cast<std::size_t>(k)])) u.push_back({p->yPix + dx, p->zPix + dy});
        if (u.size() < 2) continue;
        u.push_back(u.front());
        c.Polylinie(u);
    }
    KopierStift(c);
}

// Cross and octagon of the dragged reference point.
void Bezugsmarke(platform::Canvas& c, int x, int y)
{
    Invertiert(c);
    c.Linie(x - 10, y, x + 10, y);
    c.Linie(x, y - 10, x, y + 10);
    c.Polylinie({{x + 5, y}, {x + 3, y + 3}, {x, y + 5}, {x - 3, y + 3}, {x - 5, y}, {x - 3, y - 3}, {x, y - 5},
                 {x + 3, y - 3}, {x + 5, y}});
    Normal(c);
}

} // namespace

void MausRunter(platform::Canvas& c, const platform::MausEreignis& e)
{
    // The flag swallows a single event: whichever of press or release comes first clears it.
    if (NachDoppelklick) {
        NachDoppelklick = false;
        return;
    }
    // True for Ctrl alone with the left button; Ctrl together with Shift or Alt does not count.
    StrgGedrueckt = (e.umschalt & (platform::Umschalt::Ctrl | platform::Umschalt::Shift | platform::Umschalt::Alt)) ==
                        platform::Umschalt::Ctrl &&
                    e.knopf == platform::MausKnopf::Links;
    // There is no return here, so the same press can go on to the switch below and start the drag
    // at once.
    if (e.knopf == platform::MausKnopf::Mitte) {
        StarteAnsichtSchieben();
        Aufruf(MausHaken.WerkzeugKnopf, W::AnsichtSchieben);
    }
    if (e.knopf == platform::MausKnopf::Rechts) {
        Aufruf(MausHaken.Cursor, 0);
        switch (Werkzeug) {
        case W::Auswahl: Aufruf(MausHaken.Kontextmenue, e.x, e.y); break;
        case W::AnsichtSchieben:
        case W::PunkteSchieben:
        case W::AnsichtSchieben + Z:
        case W::PunkteSchieben + Z:
            Werkzeug = W::Auswahl;
            Aufruf(MausHaken.AuswahlKnopf);
            break;
        case W::Abstand: Werkzeug = W::Auswahl; break;
        default: DialogwerkzeugRechts(); break;
        }
        return;
    }
    if (DialogwerkzeugRunter(c, e)) return;
    const int f = Fangradius;
    switch (Werkzeug) {
    case W::Auswahl:
        // A click selects within a square around the mouse: at (200, 100) with a radius of 5 it
        // covers 195 to 205 by 95 to 105.
        SelektiereBereich(c, e.x - f, e.y - f, e.x + f, e.y + f);
        ZeichneBaustoffliste(c);
        break;
    case W::ZoomFenster: Werkzeug = W::ZoomFenster + Z; break;
    case W::AnsichtSchieben: Werkzeug = W::AnsichtSchieben + Z; break;
    case W::Bildausschnitt: Werkzeug = W::Bildausschnitt + Z; break;
    // Measuring returns early because MessPick has set the anchor to the picked point; the lines
    // after the switch would overwrite it with the mouse position.
    case W::Abstand:
    case W::Abstand + Z: MessPick(c, e, false); return;
    case W::Winkel:
    case W::Winkel + Z: MessPick(c, e, true); return;
    default: break;
    }
    MausX1 = MausX2 = e.x;
    MausY1 = MausY2 = e.y;
}

void MausBewegt(platform::Canvas& c, const platform::MausEreignis& e)
{
    if (DialogwerkzeugBewegt(c, e)) return;
    const auto& a = Ansicht;
    switch (Werkzeug) {
    case W::Auswahlrechteck:
    case W::ZoomFenster + Z:
    case W::Bildausschnitt + Z:
        Gummirechteck(c, MausX2, MausY2);
        Gummirechteck(c, e.x, e.y);
        // The y axis points left on the screen and the z axis down, hence the opposite order of
        // the two subtractions.
        Relativ((MausX1 - e.x) * a.MeterProPixelY, (e.y - MausY1) * a.MeterProPixelZ);
        break;
    case W::AnsichtSchieben + Z:
        // The first call erases the outline at the last displacement, the second draws it at the
        // new one; the rubber line follows by falling through.
        VerschobenerQuerschnitt(c, MausX2 - MausX1, MausY2 - MausY1);
        VerschobenerQuerschnitt(c, e.x - MausX1, e.y - MausY1);
        [[fallthrough]];
    case W::Abstand + Z:
    case W::Winkel + Z:
        Gummilinie(c, MausX2, MausY2);
        Gummilinie(c, e.x, e.y);
        Relativ(0.0, 0.0);
        break;
    case W::Bezugspunkt: {
        // Pixel to world, snapped, and back to pixel: the mark jumps from grid position to grid
        // position, and a move within the same one needs no redraw.
        const int x = PixelY(a, RasterFang(WeltY(a, e.x))), y = PixelZ(a, RasterFang(WeltZ(a, e.y)));
        if (x == MausX2 && y == MausY2) return;
        Gummilinie(c, MausX2, MausY2);
        Bezugsmarke(c, MausX2, MausY2);
        Gummilinie(c, x, y);
        Bezugsmarke(c, x, y);
        Relativ(RasterFang(WeltY(a, e.x)) - (AktLast ? AktLast->BzgPkty : BezugspunktY), 0.0);
        ZeigeAbsolut(WeltY(a, x), WeltZ(a, y));
        // Stores the snapped pixel instead of the mouse position and returns, since the next move
        // must erase the mark exactly where it was drawn.
        MausX2 = x;
        MausY2 = y;
        return;
    }
    default: break;
    }
    ZeigeAbsolut(RasterFang(WeltY(a, e.x)), RasterFang(WeltZ(a, e.y)));
    MausX2 = e.x;
    MausY2 = e.y;
}

void MausHoch(platform::Canvas& c, const platform::MausEreignis& e)
{
    if (NachDoppelklick) {
        NachDoppelklick = false;
        return;
    }
    StrgGedrueckt = (e.umschalt & (platform::Umschalt::Ctrl | platform::Umschalt::Shift | platform::Umschalt::Alt)) ==
                    platform::Umschalt::Ctrl;
    auto& a = Ansicht;
    bool beendet = false;
    if (DialogwerkzeugHoch(c, e, beendet)) {
        // A dialog tool that reports the event as finished skips the common ending below;
        // otherwise just the switch is skipped.
        if (beendet) return;
    } else switch (Werkzeug) {
    case W::Auswahlrechteck:
        Gummirechteck(c, MausX2, MausY2);
        SelektiereBereich(c, MausX1, MausY1, e.x, e.y);
        ZeichneBaustoffliste(c);
        Werkzeug = W::Auswahl;
        break;
    case W::ZoomFenster + Z: {
        Gummirechteck(c, MausX2, MausY2);
        // All four borders are converted before the range changes, because the conversion depends
        // on the view. A window without width or height leaves the view alone, but the earlier
        // tool still comes back.
        const double y1 = WeltY(a, MausX1), y2 = WeltY(a, e.x), z1 = WeltZ(a, MausY1), z2 = WeltZ(a, e.y);
        if (y1 != y2 && z1 != z2) {
            a.BereichYMax = std::max(y1, y2);
            a.BereichYMin = std::min(y1, y2);
            a.BereichZMax = std::max(z1, z2);
            a.BereichZMin = std::min(z1, z2);
            AnsichtAnpassen(a.ZeichenBreite, a.ZeichenHoehe);
        }
        StelleWerkzeugWieder();
        if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
        break;
    }
    case W::AnsichtSchieben + Z: {
        Gummilinie(c, MausX2, MausY2);
        VerschobenerQuerschnitt(c, MausX2 - MausX1, MausY2 - MausY1);
        // Dragging 100 pixels to the right at 0.001 m per pixel gives dy = -0.1, so the y range
        // rises by 0.1 m and the section follows the mouse.
        const double dy = (MausX1 - e.x) * a.MeterProPixelY;
        const double dz = (MausY1 - e.y) * a.MeterProPixelY;
        a.BereichYMax -= dy;
        a.BereichYMin -= dy;
        a.BereichZMax += dz;
        a.BereichZMin += dz;
        a.AusschnittFixiert = 1;
        ZoomFaktor(1.0);
        StelleWerkzeugWieder();
        PolygonLinienWiederherstellen(c);
        break;
    }
    case W::Bezugspunkt:
        QuerschnittGeaendert();
        if (AktLast) {
            AktLast->BzgPkty = RasterFang(WeltY(a, e.x));
            AktLast->BzgPktz = RasterFang(WeltZ(a, e.y));
        }
        Werkzeug = W::PunkteSchieben;
        ErgebnisAktuell = false;
        // In the interactive strain mode the results stay marked as present, though no longer as
        // current.
        if (!DehnungInteraktiv) ErgebnisVorhanden = false;
        if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
        break;
    case W::Bildausschnitt + Z:
        Gummirechteck(c, MausX2, MausY2);
        Aufruf(MausHaken.KopiereAusschnitt, MausX1, MausY1, e.x, e.y);
        StelleWerkzeugWieder();
        // Unlike the zoom window, a screenshot ends in the selection tool, whatever was active
        // before.
        Werkzeug = W::Auswahl;
        Aufruf(MausHaken.AuswahlKnopf);
        break;
    default: break;
    }
    ZeigeRelativNull();
    const int w = Werkzeug;
    if (w == W::Auswahl || (w > Z && w <= W::Drehen + Z) || w == W::AnsichtSchieben + Z || w == W::Kreis + Z ||
        w == W::Rechteck + Z || w == W::Bildausschnitt + Z)
        Aufruf(MausHaken.Cursor, 0);
}

void MausRad(const platform::RadEreignis& e, double fy, double fz)
{
    auto& a = Ansicht;
    // Shifts the range before scaling: a 2 m wide view with fy = 0.5 moves by 2 * 0.5 / 25 = 0.04
    // m. Zooming in turns both signs round.
    double dz = (a.BereichZMax - a.BereichZMin) * fz / 25.0;
    double dy = -(a.BereichYMax - a.BereichYMin) * fy / 25.0;
    // This is 1 / 0.93, so a step out cancels the scale of a step in.
    double faktor = 1.075268817204301;
    if (e.delta >= 1) {
        if (a.BereichYMax - a.BereichYMin < 0.05) return;
        dy = -dy;
        dz = -dz;
        faktor = 0.93;
    }
    a.BereichYMax += dy;
    a.BereichYMin += dy;
    a.BereichZMax += dz;
    a.BereichZMin += dz;
    a.AusschnittFixiert = 1;
    ZoomFaktor(faktor);
}

void MausRad(platform::Canvas& c, const platform::RadEreignis& e, double fy, double fz)
{
    MausRad(e, fy, fz);
    PolygonLinienWiederherstellen(c);
}

namespace {

// Inserts the point (y, z), snapped, into polygon k of q at its nearest edge (else between the two
// corners nearest in sum); false when there is no edge.
bool FuegeEin(QuerschnittsListen& q, int k, double y, double z)
{
    TGruppe* p = &q.Gruppe[k];
    // The loops read corner i + 1 up to i = n, so the first corner must be repeated behind the
    // last one.
    p->Schliessen();
    const int n = p->AnzahlEcken();
    int beste = -1;
    double besterAbstand = 0.0;
    for (int i = 1; i <= n; ++i) {
        const TPkt* A = q.Pkt.Zeiger(p->NrPkt[static_cast<std::size_t>(i)]);
        const TPkt* B = q.Pkt.Zeiger(p->NrPkt[static_cast<std::size_t>(i) + 1]);
        if (!A || !B) continue;
        const double ay = A->yReal - B->yReal, az = A->zReal - B->zReal, l2 = ay * ay + az * az;
        if (l2 == 0.0) continue;
        // Foot of the perpendicular on the edge, 0 at B and 1 at A. For A (2, 0), B (0, 0) and the
        // point (0.5, 1), t = 2 * 0.5 / 4 = 0.25 and the squared distance is 1. A foot outside the
        // edge does not count.
        const double t = (ay * (y - B->yReal) + az * (z - B->zReal)) / l2;
        if (t < 0.0 || t > 1.0) continue;
        const double dy = y - (B->yReal + t * ay), dz = z - (B->zReal + t * az), d = dy * dy + dz * dz;
        if (beste < 0 || d < besterAbstand) {
            beste = i;
            besterAbstand = d;
        }
    }
    if (beste < 0) {
        for (int i = 1; i <= n; ++i) {
            const TPkt* A = q.Pkt.Zeiger(p->NrPkt[static_cast<std::size_t>(i)]);
            const TPkt* B = q.Pkt.Zeiger(p->NrPkt[static_cast<std::size_t>(i) + 1]);
            if (!A || !B) continue;
            const double d = std::hypot(y - A->yReal, z - A->zReal) + std::hypot(y - B->yReal, z - B->zReal);
            if (beste < 0 || d < besterAbstand) {
                beste = i;
                besterAbstand = d;
            }
        }
    }
    if (beste < 0) return false;
    TPkt& neu = q.Pkt.Add();
    neu.yReal = RasterFang(y);
    neu.zReal = RasterFang(z);
    // Runs backwards so that no number is overwritten before it is moved. With n = 4 and beste =
    // 2, corner 4 goes to 5 and 3 to 4, and the new one takes place 3.
    for (int j = n; j > beste; --j) p->NrPkt[static_cast<std::size_t>(j) + 1] = p->NrPkt[static_cast<std::size_t>(j)];
    p->NrPkt[static_cast<std::size_t>(beste) + 1] = q.Pkt.Count() - 1;
    p->NrPkt[0] = n + 1;
    // The shift has overwritten the closing entry, so the polygon is closed again with its new
    // count.
    p->Schliessen();
    return true;
}

} // namespace

bool FuegePolygonpunktEin(double y, double z)
{
    int k = 0;
    while (k < GruppenListe.Count() && !GruppenListe[k].QueMark) ++k;
    // Only the first marked polygon is used, and it must still have room for one more corner.
    if (k == GruppenListe.Count() || GruppenListe[k].AnzahlEcken() >= MaxEcken) return false;
    // The new corner may cut a recess off its polygon.
    QuerschnittsListen probe;
    KopiereEditorQuerschnitt(probe);
    // The insertion is tried on a copy first, so a reported fault leaves the editor's section
    // untouched. Index k serves both, so the copy must keep the polygon order.
    if (FuegeEin(probe, k, y, z) && MeldeFehler(NeueRechenmaengel(probe))) return false;
    QuerschnittGeaendert();
    if (!FuegeEin(EditorQuerschnitt, k, y, z)) return false;
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
    // FuegeEin sets just the real coordinates of the new point; its pixel position is needed
    // before the redraw.
    PixelRechnen();
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    return true;
}

} // namespace sektra2
