/*
 * Holds a copy of the values a run changes in nodes, bars and the parts of divided bars, and
 * writes them back on request. Held values are matched to the model by position in the
 * collections, and divisions by their key in lauf.Teilungen, so the order of nodes, bars and load
 * items must stay the same between Halte and Zurueck. Where a list has changed its length, the
 * entries up to the shorter length are restored. Two held states together span the line on which
 * StartwerteAufSekante places new start values; it writes to the bars and changes neither state.
 */
#include "rahmex/calc/Schrittstand.h"

#include <cmath>

#include "rahmex/calc/StabUmgebung.h"
#include "rahmex/calc/Stabteilung.h"

namespace rahmex {
namespace {

// The order of the six values is a contract with SetzeWege, which reads them back by index.
std::array<double, 6> Wege(const TKnoten& k) { return {k.wX, k.wY, k.phiR, k.wX2, k.wY2, k.phiR2}; }

void SetzeWege(TKnoten& k, const std::array<double, 6>& w)
{
    k.wX = w[0], k.wY = w[1], k.phiR = w[2], k.wX2 = w[3], k.wY2 = w[4], k.phiR2 = w[5];
}

} // namespace

// The load item values go into one flat list, three per item, so item 2 occupies the indices 6, 7
// and 8. Zurueck relies on this layout.
void Stabzustand::Halte(const TStab& s)
{
    WertA = s.WertA;
    WertE = s.WertE;
    phiA = s.phiA;
    phiE = s.phiE;
    LokMatrix = s.LokMatrix;
    Nichtlinear = s.Nichtlinear;
    maxQz = s.maxQz, maxMy = s.maxMy, maxNx = s.maxNx;
    Ebene_eps0 = s.Ebene_eps0, Ebene_kz = s.Ebene_kz;
    for (int i = 0; i < 4; ++i) EbenenJacobi[i] = s.EbenenJacobi[i];
    TeilDX.assign(s.TeilDX.begin(), s.TeilDX.end());
    TeilAnz.assign(s.TeilAnz.begin(), s.TeilAnz.end());
    GehalteneTeilungen.assign(s.GehalteneTeilungen.begin(), s.GehalteneTeilungen.end());
    Lastwerte.clear();
    for (const auto& l : s.Last2F) {
        Lastwerte.push_back(l->Wert1);
        Lastwerte.push_back(l->Wert2);
        Lastwerte.push_back(l->Erg);
    }
}

// Besides the held values, this clears two flags that the state does not hold.
void Stabzustand::Zurueck(TStab& s) const
{
    s.WertA = WertA;
    s.WertE = WertE;
    s.phiA = phiA;
    s.phiE = phiE;
    s.LokMatrix = LokMatrix;
    s.Nichtlinear = Nichtlinear;
    s.maxQz = maxQz, s.maxMy = maxMy, s.maxNx = maxNx;
    s.Ebene_eps0 = Ebene_eps0, s.Ebene_kz = Ebene_kz;
    for (int i = 0; i < 4; ++i) s.EbenenJacobi[i] = EbenenJacobi[i];
    s.TeilDX = TeilDX;
    s.TeilAnz = TeilAnz;
    s.GehalteneTeilungen = GehalteneTeilungen;
    // Both flags describe an attempt that is being given up; left set, they would mark the
    // restored bar as failed or as started from extrapolated values.
    s.StabNichtKonvergiert = false;
    s.SekantenStart = false;
    // The second condition asks for a complete triple: with 9 held values item 2 still passes (8 <
    // 9), and item 3 would need index 11 and is left as it is.
    for (int i = 0; i < s.Last2F.Count() && 3 * static_cast<std::size_t>(i) + 2 < Lastwerte.size(); ++i) {
        TBelastungR& l = s.Last2F[i];
        const std::size_t k = 3 * static_cast<std::size_t>(i);
        l.Wert1 = Lastwerte[k];
        l.Wert2 = Lastwerte[k + 1];
        l.Erg = Lastwerte[k + 2];
    }
}

// A divided bar: its internal nodes, its parts and the prediction of the internal nodes.
struct Schrittstand::Teilstand {
    std::vector<std::array<double, 6>> knoten;
    std::vector<Stabzustand> teile;
    std::vector<double> vorhersage;
    TVektor6 endwege{};
    bool gueltig = false;
};

Schrittstand::Schrittstand() = default;

Schrittstand::Schrittstand(const platform::Sammlung<TKnoten>& knoten, const platform::Sammlung<TStab>& staebe,
                           const Rechenlauf& lauf)
{
    Halte(knoten, staebe, lauf);
}

// Node and bar entries are overwritten in place, while the divisions are dropped and built anew,
// because their keys may differ from those of the earlier state.
void Schrittstand::Halte(const platform::Sammlung<TKnoten>& knoten, const platform::Sammlung<TStab>& staebe,
                         const Rechenlauf& lauf)
{
    knoten_.resize(static_cast<std::size_t>(knoten.Count()));
    for (int i = 0; i < knoten.Count(); ++i) knoten_[static_cast<std::size_t>(i)] = Wege(knoten[i]);
    staebe_.resize(static_cast<std::size_t>(staebe.Count()));
    for (int i = 0; i < staebe.Count(); ++i) staebe_[static_cast<std::size_t>(i)].Halte(staebe[i]);
    teilungen_.clear();
    for (const auto& [nr, t] : lauf.Teilungen) {
        // An empty entry is not held, so Zurueck removes such a key from the run.
        if (t == nullptr) continue;
        auto z = std::make_unique<Teilstand>();
        for (const auto& k : t->Knoten) z->knoten.push_back(Wege(*k));
        z->teile.resize(static_cast<std::size_t>(t->Teile.Count()));
        for (int i = 0; i < t->Teile.Count(); ++i) z->teile[static_cast<std::size_t>(i)].Halte(t->Teile[i]);
        z->vorhersage = t->Vorhersage;
        z->endwege = t->Endwege;
        z->gueltig = t->VorhersageGueltig;
        teilungen_[nr] = std::move(z);
    }
}

// Defined here, where Teilstand is complete: the unique_ptr in teilungen_ cannot delete a type
// that is only declared in the header.
Schrittstand::~Schrittstand() = default;

void Schrittstand::Zurueck(platform::Sammlung<TKnoten>& knoten, platform::Sammlung<TStab>& staebe,
                           Rechenlauf& lauf) const
{
    for (int i = 0; i < knoten.Count() && static_cast<std::size_t>(i) < knoten_.size(); ++i)
        SetzeWege(knoten[i], knoten_[static_cast<std::size_t>(i)]);
    for (int i = 0; i < staebe.Count() && static_cast<std::size_t>(i) < staebe_.size(); ++i)
        staebe_[static_cast<std::size_t>(i)].Zurueck(staebe[i]);
    // The loop advances by hand, since erase already returns the next entry. A division that is
    // held but no longer in the run is not created again.
    for (auto it = lauf.Teilungen.begin(); it != lauf.Teilungen.end();) {
        const auto z = teilungen_.find(it->first);
        if (z == teilungen_.end() || it->second == nullptr) {
            it = lauf.Teilungen.erase(it); // made during the step: made anew when needed
            continue;
        }
        Stabteilung& t = *it->second;
        const Teilstand& s = *z->second;
        for (int i = 0; i < t.Knoten.Count() && static_cast<std::size_t>(i) < s.knoten.size(); ++i)
            SetzeWege(t.Knoten[i], s.knoten[static_cast<std::size_t>(i)]);
        for (int i = 0; i < t.Teile.Count() && static_cast<std::size_t>(i) < s.teile.size(); ++i)
            s.teile[static_cast<std::size_t>(i)].Zurueck(t.Teile[i]);
        t.Vorhersage = s.vorhersage;
        t.Endwege = s.endwege;
        t.VorhersageGueltig = s.gueltig;
        // Nachschritt is not part of the held state, so it is emptied instead of keeping entries
        // from after that state.
        t.Nachschritt.clear();
        ++it;
    }
}

// Each of the six start values moves on by r times its last change: 80 in the earlier state and
// 100 in this one give 110 for r = 0.5. The base is the held state, not the bar's current values.
void Schrittstand::StartwerteAufSekante(const Schrittstand& frueher, double r, platform::Sammlung<TStab>& staebe,
                                        Rechenlauf& lauf) const
{
    const auto aufSekante = [r](const Stabzustand& jetzt, const Stabzustand& vorher, TStab& s) {
        // Starting from a full copy keeps the elements 7 and 8, which are not extrapolated.
        Feld1<double, 8> w = jetzt.WertA;
        for (int k = 1; k <= 6; ++k) {
            w[k] = jetzt.WertA[k] + r * (jetzt.WertA[k] - vorher.WertA[k]);
            // Leaving before the first write to the bar means that one bad value keeps the whole
            // bar unchanged, its flag included.
            if (!std::isfinite(w[k])) return;
        }
        // The values without extrapolation stay available next to the extrapolated ones.
        s.WertAGleichgewicht = jetzt.WertA;
        s.SekantenStart = true;
        s.WertA = w;
    };
    for (int i = 0; i < staebe.Count(); ++i) {
        const auto z = static_cast<std::size_t>(i);
        if (z >= staebe_.size() || z >= frueher.staebe_.size()) break;
        aufSekante(staebe_[z], frueher.staebe_[z], staebe[i]);
    }
    // The parts of a bar in parts as well: the added load lies on them. A bar whose parts were
    // made after the earlier state had not been solved there: its parts start from no forces.
    const Stabzustand ohneKraefte{};
    for (const auto& [nr, t] : lauf.Teilungen) {
        const auto jetzt = teilungen_.find(nr), vorher = frueher.teilungen_.find(nr);
        // A division without a held counterpart has no base to extrapolate from and is skipped.
        if (t == nullptr || jetzt == teilungen_.end()) continue;
        const auto& a = jetzt->second->teile;
        for (int i = 0; i < t->Teile.Count(); ++i) {
            const auto z = static_cast<std::size_t>(i);
            if (z >= a.size()) break;
            // Against a state of zeros the extrapolation becomes (1 + r) times the held value, so
            // 100 becomes 150 for r = 0.5.
            if (vorher == frueher.teilungen_.end()) aufSekante(a[z], ohneKraefte, t->Teile[i]);
            else if (z < vorher->second->teile.size()) aufSekante(a[z], vorher->second->teile[z], t->Teile[i]);
        }
    }
}

} // namespace rahmex
