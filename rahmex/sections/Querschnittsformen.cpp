#include "rahmex/sections/Querschnittsformen.h"

#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/LinearWerte.h"
#include "rahmex/sections/Querschnittsskizzen.h"

namespace rahmex {

namespace {

// The aid's inputs as the matching sheet of the linear-elastic page.
LinearSeite AlsLinearSeite(const QuerschnittsformEingabe& e)
{
    LinearSeite s;
    switch (e.Form) {
    case Grundform::Kreis: s.Blatt = LinBlatt::Kreis; break;
    case Grundform::Walzprofil: s.Blatt = LinBlatt::Walzprofil; break;
    default: s.Blatt = LinBlatt::Rechteck; break;
    }
    s.RechteckB = e.RechteckB;
    s.RechteckH = e.RechteckH;
    s.RechteckT = e.Hohlkasten ? e.RechteckT : std::string();
    s.Hohlkasten = e.Hohlkasten;
    s.KreisR = e.KreisR;
    s.KreisT = e.Rohr ? e.KreisT : std::string();
    s.Rohr = e.Rohr ? RohrTyp::Rohr : RohrTyp::Voll;
    s.Profil = e.Profil;
    s.StarkeAchse = e.StarkeAchse;
    return s;
}

} // namespace

QuerschnittsformWerte BerechneQuerschnittsform(const QuerschnittsformEingabe& e)
{
    const LinearWerte l = BerechneLinElWerte(AlsLinearSeite(e));
    QuerschnittsformWerte w;
    w.A = l.A;
    w.I = l.I;
    w.EditA = l.EditA;
    w.EditI = l.EditI;
    w.Beschreibung = l.Beschreibung;
    w.FarbeRechteckT = l.FarbeRechteckT;
    // A solid circle has no wall: its thickness field is greyed like the rectangle's.
    w.FarbeKreisT = e.Rohr ? l.FarbeKreisT : FeldGrau;
    w.KeinProfil = l.KeinProfil;
    return w;
}

} // namespace rahmex
