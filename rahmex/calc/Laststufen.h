#pragma once

#include <string>
#include <vector>

// State and handlers of the load-history window ("Laststufen") over the global model: the
// selected history and load step, the lists the window shows, and the changes of histories,
// assignments and the number of load steps. Every change of the model marks it changed and
// records an undo step first.
namespace rahmex {

// "LV 01" … "LV 09", "LV 10" … (English "LP …") for history k (from 1).
std::string VerlaufName(int k);
// "LF 01" … (English "LC …") for load case k (from 1).
std::string LastfallName(int k);

// The number of load steps typed in `text` becomes AnzLastschritte: every history is
// re-dimensioned (a user-defined one becomes linear) and recomputed, after an undo step. The
// same number changes nothing. A text that is no integer between 1 and the largest number of
// load steps is refused in a message; false then.
bool SetzeAnzahlLastschritte(const std::string& text);

class Laststufen {
public:
    // Window shown: history 0 and step 1 selected, histories recomputed, indexes of shrinkage,
    // prestress and creep that name no history set to 0.
    void Zeigen();

    int Verlauf() const { return verlauf_; }
    int Schritt() const { return schritt_; }
    int Anzahl() const;
    // Shape button of the selected history (a shape outside 1..7 shows as linear).
    int Form() const;
    std::vector<std::string> VerlaufNamen() const;
    // "zu 100%" and the histories.
    std::vector<std::string> KriechenNamen() const;
    // Load cases (numbers from 1) of the selected history and the others.
    std::vector<int> ZugehoerigeLastfaelle() const;
    std::vector<int> AndereLastfaelle() const;

    bool WegAktiv() const { return verlauf_ != 0; }
    bool VerlaufLoeschbar() const;
    // Value edit and "Set" (and "Del", see below): for a user-defined history only.
    bool WertEingabe() const;
    bool MarkeLoeschbar() const { return WertEingabe() && schritt_ != Anzahl(); }
    // The selected step's percentage with up to 6 decimals.
    std::string FaktorText() const;

    // Selects history i (LBLastverlaufClick).
    void WaehleVerlauf(int i);
    // The selected history takes the shape and is recomputed.
    void SetzeForm(int form);
    // Selects step s, limited to 1..N. False when it was selected already (the marker stays);
    // else the marker moves from VorigerSchritt() to Schritt().
    bool WaehleSchritt(int s);
    int VorigerSchritt() const { return vorher_; }
    // Step under pixel column x of a drawing `breite` pixels wide.
    int SchrittBeiX(int x, int breite) const;
    // The graph was drawn anew: the previous marker lies outside it.
    void BildGezeichnet() { vorher_ = 2 * Anzahl(); }

    // "Set": the typed percentage becomes a marked point of the selected step; a text that is
    // no number is refused in a message (false).
    bool SetzeWert(const std::string& text);
    // "Del": the selected step is no longer a marked point.
    void LoescheMarke();
    // "Neu": a linear history is appended and selected.
    void NeuerVerlauf();
    // "Löschen": the selected history is removed (not the last one); load cases and the three
    // indexes behind it move down. False when nothing was removed.
    bool LoescheVerlauf();
    // Load case k (from 1) goes to the selected history / back to history 0.
    void Dazu(int k);
    void Weg(int k);
    // The indexes of the three combo boxes.
    void SetzeIndizes(int schwinden, int vorspannung, int kriechen);

private:
    void Aendere(const std::string& de, const std::string& en);
    void Auswahl();

    int verlauf_ = 0;
    int schritt_ = 1;
    int vorher_ = 2;
};

} // namespace rahmex
