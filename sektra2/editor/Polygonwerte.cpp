/*
 * Computes area, centroid, moments of inertia and principal axes of the selected polygons by
 * summing contributions edge by edge, and formats them for display. MarkiertePolygonwerte collects
 * the corner coordinates, BerechnePolygonwerte does the arithmetic on plain coordinates without
 * touching global state, and PolygonwerteTexte turns the result into text.
 */
#include "sektra2/editor/Polygonwerte.h"

#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>
#include <numbers>

namespace sektra2 {

double HauptachsenwinkelGrad(double Iyy, double Izz, double Iyz)
{
    if (std::fabs(Iyz) < 1e-9) return 0.0;
    // Equal moments would divide by zero; the limit of the formula is 45 degrees with the sign of
    // Iyz. Otherwise Iyy = 1, Izz = 3, Iyz = 1 gives half of atan(1), 22.5 degrees.
    if (Izz == Iyy) return Iyz > 0.0 ? 45.0 : -45.0;
    return 0.5 * std::atan(2.0 * Iyz / (Izz - Iyy)) * 180.0 / std::numbers::pi;
}

PolygonWerte BerechnePolygonwerte(const std::vector<std::vector<std::pair<double, double>>>& polygone)
{
    PolygonWerte w;
    double Sy = 0.0, Sz = 0.0;
    auto jedeKante = [&](auto&& f) {
        for (const auto& p : polygone) {
            const std::size_t n = p.size();
            for (std::size_t k = 0; k < n; ++k) {
                const auto [y1, z1] = p[k];
                // The modulo joins the last corner to the first, so the first need not be
                // repeated.
                const auto [y2, z2] = p[(k + 1) % n];
                f(y1, z1, y2, z2);
            }
        }
    };
    // Each edge adds a rectangle r and a triangle t down to the y axis, signed by its direction.
    // The square (0,0), (1,0), (1,1), (0,1) gets its area 1 from the edge running back at z = 1;
    // the opposite direction gives -1, so polygons of opposite direction subtract.
    jedeKante([&](double y1, double z1, double y2, double z2) {
        const double r = (y1 - y2) * z2;
        const double t = (y1 - y2) * (z1 - z2) / 2.0;
        w.A += r + t;
        Sy += (y1 + y2) * r / 2.0 + (y2 + 2.0 * (y1 - y2) / 3.0) * t;
        Sz += r * z2 / 2.0 + (z2 + (z1 - z2) / 3.0) * t;
    });
    // With practically no area the division is skipped and the moments refer to the initial ys and
    // zs.
    if (std::fabs(w.A) > 1e-8) {
        w.ys = Sy / w.A;
        w.zs = Sz / w.A;
    }
    const double ys = w.ys, zs = w.zs;
    // A second pass is needed because the parallel-axis terms use the finished centroid. The
    // strips now reach to the z axis; Iyz carries the sign of minus the integral of y times z.
    jedeKante([&](double y1, double z1, double y2, double z2) {
        const double Ar = (z2 - z1) * y2, At = (y1 - y2) * (z2 - z1) / 2.0;
        const double h = z2 - z1, b = y1 - y2;
        const double zr = (z1 + z2) / 2.0 - zs, zt = z1 + h / 3.0 - zs;
        const double yr = y2 / 2.0 - ys, yt = y2 + b / 3.0 - ys;
        w.Iyy += y2 * h * h * h / 12.0 + b * h * h * h / 36.0 + Ar * zr * zr + At * zt * zt;
        w.Izz += y2 * y2 * y2 * h / 12.0 + h * b * b * b / 36.0 + Ar * yr * yr + At * yt * yt;
        w.Iyz += b * b * h * h / 72.0 - Ar * zr * yr - At * zt * yt;
    });
    w.Alpha = HauptachsenwinkelGrad(w.Iyy, w.Izz, w.Iyz);
    const double m = (w.Iyy + w.Izz) / 2.0;
    // Radius of Mohr's circle, so I1 is never below I2: 3, 1 and Iyz = 1 give 3.414 and 0.586.
    const double r = std::sqrt(std::pow((w.Iyy - w.Izz) / 2.0, 2) + w.Iyz * w.Iyz);
    w.I1 = m + r;
    w.I2 = m - r;
    return w;
}

PolygonWerte MarkiertePolygonwerte()
{
    std::vector<std::vector<std::pair<double, double>>> polygone;
    for (const auto& g : GruppenListe) {
        if (!g->QueMark) continue;
        auto& p = polygone.emplace_back();
        for (int k = 1; k <= g->AnzahlEcken(); ++k) {
            const int i = g->NrPkt[static_cast<std::size_t>(k)];
            // An invalid point number is skipped and its neighbours are joined directly.
            if (PktListe.Gueltig(i)) p.emplace_back(PktListe[i].yReal, PktListe[i].zReal);
        }
    }
    return BerechnePolygonwerte(polygone);
}

PolygonWerteTexte PolygonwerteTexte(const PolygonWerte& w)
{
    PolygonWerteTexte t;
    t.Flaeche = ZahlZuText10Sprache(w.A) + " m²";
    t.Schwerpunkt = ZahlZuText10Sprache(w.ys) + " / " + ZahlZuText10Sprache(w.zs) + " [m]";
    auto moment = [](const char* name, double v, double grenze) {
        if (std::fabs(v) < grenze) return std::string(name) + SprachText(" = 0,0 m^4", " = 0.0 m^4");
        return std::string(name) + " = " + ZahlZuTextSprache(8, 1, v) + " m^4";
    };
    t.Iyy = moment("I yy", w.Iyy, 1e-7);
    t.Izz = moment("I zz", w.Izz, 1e-7);
    // The same limit as in HauptachsenwinkelGrad, so an Iyz shown as zero goes with an angle of 0.
    t.Iyz = moment("I yz", w.Iyz, 1e-9);
    t.Winkel = "= " + ZahlZuTextSprache(3, 1, w.Alpha) + " °";
    t.I1 = "I   = " + ZahlZuTextSprache(8, 1, w.I1) + " m^4";
    t.I2 = "I   = " + ZahlZuTextSprache(8, 1, w.I2) + " m^4";
    return t;
}

} // namespace sektra2
