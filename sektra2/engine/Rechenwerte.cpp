/*
 * Stores a strain plane in the record with its axis intercepts: eps0 = 1 and ky = -2 give 0.5.
 */
#include "sektra2/engine/Rechenwerte.h"

namespace sektra2 {


void SpeichereEbene(TRechenwerte& Werte, double eps0, double ky, double kz, double winkelGrad)
{
    Werte.Nulllinienwinkel = winkelGrad;
    Werte.yAchsenabschnitt = ky != 0.0 ? -eps0 / ky : 1e10;
    Werte.zAchsenabschnitt = kz != 0.0 ? -eps0 / kz : 1e10;
    Werte.eps0 = eps0;
    Werte.ky = ky;
    Werte.kz = kz;
}

} // namespace sektra2
