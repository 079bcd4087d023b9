/*
 * Answers what a drawing asks of its context: a view, label size or store of findings set there is
 * used, else the main window's globals and the settings.
 */
#include "rahmex/shell/Zeichenkontext.h"

#include "rahmex/model/TKnoten.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex {

const TAusschnitt& TZeichenkontext::Ansicht() const { return ansicht ? *ansicht : Ausschnitt; }

TWertschrift TZeichenkontext::Wertschrift() const
{
    TWertschrift s = EingestellteWertschrift();
    if (markengroesse > 0) s.groesse = markengroesse;
    return s;
}

platform::Punkt TZeichenkontext::Pixel(const TKnoten& k) const
{
    if (!ansicht) return {k.xPix, k.yPix};
    return {ansicht->PixX(k.xReal), ansicht->PixY(k.yReal)};
}

// Hands out a reference, so what a drawing writes here lands in its own findings or in the global.
double& TZeichenkontext::BereichMin() const { return befund ? befund->min : ErgebnisMin; }

double& TZeichenkontext::BereichMax() const { return befund ? befund->max : ErgebnisMax; }

std::string& TZeichenkontext::Auflagersummen() const { return befund ? befund->auflagerSummen : AuflagerSummenText; }

} // namespace rahmex
