#include "rahmex/sections/Materialgesetz.h"

#include <algorithm>
#include <cmath>

#include "rahmex/model/Globals.h"
#include "sektra2/engine/MaterialVorbereitung.h"

namespace rahmex {

double BruchdehnungBetonDruck = 0.0;
double BruchdehnungBetonZug = 0.0;
double BruchdehnungStahlDruck = 0.0;
double BruchdehnungStahlZug = 0.0;

namespace {

// f·(1 − (1 − |eps/e1|)^n), the power as exp(n·ln(·)); 0 where it fails.
double Parabel(double f, double e1, double n, double eps)
{
    const double p = std::exp(n * std::log(1.0 - std::fabs(eps / e1)));
    if (!std::isfinite(p)) return 0.0;
    const double s = f * (1.0 - p);
    return std::isfinite(s) ? s : 0.0;
}

double ParabelRechteck(const sektra2::TMaterial& m, double eps)
{
    const int s = eps > 0.0 ? 10 : 0;
    const auto i = [s](int k) { return static_cast<std::size_t>(s + k); };
    const double f = m.PRL[i(1)], e1 = m.PRL[i(2)], n = m.PRL[i(3)], f2 = m.PRL[i(4)], e2 = m.PRL[i(5)];
    if (std::fabs(eps) < std::fabs(e1)) return Parabel(f, e1, n, eps);
    double sigma = std::fabs(e1) >= std::fabs(e2) ? f : f + (f2 - f) / (e2 - e1) * (eps - e1);
    const double grenze = s == 0 ? m.EpsU[1] : m.EpsU[5];
    if (std::fabs(eps) > std::fabs(grenze)) sigma = m.PRL[i(6)];
    return sigma;
}

double Tabelle(const sektra2::TMaterial& m, double eps)
{
    const int n = std::clamp(m.pAnz, 0, sektra2::MaxTabellenPunkte);
    if (n == 0) return 0.0;
    const auto letzter = static_cast<std::size_t>(n - 1);
    if (eps < m.px[0]) return m.py[0];
    if (eps > m.px[letzter]) return m.py[letzter];
    if (n == 1) return m.py[0];
    std::size_t i = 1;
    while (i < letzter && m.px[i] < eps) ++i;
    const std::size_t j = i - 1;
    const double t = eps - m.px[j];
    return ((m.pd[j] * t + m.pc[j]) * t + m.pb[j]) * t + m.py[j];
}

double BetonEC2(const sektra2::TMaterial& m, double eps)
{
    if (eps > 0.0) {
        double sigma = eps < m.PEC2[12] ? Parabel(m.PEC2[11], m.PEC2[12], m.PEC2[13], eps) : m.PEC2[11];
        if (eps > m.EpsU[3]) sigma = m.PEC2[16];
        return sigma;
    }
    const double eta = eps / m.PEC2[2];
    const double k = m.PEC2[4];
    double sigma = m.PEC2[1] * (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta);
    if (!std::isfinite(sigma)) sigma = 0.0;
    if (eps < m.EpsU[1]) sigma = m.PEC2[6];
    return sigma;
}

} // namespace

double Sigma(const sektra2::TMaterial& m, double eps)
{
    namespace G = sektra2::Materialgesetz;
    switch (m.Typ) {
    case G::Linear: return m.EModul * eps;
    case G::ParabelRechteck: return ParabelRechteck(m, eps);
    case G::Tabelle: return Tabelle(m, eps);
    case G::BetonEC2: return BetonEC2(m, eps);
    default: return 0.0;
    }
}

void SetzeBruchdehnungen()
{
    if (BruchdehnungBetonDruck == 0.0) BruchdehnungBetonDruck = -3.5;
    if (BruchdehnungBetonZug == 0.0) BruchdehnungBetonZug = 10.0;
    if (BruchdehnungStahlDruck == 0.0) BruchdehnungStahlDruck = -5.0;
    if (BruchdehnungStahlZug == 0.0) BruchdehnungStahlZug = 10.0;
}

void BereiteMaterialVor(sektra2::TMaterial& m)
{
    SetzeBruchdehnungen();
    sektra2::Dehnungsgrenzen g;
    g.BetonDruck = BruchdehnungBetonDruck;
    g.BetonZug = BruchdehnungBetonZug;
    g.StahlDruck = BruchdehnungStahlDruck;
    g.StahlZug = BruchdehnungStahlZug;
    sektra2::BereiteMaterialVor(m, g);
}

void BereiteMaterialienVor()
{
    for (auto& m : BaustoffListe) {
        AktMaterial = m.get();
        BereiteMaterialVor(*m);
    }
}

} // namespace rahmex
