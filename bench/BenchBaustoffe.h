#pragma once

#include "sektra2/engine/TMaterial.h"

// Materials of the benchmark sections.
namespace bench {

// Parabola-rectangle concrete: 17 N/mm² at 2 mm/m, ultimate strain 3.5 mm/m, no tension.
inline sektra2::TMaterial BetonPR()
{
    sektra2::TMaterial m;
    m.Typ = sektra2::Materialgesetz::ParabelRechteck;
    m.Beton = true;
    m.PRL[1] = -17000.0;
    m.PRL[2] = -2.0;
    m.PRL[3] = 2.0;
    m.PRL[4] = -17000.0;
    m.PRL[5] = -3.5;
    return m;
}

// The same concrete with a tension branch: 2 N/mm² at 0.1 mm/m, 1 N/mm² at 1 mm/m.
inline sektra2::TMaterial BetonPRMitZug()
{
    sektra2::TMaterial m = BetonPR();
    m.PRL[11] = 2000.0;
    m.PRL[12] = 0.1;
    m.PRL[13] = 2.0;
    m.PRL[14] = 1000.0;
    m.PRL[15] = 1.0;
    return m;
}

// Bilinear steel yielding at 434.78 N/mm², limit 25 mm/m, alike in tension and compression.
inline sektra2::TMaterial StahlBilinear()
{
    sektra2::TMaterial m;
    m.Typ = sektra2::Materialgesetz::ParabelRechteck;
    for (int b : {0, 10}) {
        const double s = b == 0 ? -1.0 : 1.0;
        m.PRL[static_cast<std::size_t>(b + 1)] = s * 434780.0;
        m.PRL[static_cast<std::size_t>(b + 2)] = s * 2.1739;
        m.PRL[static_cast<std::size_t>(b + 3)] = 1.0;
        m.PRL[static_cast<std::size_t>(b + 4)] = s * 434780.0;
        m.PRL[static_cast<std::size_t>(b + 5)] = s * 25.0;
    }
    return m;
}

} // namespace bench
