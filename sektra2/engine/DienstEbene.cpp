#include "sektra2/engine/DienstSteifigkeit.h"

#include "sektra2/engine/IdealeQuerschnittswerte.h"
#include "sektra2/engine/ResultantenAusDehnung.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

namespace {

double Kruemmungsschritt(double Kz)
{
    const double b = std::fabs(Kz);
    double g = 1e-4;
    if (b < 1e-4) g = 0.01;
    else if (b < 0.001) g = 0.008;
    else if (b < 0.01) g = 0.005;
    else if (b < 0.1) g = 0.002;
    else if (b < 0.5) g = 0.001;
    if (Kz < 0.0) g = -g;
    if (std::fabs(g) > b / 1.5) g = -g;
    return g;
}

double Dehnungsschritt(double Eps0)
{
    if (std::fabs(Eps0) <= 0.1) return Eps0 >= 0.0 ? -0.002 : 0.002;
    return Eps0 >= 0.0 ? 0.001 : -0.001;
}

struct Schritt {
    double eps = 0.0;
    double k = 0.0;
    double Quadrat() const { return eps * eps + k * k; }
};

} // namespace

void ResultantenNM(Rechenkontext& k, const TSektra2Querschnitt& q, double Eps0, double Kz, double& N, double& M,
                   std::array<double, 4>* J)
{
    double Mz = 0.0;
    ++k.Stand.Integrationen;
    TangenteNM T;
    ResultantenAusDehnung(k, N, M, Mz, Eps0, 0.0, Kz, q.PStahl, q.AnzStahl, J != nullptr ? &T : nullptr);
    if (J != nullptr) *J = {T.NE, T.NK, T.NK, T.MK};
}

void JacobiNMBekannt(Rechenkontext& k, const TSektra2Querschnitt& q, double Eps0, double Kz, double N0, double M0,
                     double& a, double& b, double& c, double& d)
{
    const double h = Dehnungsschritt(Eps0);
    const double g = Kruemmungsschritt(Kz);
    double N1 = 0.0, M1 = 0.0, N2 = 0.0, M2 = 0.0;
    ResultantenNM(k, q, Eps0 - h, Kz, N1, M1);
    ResultantenNM(k, q, Eps0, Kz - g, N2, M2);
    a = (N0 - N1) / h;
    b = (N0 - N2) / g;
    c = (M0 - M1) / h;
    d = (M0 - M2) / g;
}

void JacobiNM(Rechenkontext& k, const TSektra2Querschnitt& q, double Eps0, double Kz, double& a, double& b,
              double& c, double& d, double& N0, double& M0)
{
    ResultantenNM(k, q, Eps0, Kz, N0, M0);
    JacobiNMBekannt(k, q, Eps0, Kz, N0, M0, a, b, c, d);
}

bool IteriereEbeneNM(Rechenkontext& k, double& N, double& M, double& Eps0, const TSektra2Querschnitt& q, double& Kz,
                     std::array<double, 4>* tangente)
{
    const double Nsoll = N;
    const double Msoll = M;
    if (Eps0 == 0.0 && Kz == 0.0) {
        double e = 0.0, ky = 0.0, kz = 0.0, ys = 0.0, zs = 0.0;
        if (BerechneIdealeQuerschnittswerte(k, e, ky, kz, Nsoll, Msoll, 0.0, ys, zs, 0.0, q.PStahl, q.AnzStahl)) {
            Eps0 = e;
            Kz = kz;
        }
    }
    const double startEps = Eps0;
    const double startK = Kz;

    // Phase 1: Newton steps with the tangent of each integration.
    Schritt s{1.0, 1.0};
    bool singulaer = false;
    for (int n = 0; n < k.MaxIterationen; ++n) {
        double N0, M0;
        std::array<double, 4> J;
        ResultantenNM(k, q, Eps0, Kz, N0, M0, &J);
        const auto [a, b, c, d] = J;
        const double det = a * d - b * c;
        if (!(std::fabs(det) >= 1e-12)) {
            singulaer = true;
            break;
        }
        const double dN = N0 - Nsoll;
        const double dM = M0 - Msoll;
        s = {(d * dN - b * dM) / det, (a * dM - c * dN) / det};
        Eps0 -= s.eps;
        Kz -= s.k;
        if (s.Quadrat() < 1e-9 && dN * dN + dM * dM < 1e-4) break;
    }

    // Phase 2: limited and damped steps from the start plane.
    if (singulaer || !(s.Quadrat() <= 1e-9)) {
        Eps0 = startEps;
        Kz = startK;
        s = {1.0, 1.0};
        for (int n = 1; n <= k.MaxIterationen; ++n) {
            double a, b, c, d, N0, M0;
            JacobiNM(k, q, Eps0, Kz, a, b, c, d, N0, M0);
            const double det = a * d - b * c;
            if (!(std::fabs(det) >= 1e-12)) return false;
            const double dN = N0 - Nsoll;
            const double dM = M0 - Msoll;
            s = {(d * dN - b * dM) / det, (a * dM - c * dN) / det};
            const double groesster = std::max(std::fabs(s.eps), std::fabs(s.k));
            if (groesster > 20.0) {
                s.eps *= 20.0 / groesster;
                s.k *= 20.0 / groesster;
            }
            const double f = n <= 19 ? 1.0 - (n - 20.0) * (n - 20.0) / 450.0 : 1.0;
            Eps0 -= f * s.eps;
            Kz -= f * s.k;
            if (s.Quadrat() < 1e-9) break;
        }
    }
    if (!(s.Quadrat() < 1e-9)) return false;
    ResultantenNM(k, q, Eps0, Kz, N, M, tangente);
    return true;
}

bool IteriereEbeneNMMitStart(Rechenkontext& k, double& N, double& M, double& Eps0, const TSektra2Querschnitt& q,
                             double& Kz, const std::array<double, 4>& J, bool rueckfall, std::array<double, 4>* tangente)
{
    const double Nsoll = N;
    const double Msoll = M;
    const double startEps = Eps0;
    const double startK = Kz;
    if (Eps0 == 0.0 && Kz == 0.0) {
        double e = 0.0, ky = 0.0, kz = 0.0, ys = 0.0, zs = 0.0;
        if (BerechneIdealeQuerschnittswerte(k, e, ky, kz, Nsoll, Msoll, 0.0, ys, zs, 0.0, q.PStahl, q.AnzStahl)) {
            Eps0 = e;
            Kz = kz;
        }
    }
    // Newton steps with the tangent of each integration, one evaluation per step; where that
    // tangent is singular (a plateau of every law), the given matrix improved by Broyden's
    // update after each step. The stopping rule of the plain iteration (step² < 1e-9, residual²
    // < 1e-4) is applied to the step that would follow; with the Broyden matrix the plane before
    // that step stands, with its resultants.
    std::array<double, 4> a = J;
    std::array<double, 4> T{};
    double N0 = 0.0, M0 = 0.0;
    ResultantenNM(k, q, Eps0, Kz, N0, M0, &T);
    double fehlerAlt = 0.0;
    for (int n = 0; n < 10; ++n) {
        if (std::fabs(T[0] * T[3] - T[1] * T[2]) >= 1e-9) a = T;
        const double det = a[0] * a[3] - a[1] * a[2];
        if (!(std::fabs(det) >= 1e-12)) break;
        const double dN = N0 - Nsoll;
        const double dM = M0 - Msoll;
        const double fehler = dN * dN + dM * dM;
        if (n > 0 && !(fehler < 4.0 * fehlerAlt)) break; // diverging: the plain iteration takes over
        fehlerAlt = fehler;
        const Schritt s{(a[3] * dN - a[1] * dM) / det, (a[0] * dM - a[2] * dN) / det};
        if (s.Quadrat() < 1e-9 && fehler < 1e-4) {
            N = N0;
            M = M0;
            // A step with the integration's own tangent is taken: its plane has the forces
            // asked for to second order in the step, the plane before it only to first (its
            // strain and curvature differ by up to the step tolerance, which a bar's answer
            // would show in its end displacements).
            if (a == T) {
                Eps0 -= s.eps;
                Kz -= s.k;
                N = Nsoll;
                M = Msoll;
            }
            if (tangente != nullptr) *tangente = T;
            return true;
        }
        Eps0 -= s.eps;
        Kz -= s.k;
        double N1 = 0.0, M1 = 0.0;
        ResultantenNM(k, q, Eps0, Kz, N1, M1, &T);
        // Broyden: the matrix maps the step taken onto the change of the resultants.
        const double q2 = s.Quadrat();
        if (q2 > 0.0) {
            const double rN = (N0 - N1) - (a[0] * s.eps + a[1] * s.k);
            const double rM = (M0 - M1) - (a[2] * s.eps + a[3] * s.k);
            a[0] += rN * s.eps / q2;
            a[1] += rN * s.k / q2;
            a[2] += rM * s.eps / q2;
            a[3] += rM * s.k / q2;
        }
        N0 = N1;
        M0 = M1;
    }
    Eps0 = startEps;
    Kz = startK;
    return rueckfall && IteriereEbeneNM(k, N, M, Eps0, q, Kz, tangente);
}

bool NullzustandBelastet(Rechenkontext& k, const TSektra2Querschnitt& q)
{
    double N0 = 0.0, M0 = 0.0;
    ResultantenNM(k, q, 0.0, 0.0, N0, M0);
    return std::fabs(N0) > 1e-4 || std::fabs(M0) > 1e-4;
}

double VoutenWert(const double* Voute, int q, double x)
{
    const double* c = Voute + 4 * q;
    return c[0] + x * (c[1] + x * (c[2] + x * c[3]));
}

} // namespace sektra2
