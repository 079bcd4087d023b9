#include "rahmex/calc/Sektra2Bibliothek.h"

#include "sektra2/engine/Sektra2Dienst.h"

namespace rahmex {

bool Sektra2Bibliothek::ArbeitsquerschnittSetzen(int nr, double fSchwinden, double fVorspannung, double fKriechen)
{
    return Copy_KSektra2_to_RTemp(nr, fSchwinden, fVorspannung, fKriechen) == 1;
}

bool Sektra2Bibliothek::Steifigkeit(int nrA, int nrE, Sektra2Steifigkeit& w, double xL, double fSchwinden,
                                    double fVorspannung, double fKriechen, const TVektor40& voute)
{
    return GetStiffnessStartSektra2(nrA, nrE, &w.N, &w.M, &w.Eps0, &w.Kz, &w.EI, &w.k0, &w.deps_dM, &w.EA,
                                    &w.eps0, &w.dkz_dN, xL, fSchwinden, fVorspannung, fKriechen, voute.data(),
                                    w.Jacobi) == 1;
}

} // namespace rahmex
