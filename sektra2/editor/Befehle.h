#pragma once

#include <string>

// Commands of the editor main window that need no window of their own.
namespace sektra2 {

// Enabled states of the menu items that follow the section and the result state.
struct MenueZustand {
    bool Ergebnisbefehle = false;   // mn_Dehnungszustand .. mn_NEpsLinie (at least one polygon)
    bool ErgebnisseLoeschen = false;
    bool NumErg = false;
    bool NumErgDetail = false;
    bool Dehnung3D = false;
    bool Profile = false;           // mn_IProfile
    bool BildExport = false;        // BildexportalsBMP1, mn_GraphikDrucken
    bool Abstand = false;
    bool Winkel = false;
    std::string Speichern;          // caption of the Save item
};
MenueZustand AktuellerMenueZustand();

// Swaps the first and the second half of an even material list in every polygon and group
// (negative numbers stay); records the undo step first. Refusals in an information box; a swap
// that would add a fault of the check (a recess no longer a hole of its polygon) is refused in its
// words.
void WechselBaustoffe();
// Closes the numeric results, clears the result flags, ends the interactive mode, repaints.
void LoescheErgebnisse();
// Ticks or unticks the interactive strain mode; switching it on computes the strain state now.
void InteraktivUmschalten();
// Distance (Werkzeug 11) and angle (12) tools.
void StarteAbstand();
void StarteWinkel();

// The two area-note lines and an empty line, by setting 20 and language.
std::string FlaechenHinweis();
// Section values, result of the current load case and the area note; the title of the text.
std::string DetailErgebnisText(const std::string& datum, const std::string& zeit);
std::string DetailTitel();
std::string KurzTitel();   // of the strain states of all load cases
// Strain state of every load case: the detailed text (first) and the short text of the
// numeric-results window (second); the current load case is computed again at the end.
struct AlleLastfaelleTexte {
    std::string Detail;
    std::string Kurz;
    std::string KurzTitel;
};
AlleLastfaelleTexte RechneDehnungszustandAlleLF(const std::string& datum, const std::string& zeit);

// The manual of the current language in the program folder.
std::string HilfeDatei();

} // namespace sektra2
