/*
 * Collects over nodes, bar items and node loads which of the two global directions is held at
 * least once, and stops the calculation with a message if one is not. The result is a pair of
 * flags, index 0 for x and 1 for y, that are only ever set, so the order of the sources does not
 * matter.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/SystemPruefungSchritte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lastarten.h"

// Whether anything holds the whole system in the global directions x and y.
namespace rahmex {
namespace {

constexpr double Klein = 1e-9;

// Adds the directions that a support, spring or bedding at the global angle (degrees, 0 acting
// in y) holds.
void HaeltUnterWinkel(std::array<bool, 2>& h, double winkelGrad)
{
    // At 90° the computed cosine is about 6e-17 instead of 0; the tolerance keeps that from
    // counting as hold in y. An angle of 45° holds both directions.
    const double w = winkelGrad * std::numbers::pi / 180.0;
    if (std::fabs(std::sin(w)) > Klein) h[0] = true;
    if (std::fabs(std::cos(w)) > Klein) h[1] = true;
}

} // namespace

std::array<bool, 2> GehalteneRichtungen()
{
    std::array<bool, 2> h{false, false};
    for (const auto& z : KnotenListe) {
        const TKnoten& k = *z;
        if (std::fabs(k.alpha) > Klein) {
            // Diagonal terms of the support stiffness turned into global axes: with alpha = 30°,
            // xS = 1 and yS = 0 they are 0.75 and 0.25, so one inclined support sets both flags.
            const double c = std::cos(k.alpha * std::numbers::pi / 180.0), s = std::sin(k.alpha * std::numbers::pi / 180.0);
            if (c * c * k.xS + s * s * k.yS > Klein) h[0] = true;
            if (s * s * k.xS + c * c * k.yS > Klein) h[1] = true;
        } else {
            if (k.xS > 0) h[0] = true;
            if (k.yS > 0) h[1] = true;
        }
    }
    for (const auto& s : StabListe)
        for (const auto& b : s->Last1F)
            if (b->Typ == Lastart::Wegfeder || b->Typ == Lastart::Bettung) HaeltUnterWinkel(h, b->Wert2);
    // An imposed displacement holds its direction too, but only if its load case exists and has
    // Anzeige set.
    for (const auto& z : KnotenlastListe) {
        const TLastfall* lf = LastfallListe.Zeiger(z->Lastfall);
        if (!lf || !lf->Anzeige) continue;
        if (z->Typ == KnotenlastArt::VerschiebungX) h[0] = true;
        if (z->Typ == KnotenlastArt::VerschiebungY) h[1] = true;
    }
    return h;
}

Pruefstatus PruefeGesamtlagerung()
{
    // Without bars there is nothing to hold, so no message appears.
    if (StabListe.Count() == 0) return Pruefstatus::Gut;
    const std::array<bool, 2> h = GehalteneRichtungen();
    if (h[0] && h[1]) return Pruefstatus::Gut;
    const std::string de = !h[0] && !h[1] ? "x- und y-Richtung" : !h[0] ? "x-Richtung" : "y-Richtung";
    const std::string en = !h[0] && !h[1] ? "x- and y-direction" : !h[0] ? "x-direction" : "y-direction";
    platform::MessageDlg(SprachText("Das System hat keine Auflager, Federn oder Weggrößen, die es in " + de + " halten." +
                                        CRLF + "Die Berechnung kann daher nicht durchgeführt werden.",
                                    "The system has no supports, springs or displacement loads holding it in " + en +
                                        "." + CRLF + "Therefore the calculation is stopped."),
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
    return Pruefstatus::Fehler;
}

} // namespace rahmex
