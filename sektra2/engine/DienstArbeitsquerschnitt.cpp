/*
 * Fills the working section of a calculation context from one loaded section or from a linear
 * blend of two, then applies prestrain, shrinkage, tension reduction and creep to it. Both paths
 * copy the lists, set the pointers and openings, take the radius, load the strain limits, scale,
 * and finish. The limits have to be loaded before the scaling, which multiplies two of them. The
 * forms that take an index look up their sections first and leave the working section alone when
 * one is missing.
 */
#include "sektra2/engine/DienstArbeitsquerschnitt.h"

#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"

#include <algorithm>

namespace sektra2 {

namespace {

bool IstBeton(const QuerschnittsListen& q, int matNr)
{
    const TMaterial* m = q.Material.Zeiger(matNr);
    return m != nullptr && m->Beton;
}

void Vorspannung(QuerschnittsListen& q, double v)
{
    for (auto& g : q.Gruppe) {
        g->Eps0 *= v;
        g->ky *= v;
        g->kz *= v;
    }
    for (int i = 1; i < q.BewGr.Count(); ++i) {
        TBewGr& b = q.BewGr[i];
        b.Eps0 *= v;
        b.ky *= v;
        b.kz *= v;
    }
}

// Shrinkage enters as an added strain on the parts that are not concrete. A material number that
// does not resolve also reads as not concrete in IstBeton, hence the separate validity test.
void Schwinden(QuerschnittsListen& q, double s)
{
    for (auto& g : q.Gruppe)
        if (q.Material.Gueltig(g->MatNr) && !IstBeton(q, g->MatNr)) g->Eps0 += s;
    for (int i = 1; i < q.BewGr.Count(); ++i) {
        TBewGr& b = q.BewGr[i];
        if (b.MatNr >= 0 && q.Material.Gueltig(b.MatNr) && !IstBeton(q, b.MatNr)) b.Eps0 += s;
    }
}

int TabellenPunkte(const TMaterial& m) { return std::clamp(m.pAnz, 0, MaxTabellenPunkte); }

// Strain and stress of a positive table point shrink by the same factor, so their ratio stays:
// (0.1, 3.0) with l = 0.6 becomes (0.06, 1.8). Table points at zero or negative strain are left as
// they are.
void Zugast(TMaterial& m, double l)
{
    m.PRL[11] *= l;
    m.PRL[12] *= l;
    m.PEC2[11] *= l;
    m.PEC2[12] *= l;
    m.MWB[3] *= l;
    for (int i = 0; i < TabellenPunkte(m); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (m.px[k] > 0.0) {
            m.px[k] *= l;
            m.py[k] *= l;
        }
    }
}

// Stretches the strains by f and divides the moduli by it, while the table stresses py stay, so
// the same stress is reached at a larger strain. With f = 3 a modulus of 30000 becomes 10000 and a
// table strain of −2 becomes −6. f must not be zero.
void Kriechen(TMaterial& m, double f)
{
    m.EModul /= f;
    m.PEC2[3] /= f;
    for (int i : {2, 5, 12, 15}) m.PRL[static_cast<std::size_t>(i)] *= f;
    m.PEC2[2] *= f;
    m.PEC2[12] *= f;
    m.MWB[3] *= f;
    for (int i = 0; i < TabellenPunkte(m); ++i) m.px[static_cast<std::size_t>(i)] *= f;
}

// Ends a copy of the calculation service: its ideal values may be kept from now on.
void Abschliessen(Rechenkontext& k)
{
    BereiteRMaterialienVor(k);
    if (k.NettoBeton) BestimmeStabPolygone(k.Querschnitt, k.Stand.StabPolygon);
    // Clearing comes before the permission, so that no value computed for the earlier contents can
    // be reused.
    VergissIdealeWerte(k.Stand);
    k.Stand.IdealeVorrat.Erlaubt = true;
}

double Mitte(double a, double b, double f, double e) { return f * a + e * b; }

template <std::size_t N>
void MischeFeld(std::array<double, N>& a, const std::array<double, N>& b, std::size_t von, std::size_t bis, double f,
                double e)
{
    for (std::size_t i = von; i <= bis && i < N; ++i) a[i] = Mitte(a[i], b[i], f, e);
}

void MischeMaterial(TMaterial& m, const TMaterial& n, double f, double e)
{
    m.EModul = Mitte(m.EModul, n.EModul, f, e);
    MischeFeld(m.PRL, n.PRL, 1, 20, f, e);
    MischeFeld(m.PEC2, n.PEC2, 1, 20, f, e);
    MischeFeld(m.EpsU, n.EpsU, 1, 20, f, e);
    MischeFeld(m.MWB, n.MWB, 1, 10, f, e);
    // Only the table entries that both sections hold.
    const int anzahl = std::min(TabellenPunkte(m), TabellenPunkte(n));
    // Without this return a count of 0 would turn into a huge unsigned bound, and MischeFeld would
    // blend the whole arrays.
    if (anzahl <= 0) return;
    const auto bis = static_cast<std::size_t>(anzahl - 1);
    MischeFeld(m.px, n.px, 0, bis, f, e);
    MischeFeld(m.py, n.py, 0, bis, f, e);
    MischeFeld(m.pb, n.pb, 0, bis, f, e);
    MischeFeld(m.pc, n.pc, 0, bis, f, e);
    MischeFeld(m.pd, n.pd, 0, bis, f, e);
    MischeFeld(m.Area, n.Area, 0, bis, f, e);
    MischeFeld(m.AreaS, n.AreaS, 0, bis, f, e);
}

} // namespace

void SkaliereArbeitsquerschnitt(Rechenkontext& k, double a, double c, double v, double s)
{
    // The values are changed in place, so a second call compounds the factors. Prestrain is scaled
    // before shrinkage is added: Eps0 = 2.0 with v = 0.9 and s = 0.3 gives 2.1, while the other
    // order would give 2.07.
    Vorspannung(k.Querschnitt, v);
    Schwinden(k.Querschnitt, s);
    const double l = 1.0 - a;
    const double m = 1.0 + c;
    for (auto& mat : k.Querschnitt.Material)
        if (mat->Beton) Zugast(*mat, l);
    for (auto& mat : k.Querschnitt.Material)
        if (mat->Beton) Kriechen(*mat, m);
    // The limits stretch with the strains of the concrete table, so they keep their place on it:
    // −2 with c = 1.5 becomes −5.
    k.Stand.Grenzen.BetonDruck *= m;
    k.Stand.Grenzen.BetonZentrisch *= m;
    VergissIdealeWerte(k.Stand);
}

void KopiereGeladenenQuerschnitt(Rechenkontext& k, const TSektra2Querschnitt& q, double fEpsS, double fVordehnung,
                                 double fZeit)
{
    KopiereInArbeitsquerschnitt(q.Listen, k.Querschnitt);
    SetzeArbeitsZeiger(k);
    AussparungenImPolygon(k.Querschnitt);
    k.Stand.QuerschnittsRadius = MaxPunktAbstand(k.Querschnitt.Pkt);
    Grenzwerte& g = k.Stand.Grenzen;
    g.BetonDruck = q.kDouble[1];
    g.BetonZentrisch = q.kDouble[2];
    g.StahlZug = q.kDouble[3];
    g.StahlDruck = q.kDouble[8];
    g.BetonZug = q.kDouble[9];
    // fZeit scales tension reduction and creep together but not shrinkage, which has its own
    // factor. At fZeit = 0 both material factors are 1 and the materials stay as loaded.
    SkaliereArbeitsquerschnitt(k, fZeit * q.AbminderungFct, fZeit * q.phi, fVordehnung, fEpsS * q.EpsS);
    Abschliessen(k);
}

bool KopiereGeladenenQuerschnitt(Rechenkontext& k, int Index, double fEpsS, double fVordehnung, double fZeit)
{
    const TSektra2Querschnitt* q = GeladenerQuerschnitt(Index);
    if (q == nullptr) return false;
    KopiereGeladenenQuerschnitt(k, *q, fEpsS, fVordehnung, fZeit);
    return true;
}

bool KopiereVoutenQuerschnitt(Rechenkontext& k, int Index1, int Index2, double xL, double fEpsS, double fVordehnung,
                              double fZeit)
{
    const TSektra2Querschnitt* q1 = GeladenerQuerschnitt(Index1);
    const TSektra2Querschnitt* q2 = GeladenerQuerschnitt(Index2);
    if (q1 == nullptr || q2 == nullptr) return false;
    KopiereVoutenQuerschnitt(k, *q1, *q2, xL, fEpsS, fVordehnung, fZeit);
    return true;
}

void KopiereVoutenQuerschnitt(Rechenkontext& k, const TSektra2Querschnitt& q1, const TSektra2Querschnitt& q2,
                              double xL, double fEpsS, double fVordehnung, double fZeit)
{
    // xL = 0 gives the values of the first section and xL = 1 those of the second; nothing clamps
    // it, so a value outside that range extrapolates. At 0.25 a value running from 20 to 40
    // becomes 25.
    const double f = 1.0 - xL;
    const double e = xL;
    QuerschnittsListen& R = k.Querschnitt;

    KopiereInArbeitsquerschnitt(q1.Listen, R);
    // Every item is paired with the end's item of its number (CheckSektra2Voute refuses ends that
    // do not pair so, VoutenPaarung.h). Items that the end section lacks keep the start's values.
    for (int i = 0; i < R.Gruppe.Count() && i < q2.KGruppeF.Count(); ++i) {
        TGruppe& g = R.Gruppe[i];
        const TGruppe& h = q2.KGruppeF[i];
        g.Eps0 = Mitte(g.Eps0, h.Eps0, f, e);
        g.ky = Mitte(g.ky, h.ky, f, e);
        g.kz = Mitte(g.kz, h.kz, f, e);
    }
    for (int i = 0; i < R.Pkt.Count() && i < q2.KPktF.Count(); ++i) {
        TPkt& p = R.Pkt[i];
        const TPkt& r = q2.KPktF[i];
        p.yReal = Mitte(p.yReal, r.yReal, f, e);
        p.zReal = Mitte(p.zReal, r.zReal, f, e);
        p.Flaeche = Mitte(p.Flaeche, r.Flaeche, f, e);
    }
    for (int i = 0; i < R.BewGr.Count() && i < q2.KBewGrF.Count(); ++i) {
        TBewGr& b = R.BewGr[i];
        const TBewGr& c = q2.KBewGrF[i];
        b.Eps0 = Mitte(b.Eps0, c.Eps0, f, e);
        b.ky = Mitte(b.ky, c.ky, f, e);
        b.kz = Mitte(b.kz, c.kz, f, e);
        // The design factor starts at 1 instead of being blended, so the bar areas are the blended
        // ones until a design changes it.
        b.BemFaktor = 1.0;
    }
    for (int i = 0; i < R.Material.Count() && i < q2.KMaterialF.Count(); ++i)
        MischeMaterial(R.Material[i], q2.KMaterialF[i], f, e);
    SetzeArbeitsZeiger(k);
    AussparungenImPolygon(R);

    k.Stand.QuerschnittsRadius = MaxPunktAbstand(R.Pkt);
    const auto& a = q1.kDouble;
    const auto& b = q2.kDouble;
    Grenzwerte& g = k.Stand.Grenzen;
    g.BetonDruck = Mitte(a[1], b[1], f, e);
    g.BetonZentrisch = Mitte(a[2], b[2], f, e);
    g.StahlZug = Mitte(a[3], b[3], f, e);
    g.StahlDruck = Mitte(a[8], b[8], f, e);
    g.BetonZug = Mitte(a[9], b[9], f, e);
    const double A = Mitte(q1.AbminderungFct, q2.AbminderungFct, f, e);
    const double P = Mitte(q1.phi, q2.phi, f, e);
    const double S = Mitte(q1.EpsS, q2.EpsS, f, e);
    // The scaling factors are blended too and applied once to the blended materials: phi 2 and 3
    // at xL = 0.5 give 2.5 before fZeit.
    SkaliereArbeitsquerschnitt(k, fZeit * A, fZeit * P, fVordehnung, fEpsS * S);
    Abschliessen(k);
}

} // namespace sektra2

extern "C" std::uint8_t Copy_KSektra2_to_RTemp(std::int32_t Index, double fEpsS, double fVordehnung, double fZeit)
{
    sektra2::Rechenkontext k = sektra2::GlobalerRechenkontext();
    return sektra2::KopiereGeladenenQuerschnitt(k, Index, fEpsS, fVordehnung, fZeit) ? 1 : 0;
}

extern "C" std::uint8_t Copy_KSektra2_to_RTemp_Voutung(std::int32_t Index1, std::int32_t Index2, double xL,
                                                       double fEpsS, double fVordehnung, double fZeit)
{
    sektra2::Rechenkontext k = sektra2::GlobalerRechenkontext();
    return sektra2::KopiereVoutenQuerschnitt(k, Index1, Index2, xL, fEpsS, fVordehnung, fZeit) ? 1 : 0;
}
