#pragma once

#include <optional>
#include <string>

#include "platform/core/Canvas.h"
#include "platform/core/Picture.h"
#include "rahmex/model/Berechnungsparameter.h"
#include "rahmex/output/StabErgebnisTexte.h"

namespace rahmex {

// The window of one bar without its widgets: the chosen bar of the global model, the checked
// quantities, the cursor line and the strips of the last drawing; drawing, the value at the
// pointer and the two tables.
class GrafErgAnsicht {
public:
    StabErgAuswahl Auswahl;
    bool Laedt = false;      // the window loads its boxes: no drawing
    int CursorX = -1;        // column of the cursor line now drawn, −1 none
    int CursorVorher = -1;   // column where it was drawn last
    int Striche = 0;         // strips of the last drawing that drew any

    // The ten kept boxes from and to the settings (1 checked).
    void LadeEinstellungen(const IntEinstellungsFeld& s);
    void SpeichereEinstellungen(IntEinstellungsFeld& s) const;

    // Show: no cursor; the selected bar with the lowest number, else bar 0.
    void FormShow();
    int StabNr() const { return stabNr_; }
    // Chooses a bar (limited to the bars of the model).
    void WaehleStab(int nr);
    int StabAnzahl() const;

    // The result vector of the chosen bar (none for a bar beyond the results of the run).
    const TErgVektor* Ergebnis() const;
    Verformungswerte Verformungen() const;
    std::string Titel() const { return GrafErgTitel(stabNr_); }

    // Draws on a canvas of W × H (with the cursor line when there is one).
    void Zeichne(platform::Canvas& c, int W, int H);
    // The same drawing into a picture (copy as picture).
    platform::Picture Bild(int W, int H);

    // Mouse at (X, Y): moves the cursor line to the station under the pointer and gives the
    // label text, or nothing when the bar has no stations to show.
    struct Zeigerwert {
        int Spalte = 0;
        int Station = 0;
        std::string Text;
    };
    std::optional<Zeigerwert> Zeiger(platform::Canvas& c, int X, int W, int H);
    // Button released: no cursor (the caller redraws).
    void Loslassen();

    std::string MaxMin() const;
    std::string AlleWerte() const;

private:
    int stabNr_ = 0;
};

} // namespace rahmex
