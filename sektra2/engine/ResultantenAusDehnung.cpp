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

template <class Streifen>
void IntegriereKante(const GaussRegel& regel, double y1, double z1, double y2, double z2,
                     const std::array<double, 48>& t, int anzahl, double& a1, double& a2, double& a3,
                     Streifen streifen)
{
    for (int p = 0; p + 1 < anzahl; ++p) {
        const double ta = t[static_cast<std::size_t>(p)];
        const double tb = t[static_cast<std::size_t>(p + 1)];
        const double ya = y1 + ta * (y2 - y1);
        const double za = z1 + ta * (z2 - z1);
        const double yb = y1 + tb * (y2 - y1);
        const double zb = z1 + tb * (z2 - z1);
        if (std::fabs(zb - za) + std::fabs(yb - ya) <= 1e-6) continue;
        double S = 0.0;
        double SS = 0.0;
        double SZ = 0.0;
        for (int j = 1; j <= regel.Anzahl; ++j) {
            const double x = regel.X[static_cast<std::size_t>(j)];
            const double w = regel.W[static_cast<std::size_t>(j)];
            const double z = (za + zb) / 2.0 + x * (zb - za) / 2.0;
            const double y = (ya + yb) / 2.0 + x * (yb - ya) / 2.0;
            double R = 0.0;
            double s = 0.0;
            streifen(y, z, R, s);
            S += w * R;
            SS += w * R * s;
            SZ += w * R * z;
        }
        if (S == 0.0) continue;
        const double h = (za - zb) / 2.0;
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

// σ of a material at a strain, kept from the call before: the bars of a layer share their
// strain, so most of them need no law of their own.
class LetzteSpannung {
public:
    double Sigma(const TMaterial& m, double e, double zug)
    {
        if (&m != m_ || e != e_ || zug != zug_) {
            m_ = &m;
            e_ = e;
            zug_ = zug;
            sigma_ = m.Sigma(e, zug);
        }
        return sigma_;
    }

private:
    const TMaterial* m_ = nullptr;
    double e_ = 0.0, zug_ = 0.0, sigma_ = 0.0;
};

// A strip resultant R, s kept with the bit patterns of its three strain and position inputs:
// along an edge across the strain gradient every Gauss point asks the same strip, which is
// then integrated once.
class LetzterStreifen {
public:
    template <class Rechne>
    void Streifen(double a, double b, double c, double& R, double& s, Rechne rechne)
    {
        const std::array<std::uint64_t, 3> schluessel{std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b),
                                                      std::bit_cast<std::uint64_t>(c)};
        if (!bekannt_ || schluessel != schluessel_) {
            rechne(R_, s_);
            schluessel_ = schluessel;
            bekannt_ = true;
        }
        R = R_;
        s = s_;
    }

private:
    std::array<std::uint64_t, 3> schluessel_{};
    bool bekannt_ = false;
    double R_ = 0.0, s_ = 0.0;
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
           double ky, double kz, double& a1, double& a2, double& a3)
{
    if (k.Stand.NumerischIntegrieren)
        SpannungsResultanteYAchse(k, m, y1, z1, y2, z2, eps0, ky, kz, a1, a2, a3);
    else
        SpannungsResultanteDNL(k, m, y1, z1, y2, z2, eps0, ky, kz, a1, a2, a3);
}

void IntegrierePolygon(const Rechenkontext& k, const TGruppe& g, const TMaterial& m, double eps0, double ky,
                       double kz, double& N, double& My, double& Mz)
{
    const bool entlangY = std::fabs(kz) <= std::fabs(ky);
    for (int e = 1; e <= g.AnzahlEcken(); ++e) {
        const TPkt* p1 = k.Querschnitt.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(e)]);
        const TPkt* p2 = k.Querschnitt.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(e) + 1]);
        if (p1 == nullptr || p2 == nullptr) {
            KantenFehler(k);
            continue;
        }
        if (entlangY) {
            double n = 0.0;
            Kante(k, m, p1->yReal, p1->zReal, p2->yReal, p2->zReal, eps0, ky, kz, n, Mz, My);
            N -= n;
        } else {
            Kante(k, m, p1->zReal, p1->yReal, p2->zReal, p2->yReal, eps0, kz, ky, N, My, Mz);
        }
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
                            double eps0, double ky, double kz, double& a1, double& a2, double& a3)
{
    if (std::fabs(z2 - z1) < 1e-8) return;
    Schnitte schnitte;
    SchneideKennDehnungen(m, y1, z1, y2, z2, eps0, ky, kz, schnitte);
    std::array<double, 48> t; // Ordnen fills the first `anzahl`
    const int anzahl = schnitte.Ordnen(t);
    const double zug = k.Stand.ZugAbminderung;
    LetzterStreifen letzter;
    IntegriereKante(k.Stand.Gauss, y1, z1, y2, z2, t, anzahl, a1, a2, a3,
                    [&](double y, double z, double& R, double& s) {
                        const double y0 = -(kz * z + eps0) / ky;
                        const double e = eps0 + ky * y + kz * z;
                        letzter.Streifen(e, y0, y, R, s,
                                         [&](double& r, double& h) { m.ResultanteDNL(e, y0, y, zug, r, h); });
                    });
}

void SpannungsResultanteYAchse(const Rechenkontext& k, const TMaterial& m, double y1, double z1, double y2,
                               double z2, double eps0, double ky, double kz, double& a1, double& a2, double& a3)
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
    IntegriereKante(k.Stand.Gauss, y1, z1, y2, z2, t, anzahl, a1, a2, a3,
                    [&](double y, double z, double& R, double& s) {
                        const double e1 = eps0 + kz * z, e2 = eps0 + ky * y + kz * z;
                        letzter.Streifen(e1, e2, y, R, s,
                                         [&](double& r, double& h) { m.ResultanteYAchse(e1, e2, 0.0, y, zug, r, h); });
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
                           const std::vector<int>& Stahl, int AnzStahl)
{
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
        IntegrierePolygon(k, g, *m, e0, gy, gz2, N, My, Mz);
    }

    // 2. Bars; the tension factor belongs to the bar group (its governing steel point).
    LetzteSpannung stab;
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
        const double F = stab.Sigma(*m, e, stand.ZugAbminderung) * p.Flaeche / 10000.0 * b->BemFaktor;
        N += F;
        My += F * p.zReal;
        Mz -= F * p.yReal;
    }

    // 3. Concrete displaced by the bars.
    if (!k.NettoBeton) return;
    const int n = std::min(Pkt.Count(), static_cast<int>(stand.StabPolygon.size()));
    LetzteSpannung beton;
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
        const double F = -beton.Sigma(*m, e, stand.ZugAbminderung) * p.Flaeche / 10000.0 * b->BemFaktor;
        N += F;
        My += F * p.zReal;
        Mz -= F * p.yReal;
    }
}

} // namespace sektra2
