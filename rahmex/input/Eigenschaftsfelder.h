#pragma once

#include <functional>
#include <string>
#include <vector>

// What the property dialogs share: fields with their changed marks, the caption with the
// count, the form of a shown number, the load-case box and the refresh after OK.
namespace rahmex {

struct TStab;
struct TBelastung;

// An edit field: its text and whether the user changed it. Only changed fields are written.
struct TFeld {
    std::string Text;
    bool Geaendert = false;

    // The user types (or a reaction of the dialog writes) a text.
    void Setze(const std::string& t)
    {
        Text = t;
        Geaendert = true;
    }
    // Changed and not blank after trimming.
    bool Gefuellt() const;
    // The text read as a number (comma or point; empty reads as 0).
    double Zahl() const;
};

// A choice: radio group, list position or check box (−1 none or grey; a box 0 or 1).
struct TWahl {
    int Wert = -1;
    bool Geaendert = false;

    void Setze(int w)
    {
        Wert = w;
        Geaendert = true;
    }
    // Changed and not none or grey.
    bool Gewaehlt() const { return Geaendert && Wert >= 0; }
};

// Real tolerance of nodes, and of bar and nodal loads.
inline constexpr double ToleranzKnoten = 1e-6;
inline constexpr double ToleranzLast = 1e-7;

// A common real value as shown: 8 decimals, trailing zeros removed.
std::string EigenschaftsZahl(double wert);
// Base caption with the count: "<base> (n Stk.)" / "<base> (n Pcs.)".
std::string MitStueckzahl(const std::string& deutsch, const std::string& englisch, int anzahl);

// The load-case box of the property variant: blank entry first, then load case n at entry n.
std::vector<std::string> LastfallEintraegeEigenschaft();
// "Neu" of a property dialog: appends a shown load case, AktLastfall refers to it, and with
// `aktuell` AktLastfallNr becomes its number. No undo step. Its number.
int NeuerLastfallEigenschaft(bool aktuell);

// Visits the selected bar loads of the kinds `gruppe` accepts (a group predicate of Lastarten.h),
// bar by bar in StabListe order and in each bar's order of Last1F, whether or not the bar itself
// is selected.
void FuerAusgewaehlteLasten(bool (*gruppe)(int typ), const std::function<void(TStab&, TBelastung&)>& f);

// The refresh after OK of a load dialog: load scales, screen positions, redraw, load-case window.
void AktualisiereNachLasten();

// A position field of a load dialog: its caption for the fault line, the field as typed, and the
// value OK stores from it (after the dialog's own corrections).
struct Positionsfeld {
    std::string Name;
    const TFeld& Feld;
    double Wert;
};

// The fault lines of the positions OK would store in the selected loads of the kinds `gruppe`
// accepts, each naming its field and the text typed: a start before the bar's start and, with an
// end field, a start beyond the end of a load's bar (PruefeHinterStabende) and a given end before
// the start of a load as OK would leave it (the other position, when not typed, the load's own;
// the load then named). Empty when every position may be stored.
std::vector<std::string> PruefePositionen(bool (*gruppe)(int typ), const Positionsfeld& anfang,
                                          const Positionsfeld* ende = nullptr);
// The fault lines of a start typed beyond the end of a selected load's bar, as LageAufStab finds
// it (bar and load named): the calculation would leave a stretch out and apply a point load at
// the bar's end.
std::vector<std::string> PruefeHinterStabende(bool (*gruppe)(int typ), const Positionsfeld& anfang);

} // namespace rahmex
