/*
 * Computes which part of a page the preview shows and where it lies in pixels, which pages a print
 * range covers, and the texts for the printer's values. ZoomAlles, Zoomen, Seitenbreite and
 * ZoomBox change only the window; Einpassen has to follow, as it alone updates v, ksx and ksy.
 * ZoomBox and Seitenrechteck calculate with that mapping and so rely on the last successful
 * Einpassen.
 */
#include "tavolo/Seitenvorschau.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FestKomma.h"

namespace tavolo {

void Vorschauansicht::ZoomAlles(double w, double h)
{
    x1 = -0.01 * w;
    y1 = -0.01 * h;
    x2 = 1.01 * w;
    y2 = 1.01 * h;
    zoomStatus = 0;
}

bool Vorschauansicht::Einpassen(int W, int H)
{
    if (W <= 0 || H <= 0) return false;
    double ndx = std::fabs(x2 - x1), ndy = std::fabs(y2 - y1);
    if (ndx <= 0 || ndy <= 0) return false;
    const double verh = static_cast<double>(W) / H;
    // The side that is too short grows about its centre, so the wanted part stays visible. A
    // window of 0 to 100 both ways on 200 × 100 pixels has verh = 2: x becomes -50 to 150, v is 1
    // and ksx is 50.
    if (ndx >= verh * ndy) {
        ndy = ndx / verh;
        const double m = (y1 + y2) / 2;
        y1 = m - ndy / 2;
        y2 = m + ndy / 2;
    } else {
        ndx = verh * ndy;
        const double m = (x1 + x2) / 2;
        x1 = m - ndx / 2;
        x2 = m + ndx / 2;
    }
    dx = ndx;
    dy = ndy;
    v = W / dx;
    ksx = -x1 * v;
    ksy = -y1 * v;
    return true;
}

void Vorschauansicht::Zoomen(double faktor)
{
    zoomStatus = 1;
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // The factor applies to the full size but gives a half-size, so 0.5 changes nothing and 0.4
    // turns a width of 100 into 80.
    const double hx = faktor * std::fabs(x2 - x1), hy = faktor * std::fabs(y2 - y1);
    x1 = mx - hx;
    x2 = mx + hx;
    y1 = my - hy;
    y2 = my + hy;
}

void Vorschauansicht::Seitenbreite()
{
    x1 = 70;
    x2 = 1220;
    y1 = (y1 + y2) / 2 - 10;
    // The strip is deliberately flat: unless the area is more than 57.5 times as wide as high,
    // Einpassen keeps the width and extends the height.
    y2 = y1 + 20;
}

bool Vorschauansicht::ZoomBox(int xa, int ya, int xb, int yb)
{
    if (xa == xb || ya == yb || v <= 0) return false;
    // Reverses pixel = unit · v + ksx; all four edges use the old mapping, and min and max allow a
    // box drawn in any direction.
    x1 = (std::min(xa, xb) - ksx) / v;
    x2 = (std::max(xa, xb) - ksx) / v;
    y1 = (std::min(ya, yb) - ksy) / v;
    y2 = (std::max(ya, yb) - ksy) / v;
    return true;
}

std::vector<int> Vorschauansicht::Seitenrechteck(double w, double h) const
{
    return {static_cast<int>(ksx), static_cast<int>(ksy), static_cast<int>(w * v + ksx), static_cast<int>(h * v + ksy)};
}

std::vector<int> DruckSeiten(Druckbereich bereich, int anzahl, int aktuelle, int von, int bis)
{
    std::vector<int> seiten;
    if (anzahl <= 0) return seiten;
    switch (bereich) {
    case Druckbereich::Alle:
        for (int i = 0; i < anzahl; ++i) seiten.push_back(i);
        break;
    case Druckbereich::Aktuelle:
        seiten.push_back(std::clamp(aktuelle, 0, anzahl - 1));
        break;
    case Druckbereich::VonBis: {
        // With 4 pages, 5 to 2 gives erste = 2 and letzte = 4, hence indices 1, 2 and 3. A range
        // wholly outside the pages gives an empty list.
        const int erste = std::max(std::min(von, bis), 1);
        const int letzte = std::min(std::max(von, bis), anzahl);
        for (int i = erste; i <= letzte; ++i) seiten.push_back(i - 1);
        break;
    }
    }
    return seiten;
}

namespace {

std::string Zentimeter(double cm, bool englisch)
{
    std::string t = platform::FestKommaFrei(cm, 1, 1);
    if (!englisch)
        if (const auto p = t.find('.'); p != std::string::npos) t[p] = ',';
    return t;
}

} // namespace

DruckerTexte DruckerwerteTexte(const DruckerWerte& w, bool englisch)
{
    auto paar = [&](double a, double b) { return Zentimeter(a, englisch) + " cm x " + Zentimeter(b, englisch) + " cm"; };
    DruckerTexte t;
    t.bereich = paar(w.druckBreiteMm / 10, w.druckHoeheMm / 10);
    // Without a resolution the paper size cannot be calculated, so papier stays empty while the
    // other two texts are still filled.
    if (w.dpiX > 0 && w.dpiY > 0)
        t.papier = paar(static_cast<double>(w.papierBreitePx) / w.dpiX * 2.54, static_cast<double>(w.papierHoehePx) / w.dpiY * 2.54);
    t.aufloesung = std::to_string(w.dpiX) + " dpi x " + std::to_string(w.dpiY) + " dpi";
    return t;
}

} // namespace tavolo
