#include "rahmex/shell/AusschnittBefehle.h"

#include <algorithm>

#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/Bildschirmkoordinaten.h"
#include "rahmex/shell/FreieFlaeche.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex {

namespace {

void ZeigeAusschnitt()
{
    if (THauptAnsicht* h = HauptAnsicht()) h->StatusText(2, AusschnittText(Ausschnitt));
}

// Each side the larger of both.
TPixelRand Umfassend(const TPixelRand& a, const TPixelRand& b)
{
    return {std::max(a.links, b.links), std::max(a.oben, b.oben), std::max(a.rechts, b.rechts),
            std::max(a.unten, b.unten)};
}

// The window of the model's extent (nodes and shown annotations, −5 … 5 m for an empty model)
// fitted into the rectangle, with the extent in `a`, the rest as in `von`; false where the
// rectangle has no area.
bool ModellAusschnitt(TAusschnitt& probe, TAusdehnung& a, const TAusschnitt& von, int links, int oben, int rechts,
                      int unten)
{
    if (!ModellAusdehnung(KnotenListe, BeschriftungsListe, IntEinstellungen[EinstPos::BeschriftungenSichtbar] == 1, a))
        a = {-5.0, 5.0, -5.0, 5.0};
    probe = von;
    probe.AusschnittXMin = a.XMin;
    probe.AusschnittXMax = a.XMax;
    probe.AusschnittYMin = a.YMin;
    probe.AusschnittYMax = a.YMax;
    return PasseFensterEin(probe, links, oben, rechts, unten, AusschnittFest != 0);
}

} // namespace

void SetzeAusschnitt(int links, int oben, int rechts, int unten)
{
    if (!PasseFensterEin(Ausschnitt, links, oben, rechts, unten, AusschnittFest != 0)) return;
    ZeigeAusschnitt();
    BerechneBildschirmKoordinaten();
    BerechneRasterweite();
}

namespace {

// PasseGesamtsystemEin on `ansicht` measured as `kontext` draws it: the main window's view with its
// stored pixel positions computed for every view tried, a view of its own with nothing stored.
bool PasseEin(TAusschnitt& ansicht, int links, int oben, int rechts, int unten, bool nebenFenstern,
              const TZeichenkontext& kontext)
{
    auto positionen = [&] {
        if (!kontext.EigeneAnsicht()) BerechneBildschirmKoordinaten(ansicht);
    };
    // The window stays as it was when the rectangle has no area; a later resize fits again.
    TAusdehnung a;
    TAusschnitt probe;
    if (!ModellAusschnitt(probe, a, ansicht, links, oben, rechts, unten)) return false;
    ansicht = probe;
    positionen();
    if (AusschnittFest == 0) {
        // Loads, diagrams and their values have their size in pixels: fit again with room for
        // what reaches beyond the nodes, first without the values, then, at the scale that gives,
        // with the room of every value where that leaves the model room; all of it where the
        // program's own windows (and the text block and legend beside them) leave the drawing
        // area free, else in the whole area.
        THauptAnsicht* h = HauptAnsicht();
        std::vector<TPixelFlaeche> verdeckt = h && nebenFenstern ? h->VerdeckteFlaechen() : std::vector<TPixelFlaeche>{};
        // Only the part of the area on the screen is seen (no pixels: all of it).
        TPixelFlaeche sichtbar = h && nebenFenstern ? h->SichtbarerTeil() : TPixelFlaeche{};
        if (sichtbar == TPixelFlaeche{0, 0, rechts - links, unten - oben}) sichtbar = {};
        // Beside windows the model keeps clear of the text block and the legend as well.
        if (!verdeckt.empty())
            for (const TTextRahmen& r : Ueberlagerungen(links, oben, rechts, unten))
                verdeckt.push_back({r.links - links, r.oben - oben, r.rechts + 1 - links, r.unten + 1 - oben});
        const int breite = rechts - links, hoehe = unten - oben;
        auto setze = [&](auto einpassen) {
            probe.AusschnittXMin = a.XMin;
            probe.AusschnittXMax = a.XMax;
            probe.AusschnittYMin = a.YMin;
            probe.AusschnittYMax = a.YMax;
            if (!einpassen()) return false;
            ansicht = probe;
            positionen();
            return true;
        };
        auto frei = [&](const TPixelRand& r) {
            return setze([&] { return !verdeckt.empty() && PasseFensterEinFrei(probe, breite, hoehe, verdeckt, r, sichtbar); });
        };
        auto ganz = [&](const TPixelRand& r) {
            return setze([&] {
                return (!sichtbar.Leer() && PasseFensterEinInFlaeche(probe, breite, hoehe, sichtbar, r, sichtbar)) ||
                       PasseFensterEinMitRand(probe, links, oben, rechts, unten, r);
            });
        };
        const TPixelRand rand = ZeichnungsUeberstand(false, kontext);
        const bool imFreien = frei(rand);
        if (!imFreien && rand != TPixelRand{}) ganz(rand);
        if (RandPasst(rand, breite, hoehe)) {
            const TPixelRand mehr = Umfassend(rand, ZeichnungsUeberstand(true, kontext));
            if (mehr != rand && RandPasst(mehr, breite, hoehe)) {
                if (imFreien)
                    frei(mehr);
                else
                    ganz(mehr);
            }
        }
    }
    return true;
}

} // namespace

bool PasseGesamtsystemEin(TAusschnitt& ansicht, int links, int oben, int rechts, int unten, bool nebenFenstern)
{
    return PasseEin(ansicht, links, oben, rechts, unten, nebenFenstern, {});
}

bool PasseSeitenansichtEin(TAusschnitt& ansicht, int links, int oben, int rechts, int unten, int markengroesse)
{
    return PasseEin(ansicht, links, oben, rechts, unten, false, {&ansicht, markengroesse, true});
}

void ZoomeGesamtsystem(int links, int oben, int rechts, int unten, bool nebenFenstern)
{
    if (!PasseGesamtsystemEin(Ausschnitt, links, oben, rechts, unten, nebenFenstern)) return;
    ZeigeAusschnitt();
    BerechneRasterweite();
}

double ModellMeterProPixel()
{
    const THauptAnsicht* h = HauptAnsicht();
    if (AusschnittFest != 0 || !h) return Ausschnitt.MeterProPixelX;
    TAusdehnung a;
    TAusschnitt probe;
    if (!ModellAusschnitt(probe, a, Ausschnitt, 0, 0, h->PaintBreite(), h->PaintHoehe())) return Ausschnitt.MeterProPixelX;
    return probe.MeterProPixelX;
}

void ZoomeMitFaktor(platform::Canvas& c, int links, int oben, double faktor, int rechts, int unten)
{
    if (!SkaliereFenster(Ausschnitt, faktor)) return;
    ZeigeAusschnitt();
    BerechneBildschirmKoordinaten();
    BerechneRasterweite();
    ZeichneHauptansicht(c, links, oben, rechts, unten);
}

void ZeichneImFolgendenAusschnitt()
{
    THauptAnsicht* h = HauptAnsicht();
    if (!h) return;
    if (AusschnittFest == 0) ZoomeGesamtsystem(0, 0, h->PaintBreite(), h->PaintHoehe());
    h->ZeichneNeu();
}

void PasseAusschnittAn(int links, int oben, int rechts, int unten)
{
    if (!Ausschnitt.Gueltig()) {
        // Never fitted yet (the window had no area so far): fit instead.
        ZoomeGesamtsystem(links, oben, rechts, unten);
        return;
    }
    if (!BehalteMassstab(Ausschnitt, links, oben, rechts, unten)) return;
    ZeigeAusschnitt();
    BerechneBildschirmKoordinaten();
}

void BerechneBildschirmKoordinaten()
{
    if (!Ausschnitt.Gueltig()) return;
    BerechneBildschirmKoordinaten(Ausschnitt);
}

void BerechneRasterweite()
{
    Ausschnitt.Rasterweite = Rasterweite(Ausschnitt, IntEinstellungen[EinstPos::RasterMinAbstand],
                                         RealEinstellungen[EinstPos::Rastergroesse]);
}

double RundeAufRaster(double x)
{
    return RundeAufRaster(x, Ausschnitt.Rasterweite, IntEinstellungen[EinstPos::RasterAktiv] == 1);
}

} // namespace rahmex
