#include "sektra2/engine/DienstErgebnisse.h"
#include "sektra2/engine/DienstSteifigkeit.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>
#include <exception>

namespace sektra2 {

namespace {

struct Randspannungen {
    double oben = 0.0;   // smallest z
    double unten = 0.0;  // largest z
};

// Whether polygon g has point i among its corners.
bool HatEcke(const TGruppe& g, int i)
{
    for (int k = 1; k <= g.AnzahlEcken(); ++k)
        if (g.NrPkt[static_cast<std::size_t>(k)] == i) return true;
    return false;
}

// Stress in N/mm² of point i for the plane (Eps0, Kz): its group's material, then every polygon
// holding the point, the largest magnitude winning; only materials whose Beton equals beton.
double PunktSpannung(const Rechenkontext& k, int i, double Eps0, double Kz, bool beton)
{
    const QuerschnittsListen& R = k.Querschnitt;
    const double zug = k.Stand.ZugAbminderung;
    const TPkt& p = R.Pkt[i];
    const double e = Eps0 + Kz * p.zReal;
    double s = 0.0;
    if (p.BewGr > 0)
        if (const TBewGr* b = R.BewGr.Zeiger(p.BewGr))
            if (const TMaterial* m = R.Material.Zeiger(b->MatNr); m != nullptr && m->Beton == beton)
                s = m->Sigma(e + b->Eps0 + b->kz * p.zReal, zug) / 1000.0;
    for (const auto& g : R.Gruppe) {
        const TMaterial* m = R.Material.Zeiger(g->MatNr);
        if (m == nullptr || m->Beton != beton || !HatEcke(*g, i)) continue;
        const double sp = m->Sigma(e + g->Eps0 + g->kz * p.zReal, zug) / 1000.0;
        if (std::fabs(sp) > std::fabs(s)) s = sp;
    }
    return s;
}

// Stresses at the points of smallest and largest z of the list (first found on ties).
Randspannungen Raender(const Rechenkontext& k, const std::vector<int>& liste, int anzahl, double Eps0, double Kz,
                       bool beton, bool& gleich, bool& untenPositiv)
{
    const platform::Sammlung<TPkt>& punkte = k.Querschnitt.Pkt;
    Randspannungen r;
    int oben = -1, unten = -1;
    for (int j = 0; j < anzahl; ++j) {
        const int i = liste[static_cast<std::size_t>(j)];
        if (!punkte.Gueltig(i)) continue;
        if (oben < 0 || punkte[i].zReal < punkte[oben].zReal) oben = i;
        if (unten < 0 || punkte[i].zReal > punkte[unten].zReal) unten = i;
    }
    gleich = false;
    untenPositiv = false;
    if (oben < 0) return r;
    r.unten = PunktSpannung(k, unten, Eps0, Kz, beton);
    r.oben = PunktSpannung(k, oben, Eps0, Kz, beton);
    gleich = std::fabs(punkte[unten].zReal - punkte[oben].zReal) < 1e-5;
    untenPositiv = punkte[unten].zReal >= 0.0;
    return r;
}

// Concrete tension off for the life of the object (MWB[1] kept in MWB[10]).
class OhneBetonzug {
public:
    explicit OhneBetonzug(Rechenkontext& k) : material_(k.Querschnitt.Material)
    {
        for (auto& m : material_) {
            m->MWB[10] = m->MWB[1];
            m->MWB[1] = -1e30;
        }
        k.Stand.ZugAbminderung = 0.0;
    }
    ~OhneBetonzug()
    {
        for (auto& m : material_) m->MWB[1] = m->MWB[10];
    }
    OhneBetonzug(const OhneBetonzug&) = delete;
    OhneBetonzug& operator=(const OhneBetonzug&) = delete;

private:
    platform::Sammlung<TMaterial>& material_;
};

// Residual tolerance (squared, of N and M) of the plane iteration's stopping rule.
constexpr double kResiduumQuadrat = 1e-4;

// A handed plane (not zero) stands when its resultants meet N, M within the plane iteration's
// tolerance: one integration instead of an iteration that starts there.
bool EbeneStimmt(Rechenkontext& k, const TSektra2Querschnitt& q, double N, double M, double Eps0, double Kz)
{
    if (Eps0 == 0.0 && Kz == 0.0) return false;
    double n = 0.0, m = 0.0;
    ResultantenNM(k, q, Eps0, Kz, n, m);
    const double dN = n - N, dM = m - M;
    return dN * dN + dM * dM < kResiduumQuadrat;
}

// Whether the call iterates a plane (and so runs with the limit of 30 iterations).
bool IteriertEbene(double Eps0, double Kz, int Modus) { return Modus != 1 || (Eps0 == 0.0 && Kz == 0.0); }

bool Spannungen(Rechenkontext& k, const TSektra2Querschnitt& q, double N, double M, double Eps0, double Kz, int Modus,
                double& S1, double& S2, double& S3, double& S4)
{
    if (IteriertEbene(Eps0, Kz, Modus)) k.MaxIterationen = 30;
    if (Modus == 1) {
        if (Eps0 != 0.0 || Kz != 0.0) {
            double n = 0.0, m = 0.0;
            ResultantenNM(k, q, Eps0, Kz, n, m);
        } else {
            if (!IteriereEbeneNM(k, N, M, Eps0, q, Kz)) return false;
        }
    } else {
        OhneBetonzug ohne(k);
        if (!EbeneStimmt(k, q, N, M, Eps0, Kz) && !IteriereEbeneNM(k, N, M, Eps0, q, Kz)) return false;
    }
    bool gleich = false, untenPositiv = false;
    const Randspannungen stahl = Raender(k, q.PStahl, q.AnzStahl, Eps0, Kz, false, gleich, untenPositiv);
    S3 = stahl.oben;
    S4 = stahl.unten;
    if (gleich) (untenPositiv ? S3 : S4) = 0.0;
    if (q.AnzBeton > 0) {
        const Randspannungen beton = Raender(k, q.PBeton, q.AnzBeton, Eps0, Kz, true, gleich, untenPositiv);
        S1 = beton.oben;
        S2 = beton.unten;
    }
    return true;
}

} // namespace

std::uint8_t SpannungenGeladen(Rechenkontext& k, std::int32_t Index, double N, double M, double Eps0, double Kz,
                               double* S1, double* S2, double* S3, double* S4, std::int32_t Modus)
{
    double s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
    const double zug = k.Stand.ZugAbminderung;
    bool ok = false;
    if (const TSektra2Querschnitt* q = GeladenerQuerschnitt(Index)) {
        try {
            ok = Spannungen(k, *q, N, M, Eps0, Kz, Modus, s1, s2, s3, s4);
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (!ok) s1 = s2 = s3 = s4 = 0.0;
    k.Stand.ZugAbminderung = zug;
    if (S1 != nullptr) *S1 = s1;
    if (S2 != nullptr) *S2 = s2;
    if (S3 != nullptr) *S3 = s3;
    if (S4 != nullptr) *S4 = s4;
    return ok ? 1 : 0;
}

int SpannungsGrenze(std::int32_t Index, double Eps0, double Kz, std::int32_t Modus, int grenze)
{
    return GeladenerQuerschnitt(Index) != nullptr && IteriertEbene(Eps0, Kz, Modus) ? 30 : grenze;
}

} // namespace sektra2

extern "C" std::uint8_t GetSpannungSektra2(std::int32_t Index, double N, double M, double Eps0, double Kz,
                                           double* S1, double* S2, double* S3, double* S4, std::int32_t Modus)
{
    using namespace sektra2;
    // The limit of the plane iteration stays in force after the call.
    MaxIterationen = SpannungsGrenze(Index, Eps0, Kz, Modus, MaxIterationen);
    Rechenkontext k = GlobalerRechenkontext();
    return SpannungenGeladen(k, Index, N, M, Eps0, Kz, S1, S2, S3, S4, Modus);
}
