#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "rahmex/calc/Stabelement.h"
#include "rahmex/model/HilfsFunctions.h"

// Limits of the shooting of a bar: force perturbations that a stiff bar still answers above the
// rounding of its positions, and the second attempt of a bar whose shooting failed with the
// normal force limited, the axial gap that this leaves open closed by the equilibrium iteration.
namespace rahmex {
namespace {

// Linear axial and bending stiffness of a section.
void LineareSteifigkeit(const TQuerschnitt& q, double& EA, double& EI)
{
    const bool linear = IstLinearTyp(q.Typ);
    EA = linear ? q.EA : std::max(q.EA_p, q.EA_n);
    EI = linear ? q.EI : std::max(q.EI_p, q.EI_n);
}

} // namespace

Kraftstoerungen Stabelement::KleinsteKraftstoerungen() const
{
    double EA, EI;
    LineareSteifigkeit(StabQuerschnitt(), EA, EI);
    const double L = s_.LGes;
    Kraftstoerungen k;
    if (!(L > 0)) return k;
    // An end response of 1e-11 · L: an axial stretch, a deflection by the shear force and by
    // the moment of a cantilever; the normal force at most a thousandth of the buckling load of
    // the hinged bar, so that its effect on the deflection stays linear.
    const double u = 1e-11 * L;
    if (EA > 0) k.d[0] = u * EA / L;
    if (EI > 0) {
        k.d[0] = std::min(k.d[0], 1e-3 * std::numbers::pi * std::numbers::pi * EI / (L * L));
        k.d[1] = u * 3.0 * EI / (L * L * L);
        k.d[2] = u * 2.0 * EI / (L * L);
    }
    return k;
}

void Stabelement::BegrenzeNormalkraft(const double J[3][3], const double r[3], double c[3])
{
    const TStab& s = s_;
    spalt_ = 0.0;
    if (!(nGrenze_ > 0)) return;
    const double nNeu = s.WertA[2] - c[0];
    if (std::abs(nNeu - n0_) <= nGrenze_) return;
    // The normal force goes to the limit; shear force and moment (or the free start values)
    // still close the transverse gap and the rotation.
    const double c0 = s.WertA[2] - (n0_ + std::copysign(nGrenze_, nNeu - n0_));
    const double b1 = r[1] - J[1][0] * c0, b2 = r[2] - J[2][0] * c0;
    const double det = J[1][1] * J[2][2] - J[1][2] * J[2][1];
    const double c1 = (b1 * J[2][2] - J[1][2] * b2) / det, c2 = (J[1][1] * b2 - J[2][1] * b1) / det;
    if (det == 0.0 || !std::isfinite(c1) || !std::isfinite(c2)) return;
    spalt_ = r[0] - (J[0][0] * c0 + J[0][1] * c1 + J[0][2] * c2);
    c[0] = c0;
    c[1] = c1;
    c[2] = c2;
}

double Stabelement::Grenzkraft() const
{
    const TStab& s = s_;
    if (s.TypAnf[1] != 1 || s.TypEnd[1] == 0 || !(s.LGes > 0)) return 0.0;
    double EA, EI;
    LineareSteifigkeit(StabQuerschnitt(), EA, EI);
    // A tenth of the buckling load of the hinged bar.
    return EI > 0 ? 0.1 * std::numbers::pi * std::numbers::pi * EI / (s.LGes * s.LGes) : 0.0;
}

double Stabelement::SchiessenBegrenzt(const Feld1<double, 8>& eingang, std::string& text, bool protokoll, int& p,
                                      bool& abbruch)
{
    TStab& s = s_;
    begrenzen_ = true;
    StarteNeu(eingang);
    const double fehler = Schiessen(text, protokoll, p, abbruch);
    if (!abbruch && !(fehler < u_.Parameter.KonvergenzUe)) {
        // The bar keeps the start values it came with.
        for (int k = 1; k <= 6; ++k) s.WertA[k] = eingang[k];
        spalt_ = 0.0;
    }
    return fehler;
}

void Stabelement::StarteNeu(const Feld1<double, 8>& werte)
{
    for (int k = 1; k <= 6; ++k) s_.WertA[k] = werte[k];
    s_.maxNx = s_.maxQz = s_.maxMy = 0.0;
    spalt_ = 0.0;
}

void Stabelement::SpaltKorrektur()
{
    TStab& s = s_;
    ++u_.Lauf.OffeneSpalte;
    double J[3][3], r[3], c[3];
    BildeFehlerUndAbleitungen(J, r);
    const double b[3] = {spalt_, 0.0, 0.0};
    if (!LoeseGleichung3(J, b, c)) return;
    // Closing the gap changes the unknowns by −c.
    double dN = 0.0, dQ = 0.0, dM = 0.0;
    for (int i = 1; i <= 3; ++i) {
        const double d = s.DeltaA[2 * i - 1 + s.TypAnf[i]];
        dN -= (s.Nx1[i] - s.Nx) / d * c[i - 1];
        dQ -= (s.Qz1[i] - s.Qz) / d * c[i - 1];
        dM -= (s.My1[i] - s.My) / d * c[i - 1];
    }
    // Node convention as the end values take them (Q of the start negated).
    korrA_[0] = s.TypAnf[1] == 1 ? -c[0] : 0.0;
    korrA_[1] = s.TypAnf[2] == 1 ? c[1] : 0.0;
    korrA_[2] = s.TypAnf[3] == 1 ? -c[2] : 0.0;
    korrE_[0] = s.TypEnd[1] != 0 ? -dN : 0.0;
    korrE_[1] = s.TypEnd[2] != 0 ? dQ : 0.0;
    korrE_[2] = s.TypEnd[3] != 0 ? -dM : 0.0;
    if (u_.Einstellungen[EinstPos::Protokoll] == 1)
        u_.Lauf.Warnungen += SprachText("    Stab " + std::to_string(nr_) + ": axialer Spalt von " +
                                            ZahlZuText14(spalt_ * 1000.0) +
                                            " mm am Ende bleibt für die Gleichgewichtsiteration offen" + CRLF,
                                        "    Beam " + std::to_string(nr_) + ": axial gap of " +
                                            ZahlZuText14(spalt_ * 1000.0) +
                                            " mm at the end is left to the equilibrium iteration" + CRLF);
}

} // namespace rahmex
