#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Sammlung.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/model/TKnotenlast.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/model/TStab.h"

// Texts of the system check: number lists, duplicate loads and the stiffness question.
namespace rahmex {

// Numbers joined by ", ".
std::string NummernListe(const std::vector<int>& nummern);
// A list longer than 50 characters as its first 20 characters, " . . . " and its last 20.
std::string KuerzeListe(const std::string& liste);

// The entries of one message on equal loads: the first `Frei` are shown, the others counted.
struct Zeilenschranke {
    static constexpr std::int64_t Standard = 25;
    std::int64_t Frei = Standard;
    std::int64_t Weitere = 0;
    // The line saying how many entries were left out; empty when none were.
    std::string Rest() const;
};

// One entry per pair of equal loads (case, kind, values and positions) on the bar, in the
// current language, as far as `z` leaves room; empty when there is none.
std::string DoppelteStablasten(const TStab& s, Zeilenschranke& z);
// One line per pair of equal nodal loads (case, kind, node and value), as far as `z` leaves room.
std::string DoppelteKnotenlasten(const platform::Sammlung<TKnotenlast>& lasten, Zeilenschranke& z);
// The same with a bound of their own, followed by its Rest line.
std::string DoppelteStablasten(const TStab& s);
std::string DoppelteKnotenlasten(const platform::Sammlung<TKnotenlast>& lasten);

// The question after a failed linear stiffness of section q with the step factors f and the
// values the library left in q.
std::string SteifigkeitsFrage(const TQuerschnitt& q, const Schrittfaktoren& f);

} // namespace rahmex
