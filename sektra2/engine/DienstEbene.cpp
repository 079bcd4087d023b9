#include "sektra2/engine/DienstSteifigkeit.h"

#include "sektra2/engine/IdealeQuerschnittswerte.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/ResultantenAusDehnung.h"

#include <algorithm>
#include <array>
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

// Tangent modulus dσ/dε of a law (kN/m² per mm/m) by a central difference far below any
// strain of interest: the slope where the law is smooth, the mean of both sides at a kink.
double Tangentenmodul(const TMaterial& m, double e, double zug)
{
    const double h = 1e-7 * std::max(1.0, std::fabs(e));
    return (m.Sigma(e + h, zug) - m.Sigma(e - h, zug)) / (2.0 * h);
}

// The four sums ∫E·(1, z, z²) dA of a tangent: ∂N/∂eps0, ∂N/∂kz = ∂M/∂eps0, ∂M/∂kz.
struct Tangentensummen {
    double A = 0.0, S = 0.0, I = 0.0;
    void Punkt(double E, double flaeche, double z)
    {
        A += E * flaeche;
        S += E * flaeche * z;
        I += E * flaeche * z * z;
    }
};

// Area integral of E(ε(z))·(1, z, z²) over a polygon with ε = e0 + kz·z, as the sum over its
// edges of ∫ y·E·(1, z, z²) dz (Green). Each edge is cut where ε passes a characteristic strain
// of the law, and every piece, smooth between the cuts, takes six Gauss points.
void PolygonTangente(const Rechenkontext& k, const TGruppe& g, const TMaterial& m, double e0, double kz,
                     double zug, Tangentensummen& t)
{
    static constexpr std::array<double, 6> X{-0.932469514203152, -0.661209386466265, -0.238619186083197,
                                             0.238619186083197,  0.661209386466265,  0.932469514203152};
    static constexpr std::array<double, 6> W{0.171324492379170, 0.360761573048139, 0.467913934572691,
                                             0.467913934572691, 0.360761573048139, 0.171324492379170};
    const int nU = std::clamp(m.AnzahlU, 0, 20);
    for (int e = 1; e <= g.AnzahlEcken(); ++e) {
        const TPkt* p1 = k.Querschnitt.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(e)]);
        const TPkt* p2 = k.Querschnitt.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(e) + 1]);
        if (p1 == nullptr || p2 == nullptr) continue;
        const double y1 = p1->yReal, z1 = p1->zReal, dy = p2->yReal - y1, dz = p2->zReal - z1;
        if (dz == 0.0) continue;
        std::array<double, 24> c{};
        int n = 0;
        c[static_cast<std::size_t>(n++)] = 0.0;
        const double de = kz * dz;
        if (de != 0.0) {
            const auto schnitt = [&](double eps) {
                const double u = (eps - (e0 + kz * z1)) / de;
                if (u > 0.0 && u < 1.0 && n < 23) c[static_cast<std::size_t>(n++)] = u;
            };
            schnitt(0.0);
            for (int u = 1; u <= nU; ++u) schnitt(m.EpsU[static_cast<std::size_t>(u)]);
        }
        c[static_cast<std::size_t>(n++)] = 1.0;
        std::sort(c.begin(), c.begin() + n);
        for (int i = 0; i + 1 < n; ++i) {
            const double ua = c[static_cast<std::size_t>(i)], ub = c[static_cast<std::size_t>(i + 1)];
            if (ub - ua <= 0.0) continue;
            for (std::size_t j = 0; j < X.size(); ++j) {
                const double u = (ua + ub) / 2.0 + X[j] * (ub - ua) / 2.0;
                const double y = y1 + u * dy, z = z1 + u * dz;
                // dA of the point: y·dz of its share of the edge.
                t.Punkt(Tangentenmodul(m, e0 + kz * z, zug), W[j] * (ub - ua) / 2.0 * y * dz, z);
            }
        }
    }
}

} // namespace

void ResultantenNM(Rechenkontext& k, const TSektra2Querschnitt& q, double Eps0, double Kz, double& N, double& M)
{
    double Mz = 0.0;
    ++k.Stand.Integrationen;
    ResultantenAusDehnung(k, N, M, Mz, Eps0, 0.0, Kz, q.PStahl, q.AnzStahl);
}

bool TangenteNM(Rechenkontext& k, const TSektra2Querschnitt& q, double Eps0, double Kz, double& a, double& b,
                double& c, double& d)
{
    auto& Pkt = k.Querschnitt.Pkt;
    auto& Gruppen = k.Querschnitt.Gruppe;
    auto& BewGr = k.Querschnitt.BewGr;
    auto& Material = k.Querschnitt.Material;
    Tangentensummen t;
    // Polygons, with the tension factor their resultants take at this plane.
    std::vector<double> zug(static_cast<std::size_t>(Gruppen.Count()), 0.0);
    for (int i = 0; i < Gruppen.Count(); ++i) {
        const TGruppe& g = Gruppen[i];
        const TMaterial* m = Material.Zeiger(g.MatNr);
        if (m == nullptr) continue;
        // A concrete that carries tension softens and takes a factor that changes with the plane.
        if (g.ky != 0.0 || (m->Beton && m->Typ > Materialgesetz::Linear && m->Sigma(0.05, 1.0) != 0.0)) return false;
        double f = k.Stand.ZugAbminderung;
        if (m->Beton && m->Typ > Materialgesetz::Linear) {
            double dEps = 0.0;
            const double epsC =
                MassgebendeStahldehnungPolygon(k, q.PStahl, q.AnzStahl, g, Eps0, 0.0, Kz, dEps);
            f = MitwirkungsFaktorWert(*m, dEps, epsC);
        }
        zug[static_cast<std::size_t>(i)] = f;
        PolygonTangente(k, g, *m, Eps0 + g.Eps0, Kz + g.kz, f, t);
    }
    // Bars.
    const TMaterial* letzterStab = nullptr;
    double letzteDehnung = 0.0, letzterFaktor = 0.0, letzterModul = 0.0;
    for (int i = 0; i < Pkt.Count(); ++i) {
        const TPkt& p = Pkt[i];
        if (p.BewGr <= 0) continue;
        const TBewGr* gr = BewGr.Zeiger(p.BewGr);
        if (gr == nullptr) continue;
        const TMaterial* m = Material.Zeiger(gr->MatNr);
        if (m == nullptr) continue;
        if (gr->ky != 0.0) return false;
        // The tension factor counts for concrete only; bars of a layer share their strain.
        double f = k.Stand.ZugAbminderung;
        if (m->Beton && m->Typ > Materialgesetz::Linear) {
            double dEps = 0.0;
            const double epsC = MassgebendeStahldehnungGruppe(k, q.PStahl, q.AnzStahl, *gr, Eps0, 0.0, Kz, dEps);
            f = MitwirkungsFaktorWert(*m, dEps, epsC);
        }
        const double e = Eps0 + gr->Eps0 + (Kz + gr->kz) * p.zReal;
        if (m != letzterStab || e != letzteDehnung || f != letzterFaktor) {
            letzterStab = m;
            letzteDehnung = e;
            letzterFaktor = f;
            letzterModul = Tangentenmodul(*m, e, f);
        }
        t.Punkt(letzterModul, p.Flaeche / 10000.0 * gr->BemFaktor, p.zReal);
    }
    // Concrete displaced by the bars.
    if (k.NettoBeton) {
        const int n = std::min(Pkt.Count(), static_cast<int>(k.Stand.StabPolygon.size()));
        for (int i = 0; i < n; ++i) {
            const int nr = k.Stand.StabPolygon[static_cast<std::size_t>(i)];
            const TGruppe* g = Gruppen.Zeiger(nr);
            if (g == nullptr) continue;
            const TMaterial* m = Material.Zeiger(g->MatNr);
            const TBewGr* gr = BewGr.Zeiger(Pkt[i].BewGr);
            if (m == nullptr || gr == nullptr) continue;
            const TPkt& p = Pkt[i];
            const double e = Eps0 + g->Eps0 + (Kz + g->kz) * p.zReal;
            t.Punkt(-Tangentenmodul(*m, e, zug[static_cast<std::size_t>(nr)]), p.Flaeche / 10000.0 * gr->BemFaktor,
                    p.zReal);
        }
    }
    a = t.A;
    b = t.S;
    c = t.S;
    d = t.I;
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(d);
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

void JacobiNMStetig(Rechenkontext& k, const TSektra2Querschnitt& q, double Eps0, double Kz, double N0, double M0,
                    double& a, double& b, double& c, double& d)
{
    JacobiNMBekannt(k, q, Eps0, Kz, N0, M0, a, b, c, d);
    // Within a band [unten, oben] around a value x where the step function changes its step, the
    // difference (dN, dM) taken with the step at x passes over into that with the other edge's
    // step as a weighted mean; resultanten(h) gives N, M at x − h.
    const auto mische = [&](double x, double unten, double oben, double (*schritt)(double), auto resultanten,
                            double& dN, double& dM) {
        const double h = schritt(x), hUnten = schritt(unten), hOben = schritt(oben);
        const double andere = h == hUnten ? hOben : hUnten;
        double N1 = 0.0, M1 = 0.0;
        resultanten(andere, N1, M1);
        const double t = (x - unten) / (oben - unten); // share of the upper edge's step
        const double tA = andere == hOben ? t : 1.0 - t;
        dN = (1.0 - tA) * dN + tA * (N0 - N1) / andere;
        dM = (1.0 - tA) * dM + tA * (M0 - M1) / andere;
    };
    // Strain steps change side or size at Eps0 = −0.1, 0, 0.1 (Dehnungsschritt).
    const auto dehnung = [&](double h, double& N, double& M) { ResultantenNM(k, q, Eps0 - h, Kz, N, M); };
    constexpr double Band = 0.005;
    for (const double stelle : {-0.1, 0.0, 0.1})
        if (std::fabs(Eps0 - stelle) < Band) {
            mische(Eps0, stelle - Band, stelle + Band, Dehnungsschritt, dehnung, a, c);
            break;
        }
    // Curvature steps change at Kz = 0 and at these |Kz| (Kruemmungsschritt): within 5 % of each.
    const auto kruemmung = [&](double g, double& N, double& M) { ResultantenNM(k, q, Eps0, Kz - g, N, M); };
    constexpr double Null = 5e-5;
    if (std::fabs(Kz) < Null) {
        mische(Kz, -Null, Null, Kruemmungsschritt, kruemmung, b, d);
        return;
    }
    for (const double T : {1e-4, 1e-3, 0.0075, 0.01, 0.1, 0.5}) {
        const double stelle = Kz < 0.0 ? -T : T;
        if (std::fabs(Kz - stelle) < 0.05 * T) {
            mische(Kz, stelle - 0.05 * T, stelle + 0.05 * T, Kruemmungsschritt, kruemmung, b, d);
            return;
        }
    }
}

void JacobiNM(Rechenkontext& k, const TSektra2Querschnitt& q, double Eps0, double Kz, double& a, double& b,
              double& c, double& d, double& N0, double& M0)
{
    ResultantenNM(k, q, Eps0, Kz, N0, M0);
    JacobiNMBekannt(k, q, Eps0, Kz, N0, M0, a, b, c, d);
}

namespace {

// Resultants and matrix of a Newton step: the consistent tangent where asked and available.
void Newtonmatrix(Rechenkontext& k, const TSektra2Querschnitt& q, double Eps0, double Kz, bool konsistent, double& a,
                  double& b, double& c, double& d, double& N0, double& M0)
{
    ResultantenNM(k, q, Eps0, Kz, N0, M0);
    if (!(konsistent && TangenteNM(k, q, Eps0, Kz, a, b, c, d))) JacobiNMBekannt(k, q, Eps0, Kz, N0, M0, a, b, c, d);
}

// Newton steps with the consistent tangent from the plane (Eps0, Kz) until its resultants meet
// N, M to a millionth of a kN and kNm (more for large forces): a plane within the looser
// tolerance of the difference iteration would differ from call to call with its start, and its
// strain with it. False when they diverge or the tangent fails.
bool NewtonKonsistent(Rechenkontext& k, double& N, double& M, double& Eps0, const TSektra2Querschnitt& q, double& Kz)
{
    const double Nsoll = N, Msoll = M;
    const double toleranz = 1e-6 + 1e-9 * (std::fabs(N) + std::fabs(M));
    double fehlerAlt = 0.0;
    for (int n = 0; n < 12; ++n) {
        double N0 = 0.0, M0 = 0.0, a = 0.0, b = 0.0, c = 0.0, d = 0.0;
        ResultantenNM(k, q, Eps0, Kz, N0, M0);
        const double dN = N0 - Nsoll, dM = M0 - Msoll;
        const double fehler = std::max(std::fabs(dN), std::fabs(dM));
        if (fehler <= toleranz) {
            N = N0;
            M = M0;
            return true;
        }
        if (n > 0 && !(fehler < 2.0 * fehlerAlt)) return false;
        fehlerAlt = fehler;
        if (!TangenteNM(k, q, Eps0, Kz, a, b, c, d)) return false;
        const double det = a * d - b * c;
        if (!(std::fabs(det) >= 1e-12)) return false;
        Schritt st{(d * dN - b * dM) / det, (a * dM - c * dN) / det};
        const double groesster = std::max(std::fabs(st.eps), std::fabs(st.k));
        if (groesster > 20.0) {
            st.eps *= 20.0 / groesster;
            st.k *= 20.0 / groesster;
        }
        Eps0 -= st.eps;
        Kz -= st.k;
    }
    return false;
}

} // namespace

bool IteriereEbeneNM(Rechenkontext& k, double& N, double& M, double& Eps0, const TSektra2Querschnitt& q, double& Kz,
                     bool konsistent)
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
    if (konsistent) {
        if (NewtonKonsistent(k, N, M, Eps0, q, Kz)) return true;
        Eps0 = startEps;
        Kz = startK;
    }

    // Phase 1: plain Newton steps.
    Schritt s{1.0, 1.0};
    bool singulaer = false;
    for (int n = 0; n < k.MaxIterationen; ++n) {
        double a, b, c, d, N0, M0;
        Newtonmatrix(k, q, Eps0, Kz, konsistent, a, b, c, d, N0, M0);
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
            Newtonmatrix(k, q, Eps0, Kz, konsistent, a, b, c, d, N0, M0);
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
    ResultantenNM(k, q, Eps0, Kz, N, M);
    return true;
}

bool IteriereEbeneNMMitStart(Rechenkontext& k, double& N, double& M, double& Eps0, const TSektra2Querschnitt& q,
                             double& Kz, const std::array<double, 4>& J, bool konsistent)
{
    // With the consistent tangent the plain iteration needs no start matrix.
    if (konsistent) return IteriereEbeneNM(k, N, M, Eps0, q, Kz, true);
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
    // Newton steps with the given matrix, improved by Broyden's update after every step: one
    // evaluation per step. The stopping rule of the plain iteration (step² < 1e-9, residual²
    // < 1e-4), applied to the step that would follow: the plane before that step stands, with
    // its resultants (it differs from the plane after the step by less than the step tolerance).
    std::array<double, 4> a = J;
    double N0 = 0.0, M0 = 0.0;
    ResultantenNM(k, q, Eps0, Kz, N0, M0);
    double fehlerAlt = 0.0;
    for (int n = 0; n < 10; ++n) {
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
            return true;
        }
        Eps0 -= s.eps;
        Kz -= s.k;
        double N1 = 0.0, M1 = 0.0;
        ResultantenNM(k, q, Eps0, Kz, N1, M1);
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
    return IteriereEbeneNM(k, N, M, Eps0, q, Kz, konsistent);
}

bool NullzustandBelastet(Rechenkontext& k, const TSektra2Querschnitt& q)
{
    double N0 = 0.0, M0 = 0.0;
    ResultantenNM(k, q, 0.0, 0.0, N0, M0);
    return std::fabs(N0) > 1e-4 || std::fabs(M0) > 1e-4;
}

bool TangenteWiederverwendbar(double eps0J, double kzJ, double eps0, double kz)
{
    // A difference tangent is a quotient over its steps h, g: where the planes differ by less
    // than half of each step, the intervals of the two quotients overlap by more than half, and
    // the kept one is the new one within its own resolution. The steps must be the same, else
    // the tangent taken anew would change its kind.
    if (!(std::isfinite(eps0J) && std::isfinite(kzJ))) return false;
    const double h = Dehnungsschritt(eps0), g = Kruemmungsschritt(kz);
    return h == Dehnungsschritt(eps0J) && g == Kruemmungsschritt(kzJ) && std::fabs(eps0 - eps0J) < std::fabs(h) / 2.0 &&
           std::fabs(kz - kzJ) < std::fabs(g) / 2.0;
}

double VoutenWert(const double* Voute, int q, double x)
{
    const double* c = Voute + 4 * q;
    return c[0] + x * (c[1] + x * (c[2] + x * c[3]));
}

} // namespace sektra2
