#pragma once

#include <string>

#include "platform/core/Canvas.h"

namespace rahmex {

// The value labels' font: its size in pixels (the measure of the setting ErgebnisSchriftgroesse)
// and whether it is bold.
struct TWertschrift {
    int groesse = 10;
    bool fett = false;
};

// The value labels' font of the settings (ErgebnisSchriftgroesse, SchriftFett): the main window's.
TWertschrift EingestellteWertschrift();

// Rotated text in the pen colour (Winkel in radians, counter-clockwise), written with a
// blank on either side and the first "." shown as ",". V: < 0 baseline, 0 and −2 baseline
// shifted across the text, 1 top; H: 1 right, 0 centre, −1 left. Afterwards the canvas has
// its previous font in the pen colour and the standard alignment (left, top). In the font s.
void TextGedreht(platform::Canvas& c, int x, int y, int v, int h, double winkel, const std::string& text,
                 const TWertschrift& s = EingestellteWertschrift());

// Value label: in the program's stroke font when the setting Strichschrift is 1, else TextGedreht.
void WertTextGedreht(platform::Canvas& c, int x, int y, double winkel, const std::string& text, int v, int h,
                     const TWertschrift& s = EingestellteWertschrift());

// Value label in the stroke font (the pen's colour, width 2 for bold labels).
void StrichschriftText(platform::Canvas& c, int x, int y, double winkel, const std::string& text, int v, int h,
                       const TWertschrift& s = EingestellteWertschrift());

// Axis-parallel rectangle of drawn text on the canvas, edges included.
struct TTextRahmen {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    bool Schneidet(const TTextRahmen& r) const
    {
        return links <= r.rechts && r.links <= rechts && oben <= r.unten && r.oben <= unten;
    }
};

// The rectangle around a text of unturned size g written at (x, y) with the alignment a in a font
// turned by winkel (tenths of a degree); its baseline at the ascent of Arial, 0.81 of its cell.
TTextRahmen TextRahmen(int x, int y, platform::Groesse g, platform::TextAusrichtung a, int winkel);

// The rectangle WertTextGedreht covers with the same arguments (for a rotated text the
// rectangle around it). The canvas is left as it was.
TTextRahmen WertTextRahmen(platform::Canvas& c, int x, int y, double winkel, const std::string& text, int v, int h,
                           const TWertschrift& s = EingestellteWertschrift());

// WertTextRahmen of many labels in the font s on one canvas, which keeps the labels' font while
// it lives.
class TWertTextMass {
public:
    explicit TWertTextMass(platform::Canvas& c, const TWertschrift& s = EingestellteWertschrift());
    ~TWertTextMass();
    TWertTextMass(const TWertTextMass&) = delete;
    TWertTextMass& operator=(const TWertTextMass&) = delete;

    TTextRahmen Rahmen(int x, int y, double winkel, const std::string& text, int v, int h) const;

private:
    platform::Canvas& c_;
    TWertschrift wertschrift_;
    platform::Schrift vorher_;
    bool strich_;
};

// Text that stays readable over lines: a white halo and white ground, then the text in farbe.
void TextHinterlegt(platform::Canvas& c, int x, int y, const std::string& text, platform::Farbe farbe);

// Text at (x, y) as the system writes it: on a solid brush the text stands on the brush's
// colour, on a clear brush the background shows through.
void BuerstenText(platform::Canvas& c, int x, int y, const std::string& text);

// Point size of a font whose character cell is `zellPixel` high on a surface of `dpi`.
int SchriftgroesseAusZelle(int zellPixel, int dpi);

} // namespace rahmex
