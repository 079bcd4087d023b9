/*
 * Computes how a fire on the outer face heats a round solid or hollow concrete section, as
 * temperatures on nodes along the radius. BerechneTemperaturfeld steps the nodes through time and
 * stores radii and temperatures in the Temperaturfeld, node 0 at the outer face and the last one
 * at the inner radius. The bar layer, ring and diagram functions read that stored field through
 * TemperaturAmRadius, so it must be computed first, and with the same Brandgeometrie.
 */
#include "rahmex/model/Temperaturfeld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

constexpr double Strahlung = 3.969e-8; // emissivity 0.7 times the Stefan-Boltzmann constant, W/(m² K⁴)
constexpr double Konvektion = 25.0;    // W/(m² K)
constexpr double Kelvin = 273.0;
constexpr double Anfangstemperatur = 20.0;
constexpr double Schichtdicke = 0.01;  // aimed layer thickness, m
constexpr int MaxSchichten = 30;

// Specific heat of concrete (J/(kg K)) by moisture, over these temperatures.
constexpr std::array<double, 7> WaermeT{20, 100, 100.001, 115, 200, 400, 1200};
// Columns follow WaermeT. The jump at 100 °C is spread over 0.001 K so that no interval has zero
// width.
constexpr std::array<std::array<double, 7>, 3> Waermekapazitaeten{{
    {900, 900, 900, 900, 1000, 1100, 1100},
    {900, 900, 1470, 1470, 1000, 1100, 1100},
    {900, 900, 2020, 2020, 1000, 1100, 1100},
}};
// Density of concrete (kg/m³).
constexpr std::array<double, 5> DichteT{20, 115, 200, 400, 1200};
constexpr std::array<double, 5> Dichten{2300, 2300, 2254, 2185, 2024};

// Linear in the interval that holds T (the later one at a shared end point); T outside the
// table is taken at its nearest end.
template <std::size_t N>
double Tabelle(const std::array<double, N>& t, const std::array<double, N>& w, double T)
{
    T = std::clamp(T, t.front(), t.back());
    std::size_t i = N - 2;
    while (i > 0 && T < t[i]) --i;
    return Interpoliere(t[i], w[i], t[i + 1], w[i + 1], T);
}

struct Stoffwerte {
    double cp = 0.0, rho = 0.0, a = 0.0; // specific heat, density, diffusivity (m²/s)
};

// Feuchte picks the row of the heat table and is clamped to 0..2. With the upper conductivity at
// 20 °C, lambda is 1.951 and a = 1.951 / (2300 * 900) = 9.4e-7.
Stoffwerte StoffwerteBei(const Brandgeometrie& g, double T)
{
    Stoffwerte s;
    const auto feuchte = static_cast<std::size_t>(std::clamp(g.Feuchte, 0, 2));
    s.cp = Tabelle(WaermeT, Waermekapazitaeten[feuchte], T);
    s.rho = Tabelle(DichteT, Dichten, T);
    const double x = T / 100.0;
    const double lambda = g.Leitfaehigkeit == Waermeleitung::Unterer ? 1.36 - 0.136 * x + 0.0057 * x * x
                                                                       : 2.0 - 0.2451 * x + 0.0107 * x * x;
    s.a = lambda / (s.rho * s.cp);
    return s;
}

// Standard fire curve (ISO 834), t in minutes.
double Einheitstemperatur(double t) { return 20.0 + 345.0 * std::log10(8.0 * t + 1.0); }

// Net heat flux from the gas at Tg into the surface at T0, W/m².
double Waermestrom(double Tg, double T0)
{
    const double g2 = (Tg + Kelvin) * (Tg + Kelvin), o2 = (T0 + Kelvin) * (T0 + Kelvin);
    // The product equals Tg⁴ - T0⁴ in kelvin; the flux turns negative once the surface is hotter
    // than the gas.
    return Strahlung * ((g2 + o2) * (g2 - o2)) + Konvektion * (Tg - T0);
}

bool AlleEndlich(const std::vector<double>& w)
{
    return std::all_of(w.begin(), w.end(), [](double x) { return std::isfinite(x); });
}

} // namespace

double Brandgeometrie::Radius() const { return std::min(Da, D2) / 2.0; }

double Brandgeometrie::InnenRadius() const { return Di / 2.0; }

Temperaturbericht BerechneTemperaturfeld(Temperaturfeld& feld, const Brandgeometrie& g, double tFire,
                                         double zeitschritt)
{
    Temperaturbericht b;
    const double R = g.Radius(), Ri = g.InnenRadius(), s = R - Ri;
    // Written as negated comparisons so that NaN also ends here, with feld left unchanged.
    if (!(s >= MinWanddicke) || !(R > 0.0) || !std::isfinite(s)) return b;
    // A 0.25 m wall gets 25 layers of 0.01 m; a 0.45 m wall stops at 30 layers of 0.015 m. The
    // inner limit 1e6 keeps the cast within int.
    const int N = std::clamp(static_cast<int>(std::nearbyint(std::min(s / Schichtdicke, 1e6))), 1, MaxSchichten);
    const double dr = s / N;
    if (!(dr > 0.0)) return b;
    b.Berechnet = true;

    const auto n = static_cast<std::size_t>(N);
    std::vector<double> r(n + 1), T(n + 1, Anfangstemperatur), neu(n + 1);
    for (std::size_t j = 0; j <= n; ++j) r[j] = R - static_cast<double>(j) * dr;
    r[n] = Ri; // the inner surface exactly
    std::vector<Stoffwerte> w(n + 1);

    const double dt = 60.0 * zeitschritt; // seconds
    // 90 min in steps of 0.25 min make 360 steps. Without a positive time and step there are none,
    // and the field stays at 20 °C.
    const double schritte = tFire > 0.0 && zeitschritt > 0.0 ? std::nearbyint(tFire / zeitschritt) : 0.0;
    const int m = std::isfinite(schritte) ? static_cast<int>(std::min(schritte, 1e7)) : 0;
    for (int q = 1; q <= m; ++q) {
        const double Tg = Einheitstemperatur(q * zeitschritt);
        b.Gastemperatur = Tg;
        const double h = Waermestrom(Tg, T[0]);
        // Flux and material values come from the old temperatures before any new one is written.
        // Such an explicit scheme needs dt below roughly dr² / (2a), about 53 s for 0.01 m layers
        // at 20 °C.
        for (std::size_t j = 0; j <= n; ++j) w[j] = StoffwerteBei(g, T[j]);

        // The surface node stands for half a layer, hence dr / 2.
        neu[0] = T[0] + dt * (w[0].a * (r[1] * T[1] - r[0] * T[0]) / (r[0] * dr) + h / (w[0].cp * w[0].rho)) / (dr / 2.0);
        bool fehler = false;
        for (std::size_t j = 1; j < n; ++j) {
            const double innen = r[j] - dr / 2.0;
            if (!(innen > 0.0)) fehler = true;
            // The logarithm adds the curvature: r = 0.05 and dr = 0.01 give ln(0.055 / 0.045) + 1
            // = 1.20, nearing 1 at large radii.
            neu[j] = T[j] + (std::log((r[j] + dr / 2.0) / innen) + 1.0) * dt * w[j].a *
                                (T[j - 1] - 2.0 * T[j] + T[j + 1]) / (dr * dr);
        }
        // No heat crosses the inner face: the node beyond it is taken as a mirror of node n - 1,
        // which doubles the difference.
        neu[n] = T[n] + 2.0 * dt * w[n].a * (T[n - 1] - T[n]) / (dr * dr);
        // Leaving before the swap keeps the last finite profile in T, which is still stored below.
        if (fehler || !AlleEndlich(neu)) {
            b.Fehler = true;
            break;
        }
        T.swap(neu);
    }

    std::string text = "T.Gas = " + ZahlZuText(1, 1, b.Gastemperatur) + " °C  (ETK nach t = " + ZahlZuText(0, 0, tFire) +
                       " min)" + CRLF;
    for (std::size_t j = 0; j <= n; ++j)
        text += "Dr = " + ZahlZuText(3, 0, R - r[j]) + " m / r = " + ZahlZuText(3, 0, r[j]) + " m / T = " +
                ZahlZuText(0, 1, T[j]) + " °C" + CRLF;
    b.Text = b.Fehler ? std::string("Fehler bei der Temperaturermittlung!") : text;
    // The moves empty r and T, so the text has to be built before them.
    feld.TempFeldRadius = std::move(r);
    feld.TempFeldTemperatur = std::move(T);
    return b;
}

// Radii descend, so the first node at or below x closes its interval. An x inside the inner
// radius, or an empty field, gives 0.
double TemperaturAmRadius(const Temperaturfeld& feld, double x)
{
    const auto& r = feld.TempFeldRadius;
    const auto& T = feld.TempFeldTemperatur;
    for (std::size_t i = 1; i < r.size(); ++i)
        if (r[i] <= x) return Interpoliere(r[i - 1], T[i - 1], r[i], T[i], x);
    return 0.0;
}

Ringgrenzen RingRadien(double R, double Ri, int n, int p, int i)
{
    n = std::max(n, 1);
    const double k = p / 5.0 + 1.0, s = R - Ri;
    Ringgrenzen g;
    // Ring 1 is outermost and is set apart because ln(0) has no finite value. With R = 0.3, Ri =
    // 0.2, n = 4, p = 5, k is 2 and ring 2 runs from 0.29375 to 0.275; p = 0 gives equal widths.
    g.Aussen = i == 1 ? R : R - std::exp(k * std::log(static_cast<double>(i - 1) / n)) * s;
    g.Innen = R - std::exp(k * std::log(static_cast<double>(i) / n)) * s;
    return g;
}

double TemperaturBewehrungslage(const Temperaturfeld& feld, const Brandgeometrie& g, double abstand, double& r)
{
    // abstand counts inward from the outer face; r hands the resulting radius back to the caller.
    r = g.Radius() - abstand;
    return TemperaturAmRadius(feld, r);
}

double TemperaturRing(const Temperaturfeld& feld, const Brandgeometrie& g, int n, int p, int i, double& r)
{
    const Ringgrenzen b = RingRadien(g.Radius(), g.InnenRadius(), n, p, i);
    // The temperature at the middle radius stands for the whole ring.
    r = (b.Aussen + b.Innen) / 2.0;
    return TemperaturAmRadius(feld, r);
}

std::vector<Diagrammpunkt> TemperaturDiagramm(const Temperaturfeld& feld, const Brandgeometrie& g, int n, int p)
{
    std::vector<Diagrammpunkt> d;
    for (int j = 0; j < feld.TempFeldAnzahl(); ++j)
        d.push_back({feld.TempFeldRadius[static_cast<std::size_t>(j)], feld.TempFeldTemperatur[static_cast<std::size_t>(j)]});
    const double R = g.Radius(), Ri = g.InnenRadius();
    // The field curve ran inward; the rings now lead back outward, two points of equal temperature
    // each, so the line forms steps and ends at the outer surface.
    for (int i = n; i >= 1; --i) {
        const Ringgrenzen b = RingRadien(R, Ri, n, p, i);
        const double T = TemperaturAmRadius(feld, (b.Aussen + b.Innen) / 2.0);
        d.push_back({b.Innen, T});
        d.push_back({b.Aussen, T});
    }
    d.push_back({R, feld.TempFeldTemperatur.empty() ? 0.0 : feld.TempFeldTemperatur.front()});
    return d;
}

} // namespace rahmex
