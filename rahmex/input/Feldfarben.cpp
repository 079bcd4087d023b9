/*
 * Decides the background colour of an input field from its value and state, without holding any
 * state itself. PYEndfarbe settles the repeated-start case first and otherwise falls through to
 * PYHinweisfarbe. For a parabolic branch, the flag returned by ParabelCGegeben is the one
 * ParabelFarbe takes as cGegeben.
 */
#include "rahmex/input/Feldfarben.h"

namespace rahmex {

std::array<int, 3> FeldfarbeRGB(Feldfarbe f)
{
    switch (f) {
    case Feldfarbe::Rosa: return {255, 223, 224};
    case Feldfarbe::Hellrot: return {255, 160, 160};
    case Feldfarbe::Berechnet: return {223, 223, 223};
    case Feldfarbe::Gesperrt: return {240, 240, 240};
    case Feldfarbe::Endwert: return {238, 238, 238};
    case Feldfarbe::Fenster: break;
    }
    return {255, 255, 255};
}

Feldfarbe PYHinweisfarbe(PYFeld feld, double wert, bool sand)
{
    bool gut = true;
    Feldfarbe fehler = Feldfarbe::Rosa;
    switch (feld) {
    case PYFeld::Durchmesser: gut = wert > 0 && wert <= 7; break;
    case PYFeld::Gamma: gut = wert > 0 && wert <= 30; break;
    case PYFeld::PhiCu:
        // The limits depend on the soil: 35 passes in both cases, while 50 is out of range for
        // sand but fits the 10 to 600 used otherwise.
        gut = sand ? (wert >= 20 && wert <= 40) : (wert >= 10 && wert <= 600);
        fehler = Feldfarbe::Hellrot;
        break;
    // Zero is accepted as a start depth, whereas the end depth below must be greater than zero.
    case PYFeld::TiefeAnfang: gut = !(wert < 0); break;
    case PYFeld::TiefeEnde: gut = wert > 0; break;
    case PYFeld::MaxW: break;
    }
    return gut ? Feldfarbe::Fenster : fehler;
}

Feldfarbe PYEndfarbe(PYFeld feld, double wert, bool sand, bool endwert)
{
    if (!endwert && feld != PYFeld::TiefeEnde) return Feldfarbe::Endwert;
    return PYHinweisfarbe(feld, wert, sand);
}

bool ParabelCGegeben(ParabelFeld quelle, bool cGegeben)
{
    if (quelle == ParabelFeld::C) return true;
    if (quelle == ParabelFeld::W) return false;
    return cGegeben;
}

Feldfarbe ParabelFarbe(ParabelFeld feld, bool cGegeben, bool gesperrt)
{
    if (gesperrt) return Feldfarbe::Gesperrt;
    if (feld == ParabelFeld::C) return cGegeben ? Feldfarbe::Fenster : Feldfarbe::Berechnet;
    if (feld == ParabelFeld::W) return cGegeben ? Feldfarbe::Berechnet : Feldfarbe::Fenster;
    return Feldfarbe::Fenster;
}

} // namespace rahmex
