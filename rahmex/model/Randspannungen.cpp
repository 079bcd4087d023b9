/*
 * Tells whether a section's shape values allow edge stresses to be formed, choosing the values to
 * test by section type and shape code.
 */
#include "rahmex/model/Randspannungen.h"

#include <cmath>

#include "rahmex/model/Positionen.h"

namespace rahmex {
namespace {

// NaN compares unequal to 0, so the finite test is needed to reject it.
bool Wert(double v) { return std::isfinite(v) && v != 0.0; }

} // namespace

bool HatRandspannungen(const TQuerschnitt& q)
{
    if (q.Typ != QSTyp::Linear && q.Typ != QSTyp::Bemessung) return true;
    const auto& ev = q.ExtraVar;
    switch (PositionAbgeschnitten(ev[QSForm::Slot])) { // beyond the int range: no shape
    case QSForm::Rechteck:
    case QSForm::Walzprofil: return Wert(ev[17]);
    case QSForm::Kreis: return Wert(ev[16]);
    case QSForm::Plattenbalken: {
        const double b3 = q.Typ == QSTyp::Linear ? ev[21] : 0.0, h3 = q.Typ == QSTyp::Linear ? ev[22] : 0.0;
        // Area and total height: 1.0 x 0.2 and 0.3 x 0.5 give 0.35 and 0.7.
        return Wert(ev[16] * ev[17] + ev[18] * ev[19] + b3 * h3) && Wert(ev[17] + ev[19] + h3);
    }
    case QSForm::Querschnittswerte: return Wert(ev[21]) && Wert(ev[22]);
    default: return true;
    }
}

} // namespace rahmex
