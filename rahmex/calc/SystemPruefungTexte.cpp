/*
 * Builds the texts for the messages of the system check, above all the list of loads entered more
 * than once. Bar loads and node loads go through the same search, Mehrfache, which receives a key
 * for the comparison and a function for the line of text. A Zeilenschranke travels through the
 * calls as shared state: each printed line lowers Frei, each omitted one raises Weitere, and Rest
 * turns the omitted number into a closing line. The caller therefore has to ask for Rest last.
 */
#include "rahmex/calc/SystemPruefungTexte.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {
namespace {

// Accepts key fields of every type; only floating-point fields can be NaN, and the others, such as
// numbers and kinds, return false at compile time.
template <class W>
bool IstNaN(const W& w)
{
    if constexpr (std::is_floating_point_v<W>) return std::isnan(w);
    else return false;
}

std::string Zahl(int dezimalen, double w) { return ZahlZuText(dezimalen, 1, w); }

// Text of every item that equals a later one in all fields of its key (a tuple), once for each
// such later item, in the order of the list, as far as `z` leaves room: sorted by key in
// n log n instead of comparing every pair. A key with a value that is not a number equals nothing.
template <class T, class Schluessel, class Text>
std::string Mehrfache(const platform::Sammlung<T>& liste, Schluessel schluessel, Text text, Zeilenschranke& z)
{
    using K = decltype(schluessel(liste[0]));
    const int n = liste.Count();
    std::vector<std::pair<K, int>> k;
    k.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        K s = schluessel(liste[i]);
        // A NaN would break the strict ordering that std::stable_sort requires, so such items are
        // removed before sorting. Their count in anzahl stays 0, and they produce no text.
        const bool nan = std::apply([](const auto&... w) { return (IstNaN(w) || ...); }, s);
        if (!nan) k.emplace_back(std::move(s), i);
    }
    // Equal keys become neighbours, and the stable sort keeps them in list order. The counting
    // below depends on this.
    std::stable_sort(k.begin(), k.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> anzahl(static_cast<std::size_t>(n), 0);
    for (std::size_t a = 0; a < k.size();) {
        std::size_t e = a + 1;
        while (e < k.size() && k[e].first == k[a].first) ++e;
        // Within a group each item gets the number of its later equals. If items 0, 2 and 5 are
        // equal, they get 2, 1 and 0, which makes three lines, one for each pair.
        for (std::size_t r = a; r < e; ++r) anzahl[static_cast<std::size_t>(k[r].second)] = static_cast<int>(e - 1 - r);
        a = e;
    }
    std::string t;
    // Goes through the list in its original order again, so the text follows the input and not the
    // sorted keys.
    for (int i = 0; i < n; ++i) {
        const std::int64_t a = anzahl[static_cast<std::size_t>(i)];
        // The number of pairs grows with the square of the group: 100 equal loads would give 4950
        // lines. Only what Frei still allows is printed, and max keeps a negative Frei from giving
        // a negative count.
        const std::int64_t gezeigt = std::min(a, std::max<std::int64_t>(z.Frei, 0));
        for (std::int64_t m = 0; m < gezeigt; ++m) t += text(liste[i]);
        z.Frei -= gezeigt;
        z.Weitere += a - gezeigt;
    }
    return t;
}

std::string Stablast(const TBelastung& b)
{
    std::string t;
    // The load case is named only for kinds that IstLast accepts; the others start without it.
    if (IstLast(b.Typ)) t = SprachText("   Lastfall ", "   Loadcase ") + std::to_string(b.Lastfall) + "   ";
    const std::string bei = SprachText(" bei x = ", " at x = ");
    if (IstLinienlast(b.Typ)) {
        t += SprachText("Linienlast f = ", "line load  f = ") + Zahl(4, b.Wert1) + " kN/m " + " fS = " +
             Zahl(4, b.Wert2) + " kN/m/m" + CRLF;
    } else if (IstEinzelkraft(b.Typ)) {
        t += SprachText("Einzelkraft F = ", "Single Load F = ") + Zahl(4, b.Wert1) + " kN" + bei +
             Zahl(4, b.xAnfg) + " m" + CRLF;
    } else if (b.Typ == Lastart::Moment) {
        t += SprachText("Einzelmoment M = ", "Single Moment M = ") + Zahl(4, b.Wert1) + " kNm" + bei +
             Zahl(4, b.xAnfg) + " m" + CRLF;
    } else if (b.Typ == Lastart::Vordehnung) {
        t += SprachText("Vordehnung / Vorkrümmung eps = ", "Pre-strain / Pre-curvat. eps = ") + Zahl(4, b.Wert1) +
             " mm/m " + " k = " + Zahl(4, b.Wert2) + " 1/1000m" + CRLF;
    } else if (b.Typ == Lastart::Wegfeder || b.Typ == Lastart::Drehfeder) {
        // Wert1 holds the number of the spring counted from 0, so 0 is shown as No 1.
        t += (b.Typ == Lastart::Wegfeder ? SprachText("   Wegfeder mit Feder-Nr ", "   Spring (deflection) No ")
                                         : SprachText("   Drehfeder mit Feder-Nr ", "   Spring (torsion) No ")) +
             Zahl(0, b.Wert1 + 1.0) + SprachText("  bei x = ", "  at x = ") + ZahlZuText(3, 0, b.xAnfg) + " m." +
             CRLF;
    }
    return t;
}

std::string Knotenlast(const TKnotenlast& k)
{
    std::string t = SprachText("Knoten ", "Node ") + std::to_string(k.KnNr) +
                    SprachText("    Lastfall ", "    Loadcase ") + std::to_string(k.Lastfall) + "   ";
    // Formatted once before the choice of the kind; the unit is added in each case: kN, kNm, mm or
    // mrad.
    const std::string w = Zahl(3, k.Wert1);
    switch (k.Typ) {
    case KnotenlastArt::KraftX:
        return t + SprachText("Kraft in x-Richtung   F.x = ", "Load in x-direction   F.x = ") + w + " kN" + CRLF;
    case KnotenlastArt::KraftY:
        return t + SprachText("Kraft in y-Richtung   F.y = ", "Load in y-direction   F.y = ") + w + " kN" + CRLF;
    case KnotenlastArt::Moment:
        return t + SprachText("Biegemoment   M = ", "Bending moment   M = ") + w + " kNm" + CRLF;
    case KnotenlastArt::VerschiebungX:
        return t + SprachText("Verschiebung in x-Richtung   w.x = ", "Displacement in x-direction   w.x = ") + w +
               " mm" + CRLF;
    case KnotenlastArt::VerschiebungY:
        return t + SprachText("Verschiebung in y-Richtung   w.y = ", "Displacement in y-direction   w.x = ") + w +
               " mm" + CRLF;
    case KnotenlastArt::Verdrehung:
        return t + SprachText("Verdrehung   phi = ", "Torsion   phi = ") + w + " mrad" + CRLF;
    default:
        return t;
    }
}

} // namespace

std::string NummernListe(const std::vector<int>& nummern)
{
    std::string t;
    for (int n : nummern) t += std::to_string(n) + ", ";
    // Removes the last separator: 3, 7 and 12 first give "3, 7, 12, " and then "3, 7, 12". An
    // empty list stays empty, as there is nothing to cut.
    if (!t.empty()) t.resize(t.size() - 2);
    return t;
}

std::string KuerzeListe(const std::string& liste)
{
    // Up to 50 characters pass unchanged. A longer list keeps its first and last 20, which with
    // the dots makes 47 characters; the cut goes by characters and can fall inside a number.
    if (liste.size() <= 50) return liste;
    return liste.substr(0, 20) + " . . . " + liste.substr(liste.size() - 20);
}

std::string Zeilenschranke::Rest() const
{
    // Empty when nothing was left out, so callers can append the result without a test.
    if (Weitere <= 0) return {};
    const std::string n = std::to_string(Weitere);
    return SprachText("   . . . und " + n + " weitere", "   . . . and " + n + " more") + CRLF;
}

std::string DoppelteStablasten(const TStab& s, Zeilenschranke& z)
{
    return Mehrfache(
        s.Last1F,
        [](const TBelastung& b) { return std::make_tuple(b.Lastfall, b.Typ, b.Wert1, b.Wert2, b.xAnfg, b.xEnde); },
        [](const TBelastung& b) { return Stablast(b); }, z);
}

std::string DoppelteKnotenlasten(const platform::Sammlung<TKnotenlast>& lasten, Zeilenschranke& z)
{
    // Load case, kind, node and value form the key, so two forces of different size on one node
    // are not reported.
    return Mehrfache(
        lasten, [](const TKnotenlast& l) { return std::make_tuple(l.Lastfall, l.Typ, l.KnNr, l.Wert1); },
        [](const TKnotenlast& l) { return Knotenlast(l); }, z);
}

std::string DoppelteStablasten(const TStab& s)
{
    Zeilenschranke z;
    // The search stands in its own statement because it fills z. Within one expression with +,
    // Rest could be evaluated first and would miss the omitted lines.
    const std::string t = DoppelteStablasten(s, z);
    return t + z.Rest();
}

std::string DoppelteKnotenlasten(const platform::Sammlung<TKnotenlast>& lasten)
{
    // A bound of its own for callers that look only at the node loads; the closing line is
    // therefore added here and not by the caller.
    Zeilenschranke z;
    const std::string t = DoppelteKnotenlasten(lasten, z);
    return t + z.Rest();
}

std::string SteifigkeitsFrage(const TQuerschnitt& q, const Schrittfaktoren& f)
{
    // The factors are stored as fractions and shown in percent: 0.25 appears as 25 with three
    // decimals.
    const auto prozent = [](double x) { return ZahlZuText(3, 1, x * 100.0); };
    const auto wert = [](double x) { return ZahlZuText(2, 1, x); };
    const std::string steifigkeiten = "    EI.neg = " + wert(q.EI_n) + " kNm²" + CRLF + "    EI.pos = " + wert(q.EI_p) +
                                      " kNm²" + CRLF + "    EA.neg = " + wert(q.EA_n) + " kN" + CRLF +
                                      "    EA.pos = " + wert(q.EA_p) + " kN" + CRLF;
    return SprachText(
        "Die Steifigkeitswerte des gering beanspruchten Querschnitts wurden falsch ermittelt!" + CRLF + "    " +
            q.Name + CRLF + CRLF + "    Faktor für Schwinden = " + prozent(f.FaktorSchwinden) + " %" + CRLF +
            "    Faktor für Vorspannung = " + prozent(f.FaktorVorspannung) + " %" + CRLF +
            "    Faktor für Kriechen = " + prozent(f.FaktorKriechen) + " %" + CRLF + CRLF + steifigkeiten + CRLF +
            "Soll trotzdem weiter gerechnet werden?",
        "Error during calculation of stiffness of the small loaded cross-section !" + CRLF + "    " + q.Name + CRLF +
            CRLF + "    Factor for Shrinkage = " + prozent(f.FaktorSchwinden) + " %" + CRLF +
            "    Factor for Prestrain = " + prozent(f.FaktorVorspannung) + " %" + CRLF +
            "    Factor for creep     = " + prozent(f.FaktorKriechen) + " %" + CRLF + CRLF + steifigkeiten + CRLF +
            "Anyhow, go on with calculation ?");
}

} // namespace rahmex
