#include "rahmex/output/GrafikDruck.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Picture.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/Seitenbild.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/QuerschnittLegende.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Textblock.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

std::string DateiTeil(const std::string& pfad)
{
    const auto p = pfad.find_last_of("/\\");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

// The page's smallest own text (the version line of the header), points: nothing on the page is
// smaller, the value labels are as large.
constexpr int kleinsteSchrift = 6;
// The footer's text, points: the legends over the drawing are no smaller.
constexpr int fussSchrift = 8;

// Pixels of the page's picture of the view per inch of paper: 96, as the screen's texts are
// measured, so that every text prints at its size in points whatever the window's and the page's
// size; fewer where the drawing's font would print its smallest text (the edge rulers' numbers,
// in a cell 1.4 times the font size) below the page's smallest.
double Bildaufloesung()
{
    const int s = std::max(1, IntEinstellungen[EinstPos::Schriftgroesse]);
    const int lineal = SchriftgroesseAusZelle(platform::TruncPix(1.4 * s), 96);
    return 96.0 * std::min(1.0, static_cast<double>(std::min(s, lineal)) / kleinsteSchrift);
}

// The view the page prints in its picture of breite × hoehe pixels, handed to the drawing (the
// main window's view and its pixel positions stay): a view that follows the model is the model
// fitted anew into the picture with the labels' room in their size on the page; a chosen view is
// the part of the main window's view (PW × PH) the frame bars mark (fitted to the page the whole
// view and around it the graphic's proportions, Druckbild), taken whole into the picture about
// its centre at the scale that fits it.
TAusschnitt Seitenansicht(const Drucklayout& l, int breite, int hoehe, int PW, int PH, int markengroesse)
{
    TAusschnitt v = Ausschnitt;
    if (AusschnittFest == 0) {
        // What is drawn beside the nodes measured in the page's view and labels' size.
        PasseSeitenansichtEin(v, 0, 0, breite, hoehe, markengroesse);
        return v;
    }
    const Rechteck teil = Druckbild(l, PW, PH);
    if (!v.Gueltig() || teil.breite <= 0 || teil.hoehe <= 0) return v;
    const int ox = l.anSeite ? (teil.breite - PW) / 2 : 0, oy = l.anSeite ? (teil.hoehe - PH) / 2 : 0;
    TAusschnitt seite = v;
    seite.AusschnittXMin = v.RealX(-ox);
    seite.AusschnittXMax = v.RealX(teil.breite - ox);
    seite.AusschnittYMin = v.RealY(teil.hoehe - oy);
    seite.AusschnittYMax = v.RealY(-oy);
    if (!PasseFensterEin(seite, 0, 0, breite, hoehe, true)) return v;
    return seite;
}

// Takes the box of every text written on it, measured as the page writes it.
class TextKaesten : public TSeitenbild {
public:
    explicit TextKaesten(const tavolo::Textmass& mass) : TSeitenbild(0, 0, mass) {}

    void SetzeTextAusrichtung(platform::TextAusrichtung a) override { ausrichtung_ = a; }
    void Text(int x, int y, std::string_view text) override
    {
        if (text.find_first_not_of(' ') == std::string_view::npos) return;
        kaesten.push_back(TextRahmen(x, y, TextGroesse(text), ausrichtung_, AktSchrift().winkel));
    }

    std::vector<TTextRahmen> kaesten;

private:
    platform::TextAusrichtung ausrichtung_;
};

} // namespace

void DruckKopf(platform::Canvas& c, const Drucklayout& l, int seiteB, int seiteH, const GrafikDruckTexte& t)
{
    const int L = l.links, T = l.oben, W = l.breite, H = l.hoehe, a = l.grundmass, d = a / 8;
    const int yh = static_cast<int>(5.2 * a + T), yf = static_cast<int>(T + H - 3.5 * a);
    platform::Stift stift{platform::clWhite, l.strichbreite};
    c.SetzeStift(stift);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    c.Rechteck(0, 0, seiteB, yh + d);
    c.Rechteck(0, 0, L, seiteH);
    c.Rechteck(0, yf, seiteB, seiteH);
    c.Rechteck(L + W, 0, seiteB, seiteH);
    stift.farbe = platform::clBlack;
    c.SetzeStift(stift);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    c.Rechteck(L, T, L + W, T + H);
    c.Rechteck(L - d, T - d, L + W + d, T + H + d);
    for (int y : {yh, yh + d, yf, yf + d}) c.Linie(L, y, L + W, y);

    c.SetzeTextHintergrund(false, platform::clWhite);
    c.SetzeTextAusrichtung({});
    platform::Schrift s;
    s.name = "Arial";
    auto schrift = [&](int groesse, bool fett) {
        s.groesse = groesse;
        s.fett = fett;
        c.SetzeSchrift(s);
    };
    const std::string D = SprachText("Datum :  ", "Date :  ") + t.datum;
    const std::string pos = "Pos: _____";
    const std::string S = SprachText("Seite: ", "Page: ") + std::to_string(l.seitenNr);
    schrift(7, false);
    const int w1 = c.TextGroesse(D).cx + a;
    schrift(10, false);
    const int b = std::max({w1, c.TextGroesse(pos).cx + 2 * a, c.TextGroesse(S).cx + 2 * a});
    c.Linie(L + W - b, T, L + W - b, yh);
    // "Pos: _____" high enough that its underscores keep clear of the page number's capitals,
    // the line below the page number under its descenders, above the date.
    c.Text(L + W - b + a, T + d, pos);
    c.Text(L + W - b + a, T + 2 * a, S);
    const int yLinie = std::max(T + 4 * a - a / 4, std::min(T + 2 * a + c.TextGroesse(S).cy, T + 4 * a));
    c.Linie(L + W - b, yLinie, L + W, yLinie);
    schrift(7, false);
    c.Text(L + W - b + (b - c.TextGroesse(D).cx) / 2, T + 4 * a, D);
    schrift(14, true);
    c.Text(L + a / 4, T, "Rahmex");
    const int p = c.TextGroesse("Rahmex").cx;
    schrift(kleinsteSchrift, false);
    // One base unit of space after the program name.
    c.Text(L + a / 4 + p + a, T + d, t.version);

    schrift(fussSchrift, false);
    const int y1 = T + H - 3 * a;
    auto rechts = [&](const std::string& text, int y) {
        if (!text.empty()) c.Text(L + W - c.TextGroesse(text).cx - a / 2, y, text);
    };
    if (ErgebnisAnzeige < 1) {
        rechts(FusszeileLastfaelle(), y1);
    } else {
        c.Text(L + a / 2, y1,
               FusszeileErgebnis(ErgebnisAnzeige, t.beschriftung, ErgebnisMin, ErgebnisMax,
                                 IntEinstellungen[67], AuflagerSummenText));
        rechts(BelastungsTitel, y1);
    }
    const int y2 = T + H - a - a / 2;
    c.Text(L + a / 2, y2, SprachText("Datei: ", "File :") + DateiTeil(SystemDateiName));
    rechts(SystemBezeichnung, y2);
}

void DruckeLegenden(platform::Canvas& c, int breite, int hoehe, int ausgelassen, int schriftgroesse)
{
    platform::Schrift s;
    s.name = "Arial";
    s.groesse = schriftgroesse > 0 ? schriftgroesse : IntEinstellungen[EinstPos::Schriftgroesse];
    c.SetzeSchrift(s);
    c.SetzeTextAusrichtung({});
    c.SetzeTextHintergrund(false, platform::clWhite);
    ZeichneQuerschnittLegende(c, 0, 0, breite, hoehe);
    if (ErgebnisAnzeige <= 0) return;
    s.farbe = platform::clBlue;
    c.SetzeSchrift(s);
    // Bottom up, right-aligned: the combination label, then the labels left out.
    int y = hoehe;
    for (const std::string& zeile : {LFKombiTitel, AusgelasseneWerteText(ausgelassen)}) {
        if (zeile.empty()) continue;
        const auto gr = c.TextGroesse(zeile);
        y -= y == hoehe ? (3 * gr.cy) / 2 : gr.cy;
        c.Text(breite - gr.cx - gr.cy / 2, y, zeile);
    }
}

int Markengroesse(double faktor)
{
    // The labels' font in a cell of 1.5 times their size at 96 pixels per inch, printed at faktor.
    int groesse = 1;
    while (groesse < 200 && SchriftgroesseAusZelle(platform::TruncPix(1.5 * groesse), 96) * faktor < kleinsteSchrift)
        ++groesse;
    return groesse;
}

std::vector<TTextRahmen> LegendenRahmen(int breite, int hoehe, int schriftgroesse, const tavolo::Textmass& mass)
{
    TextKaesten k(mass);
    DruckeLegenden(k, breite, hoehe, 99999, schriftgroesse);
    return k.kaesten;
}

TMarkenbilanz DruckeGrafikSeite(platform::Canvas& c, const Drucklayout& l, int seiteB, int seiteH, int PW, int PH,
                                const GrafikDruckTexte& t, const BildAbspielen& abspielen,
                                const tavolo::Textmass& mass)
{
    const Rechteck g = Grafikrechteck(l);
    // The picture of the graphic at `aufloesung` pixels per inch of paper, played at skala.
    const double aufloesung = Bildaufloesung(), skala = std::max(c.PixelProZoll(), 1) / aufloesung;
    const int B = platform::TruncPix(g.breite / skala), H = platform::TruncPix(g.hoehe / skala);
    TMarkenbilanz bilanz;
    if (B > 0 && H > 0) {
        // Its texts print at 96 / aufloesung of their size.
        const double faktor = 96.0 / aufloesung;
        const int markengroesse = Markengroesse(faktor);
        const int legende = std::max(IntEinstellungen[EinstPos::Schriftgroesse],
                                     static_cast<int>(std::ceil(fussSchrift / faktor)));
        // No value goes under the legends.
        const std::vector<TTextRahmen> frei = LegendenRahmen(B, H, legende, mass);
        TSeitenbild bild(B, H, mass);
        const TAusschnitt ansicht = Seitenansicht(l, B, H, PW, PH, markengroesse);
        bilanz = ZeichneSystem(bild, 0, 0, B, H, frei, {&ansicht, markengroesse, true});
        DruckeLegenden(bild, B, H, bilanz.ausgelassen, legende);
        if (abspielen) abspielen(bild, c, skala, g.links, g.oben);
        else bild.Abspielen(c, skala, g.links, g.oben);
    }
    DruckKopf(c, l, seiteB, seiteH, t);
    return bilanz;
}

} // namespace rahmex
