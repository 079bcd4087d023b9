/*
 * Pure layout arithmetic for printing, with no access to a printer or canvas: printer data, texts
 * and a width function come in as arguments. PruefeDruckEingaben turns typed centimetres into a
 * print rectangle in pixels, and AufKoerper then shrinks that rectangle to the page body. Paging
 * and picture fitting work on the body's measures. The tick step and the line clipping stand on
 * their own.
 */
#include "sektra2/analyses/Sektra2Drucklayout.h"

#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <cmath>

namespace sektra2 {

namespace {

// Converting a double outside the int range is undefined in C++, so large values are capped at
// ±2·10⁹ and values that are not finite become 0.
int Trunc(double x)
{
    if (!std::isfinite(x)) return 0;
    if (x > 2e9) return 2000000000;
    if (x < -2e9) return -2000000000;
    return static_cast<int>(std::trunc(x));
}

// Length of the last UTF-8 character of s.
std::size_t LetztesZeichen(const std::string& s)
{
    // Continuation bytes have the bit form 10xxxxxx and are counted back to the lead byte, so "aä"
    // gives 2. An empty string gives 1, which the caller catches by comparing with the size.
    std::size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[s.size() - n]) & 0xC0) == 0x80) ++n;
    return n;
}

} // namespace

// The checks do not stop at the first fault; a later one overwrites the message. Nothing is
// converted to pixels until all of them have passed.
DruckPruefung PruefeDruckEingaben(const DruckEingaben& e, const DruckerWerte& d)
{
    const double Pw = d.BreiteCm, Ph = d.HoeheCm;
    double x0 = 0, y0 = 0, W = 0, H = 0;
    std::string meldung;
    if (e.SeiteRand) {
        // Typed margins start 0.5 cm outside the printable area. A margin of 1.0 on a printable 20
        // × 28 cm gives r = 0.5 and a rectangle of 19 × 27 cm.
        const double r = TextZuZahl(e.Rand) - 0.5;
        x0 = y0 = r;
        W = Pw - 2 * r;
        H = Ph - 2 * r;
        if (r < 0) meldung = SprachText("Der Rand muss größer als 0,5 cm sein !", "Bordersize larger than 0.5 cm !");
        if (W < 0 || H < 0) meldung = SprachText("Der Rand wurde zu groß gewählt !", "Bordersize too large !");
    } else {
        W = TextZuZahl(e.GrX);
        H = TextZuZahl(e.GrY);
        if (W <= 0 || H <= 0)
            meldung = SprachText("Die Abmessungen der Grafik sind zu klein", "Size of graphic to small!");
        if (W > Pw || H > Ph)
            meldung = SprachText("Die Grafik passt in der von Ihnen\r\ngewählten Größe nicht auf das Papier !",
                                 "The graphic with the chosen size does\r\nnot fit to the paper size !");
        if (e.PosHor == 1) {
            x0 = TextZuZahl(e.AbstandX) - 0.5;
            if (x0 < 0) meldung = SprachText("Der Rand von links wurde zu klein gewählt !", "Left border is too small !");
            if (W + x0 > Pw) meldung = SprachText("Der Rand von links wurde zu groß gewählt !", "Left border is too large !");
        } else {
            x0 = (Pw - W) / 2;
        }
        if (e.PosVer == 1) {
            y0 = TextZuZahl(e.AbstandY) - 0.5;
            if (y0 < 0) meldung = SprachText("Der Rand von oben wurde zu klein gewählt !", "Top border is too small !");
            if (H + y0 > Ph) meldung = SprachText("Der Rand von oben wurde zu groß gewählt !", "Top border is too large !");
        } else {
            y0 = (Ph - H) / 2;
        }
    }
    if (!meldung.empty()) return {std::nullopt, meldung};
    DruckLayout l;
    l.DruckTexthoehe = d.Texthoehe;
    l.DruckEinzug = d.Texthoehe / 4;
    l.PixelProCmX = Pw > 0 ? d.BreitePixel / Pw : 0;
    l.PixelProCmY = Ph > 0 ? d.HoehePixel / Ph : 0;
    l.DruckLinks = Trunc(x0 * l.PixelProCmX);
    l.DruckOben = Trunc(y0 * l.PixelProCmY);
    l.DruckBreite = Trunc(W * l.PixelProCmX);
    // Four text heights are held back from the chosen height, because the frame extends below the
    // rectangle for the footer.
    l.DruckHoehe = Trunc(H * l.PixelProCmY) - 4 * l.DruckTexthoehe;
    // The pens are about 0.1 mm and 0.2 mm wide. At 600 dpi, 236.2 pixels per cm give 2 and 5
    // pixels; the minimums of 1 and 2 keep them visible and distinct on coarse printers.
    l.StiftDuenn = static_cast<int>(std::nearbyint(l.PixelProCmX / 100));
    if (l.StiftDuenn == 0) l.StiftDuenn = 1;
    l.StiftDick = std::max(2, static_cast<int>(std::nearbyint(l.PixelProCmX / 50)));
    l.DruckAufloesung = d.DpiX / 600.0;
    l.Seitennummer = e.Seitennummer;
    // The body between header and footer must keep some room.
    DruckLayout koerper = l;
    // Tried on a copy: the returned layout is still the print rectangle, which the frame needs.
    AufKoerper(koerper);
    if (koerper.DruckBreite <= 0 || koerper.DruckHoehe <= 0)
        return {std::nullopt, SprachText("Der Druckbereich lässt keinen Platz für Kopf- und Fußzeile !",
                                         "The print area leaves no room for header and footer !")};
    return {l, {}};
}

// Changes l in place and is not repeatable: a second call would shrink the body again. The frame
// has to be drawn from the values before the call.
void AufKoerper(DruckLayout& l)
{
    const int th = l.DruckTexthoehe;
    l.DruckOben += 5 * th;
    l.DruckLinks += Trunc(1.5 * th);
    l.DruckBreite -= 4 * th;
    l.DruckHoehe -= 4 * th;
}

// Lines come either from the text or from the tail cut off the line before. A tail may be carried
// over a page break, so the loop ends when both sources are used up.
std::vector<std::vector<std::string>> TextDruckSeiten(const std::string& text, int koerperBreite, int koerperHoehe,
                                                     int zeilenhoehe,
                                                     const std::function<int(std::string_view)>& breite)
{
    std::vector<std::vector<std::string>> seiten;
    // The text is consumed from the front (`anfang`); the tail of a broken line is the next line.
    std::size_t anfang = 0;
    std::string uebertrag;
    bool mitUebertrag = false;
    auto rest = [&] { return mitUebertrag || anfang < text.size(); };
    // The body runs once before the test, which is what gives an empty text its one empty page.
    do {
        std::vector<std::string> seite;
        int n = 0;
        while (rest()) {
            std::string zeile;
            if (mitUebertrag) {
                zeile = std::move(uebertrag);
                mitUebertrag = false;
            } else {
                const std::size_t ende = text.find('\n', anfang);
                if (ende == std::string::npos) {
                    zeile = text.substr(anfang);
                    anfang = text.size();
                } else {
                    zeile = text.substr(anfang, ende - anfang);
                    anfang = ende + 1;
                }
                // Texts with CR LF ends are split at the LF; the CR left over would otherwise be
                // measured and printed.
                if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            }
            if (breite(zeile) > koerperBreite) {
                // Characters move from the end to the next line until it fits; one stays.
                std::string schwanz;
                while (breite(zeile) > koerperBreite) {
                    const std::size_t k = LetztesZeichen(zeile);
                    // A single character wider than the body stays where it is. Without this stop
                    // the line would become empty and its tail would come back unchanged for ever.
                    // With room for three equal characters, "abcdefgh" becomes "abc", "def", "gh".
                    if (k >= zeile.size()) break;
                    schwanz.insert(0, zeile.substr(zeile.size() - k));
                    zeile.erase(zeile.size() - k);
                }
                if (!schwanz.empty()) {
                    uebertrag = std::move(schwanz);
                    mitUebertrag = true;
                }
            }
            seite.push_back(std::move(zeile));
            ++n;
            // Tested after the line is stored, so each page takes at least one line and the outer
            // loop moves on even when the body is lower than a line.
            if (static_cast<long long>(n) * zeilenhoehe > koerperHoehe) break;
        }
        seiten.push_back(std::move(seite));
    } while (rest());
    return seiten;
}

// Widens the picture's frame to the body's proportions in picture units, then scales by body
// height. A 100 × 100 picture in a 400 × 200 body at the origin needs a frame 200 wide, starting
// at −50; with scale 2 it lands at (100, 0, 300, 200). Sizes of 0 or less give an all-zero
// rectangle.
DruckRechteck BildEinpassen(double dx, double dy, const DruckLayout& k)
{
    const double W = k.DruckBreite, H = k.DruckHoehe;
    if (!(dx > 0) || !(dy > 0) || !(W > 0) || !(H > 0)) return {};
    double links = 0, oben = 0, hoehe = dy;
    const double a = W / H * dy, b = H / W * dx;
    if (dx < a) {
        links = dx / 2 - a / 2;
    } else {
        oben = dy / 2 - b / 2;
        hoehe = b;
    }
    const double s = H / hoehe;
    const double x0 = k.DruckLinks - links * s, y0 = k.DruckOben - oben * s;
    return {Trunc(x0), Trunc(y0), Trunc(dx * s + x0), Trunc(dy * s + y0)};
}

double TickFaktor(int nMax, int n)
{
    const double m = std::max(1, nMax);
    double f = 1;
    // One full pass multiplies by 2 · 2.5 · 2 = 10, which keeps the 1, 2, 5 pattern in every
    // decade. nMax = 10 and n = 35 go from 1 over 2 to 5, as 50 is the first product to reach 35.
    while (m * f < n) {
        f *= 2;
        if (m * f < n) f *= 2.5;
        if (m * f < n) f *= 2;
    }
    return f;
}

std::optional<DruckRechteck> ClipLinie(int x1, int y1, int x2, int y2, int L, int T, int R, int B)
{
    auto innen = [&](int x, int y) { return x >= L && x <= R && y >= T && y <= B; };
    if (innen(x1, y1) && innen(x2, y2)) return DruckRechteck{x1, y1, x2, y2};
    if ((x1 < L && x2 < L) || (x1 > R && x2 > R) || (y1 < T && y2 < T) || (y1 > B && y2 > B)) return std::nullopt;
    // Ordering by x leaves one case for each vertical border, but the returned end points may be
    // swapped against the arguments.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    using G = long long;
    // The products are formed in long long because two pixel distances multiplied can exceed int.
    auto teil = [](G zaehler, G nenner) { return Trunc(static_cast<double>(zaehler) / static_cast<double>(nenner)); };
    // The other end is not left of L here, so x2 − x1 is positive. For L = 0 the line (−10, 0) to
    // (10, 20) gets y1 = 20 − 20 · 10 / 20 = 10.
    if (x1 < L) {
        y1 = y2 - teil(G(y2 - y1) * (x2 - L), x2 - x1);
        x1 = L;
    }
    if (x2 > R) {
        y2 = y2 - teil(G(y2 - y1) * (x2 - R), x2 - x1);
        x2 = R;
    }
    // Cutting at the sides has moved the heights, so a line passing a corner may only now prove to
    // be outside. After this test y1 and y2 differ wherever a cut below divides by their
    // difference.
    if ((y1 < T && y2 < T) || (y1 > B && y2 > B)) return std::nullopt;
    if (y1 < T) {
        x1 = x2 - teil(G(y2 - T) * (x2 - x1), y2 - y1);
        y1 = T;
    }
    if (y2 < T) {
        x2 = x1 - teil(G(y1 - T) * (x1 - x2), y1 - y2);
        y2 = T;
    }
    if (y1 > B) {
        x1 = x2 - teil(G(y2 - B) * (x2 - x1), y2 - y1);
        y1 = B;
    }
    if (y2 > B) {
        x2 = x1 - teil(G(y1 - B) * (x1 - x2), y1 - y2);
        y2 = B;
    }
    return DruckRechteck{x1, y1, x2, y2};
}

} // namespace sektra2
