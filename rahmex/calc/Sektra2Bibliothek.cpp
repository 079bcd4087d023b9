#include "rahmex/calc/Sektra2Bibliothek.h"

#include "sektra2/engine/Sektra2Dienst.h"

namespace rahmex {
namespace {

// The library's calculation service on a working section of its own.
class Sektra2Arbeitsbereich : public QuerschnittsBibliothek {
public:
    Sektra2Arbeitsbereich() : bereich_(NewSektra2Rechenbereich()) {}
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
        return GetStiffnessBereichSektra2(bereich_, nrA, nrE, &w.N, &w.M, &w.Eps0, &w.Kz, &w.EI, &w.k0, &w.deps_dM,
                                          &w.EA, &w.eps0, &w.dkz_dN, xL, fSchwinden, fVorspannung, fKriechen,
                                          voute.data(), w.Jacobi) == 1;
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
    return GetStiffnessStartSektra2(nrA, nrE, &w.N, &w.M, &w.Eps0, &w.Kz, &w.EI, &w.k0, &w.deps_dM, &w.EA,
                                    &w.eps0, &w.dkz_dN, xL, fSchwinden, fVorspannung, fKriechen, voute.data(),
                                    w.Jacobi) == 1;
}

std::unique_ptr<QuerschnittsBibliothek> Sektra2Bibliothek::Arbeitsbereich()
{
    return std::make_unique<Sektra2Arbeitsbereich>();
}

} // namespace rahmex
