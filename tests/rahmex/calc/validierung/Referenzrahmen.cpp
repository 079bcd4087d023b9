/*
 * Gives large-displacement solutions for elastic bars by two separate methods. The cantilever is
 * solved as a differential equation along its length, with the base moment adjusted until the tip
 * is free of moment. Frames are split into straight elements whose forces are measured relative to
 * their rotated chords, and equilibrium is found by Newton iteration in load steps. For a frame,
 * nodes come first, then members, supports and loads, then Loese, after which Verschiebung reads
 * the state reached.
 */
#include "Referenzrahmen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rahmex::test {
namespace {

// Gaussian elimination with partial pivoting; A (n × n, row by row) and b are overwritten.
bool Gauss(std::vector<double>& A, std::vector<double>& b)
{
    // On success b holds the solution. Only a pivot of exactly zero counts as singular, so a
    // nearly singular matrix still returns true, with large values.
    const std::size_t n = b.size();
    for (std::size_t p = 0; p < n; ++p) {
        std::size_t z = p;
        for (std::size_t r = p + 1; r < n; ++r)
            if (std::abs(A[r * n + p]) > std::abs(A[z * n + p])) z = r;
        if (A[z * n + p] == 0.0) return false;
        if (z != p) {
            for (std::size_t c = 0; c < n; ++c) std::swap(A[p * n + c], A[z * n + c]);
            std::swap(b[p], b[z]);
        }
        for (std::size_t r = p + 1; r < n; ++r) {
            const double f = A[r * n + p] / A[p * n + p];
            if (f == 0.0) continue;
            for (std::size_t c = p; c < n; ++c) A[r * n + c] -= f * A[p * n + c];
            b[r] -= f * b[p];
        }
    }
    // Runs upwards from the last row, so b[c] already holds solved unknowns for every c > r.
    for (std::size_t r = n; r-- > 0;) {
        double s = b[r];
        for (std::size_t c = r + 1; c < n; ++c) s -= A[r * n + c] * b[c];
        b[r] = s / A[r * n + r];
    }
    return true;
}

} // namespace

std::array<double, 3> ElastikaKragarm(double L, double EI, double EA, double Fx, double Fy)
{
    // State along the length: tangent angle, moment of the tip forces about the point, x, y.
    using Zustand = std::array<double, 4>;
    auto ableitung = [&](const Zustand& z) {
        const double c = std::cos(z[0]), s = std::sin(z[0]);
        // Stretch of the axis from the normal force, tension positive: a column pressed by Fy =
        // -400 with EA = 1e8 gets 1 - 4e-6 while upright.
        const double dehnung = 1.0 + (c * Fx + s * Fy) / EA;
        return Zustand{z[1] / EI, -dehnung * (c * Fy - s * Fx), dehnung * c, dehnung * s};
    };
    auto integriere = [&](double M0) {
        const int n = 4000;
        const double h = L / n;
        // The bar starts upright at the origin, so the angle begins at pi/2 and an unloaded tip
        // ends at (0, L).
        Zustand z{std::numbers::pi / 2, M0, 0.0, 0.0};
        auto plus = [](const Zustand& a, const Zustand& b, double f) {
            Zustand r;
            for (std::size_t i = 0; i < 4; ++i) r[i] = a[i] + f * b[i];
            return r;
        };
        for (int i = 0; i < n; ++i) {
            const Zustand k1 = ableitung(z), k2 = ableitung(plus(z, k1, h / 2)), k3 = ableitung(plus(z, k2, h / 2)),
                          k4 = ableitung(plus(z, k3, h));
            for (std::size_t j = 0; j < 4; ++j) z[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
        }
        return z;
    };
    // The first guess is the base moment of the undeformed column, for Fx = 20 and L = 3 thus -60.
    // The added 1e-3 keeps the second guess different when Fx is 0.
    double m0 = -Fx * L, m1 = 1.01 * m0 + 1e-3;
    double r0 = integriere(m0)[1], r1 = integriere(m1)[1];
    // Secant search for the base moment that leaves no moment at the tip. The test r1 != r0
    // prevents a division by zero; after 60 steps the last guess is used as it stands.
    for (int i = 0; i < 60 && std::abs(r1) > 1e-12 && r1 != r0; ++i) {
        const double m2 = m1 - r1 * (m1 - m0) / (r1 - r0);
        m0 = m1;
        r0 = r1;
        m1 = m2;
        r1 = integriere(m1)[1];
    }
    const Zustand z = integriere(m1);
    return {z[2] * 1000.0, (z[3] - L) * 1000.0, (z[0] - std::numbers::pi / 2) * 1000.0};
}

int Korotationsrahmen::Knoten(double x, double y)
{
    x_.push_back(x);
    y_.push_back(y);
    // Node k owns the unknowns 3k (x), 3k + 1 (y) and 3k + 2 (rotation); all other methods rely on
    // this layout.
    for (int r = 0; r < 3; ++r) {
        last_.push_back(0.0);
        u_.push_back(0.0);
        fest_.push_back(false);
    }
    return static_cast<int>(x_.size()) - 1;
}

void Korotationsrahmen::Glied(int a, int b, double EI, double EA, int n)
{
    const std::size_t ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
    int vorher = a;
    for (int k = 1; k <= n; ++k) {
        const double t = static_cast<double>(k) / n;
        // The last element ends at b itself, so members sharing a node are joined rigidly there.
        // With n = 4 three inner nodes are created, and their numbers follow those already given
        // out.
        const int naechster = k == n ? b : Knoten(x_[ia] + t * (x_[ib] - x_[ia]), y_[ia] + t * (y_[ib] - y_[ia]));
        elemente_.push_back({vorher, naechster, EI, EA});
        vorher = naechster;
    }
}

void Korotationsrahmen::Einspannung(int k)
{
    for (int r = 0; r < 3; ++r) fest_[static_cast<std::size_t>(3 * k + r)] = true;
}

void Korotationsrahmen::Last(int k, double fx, double fy)
{
    // Loads at the same node add up; these are the full values, which Loese scales step by step.
    last_[static_cast<std::size_t>(3 * k)] += fx;
    last_[static_cast<std::size_t>(3 * k + 1)] += fy;
}

std::vector<double> Korotationsrahmen::Innenkraefte(const std::vector<double>& u) const
{
    std::vector<double> f(u.size(), 0.0);
    for (const Element& e : elemente_) {
        const std::size_t i = static_cast<std::size_t>(e.i), j = static_cast<std::size_t>(e.j);
        const double X0 = x_[j] - x_[i], Y0 = y_[j] - y_[i];
        const double X = X0 + u[3 * j] - u[3 * i], Y = Y0 + u[3 * j + 1] - u[3 * i + 1];
        const double L0 = std::hypot(X0, Y0), L = std::hypot(X, Y);
        const double c = X / L, s = Y / L;
        // Rotation of the chord, measured against the undeformed one.
        const double drehung = std::atan2(X0 * Y - Y0 * X, X0 * X + Y0 * Y);
        // End rotations relative to the chord: a rigid turn of the element leaves both at zero and
        // so causes no moments. atan2 covers chord turns up to half a revolution either way.
        const double t1 = u[3 * i + 2] - drehung, t2 = u[3 * j + 2] - drehung;
        const double N = e.EA * (L - L0) / L0;
        const double M1 = e.EI / L0 * (4 * t1 + 2 * t2), M2 = e.EI / L0 * (2 * t1 + 4 * t2);
        // Shear that balances the two end moments over the current length: M1 = M2 = 6 and L = 3
        // give q = 4.
        const double q = (M1 + M2) / L;
        const double r[6] = {-c, -s, 0.0, c, s, 0.0}, z[6] = {s, -c, 0.0, -s, c, 0.0};
        const std::size_t idx[6] = {3 * i, 3 * i + 1, 3 * i + 2, 3 * j, 3 * j + 1, 3 * j + 2};
        for (std::size_t k = 0; k < 6; ++k) f[idx[k]] += N * r[k] - q * z[k];
        f[3 * i + 2] += M1;
        f[3 * j + 2] += M2;
    }
    return f;
}

bool Korotationsrahmen::Loese(int schritte)
{
    std::vector<std::size_t> frei;
    for (std::size_t k = 0; k < u_.size(); ++k)
        if (!fest_[k]) frei.push_back(k);
    const std::size_t n = frei.size();
    for (int schritt = 1; schritt <= schritte; ++schritt) {
        // Each step starts from the displacements of the one before. u_ is not reset, so a second
        // call starts from the last state, and a failed call leaves its partial state behind.
        const double anteil = static_cast<double>(schritt) / schritte;
        bool konvergiert = false;
        for (int it = 0; it < 50 && !konvergiert; ++it) {
            const std::vector<double> f = Innenkraefte(u_);
            std::vector<double> rest(n);
            double groesste = 0.0;
            for (std::size_t a = 0; a < n; ++a) {
                rest[a] = anteil * last_[frei[a]] - f[frei[a]];
                groesste = std::max(groesste, std::abs(rest[a]));
            }
            if (groesste < 1e-5) { // rounding of the stiff normal forces lies below
                konvergiert = true;
                break;
            }
            // Tangent by central differences.
            std::vector<double> K(n * n);
            // Each column takes two full evaluations of the internal forces, so the effort grows
            // quickly with the number of elements.
            for (std::size_t b = 0; b < n; ++b) {
                const double h = 1e-9;
                std::vector<double> up = u_, um = u_;
                up[frei[b]] += h;
                um[frei[b]] -= h;
                const std::vector<double> fp = Innenkraefte(up), fm = Innenkraefte(um);
                for (std::size_t a = 0; a < n; ++a) K[a * n + b] = (fp[frei[a]] - fm[frei[a]]) / (2 * h);
            }
            // Gauss overwrites rest, which holds the displacement correction from here on.
            if (!Gauss(K, rest)) return false;
            for (std::size_t a = 0; a < n; ++a) u_[frei[a]] += rest[a];
        }
        if (!konvergiert) return false;
    }
    return true;
}

std::array<double, 3> Korotationsrahmen::Verschiebung(int k) const
{
    const std::size_t i = static_cast<std::size_t>(3 * k);
    return {u_[i] * 1000.0, u_[i + 1] * 1000.0, u_[i + 2] * 1000.0};
}

} // namespace rahmex::test
