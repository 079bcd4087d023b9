/*
 * Translates the interface of the cross-section library into calls of its exported functions,
 * where a return value of 1 means success and becomes true. There are two ways in:
 * Sektra2Bibliothek calls the exports that take no handle, and Sektra2Arbeitsbereich passes its
 * own handle to the variants that do. In both, ArbeitsquerschnittSetzen copies a stored section,
 * with the factors for shrinkage, prestress and creep, into the working section concerned.
 */
#include "rahmex/calc/Sektra2Bibliothek.h"

#include "sektra2/engine/Sektra2Dienst.h"

namespace rahmex {
namespace {

// The library's calculation service on a working section of its own.
class Sektra2Arbeitsbereich : public QuerschnittsBibliothek {
public:
    Sektra2Arbeitsbereich() : bereich_(NewSektra2Rechenbereich()) {}
    // The object owns the handle from construction to destruction. Copying is deleted below
    // because two owners would free the same handle twice.
    ~Sektra2Arbeitsbereich() override { FreeSektra2Rechenbereich(bereich_); }
    Sektra2Arbeitsbereich(const Sektra2Arbeitsbereich&) = delete;
    Sektra2Arbeitsbereich& operator=(const Sektra2Arbeitsbereich&) = delete;

    bool ArbeitsquerschnittSetzen(int nr, double fSchwinden, double fVorspannung, double fKriechen) override
    {
        return Copy_KSektra2_to_Bereich(bereich_, nr, fSchwinden, fVorspannung, fKriechen) == 1;
    }
    bool Steifigkeit(int nrA, int nrE, Sektra2Steifigkeit& w, double xL, double fSchwinden, double fVorspannung,
                     double fKriechen, const TVektor40& voute) override
    {
        // The results go straight into the fields of w through their addresses, so the order of
        // the arguments must match the export exactly; most are plain doubles and a swap would
        // still compile. Bruchstart travels as an argument here.
        return GetStiffnessBereichSektra2(bereich_, nrA, nrE, &w.N, &w.M, &w.Eps0, &w.Kz, &w.EI, &w.k0, &w.deps_dM,
                                          &w.EA, &w.eps0, &w.dkz_dN, xL, fSchwinden, fVorspannung, fKriechen,
                                          voute.data(), w.Jacobi, w.Bruchstart) == 1;
    }
    bool Sicherheit(int nr, double N, double M, double& gamma, Gammastart& start) override
    {
        double eps0 = 0.0, ky = 0.0, kz = 0.0;
        // Clearing gamma first keeps a value from an earlier call from passing as a result. The
        // strain and curvatures that the export also returns are dropped; start carries DKZ and
        // Alpha in and out by address.
        gamma = 0.0;
        return GetGammaBereichSektra2(bereich_, nr, N, M, 0.0, &gamma, &eps0, &ky, &kz, &start.DKZ, &start.Alpha) ==
               1;
    }
    bool Spannungen(int nr, double N, double M, double eps0, double kz, int modus, double s[4]) override
    {
        return GetSpannungBereichSektra2(bereich_, nr, N, M, eps0, kz, &s[0], &s[1], &s[2], &s[3], modus) == 1;
    }
    bool Bemessung(int nrA, int nrE, double N, double M, double xRel, double rhoMin, double rhoMax, double Ac,
                   Sektra2Bemessung& b) override
    {
        return GetBemessungBereichSektra2(bereich_, nrA, nrE, N, M, xRel, rhoMin, rhoMax, Ac, &b.As, &b.Faktor,
                                          &b.Gamma, &b.DKZ1, &b.DKZ2, &b.DKZ3) == 1;
    }

private:
    Sektra2Rechenbereich* bereich_;
};

} // namespace

bool Sektra2Bibliothek::ArbeitsquerschnittSetzen(int nr, double fSchwinden, double fVorspannung, double fKriechen)
{
    return Copy_KSektra2_to_RTemp(nr, fSchwinden, fVorspannung, fKriechen) == 1;
}

bool Sektra2Bibliothek::Steifigkeit(int nrA, int nrE, Sektra2Steifigkeit& w, double xL, double fSchwinden,
                                    double fVorspannung, double fKriechen, const TVektor40& voute)
{
    // This export has no parameter for Bruchstart, so the address is registered before the call
    // and withdrawn after it. Without the withdrawal the library would keep a pointer into w,
    // which belongs to the caller and may be gone by the next call. The result is therefore stored
    // in ok and not returned directly.
    SetBruchstartSektra2(w.Bruchstart);
    const bool ok = GetStiffnessStartSektra2(nrA, nrE, &w.N, &w.M, &w.Eps0, &w.Kz, &w.EI, &w.k0, &w.deps_dM, &w.EA,
                                             &w.eps0, &w.dkz_dN, xL, fSchwinden, fVorspannung, fKriechen,
                                             voute.data(), w.Jacobi) == 1;
    SetBruchstartSektra2(nullptr);
    return ok;
}

// Each call creates a new object with a handle of its own, which the caller owns.
std::unique_ptr<QuerschnittsBibliothek> Sektra2Bibliothek::Arbeitsbereich()
{
    return std::make_unique<Sektra2Arbeitsbereich>();
}

} // namespace rahmex
