/*
 * Sets or clears the Selected flags of nodes, bars and loads in the global lists, and builds the
 * texts and box entries that go with it. A typed number list is turned by LeseNummernliste into
 * flags indexed by object number, which Markiert then queries for each object. Nothing here
 * redraws or records an undo step.
 */
#include "rahmex/shell/Selektieren.h"

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Nummernliste.h"

namespace rahmex {

namespace {

bool Markiert(const std::vector<int>& flags, int i)
{
    // An index outside the flags counts as not marked, so an empty result of LeseNummernliste
    // changes nothing.
    return i >= 0 && i < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(i)] == 1;
}

} // namespace

std::string AuswahlTitel(AuswahlSeite seite)
{
    const std::string kn = std::to_string(KnotenListe.Count() - 1);
    const std::string st = std::to_string(StabListe.Count() - 1);
    switch (seite) {
    case AuswahlSeite::Knoten: return SprachText("Knoten selektieren, von 0 bis ", "Select node from 0 to ") + kn;
    case AuswahlSeite::Staebe: return SprachText("Stäbe selektieren, von 0 bis ", "Select beams from 0 to ") + st;
    case AuswahlSeite::Knotenlast:
        return SprachText("Knotenlast selektieren, von Kn. 0 bis ", "Select nodal forces, from node 0 to ") + kn;
    case AuswahlSeite::Stablast:
        return SprachText("Stablast selektieren, von Stab 0 bis ", "Select beam-load, from beam 0 to ") + st;
    case AuswahlSeite::Querschnitt: return SprachText("Nach Querschnitten selektieren", "Select section-type");
    }
    return {};
}

std::string AuswahlBereich(int anzahl) { return SprachText("0 bis ", "0 to ") + std::to_string(anzahl - 1); }

std::vector<std::string> AuswahlLastfaelle()
{
    std::vector<std::string> e;
    // Starts at 1 because load case 0 is not offered; entry 0 of the box is therefore load case 1.
    for (int n = 1; n < LastfallListe.Count(); ++n) e.push_back(SprachText("LF ", "LC ") + std::to_string(n));
    return e;
}

int AuswahlLastfallVorwahl()
{
    const int n = LastfallListe.Count() - 1;
    if (n <= 0) return -1;
    // With load cases 1 to 3, a current number of 2 gives entry 1, while 0 or 4 falls back to the
    // last entry, 2.
    return AktLastfallNr >= 1 && AktLastfallNr < LastfallListe.Count() ? AktLastfallNr - 1 : n - 1;
}

std::vector<std::string> AuswahlQuerschnitte()
{
    std::vector<std::string> e;
    // The label counts from 1, whereas MarkiereNachQuerschnitt takes the position counted from 0.
    for (int i = 0; i < QSListe.Count(); ++i) e.push_back(std::to_string(i + 1) + " - " + QSListe[i].Name);
    return e;
}

void MarkiereKnoten(const std::string& liste, bool an)
{
    const std::vector<int> f = LeseNummernliste(liste, KnotenListe.Count() - 1);
    for (int i = 0; i < KnotenListe.Count(); ++i)
        if (Markiert(f, i)) KnotenListe[i].Selected = an;
}

void MarkiereStaebe(const std::string& liste, bool an)
{
    const std::vector<int> f = LeseNummernliste(liste, StabListe.Count() - 1);
    for (int i = 0; i < StabListe.Count(); ++i)
        if (Markiert(f, i)) StabListe[i].Selected = an;
}

void MarkiereAlleKnoten(bool an)
{
    for (auto& k : KnotenListe) k->Selected = an;
}

void MarkiereAlleStaebe(bool an)
{
    for (auto& s : StabListe) s->Selected = an;
}

void MarkiereKnotenlasten(int lastfall, const std::string* liste, bool an)
{
    if (lastfall < 1) return;
    const std::vector<int> f = liste ? LeseNummernliste(*liste, KnotenListe.Count() - 1) : std::vector<int>{};
    // A null list skips the node test; a list that yields no flags matches no load.
    for (auto& l : KnotenlastListe)
        if (l->Lastfall == lastfall && (!liste || Markiert(f, l->KnNr))) l->Selected = an;
}

void MarkiereStablasten(int lastfall, const std::string* liste, bool an)
{
    if (lastfall < 1) return;
    const std::vector<int> f = liste ? LeseNummernliste(*liste, StabListe.Count() - 1) : std::vector<int>{};
    for (int i = 0; i < StabListe.Count(); ++i) {
        // Bar loads are stored with their bar, so the list is checked against the bar's position
        // and not against a field of the load.
        if (liste && !Markiert(f, i)) continue;
        for (auto& l : StabListe[i].Last1F)
            if (l->Lastfall == lastfall) l->Selected = an;
    }
}

void MarkiereNachQuerschnitt(int querschnitt, bool an)
{
    if (!QSListe.Gueltig(querschnitt)) return;
    for (auto& s : StabListe)
        if (s->QNrA == querschnitt || s->QNrE == querschnitt) s->Selected = an;
}

} // namespace rahmex
