/*
 * Lets callers calculate in areas of their own, each with its own section lists, state and
 * iteration limit, instead of the library's. Each calculating export builds a context over the
 * area and hands it to the same service functions that the global exports use. The loaded sections
 * picked by Index are shared by all areas. A section has to be copied into the area before its
 * stresses or safety factor are asked for. A null area gives 0.
 */
#include "sektra2/engine/DienstArbeitsquerschnitt.h"
#include "sektra2/engine/DienstErgebnisse.h"
#include "sektra2/engine/DienstSicherheit.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/DienstSteifigkeit.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <memory>

// The contexts work directly on Querschnitt and Stand, so the area must outlive them, and what one
// call leaves in these members is there for the next.
struct Sektra2Rechenbereich {
    sektra2::QuerschnittsListen Querschnitt;
    sektra2::Rechenstand Stand;
    int MaxIterationen = 50; // the area's own limit: a stress call sets it as the export sets the library's

    // Builds a fresh context for each call. The limit is copied into it, so a change to
    // k.MaxIterationen does not come back to the area.
    sektra2::Rechenkontext Kontext()
    {
        sektra2::Rechenkontext k = sektra2::KontextUeber(Querschnitt, Stand);
        k.MaxIterationen = MaxIterationen;
        return k;
    }
};

extern "C" Sektra2Rechenbereich* NewSektra2Rechenbereich()
{
    auto b = std::make_unique<Sektra2Rechenbereich>();
    // Limits are taken over once, at creation; a later change of the library's MaxIterationen does
    // not reach this area.
    b->Stand.Grenzen = sektra2::ArbeitsStand.Grenzen;
    b->MaxIterationen = sektra2::MaxIterationen;
    return b.release(); // owned by the caller until FreeSektra2Rechenbereich
}

extern "C" void FreeSektra2Rechenbereich(Sektra2Rechenbereich* Bereich)
{
    // Deletes the area when frei goes out of scope; a null pointer is allowed and does nothing.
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
                                                   double fZeit, const double* Voute, double* Jacobi,
                                                   double* Bruchstart)
{
    if (Bereich == nullptr) return 0;
    // Must be a named object: it then lives until TangenteGeladen has returned, while a temporary
    // would be gone before the call.
    const sektra2::BruchstartGesetzt start(Bereich->Stand, Bruchstart);
    return sektra2::TangenteGeladen(Bereich->Kontext(), Index1, Index2, N, M, Eps0, Kz, EI, k0, deps_dM, EA, eps0,
                                    dkz_dN, xL, fEpsS, fVordehnung, fZeit, Voute, Jacobi);
}

// Keeps the pointer, not the values, and in the library's ArbeitsStand rather than in an area. The
// safety search reads and writes two doubles through it, DKZ and then Alpha, so the memory must
// stay valid until another pointer or null is set.
extern "C" void SetBruchstartSektra2(double* Bruchstart) { sektra2::ArbeitsStand.Bruchstart = Bruchstart; }

extern "C" std::uint8_t GetGammaBereichSektra2(Sektra2Rechenbereich* Bereich, std::int32_t Index, double N, double My,
                                               double Mz, double* Gamma, double* Eps0, double* Ky, double* Kz,
                                               double* DKZ, double* Alpha)
{
    if (Bereich == nullptr) return 0;
    return sektra2::SicherheitsfaktorGeladen(Bereich->Kontext(), sektra2::GeladenerQuerschnitt(Index), N, My, Mz,
                                             Gamma, Eps0, Ky, Kz, DKZ, Alpha);
}

extern "C" std::uint8_t GetSpannungBereichSektra2(Sektra2Rechenbereich* Bereich, std::int32_t Index, double N,
                                                  double M, double Eps0, double Kz, double* S1, double* S2,
                                                  double* S3, double* S4, std::int32_t Modus)
{
    if (Bereich == nullptr) return 0;
    // Has to come before Kontext(), which copies the limit. With a valid Index, Modus 0 turns a
    // limit of 50 into 30, and later calls on this area run with 30 too; Modus 1 with a non-zero
    // plane leaves it at 50.
    Bereich->MaxIterationen = sektra2::SpannungsGrenze(Index, Eps0, Kz, Modus, Bereich->MaxIterationen);
    sektra2::Rechenkontext k = Bereich->Kontext();
    return sektra2::SpannungenGeladen(k, Index, N, M, Eps0, Kz, S1, S2, S3, S4, Modus);
}

extern "C" std::uint8_t GetBemessungBereichSektra2(Sektra2Rechenbereich* Bereich, std::int32_t Index1,
                                                   std::int32_t Index2, double N, double M, double xRel,
                                                   double RhoMin, double RhoMax, double Ac, double* As,
                                                   double* Faktor, double* Gamma, double* DKZ1, double* DKZ2,
                                                   double* DKZ3)
{
    if (Bereich == nullptr) return 0;
    sektra2::Rechenkontext k = Bereich->Kontext();
    return sektra2::BemessungGeladen(k, Index1, Index2, N, M, xRel, RhoMin, RhoMax, Ac, As, Faktor, Gamma, DKZ1,
                                     DKZ2, DKZ3);
}
