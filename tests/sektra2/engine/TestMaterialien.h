#pragma once

#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/TMaterial.h"

#include <initializer_list>
#include <utility>

// Sample material laws for the engine tests.
namespace testmat {

inline sektra2::Dehnungsgrenzen Grenzen() { return {-3.5, 2.0, -5.0, 25.0}; }

inline sektra2::TMaterial Linear(double e = 30000.0)
{
    sektra2::TMaterial m;
    m.Typ = sektra2::Materialgesetz::Linear;
    m.EModul = e;
    return m;
}

// Parabola-rectangle law; tension block (f, ε2, n, f end, ε end) optional.
inline sektra2::TMaterial Parabel(bool beton, double f, double e2, double n, double fEnd, double eEnd,
                                  double ft = 0.0, double et = 0.0, double nt = 2.0, double ftEnd = 0.0,
                                  double etEnd = 0.0)
{
    sektra2::TMaterial m;
    m.Typ = sektra2::Materialgesetz::ParabelRechteck;
    m.Beton = beton;
    m.PRL[1] = f;
    m.PRL[2] = e2;
    m.PRL[3] = n;
    m.PRL[4] = fEnd;
    m.PRL[5] = eEnd;
    m.PRL[11] = ft;
    m.PRL[12] = et;
    m.PRL[13] = nt;
    m.PRL[14] = ftEnd;
    m.PRL[15] = etEnd;
    return m;
}

// Concrete parabola-rectangle law f = −17000, ε2 = −2, n = 2, rectangle to −3.5.
inline sektra2::TMaterial BetonPR()
{
    return Parabel(true, -17000.0, -2.0, 2.0, -17000.0, -3.5, 2000.0, 0.1, 1.5, 1000.0, 1.0);
}

// Steel with hardening: yield at ±2.175 (435000 kN/m²), 470000 at ±25.
inline sektra2::TMaterial StahlPR()
{
    return Parabel(false, -435000.0, -2.175, 1.0, -470000.0, -25.0, 435000.0, 2.175, 1.0, 470000.0, 25.0);
}

// Non-linear concrete law: fcm = −38000, εc1 = −2.3, Ecm = 33000; tension 2900 at 0.1.
inline sektra2::TMaterial BetonEC2(double k = 0.0)
{
    sektra2::TMaterial m;
    m.Typ = sektra2::Materialgesetz::BetonEC2;
    m.Beton = true;
    m.PEC2[1] = -38000.0;
    m.PEC2[2] = -2.3;
    m.PEC2[3] = 33000.0;
    m.PEC2[4] = k != 0.0 ? k : 1.1 * m.PEC2[3] * m.PEC2[2] / m.PEC2[1];
    m.PEC2[11] = 2900.0;
    m.PEC2[12] = 0.1;
    m.PEC2[13] = 1.8;
    return m;
}

// "C30 weich": fcm = −38000, εc1 = −2.2, k = 1.1·Ecm·2.2/38000 without tension; with a small
// Ecm the pole −2.2/(2 − k) lies inside the usual compression limits (Ecm 22000: −3.673 ‰).
inline sektra2::TMaterial EC2Weich(double ecm, bool beton = true)
{
    sektra2::TMaterial m;
    m.Name = "C30 weich";
    m.Typ = sektra2::Materialgesetz::BetonEC2;
    m.Beton = beton;
    m.PEC2[1] = -38000.0;
    m.PEC2[2] = -2.2;
    m.PEC2[3] = ecm;
    m.PEC2[4] = 1.1 * ecm * 2.2 / 38000.0;
    return m;
}

inline sektra2::TMaterial Tabelle(std::initializer_list<std::pair<double, double>> punkte, bool spline,
                                  bool beton = false)
{
    sektra2::TMaterial m;
    m.Typ = sektra2::Materialgesetz::Tabelle;
    m.Beton = beton;
    m.Spline = spline ? 1 : 0;
    std::size_t i = 0;
    for (const auto& [x, y] : punkte) {
        m.px[i] = x;
        m.py[i] = y;
        ++i;
    }
    m.pAnz = static_cast<int>(i);
    return m;
}

inline sektra2::TMaterial Vorbereitet(sektra2::TMaterial m)
{
    sektra2::BereiteMaterialVor(m, Grenzen());
    return m;
}

} // namespace testmat
