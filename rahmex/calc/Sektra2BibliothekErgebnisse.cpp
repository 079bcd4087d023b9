/*
 * Forwards the requests for safety, stresses and design to the library exports that take no
 * handle, and turns their return value of 1 into true.
 */
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "sektra2/engine/Sektra2Dienst.h"

// Safety, stress and design services of the library for the results of all bars.
namespace rahmex {

bool Sektra2Bibliothek::Sicherheit(int nr, double N, double M, double& gamma, Gammastart& start)
{
    double eps0 = 0.0, ky = 0.0, kz = 0.0;
    // An old value in gamma cannot survive as a result; eps0, ky and kz are needed for the call
    // and then dropped.
    gamma = 0.0;
    return GetGammaStartSektra2(nr, N, M, 0.0, &gamma, &eps0, &ky, &kz, &start.DKZ, &start.Alpha) == 1;
}

bool Sektra2Bibliothek::Spannungen(int nr, double N, double M, double eps0, double kz, int modus, double s[4])
{
    // The four stresses keep the order in which the export returns them.
    return GetSpannungSektra2(nr, N, M, eps0, kz, &s[0], &s[1], &s[2], &s[3], modus) == 1;
}

bool Sektra2Bibliothek::Bemessung(int nrA, int nrE, double N, double M, double xRel, double rhoMin, double rhoMax,
                                  double Ac, Sektra2Bemessung& b)
{
    return GetBemessungSektra2(nrA, nrE, N, M, xRel, rhoMin, rhoMax, Ac, &b.As, &b.Faktor, &b.Gamma, &b.DKZ1,
                               &b.DKZ2, &b.DKZ3) == 1;
}

} // namespace rahmex
