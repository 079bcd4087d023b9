/*
 * Holds the one shared set of drawing parameters, fills it with standard colours, line widths and
 * sizes, and prepares a drawing area by painting its ground and setting the font.
 */
#include "rahmex/shell/Zeichenparameter.h"

#include "rahmex/model/Globals.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex {

TZeichenparameter Zeichenparameter;

void SetzeStandardFarben()
{
    using platform::RGB;
    TZeichenparameter& z = Zeichenparameter;
    z.KnotenFarbe = RGB(0, 0, 0);
    z.LagerFarbe = RGB(128, 0, 128);
    z.StabFarbe = RGB(128, 128, 128);
    z.FaserFarbe = RGB(0, 0, 0);
    z.DiagrammFarbe1 = RGB(128, 0, 0);
    z.DiagrammFarbe2 = RGB(128, 0, 0);
    z.KnotenStrichstaerke = 2;
    z.LagerStrichstaerke = 1;
    z.EinzellastStrichstaerke = 2;
    z.LinienlastStrichstaerke = 1;
    z.KnotenkraftStrichstaerke = 2;
    z.KnotenwegStrichstaerke = 2;
    z.VordehnungStrichstaerke = 1;
    z.StabStrichstaerke = 3;
    z.FaserStrichstaerke = 1;
    z.DiagrammStrichstaerke = 1;
    z.KreuzGroesse = 5;
    z.Hintergrundfarbe = RGB(255, 255, 255);
    for (int k = 0; k < 15; ++k) {
        // These four kinds start with 0 pixels, the others with 50.
        const bool ohne = k == Diagrammart::Ausnutzung || k == Diagrammart::Bettung ||
                          k == Diagrammart::Bewehrung || k == Diagrammart::Auflagerkraft;
        z.DiagrammPixel[static_cast<std::size_t>(k)] = ohne ? 0 : 50;
    }
    z.VerformungsFaktor = 100.0;
    // These two lie outside the parameter set, so setting the standard colours also resets them.
    ErgebnisAnzeige = 0;
    LastenAnzeigen = true;
}

void InitZeichenflaeche(platform::Canvas& c, int links, int oben, int rechts, int unten)
{
    const platform::Farbe f = Zeichenparameter.Hintergrundfarbe;
    // Starting from the current pen changes its colour alone, so the rectangle's edge blends with
    // its ground. The pen keeps that colour afterwards: lines drawn next need their own.
    platform::Stift s = c.AktStift();
    s.farbe = f;
    c.SetzeStift(s);
    c.SetzeBuerste({f, platform::BuersteStil::Solid});
    c.Rechteck(links, oben, rechts, unten);
    platform::Schrift schrift = c.AktSchrift();
    schrift.name = "Arial";
    schrift.groesse = IntEinstellungen[EinstPos::Schriftgroesse];
    c.SetzeSchrift(schrift);
}

} // namespace rahmex
