/*
 * Turns the text entries for the graphic print into a page layout in printer pixels, derives the
 * rectangles of the graphic and of the printed view from it, and builds footer and information
 * lines. PruefeDrucklayout calculates in centimetres and converts to pixels only once the entries
 * have passed its checks. Grafikrechteck takes the space between header and footer from that
 * layout, and Druckbild brings its proportions to the window of PW × PH pixels.
 */
#include "rahmex/output/GrafikDrucklayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

DrucklayoutErgebnis PruefeDrucklayout(const GrafikDruckEinstellungen& e, const DruckerGeometrie& g)
{
    const double Wc = g.breiteCm, Hc = g.hoeheCm;
    double w = 0, h = 0, links = 0, oben = 0;
    std::string meldung;
    if (e.anSeite) {
        // The entered margin counts less 0.5 cm on every side: 2 cm gives r = 1.5, and a width of
        // 20 cm leaves w = 20 − 3 = 17.
        const double r = TextZuZahl(e.rand) - 0.5;
        w = Wc - 2 * r;
        h = Hc - 2 * r;
        links = oben = r;
        if (r < 0) meldung = SprachText("Der Rand muß größer als 0,5 cm sein !", "Margin must be bigger then 0.5 cm !");
        if (w < 0 || h < 0) meldung = SprachText("Der Rand wurde zu groß gewählt !", "Margin to big !");
    } else {
        w = TextZuZahl(e.grX);
        h = TextZuZahl(e.grY);
        // The checks go on after a failure and each overwrites meldung, so the last one that fails
        // is reported. A graphic too wide for the paper that also has a valid distance from the
        // left ends with the message about the left margin.
        if (w <= 0 || h <= 0)
            meldung = SprachText("Die Abmessungen der Graphik sind zu klein", "Dimensions of graphic to small");
        if (Wc < w || Hc < h)
            meldung = SprachText("Die Grafik passt in der von Ihnen\r\ngewählten Größe nicht auf das Papier !",
                                 "Graphic to large for the chosen paper size !");
        if (e.vonLinks) {
            links = TextZuZahl(e.abstandX) - 0.5;
            if (links < 0) meldung = SprachText("Der Rand von links wurde zu klein gewählt !", "Margin left to small !");
            if (Wc < w + links) meldung = SprachText("Der Rand von links wurde zu groß gewählt !", "Margin left to big !");
        } else {
            // Centred, the distance needs no check of its own: a w above Wc has already set a
            // message.
            links = (Wc - w) / 2;
        }
        if (e.vonOben) {
            oben = TextZuZahl(e.abstandY) - 0.5;
            if (oben < 0) meldung = SprachText("Der Rand von oben wurde zu klein gewählt !", "Margin top to small !");
            if (Hc < h + oben) meldung = SprachText("Der Rand von oben wurde zu groß gewählt !", "Margin top to big !");
        } else {
            oben = (Hc - h) / 2;
        }
    }
    // The area is tested here because the next line divides by it; in that case the layout can be
    // missing while the message is empty.
    if (!meldung.empty() || Wc <= 0 || Hc <= 0) return {std::nullopt, meldung};
    const double sx = g.breitePixel / Wc, sy = g.hoehePixel / Hc;
    Drucklayout l;
    l.grundmass = g.grundmass;
    l.links = static_cast<int>(std::trunc(links * sx));
    l.oben = static_cast<int>(std::trunc(oben * sy));
    l.breite = static_cast<int>(std::trunc(w * sx));
    l.hoehe = static_cast<int>(std::trunc(h * sy));
    // sx is pixels per centimetre, so the line is about 0.2 mm wide but at least 2 pixels: at 600
    // dpi sx is about 236, which gives 5.
    l.strichbreite = std::max(2, static_cast<int>(std::lround(sx / 50)));
    l.seitenNr = e.seitenNr;
    l.anSeite = e.anSeite;
    return {l, {}};
}

std::array<Rechteck, 4> Druckrahmenbalken(const Drucklayout& l, int PW, int PH, bool folgt)
{
    const int a = l.grundmass;
    // 8.825 base units go to header and footer, the sum of 5.2, 1/8 and 3.5 in Grafikrechteck;
    // with a = 40 that is 353 pixels.
    const double gh = l.hoehe - std::trunc(8.825 * a), gw = l.breite;
    if (gh <= 0 || gw <= 0 || PW <= 0 || PH <= 0) return {};
    if (l.anSeite || folgt) return {Rechteck{0, 0, 3, PH}, Rechteck{0, 0, PW, 3}, Rechteck{PW - 3, 0, 3, PH}, Rechteck{0, PH - 3, PW, 3}};
    // The direction with the smaller ratio limits the marked part. A square graphic in a window of
    // 800 × 400 keeps the full height and gets fw = 400.
    if (gh / PH >= gw / PW) {
        const int fw = static_cast<int>(std::trunc(gw / gh * PH));
        return {Rechteck{0, 0, 3, PH}, Rechteck{0, 0, fw, 3}, Rechteck{fw, 0, 3, PH}, Rechteck{0, PH - 3, fw, 3}};
    }
    const int fh = static_cast<int>(std::trunc(gh / gw * PW));
    return {Rechteck{0, 0, 3, fh}, Rechteck{0, 0, PW, 3}, Rechteck{PW - 3, 0, 3, fh}, Rechteck{0, fh - 3, PW, 3}};
}

Rechteck Grafikrechteck(const Drucklayout& l)
{
    const int a = l.grundmass;
    // The upper edge is the second header line of DruckKopf: a = 40 and l.oben = 100 give 308 + 5
    // = 313. On a page too low for header and footer the height is not positive, which the two
    // functions below answer with an empty rectangle.
    const int oben = static_cast<int>(std::trunc(5.2 * a + l.oben)) + a / 8;
    const int unten = l.oben + l.hoehe - static_cast<int>(std::trunc(3.5 * a));
    return {l.links, oben, l.breite, unten - oben};
}

Rechteck Ansichtsbild(const Rechteck& g, int PW, int PH)
{
    if (g.breite <= 0 || g.hoehe <= 0 || PW <= 0 || PH <= 0) return {};
    const double gw = g.breite, gh = g.hoehe;
    // The largest rectangle of the graphic's proportions inside the window: a square graphic and
    // 800 × 400 give 400 × 400.
    if (gh / PH >= gw / PW) return {0, 0, static_cast<int>(std::trunc(gw / gh * PH)), PH};
    return {0, 0, PW, static_cast<int>(std::trunc(gh / gw * PW))};
}

Rechteck Ansichtsumriss(const Rechteck& g, int PW, int PH)
{
    if (g.breite <= 0 || g.hoehe <= 0 || PW <= 0 || PH <= 0) return {};
    const double gw = g.breite, gh = g.hoehe;
    // The counterpart encloses the window: the same square graphic gives 800 × 800. Rounding up
    // and the max keep it from falling short of the window.
    if (gh / PH >= gw / PW) return {0, 0, PW, std::max(PH, static_cast<int>(std::ceil(gh / gw * PW)))};
    return {0, 0, std::max(PW, static_cast<int>(std::ceil(gw / gh * PH))), PH};
}

Rechteck Druckbild(const Drucklayout& l, int PW, int PH)
{
    const Rechteck g = Grafikrechteck(l);
    return l.anSeite ? Ansichtsumriss(g, PW, PH) : Ansichtsbild(g, PW, PH);
}

std::string FusszeileLastfaelle()
{
    std::string t = SprachText("Dargestellte Lastfälle: ", "Displayed load cases: ");
    int anzahl = 0, einziger = 0;
    // Counting starts at 1, so entry 0 is never listed, and the printed number is the list index.
    // Each entry ends in a comma, the last of which is removed below; a name follows only when a
    // single load case is shown.
    for (int k = 1; k < LastfallListe.Count(); ++k) {
        if (!LastfallListe[k].Anzeige) continue;
        t += SprachText(" LF", " LC") + std::to_string(k) + ",";
        ++anzahl;
        einziger = k;
    }
    if (anzahl == 0) return {};
    t.pop_back();
    if (anzahl == 1 && !LastfallListe[einziger].Name.empty()) t += " (" + LastfallListe[einziger].Name + ")";
    return t;
}

std::string FusszeileErgebnis(int ergebnisAnzeige, const std::string& beschriftung, double min, double max,
                              int dezimalen, const std::string& summen)
{
    if (ergebnisAnzeige == 8) return SprachText("Ergebnisse: ", "results :") + beschriftung;
    auto zahl = [&](double x) {
        std::string s = ZahlZuText(dezimalen, 1, x);
        const auto a = s.find_first_not_of(' ');
        // Leading blanks would leave gaps inside the brackets. The test for npos is needed because
        // substr would throw for a text of blanks only.
        return a == std::string::npos ? std::string() : s.substr(a);
    };
    std::string t = SprachText("Ergebnisse: ", "Results: ") + beschriftung + " (min = " + zahl(min) + " / max = " +
                    zahl(max) + ")";
    if (ergebnisAnzeige == 11) t += ", " + summen;
    return t;
}

std::string DruckbereichText(double breiteCm, double hoeheCm)
{
    return SprachText("Bedruckbarer Bereich: ", "Printable area: ") + ZahlZuText(1, 1, breiteCm) + " x " +
           ZahlZuText(1, 1, hoeheCm) + " cm";
}

std::string AufloesungText(int dpiX, int dpiY)
{
    return SprachText("Auflösung: ", "Resolution: ") + std::to_string(dpiX) + " x " + std::to_string(dpiY) + " dpi";
}

std::string Versionszeile(const std::string& programmDatum)
{
    // The date of the program file carries the German "Uhr" of the about box: not in English.
    std::string datum = programmDatum;
    constexpr std::string_view uhr = " Uhr";
    // Only this ending is cut, "14:05 Uhr" becoming "14:05"; a text without it stays whole.
    if (SpracheEnglisch && datum.ends_with(uhr)) datum.resize(datum.size() - uhr.size());
    return "Version 3.00" + SprachText(" vom ", " from ") + datum;
}

} // namespace rahmex
