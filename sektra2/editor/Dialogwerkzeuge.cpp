/*
 * Turns mouse presses, moves and releases into input for the dialogs. A press fills the dialog's
 * fields and, for most tools, adds ZweiterSchritt to Werkzeug; moves then refresh the fields and a
 * preview, and the release presses the dialog's OK button. The routines share Werkzeug, the anchor
 * MausX1/MausY1, the last drawn position MausX2/MausY2 and the working copies in PktListe2.
 * Previews are erased by drawing them a second time, so the last position and the copies may
 * change only after the old preview has been drawn over.
 */
#include "sektra2/editor/Dialogwerkzeuge.h"

#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Werkzeugdialoge.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace sektra2 {

namespace {

namespace W = Werkzeuge;
constexpr int Z = Werkzeuge::ZweiterSchritt;
constexpr double Pi = std::numbers::pi;

// The numbers written into the dialogs' fields, with the decimal separator of the language.
std::string Fuenf(double v) { return ZahlZuTextSprache(5, 1, v); }
std::string Zehn(double v) { return SprachText(ZahlZuText10ExpKomma(v), ZahlZuText10Exp(v)); }

// Seven decimals without the blank in front of a non-negative value.
std::string Sieben(double v)
{
    std::string t = ZahlZuTextSprache(7, 0, v);
    if (!t.empty() && t.front() == ' ') t.erase(0, 1);
    return t;
}

// A position snapped to the grid: world (m) and its pixel.
struct Fang {
    double y, z;
    int x, zeile;
};

// Converts the pixel to world coordinates, snaps there and converts back, so the returned pixel
// belongs to the grid point and not to the raw mouse position.
Fang Gefangen(int x, int y)
{
    const double wy = RasterFang(WeltY(Ansicht, x)), wz = RasterFang(WeltZ(Ansicht, y));
    return {wy, wz, PixelY(Ansicht, wy), PixelZ(Ansicht, wz)};
}

void Cursor0()
{
    if (MausHaken.Cursor) MausHaken.Cursor(0);
}

void NeuZeichnen()
{
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
}

// The dialog that owns a move, mirror or rotate gesture.
const char* Transformationsdialog(int w)
{
    // The remainder gives both steps of a tool the same dialog: 3 and 103 yield TSpiegeln, while
    // 2, 102 and 108 reach the default.
    switch (w % Z) {
    case W::Spiegeln: return "TSpiegeln";
    case W::Drehen: return "TRotieren";
    default: return "TSchieben";
    }
}

// At least n working copies in PktListe2, each off-screen with the area and group of its
// selected point.
void Arbeitskopien(int n)
{
    // The list is not shortened here, so it can hold more than n copies and users have to bound
    // their own loops.
    if (PktListe2.Count() < n) ErzeugeHilfspunkte(n);
    const std::size_t m = SelPunkte.size();
    for (int k = 0; k < PktListe2.Count(); ++k) {
        TPkt& h = PktListe2[k];
        // Guards the remainder below against division by zero. With 3 selected points, copy 4
        // takes its data from entry 1 of SelPunkte.
        if (m > 0)
            if (const TPkt* p = PktListe.Zeiger(SelPunkte[static_cast<std::size_t>(k) % m])) {
                h.Flaeche = p->Flaeche;
                h.BewGr = p->BewGr;
            }
        // All copies share one pixel outside the drawing area, so the first erasing Umriss of a
        // move leaves no mark in the picture.
        h.yPix = h.zPix = -10;
    }
}

// Blank text gives sonst instead of being parsed. The previews pass the snapped anchor as sonst,
// so they have a start point even when the field is empty.
double Feld(const char* fenster, const char* feld, double sonst)
{
    const std::string t = DialogText(fenster, feld);
    return t.find_first_not_of(' ') == std::string::npos ? sonst : TextZuZahl(t);
}

// Number of corners of the circle preview (AnzPktStr of the circle dialog).
int Kreisecken()
{
    const std::string t = DialogText("TKreisNeu", "AnzPktStr");
    char* ende = nullptr;
    const long n = std::strtol(t.c_str(), &ende, 10);
    // strtol leaves ende at the start of the text when it reads no digits. Such text, and numbers
    // below 3, fall through to the count of working copies; both ways cap the result at MaxEcken.
    if (ende != t.c_str() && n >= 3) return static_cast<int>(std::min<long>(n, MaxEcken));
    return std::max(3, std::min(PktListe2.Count(), MaxEcken));
}

// Closed outline through the first n working copies with the inverting pen.
void Umriss(platform::Canvas& c, int n)
{
    // Running this twice over unchanged copies restores the picture. A move therefore calls it
    // once before the copies get new places and once after.
    std::vector<platform::Punkt> p;
    for (int i = 0; i < n && i < PktListe2.Count(); ++i) p.push_back({PktListe2[i].yPix, PktListe2[i].zPix});
    if (p.empty()) return;
    p.push_back(p.front());
    InvertierenderStift(c);
    c.Polylinie(p);
    KopierStift(c);
}

// World and pixel position are set together because Umriss draws from the pixels alone.
void SetzeKopie(int i, double y, double z)
{
    TPkt& h = PktListe2[i];
    h.yReal = y;
    h.zReal = z;
    h.yPix = PixelY(Ansicht, y);
    h.zPix = PixelZ(Ansicht, z);
}

// Tool 8: picks the points to move; the gesture starts at the single picked point or at the
// snapped click.
void EinzelnSchiebenStart(platform::Canvas& c, const platform::MausEreignis& e)
{
    const int f = Fangradius;
    // When the reference point lies in the catch square, the press ends here, before any
    // selection, and this routine leaves Werkzeug alone.
    if (BezugspunktGetroffen(e.x - f, e.y - f, e.x + f, e.y + f)) return;
    SelektiereBereich(c, e.x - f, e.y - f, e.x + f, e.y + f);
    PolygonpunkteAuswaehlen();
    // With nothing picked the tool stays in this first step, so the next press tries again.
    Werkzeug = W::PunkteSchieben;
    if (SelPunkte.empty()) return;
    // Emptying the list makes Arbeitskopien build new copies for this selection instead of keeping
    // those of an earlier gesture.
    PktListe2.Clear();
    const Fang g = Gefangen(e.x, e.y);
    Arbeitskopien(static_cast<int>(SelPunkte.size()));
    VersteckeDialog("TSchieben");
    // One picked point anchors the move at its stored position, which need not lie on the grid.
    // Several points have no common position, so they start from the snapped click.
    if (SelPunkte.size() == 1 && PktListe.Gueltig(SelPunkte[0])) {
        const TPkt& p = PktListe[SelPunkte[0]];
        MausX1 = MausX2 = p.yPix;
        MausY1 = MausY2 = p.zPix;
        SetzeDialogText("TSchieben", "VonY", ZahlZuTextSprache(7, 1, p.yReal));
        SetzeDialogText("TSchieben", "VonZ", ZahlZuTextSprache(7, 1, p.zReal));
        SetzeDialogText("TSchieben", "NachY", Fuenf(p.yReal));
        SetzeDialogText("TSchieben", "NachZ", Fuenf(p.zReal));
    } else {
        MausX1 = MausX2 = g.x;
        MausY1 = MausY2 = g.zeile;
        for (const char* feld : {"VonY", "NachY"}) SetzeDialogText("TSchieben", feld, Fuenf(g.y));
        for (const char* feld : {"VonZ", "NachZ"}) SetzeDialogText("TSchieben", feld, Fuenf(g.z));
    }
    Werkzeug = W::PunkteSchieben + Z;
}

} // namespace

// atan2 answers in the range -π to π, so negative results are raised by a full turn: dy = 1, dz =
// -1 gives -π/4 and becomes 7π/4. A zero vector yields 3π/2, so a caller that needs a real
// direction has to rule it out first.
double RichtungsWinkel(double dy, double dz)
{
    if (dy == 0.0) return dz > 0.0 ? Pi / 2.0 : 3.0 * Pi / 2.0;
    double winkel = std::atan2(dz, dy);
    if (winkel < 0.0) winkel += 2.0 * Pi;
    return winkel;
}

// Tool 8 and the polygon have their own paths and return early; the other tools snap the click and
// share the anchor assignment at the end. Of the second steps only that of the polygon is handled,
// because its corners are set by repeated presses; a press during another tool's drag gives false.
bool DialogwerkzeugRunter(platform::Canvas& c, const platform::MausEreignis& e)
{
    const int w = Werkzeug;
    if (w == W::PunkteSchieben) {
        EinzelnSchiebenStart(c, e);
        return true;
    }
    if (w == W::NeuesPolygon || w == W::NeuesPolygon + Z) {
        const int f = Fangradius;
        const int polygonart = DialogHakenGesetzt("TPolyNeu", "AuswQuer", true) ? Polygonarten::Voll : Polygonarten::Aussparung;
        // The raw mouse position is passed, not the snapped one. When the call returns false,
        // nothing is changed here, and the rubber line and the tool stay as the call left them.
        if (PolygonPunktAnfuegen(c, e.x - f, e.y - f, e.x + f, e.y + f, MaterialWahl, polygonart)) {
            PolygonInArbeit = true;
            Werkzeug = W::NeuesPolygon + Z;
            // Draws the first rubber line towards the mouse; the next move erases it at the
            // position stored just below.
            Gummilinie(c, e.x, e.y);
            MausX2 = e.x;
            MausY2 = e.y;
        }
        return true;
    }
    if (w != W::Schieben && w != W::Spiegeln && w != W::Drehen && w != W::NeuerPunkt && w != W::Kreis &&
        w != W::Rechteck)
        return false;
    const Fang g = Gefangen(e.x, e.y);
    switch (w) {
    case W::Schieben:
        Arbeitskopien(static_cast<int>(SelPunkte.size()));
        Werkzeug = W::Schieben + Z;
        for (const char* feld : {"VonY", "NachY"}) SetzeDialogText("TSchieben", feld, Fuenf(g.y));
        for (const char* feld : {"VonZ", "NachZ"}) SetzeDialogText("TSchieben", feld, Fuenf(g.z));
        break;
    case W::Spiegeln:
        Arbeitskopien(static_cast<int>(SelPunkte.size()));
        Werkzeug = W::Spiegeln + Z;
        SetzeDialogText("TSpiegeln", "PktY", ZahlZuTextSprache(3, 1, g.y));
        SetzeDialogText("TSpiegeln", "PktZ", ZahlZuTextSprache(3, 1, g.z));
        SetzeDialogHaken("TSpiegeln", "AchseFrei", true);
        break;
    case W::Drehen:
        Arbeitskopien(static_cast<int>(SelPunkte.size()));
        Werkzeug = W::Drehen + Z;
        SetzeDialogText("TRotieren", "PktY", Fuenf(g.y));
        SetzeDialogText("TRotieren", "PktZ", Fuenf(g.z));
        break;
    // A new point needs no drag: the press fills both fields and applies the dialog at once, and
    // this case itself does not change Werkzeug.
    case W::NeuerPunkt:
        SetzeDialogText("TNeuKnoten", "PktY", Zehn(g.y));
        SetzeDialogText("TNeuKnoten", "PktZ", Zehn(g.z));
        KlickeDialog("TNeuKnoten", "BtnAnwenden");
        break;
    case W::Kreis:
        Werkzeug = W::Kreis + Z;
        SetzeDialogText("TKreisNeu", "Y_Koord", Fuenf(g.y));
        SetzeDialogText("TKreisNeu", "Z_Koord", Fuenf(g.z));
        SetzeDialogText("TKreisNeu", "Radius", "0");
        Arbeitskopien(Kreisecken());
        break;
    case W::Rechteck:
        Werkzeug = W::Rechteck + Z;
        // Both corners start at the click, so until the mouse moves the fields describe a
        // rectangle without extent.
        for (const char* feld : {"Y1_Koord", "Y2_Koord"}) SetzeDialogText("TRechteck", feld, Fuenf(g.y));
        for (const char* feld : {"Z1_Koord", "Z2_Koord"}) SetzeDialogText("TRechteck", feld, Fuenf(g.z));
        Arbeitskopien(4);
        break;
    default: break;
    }
    // Anchor and last position coincide, so the first rubber line that a move erases has no
    // length.
    MausX1 = MausX2 = g.x;
    MausY1 = MausY2 = g.zeile;
    return true;
}

bool DialogwerkzeugBewegt(platform::Canvas& c, const platform::MausEreignis& e)
{
    const int w = Werkzeug;
    const auto& a = Ansicht;
    if (w == W::NeuesPolygon + Z) {
        // The old line is taken off and the new one drawn at raw mouse positions, while the status
        // display gets the snapped coordinates.
        Gummilinie(c, MausX2, MausY2);
        Gummilinie(c, e.x, e.y);
        ZeigeAbsolut(RasterFang(WeltY(a, e.x)), RasterFang(WeltZ(a, e.y)));
        MausX2 = e.x;
        MausY2 = e.y;
        return true;
    }
    if (w != W::Schieben + Z && w != W::Spiegeln + Z && w != W::Drehen + Z && w != W::PunkteSchieben + Z &&
        w != W::Kreis + Z && w != W::Rechteck + Z)
        return false;
    const Fang g = Gefangen(e.x, e.y);
    // While the mouse stays at the same snapped pixel, fields and preview already match, so
    // redrawing would only cause flicker.
    if (g.x == MausX2 && g.zeile == MausY2) return true;
    // Only the anchor's pixel is kept between events. Snapping its world position again removes
    // the error that rounding to whole pixels brought in.
    const double y0 = RasterFang(WeltY(a, MausX1)), z0 = RasterFang(WeltZ(a, MausY1));
    const double dy = g.y - y0, dz = g.z - z0;
    // The rectangle shows its outline alone, so it has no rubber line to erase or draw.
    if (w != W::Rechteck + Z) {
        Gummilinie(c, MausX2, MausY2);
        Gummilinie(c, g.x, g.zeile);
    }
    ZeigeRelativ(dy, dz);
    ZeigeAbsolut(g.y, g.z);
    switch (w) {
    case W::Schieben + Z:
    case W::PunkteSchieben + Z: {
        SetzeDialogText("TSchieben", "NachY", Fuenf(g.y));
        SetzeDialogText("TSchieben", "NachZ", Fuenf(g.z));
        // Tool 8 may be anchored at a point off the grid, where the snapped y0 and z0 would miss
        // its true place. Its preview therefore uses the plain travel from the anchor pixel to the
        // mouse.
        const bool einzeln = w == W::PunkteSchieben + Z;
        const double vy = einzeln ? WeltY(a, e.x) - WeltY(a, MausX1) : dy;
        const double vz = einzeln ? WeltZ(a, e.y) - WeltZ(a, MausY1) : dz;
        if (Dialogzugriff.VerschiebeVorschau) Dialogzugriff.VerschiebeVorschau(c, vy, vz);
        break;
    }
    case W::Spiegeln + Z:
    case W::Drehen + Z: {
        // Without travel there is no direction, and RichtungsWinkel would still answer 3π/2. The
        // break leads on to the update of MausX2 and MausY2.
        if (dy == 0.0 && dz == 0.0) break;
        // The preview takes radians, the field degrees: dy = dz = 1 gives π/4 and is written as
        // 45.
        const double winkel = RichtungsWinkel(dy, dz);
        SetzeDialogText(Transformationsdialog(w), "Winkel", Fuenf(winkel * 180.0 / Pi));
        const auto& vorschau = w == W::Drehen + Z ? Dialogzugriff.RotiereVorschau : Dialogzugriff.SpiegleVorschau;
        if (vorschau) vorschau(c, winkel);
        break;
    }
    case W::Kreis + Z: {
        const double r = std::sqrt(dy * dy + dz * dz);
        SetzeDialogText("TKreisNeu", "Radius", Sieben(r));
        // The dialog may name more corners than there are copies; the smaller number keeps the
        // loop inside PktListe2.
        const int n = std::min(Kreisecken(), PktListe2.Count());
        const double yc = Feld("TKreisNeu", "Y_Koord", y0), zc = Feld("TKreisNeu", "Z_Koord", z0);
        Umriss(c, n);
        // Corner 0 has sine 0 and cosine 1, so it lies at zc + r. With n = 4, corner 1 follows at
        // yc + r, then zc - r and yc - r.
        for (int i = 0; i < n; ++i)
            SetzeKopie(i, yc + r * std::sin(2.0 * Pi * i / n), zc + r * std::cos(2.0 * Pi * i / n));
        Umriss(c, n);
        break;
    }
    case W::Rechteck + Z: {
        SetzeDialogText("TRechteck", "Y2_Koord", Fuenf(g.y));
        SetzeDialogText("TRechteck", "Z2_Koord", Fuenf(g.z));
        const double y1 = Feld("TRechteck", "Y1_Koord", y0), z1 = Feld("TRechteck", "Z1_Koord", z0);
        Umriss(c, 4);
        // The corners run round the outline, with the fixed one first and the dragged one third.
        // Another order would make the lines cross.
        SetzeKopie(0, y1, z1);
        SetzeKopie(1, g.y, z1);
        SetzeKopie(2, g.y, g.z);
        SetzeKopie(3, y1, g.z);
        Umriss(c, 4);
        break;
    }
    default: break;
    }
    MausX2 = g.x;
    MausY2 = g.zeile;
    return true;
}

bool DialogwerkzeugHoch(platform::Canvas& c, const platform::MausEreignis&, bool& beendet)
{
    beendet = false;
    const int w = Werkzeug;
    switch (w) {
    case W::Schieben + Z:
    case W::Spiegeln + Z:
    case W::Drehen + Z:
    case W::PunkteSchieben + Z:
        Gummilinie(c, MausX2, MausY2);
        if (!KlickeDialog(Transformationsdialog(w), "BtnOK")) {
            // Without the dialog the gesture changes nothing.
            SelPunkte = SelPunkteAlt;
            // The single move returns to its first step so that picking can go on; the other tools
            // fall back to selection and its button.
            Werkzeug = w == W::PunkteSchieben + Z ? W::PunkteSchieben : W::Auswahl;
            if (Werkzeug == W::Auswahl && MausHaken.AuswahlKnopf) MausHaken.AuswahlKnopf();
            NeuZeichnen();
        }
        return true;
    case W::Kreis + Z:
    case W::Rechteck + Z: {
        const bool kreis = w == W::Kreis + Z;
        const char* dialog = kreis ? "TKreisNeu" : "TRechteck";
        KlickeDialog(dialog, "BtnOK");
        // The OK handler shows its verdict through Werkzeug: a changed value means the input was
        // accepted, the same value that it was refused.
        if (Werkzeug != w) return true;
        // Not accepted: the preview is erased and the drawing repainted (the message over it may
        // have had it repainted, and then the erasing inverts it anew), and the dialog comes back
        // with what was drawn.
        Umriss(c, kreis ? std::min(Kreisecken(), PktListe2.Count()) : 4);
        if (kreis) Gummilinie(c, MausX2, MausY2);
        // Raised before the dialog is shown again, so that it can find the flag on opening.
        if (kreis) KreisWerte.Wiederkehr = true;
        else RechteckWerte.Wiederkehr = true;
        if (!kreis || !DialogGebaut(dialog)) Werkzeug = W::Auswahl;
        NeuZeichnen();
        Cursor0();
        ZeigeRelativNull();
        ZeigeDialogModal(dialog);
        beendet = true;
        return true;
    }
    default: return false;
    }
}

bool DialogwerkzeugRechts()
{
    switch (Werkzeug) {
    case W::Schieben:
    case W::Spiegeln:
    case W::Drehen: ZeigeDialogModal(Transformationsdialog(Werkzeug)); return true;
    case W::NeuesPolygon:
    case W::NeuesPolygon + Z:
        // The polygon being drawn goes; the tool ends until the dialog starts it again.
        for (int k = GruppenListe.Count() - 1; k >= 0; --k)
            if (&GruppenListe[k] == AktGruppe || (AktGruppe == nullptr && PolygonInArbeit && k == GruppenListe.Count() - 1)) {
                // The polygon is matched by its address or, when AktGruppe is null, as the last
                // entry while PolygonInArbeit is set. Only one is removed, and AktGruppe is
                // cleared next because it would still point at it.
                GruppenListe.Delete(k);
                break;
            }
        AktGruppe = nullptr;
        // The drawing state is reset before the repaint and the modal dialog, so neither meets an
        // unfinished polygon.
        PolygonInArbeit = false;
        Werkzeug = W::Auswahl;
        NeuZeichnen();
        ZeigeDialogModal("TPolyNeu");
        return true;
    case W::NeuerPunkt:
    case W::NeuerPunkt + Z: ZeigeDialogModal("TNeuKnoten"); return true;
    case W::Kreis: ZeigeDialogModal("TKreisNeu"); return true;
    case W::Rechteck: ZeigeDialogModal("TRechteck"); return true;
    default: return false;
    }
}

// The polygon in work is AktGruppe or, when that is null, the last entry of the list. NrPkt counts
// corners from 1, so index n is the last corner.
void PolygonLinienWiederherstellen(platform::Canvas& c)
{
    if (Werkzeug != W::NeuesPolygon + Z || GruppenListe.Leer()) return;
    const TGruppe& g = AktGruppe ? *AktGruppe : GruppenListe[GruppenListe.Count() - 1];
    const int n = g.AnzahlEcken();
    const TPkt* erster = PktListe.Zeiger(g.NrPkt[1]);
    const TPkt* letzter = PktListe.Zeiger(g.NrPkt[static_cast<std::size_t>(n)]);
    if (n < 1 || !erster || !letzter) return;
    c.SetzeStift(platform::Stift{platform::clWhite, 1, platform::StiftStil::Dot, platform::StiftModus::Copy});
    c.Linie(erster->yPix, erster->zPix, letzter->yPix, letzter->zPix);
    // The corner's pixel has changed with the view, so the anchor must follow it. One Gummilinie
    // call is enough, because the repaint has already wiped the old line.
    MausX1 = letzter->yPix;
    MausY1 = letzter->zPix;
    Gummilinie(c, MausX2, MausY2);
}

} // namespace sektra2
