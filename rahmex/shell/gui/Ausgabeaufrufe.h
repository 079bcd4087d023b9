#pragma once

#include <functional>
#include <string>

namespace rahmex {

class Laufanzeige;

// What the main window needs of the rooms above the shell (the output windows and texts, the
// load-case and result windows), set by the program's start-up and emptied at its end. An
// empty hook does nothing.
struct Ausgabeaufrufe {
    std::function<Laufanzeige*()> FortschrittZeigen;   // the progress window, shown
    std::function<void()> FortschrittSchliessen;       // updated and closed
    std::function<void(const std::string& titel, const std::string& text)> Textausgabe;
    std::function<void()> LasttitelRechnung;           // the load title of the run
    std::function<void()> LasttitelKurz;               // its short form after a run with results
    std::function<void()> LasttitelSprache;            // both in the language switched to
    std::function<void()> NumerischeErgebnisse;        // the numeric result list
    std::function<void(std::string& titel, std::string& text)> Eingabedaten; // the input listing
    std::function<void()> LastfallFensterAktualisieren;
    std::function<bool()> ErgebnisfensterZuruecksetzen; // false: no result window to reset
};
Ausgabeaufrufe& AusgabeAufrufe();

} // namespace rahmex
