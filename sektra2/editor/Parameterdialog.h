#pragma once

#include <string>
#include <vector>

// Core of the calculation-parameter dialog TParameter.
namespace sektra2 {

struct ParameterEingabe {
    int MaxIterationen = 50;   // UpDown1 (10..300)
    std::string Edit3, Edit4;  // reinforcement ratio min, max [%]
    std::string Edit5, Edit6;  // concrete: ultimate, centric compressive strain
    std::string Edit7, Edit8;  // steel: tensile, compressive strain
    std::string Edit9;         // concrete tensile strain
};
// The section's parameters (8 decimals, trimmed).
ParameterEingabe ParameterZeigen();
// Edit9 while the check box is clear: |4 × steel strain| with 8 decimals.
std::string BetonZugAusStahl(const std::string& edit7);
// The two presets (Edit5, Edit6, Edit7, Edit8, Edit9) and their notes.
ParameterEingabe ParameterDIN1045(ParameterEingabe e);
ParameterEingabe ParameterEC2(ParameterEingabe e);
std::string DIN1045Hinweis();
std::string EC2Hinweis();
// All faults of the strain limits and the ratios, one line each.
std::vector<std::string> PruefeGrenzdehnungen(const ParameterEingabe& e);
// 3.99999 × steel tensile strain above the concrete tensile strain.
bool BetonZugFrageNoetig(const ParameterEingabe& e);
std::string BetonZugFrage();
// The faults in one box, then the question; true when the values may be taken over.
bool CheckGrenzdehnungen(const ParameterEingabe& e);
// OK: check, one undo step, the values. "Als Standard": the same (recorded as a change too),
// and the seven Doubles into StandardParameter. The undo step holds the parameters; a dialog
// that has already recorded its step (an earlier "Als Standard") passes aufgezeichnet = true,
// so that one undo goes back to the values shown when it opened.
bool ParameterOK(const ParameterEingabe& e, bool aufgezeichnet = false);
bool ParameterAlsStandard(const ParameterEingabe& e, bool aufgezeichnet = false);

} // namespace sektra2
