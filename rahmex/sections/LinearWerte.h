#pragma once

#include <string>

#include "platform/core/Canvas.h"

// Shape values and stiffnesses of the linear-elastic page, its texts and field colours, and
// its sketch with the value texts.
namespace rahmex {

struct LinearSeite;

struct LinearWerte {
    double E = 0.0, Mue = 0.0, G = 0.0;
    double A = 0.0, As = 0.0, I = 0.0;
    double W = 0.0;                       // rectangle, circle, rolled profile
    double Wo = 0.0, Wu = 0.0, zS = 0.0;  // T-beam and direct values
    double EI = 0.0, EA = 0.0, GA = 0.0;  // kNm², kN, kN
    bool KeinProfil = false;              // rolled-profile sheet without a row
    // Texts and colours of the page.
    std::string EditA, EditI, EditEI, EditEA, EditGA, EditG;
    std::string Beschreibung;             // LabelName
    std::string GAHinweis;
    std::string LabelW;                   // LabelW_Rechteck or LabelW_Kreis
    platform::Farbe FarbeRechteckT = 0xFFFFFF, FarbeKreisT = 0xFFFFFF;
    std::string Dummy1, Dummy2, Dummy3;   // flange width, height, flange thickness of a profile
    // Rolled-profile geometry (m) for the sketch.
    double ph = 0.0, pb = 0.0, ps = 0.0, pt = 0.0, pr = 0.0;
    std::string Profilname;
};

// Recomputes everything of the page (the rolled-profile rows come from Walzprofiltabelle).
LinearWerte BerechneLinElWerte(const LinearSeite& s);
// Shear modulus text of EditG: E / ((mue + 1)·2) with 3 decimals, trimmed.
std::string SchubmodulText(const std::string& e, const std::string& mue);
// The sheet's sketch (frame, shape, value texts) on a paint box of the given size.
void ZeichneLinearSkizze(platform::Canvas& c, int breite, int hoehe, const LinearSeite& s, const LinearWerte& w);

// The self-weight line load q = A·γ: 3 decimals from 1 kN/m up, else 5, trimmed.
std::string LinienlastText(double flaeche, const std::string& gamma);

// Steel tube: a new diameter (item `rohr`) refills the wall thicknesses, keeps the chosen one
// where it can and writes diameter, radius and wall thickness into the page's edits.
void WaehleStahlrohr(LinearSeite& s, int rohr);
// Steel tube: a chosen wall thickness (item of the current list) into the thickness edit.
void WaehleWandstaerke(LinearSeite& s, int item);
// Radius and diameter kept in step (8 decimals, trimmed).
void SetzeKreisRadius(LinearSeite& s, const std::string& r);
void SetzeKreisDurchmesser(LinearSeite& s, const std::string& d);

} // namespace rahmex
