/*
 * Fills in the derived values of a material that stress evaluation and drawing rely on.
 * BereiteMaterialVor works in a fixed order: initial modulus and table coefficients, then the
 * characteristic strains EpsU from the given limits, then the end stresses and table integrals
 * that build on both. BereiteRMaterialienVor runs this over the working section. It has to be
 * repeated whenever a law or a limit changes, because the results are stored in the material.
 * MitwirkungsFaktorWert and AnfangsModul only read the material and return a number.
 */
#include "sektra2/engine/MaterialVorbereitung.h"

#include "sektra2/engine/Potenz.h"
#include "tavolo/Spline.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

namespace {

void BereiteTabelleVor(TMaterial& m)
{
    const int n = std::clamp(m.pAnz, 0, MaxTabellenPunkte);
    const auto un = static_cast<std::size_t>(n);

    // Initial modulus: secant to the point before the first point (0, 0).
    m.EModul = 0.0;
    // The origin is matched exactly. With (-2, -20) just before (0, 0) the modulus is 10; with the
    // origin first or absent it stays 0.
    for (std::size_t a = 0; a < un; ++a) {
        if (m.px[a] == 0.0 && m.py[a] == 0.0) {
            if (a > 0) m.EModul = m.py[a - 1] / m.px[a - 1];
            break;
        }
    }

    if (n == 0) return;
    if (m.Spline == 1) {
        GetSpline(m.px.data(), m.py.data(), m.pb.data(), m.pc.data(), m.pd.data(), n);
    } else {
        // Straight segments are cubics with only a slope. The last point gets no coefficients,
        // since n points have n - 1 segments.
        for (std::size_t i = 0; i + 1 < un; ++i) {
            m.pb[i] = (m.py[i + 1] - m.py[i]) / (m.px[i + 1] - m.px[i]);
            m.pc[i] = 0.0;
            m.pd[i] = 0.0;
        }
    }
}

// Integral of each segment's cubic and its centroid strain, cumulated outward from strain 0.
void BereiteTabellenIntegraleVor(TMaterial& m)
{
    const int n = std::clamp(m.pAnz, 0, MaxTabellenPunkte);
    for (int i = 0; i + 1 < n; ++i) {
        const auto j = static_cast<std::size_t>(i);
        const double h = m.px[j + 1] - m.px[j];
        m.Area[j] = h * (m.py[j] + h * (m.pb[j] / 2.0 + h * (m.pc[j] / 3.0 + h * m.pd[j] / 4.0)));
        const double moment = h * h * (m.py[j] / 2.0 + h * (m.pb[j] / 3.0 + h * (m.pc[j] / 4.0 + h * m.pd[j] / 5.0)));
        // The moment is taken about the segment's left point, hence the added px[j]. A line from
        // (0, 0) to (2, 20) has area 20 and moment 26.67, so its centroid is at 1.33.
        m.AreaS[j] = m.Area[j] != 0.0 ? m.px[j] + moment / m.Area[j] : m.px[j];
    }

    int z = -1;
    for (int i = 0; i < n; ++i) {
        if (m.px[static_cast<std::size_t>(i)] == 0.0) {
            z = i;
            break;
        }
    }
    // Without a point at strain 0 there is no start for the sums, and each segment keeps its own
    // integral.
    if (z < 0) return;

    // Adds segment o to segment i; a zero sum keeps the point itself as centroid.
    auto fasseZusammen = [&m](int i, int o) {
        const auto a = static_cast<std::size_t>(i);
        const auto b = static_cast<std::size_t>(o);
        const double summe = m.Area[a] + m.Area[b];
        // The centroid must be formed before Area[a] is overwritten, as it weights with the old
        // area.
        m.AreaS[a] = summe != 0.0 ? (m.AreaS[a] * m.Area[a] + m.AreaS[b] * m.Area[b]) / summe : m.px[a];
        m.Area[a] = summe;
    };
    // Both loops run away from strain 0, so the inner neighbour already holds its full sum. With
    // five points and z = 2, segment 0 takes in segment 1 and segment 3 takes in segment 2.
    for (int i = z - 2; i >= 0; --i) fasseZusammen(i, i + 1);
    for (int i = z + 1; i <= n - 2; ++i) fasseZusammen(i, i - 1);
}

} // namespace

Dehnungsgrenzen DehnungsgrenzenAus(const Grenzwerte& g)
{
    // Filled by position, so the order must match the fields of Dehnungsgrenzen.
    return {g.BetonDruck, g.BetonZug, g.StahlDruck, g.StahlZug};
}

void BereiteMaterialVor(TMaterial& m, const Dehnungsgrenzen& grenzen)
{
    switch (m.Typ) {
    case Materialgesetz::ParabelRechteck:
        // The slope of the compression parabola at strain 0, the same value ParabelModul gives
        // there.
        m.EModul = m.PRL[1] * m.PRL[3] / m.PRL[2];
        break;
    case Materialgesetz::Tabelle:
        BereiteTabelleVor(m);
        break;
    case Materialgesetz::BetonEC2:
        m.EModul = 1.1 * m.PEC2[3];
        break;
    default:
        break;
    }
    // A law without its strain parameter (0 / 0) has no initial modulus.
    if (!std::isfinite(m.EModul)) m.EModul = 0.0;

    const double druck = m.Beton ? grenzen.BetonDruck : grenzen.StahlDruck;
    const double zug = m.Beton ? grenzen.BetonZug : grenzen.StahlZug;
    switch (m.Typ) {
    case Materialgesetz::Linear:
        m.AnzahlU = 1;
        m.AnzahlLG = 2;
        m.EpsU[1] = 0.0;
        break;
    case Materialgesetz::ParabelRechteck:
        m.AnzahlU = 5;
        m.AnzahlLG = 4;
        m.EpsU[1] = druck;
        m.EpsU[2] = m.PRL[2];
        m.EpsU[3] = 0.0;
        m.EpsU[4] = m.PRL[12];
        m.EpsU[5] = zug;
        break;
    case Materialgesetz::Tabelle:
        m.AnzahlU = 5;
        m.AnzahlLG = 6;
        m.EpsU[1] = druck;
        m.EpsU[2] = druck / 2.0;
        m.EpsU[3] = 0.0;
        m.EpsU[4] = zug / 2.0;
        m.EpsU[5] = zug;
        break;
    case Materialgesetz::BetonEC2:
        m.AnzahlU = 4;
        m.AnzahlLG = 4;
        m.EpsU[1] = druck;
        m.EpsU[2] = 0.0;
        m.EpsU[3] = m.PEC2[12];
        m.EpsU[4] = zug;
        break;
    default:
        break;
    }

    if (m.Typ == Materialgesetz::ParabelRechteck) {
        const auto& p = m.PRL;
        // Extends the straight branch to the ultimate strain, so EpsU must be set by now. With 400
        // at 2, 500 at 22 and a limit of 25 the end stress is 400 + 5 · 23 = 515. A side without a
        // peak strain gets 0.
        m.PRL[16] = p[12] > 0.0 ? p[11] + (p[11] - p[14]) / (p[12] - p[15]) * (m.EpsU[5] - p[12]) : 0.0;
        m.PRL[6] = p[2] < 0.0 ? p[1] + (p[1] - p[4]) / (p[2] - p[5]) * (m.EpsU[1] - p[2]) : 0.0;
        // A falling branch that reaches 0 before the ultimate strain stays at 0 beyond it.
        if (m.PRL[16] * p[11] < 0.0) m.PRL[16] = 0.0;
        if (m.PRL[6] * p[1] < 0.0) m.PRL[6] = 0.0;
    }
    if (m.Typ == Materialgesetz::BetonEC2) {
        m.PEC2[6] = m.EC2Druckspannung(m.EpsU[1]);
        m.PEC2[16] = m.PEC2[11];
    }
    // Needs the segment coefficients from BereiteTabelleVor.
    if (m.Typ == Materialgesetz::Tabelle) BereiteTabellenIntegraleVor(m);
}

void BereiteRMaterialienVor(Rechenkontext& k)
{
    const Dehnungsgrenzen grenzen = DehnungsgrenzenAus(k.Stand.Grenzen);
    for (auto& m : k.Querschnitt.Material) {
        k.Stand.AktMaterial = m.get();
        BereiteMaterialVor(*m, grenzen);
    }
}

double MitwirkungsFaktorWert(const TMaterial& m, double dEps, double epsC)
{
    const double grenze = m.MWB[1] - dEps;
    if (epsC >= grenze) return 0.0;
    if (epsC <= m.MWB[3]) return 1.0;
    // The two returns above leave only MWB[3] < epsC < grenze, so r lies strictly between 0 and 1
    // and the divisor is positive.
    const double r = (epsC - m.MWB[3]) / (grenze - m.MWB[3]);
    const double n = m.MWB[2];
    if (m.MWB[4] == 0.0) return Potenz(1.0 - r, n);
    if (m.MWB[4] == 2.0) return 1.0 - Potenz(r, 1.0 / n);
    // Geometric mean of the two curves above. For r = 0.25 and n = 2 they give 0.5625 and 0.5, and
    // this gives about 0.53; for n = 1 all three equal 1 - r.
    return std::sqrt(Potenz(1.0 - r, n) * (1.0 - Potenz(r, 1.0 / n)));
}

// Repeats the modulus formulas of BereiteMaterialVor without changing the material, so both places
// have to be kept in step.
double AnfangsModul(const TMaterial& m)
{
    double e = m.EModul;
    switch (m.Typ) {
    case Materialgesetz::ParabelRechteck: e = m.PRL[1] * m.PRL[3] / m.PRL[2]; break;
    case Materialgesetz::Tabelle: {
        e = 0.0;
        const int n = std::clamp(m.pAnz, 0, MaxTabellenPunkte);
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (m.px[k] == 0.0 && m.py[k] == 0.0) {
                if (i > 0) e = m.py[k - 1] / m.px[k - 1];
                break;
            }
        }
        break;
    }
    case Materialgesetz::BetonEC2: e = 1.1 * m.PEC2[3]; break;
    default: break;
    }
    return std::isfinite(e) ? e : 0.0;
}

} // namespace sektra2
