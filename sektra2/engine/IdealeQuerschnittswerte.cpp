/*
 * Computes the ideal section values, weighted by modulus, and the elastic strain plane for given
 * forces. Schnittwerte does the part that depends on section and reference: area, centroid, second
 * moments and principal axes. ElastischeEbene then adds the forces, which is cheap. This split
 * lets IdealeQuerschnittswerteGemerkt keep the first part in the state and repeat just the second
 * for new forces, while BerechneIdealeQuerschnittswerte redoes both.
 */
#include "sektra2/engine/IdealeQuerschnittswerte.h"

#include "sektra2/engine/ResultantenAusDehnung.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sektra2 {

namespace {

// Largest polygon modulus, else the modulus of the first bar's group material.
double GroessterModul(const QuerschnittsListen& q)
{
    double emax = 0.0;
    bool gefunden = false;
    for (const auto& g : q.Gruppe) {
        const TMaterial* m = q.Material.Zeiger(g->MatNr);
        if (m != nullptr && m->EModul > 0.0 && (!gefunden || m->EModul > emax)) {
            emax = m->EModul;
            gefunden = true;
        }
    }
    // Bars count just when no polygon has a positive modulus. The first point with a group then
    // decides, giving 0 if its material is missing.
    if (gefunden) return emax;
    for (const auto& p : q.Pkt) {
        if (p->BewGr <= 0) continue;
        const TBewGr* b = q.BewGr.Zeiger(p->BewGr);
        const TMaterial* m = b != nullptr ? q.Material.Zeiger(b->MatNr) : nullptr;
        return m != nullptr ? m->EModul : 0.0;
    }
    return 0.0;
}

// Area and moments of a polygon (signed, by its orientation), coordinates relative to (y0, z0).
struct Polygonwerte {
    double A = 0.0, Sy = 0.0, Sz = 0.0;  // ∫dA, ∫y dA, ∫z dA
    double Iyy = 0.0, Izz = 0.0, Iyz = 0.0;  // ∫y² dA, ∫z² dA, ∫y·z dA
};

// Sums the contributions of the triangles between the reference point and each edge. The unit
// square (0,0), (1,0), (1,1), (0,1) has c = 0, 1, 1, 0 and so A = 1 and Sy = 2/6 + 1/6 = 0.5. The
// reverse order of corners turns every sign.
Polygonwerte PolygonIntegrale(const QuerschnittsListen& q, const TGruppe& g, double y0, double z0)
{
    Polygonwerte w;
    const int n = g.AnzahlEcken();
    for (int k = 1; k <= n; ++k) {
        const TPkt* p1 = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]);
        // Corners count from 1; k % n + 1 leads from the last one back to the first and closes the
        // polygon.
        const TPkt* p2 = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k % n + 1)]);
        if (p1 == nullptr || p2 == nullptr) continue;
        const double y1 = p1->yReal - y0, z1 = p1->zReal - z0;
        const double y2 = p2->yReal - y0, z2 = p2->zReal - z0;
        const double c = y1 * z2 - y2 * z1;
        w.A += c / 2.0;
        w.Sy += (y1 + y2) * c / 6.0;
        w.Sz += (z1 + z2) * c / 6.0;
        w.Iyy += (y1 * y1 + y1 * y2 + y2 * y2) * c / 12.0;
        w.Izz += (z1 * z1 + z1 * z2 + z2 * z2) * c / 12.0;
        w.Iyz += (y1 * z2 + 2.0 * y1 * z1 + 2.0 * y2 * z2 + y2 * z1) * c / 24.0;
    }
    return w;
}

// Weighted bar area of point i (0 when it counts not as a bar), n relative to emax.
double StabFlaeche(const Rechenkontext& k, int i, double emax, bool netto)
{
    const QuerschnittsListen& q = k.Querschnitt;
    const std::vector<int>& StabPolygon = k.Stand.StabPolygon;
    const TPkt& p = q.Pkt[i];
    const TBewGr* b = q.BewGr.Zeiger(p.BewGr);
    if (b == nullptr || b->MatNr < 0 || p.Flaeche == 0.0) return 0.0;
    const TMaterial* m = q.Material.Zeiger(b->MatNr);
    if (m == nullptr) return 0.0;
    double e = m->EModul;
    // The polygon integrals already include the material at the bar's place, so for net concrete
    // its modulus is deducted. With 200000 for the bar, also emax, and 30000 for the polygon,
    // Flaeche 10 counts as 10/10000 · 0.85 = 0.00085. A bar without an assigned polygon counts in
    // full.
    if (netto && static_cast<std::size_t>(i) < StabPolygon.size()) {
        if (const TGruppe* g = q.Gruppe.Zeiger(StabPolygon[static_cast<std::size_t>(i)])) {
            if (const TMaterial* mp = q.Material.Zeiger(g->MatNr)) e -= mp->EModul;
        }
    }
    return p.Flaeche / 10000.0 * e / emax * b->BemFaktor;
}

double ModulVerhaeltnis(const QuerschnittsListen& q, const TGruppe& g, double emax)
{
    const TMaterial* m = q.Material.Zeiger(g.MatNr);
    // A polygon without a material gets the weight 0 and so drops out of the sums.
    return m != nullptr ? m->EModul / emax : 0.0;
}

// The section part of the ideal values for the reference given by Faktor (clamped): false, as
// BerechneIdealeQuerschnittswerte, without an area or modulus.
bool Schnittwerte(Rechenkontext& k, double Faktor, const std::vector<int>& Stahl, int AnzStahl,
                  IdealeSchnittwerte& w)
{
    const QuerschnittsListen& q = k.Querschnitt;
    std::array<double, 12>& IdealeWerte = k.Stand.IdealeWerte;
    // Failure clears the total area and its centroid, so no old values remain there; the other
    // places are not reset.
    auto ohneFlaeche = [&IdealeWerte] {
        IdealeWerte[6] = 0.0;
        IdealeWerte[9] = 0.0;
        IdealeWerte[10] = 0.0;
        return false;
    };
    const double emax = GroessterModul(q);
    // Written as a negation so that NaN is refused as well.
    if (!(emax > 0.0)) return ohneFlaeche();
    const bool netto = k.NettoBeton;

    // Area and first moments of the polygons, then with the bars.
    double A = 0.0, Sy = 0.0, Sz = 0.0;
    for (const auto& g : q.Gruppe) {
        const double n = ModulVerhaeltnis(q, *g, emax);
        const Polygonwerte p = PolygonIntegrale(q, *g, 0.0, 0.0);
        A += n * p.A;
        Sy += n * p.Sy;
        Sz += n * p.Sz;
    }
    const bool polygonFlaeche = std::fabs(A) > 1e-6;
    // Places 5, 7 and 8 hold the polygons alone and must be filled before the loop below adds the
    // bars to the same sums.
    IdealeWerte[5] = polygonFlaeche ? A : 0.0;
    IdealeWerte[7] = polygonFlaeche ? Sy / A : 0.0;
    IdealeWerte[8] = polygonFlaeche ? Sz / A : 0.0;
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const double a = StabFlaeche(k, i, emax, netto);
        A += a;
        Sy += a * q.Pkt[i].yReal;
        Sz += a * q.Pkt[i].zReal;
    }
    if (!(std::fabs(A) > 1e-6)) return ohneFlaeche();
    double ys = Sy / A;
    double zs = Sz / A;
    IdealeWerte[6] = A;
    IdealeWerte[9] = ys;
    IdealeWerte[10] = zs;

    // Reference point of a uniform strain.
    if (Faktor != 0.0) {
        // A positive Faktor takes that share of the steel tension limit, a negative one that share
        // of the centric concrete limit: -1 with -2.0 gives a strain of -2.0. With 0 the elastic
        // centroid remains the reference.
        const double eps = Faktor > 0.0 ? Faktor * k.Stand.Grenzen.StahlZug : -Faktor * k.Stand.Grenzen.BetonZentrisch;
        double n = 0.0, my = 0.0, mz = 0.0;
        ResultantenAusDehnung(k, n, my, mz, eps, 0.0, 0.0, Stahl, AnzStahl);
        // The resultant of a uniform strain acts at the point where its moments vanish, hence My =
        // N·zs and Mz = -N·ys. For a force near zero the division would mean nothing, and the
        // elastic centroid stays. Places 9 and 10 keep the elastic centroid in either case.
        if (std::fabs(n) > 1e-5) {
            zs = my / n;
            ys = -mz / n;
        }
    }

    // Second moments about (ys, zs).
    double Iy = 0.0, Iz = 0.0, Iyz = 0.0;
    for (const auto& g : q.Gruppe) {
        const double n = ModulVerhaeltnis(q, *g, emax);
        const Polygonwerte p = PolygonIntegrale(q, *g, ys, zs);
        Iy += n * p.Izz;
        Iz += n * p.Iyy;
        // Iyz carries the negative product integral, which fits the sign convention of Mz; the
        // bars below follow the same rule.
        Iyz -= n * p.Iyz;
    }
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const double a = StabFlaeche(k, i, emax, netto);
        const double dy = q.Pkt[i].yReal - ys;
        const double dz = q.Pkt[i].zReal - zs;
        Iy += a * dz * dz;
        Iz += a * dy * dy;
        Iyz -= a * dy * dz;
    }
    IdealeWerte[0] = Iy;
    IdealeWerte[1] = Iz;
    IdealeWerte[2] = Iyz;

    // Principal axes.
    const double phi = 0.5 * std::atan2(2.0 * Iyz, Iy - Iz);
    // With this phi, I1 is the larger moment. Iy = 1, Iz = 3, Iyz = 0 gives phi = π/2 and I1 = 2 +
    // 1 = 3; I2 = 1 follows because the sum of both moments does not change under rotation.
    const double I1 = (Iy + Iz) / 2.0 + (Iy - Iz) / 2.0 * std::cos(2.0 * phi) + Iyz * std::sin(2.0 * phi);
    const double I2 = Iy + Iz - I1;
    IdealeWerte[3] = I1;
    IdealeWerte[4] = I2;
    IdealeWerte[11] = phi;

    w.Werte = IdealeWerte;
    w.EMax = emax;
    w.A = A;
    w.ys = ys;
    w.zs = zs;
    w.I1 = I1;
    w.I2 = I2;
    w.Phi = phi;
    return true;
}

// The elastic plane of the forces (N, My, Mz all 0: −1, 1, 1) on the section part w.
void ElastischeEbene(const IdealeSchnittwerte& w, double N, double My, double Mz, double& eps0, double& ky,
                     double& kz)
{
    if (N == 0.0 && My == 0.0 && Mz == 0.0) {
        N = -1.0;
        My = 1.0;
        Mz = 1.0;
    }
    const double ys = w.ys, zs = w.zs, phi = w.Phi, A = w.A, I1 = w.I1, I2 = w.I2, emax = w.EMax;
    // Moves the moments from the origin to (ys, zs). A force acting there, with My = N·zs and Mz =
    // -N·ys, leaves no moment and so a uniform strain.
    const double MyS = My - N * zs;
    const double MzS = Mz + N * ys;
    const double c = std::cos(phi), s = std::sin(phi);
    const double M1 = c * MyS + s * MzS;
    const double M2 = -s * MyS + c * MzS;
    auto dehnung = [&](double y, double z) {
        const double u = c * (ys - y) + s * (zs - z);
        const double v = -s * (ys - y) + c * (zs - z);
        return (N / A - M1 / I1 * v + M2 / I2 * u) / emax;
    };
    // The strain is linear in y and z, so its values at the origin and at one unit along each axis
    // determine the plane.
    eps0 = dehnung(0.0, 0.0);
    ky = dehnung(1.0, 0.0) - eps0;
    kz = dehnung(0.0, 1.0) - eps0;
    if (std::fabs(ky) < 1e-9) ky = 0.0;
    if (std::fabs(kz) < 1e-9) kz = 0.0;
    // A uniform strain has no direction, so it gets a tiny gradient along a principal axis. The
    // larger component is scaled to 1e-8 in magnitude, small enough to leave the strains
    // practically unchanged.
    if (ky == 0.0 && kz == 0.0) {
        const double cq = std::cos(phi + std::numbers::pi / 2.0);
        if (cq == 0.0) {
            kz = 0.0;
            ky = 1e-8;
        } else {
            kz = 1.0;
            ky = -std::sin(phi + std::numbers::pi / 2.0) / cq;
            const double g = std::max(std::fabs(ky), std::fabs(kz));
            ky = ky / g * 1e-8;
            kz = kz / g * 1e-8;
        }
    }
}

// Whether the kept values w were computed for this reference on the section as it stands. The
// tension factor left in the state is no input: the integration sets it for every non-linear
// law before use, and the other laws ignore it.
bool Passend(const Rechenkontext& k, const IdealeSchnittwerte& w, double Faktor, const std::vector<int>& Stahl,
             int AnzStahl)
{
    const QuerschnittsListen& q = k.Querschnitt;
    const Grenzwerte& g = k.Stand.Grenzen;
    // Compares the reference, the limits, the address of the bar list and the list sizes, but not
    // coordinates, moduli or areas. Whoever changes those must drop the kept values.
    return w.Faktor == Faktor && w.Stahl == &Stahl && w.AnzStahl == AnzStahl && w.Netto == k.NettoBeton &&
           w.StahlZug == g.StahlZug && w.BetonZentrisch == g.BetonZentrisch &&
           w.Punkte == q.Pkt.Count() && w.Polygone == q.Gruppe.Count() && w.Gruppen == q.BewGr.Count() &&
           w.Materialien == q.Material.Count();
}

void Merke(const Rechenkontext& k, IdealeSchnittwerte& w, double Faktor, const std::vector<int>& Stahl, int AnzStahl)
{
    const QuerschnittsListen& q = k.Querschnitt;
    w.Faktor = Faktor;
    w.Stahl = &Stahl;
    w.AnzStahl = AnzStahl;
    w.Netto = k.NettoBeton;
    w.StahlZug = k.Stand.Grenzen.StahlZug;
    w.BetonZentrisch = k.Stand.Grenzen.BetonZentrisch;
    w.Punkte = q.Pkt.Count();
    w.Polygone = q.Gruppe.Count();
    w.Gruppen = q.BewGr.Count();
    w.Materialien = q.Material.Count();
}

} // namespace

bool BerechneIdealeQuerschnittswerte(Rechenkontext& k, double& eps0, double& ky, double& kz, double N, double My,
                                     double Mz, double& ys, double& zs, double Faktor, const std::vector<int>& Stahl,
                                     int AnzStahl)
{
    IdealeSchnittwerte w;
    // On failure the plane and the reference point of the caller stay untouched.
    if (!Schnittwerte(k, std::clamp(Faktor, -1.0, 1.0), Stahl, AnzStahl, w)) return false;
    ys = w.ys;
    zs = w.zs;
    ElastischeEbene(w, N, My, Mz, eps0, ky, kz);
    return true;
}

bool IdealeQuerschnittswerteGemerkt(Rechenkontext& k, double& eps0, double& ky, double& kz, double N, double My,
                                    double Mz, double& ys, double& zs, double Faktor, const std::vector<int>& Stahl,
                                    int AnzStahl)
{
    IdealeWerteVorrat& v = k.Stand.IdealeVorrat;
    // Clamped before the comparison, so 1.5 and 1.0 share the same kept values.
    Faktor = std::clamp(Faktor, -1.0, 1.0);
    if (!v.Erlaubt) return BerechneIdealeQuerschnittswerte(k, eps0, ky, kz, N, My, Mz, ys, zs, Faktor, Stahl, AnzStahl);
    if (v.Gueltig && Passend(k, v.Werte, Faktor, Stahl, AnzStahl)) {
        ++k.Stand.IdealeWerteGemerkt;
        // The state may hold the values of another reference by now, so a hit writes them back as
        // a fresh computation would.
        k.Stand.IdealeWerte = v.Werte.Werte;
    } else {
        // Marked invalid first, so that a failed computation leaves nothing to reuse. One set is
        // kept: alternating between two references computes anew each time.
        v.Gueltig = false;
        if (!Schnittwerte(k, Faktor, Stahl, AnzStahl, v.Werte)) return false;
        Merke(k, v.Werte, Faktor, Stahl, AnzStahl);
        v.Gueltig = true;
    }
    ys = v.Werte.ys;
    zs = v.Werte.zs;
    ElastischeEbene(v.Werte, N, My, Mz, eps0, ky, kz);
    return true;
}

} // namespace sektra2
