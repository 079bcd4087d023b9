#pragma once

#include <optional>

#include "platform/core/Canvas.h"
#include "rahmex/shell/Zeichenkontext.h"

namespace rahmex {

struct TBelastung;
struct TStab;

// Where a bar lies on the screen: its end points in pixels, its length and angle from the
// world coordinates, and the world differences of its end nodes (m).
struct TStabLage {
    platform::Punkt A, E;
    double L = 0.0;     // m
    double phi = 0.0;   // radians, counter-clockwise from global x
    double dx = 0.0, dy = 0.0;
};

// Symbol points of one bar load (x1Pix … y4bPix) for the bar's position, over what of the load
// lies on the bar as the calculation takes it (LageAufStab); line loads are
// scaled by Zeichenparameter.MaxLinienlast and the setting LinienlastGroesse, forces by
// MaxEinzelkraft and EinzellastGroesse, pre-strain bands by VordehnungGroesse. Kinds without
// symbol points keep theirs.
void BerechneStablastPunkte(TBelastung& last, const TStabLage& lage);

// Where the bar lies in the view of `kontext`; none for a bar whose nodes do not exist.
std::optional<TStabLage> Stablage(const TStab& stab, const TZeichenkontext& kontext = {});

// Length and angle of the bar from its end nodes, and the symbol points of all its loads.
// Nothing for a bar whose nodes do not exist.
void BerechneStablasten(TStab& stab);

} // namespace rahmex
