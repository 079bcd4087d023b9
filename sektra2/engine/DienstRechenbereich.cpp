#include "sektra2/engine/DienstArbeitsquerschnitt.h"
#include "sektra2/engine/DienstSteifigkeit.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <memory>

struct Sektra2Rechenbereich {
    sektra2::QuerschnittsListen Querschnitt;
    sektra2::Rechenstand Stand;

    sektra2::Rechenkontext Kontext() { return sektra2::KontextUeber(Querschnitt, Stand); }
};

extern "C" Sektra2Rechenbereich* NewSektra2Rechenbereich()
{
    auto b = std::make_unique<Sektra2Rechenbereich>();
    b->Stand.Grenzen = sektra2::ArbeitsStand.Grenzen;
    return b.release(); // owned by the caller until FreeSektra2Rechenbereich
}

extern "C" void FreeSektra2Rechenbereich(Sektra2Rechenbereich* Bereich)
{
    std::unique_ptr<Sektra2Rechenbereich> frei(Bereich);
}

extern "C" std::uint8_t Copy_KSektra2_to_Bereich(Sektra2Rechenbereich* Bereich, std::int32_t Index, double fEpsS,
                                                 double fVordehnung, double fZeit)
{
    if (Bereich == nullptr) return 0;
    sektra2::Rechenkontext k = Bereich->Kontext();
    return sektra2::KopiereGeladenenQuerschnitt(k, Index, fEpsS, fVordehnung, fZeit) ? 1 : 0;
}

extern "C" std::uint8_t GetStiffnessBereichSektra2(Sektra2Rechenbereich* Bereich, std::int32_t Index1,
                                                   std::int32_t Index2, double* N, double* M, double* Eps0, double* Kz,
                                                   double* EI, double* k0, double* deps_dM, double* EA, double* eps0,
                                                   double* dkz_dN, double xL, double fEpsS, double fVordehnung,
                                                   double fZeit, const double* Voute, double* Jacobi)
{
    if (Bereich == nullptr) return 0;
    return sektra2::TangenteGeladen(Bereich->Kontext(), Index1, Index2, N, M, Eps0, Kz, EI, k0, deps_dM, EA, eps0,
                                    dkz_dN, xL, fEpsS, fVordehnung, fZeit, Voute, Jacobi);
}
