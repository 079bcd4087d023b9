/*
 * Computes, from the shape of each load history, the percentage reached at every load step, and
 * reads from these percentages the factors that a load step applies to the load cases, shrinkage,
 * prestress and creep. When the number of steps changes, the histories are dimensioned first and
 * recomputed afterwards. SetLoadFactors computes no shape itself, so the percentages must be up to
 * date for the same number of steps before the first step runs.
 */
#include "rahmex/calc/Lastverlaeufe.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Every step between two consecutive marked steps lies on the straight line between them.
void InterpoliereMarkierte(TLastverlauf& h, int n)
{
    // Last marked step found so far, -1 before the first. Steps before the first mark and after
    // the last one keep their values. With marks at step 0 (0 %) and step 4 (80 %), steps 1 to 3
    // become 20, 40 and 60 %.
    int i0 = -1;
    for (int s = 0; s <= n; ++s) {
        if (h.LastschrittF[Z(s)] != 1) continue;
        if (i0 >= 0 && s - i0 > 1) {
            const double l0 = h.Lastschritte[Z(i0)], l1 = h.Lastschritte[Z(s)];
            for (int k = i0 + 1; k < s; ++k) h.Lastschritte[Z(k)] = l0 + (l1 - l0) / (s - i0) * (k - i0);
        }
        i0 = s;
    }
}

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int RundeHalbGerade(double x) { return static_cast<int>(std::nearbyint(x)); }

double Prozent(const platform::Sammlung<TLastverlauf>& verlaeufe, int nr, int j)
{
    // nr counts from 0, whereas the message counts histories from 1 as the window does.
    const TLastverlauf* h = verlaeufe.Zeiger(nr);
    if (h == nullptr) throw std::out_of_range("Lastverlauf " + std::to_string(nr + 1) + " existiert nicht");
    if (j < 0 || Z(j) >= h->Lastschritte.size())
        throw std::out_of_range("Lastschritt " + std::to_string(j) + " fehlt im Lastverlauf " +
                                std::to_string(nr + 1));
    return h->Lastschritte[Z(j)] / 100.0;
}

} // namespace

void BerechneLastverlauf(TLastverlauf& h, int n)
{
    const int form = h.LastschrittTyp;
    if (form < Verlaufsform::Linear || form > Verlaufsform::Sinus || n < 1) return;
    // For a user-defined history the kept entries are the input: its marked values survive, and
    // only the steps between them are computed.
    h.Lastschritte.resize(Z(n) + 1, 0.0);
    h.LastschrittF.resize(Z(n) + 1, 0);
    auto& L = h.Lastschritte;
    auto& F = h.LastschrittF;
    switch (form) {
    case Verlaufsform::Linear:
        for (int s = 0; s <= n; ++s) {
            L[Z(s)] = static_cast<double>(s) / n * 100.0;
            F[Z(s)] = 0;
        }
        F[0] = 1;
        F[Z(n)] = 1;
        break;
    case Verlaufsform::Quadratisch:
    case Verlaufsform::UmgedrehteParabel:
    case Verlaufsform::UmgedrehteKubischeParabel:
        for (int s = 0; s <= n; ++s) {
            const double t = static_cast<double>(s) / n;
            const double u = 1.0 - t;
            L[Z(s)] = form == Verlaufsform::Quadratisch ? t * t * 100.0
                      : form == Verlaufsform::UmgedrehteParabel ? (1.0 - u * u) * 100.0
                                                                 : (1.0 - u * u * u) * 100.0;
            F[Z(s)] = 1;
        }
        break;
    case Verlaufsform::Schrittweise: {
        for (int s = 0; s <= n; ++s) F[Z(s)] = 0;
        // For n = 10 the inner marks fall on steps 2 (from 2.5) and 6 (from 5.5). Step 4 then lies
        // halfway between 70 and 95 %, at 82.5 %.
        const int a = RundeHalbGerade(n / 4.0);
        const int b = RundeHalbGerade(55.0 * n / 100.0);
        F[0] = F[Z(a)] = F[Z(b)] = F[Z(n)] = 1;
        L[0] = 0.0;
        L[Z(a)] = 70.0;
        L[Z(b)] = 95.0;
        L[Z(n)] = 100.0;
        InterpoliereMarkierte(h, n);
        break;
    }
    case Verlaufsform::Benutzerdefiniert:
        InterpoliereMarkierte(h, n);
        break;
    case Verlaufsform::Sinus: {
        L[0] = 0.0;
        F[0] = 1;
        L[Z(n)] = 100.0;
        F[Z(n)] = 1;
        // Integer division: for n = 5 the middle is 2, so step 1 takes the first branch and steps
        // 2 to 4 the second, which measures its distance from the end.
        const int mitte = n / 2;
        for (int s = 1; s <= n - 1; ++s) {
            F[Z(s)] = 1;
            if (s < mitte)
                L[Z(s)] = Potenz(2.0 * s / n, 2.0) / 2.0 * 100.0;
            else
                L[Z(s)] = (1.0 - Potenz(2.0 * (n - s) / n, 2.5) / 2.0) * 100.0;
        }
        break;
    }
    default:
        break;
    }
}

void BerechneLastverlaeufe(platform::Sammlung<TLastverlauf>& verlaeufe, int anzLastschritte)
{
    for (auto& h : verlaeufe) BerechneLastverlauf(*h, anzLastschritte);
}

void DimensioniereLastverlaeufe(platform::Sammlung<TLastverlauf>& verlaeufe, int n)
{
    if (n < 1) return;
    for (auto& h : verlaeufe) {
        // The shape is read before StandardLastverlauf overwrites the history and is put back
        // afterwards, so that the next recomputation restores the curve.
        const int form = h->LastschrittTyp == Verlaufsform::Benutzerdefiniert ? Verlaufsform::Linear : h->LastschrittTyp;
        StandardLastverlauf(*h, n);
        h->LastschrittTyp = form;
    }
}

Schrittfaktoren SetLoadFactors(int j, platform::Sammlung<TLastfall>& lastfaelle,
                               const platform::Sammlung<TLastverlauf>& verlaeufe, const TBerechnungsparameter& p)
{
    Schrittfaktoren f;
    for (int i = 0; i < lastfaelle.Count(); ++i) {
        TLastfall& lf = lastfaelle[i];
        double x = 1.0;
        // With a single load step the load cases act in full and their histories are not read.
        // Shrinkage, prestress and creep below read theirs in any case, so entry j must exist
        // there.
        if (p.AnzLastschritte >= 2) {
            // Saved before the new factor replaces it; the steps therefore have to be run in
            // ascending order.
            lf.AlterLastfaktor = lf.AktLastfaktor;
            x = Prozent(verlaeufe, lf.Lastverlauf, j);
        }
        lf.AktLastfaktor = x;
        // The first step starts from the unloaded state, whatever factor an earlier run left in
        // the load case.
        if (j == 1) lf.AlterLastfaktor = 0.0;
        if (i == 0) f.Lastfaktor = lf.AktLastfaktor;
    }
    f.FaktorSchwinden = Prozent(verlaeufe, p.LVSchwinden, j);
    f.FaktorVorspannung = Prozent(verlaeufe, p.LVVorspannung, j);
    // LVKriechen is shifted by one against the other two indexes because 0 stands for a constant
    // 100 %: the value 2 reads history 1.
    f.FaktorKriechen = p.LVKriechen == 0 ? 1.0 : Prozent(verlaeufe, p.LVKriechen - 1, j);
    return f;
}

} // namespace rahmex
