#include "rahmex/model/DXFPunkte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rahmex/model/Stablaenge.h"

namespace rahmex {

void DXFPunkte::Leeren()
{
    X.clear();
    Y.clear();
    Verbinden.clear();
}

void DXFPunkte::Neu(double x, double y)
{
    X.push_back(x);
    Y.push_back(y);
    Verbinden.push_back(0);
}

double BogenWinkel(double bulge) { return 2.0 * std::atan(bulge); }

void BogenAlsPolygon(DXFPunkte& p, int nMax, double xA, double yA, double xE, double yE, double phi)
{
    const int a = p.Anzahl() - 2;
    if (a < 0) return;
    p.Verbinden[static_cast<std::size_t>(a)] = 1;
    const double dx = xE - xA, dy = yE - yA;
    const double s = std::sqrt(dx * dx + dy * dy);
    if (!(s > 0.0) || !(std::fabs(phi) >= 1e-9) || !std::isfinite(phi) || nMax < 1) return;

    // Centre: the chord turned towards it and scaled to the radius.
    constexpr double halbPi = std::numbers::pi / 2.0;
    const double m = phi > 0.0 ? phi - halbPi : phi + halbPi;
    const double r = s / 2.0 / std::cos(m);
    const double cx = dx * r / s, cy = dy * r / s;
    const double ux = std::cos(m) * cx + std::sin(m) * cy;
    const double uy = -std::sin(m) * cx + std::cos(m) * cy;
    const double mx = xA + ux, my = yA + uy;
    const double vx = xA - mx, vy = yA - my;

    const double sehnen = std::fabs(phi) * 360.0 / std::numbers::pi / 22.5 + 2.0;
    const int n = std::min(nMax, static_cast<int>(std::min(sehnen, 1e6)));
    std::vector<double> x, y;
    for (int i = 1; i < n; ++i) {
        const double w = -2.0 * phi * i / n;
        x.push_back(mx + vx * std::cos(w) + vy * std::sin(w));
        y.push_back(my - vx * std::sin(w) + vy * std::cos(w));
    }
    const auto e = p.X.begin() + a + 1;
    p.X.insert(e, x.begin(), x.end());
    p.Y.insert(p.Y.begin() + a + 1, y.begin(), y.end());
    p.Verbinden.insert(p.Verbinden.begin() + a + 1, x.size(), 1);
    p.Verbinden.back() = 0;
}

void ErzeugeStabzuege(const DXFPunkte& p, const ModellZiel& m, double skala, double dx, double dy, int querschnitt)
{
    for (int i = 0; i < p.Anzahl(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        TKnoten& n = m.Knoten.Add();
        n.xReal = skala * p.X[k] - dx;
        n.yReal = skala * p.Y[k] - dy;
        if (i == 0 || p.Verbinden[k - 1] != 1) continue;
        TStab& s = NeuerStab(m.Staebe);
        s.QNrA = s.QNrE = querschnitt;
        s.StabTyp = 0;
        s.TypAnf = s.TypEnd = {{1, 1, 1}};
        s.Selected = false;
        s.KnA = m.Knoten.Count() - 2;
        s.KnE = m.Knoten.Count() - 1;
        SetLength(s, m.Knoten);
    }
}

} // namespace rahmex
