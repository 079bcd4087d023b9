#pragma once

#include <string>

#include "platform/core/Canvas.h"

// What the mirror, rotate and move dialogs hold, free of any window: their fields as texts
// (the mouse tools write them as well), the state they share with the mouse tools, the
// inverted previews and the OK steps.
namespace rahmex {

// Axis choice of the mirror dialog.
enum class Spiegelachse { X, Y, Frei };

struct TSpiegelnEingabe {
    std::string PktX = "0,000", PktY = "0,000", Winkel = "0";
    Spiegelachse Achse = Spiegelachse::X;
    bool Kopieren = false, RotiereFedern = false;
};

struct TRotierenEingabe {
    std::string PktX = "0.000", PktY = "0.000", Winkel = "0", AnzKopien = "1";
    bool Kopieren = false, RotiereFedern = false;
};

// Pages of the move dialog.
enum class SchiebenSeite { Relativ, PunktPunkt, Winkel };

struct TSchiebenEingabe {
    SchiebenSeite Seite = SchiebenSeite::Relativ;
    std::string EditDx, EditDy, VonX, VonY, NachX, NachY, EditLaenge, EditAlpha;
    std::string AnzKopien = "1";
    bool Kopieren = false;
};

extern TSpiegelnEingabe SpiegelnEingabe;
extern TRotierenEingabe RotierenEingabe;
extern TSchiebenEingabe SchiebenEingabe;

// Axis angle and rotation angle of the preview drawn (radians); copies of rotate and move;
// pixel offset of the move preview drawn.
extern double SpiegelWinkel;
extern double RotierWinkel;
extern int AnzahlKopien;
extern platform::Punkt VorschauVersatz;

// All of it back to its start values.
void SetzeTransformZurueck();

// A coordinate (5 decimals) and an angle (8 decimals) as the mouse tools write them.
std::string KoordinatenFeldText(double wert);
std::string WinkelFeldText(double grad);

// The vector of the move dialog's active page; the point-to-point fields while a mouse mode runs.
void SchiebenVektor(double& dx, double& dy);

// Inverted previews (drawing twice erases): the selection mirrored at the axis through the
// dialog's point at `winkel`, turned by i·winkel for every copy i, shifted by i·(dx, dy) pixels.
void SpiegelnVorschau(platform::Canvas& c, double winkel);
void RotierenVorschau(platform::Canvas& c, double winkel);
void VerschiebenVorschau(platform::Canvas& c, int dx, int dy);

// The OK steps: undo step, transform, next mode, merge of coincident nodes, screen positions
// and redraw. Rotate and move check the copy count first; a count that is not a whole number
// is reported and nothing changes (false).
void SpiegelnOK();
bool RotierenOK();
bool SchiebenOK();

// The copy count from the dialog's field while copying (at least 1), else 1; throws the
// conversion error of TextZuInt.
int KopienAusFeld(const std::string& feld, bool kopieren);

} // namespace rahmex
