/*
 * Reads a section file and derives the edge positions, reinforcement distances and net area shown
 * on the section-file page. The file is loaded as bytes, parsed by the library and reduced to a
 * few numbers, which are then formatted as labels or copied into the editor's shared values.
 * Gelesen tells callers whether the numbers mean anything.
 */
#include "rahmex/sections/Sektra2Datei.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/LinearWerte.h"
#include "sektra2/engine/QuerschnittsDatei.h"

namespace rahmex {

// Parses the whole file into throw-away containers and looks only at the status, so a file that
// opens but does not parse gives false.
bool Sektra2DateiLesbar(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return false;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(f), {}};
    sektra2::QuerschnittsListen l;
    std::string titel;
    std::array<double, 21> real{};
    std::array<int, 21> ganz{};
    return sektra2::LiesQuerschnitt({bytes.data(), bytes.size()}, {l, titel, real, ganz}).Status == sektra2::LeseStatus::Ok;
}

Sektra2Dateiwerte LiesSektra2Werte(const std::string& pfad)
{
    Sektra2Dateiwerte w;
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return w;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(f), {}};
    sektra2::QuerschnittsListen l;
    std::string titel;
    std::array<double, 21> real{};
    std::array<int, 21> ganz{};
    if (sektra2::LiesQuerschnitt({bytes.data(), bytes.size()}, {l, titel, real, ganz}).Status != sektra2::LeseStatus::Ok)
        return w;
    // Gelesen is still false here, so fewer than two points count as not read; the access to
    // Pkt[0] below relies on this.
    if (l.Pkt.Count() < 2) return w;
    // Net area and centroid of the polygons (recesses subtracted).
    double A = 0, Sz = 0;
    for (int g = 0; g < l.Gruppe.Count(); ++g) {
        const auto& gr = l.Gruppe[g];
        const int n = gr.AnzahlEcken();
        double a = 0, sz = 0;
        for (int k = 1; k <= n; ++k) {
            // Corner numbers start at 1 and the successor wraps: with n = 4, k = 4 leads back to
            // corner 1 and closes the polygon.
            const int i1 = gr.NrPkt[static_cast<std::size_t>(k)], i2 = gr.NrPkt[static_cast<std::size_t>(k % n + 1)];
            if (!l.Pkt.Gueltig(i1) || !l.Pkt.Gueltig(i2)) continue;
            const auto& p1 = l.Pkt[i1];
            const auto& p2 = l.Pkt[i2];
            const double x = p1.yReal * p2.zReal - p2.yReal * p1.zReal;
            a += x;
            sz += (p1.zReal + p2.zReal) * x;
        }
        // Makes the sum independent of the direction in which the corners run and negative for a
        // recess. A rectangle 0.3 by 0.5 with its top at z = 0 gives a = 0.30 and sz = 0.225,
        // hence A = 0.15, Sz = 0.0375 and zs = 0.25.
        const double v = (gr.Polygonart == sektra2::Polygonarten::Aussparung ? -1.0 : 1.0) * (a < 0 ? -1.0 : 1.0);
        A += v * a / 2.0;
        Sz += v * sz / 6.0;
    }
    const double zs = A != 0 ? Sz / A : 0.0;
    double zmin = l.Pkt[0].zReal, zmax = zmin;
    bool stab = false;
    double smin = 0, smax = 0;
    for (int i = 0; i < l.Pkt.Count(); ++i) {
        const double z = l.Pkt[i].zReal;
        zmin = std::min(zmin, z);
        zmax = std::max(zmax, z);
        if (l.Pkt[i].Flaeche > 0) {
            // The first point with an area sets both extremes; otherwise the start value 0 could
            // pass for one.
            smin = stab ? std::min(smin, z) : z;
            smax = stab ? std::max(smax, z) : z;
            stab = true;
        }
    }
    w.Gelesen = true;
    w.ZOben = zmin - zs;
    w.ZUnten = zmax - zs;
    // z runs downward, so D1 is measured up from the lower edge and D2 down from the upper edge.
    w.D1 = stab ? zmax - smax : 0.0;
    w.D2 = stab ? smin - zmin : 0.0;
    w.A = A;
    return w;
}

Sektra2Beschriftung Sektra2Texte(const Sektra2Dateiwerte& w)
{
    Sektra2Beschriftung t;
    t.Hoehe = SprachText("Querschnittshöhe = ", "Height of cross-section = ") + ZahlZuText(3, 1, w.ZUnten - w.ZOben) + " m";
    t.Fasern = SprachText("z.oben = ", "z.top = ") + ZahlZuText(3, 0, std::fabs(w.ZOben)) +
               SprachText(" m / z.unten = ", " m / z.bottom = ") + ZahlZuText(3, 0, std::fabs(w.ZUnten)) + " m";
    t.Randabstaende = "d.1 = " + ZahlZuText(3, 1, w.D1) + " m / d.2 = " + ZahlZuText(3, 1, w.D2) + " m";
    t.Flaeche = "A.c = " + ZahlZuText(3, 1, w.A) + " m²";
    return t;
}

Sektra2Dateiwerte ZeigeSektra2Datei(EditorSeiten& s)
{
    if (s.Sektra2.Datei.empty()) return {};
    const Sektra2Dateiwerte w = LiesSektra2Werte(QuerschnittsdateiPfad(DatenVerzeichnis, s.Sektra2.Datei));
    // Leaving before the first assignment keeps the earlier editor values.
    if (!w.Gelesen) return w;
    s.Sektra2ZOben = w.ZOben;
    s.Sektra2ZUnten = w.ZUnten;
    s.Sektra2RandD1 = w.D1;
    s.Sektra2RandD2 = w.D2;
    s.AktFlaeche = w.A;
    s.Linienlast = LinienlastText(w.A, s.Gamma);
    return w;
}

} // namespace rahmex
