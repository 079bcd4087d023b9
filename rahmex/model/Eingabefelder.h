#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Kriteriengrenzen.h"

// Reading of the numbers a dialog field holds, against the field's range; a fault is one line
// in the current language that names the field, for the one message a dialog shows.
namespace rahmex {

using platform::LiesEingabeZahl;
using platform::LiesZahlzeile;

// Integer field: the value, or the fault line ("<name>: …") in `fehler`.
std::optional<int> LiesGanzzahlFeld(const std::string& name, const std::string& text, const Kriteriumsgrenze& g,
                                    std::string& fehler);
// Number field: the value, or the fault line in `fehler`.
std::optional<double> LiesZahlFeld(const std::string& name, const std::string& text, const Kriteriumsgrenze& g,
                                   std::string& fehler);

// A number field of an input dialog as typed: its caption for the fault line, and whether an
// empty field is admissible (a property dialog leaves the value unchanged then).
struct Zahlfeld {
    std::string Name;
    std::string Text;
    bool LeerErlaubt = false;
};

// The caption of a field from its label: accelerator marks, units in brackets and a trailing
// "=" or ":" removed ("F =     [ kN ]" gives "F").
std::string FeldnameAusBeschriftung(const std::string& beschriftung);

// The fault lines of the fields that hold no number, in the order of the fields.
std::vector<std::string> PruefeZahlfelder(const std::vector<Zahlfeld>& felder);

// The fault lines of the text lines that are neither empty nor `spalten` numbers, each naming its
// line ("Zeile 3: …").
std::vector<std::string> PruefeZahlzeilen(const std::vector<std::string>& zeilen, std::size_t spalten);

// With a fault shows the one message that lists every bad line and returns false.
bool ZahlzeilenGueltig(const std::vector<std::string>& zeilen, std::size_t spalten);

// The one message that lists the faults under its first line.
std::string Fehlerliste(const std::string& kopf, const std::vector<std::string>& fehler);

// With a fault shows the one message that lists every bad field and returns false.
bool ZahlfelderGueltig(const std::vector<Zahlfeld>& felder);

// With fault lines shows the one message that lists them ("Die Eingaben wurden nicht übernommen:")
// and returns false.
bool EingabenGueltig(const std::vector<std::string>& fehler);

} // namespace rahmex
