#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rahmex/model/TLFKombi.h"
#include "rahmex/model/TLastfall.h"

// Load-case combinations as text: the expression the user types, the terms text by which a
// combination is listed, and the list entries of the combination editor and the load-case window.
namespace rahmex {

// The terms of one combination: load-case numbers with their factors.
struct KombiTerme {
    std::vector<int> LF;
    std::vector<double> F;

    bool operator==(const KombiTerme&) const = default;
};

// Reads a combination expression such as "1.35*LF1+1.5*LF2" (German) or "1.35*LC1+1.5*LC2"
// (English). Equal load cases are merged, terms with the factor 0 dropped, the rest sorted by
// load case. None for a faulty expression: an empty operand, a load-case number that is not an
// integer, a term without load-case part ("1.5", "1.5*2") and a term on load case 0.
std::optional<KombiTerme> LiesKombination(const std::string& ausdruck);

// The message for a faulty expression, in the current language.
std::string KombiFehlerText();

// The terms of a combination.
KombiTerme TermeVon(const TLFKombi& k);
// Replaces the terms of a combination.
void SetzeTerme(TLFKombi& k, const KombiTerme& t);

// Terms text, each term followed by a blank: "1,35*LF1 + 1,5*LF2 ", "-LF3 - 0,5*LF4 ".
std::string TermText(const TLFKombi& k, const std::string& praefix);
// The list prefix of the current language: "LF" / "LC".
std::string ListenPraefix();

// Entry k (from 1) of the combination editor's list: "LFK  1:  1,35*LF1 + 1,5*LF2 (leer) [GZT]".
std::string KombiEditorEintrag(int k, const TLFKombi& kombi);
// Entry n (from 1) of the editor's load-case list: the occupied and shown marks, the number, the name.
std::string LastfallEditorEintrag(int n, const TLastfall& lf);
// The name a load case gets when it has none: "Beschreibung Lastfall 3" / "Description Loadcase 3".
std::string StandardLastfallName(int n);

// Entry of load case n in the load-case window: "* LF 1 - Eigengewicht".
std::string LastfallFensterEintrag(int n, const TLastfall& lf);
// The same entry while a combination with the factor f on it is chosen: "1,35 * LF1 - Eigengewicht".
std::string LastfallFensterEintragMitFaktor(int n, const TLastfall& lf, double f);
// Entry k of the load-case window's combination list: "LFK 1 : 1,35*LF1 + 1,5*LF2  (leer)".
std::string KombiFensterEintrag(int k, const TLFKombi& kombi);
// Caption of the combination label while combination k is chosen: "LFK 1: GZT"; empty when
// the combination has no name.
std::string KombiLabelText(int k, const TLFKombi& kombi);

} // namespace rahmex
