// Reinforced-concrete storey frames for the convergence tests, and their fixture.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "RechenModell.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {

// Sections, storey height and concrete of a frame: columns b × h with As at each face, beams
// b × h with As at the bottom and As2 at the top (cm²). Haunched beams are VouteH deep at the
// columns, h deep between, the haunches over the share Voute of the span (0.5: two haunched bars);
// with VouteH 0 the beam is prismatic in bars at the same shares.
// Copy: one bar per beam whose start and end sections are two identical copies. Tapered
// columns are StuetzeH deep at their base and StuetzeH2 at their top (0: prismatic), each
// storey's bar over its whole depth range, or over the height the frame's depth range shared out
// among the storeys.
struct Rahmenart {
    double Geschoss = 3.0;
    double StuetzeB = 0.40, StuetzeH = 0.40, StuetzeAs = 3 * M_PI * 2.0 * 2.0 / 4; // 3 Ø20
    double RiegelB = 0.30, RiegelH = 0.50, RiegelAs = 3 * M_PI * 2.0 * 2.0 / 4, RiegelAs2 = -1.0;
    double fcd = 17000.0; // kN/m²
    double Voute = 0.0, VouteH = 0.0;
    bool Kopie = false;
    double StuetzeH2 = 0.0;
    bool UeberDieHoehe = false;
};

// The column sections of storey g (1 … S) at its base and top, one section per depth.
class Stuetzenquerschnitte {
public:
    Stuetzenquerschnitte(const Rahmenart& r, int S, int prismatisch) : r_(r), S_(S), prismatisch_(prismatisch) {}
    std::pair<int, int> operator()(int g)
    {
        if (r_.StuetzeH2 <= 0.0) return {prismatisch_, prismatisch_};
        if (!r_.UeberDieHoehe) return {Querschnitt(r_.StuetzeH), Querschnitt(r_.StuetzeH2)};
        const auto tiefe = [this](int k) { return r_.StuetzeH + (r_.StuetzeH2 - r_.StuetzeH) * k / S_; };
        return {Querschnitt(tiefe(g - 1)), Querschnitt(tiefe(g))};
    }

private:
    int Querschnitt(double h)
    {
        const auto [i, neu] = nr_.try_emplace(h, 0);
        if (neu) i->second = Rahmen::Stahlbeton(r_.StuetzeB, h, r_.StuetzeAs);
        return i->second;
    }
    const Rahmenart& r_;
    int S_, prismatisch_;
    std::map<double, int> nr_;
};

// The beam between nodes a and e (at height y) under q: prismatic, of two copies of its section,
// or haunched at its ends.
inline void Riegel(int a, int e, double y, double q, int riegel, const Rahmenart& r)
{
    const auto last = [q] { Rahmen::Stablast(StabListe.Count() - 1, Lastart::LinienlastGlobalY, q); };
    if (r.Voute <= 0.0) {
        Rahmen::Stab(a, e, riegel);
        if (r.Kopie) StabListe[StabListe.Count() - 1].QNrE = Rahmen::Stahlbeton(r.RiegelB, r.RiegelH, r.RiegelAs, r.RiegelAs2);
        last();
        return;
    }
    const int tief = r.VouteH > 0.0 ? Rahmen::Stahlbeton(r.RiegelB, r.VouteH, r.RiegelAs, r.RiegelAs2) : riegel;
    const double xa = KnotenListe[a].xReal, l = r.Voute * (KnotenListe[e].xReal - xa);
    const int m1 = Rahmen::Knoten(xa + l, y);
    const int m2 = r.Voute < 0.5 ? Rahmen::Knoten(KnotenListe[e].xReal - l, y) : m1;
    Rahmen::Stab(a, m1, tief).QNrE = riegel;
    last();
    if (m2 != m1) {
        Rahmen::Stab(m1, m2, riegel);
        last();
    }
    Rahmen::Stab(m2, e, riegel).QNrE = tief;
    last();
}

// S storeys × bays of the given spans, fixed or pinned bases, one bar per member; by default
// 3 m storeys, columns 0.40 × 0.40, beams 0.30 × 0.50, 3 Ø20 at each face; q on every beam
// (kN/m, down) and H at every floor (kN, to +x, at the left).
inline void StahlbetonRahmen(int S, const std::vector<double>& felder, double q, double H, int schritte, bool gelenkig,
                      const Rahmenart& a = {})
{
    Rahmen::NeuesModell(schritte);
    Rahmen::Stahlbetonbaustoffe(false);
    BaustoffListe[0].PRL[1] = BaustoffListe[0].PRL[4] = -a.fcd;
    const int stuetze = Rahmen::Stahlbeton(a.StuetzeB, a.StuetzeH, a.StuetzeAs);
    const int riegel = Rahmen::Stahlbeton(a.RiegelB, a.RiegelH, a.RiegelAs, a.RiegelAs2);
    const int B = static_cast<int>(felder.size());
    Stuetzenquerschnitte stuetzen(a, S, stuetze);
    std::vector<std::vector<int>> k(static_cast<std::size_t>(S + 1));
    for (int g = 0; g <= S; ++g) {
        double x = 0.0;
        for (int f = 0; f <= B; ++f) {
            k[static_cast<std::size_t>(g)].push_back(
                Rahmen::Knoten(x, a.Geschoss * g, g > 0 ? Rahmen::Lager::Frei : gelenkig ? Rahmen::Lager::Gelenk : Rahmen::Lager::Eingespannt));
            if (f < B) x += felder[static_cast<std::size_t>(f)];
        }
    }
    for (int g = 1; g <= S; ++g) {
        const auto& unten = k[static_cast<std::size_t>(g - 1)];
        const auto& oben = k[static_cast<std::size_t>(g)];
        const auto [fuss, kopf] = stuetzen(g);
        for (int f = 0; f <= B; ++f)
            Rahmen::Stab(unten[static_cast<std::size_t>(f)], oben[static_cast<std::size_t>(f)], fuss).QNrE = kopf;
        for (int f = 0; f < B; ++f)
            Riegel(oben[static_cast<std::size_t>(f)], oben[static_cast<std::size_t>(f) + 1], a.Geschoss * g, q, riegel, a);
        Rahmen::Knotenlast(oben[0], KnotenlastArt::KraftX, -H);
    }
}

// The same with B bays of 5 m.
inline void StahlbetonRahmen(int S, int B, double q, double H, int schritte, bool gelenkig = false)
{
    StahlbetonRahmen(S, std::vector<double>(static_cast<std::size_t>(B), 5.0), q, H, schritte, gelenkig);
}

class Konvergenz : public ::testing::Test {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        sektra2::SetzeSektra2Zurueck();
    }
};


} // namespace rahmex::test
