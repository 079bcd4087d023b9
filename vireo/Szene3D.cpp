/*
 * Holds the viewer's geometry and drawing, without any window. KopiereSzene checks the caller's
 * arrays and makes an independent Szene; the functions after it index the points without further
 * checks and rely on that. Ansicht stores the direction of view and zoom. For each picture
 * ZeichneSzene builds a Projektion from scene, view and size, draws the quadrilaterals in the
 * order from Zeichenfolge, and then the axes with their labels.
 */
#include "vireo/Szene3D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace vireo {

std::optional<Szene> KopiereSzene(std::int32_t anzPunkte, std::int32_t anzAchsen, std::int32_t anzVierecke,
                                  const double* punkte, const std::int32_t* achsen, const std::int32_t* vierecke,
                                  std::string& Fehler, bool Englisch)
{
    const auto text = [Englisch](const char* deutsch, const char* englisch) {
        return std::string(Englisch ? englisch : deutsch);
    };
    Fehler.clear();
    // A null array is accepted when its count is 0. This must come before the loops, which read
    // the arrays without looking again.
    if (anzPunkte < 0 || anzAchsen < 0 || anzVierecke < 0 || (anzPunkte > 0 && punkte == nullptr) ||
        (anzAchsen > 0 && achsen == nullptr) || (anzVierecke > 0 && vierecke == nullptr)) {
        Fehler = text("Ungültige Anzahlen oder fehlende Daten für die 3D-Darstellung.",
                      "Invalid counts or missing data for the 3-D view.");
        return std::nullopt;
    }
    Szene s;
    s.Englisch = Englisch;
    for (std::int32_t i = 0; i < anzPunkte; ++i)
        s.Punkte.push_back({punkte[3 * i], punkte[3 * i + 1], punkte[3 * i + 2]});
    // Writes the message at the first bad index, and the copy stops there, so Fehler names one
    // culprit. Valid indices run from 0 to anzPunkte - 1.
    const auto pruefe = [&](std::int32_t index, const std::string& art, std::int32_t nr) {
        if (index >= 0 && index < anzPunkte) return true;
        Fehler = art + " " + std::to_string(nr) + text(" nennt den Punkt ", " names point ") + std::to_string(index) +
                 text(", es gibt nur die Punkte 0 bis ", ", there are only points 0 to ") +
                 std::to_string(anzPunkte - 1) + ".";
        return false;
    };
    for (std::int32_t i = 0; i < anzAchsen; ++i) {
        std::array<std::int32_t, 2> a{achsen[2 * i], achsen[2 * i + 1]};
        for (std::int32_t k : a)
            if (!pruefe(k, text("Achse", "Axis"), i)) return std::nullopt;
        s.Achsen.push_back(a);
    }
    for (std::int32_t i = 0; i < anzVierecke; ++i) {
        std::array<std::int32_t, 4> v{vierecke[4 * i], vierecke[4 * i + 1], vierecke[4 * i + 2], vierecke[4 * i + 3]};
        for (std::int32_t k : v)
            if (!pruefe(k, text("Viereck", "Quadrilateral"), i)) return std::nullopt;
        s.Vierecke.push_back(v);
    }
    return s;
}

void Ansicht::Drehe(double dAzimut, double dHoehe)
{
    // Keeps the azimuth within -π to π however long the user turns: 3.1 + 0.1 = 3.2 becomes 3.2 -
    // 2π ≈ -3.083, the same direction.
    Azimut = std::remainder(Azimut + dAzimut, 2.0 * 3.14159265358979323846);
    // The limit lies just short of π/2 ≈ 1.571, so the view cannot tip over the vertical and turn
    // the picture upside down.
    Hoehe = std::clamp(Hoehe + dHoehe, -1.5, 1.5);
}

void Ansicht::Zoome(double faktor)
{
    // A factor that is zero, negative or not finite leaves the zoom unchanged; one such value
    // would otherwise spoil later multiplications.
    if (std::isfinite(faktor) && faktor > 0.0) Zoom = std::clamp(Zoom * faktor, 0.05, 50.0);
}

// The scale is pixels per unit of the box: a 700 × 550 picture at zoom 1 gives 0.33 · 550 = 181.5,
// with the centre at (350, 275).
Projektion::Projektion(const Szene& s, const Ansicht& a, int w, int h)
    : ca_(std::cos(a.Azimut)), sa_(std::sin(a.Azimut)), ch_(std::cos(a.Hoehe)), sh_(std::sin(a.Hoehe)),
      skala_(0.33 * std::min(w, h) * a.Zoom), cx_(w / 2.0), cy_(h / 2.0)
{
    for (int k = 0; k < 3; ++k) {
        double lo = 0.0, hi = 0.0;
        bool erster = true;
        for (const auto& p : s.Punkte) {
            // Values that are not finite are left out of the range, since one infinity would
            // squash the rest of the net.
            if (!std::isfinite(p[static_cast<std::size_t>(k)])) continue;
            lo = erster ? p[static_cast<std::size_t>(k)] : std::min(lo, p[static_cast<std::size_t>(k)]);
            hi = erster ? p[static_cast<std::size_t>(k)] : std::max(hi, p[static_cast<std::size_t>(k)]);
            erster = false;
        }
        mitte_[static_cast<std::size_t>(k)] = (lo + hi) / 2.0;
        // A coordinate without extent, or a scene without points, gets 1 to avoid dividing by
        // zero. A range of -1000 to 0 gives centre -500 and half-width 500, so -1000 maps to -1.
        halb_[static_cast<std::size_t>(k)] = hi > lo ? (hi - lo) / 2.0 : 1.0;
    }
}

Bildpunkt Projektion::operator()(const std::array<double, 3>& p) const
{
    const double x = (p[0] - mitte_[0]) / halb_[0];
    const double y = (p[1] - mitte_[1]) / halb_[1];
    const double z = (p[2] - mitte_[2]) / halb_[2];
    const double x1 = x * ca_ - y * sa_;
    const double y1 = x * sa_ + y * ca_;
    // Azimuth has turned the first two axes; now the elevation tilts the result. Depth is measured
    // along (0, ch, sh) and height along (0, -sh, ch), which are perpendicular, so a positive
    // elevation looks upward and higher points lie deeper.
    const double tiefe = y1 * ch_ + z * sh_;
    const double oben = -y1 * sh_ + z * ch_;
    // Screen y grows downward, hence the minus sign.
    return {cx_ + skala_ * x1, cy_ - skala_ * oben, tiefe};
}

std::vector<std::size_t> Zeichenfolge(const Szene& s, const Projektion& p)
{
    std::vector<double> tiefe;
    for (const auto& v : s.Vierecke) {
        double t = 0.0;
        for (std::int32_t k : v) t += p(s.Punkte[static_cast<std::size_t>(k)]).Tiefe;
        tiefe.push_back(t / 4.0);
    }
    std::vector<std::size_t> folge(s.Vierecke.size());
    std::iota(folge.begin(), folge.end(), 0);
    // The result holds indices into Vierecke. The stable sort keeps quadrilaterals of equal depth
    // in the order of the net.
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) { return tiefe[a] > tiefe[b]; });
    return folge;
}

std::string AchsBeschriftung(const Szene& s, std::size_t achse)
{
    const auto& a = s.Achsen[achse];
    const auto& p0 = s.Punkte[static_cast<std::size_t>(a[0])];
    const auto& p1 = s.Punkte[static_cast<std::size_t>(a[1])];
    // The first differing coordinate decides, even for a slanted line. An end value of 12.5 gives
    // "12,5" in German and "12.5" in English.
    for (std::size_t k = 0; k < 3; ++k)
        if (p1[k] != p0[k]) {
            char text[32];
            std::snprintf(text, sizeof text, "%.4g", p1[k]);
            std::string t = text;
            if (!s.Englisch) std::replace(t.begin(), t.end(), '.', ',');
            return t;
        }
    return {};
}

void ZeichneSzene(platform::Canvas& c, const Szene& s, const Ansicht& a, int w, int h)
{
    c.SetzeStift({platform::clWhite, 1});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    c.Rechteck(0, 0, w, h);
    const Projektion p(s, a, w, h);
    // Limits the coordinates before rounding, so that points far outside the picture at high zoom
    // still fit an int.
    const auto pix = [](double v) { return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6))); };
    c.SetzeStift({platform::RGB(40, 40, 120), 1});
    c.SetzeBuerste({platform::RGB(170, 200, 240), platform::BuersteStil::Solid});
    for (std::size_t i : Zeichenfolge(s, p)) {
        std::vector<platform::Punkt> ecken;
        for (std::int32_t k : s.Vierecke[i]) {
            const Bildpunkt b = p(s.Punkte[static_cast<std::size_t>(k)]);
            ecken.push_back({pix(b.x), pix(b.y)});
        }
        c.Polygon(ecken);
    }
    c.SetzeStift({platform::clBlack, 2});
    platform::Schrift schrift = c.AktSchrift();
    schrift.groesse = 9;
    schrift.farbe = platform::clBlack;
    c.SetzeSchrift(schrift);
    c.SetzeTextHintergrund(false, platform::clWhite);
    // Axes are drawn after the net and so stay visible even where they run behind it.
    for (std::size_t i = 0; i < s.Achsen.size(); ++i) {
        const Bildpunkt b0 = p(s.Punkte[static_cast<std::size_t>(s.Achsen[i][0])]);
        const Bildpunkt b1 = p(s.Punkte[static_cast<std::size_t>(s.Achsen[i][1])]);
        c.Linie(pix(b0.x), pix(b0.y), pix(b1.x), pix(b1.y));
        c.Text(pix(b1.x) + 3, pix(b1.y) + 3, AchsBeschriftung(s, i));
    }
}

} // namespace vireo
