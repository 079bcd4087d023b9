#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Picture.h"
#include "platform/core/Sammlung.h"
#include "rahmex/output/StabErgebnisTexte.h"

namespace rahmex {

struct TKnoten;
struct TLastverlauf;
struct TZwischenpunkt;
struct TZwischenStab;

// Quantities of a node and of a bar, in the order of the window's buttons.
namespace LastWegKnoten {
inline constexpr int X = 0, Phi = 1, Y = 2;
}
namespace LastWegStab {
inline constexpr int Wx = 0, Wy = 1, Phi = 2, Nx = 3, Qz = 4, My = 5;
}

// The choice of the load-step diagram.
struct LastWegAuswahl {
    bool Stab = false;       // page "Stab", else "Knoten"
    int KnotenNr = 0, StabNr = 0;
    int KnotenTyp = LastWegKnoten::X; // see LastWegKnoten
    int StabTyp = LastWegStab::Wx;    // see LastWegStab
    int Lastachse = 0;       // entry of the load-axis list; the last one is the step number
    bool Achsen = false;     // axes swapped: the quantity horizontal
    platform::Farbe Farbe = platform::RGB(0x00, 0x77, 0xFF);
};

// What the diagram needs: the model's nodes and histories and the per-step results of the run.
struct LastWegQuellen {
    const platform::Sammlung<TKnoten>& Knoten;
    int AnzStaebe;
    const platform::Sammlung<TLastverlauf>& Lastverlaeufe;
    const platform::Sammlung<TZwischenpunkt>& Zwischenpunkte;
    const platform::Sammlung<TZwischenStab>& Zwischenstaebe;
};
// The global model and results.
LastWegQuellen GlobaleLastWegQuellen();

// Captions of the window's controls.
std::span<const Fenstertext> LastWegTexte();
// The entries of the load-axis list: "LV 01" … "LV 09", "LV 10" …, last "Nr." (English "LP", "No.").
std::vector<std::string> Lastachsen(int anzVerlaeufe);
// A typed number limited to 0 … anzahl − 1 (0 without items).
int BegrenzteNummer(int nummer, int anzahl);

// The curve of the choice: load values and quantity values of steps 0 … n with their axis
// titles, or the note why there is none.
struct LastWegDaten {
    std::vector<double> Last, Wert;
    std::string LastTitel, WertTitel, WertTitelVertauscht;
    std::string Hinweis;
};
LastWegDaten LastWegWerte(const LastWegAuswahl& a, const LastWegQuellen& q);

// The node and direction (LastWegKnoten::X or Y) of the largest displacement over all steps, and
// its size in mm; node 0 in x with size 0 when nothing moved.
struct GroessteKnotenverschiebung {
    int Knoten = 0;
    int Typ = LastWegKnoten::X;
    double Betrag = 0.0;
    bool operator==(const GroessteKnotenverschiebung&) const = default;
};
GroessteKnotenverschiebung GroessteVerschiebung(const platform::Sammlung<TZwischenpunkt>& zwischenpunkte);

// Window caption of the choice.
std::string LastWegTitel(const LastWegAuswahl& a, const LastWegQuellen& q);
// The diagram on a canvas of W × H (the note in its place when there is no curve).
void ZeichneLastWegDiagramm(platform::Canvas& c, int W, int H, const LastWegAuswahl& a, const LastWegQuellen& q);
// Title of the copy as picture.
std::string LastWegBildTitel();

// The listing of the curve for the text window: its title and text (load factors in percent of
// the chosen history, of the first one for "Nr.", the step numbers when there is none).
struct LastWegListe {
    std::string Titel, Text;
};
LastWegListe LastWegListing(const LastWegAuswahl& a, const LastWegQuellen& q);

} // namespace rahmex
