#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Sammlung.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

struct Rechenlauf;
struct Stabteilung;

// What a bar carries from one solution to the next: its start and end values, its tangent
// matrix, the library's last plane and tangent, its subdivision (and the divisions its last
// solution held) and the values of its load items that the run writes.
struct Stabzustand {
    Feld1<double, 8> WertA{}, WertE{};
    Feld1<double, 3> phiA{}, phiE{};
    TMatrix6x6 LokMatrix{};
    bool Nichtlinear = false;
    double maxQz = 0.0, maxMy = 0.0, maxNx = 0.0;
    double Ebene_eps0 = 0.0, Ebene_kz = 0.0;
    double EbenenJacobi[4] = {0.0, 0.0, 0.0, 0.0};
    DArray TeilDX;
    IArray TeilAnz;
    std::vector<int> GehalteneTeilungen;
    std::vector<double> Lastwerte; // Wert1, Wert2, Erg of every item of Last2F

    void Halte(const TStab& s); // reuses the storage of an earlier state
    void Zurueck(TStab& s) const;
};

// The state of a run at the start of a load step, to try the step again from it: the node
// displacements, every bar's state and the parts of the divided bars.
class Schrittstand {
public:
    Schrittstand();
    Schrittstand(const platform::Sammlung<TKnoten>& knoten, const platform::Sammlung<TStab>& staebe,
                 const Rechenlauf& lauf);
    ~Schrittstand();
    Schrittstand(const Schrittstand&) = delete;
    Schrittstand& operator=(const Schrittstand&) = delete;
    // Takes the current state, reusing the storage of the one held before.
    void Halte(const platform::Sammlung<TKnoten>& knoten, const platform::Sammlung<TStab>& staebe,
               const Rechenlauf& lauf);
    void Zurueck(platform::Sammlung<TKnoten>& knoten, platform::Sammlung<TStab>& staebe, Rechenlauf& lauf) const;
    // The bars' start values on the secant from `frueher` through this state, r times its
    // length beyond it, and those of the parts of bars in parts; a bar keeps its own where a
    // value would not be finite.
    void StartwerteAufSekante(const Schrittstand& frueher, double r, platform::Sammlung<TStab>& staebe,
                              Rechenlauf& lauf) const;

private:
    struct Teilstand;
    std::vector<std::array<double, 6>> knoten_;
    std::vector<Stabzustand> staebe_;
    std::map<int, std::unique_ptr<Teilstand>> teilungen_;
};

} // namespace rahmex
