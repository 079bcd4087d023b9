#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rahmex/model/Berechnungsparameter.h"

// The calculation criteria dialog without its widgets: the controls as plain values, filled from
// the model and the settings, checked as a whole, and taken over into the model, the program's
// switches or the defaults for new models.
namespace rahmex {

// The controls of the dialog: numbers as shown or typed, boxes as checked.
struct KriterienEingabe {
    // "Übertragung 1"
    std::string MinTeil, LTeil, MinTeilnachVerf, VouteTeil, Verf, Steigung, MaxVerfeinerung;
    // "Übertragung 2"
    bool Parabel = true; // "quadratische Parabel", else "Ursprungs-Sekante"
    std::string AnzItUeb, KonvergenzUe;
    bool StabDaempfung = true;
    // "FEM-Lösung"
    std::string AnzLastschritte, AnzItLS;
    bool FEDaempfung = true;
    std::string KonvergenzFE1, KonvergenzFE2, Divergenz;
    // "Ergebnisse"
    bool SpannungenVerschmiert = false; // stresses with smeared cracks, else directly in the crack
    bool NumErgebnisse = false, GrafErgebnisse = false, LetztesErgebnis = false;
    // "Protokollierung"
    bool Protokoll = false, Knotenkraefte = false, Knotenwege = false, MaxErr = false, Extrapolation = false,
         LokalK = false, IterUebertragung = false;

    bool operator==(const KriterienEingabe&) const = default;
};

// What the dialog shows when it opens: the model's criteria and the program's switches.
KriterienEingabe ZeigeKriterien(const TBerechnungsparameter& p, const IntEinstellungsFeld& ie);

// The criteria the numbers of the dialog stand for (AbbruchIteration 0, the load-history
// fields and SteigungKehrwert of `basis`), or none with every fault in `fehler`, one line per
// field in the order of the pages.
std::optional<TBerechnungsparameter> LiesKriterien(const KriterienEingabe& e, const TBerechnungsparameter& basis,
                                                   std::vector<std::string>& fehler);

// The one message that lists the faults.
std::string KriterienFehlermeldung(const std::vector<std::string>& fehler);

// OK: with a fault in any field shows them all in one message and changes nothing (false).
// Else records an undo step, re-dimensions the load histories for a new number of load steps,
// takes over every field, recomputes the histories and sets the switches (true).
bool UebernehmeKriterien(const KriterienEingabe& e);

// Defaults for new models: with a fault shows them all and stores nothing (false); else the
// settings take the shown criteria and a message says when they are saved (true). The model and
// the switches stay as they are.
bool SpeichereKriterienVorgaben(const KriterienEingabe& e);

// Text of the number of load steps as typed: a negative number is replaced by its absolute
// value (`ersatz`); the load-history button is on exactly for a number other than 0 and 1.
struct AnzahlLastschritteAnzeige {
    std::optional<std::string> ersatz;
    bool verlaufKnopf = false;
};
AnzahlLastschritteAnzeige AnzahlLastschritteGeaendert(const std::string& text);

// "Theoretischer Fehler 1/m = … %"; `beimZeigen` for the English wording of the opening.
std::string TheoretischerFehler(int m, bool beimZeigen);

// Texts of the three information buttons.
std::string FormelInfo();
std::string ProtokollInfo();
std::string SpannungsInfo();

} // namespace rahmex
