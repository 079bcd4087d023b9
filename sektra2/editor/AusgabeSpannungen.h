#pragma once

#include <string>

// Stress extremes of the working section under the strain plane of ErgebnisWerte (row 5),
// per polygon and per reinforcement group as entered (a recess in its polygon's material and
// prestrain), in N/mm². Each appends to Text.
namespace sektra2 {

void AusgabeSpannungen(std::string& Text);    // for the numeric-results window
void AusgabeSpannungenRe(std::string& Text);  // indented for the load-case result
void AusgabeSpannungenLF(std::string& Text);  // indented for the all-load-cases report

} // namespace sektra2
