#pragma once

#include <string>

#include "rahmex/model/Feld1.h"
#include "rahmex/sections/EditorSeiten.h"

// The limit-strain dialog without its window: its fields are the store of the limit strains
// and reinforcement ratios while the section editor is open; it checks them on OK and puts
// back the values of its opening on cancel.
namespace rahmex {

// Every fault of the fields, each line ending in a line break; empty when all pass.
std::string GrenzdehnungsFehler(const Grenzdehnungsfelder& f);
// The error box text of the faults.
std::string GrenzdehnungsMeldung(const std::string& fehler);
// Tensile strain of concrete that follows a typed steel strain: |4·εsu|.
std::string BetonzugAusStahlzug(const std::string& epsZugS);

class Grenzdehnungsdialog {
public:
    explicit Grenzdehnungsdialog(Grenzdehnungsfelder& felder) : felder_(felder) {}

    // Opening: clears the tension switch and takes the snapshot of the seven values.
    void Oeffnen();
    void ZugBetonUmschalten(bool an) { zugBeton_ = an; }
    bool ZugBeton() const { return zugBeton_; }
    // A change of the steel's tensile strain.
    void StahlzugGeaendert(const std::string& text);
    // OK: the faults (empty when accepted); accepted values become the snapshot.
    std::string Ok();
    // Every closing, also after OK: the snapshot back into the fields.
    void Schliessen();

private:
    Grenzdehnungsfelder& felder_;
    Feld1<double, 7> schnappschuss_{};
    bool zugBeton_ = false;

    void Merke();
};

} // namespace rahmex
