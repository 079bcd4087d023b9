/*
 * Computes the stiffness input aid by reducing the page to its shape fields and passing that copy
 * to the calculation of the linear-elastic page, BerechneLinElWerte. Both therefore give the same
 * values for the same shape.
 */
#include "rahmex/sections/Querschnittsformen.h"

#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/LinearWerte.h"
#include "rahmex/sections/Querschnittsskizzen.h"

namespace rahmex {

namespace {

// The shape fields that count for the aid.
LinearSeite NurFormen(const LinearSeite& f)
{
    // Fields not copied below keep their defaults, so inputs of other sheets cannot influence the
    // result.
    LinearSeite s;
    s.Blatt = f.Blatt == LinBlatt::Kreis || f.Blatt == LinBlatt::Walzprofil ? f.Blatt : LinBlatt::Rechteck;
    s.RechteckB = f.RechteckB;
    s.RechteckH = f.RechteckH;
    s.Hohlkasten = f.Hohlkasten;
    // An empty text stands for "no wall", so a thickness left over from a hollow box does not
    // count for a solid rectangle.
    s.RechteckT = f.Hohlkasten ? f.RechteckT : std::string();
    s.KreisR = f.KreisR;
    s.Rohr = f.Rohr == RohrTyp::Voll ? RohrTyp::Voll : RohrTyp::Rohr;
    s.KreisT = s.Rohr == RohrTyp::Rohr ? f.KreisT : std::string();
    s.Profil = f.Profil;
    s.StarkeAchse = f.StarkeAchse;
    return s;
}

} // namespace

QuerschnittsformWerte BerechneQuerschnittsform(const LinearSeite& formen)
{
    const LinearSeite s = NurFormen(formen);
    const LinearWerte l = BerechneLinElWerte(s);
    QuerschnittsformWerte w;
    w.A = l.A;
    w.I = l.I;
    w.EditA = l.EditA;
    w.EditI = l.EditI;
    w.Beschreibung = l.Beschreibung;
    w.FarbeRechteckT = l.FarbeRechteckT;
    // A solid circle has no wall: its thickness field is greyed like the rectangle's.
    w.FarbeKreisT = s.Rohr == RohrTyp::Rohr ? l.FarbeKreisT : FeldGrau;
    w.KeinProfil = l.KeinProfil;
    return w;
}

} // namespace rahmex
