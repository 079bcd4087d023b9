/*
 * Turns an interaction table into a normalised grid with facet normals and draws it on a canvas,
 * as filled facets or as depth-sorted lines. LadeInteraktionsTabelle has to run before any
 * drawing: it fills the grid, then the normals, and then calls SucheAchsenAustritte, which needs
 * both. The facet picture sends its points through Projiziere, paints from far to near, and draws
 * the axes once before and once after the facets. The line picture has its own OpenGL-style matrix
 * chain and takes only the grid and the normalised N limits from the model.
 */
#include "sektra2/analyses/MN3DAnsicht.h"

#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sektra2 {

namespace {

using platform::RGB;

constexpr double PiHalbe = 1.570796327;

struct Band {
    platform::Farbe dunkel, mittel, hell;
};
// Rows 0 to 5 are red, 6 to 15 grey and 16 to 32 blue. The limits 5 and 15 are repeated in
// FacettenFarbe and ZeichneMN3DGitter, so a change has to be made in all three places.
Band FarbBand(int j)
{
    if (j <= 5) return {RGB(119, 0, 0), RGB(255, 0, 0), RGB(255, 119, 119)};
    if (j <= 15) return {RGB(119, 119, 119), RGB(170, 170, 170), RGB(204, 204, 204)};
    if (j <= 32) return {RGB(0, 0, 119), RGB(0, 0, 255), RGB(119, 119, 255)};
    return {0, 0, 0};
}
// Red is taken from the lowest byte, green from the second and blue from the third; this must
// match the way RGB packs a colour.
int Rot(platform::Farbe f) { return static_cast<int>(f & 0xFF); }
int Gruen(platform::Farbe f) { return static_cast<int>((f >> 8) & 0xFF); }
int Blau(platform::Farbe f) { return static_cast<int>((f >> 16) & 0xFF); }
int Begrenzt(int v) { return std::clamp(v, 0, 255); }

const Vek3& Ecke(const MN3DModell& m, int i, int j)
{
    return m.Gitter[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

// The sign of the half axis lies in wert, not in k: k = 1 and k = 2 both give (wert, 0, 0).
Vek3 Achsenpunkt(int k, double wert)
{
    if (k <= 2) return {wert, 0, 0};
    if (k <= 4) return {0, wert, 0};
    return {0, 0, wert};
}

// Casting a double that is too large for int is undefined, and a point near the eye plane can
// project that far. The limit of 1e6 also leaves room for adding the window offsets afterwards.
int TruncPix(double v) { return static_cast<int>(std::clamp(v, -1e6, 1e6)); }

// Draws the half axes from their exit point to their end. ZeichneMN3D calls it first for all six,
// so that the facets can cover them, and again with nurSichtbare to restore those that leave on
// the viewer's side.
void ZeichneAchsen(platform::Canvas& c, const MN3DModell& m, const MN3DSicht& s, int w, int h, bool nurSichtbare)
{
    // The unit vector is the depth row of MN3DDrehung, so it points from the origin towards the
    // viewer for the same Phi and Psi.
    const Vek3 auge = Vek3{std::cos(s.Psi) * std::cos(s.Phi), std::cos(s.Psi) * std::sin(s.Phi), -std::sin(s.Psi)} * 5.0;
    static const char* const namen[7] = {"", "My", "", "Mz", "", "N", ""};
    for (int k = 1; k <= 6; ++k) {
        const Vek3 austritt = Achsenpunkt(k, m.AchsenDurchstoss[static_cast<std::size_t>(k)]);
        if (nurSichtbare) {
            Vek3 d = auge - austritt;
            if (d.Laenge() > 0) d = d * (1.0 / d.Laenge());
            double cw = Punktprodukt(m.Facetten[static_cast<std::size_t>(m.AchsenFacette[static_cast<std::size_t>(k)])].Normale, d);
            // The angle comes from atan(sin/cos), so a cosine of 0 has to be moved off zero. The
            // resulting angle stays just below PiHalbe, and a facet seen exactly edge-on counts as
            // hidden.
            if (cw == 0) cw = 1e-6;
            double theta = std::atan(std::sqrt(std::max(0.0, 1 - cw * cw)) / cw);
            if (theta < 0) theta += 3.14159265358979;
            // The axis is drawn only if the facet normal points away from the eye. Reversing the
            // cross products in FacettenNormale would therefore swap visible and hidden axes.
            if (theta < PiHalbe) continue;
        }
        const Bildpunkt a = Projiziere(s, austritt, w, h);
        const Bildpunkt e = Projiziere(s, Achsenpunkt(k, m.AchsenEnde[static_cast<std::size_t>(k)]), w, h);
        c.SetzeStift({platform::clBlack, 2});
        c.Linie(a.x, a.y, e.x, e.y);
        // Odd k are the positive halves; only they get a circle and a name.
        if (k % 2 == 1) {
            c.SetzeStift({platform::clBlack, 1});
            c.Ellipse(e.x - 12, e.y - 12, e.x + 12, e.y + 12);
            c.SetzeStift({platform::clBlack, 2});
            c.Text(e.x + (k == 5 ? -5 : -7), e.y - 6, namen[k]);
        }
    }
    c.SetzeStift({platform::clBlack, 1});
}

} // namespace

bool FacettenNormale(const Vek3& A, const Vek3& B, const Vek3& C, const Vek3& D, Vek3& n)
{
    // A triangle without area yields the zero vector instead of a division by almost zero.
    auto einheit = [](Vek3 v) {
        const double l = v.Laenge();
        return l > 1e-5 ? v * (1.0 / l) : Vek3{};
    };
    // The facet need not be flat, so it is split along the diagonal A–D and the two unit normals
    // are averaged. If one triangle collapses, the other still supplies the direction; only when
    // the sum vanishes is the facet reported as invalid.
    const Vek3 p = einheit(Kreuzprodukt(D - A, B - A));
    const Vek3 q = einheit(Kreuzprodukt(C - A, D - A));
    const Vek3 s = p + q;
    const double l = s.Laenge();
    if (l > 1e-5) {
        n = s * (1.0 / l);
        return true;
    }
    n = {};
    return false;
}

MN3DModell LadeInteraktionsTabelle(const TInteraktionsTabelle& t)
{
    MN3DModell m;
    for (int i = 0; i < MN3DSpalten; ++i)
        for (int j = 0; j < MN3DZeilen; ++j) {
            // The modulo makes column 36 a copy of column 0, which closes the surface and lets
            // facets use i + 1 without wrapping. The table keeps N at index 0, the grid keeps it
            // in z.
            const auto& e = t[static_cast<std::size_t>(i % 36)][static_cast<std::size_t>(j)];
            m.Gitter[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = {e[1], e[2], e[0]};
        }
    // Starting from 0 keeps zero inside the N range even if the table has only one sign.
    double r = 0, nMax = 0, nMin = 0;
    for (const auto& spalte : m.Gitter)
        for (const Vek3& p : spalte) {
            r = std::max({r, std::abs(p.x), std::abs(p.y)});
            nMax = std::max(nMax, p.z);
            nMin = std::min(nMin, p.z);
        }
    double s = std::max(nMax, std::abs(nMin));
    // Half the relative offset of the N range from zero, between -0.5 and 0.5. With nMax = 1000
    // and nMin = -3000 it is -(-2000 / 4000 / 2) = 0.25.
    m.NVersatz = nMax > nMin ? -((nMax + nMin) / (nMax - nMin) / 2.0) : 0.0;
    // A table without moments or without axial forces keeps that coordinate unscaled.
    if (!(r > 0)) r = 1;
    if (!(s > 0)) s = 1;
    for (auto& spalte : m.Gitter)
        for (Vek3& p : spalte) {
            p = {p.x / r, p.y / r, p.z / s};
            m.NMaxNorm = std::max(m.NMaxNorm, p.z);
            m.NMinNorm = std::min(m.NMinNorm, p.z);
        }
    for (int j = 0; j < 33; ++j)
        for (int i = 0; i < 36; ++i) {
            MN3DFacette& f = m.Facetten[static_cast<std::size_t>(j * 36 + i)];
            f.Gueltig = FacettenNormale(Ecke(m, i, j), Ecke(m, i + 1, j), Ecke(m, i, j + 1), Ecke(m, i + 1, j + 1), f.Normale);
        }
    // Has to come last, since it skips facets without a valid normal and uses NVersatz for the
    // axis ends.
    SucheAchsenAustritte(m);
    return m;
}

// Intersects the three coordinate axes with both triangles of each valid facet, then keeps for
// each half axis the facet whose hit lies farthest from the origin. During the search AchsenBits
// is a bit mask; at the end it holds a half axis number.
void SucheAchsenAustritte(MN3DModell& m)
{
    std::array<double, 7> maxima{};
    m.AchsenFacette.fill(0);
    m.AchsenDurchstoss.fill(0);
    // The N ends follow the offset so that they fit the surface: with NVersatz = 0.25 they lie at
    // 0.85 and -1.35.
    m.AchsenEnde = {0, 1.1, -1.1, 1.1, -1.1, 1.1 - m.NVersatz, -1.1 - m.NVersatz};
    for (int j = 0; j < 33; ++j)
        for (int i = 0; i < 36; ++i) {
            MN3DFacette& f = m.Facetten[static_cast<std::size_t>(j * 36 + i)];
            f.AchsenBits = 0;
            f.Durchstoss = 0;
            if (!f.Gueltig) continue;
            // t = 0 takes corner (i, j) and t = 1 the opposite corner (i+1, j+1); both triangles
            // share the diagonal between the other two corners.
            for (int t = 0; t < 2; ++t) {
                const Vek3 V = Ecke(m, i + t, j + t);
                const Vek3 E1 = Ecke(m, i + 1, j) - V, E2 = Ecke(m, i, j + 1) - V;
                // Accepts a point V + u·E1 + w·E2 inside the triangle, with a margin of 0.01 so
                // that an axis running through a shared edge is not lost to rounding. Bits 1, 4
                // and 16 stand for the positive halves and their doubles for the negative ones.
                auto treffer = [&](double w, double u, double wert, int bitPlus) {
                    if (u >= -0.01 && u <= 1.01 && w >= -0.01 && w <= 1.01 && u + w <= 1.02) {
                        f.AchsenBits |= wert > 0 ? bitPlus : bitPlus * 2;
                        f.Durchstoss = wert;
                    }
                };
                // Sets y and z of V + u·E1 + w·E2 to zero and solves for w and u; x at that point
                // is the exit. A zero determinant means the triangle gives no single intersection.
                // The next two blocks do the same for the other axes.
                if (double det = E2.z * E1.y - E2.y * E1.z; det != 0) {
                    const double w = (V.y * E1.z - V.z * E1.y) / det;
                    // With E1.y = 0 this equation cannot be solved for u, and the value 2 makes
                    // treffer reject the point.
                    const double u = E1.y != 0 ? -(w * E2.y + V.y) / E1.y : 2;
                    treffer(w, u, V.x + u * E1.x + w * E2.x, 1);
                }
                if (double det = E2.z * E1.x - E2.x * E1.z; det != 0) {
                    const double w = (V.x * E1.z - V.z * E1.x) / det;
                    const double u = E1.x != 0 ? -(w * E2.x + V.x) / E1.x : 2;
                    treffer(w, u, V.y + u * E1.y + w * E2.y, 4);
                }
                if (double det = E2.y * E1.x - E2.x * E1.y; det != 0) {
                    const double w = (V.x * E1.y - V.y * E1.x) / det;
                    const double u = E1.y != 0 ? -(w * E2.y + V.y) / E1.y : 2;
                    treffer(w, u, V.z + u * E1.z + w * E2.z, 16);
                }
            }
        }
    for (int f = 0; f < MN3DFacetten; ++f) {
        MN3DFacette& fa = m.Facetten[static_cast<std::size_t>(f)];
        for (int k = 1; k <= 6; ++k)
            if (fa.AchsenBits & (1 << (k - 1)))
                if (std::abs(fa.Durchstoss) > maxima[static_cast<std::size_t>(k)]) {
                    maxima[static_cast<std::size_t>(k)] = std::abs(fa.Durchstoss);
                    m.AchsenFacette[static_cast<std::size_t>(k)] = f;
                }
        // The mask has served its purpose and must go before the same field takes the half axis
        // number.
        fa.AchsenBits = 0;
    }
    for (int k = 1; k <= 6; ++k) {
        MN3DFacette& fa = m.Facetten[static_cast<std::size_t>(m.AchsenFacette[static_cast<std::size_t>(k)])];
        fa.AchsenBits = k;
        m.AchsenDurchstoss[static_cast<std::size_t>(k)] = fa.Durchstoss;
    }
}

Matrix4 MN3DDrehung(double phi, double psi)
{
    const double c = std::cos(psi), s = std::sin(psi);
    // Depth, right and up from the turned coordinates (x', y', z) = Rz(−φ)·p.
    const Matrix4 kippen{c, 0, -s, 0, 0, -1, 0, 0, -s, 0, -c, 0, 0, 0, 0, 1};
    // The right factor acts first: the model turns about N, then the result is tilted by Psi.
    return kippen * DrehungZ(-phi);
}

Bildpunkt Projiziere(const MN3DSicht& s, const Vek3& p, int breite, int hoehe)
{
    const Vek3 v = Anwenden(MN3DDrehung(s.Phi, s.Psi), p) * s.Objektiv;
    const double d = v.x - 5.0;
    // The eye sits at depth 5, so d is negative for points in front of it and k is negative too,
    // which cancels the minus signs in the right and up rows. At the origin the lens factor drops
    // out: with Zoom 1.7 one unit measures 640 / 5 · 1.7 = 217.6 pixels, and Objektiv changes only
    // the strength of the perspective.
    const double k = 640.0 / d * (s.Zoom / s.Objektiv);
    // Pixel rows grow downwards, so height is subtracted. Position shifts the picture by sixtieths
    // of the window height: 6 in a window of 600 moves it 60 pixels down.
    return {breite / 2 + TruncPix(v.y * k), TruncPix(s.Position / 60.0 * hoehe) + hoehe / 2 - TruncPix(v.z * k), d};
}

std::vector<int> FacettenReihenfolge(const MN3DModell& m, const MN3DSicht& s, int breite, int hoehe)
{
    std::array<std::array<double, MN3DZeilen>, MN3DSpalten> tiefe{};
    for (int i = 0; i < MN3DSpalten; ++i)
        for (int j = 0; j < MN3DZeilen; ++j)
            tiefe[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = Projiziere(s, Ecke(m, i, j), breite, hoehe).Tiefe;
    std::vector<double> schluessel(MN3DFacetten);
    for (int f = 0; f < MN3DFacetten; ++f) {
        const auto i = static_cast<std::size_t>(f % 36), j = static_cast<std::size_t>(f / 36);
        // The sum of the corner depths orders facets just as their mean would, so the division by
        // four is left out.
        schluessel[static_cast<std::size_t>(f)] = tiefe[i][j] + tiefe[i + 1][j] + tiefe[i + 1][j + 1] + tiefe[i][j + 1];
    }
    std::vector<int> folge(MN3DFacetten);
    std::iota(folge.begin(), folge.end(), 0);
    // A stable sort keeps facets of equal depth in index order, so the same view gives the same
    // picture.
    std::stable_sort(folge.begin(), folge.end(),
                     [&](int a, int b) { return schluessel[static_cast<std::size_t>(a)] < schluessel[static_cast<std::size_t>(b)]; });
    return folge;
}

platform::Farbe FacettenFarbe(const MN3DModell& m, const MN3DSicht& s, int facette)
{
    const Vek3 licht = Vek3{-5, 3, -3} * (1.0 / std::sqrt(43.0));
    const double cf = std::cos(s.Phi), sf = std::sin(s.Phi), cp = std::cos(s.Psi), sp = std::sin(s.Psi);
    // The light is turned by Psi about y and then by Phi about z, as the eye direction is, so it
    // stays fixed relative to the viewer while the model turns.
    const double t = cp * licht.x + sp * licht.z;
    const Vek3 L{cf * t - sf * licht.y, sf * t + cf * licht.y, -sp * licht.x + cp * licht.z};
    double c = Punktprodukt(m.Facetten[static_cast<std::size_t>(facette)].Normale, L);
    if (c == 0) c = 1e-6;
    double a = std::atan(std::sqrt(std::max(0.0, 1 - c * c)) / c);
    // Shifts the angle so that 0 means grazing light. Negative values brighten the dark tone and
    // positive ones darken it: c = 0.5 gives 1.047 - 1.571 = -0.524, hence q = -36, and a grey
    // facet goes from 119 to 155.
    a = a >= 0 ? a - PiHalbe : a + PiHalbe;
    const int band = facette / 36;
    const int q = static_cast<int>(a * 70);
    const platform::Farbe d = FarbBand(band).dunkel;
    int r = Rot(d), g = Gruen(d), b = Blau(d);
    if (a >= 0) {
        if (band <= 5) r -= q;
        else if (band <= 15) r -= q, g -= q, b -= q;
        else b -= q;
    } else {
        const int n = -q;
        if (band <= 5) r += n, g += n, b += 2 * n;
        else if (band <= 15) r += n, g += n, b += n;
        else r += n, g += 2 * n, b += n;
    }
    return RGB(Begrenzt(r), Begrenzt(g), Begrenzt(b));
}

void ZeichneMN3D(platform::Canvas& c, const MN3DModell& m, const MN3DSicht& s, int w, int h, const std::string& legende)
{
    c.SetzeStift({platform::clWhite, 1});
    c.SetzeBuerste({platform::clWhite});
    c.Rechteck(0, 0, w, h);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    c.SetzeSchrift({.name = "Arial", .groesse = 10, .farbe = RGB(128, 0, 0)});
    ZeichneAchsen(c, m, s, w, h, false);
    // Grid points are projected once, so neighbouring facets meet at identical pixels.
    std::array<std::array<platform::Punkt, MN3DZeilen>, MN3DSpalten> bild{};
    for (int i = 0; i < MN3DSpalten; ++i)
        for (int j = 0; j < MN3DZeilen; ++j) {
            const Bildpunkt p = Projiziere(s, Ecke(m, i, j), w, h);
            bild[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = {p.x, p.y};
        }
    const std::vector<int> folge = FacettenReihenfolge(m, s, w, h);
    // The 50 farthest facets are hidden behind the others.
    for (std::size_t k = 50; k < folge.size(); ++k) {
        const int f = folge[k];
        if (!m.Facetten[static_cast<std::size_t>(f)].Gueltig) continue;
        const auto i = static_cast<std::size_t>(f % 36), j = static_cast<std::size_t>(f / 36);
        if (s.Licht) {
            const platform::Farbe fa = FacettenFarbe(m, s, f);
            c.SetzeBuerste({fa});
            // An outline 16 steps brighter than the fill keeps the mesh visible on shaded facets.
            c.SetzeStift({RGB(Begrenzt(Rot(fa) + 16), Begrenzt(Gruen(fa) + 16), Begrenzt(Blau(fa) + 16)), 1});
        } else {
            const Band b = FarbBand(static_cast<int>(j));
            c.SetzeBuerste({b.mittel});
            c.SetzeStift({b.hell, 1});
        }
        // The corners run round the facet; taking them in the order A, B, C, D would cross the
        // outline.
        c.Polygon({bild[i][j], bild[i + 1][j], bild[i + 1][j + 1], bild[i][j + 1]});
    }
    // The facet loop leaves a filled brush behind, which the label circles must not use.
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    ZeichneAchsen(c, m, s, w, h, true);
    c.SetzeSchrift({.name = "Arial", .groesse = 8, .farbe = platform::clBlack});
    // The box is sized from the measured text, so the smaller font has to be set before this call.
    const platform::Groesse g = c.TextGroesse(legende);
    c.SetzeBuerste({RGB(255, 255, 0)});
    c.SetzeStift({platform::clBlack, 1});
    c.Rechteck(3, h - g.cy - 8, g.cx + 11, h - 3);
    c.Text(6, h - 19, legende);
}

void ZeichneMN3DGitter(platform::Canvas& c, const MN3DModell& m, const MN3DSicht& s, int w, int h)
{
    c.SetzeStift({platform::clWhite, 1});
    c.SetzeBuerste({platform::clWhite});
    c.Rechteck(0, 0, w, h);
    const double zl = s.Zoom * s.Objektiv;
    // Read from right to left: vertical shift, turn by Phi, tilt by Psi, move away from the eye by
    // Objektiv, then scale x and y.
    const Matrix4 modell = Skalierung(zl, zl, 1) * Verschiebung(0, 0, -s.Objektiv) * DrehungX(-s.Psi) * DrehungY(-s.Phi) *
                           Verschiebung(0, 0.2 - s.Position / 60.0, 0);
    const Matrix4 mvp = Frustum(-1.2, 1.2, -1.0, 1.0, 0.5, 420) * modell;
    struct Strich {
        platform::Punkt a, b;
        double tiefe;
        platform::Farbe farbe;
        int breite;
    };
    std::vector<Strich> striche;
    auto linie = [&](const Vek3& p, const Vek3& q, platform::Farbe f, int breite) {
        double wp = 1, wq = 1;
        const Vek3 a = Anwenden(mvp, p, &wp), b = Anwenden(mvp, q, &wq);
        if (wp <= 0 || wq <= 0) return;   // behind the eye
        auto pix = [&](const Vek3& v, double wv) {
            // Maps -1..1 to the window and flips y: at w = 800 a value of 0.5 lands on pixel 600.
            return platform::Punkt{TruncPix((v.x / wv + 1) / 2 * w), TruncPix((1 - v.y / wv) / 2 * h)};
        };
        striche.push_back({pix(a, wp), pix(b, wq), (a.z / wp + b.z / wq) / 2, f, breite});
    };
    // OpenGL's vertical axis is N: a grid point (x, y, z) goes as (x, z, y).
    auto gl = [&](int i, int j) {
        const Vek3& p = Ecke(m, i, j);
        return Vek3{p.x, p.z, p.y};
    };
    // Column 36 coincides with column 0, so 36 columns close the net. The edges along row 0 are
    // not drawn.
    for (int i = 0; i < 36; ++i)
        for (int j = 0; j < 33; ++j) {
            const platform::Farbe f = j <= 5 ? RGB(255, 0, 0) : j <= 15 ? RGB(178, 178, 178) : RGB(0, 0, 255);
            linie(gl(i, j), gl(i, j + 1), f, 1);
            linie(gl(i, j + 1), gl(i + 1, j + 1), f, 1);
        }
    const double t = -0.8 - m.NMinNorm + m.NMaxNorm;
    linie({-1.1, 0, 0}, {1.1, 0, 0}, platform::clBlack, 2);
    linie({0, -1.1, 0}, {0, t, 0}, platform::clBlack, 2);
    linie({0, 0, -1.1}, {0, 0, 1.1}, platform::clBlack, 2);
    // Far lines first (larger depth in normalised device coordinates is farther).
    std::stable_sort(striche.begin(), striche.end(), [](const Strich& a, const Strich& b) { return a.tiefe > b.tiefe; });
    for (const Strich& s2 : striche) {
        c.SetzeStift({s2.farbe, s2.breite});
        c.Linie(s2.a.x, s2.a.y, s2.b.x, s2.b.y);
    }
    c.SetzeStift({platform::clBlack, 1});
}

} // namespace sektra2
