#include "sektra2/engine/ResultantenAusDehnung.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/MaterialVorbereitung.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace sektra2 {


namespace {

// Edge parameters t of the pieces: 0, the kept cuts, 1.
class Schnitte {
public:
    void Kandidat(double t)
    {
        if (t > 1e-6 && t < 0.999999 && anzahl_ < kMax) werte_[anzahl_++] = t;
    }
    // Sorted, neighbours closer than 1e-5 merged; the ends 0 and 1 always stay.
    int Ordnen(std::array<double, 48>& t) const
    {
        std::array<double, 46> s; // only the first anzahl_ are used
        std::copy_n(werte_.begin(), anzahl_, s.begin());
        std::sort(s.begin(), s.begin() + anzahl_);
        int n = 0;
        t[static_cast<std::size_t>(n++)] = 0.0;
        for (int i = 0; i < anzahl_; ++i) {
            const double w = s[static_cast<std::size_t>(i)];
            if (w - t[static_cast<std::size_t>(n - 1)] >= 1e-5 && 1.0 - w >= 1e-5) t[static_cast<std::size_t>(n++)] = w;
        }
        t[static_cast<std::size_t>(n++)] = 1.0;
        return n;
    }

private:
    static constexpr int kMax = 46;
    std::array<double, kMax> werte_; // the first anzahl_ hold the candidates
    int anzahl_ = 0;
};

int AnzahlKennDehnungen(const TMaterial& m) { return std::clamp(m.AnzahlU, 0, 20); }

// Cuts of the edge with the lines ε = EpsU[k]; false when the edge runs parallel to them.
bool SchneideKennDehnungen(const TMaterial& m, double y1, double z1, double y2, double z2, double eps0,
                           double ky, double kz, Schnitte& s)
{
    const double e1 = eps0 + ky * y1 + kz * z1;
    const double de = ky * (y2 - y1) + kz * (z2 - z1);
    if (de == 0.0) return false;
    for (int k = 1; k <= AnzahlKennDehnungen(m); ++k) s.Kandidat((m.EpsU[static_cast<std::size_t>(k)] - e1) / de);
    return true;
}

// Strip integrals of the tangent modulus from the strip's start ua (stress sa) to u (stress su),
// by parts from the strip's resultant R and its moment rs = ∫σ·t dt: I0 = ∫Et dt,
// I1 = ∫Et·t dt, I2 = ∫Et·t² dt, since Et dt = dσ / kappa (the strain gradient along the strip).
std::array<double, 3> StreifenTangente(double sa, double ua, double su, double u, double kappa, double R, double rs)
{
    return {(su - sa) / kappa, (su * u - sa * ua - R) / kappa, (su * u * u - sa * ua * ua - 2.0 * rs) / kappa};
}

// The same for a strip of constant modulus Et from ua to u.
std::array<double, 3> StreifenTangenteKonstant(double Et, double ua, double u)
{
    return {Et * (u - ua), Et * (u * u - ua * ua) / 2.0, Et * (u * u * u - ua * ua * ua) / 3.0};
}

// streifen(y, z, R, s, I) gives the strip's resultant and, when I is not null, its tangent
// integrals. `quer`: the strip depends on y alone (no strain gradient along z), so a piece of
// constant y asks one strip at all its Gauss points.
template <class Streifen>
void IntegriereKante(const GaussRegel& regel, double y1, double z1, double y2, double z2,
                     const std::array<double, 48>& t, int anzahl, double& a1, double& a2, double& a3,
                     std::array<double, 5>* tangente, bool quer, Streifen streifen)
{
    std::array<double, 3> I{};
    std::array<double, 3>* iZeiger = tangente != nullptr ? &I : nullptr;
    for (int p = 0; p + 1 < anzahl; ++p) {
        const double ta = t[static_cast<std::size_t>(p)];
        const double tb = t[static_cast<std::size_t>(p + 1)];
        const double ya = y1 + ta * (y2 - y1);
        const double za = z1 + ta * (z2 - z1);
        const double yb = y1 + tb * (y2 - y1);
        const double zb = z1 + tb * (z2 - z1);
        if (std::fabs(zb - za) + std::fabs(yb - ya) <= 1e-6) continue;
        const bool einStreifen = quer && ya == yb;
        double S = 0.0;
        double SS = 0.0;
        double SZ = 0.0;
        std::array<double, 5> T{};
        double R = 0.0, s = 0.0;
        for (int j = 1; j <= regel.Anzahl; ++j) {
            const double x = regel.X[static_cast<std::size_t>(j)];
            const double w = regel.W[static_cast<std::size_t>(j)];
            const double z = (za + zb) / 2.0 + x * (zb - za) / 2.0;
            const double y = (ya + yb) / 2.0 + x * (yb - ya) / 2.0;
            if (j == 1 || !einStreifen) streifen(y, z, R, s, iZeiger);
            S += w * R;
            SS += w * R * s;
            SZ += w * R * z;
            if (tangente != nullptr) {
                T[0] += w * I[0];
                T[1] += w * I[1];
                T[2] += w * I[2];
                T[3] += w * I[0] * z;
                T[4] += w * I[0] * z * z;
            }
        }
        const double h = (za - zb) / 2.0;
        if (tangente != nullptr)
            for (std::size_t i = 0; i < T.size(); ++i) (*tangente)[i] += h * T[i];
        if (S == 0.0) continue;
        a1 += h * S;
        a2 += h * SS;
        a3 -= h * SZ;
    }
}

// Own prestrain of a plane (Eps0, ky, kz) at a point.
template <class T>
double Vordehnung(const T& teil, const TPkt& p)
{
    return teil.Eps0 + teil.ky * p.yReal + teil.kz * p.zReal;
}

bool IstEcke(const TGruppe& g, int punkt)
{
    for (int k = 1; k <= g.AnzahlEcken(); ++k)
        if (g.NrPkt[static_cast<std::size_t>(k)] == punkt) return true;
    return false;
}

// The governing steel point of one plane for the tension stiffening of all its parts: the steel
// point of the largest plane strain and its prestrain, each found once when first asked.
class Stahlbezug {
public:
    Stahlbezug(const Rechenkontext& k, const std::vector<int>& Stahl, int AnzStahl, double eps0, double ky,
               double kz)
        : k_(k), stahl_(Stahl), anzStahl_(AnzStahl), eps0_(eps0), ky_(ky), kz_(kz)
    {
    }

    // The concrete strain of the part at the governing steel point (largest plane strain plus the
    // part's own prestrain) and dEps = prestrain of the steel point − own prestrain; the steel
    // prestrain is that of its group, or for a polygon without group the last steel polygon's.
    template <class T>
    double Massgebend(const T& teil, bool ausPolygon, double& dEps)
    {
        Spitze();
        if (p_ == nullptr) {
            dEps = 0.0;
            return emax_ + teil.Eps0;
        }
        const double eigene = Vordehnung(teil, *p_);
        dEps = StahlVordehnung(ausPolygon) - eigene;
        return emax_ + eigene;
    }

private:
    void Spitze()
    {
        if (gesucht_) return;
        gesucht_ = true;
        const int n = std::min(anzStahl_, static_cast<int>(stahl_.size()));
        for (int i = 0; i < n; ++i) {
            const int nr = stahl_[static_cast<std::size_t>(i)];
            const TPkt* p = k_.Querschnitt.Pkt.Zeiger(nr);
            if (p == nullptr) continue;
            const double e = eps0_ + ky_ * p->yReal + kz_ * p->zReal;
            if (e > emax_) {
                emax_ = e;
                p_ = p;
                index_ = nr;
            }
        }
    }

    double StahlVordehnung(bool ausPolygon)
    {
        const int art = ausPolygon && p_->BewGr == 0 ? 1 : 0;
        if (!vordehnungBekannt_[art]) {
            vordehnung_[art] = art == 0 ? GruppenVordehnung() : PolygonVordehnung();
            vordehnungBekannt_[art] = true;
        }
        return vordehnung_[art];
    }

    double GruppenVordehnung() const
    {
        const TBewGr* b = k_.Querschnitt.BewGr.Zeiger(p_->BewGr);
        return b != nullptr ? Vordehnung(*b, *p_) : 0.0;
    }

    double PolygonVordehnung() const
    {
        double v = 0.0;
        for (const auto& g : k_.Querschnitt.Gruppe) {
            const TMaterial* m = k_.Querschnitt.Material.Zeiger(g->MatNr);
            if (m != nullptr && !m->Beton && IstEcke(*g, index_)) v = Vordehnung(*g, *p_);
        }
        return v;
    }

    const Rechenkontext& k_;
    const std::vector<int>& stahl_;
    int anzStahl_;
    double eps0_, ky_, kz_;
    bool gesucht_ = false;
    const TPkt* p_ = nullptr;
    double emax_ = -1e30;
    int index_ = -1;
    std::array<double, 2> vordehnung_{};
    std::array<bool, 2> vordehnungBekannt_{};
};

// A law's σ (or Et) at a strain, kept from the call before: the bars of a layer share their
// strain, so most of them need no law of their own.
template <double (TMaterial::*Gesetz)(double, double) const>
class LetzterWert {
public:
    double operator()(const TMaterial& m, double e, double zug)
    {
        if (&m != m_ || e != e_ || zug != zug_) {
            m_ = &m;
            e_ = e;
            zug_ = zug;
            wert_ = (m.*Gesetz)(e, zug);
        }
        return wert_;
    }

private:
    const TMaterial* m_ = nullptr;
    double e_ = 0.0, zug_ = 0.0, wert_ = 0.0;
};
using LetzteSpannung = LetzterWert<&TMaterial::Sigma>;
using LetzterModul = LetzterWert<&TMaterial::Tangentenmodul>;

// A point area of stiffness EA at z adds to the tangent.
void Punkttangente(TangenteNM& T, double EA, double z)
{
    T.NE += EA;
    T.NK += EA * z;
    T.MK += EA * z * z;
}

// A strip resultant R, s (and its tangent integrals I when asked) kept with the bit patterns of
// its three strain and position inputs: along an edge across the strain gradient every Gauss
// point asks the same strip, which is then integrated once.
class LetzterStreifen {
public:
    template <class Rechne, class Tangente>
    void Streifen(double a, double b, double c, double& R, double& s, std::array<double, 3>* I, Rechne rechne,
                  Tangente tangente)
    {
        const std::array<std::uint64_t, 3> schluessel{std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b),
                                                      std::bit_cast<std::uint64_t>(c)};
        if (!bekannt_ || schluessel != schluessel_) {
            rechne(R_, s_);
            schluessel_ = schluessel;
            bekannt_ = true;
            mitTangente_ = false;
        }
        R = R_;
        s = s_;
        if (I == nullptr) return;
        if (!mitTangente_) {
            I_ = tangente(R_, s_);
            mitTangente_ = true;
        }
        *I = I_;
    }

private:
    std::array<std::uint64_t, 3> schluessel_{};
    bool bekannt_ = false, mitTangente_ = false;
    double R_ = 0.0, s_ = 0.0;
    std::array<double, 3> I_{};
};

void KantenFehler(const Rechenkontext& k)
{
    if (k.Stand.NumerischIntegrieren)
        platform::ShowMessage(SprachText(
            "Fehler in der Spannungsintegration (numerisch), Procedure: SpannungsResultanteYAchse",
            "Error in procedure stress integration (numerical integration)"));
    else
        platform::ShowMessage(SprachText(
            "Fehler in der Spannungsintegration (analytisch), Procedure: SpannungsResultanteDNL",
            "Error in procedure stress integration (analytical integration)"));
}

void Kante(const Rechenkontext& k, const TMaterial& m, double y1, double z1, double y2, double z2, double eps0,
           double ky, double kz, double& a1, double& a2, double& a3, std::array<double, 5>* t)
{
    if (k.Stand.NumerischIntegrieren)
        SpannungsResultanteYAchse(k, m, y1, z1, y2, z2, eps0, ky, kz, a1, a2, a3, t);
    else
        SpannungsResultanteDNL(k, m, y1, z1, y2, z2, eps0, ky, kz, a1, a2, a3, t);
}

void IntegrierePolygon(const Rechenkontext& k, const TGruppe& g, const TMaterial& m, double eps0, double ky,
                       double kz, double& N, double& My, double& Mz, TangenteNM* T)
{
    const bool entlangY = std::fabs(kz) <= std::fabs(ky);
    std::array<double, 5> t{};
    std::array<double, 5>* tZeiger = T != nullptr ? &t : nullptr;
    for (int e = 1; e <= g.AnzahlEcken(); ++e) {
        const TPkt* p1 = k.Querschnitt.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(e)]);
        const TPkt* p2 = k.Querschnitt.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(e) + 1]);
        if (p1 == nullptr || p2 == nullptr) {
            KantenFehler(k);
            continue;
        }
        if (entlangY) {
            double n = 0.0;
            Kante(k, m, p1->yReal, p1->zReal, p2->yReal, p2->zReal, eps0, ky, kz, n, Mz, My, tZeiger);
            N -= n;
        } else {
            Kante(k, m, p1->zReal, p1->yReal, p2->zReal, p2->yReal, eps0, kz, ky, N, My, Mz, tZeiger);
        }
    }
    if (T == nullptr) return;
    // Strips along y run the edge integrals the other way round; z is their second coordinate.
    if (entlangY) {
        T->NE -= t[0];
        T->NK -= t[3];
        T->MK -= t[4];
    } else {
        T->NE += t[0];
        T->NK += t[1];
        T->MK += t[2];
    }
}

} // namespace

double AbstandNulllinie(double eps0, double ky, double kz)
{
    const bool yKlein = std::fabs(ky) < 1e-10;
    const bool zKlein = std::fabs(kz) < 1e-10;
    if (yKlein && zKlein) return 1e9;
    if (yKlein) return std::fabs(eps0 / kz);
    if (zKlein) return std::fabs(eps0 / ky);
    const double y0 = -eps0 / ky;
    const double z0 = -eps0 / kz;
    if (y0 == 0.0 && z0 == 0.0) return 0.0;
    return std::fabs(y0 * z0) / std::sqrt(y0 * y0 + z0 * z0);
}

void SetzeGaussPunkte(GaussRegel& Regel, const TMaterial& m)
{
    // The points of a count are always the same: a rule that has them stays.
    if (Regel.Anzahl == m.AnzahlLG) return;
    auto setze = [&Regel](std::initializer_list<double> x, std::initializer_list<double> w) {
        std::copy(x.begin(), x.end(), Regel.X.begin() + 1);
        std::copy(w.begin(), w.end(), Regel.W.begin() + 1);
        Regel.Anzahl = static_cast<int>(x.size());
    };
    switch (m.AnzahlLG) {
    case 2:
        setze({-0.57735026918962576, 0.57735026918962576}, {1.0, 1.0});
        break;
    case 3:
        setze({0.0, -0.77459666924148338, 0.77459666924148338},
              {8.0 / 9.0, 5.0 / 9.0, 5.0 / 9.0});
        break;
    case 4:
        setze({-0.86113631159405258, -0.33998104358485626, 0.33998104358485626, 0.86113631159405258},
              {0.34785484513745386, 0.65214515486254614, 0.65214515486254614, 0.34785484513745386});
        break;
    case 5:
        setze({-0.90617984593866399, -0.53846931010568309, 0.0, 0.53846931010568309, 0.90617984593866399},
              {0.23692688505618909, 0.47862867049936647, 0.56888888888888889, 0.47862867049936647,
               0.23692688505618909});
        break;
    case 6:
        setze({-0.93246951420315203, -0.66120938646626451, -0.23861918608319691, 0.23861918608319691,
               0.66120938646626451, 0.93246951420315203},
              {0.17132449237917035, 0.36076157304813861, 0.46791393457269105, 0.46791393457269105,
               0.36076157304813861, 0.17132449237917035});
        break;
    default:
        break;
    }
}

void SpannungsResultanteDNL(const Rechenkontext& k, const TMaterial& m, double y1, double z1, double y2, double z2,
                            double eps0, double ky, double kz, double& a1, double& a2, double& a3,
                            std::array<double, 5>* tangente)
{
    if (std::fabs(z2 - z1) < 1e-8) return;
    Schnitte schnitte;
    SchneideKennDehnungen(m, y1, z1, y2, z2, eps0, ky, kz, schnitte);
    std::array<double, 48> t; // Ordnen fills the first `anzahl`
    const int anzahl = schnitte.Ordnen(t);
    const double zug = k.Stand.ZugAbminderung;
    LetzterStreifen letzter;
    const double sigma0 = tangente != nullptr ? m.Sigma(0.0, zug) : 0.0;
    IntegriereKante(k.Stand.Gauss, y1, z1, y2, z2, t, anzahl, a1, a2, a3, tangente, kz == 0.0,
                    [&](double y, double z, double& R, double& s, std::array<double, 3>* I) {
                        const double y0 = -(kz * z + eps0) / ky;
                        const double e = eps0 + ky * y + kz * z;
                        letzter.Streifen(
                            e, y0, y, R, s, I, [&](double& r, double& h) { m.ResultanteDNL(e, y0, y, zug, r, h); },
                            [&](double r, double h) {
                                return StreifenTangente(sigma0, y0, m.Sigma(e, zug), y, ky, r, r * h);
                            });
                    });
}

void SpannungsResultanteYAchse(const Rechenkontext& k, const TMaterial& m, double y1, double z1, double y2,
                               double z2, double eps0, double ky, double kz, double& a1, double& a2, double& a3,
                               std::array<double, 5>* tangente)
{
    if (std::fabs(z2 - z1) < 1e-8) return;
    if (std::fabs(y1) < 1e-8 && std::fabs(y2) < 1e-8) return;
    Schnitte schnitte;
    if (SchneideKennDehnungen(m, y1, z1, y2, z2, eps0, ky, kz, schnitte) && kz != 0.0) {
        for (int u = 1; u <= AnzahlKennDehnungen(m); ++u) {
            const double z = (m.EpsU[static_cast<std::size_t>(u)] - eps0) / kz;
            schnitte.Kandidat((z - z1) / (z2 - z1));
        }
    }
    std::array<double, 48> t; // Ordnen fills the first `anzahl`
    const int anzahl = schnitte.Ordnen(t);
    const double zug = k.Stand.ZugAbminderung;
    LetzterStreifen letzter;
    IntegriereKante(k.Stand.Gauss, y1, z1, y2, z2, t, anzahl, a1, a2, a3, tangente, kz == 0.0,
                    [&](double y, double z, double& R, double& s, std::array<double, 3>* I) {
                        const double e1 = eps0 + kz * z, e2 = eps0 + ky * y + kz * z;
                        letzter.Streifen(
                            e1, e2, y, R, s, I,
                            [&](double& r, double& h) { m.ResultanteYAchse(e1, e2, 0.0, y, zug, r, h); },
                            [&](double r, double h) {
                                // Along a strip of almost constant strain the quotient would cancel.
                                if (std::fabs(e2 - e1) < 1e-7)
                                    return StreifenTangenteKonstant(m.Tangentenmodul((e1 + e2) / 2.0, zug), 0.0, y);
                                return StreifenTangente(m.Sigma(e1, zug), 0.0, m.Sigma(e2, zug), y, ky, r, r * h);
                            });
                    });
}

double MassgebendeStahldehnungPolygon(const Rechenkontext& k, const std::vector<int>& Stahl, int AnzStahl,
                                      const TGruppe& g, double eps0, double ky, double kz, double& dEps)
{
    return Stahlbezug(k, Stahl, AnzStahl, eps0, ky, kz).Massgebend(g, true, dEps);
}

double MassgebendeStahldehnungGruppe(const Rechenkontext& k, const std::vector<int>& Stahl, int AnzStahl,
                                     const TBewGr& b, double eps0, double ky, double kz, double& dEps)
{
    return Stahlbezug(k, Stahl, AnzStahl, eps0, ky, kz).Massgebend(b, false, dEps);
}

void ResultantenAusDehnung(Rechenkontext& k, double& N, double& My, double& Mz, double eps0, double ky, double kz,
                           const std::vector<int>& Stahl, int AnzStahl, TangenteNM* T)
{
    if (T != nullptr) *T = {};
    N = 0.0;
    My = 0.0;
    Mz = 0.0;
    auto& Pkt = k.Querschnitt.Pkt;
    auto& Gruppen = k.Querschnitt.Gruppe;
    auto& BewGr = k.Querschnitt.BewGr;
    auto& Material = k.Querschnitt.Material;
    Rechenstand& stand = k.Stand;
    Stahlbezug stahl(k, Stahl, AnzStahl, eps0, ky, kz);

    // 1. Polygons.
    for (auto& gz : Gruppen) {
        TGruppe& g = *gz;
        TMaterial* m = Material.Zeiger(g.MatNr);
        if (m == nullptr) continue;
        stand.AktGruppe = &g;
        stand.AktMaterial = m;
        if (m->Typ > Materialgesetz::Linear) {
            double dEps = 0.0;
            const double epsC = stahl.Massgebend(g, true, dEps);
            stand.ZugAbminderung = MitwirkungsFaktorWert(*m, dEps, epsC);
            g.AbminderungBeton = stand.ZugAbminderung;
        }
        const double e0 = eps0 + g.Eps0;
        const double gy = ky + g.ky;
        const double gz2 = kz + g.kz;
        stand.NumerischIntegrieren = AbstandNulllinie(e0, gy, gz2) >= 50.0 * stand.QuerschnittsRadius;
        SetzeGaussPunkte(stand.Gauss, *m);
        IntegrierePolygon(k, g, *m, e0, gy, gz2, N, My, Mz, T);
    }

    // 2. Bars; the tension factor belongs to the bar group (its governing steel point).
    LetzteSpannung stab;
    LetzterModul stabModul;
    const TBewGr* faktorVon = nullptr;
    double faktor = 0.0;
    for (int i = 0; i < Pkt.Count(); ++i) {
        const TPkt& p = Pkt[i];
        if (p.BewGr <= 0) continue;
        TBewGr* b = BewGr.Zeiger(p.BewGr);
        if (b == nullptr) continue;
        TMaterial* m = Material.Zeiger(b->MatNr);
        if (m == nullptr) continue;
        stand.AktPkt = &Pkt[i];
        stand.AktBewGr = b;
        stand.AktMaterial = m;
        if (m->Typ > Materialgesetz::Linear) {
            if (b != faktorVon) {
                double dEps = 0.0;
                const double epsC = stahl.Massgebend(*b, false, dEps);
                faktor = MitwirkungsFaktorWert(*m, dEps, epsC);
                faktorVon = b;
            }
            stand.ZugAbminderung = faktor;
            b->AbminderungBeton = faktor;
        }
        const double e = eps0 + b->Eps0 + (ky + b->ky) * p.yReal + (kz + b->kz) * p.zReal;
        const double A = p.Flaeche / 10000.0 * b->BemFaktor;
        const double F = stab(*m, e, stand.ZugAbminderung) * A;
        N += F;
        My += F * p.zReal;
        Mz -= F * p.yReal;
        if (T != nullptr) Punkttangente(*T, stabModul(*m, e, stand.ZugAbminderung) * A, p.zReal);
    }

    // 3. Concrete displaced by the bars.
    if (!k.NettoBeton) return;
    const int n = std::min(Pkt.Count(), static_cast<int>(stand.StabPolygon.size()));
    LetzteSpannung beton;
    LetzterModul betonModul;
    for (int i = 0; i < n; ++i) {
        const TGruppe* g = Gruppen.Zeiger(stand.StabPolygon[static_cast<std::size_t>(i)]);
        if (g == nullptr) continue;
        TMaterial* m = Material.Zeiger(g->MatNr);
        const TBewGr* b = BewGr.Zeiger(Pkt[i].BewGr);
        if (m == nullptr || b == nullptr) continue;
        const TPkt& p = Pkt[i];
        stand.AktMaterial = m;
        stand.ZugAbminderung = g->AbminderungBeton;
        const double e = eps0 + g->Eps0 + (ky + g->ky) * p.yReal + (kz + g->kz) * p.zReal;
        const double A = p.Flaeche / 10000.0 * b->BemFaktor;
        const double F = -beton(*m, e, stand.ZugAbminderung) * A;
        N += F;
        My += F * p.zReal;
        Mz -= F * p.yReal;
        if (T != nullptr) Punkttangente(*T, -betonModul(*m, e, stand.ZugAbminderung) * A, p.zReal);
    }
}

} // namespace sektra2
