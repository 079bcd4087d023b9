#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/QuerschnittsListen.h"

// A section file written by the editor's saves, read back by the library's reader.
namespace rahmex::test {

inline void LiesQsk(const std::filesystem::path& p, sektra2::QuerschnittsListen& l)
{
    std::ifstream f(p, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(f), {}};
    std::string titel;
    std::array<double, 21> real{};
    std::array<int, 21> ganz{};
    const sektra2::DateiInhalt ziel{l, titel, real, ganz};
    EXPECT_EQ(sektra2::LiesQuerschnitt({bytes.data(), bytes.size()}, ziel).Status, sektra2::LeseStatus::Ok);
}

// Area of polygon g of the corners, m² (a closed polygon of two outlines gives the ring's area).
inline double PolygonFlaeche(const sektra2::QuerschnittsListen& l, int g)
{
    const auto& gr = l.Gruppe[g];
    const int n = gr.AnzahlEcken();
    double a = 0;
    for (int k = 1; k <= n; ++k) {
        const auto& p1 = l.Pkt[gr.NrPkt[static_cast<std::size_t>(k)]];
        const auto& p2 = l.Pkt[gr.NrPkt[static_cast<std::size_t>(k % n + 1)]];
        a += p1.yReal * p2.zReal - p2.yReal * p1.zReal;
    }
    return std::fabs(a) / 2.0;
}

// What a written file holds: total bar area (cm²), net polygon area (m²), bars, corners.
struct Dateiwerte {
    double Stahl = 0.0, Flaeche = 0.0;
    int Staebe = 0, Ecken = 0;
};

inline Dateiwerte Lies(const std::filesystem::path& p)
{
    sektra2::QuerschnittsListen l;
    LiesQsk(p, l);
    Dateiwerte w;
    for (int i = 0; i < l.Pkt.Count(); ++i)
        if (l.Pkt[i].IstStab()) {
            w.Stahl += l.Pkt[i].Flaeche;
            ++w.Staebe;
        }
    for (int g = 0; g < l.Gruppe.Count(); ++g) {
        w.Flaeche += (l.Gruppe[g].Polygonart == 0 ? -1.0 : 1.0) * PolygonFlaeche(l, g);
        w.Ecken = std::max(w.Ecken, l.Gruppe[g].AnzahlEcken());
    }
    return w;
}

} // namespace rahmex::test
