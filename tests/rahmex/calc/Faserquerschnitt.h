#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace rahmex::test {

// Polyline stress-strain law: strains in mm/m ascending, stresses in kN/m², constant beyond
// the first and the last point.
struct Linienzug {
    std::vector<double> eps, sig;

    double Sigma(double e) const
    {
        if (e <= eps.front()) return sig.front();
        if (e >= eps.back()) return sig.back();
        std::size_t i = 1;
        while (eps[i] < e) ++i;
        const double t = (e - eps[i - 1]) / (eps[i] - eps[i - 1]);
        return sig[i - 1] + t * (sig[i] - sig[i - 1]);
    }
};

// Independent section model of a rectangle b × h (z from −h/2 to h/2) of one concrete law with
// point bars of a linear steel, in uniaxial bending: ε = eps0 + kz·z (mm/m, mm/m per m),
// N = ∫σ dA, M = ∫σ·z dA (kN, kNm). Concrete is integrated exactly between the kinks of its law;
// with `netto` the concrete at the bars is left out.
struct Faserquerschnitt {
    double b = 0.0, h = 0.0;
    Linienzug beton;
    double Es = 0.0;                             // kN/m² per mm/m
    std::vector<std::pair<double, double>> staebe; // z (m), area (m²)
    bool netto = false;

    void NM(double eps0, double kz, double& N, double& M) const
    {
        std::vector<double> z{-h / 2, h / 2};
        if (kz != 0.0)
            for (double e : beton.eps) {
                const double zk = (e - eps0) / kz;
                if (zk > -h / 2 && zk < h / 2) z.push_back(zk);
            }
        std::sort(z.begin(), z.end());
        N = M = 0.0;
        for (std::size_t i = 0; i + 1 < z.size(); ++i) {
            // σ is linear in z on each piece: Simpson's rule is exact for σ and σ·z
            const double za = z[i], zb = z[i + 1], zm = (za + zb) / 2, l = zb - za;
            const double sa = beton.Sigma(eps0 + kz * za), sm = beton.Sigma(eps0 + kz * zm),
                         sb = beton.Sigma(eps0 + kz * zb);
            N += b * l / 6 * (sa + 4 * sm + sb);
            M += b * l / 6 * (sa * za + 4 * sm * zm + sb * zb);
        }
        for (const auto& [zs, as] : staebe) {
            const double e = eps0 + kz * zs;
            const double s = Es * e - (netto ? beton.Sigma(e) : 0.0);
            N += s * as;
            M += s * as * zs;
        }
    }

    // Axis strain of the plane with curvature kz and N = 0 (N grows with eps0).
    double Eps0OhneNormalkraft(double kz) const
    {
        double lo = -10.0, hi = 10.0;
        for (int i = 0; i < 80; ++i) {
            const double m = (lo + hi) / 2;
            double N, M;
            NM(m, kz, N, M);
            (N > 0 ? hi : lo) = m;
        }
        return (lo + hi) / 2;
    }

    double MomentBeiKruemmung(double kz) const
    {
        double N, M;
        NM(Eps0OhneNormalkraft(kz), kz, N, M);
        return M;
    }

    // Curvature (mm/m per m) of the plane with N = 0 and moment M ≥ 0; M(kz) must rise on [0, 30].
    double KruemmungBeiMoment(double M) const
    {
        double lo = 0.0, hi = 30.0;
        for (int i = 0; i < 70; ++i) {
            const double m = (lo + hi) / 2;
            (MomentBeiKruemmung(m) > M ? hi : lo) = m;
        }
        return (lo + hi) / 2;
    }
};

} // namespace rahmex::test
