#pragma once

#include "platform/core/Canvas.h"

#include <string>
#include <vector>

// Move, rotate and mirror of the selected points (with the polygons whose points are all
// selected), in place or as copies; the previews of the mouse tools on the working copies of
// PktListe2.
namespace sektra2 {

struct YZ {
    double y = 0.0;
    double z = 0.0;
};

// p rotated by theta (radians) about (yc, zc).
YZ RotierePunkt(YZ p, double yc, double zc, double theta);
// p mirrored about the axis through (ya, za) with the direction (cos theta, sin theta).
YZ SpieglePunkt(YZ p, double ya, double za, double theta);

// Working copy k of PktListe2 := the k-th selected point rotated / mirrored. With a canvas the
// copies are previewed by self-erasing crosses.
void RotiereAuswahl(platform::Canvas* c, double yc, double zc, double theta);
void SpiegleAuswahl(platform::Canvas* c, double ya, double za, double theta);
// Move tool preview: copy i of every selected point at P + (i + 1)·(dy, dz), for the copies
// that PktListe2 holds.
void VerschiebeAuswahlVorschau(platform::Canvas& c, double dy, double dz);

// The fields of the three dialogs as typed.
struct SchiebenEingabe {
    bool Relativ = true;
    std::string VonY = "0.000", VonZ = "0.000";
    std::string NachY, NachZ;
    bool Kopieren = false;
    std::string AnzKopien = "1";
};
struct RotierenEingabe {
    std::string PktY = "0.000", PktZ = "0.000";
    std::string Winkel = "0";
    bool Kopieren = false;
    std::string AnzKopien = "1";
};
struct SpiegelnEingabe {
    std::string PktY = "0,000", PktZ = "0,000";
    std::string Winkel = "0";   // degrees; 0 the y axis, 90 the z axis
    bool Kopieren = false;
};

// A count of copies: a whole number of at least 1, else −1.
int LeseAnzahlKopien(const std::string& text);
// All faults of the input, one text each, among them what the section would then hold that no
// analysis can calculate (NeueRechenmaengel); empty when it may be applied.
std::vector<std::string> PruefeSchieben(const SchiebenEingabe& e);
std::vector<std::string> PruefeRotieren(const RotierenEingabe& e);
std::vector<std::string> PruefeSpiegeln(const SpiegelnEingabe& e);

// OK of the dialogs: one undo step, then the change (nothing and false after a fault, which
// is shown in one error box). The selection goes back to SelPunkteAlt (the single-move tool in
// its second step empties it).
bool SchiebeAuswahl(const SchiebenEingabe& e);
bool DreheAuswahl(const RotierenEingabe& e);
bool SpiegleAuswahlOK(const SpiegelnEingabe& e);

} // namespace sektra2
