/*
 * Finds the common factor on the chosen steel groups at which one load case reaches the safety
 * factor 1. Bemesse builds a Bemessung object, whose Rechne turns the permitted steel ratios into
 * a lower and an upper factor, tries both ends and lets Iteriere narrow the interval between them.
 * Each trial goes through GammaBei, which writes the factor into the working section, runs the
 * safety iteration and keeps the outcome in letzter_ and zustand_. Speichere copies these two into
 * the caller's results, so they must belong to the same trial when it is called.
 */
#include "sektra2/engine/Bemessung.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/BemessungMeldungen.h"
#include "sektra2/engine/Bemessungsschritt.h"
#include "sektra2/engine/Bezugspunkt.h"
#include "sektra2/engine/Grenzdehnungen.h"
#include "sektra2/engine/IterationSicherheit.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <utility>

namespace sektra2 {

namespace {

// Resultants and plane of the failure state of one safety computation.
struct Bruchzustand {
    double N = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    double eps0 = 0.0;
    double ky = 0.0;
    double kz = 0.0;
};

// Steel areas of the working section in m²: all steel and the steel of the chosen groups.
struct Stahlflaechen {
    double gesamt = 0.0;
    double bemessen = 0.0;
};

// Only the first Anzahl entries count. The clamp keeps the search inside the vector: -1 searches
// nothing, and a number above the size searches the whole vector.
bool Gewaehlt(int gruppe, int Anzahl, const std::vector<int>& Gruppen)
{
    const auto n = static_cast<std::ptrdiff_t>(std::clamp(Anzahl, 0, static_cast<int>(Gruppen.size())));
    return std::find(Gruppen.begin(), Gruppen.begin() + n, gruppe) != Gruppen.begin() + n;
}

// Walks the points and skips those without area, those whose group or material is not found, and
// bars of concrete groups. Point areas are in cm², so 12.57 adds 0.001257 m². The rest gesamt -
// bemessen is the steel that the design factor does not touch.
Stahlflaechen BestimmeStahlflaechen(const QuerschnittsListen& R, int Anzahl, const std::vector<int>& Gruppen)
{
    Stahlflaechen a;
    for (const auto& p : R.Pkt) {
        if (p->Flaeche == 0.0) continue;
        const TBewGr* b = R.BewGr.Zeiger(p->BewGr);
        const TMaterial* m = b != nullptr ? R.Material.Zeiger(b->MatNr) : nullptr;
        if (m == nullptr || m->Beton) continue;
        a.gesamt += p->Flaeche / 10000.0;
        if (Gewaehlt(p->BewGr, Anzahl, Gruppen)) a.bemessen += p->Flaeche / 10000.0;
    }
    return a;
}

void Melde(const std::string& text, platform::MsgTyp typ)
{
    platform::MessageDlg(text, typ, platform::Knopf::OK);
}

// One design run on the working section.
class Bemessung {
public:
    Bemessung(Rechenkontext& k, TRechenwerte& werte, int anzahl, const std::vector<int>& gruppen)
        : k_(k), W_(werte), anzahl_(anzahl), gruppen_(gruppen)
    {
        TeileStahlBeton(k_.Querschnitt, beton_, stahl_, anzStahl_, anzBeton_);
    }

    bool Rechne(double& Faktor, double& Gamma);

    // The last computed trial and its failure state into the results.
    void Speichere(double& Faktor, double& Gamma) const
    {
        Faktor = letzter_.F;
        Gamma = letzter_.g;
        Speichere(zustand_);
    }

private:
    // γ at the factor F of the chosen groups; a value that is not finite counts as 0.
    Bemessungspunkt GammaBei(double F)
    {
        // F is not an argument of the iteration; it takes effect only through the groups of the
        // working section, so it has to be set first.
        SetzeBemessungsfaktor(k_.Querschnitt, gruppen_, anzahl_, F);
        Bruchzustand z;
        double g = 0.0;
        IteriereSicherheitKraefte(k_, z.N, z.My, z.Mz, W_.N, W_.My, W_.Mz, z.eps0, z.ky, z.kz, g, beton_, stahl_,
                                  anzBeton_, anzStahl_);
        // Rechne relies on this 0: at the upper factor it means that no safety factor was found,
        // as opposed to one that is too small.
        if (!std::isfinite(g)) g = 0.0;
        // Both members change only after the iteration has returned. If it throws, they still hold
        // the previous trial, which the handler in Bemesse stores.
        zustand_ = z;
        letzter_ = {F, g};
        return letzter_;
    }

    void Speichere(const Bruchzustand& z) const
    {
        W_.NGefunden = z.N;
        W_.MyGefunden = z.My;
        W_.MzGefunden = z.Mz;
        // Turns the curvature direction into degrees, measured from the ky axis: ky = 1, kz = 0
        // gives 0°, and ky = 0, kz = 1 gives 90°.
        const double winkel = (1.570796327 - std::atan2(z.ky, z.kz)) * 180.0 / std::numbers::pi;
        SpeichereEbene(W_, z.eps0, z.ky, z.kz, winkel);
        BerechneRanddehnungen(k_, W_, beton_, stahl_, z.eps0, z.ky, z.kz, anzBeton_, anzStahl_);
    }

    bool Iteriere(Bemessungspunkt lo, Bemessungspunkt m, Bemessungspunkt hi);

    Rechenkontext& k_;
    TRechenwerte& W_;
    int anzahl_;
    const std::vector<int>& gruppen_;
    std::vector<int> beton_, stahl_;
    int anzStahl_ = 0;
    int anzBeton_ = 0;
    Bruchzustand zustand_;
    Bemessungspunkt letzter_{1.0, 0.0};
};

bool Bemessung::Rechne(double& Faktor, double& Gamma)
{
    const double Ac = BetonFlaeche(k_.Querschnitt);
    const Stahlflaechen A = BestimmeStahlflaechen(k_.Querschnitt, anzahl_, gruppen_);
    // The negated comparison also catches an area that is not a number. The area is the divisor of
    // both factor bounds below, so the design has to stop here.
    if (!(std::fabs(A.bemessen) >= 1e-8)) {
        Melde(bemessung::FlaecheNull(), platform::MsgTyp::Fehler);
        return false;
    }
    const double Amin = Ac * k_.Stand.Grenzen.BewehrungMin / 100.0;
    const double Amax = Ac * k_.Stand.Grenzen.BewehrungMax / 100.0;
    // The fixed groups use up part of the permitted area, and the chosen ones must supply the
    // rest. With Ac = 0.12 m², limits of 1 % and 8 %, 0.0010 m² of steel in total and 0.0004 m² of
    // it chosen, Fmin = (0.0012 - 0.0006) / 0.0004 = 1.5 and Fmax = (0.0096 - 0.0006) / 0.0004 =
    // 22.5.
    const double Fmin = (Amin - (A.gesamt - A.bemessen)) / A.bemessen;
    const double Fmax = (Amax - (A.gesamt - A.bemessen)) / A.bemessen;
    // The other groups may exceed the bounds already: no negative factor, no upper below the lower.
    const double Funten = std::max(0.0, Fmin);
    const double Foben = std::max(Fmax, Funten);
    const bool einsInnen = Fmin < 1.0 && 1.0 < Fmax && std::fabs(Fmin - 1.0) >= 1e-6 && std::fabs(Fmax - 1.0) >= 1e-6;
    // The present reinforcement (factor 1) is the preferred start. For bounds 1.5 and 22.5 it lies
    // outside, the wish becomes 1.25, which is outside too, and FaktorInnerhalb returns the
    // middle, 12.
    const double G = FaktorInnerhalb(einsInnen ? 1.0 : (Fmin + 1.0) / 2.0, Funten, Foben);

    // Without forces there is nothing to scale up to failure, so no trial is run: the lower factor
    // is stored with a zero plane and the fixed GammaOhneLast.
    if (std::fabs(W_.N) < 1e-7 && std::fabs(W_.My) < 1e-7 && std::fabs(W_.Mz) < 1e-7) {
        SetzeBemessungsfaktor(k_.Querschnitt, gruppen_, anzahl_, Funten);
        letzter_ = {Funten, GammaOhneLast};
        zustand_ = {};
        Speichere(Faktor, Gamma);
        Melde(bemessung::MinimumOhneLast(W_, k_.Stand.Grenzen.BewehrungMin), platform::MsgTyp::Information);
        return true;
    }

    const Bemessungspunkt lo = GammaBei(Funten);
    const Bruchzustand zustandMin = zustand_;
    SetzeBemessungsfaktor(k_.Querschnitt, gruppen_, anzahl_, Foben);
    // The minimum already carries the load, and a smaller factor is not permitted, so there is no
    // root to look for.
    if (lo.g >= 1.0) {
        Faktor = lo.F;
        Gamma = lo.g;
        Speichere(zustandMin);
        Melde(bemessung::MinimumMassgebend(W_, lo.g, k_.Stand.Grenzen.BewehrungMin), platform::MsgTyp::Information);
        return true;
    }

    const Bemessungspunkt hi = GammaBei(Foben);
    if (hi.g < 1.0) {
        // Nothing is written to Werte in this case; only the factor and γ get neutral values.
        if (hi.g == 0.0) {
            Faktor = 1.0;
            Gamma = 0.0;
            Melde(bemessung::KeinNachweisBeimMaximum(W_), platform::MsgTyp::Information);
            return false;
        }
        // The trial at Foben was the last one, so the stored state is that of the maximum
        // reinforcement.
        Speichere(Faktor, Gamma);
        Melde(bemessung::MaximumReichtNicht(W_, hi.g, k_.Stand.Grenzen.BewehrungMax), platform::MsgTyp::Information);
        return true;
    }

    // From here lo.g < 1 <= hi.g, so the target lies between the two ends. The last trial is
    // stored even without convergence; the return value tells the difference.
    const bool konvergiert = Iteriere(lo, GammaBei(G), hi);
    Speichere(Faktor, Gamma);
    return konvergiert;
}

bool Bemessung::Iteriere(Bemessungspunkt lo, Bemessungspunkt m, Bemessungspunkt hi)
{
    if (std::fabs(m.g - 1.0) > 1e-6) {
        // The two swaps put the start point between the ends by γ.
        if (m.g < lo.g) std::swap(m, lo);
        if (hi.g < m.g) std::swap(m, hi);
        for (int i = 0; i < k_.MaxIterationen; ++i) {
            const double neu = ParabelFaktor(lo, m, hi);
            (m.F > neu ? hi : lo) = m;
            m = GammaBei(neu);
            // A γ outside the bounds is accepted as 1 when it is within 1e-4 of it. Otherwise the
            // middle factor is tried, and if that fails too, the mean of the bounds' γ stands in,
            // so that the next parabola gets ordered values.
            if (!GammaZwischen(lo, m, hi)) {
                if (std::fabs(m.g - 1.0) <= 1e-4) {
                    m.g = 1.0;
                } else {
                    m = GammaBei((lo.F + hi.F) / 2.0);
                    if (!GammaZwischen(lo, m, hi)) m.g = (lo.g + hi.g) / 2.0;
                }
            }
            if (std::fabs(m.g - 1.0) <= 1e-6) break;
        }
    }
    // m.g may have been replaced since GammaBei recorded the trial, so the point is written back.
    letzter_ = m;
    return std::fabs(m.g - 1.0) < 1e-6;
}

} // namespace

bool Bemesse(Rechenkontext& k, TRechenwerte& Werte, double& Faktor, double& Gamma, int Anzahl,
             const std::vector<int>& Gruppen)
{
    // Declared outside the try block so that the handler can still store the last trial. Before
    // the first one that is factor 1, γ 0 and a zero plane.
    Bemessung b(k, Werte, Anzahl, Gruppen);
    try {
        return b.Rechne(Faktor, Gamma);
    } catch (const std::exception&) {
        Melde(bemessung::Fehler(), platform::MsgTyp::Fehler);
        b.Speichere(Faktor, Gamma);
        return false;
    }
}

} // namespace sektra2
