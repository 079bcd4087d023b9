/*
 * Turns mouse presses, moves and releases on the drawing into new points, polygons, circles and
 * rectangles, branching on Werkzeug. For a circle or rectangle the press stores the snapped start
 * as text in the tool's value record and enters the second step; moves in that step rewrite the
 * record and redraw a rubber band through the points of PktListe2; the release applies the record
 * or, if the tool is then still in its second step, asks for the dialog. A handler returns false
 * for an event it leaves to others.
 */
#include "sektra2/editor/Dialogwerte.h"

#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Auswahl.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Polygondialoge.h"
#include "sektra2/engine/HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>

namespace sektra2 {

SchiebenEingabe SchiebenWerte;
RotierenEingabe RotierenWerte;
SpiegelnEingabe SpiegelnWerte;
NeuKnotenEingabe NeuKnotenWerte;
RechteckEingabe RechteckWerte;
KreisEingabe KreisWerte;
DialogAnbindung DialogHaken;

namespace {

namespace W = Werkzeuge;
// Added to a tool's number while its drawing is under way; it has to be a constant because the
// sums serve as case labels.
constexpr int Z = Werkzeuge::ZweiterSchritt;

std::string Fuenf(double x) { return ZahlZuText(5, 1, x); }

// NotMerge gives NOT (pen OR screen), which with a black pen is NOT screen. Drawing the same line
// a second time therefore restores the picture, and the rubber band can be erased without a
// repaint.
void Invertiert(platform::Canvas& c)
{
    c.SetzeStift(platform::Stift{platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::NotMerge});
    c.SetzeBuerste(platform::Buerste{platform::clWhite, platform::BuersteStil::Clear});
}

// Sets fixed defaults; the pen and brush in use before Invertiert are not brought back.
void Normal(platform::Canvas& c)
{
    c.SetzeStift(platform::Stift{platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::Copy});
    c.SetzeBuerste(platform::Buerste{platform::clWhite, platform::BuersteStil::Solid});
}

// Closed outline through the working copies (the rubber band of the circle and rectangle).
void Umriss(platform::Canvas& c)
{
    if (PktListe2.Count() < 2) return;
    std::vector<platform::Punkt> p;
    for (const auto& k : PktListe2) p.push_back({k->yPix, k->zPix});
    p.push_back(p.front());
    Invertiert(c);
    c.Polylinie(p);
    Normal(c);
}

void SetzeHilfspunkte(const std::vector<YZ>& ecken)
{
    for (int i = 0; i < PktListe2.Count() && i < static_cast<int>(ecken.size()); ++i) {
        TPkt& k = PktListe2[i];
        k.yReal = ecken[static_cast<std::size_t>(i)].y;
        k.zReal = ecken[static_cast<std::size_t>(i)].z;
        k.yPix = PixelY(Ansicht, k.yReal);
        k.zPix = PixelZ(Ansicht, k.zReal);
    }
}

// Parks the band's points outside the drawing, because the first move starts by inverting the
// outline at its old place, where nothing must show yet.
void AusserhalbSetzen(int anzahl)
{
    ErzeugeHilfspunkte(anzahl);
    for (auto& k : PktListe2) {
        k->yPix = -10;
        k->zPix = -10;
    }
}

double FangY(int x) { return RasterFang(WeltY(Ansicht, x)); }
double FangZ(int y) { return RasterFang(WeltZ(Ansicht, y)); }

void Zeige(const char* name)
{
    if (DialogHaken.Zeige) DialogHaken.Zeige(name);
}

// The corner count for the band, fraction cut off: "16.7" gives 16. Below 3, above MaxEcken or not
// a number gives 3, so there is always an outline to draw.
int KreisAnzahl()
{
    const double n = std::trunc(TextZuZahl(KreisWerte.AnzPkt));
    return n >= 3 && n <= MaxEcken ? static_cast<int>(n) : 3;
}

} // namespace

bool EingabeMausRunter(platform::Canvas& c, const platform::MausEreignis& e)
{
    if (e.knopf != platform::MausKnopf::Links) {
        if (e.knopf == platform::MausKnopf::Rechts && Werkzeug == W::NeuerPunkt) {
            Zeige("TNeuKnoten");
            return true;
        }
        return false;
    }
    const int f = Fangradius;
    switch (Werkzeug) {
    case W::NeuesPolygon:
    case W::NeuesPolygon + Z:
        // The catch box reaches Fangradius pixels to each side of the cursor. A corner that is not
        // taken leaves the tool's step unchanged.
        if (PolygonPunktAnfuegen(c, e.x - f, e.y - f, e.x + f, e.y + f, PolyNeuMatNr, PolyNeuQuerschnitt)) {
            Werkzeug = W::NeuesPolygon + Z;
            MausX2 = e.x;
            MausY2 = e.y;
        }
        return true;
    case W::NeuerPunkt:
        NeuKnotenWerte.PktY = ZahlZuText10Exp(FangY(e.x));
        NeuKnotenWerte.PktZ = ZahlZuText10Exp(FangZ(e.y));
        NeuKnotenAnwenden(NeuKnotenWerte);
        return true;
    case W::Kreis: {
        Werkzeug = W::Kreis + Z;
        KreisWerte.Y = Fuenf(FangY(e.x));
        KreisWerte.Z = Fuenf(FangZ(e.y));
        KreisWerte.Radius = "0";
        AusserhalbSetzen(KreisAnzahl());
        break;
    }
    case W::Rechteck:
        Werkzeug = W::Rechteck + Z;
        RechteckWerte.Y1 = RechteckWerte.Y2 = Fuenf(FangY(e.x));
        RechteckWerte.Z1 = RechteckWerte.Z2 = Fuenf(FangZ(e.y));
        AusserhalbSetzen(4);
        break;
    default: return false;
    }
    // Reached by circle and rectangle only. The start is the snapped point turned back into
    // pixels, not the cursor position.
    MausX1 = MausX2 = PixelY(Ansicht, FangY(e.x));
    MausY1 = MausY2 = PixelZ(Ansicht, FangZ(e.y));
    return true;
}

bool EingabeMausBewegt(platform::Canvas& c, const platform::MausEreignis& e)
{
    switch (Werkzeug) {
    case W::NeuesPolygon + Z:
        // The first line inverts the old band away, the second draws the new one; MausX2 and
        // MausY2 must then keep its end for the next move.
        Invertiert(c);
        c.Linie(MausX1, MausY1, MausX2, MausY2);
        c.Linie(MausX1, MausY1, e.x, e.y);
        Normal(c);
        MausX2 = e.x;
        MausY2 = e.y;
        return true;
    case W::Kreis + Z: {
        // The centre is read back from its text, so the radius fits the stored value: centre (0,
        // 0) and cursor at (3, 4) give 5.
        const double dy = FangY(e.x) - TextZuZahl(KreisWerte.Y), dz = FangZ(e.y) - TextZuZahl(KreisWerte.Z);
        const double r = std::sqrt(dy * dy + dz * dz);
        KreisWerte.Radius = ZahlZuText(7, 1, r);
        // Must run before SetzeHilfspunkte, since it erases by redrawing the old pixels still held
        // in PktListe2.
        Umriss(c);
        std::vector<YZ> ecken;
        const int n = PktListe2.Count();
        for (int i = 0; i < n; ++i) {
            const double t = 2.0 * 3.14159265358979323846 * i / n;
            ecken.push_back({TextZuZahl(KreisWerte.Y) + r * std::sin(t), TextZuZahl(KreisWerte.Z) + r * std::cos(t)});
        }
        SetzeHilfspunkte(ecken);
        Umriss(c);
        return true;
    }
    case W::Rechteck + Z:
        RechteckWerte.Y2 = Fuenf(FangY(e.x));
        RechteckWerte.Z2 = Fuenf(FangZ(e.y));
        Umriss(c);
        SetzeHilfspunkte(RechteckEcken(TextZuZahl(RechteckWerte.Y1), TextZuZahl(RechteckWerte.Z1),
                                       TextZuZahl(RechteckWerte.Y2), TextZuZahl(RechteckWerte.Z2)));
        Umriss(c);
        return true;
    default: return false;
    }
}

bool EingabeMausHoch(platform::Canvas& c, const platform::MausEreignis& e)
{
    (void)e;
    switch (Werkzeug) {
    case W::NeuesPolygon:
    case W::NeuesPolygon + Z:
    case W::NeuerPunkt: return true;
    case W::Kreis + Z:
        // Set only around the call, so that a later start from the dialog does not count as one
        // from the mouse.
        KreisWerte.VonMaus = true;
        KreisAnwenden(KreisWerte);
        KreisWerte.VonMaus = false;
        // Still in the second step means nothing was made: the band is erased, the selection tool
        // set and the dialog requested.
        if (Werkzeug == W::Kreis + Z) {
            Umriss(c);
            Werkzeug = W::Auswahl;
            if (MausHaken.Cursor) MausHaken.Cursor(0);
            Zeige("TKreisNeu");
        }
        return true;
    case W::Rechteck + Z:
        RechteckWerte.VonMaus = true;
        RechteckAnwenden(RechteckWerte);
        RechteckWerte.VonMaus = false;
        if (Werkzeug == W::Rechteck + Z) {
            Umriss(c);
            Werkzeug = W::Auswahl;
            if (MausHaken.Cursor) MausHaken.Cursor(0);
            Zeige("TRechteck");
        }
        return true;
    default: return false;
    }
}

} // namespace sektra2
