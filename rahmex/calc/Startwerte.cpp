#include "rahmex/calc/Startwerte.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "rahmex/calc/Gesamtsystem.h"
#include "rahmex/calc/Lastschrittergebnisse.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/Rechenmodell.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

double Prozent(const TLastverlauf& h, int j)
{
    if (j < 0 || Z(j) >= h.Lastschritte.size()) throw std::out_of_range("Lastschritt " + std::to_string(j));
    return h.Lastschritte[Z(j)];
}

// Values of the last converged step, to fall back on.
struct Stand {
    struct Knotenwerte {
        double wX, wY, phiR, wX2, wY2, phiR2;
    };
    std::vector<Knotenwerte> knoten;
    std::vector<TVektor6> staebe;

    explicit Stand(const Rechenmodell& m)
    {
        for (const auto& k : m.Knoten) knoten.push_back({k->wX, k->wY, k->phiR, k->wX2, k->wY2, k->phiR2});
        for (const auto& s : m.Staebe) {
            TVektor6 w{};
            for (int k = 1; k <= 6; ++k) w[k] = s->WertA[k];
            staebe.push_back(w);
        }
    }
    void Zurueck(Rechenmodell& m) const
    {
        for (int i = 0; i < m.Knoten.Count(); ++i) {
            TKnoten& k = m.Knoten[i];
            const Knotenwerte& w = knoten[Z(i)];
            k.wX = w.wX, k.wY = w.wY, k.phiR = w.phiR, k.wX2 = w.wX2, k.wY2 = w.wY2, k.phiR2 = w.phiR2;
        }
        for (int i = 0; i < m.Staebe.Count(); ++i)
            for (int k = 1; k <= 6; ++k) m.Staebe[i].WertA[k] = staebe[Z(i)][k];
    }
};

double Parabel(const double a[9], double y0, double y1, double y2, double lambda)
{
    double b[3] = {y0, y1, y2}, c[3];
    Solve3x3(a, c, b);
    return c[0] + c[1] * lambda + c[2] * lambda * lambda;
}

void PruefeEndlich(const Rechenmodell& m)
{
    for (const auto& k : m.Knoten)
        for (double w : {k->wX, k->wY, k->phiR, k->wX2, k->wY2, k->phiR2})
            if (!std::isfinite(w)) throw std::domain_error("Knotenverschiebung nicht endlich");
    for (const auto& s : m.Staebe)
        for (int k = 1; k <= 6; ++k)
            if (!std::isfinite(s->WertA[k])) throw std::domain_error("Stabanfangswert nicht endlich");
}

// Steps 1 to 4 of the extrapolation.
void Extrapoliere(int j, Rechenmodell& m)
{
    // Load ratio over the active load cases; load case 0 always counts, so Sp is a sum of
    // at least one percentage. A zero load in the previous step keeps the values. The secant
    // through the unloaded step 0 is the response of loads that rise together. Where they do
    // not and a history is above 0 % in step 0 (a normal force held beside a rising load),
    // step 2 keeps the values of step 1, the only loaded state known: the ratio of the sums
    // would change the response to the held load as well.
    double Sp = 0.0, Sc = 0.0;
    double p1 = 0.0, c1 = 0.0; // percentages of the first history with a load in steps j−1, j
    bool gehalten = false, zusammen = true, erste = true;
    for (const auto& lf : m.Lastfaelle) {
        if (!ImLaufAktiv(*lf)) continue;
        const TLastverlauf* h = m.Lastverlaeufe.Zeiger(lf->Lastverlauf);
        if (h == nullptr) throw std::out_of_range("Lastverlauf " + std::to_string(lf->Lastverlauf + 1));
        const double p = Prozent(*h, j - 1), c = Prozent(*h, j);
        Sp += p;
        Sc += c;
        if (Prozent(*h, 0) != 0.0) gehalten = true;
        if (p == 0.0 && c == 0.0) continue;
        if (erste) p1 = p, c1 = c, erste = false;
        else if (std::abs(c * p1 - p * c1) > 1e-12 * (std::abs(c * p1) + std::abs(p * c1))) zusammen = false;
    }
    const double verhaeltnis = Sp != 0.0 && !(j == 2 && gehalten && !zusammen) ? Sc / Sp : 1.0;

    // Parabola through the steps j−3 to j−1 over the mean percentage of the histories. The
    // stored step 0 is the unloaded state: in step 3 it is a point of the parabola only where
    // every history starts at 0 %; a load held from step 0 on (a constant normal force) would
    // otherwise bend it back to no load at all. Then the line through steps 1 and 2 stands for
    // it (its third row asks for no curvature).
    double a[9] = {};
    double lambda = 0.0, D = 0.0;
    bool gerade = false;
    if (j > 2) {
        double l[4] = {};
        int c = 0;
        for (const auto& h : m.Lastverlaeufe) {
            if (!h->Benutzt) continue;
            ++c;
            for (int k = 0; k < 4; ++k) l[k] += Prozent(*h, j - 3 + k);
            if (j == 3 && Prozent(*h, 0) != 0.0) gerade = true;
        }
        if (c > 0) {
            for (double& x : l) x /= c;
            for (int r = 0; r < 3; ++r) {
                const double x = gerade ? l[r + 1] : l[r];
                a[3 * r] = 1.0;
                a[3 * r + 1] = x;
                a[3 * r + 2] = x * x;
            }
            if (gerade) a[6] = a[7] = 0.0, a[8] = 1.0;
            Decompose3x3(a);
            D = std::abs(a[0] * a[4] * a[8]);
            lambda = l[3];
        }
    }
    const bool quadratisch = j != 2 && D >= 1e-7;
    const auto extrapoliert = [&](const DArray& reihe) {
        if (Z(j) > reihe.size()) throw std::out_of_range("Lastschritt " + std::to_string(j));
        if (gerade) return Parabel(a, reihe[Z(j - 2)], reihe[Z(j - 1)], 0.0, lambda);
        return Parabel(a, reihe[Z(j - 3)], reihe[Z(j - 2)], reihe[Z(j - 1)], lambda);
    };

    for (int i = 0; i < m.Staebe.Count(); ++i) {
        TStab& s = m.Staebe[i];
        if (quadratisch && m.Parameter.StabExtrapolation != 0) {
            const TZwischenStab* zs = m.Zwischenstaebe.Zeiger(i);
            if (zs == nullptr) throw std::out_of_range("Stab " + std::to_string(i));
            const TZwischenStab& z = *zs;
            const DArray* kraft[3] = {&z.Nx, &z.Qz, &z.My};
            const DArray* weg[3] = {&z.wx, &z.wy, &z.phi};
            for (int k = 1; k <= 3; ++k) {
                const DArray& reihe = s.TypAnf[k] == 1 ? *kraft[k - 1] : *weg[k - 1];
                s.WertA[2 * k - 1 + (s.TypAnf[k] == 1 ? 1 : 0)] = extrapoliert(reihe);
            }
        } else {
            for (int k = 1; k <= 6; ++k) s.WertA[k] *= verhaeltnis;
        }
    }
    for (int i = 0; i < m.Knoten.Count(); ++i) {
        TKnoten& k = m.Knoten[i];
        if (quadratisch) {
            const TZwischenpunkt* zp = m.Zwischenpunkte.Zeiger(i);
            if (zp == nullptr) throw std::out_of_range("Knoten " + std::to_string(i));
            const TZwischenpunkt& p = *zp;
            k.wX = extrapoliert(p.x);
            k.wY = extrapoliert(p.y);
            k.phiR = extrapoliert(p.p);
        } else {
            k.wX *= verhaeltnis;
            k.wY *= verhaeltnis;
            k.phiR *= verhaeltnis;
            k.wX2 *= verhaeltnis;
            k.wY2 *= verhaeltnis;
            k.phiR2 *= verhaeltnis;
        }
    }
    PruefeEndlich(m);
}

} // namespace

void SetzeVorgabewege(Rechenmodell& m)
{
    for (const auto& l : m.Knotenlasten) {
        const int r = AktiveVorgabe(*l, m.Lastfaelle);
        if (r < 0 || !m.Knoten.Gueltig(l->KnNr)) continue;
        const TLastfall& lf = m.Lastfaelle[l->Lastfall];
        const double w = l->Wert1 / 1000.0 * lf.AktLastfaktor * lf.RFaktor;
        TKnoten& k = m.Knoten[l->KnNr];
        (r == Knotenfreiheit::X ? k.wX : r == Knotenfreiheit::Y ? k.wY : k.phiR) = w;
    }
}

bool IncreaseStartingValues(int j, Rechenmodell& m)
{
    const Stand stand(m);
    try {
        Extrapoliere(j, m);
        SetzeVorgabewege(m);
        ApplySupportWidthLoads(m.Staebe, m.Knoten);
        return true;
    } catch (const std::exception&) {
        stand.Zurueck(m);
        try {
            SetzeVorgabewege(m);
            ApplySupportWidthLoads(m.Staebe, m.Knoten);
        } catch (const std::exception&) {
            // the run goes on with the values of the last converged step
        }
        return false;
    }
}

std::string KnotenZeile(int i, double a, double b, double c)
{
    std::string z;
    if (i < 10) z += " ";
    if (i < 100) z += " ";
    return z + "    " + std::to_string(i) + ZahlZuText14(a) + " " + ZahlZuText14(b) + " " + ZahlZuText14(c) + CRLF;
}

std::string StartwerteProtokoll(const Rechenmodell& m)
{
    std::string t = SprachText("    Extrapolierter Vektor der Knotenverformungen", "    Extrapolated Vector of nodal deformations") +
                    CRLF +
                    SprachText("    Kn-Nr    wx [mm]        wy [mm]  phi [1e-3 rad]" + CRLF,
                               "    Nd-No    wx [mm]        wy [mm]  phi [1e-3 rad]" + CRLF);
    for (int i = 0; i < m.Knoten.Count(); ++i) {
        const TKnoten& k = m.Knoten[i];
        t += KnotenZeile(i, k.wX * 1000.0, k.wY * 1000.0, k.phiR * 1000.0);
    }
    t += CRLF + SprachText("    Extrapolierter Vektor der Stabanfangswerte" + CRLF,
                           "    Extrapolated Vector of initial values for the beams" + CRLF);
    for (int i = 0; i < m.Staebe.Count(); ++i) {
        if (i < 10) t += " ";
        if (i < 100) t += " ";
        for (int k = 1; k <= 6; ++k) t += " " + ZahlZuText14(m.Staebe[i].WertA[k]);
        t += CRLF;
    }
    return t + CRLF;
}

} // namespace rahmex
