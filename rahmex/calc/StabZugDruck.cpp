/*
 * Solves a bar that carries only tension or only compression as a truss member. The chord between
 * the displaced nodes gives the strain, prestrains are taken off, and the bar either drops out or
 * receives its normal force and global tangent matrix. The chord components must be in WertA[7]
 * and WertA[8] beforehand.
 */
#include <cmath>
#include <limits>

#include "platform/core/Dialoge.h"
#include "platform/core/Dispatcher.h"
#include "rahmex/calc/Stabelement.h"

namespace rahmex {
namespace {

// A message box of the calculation thread, shown on the main thread.
void Meldung(const std::string& text)
{
    platform::HauptThread().Aufrufen([&text] { platform::ShowMessage(text); });
}

} // namespace

void Stabelement::SolveZugDruck()
{
    TStab& s = s_;
    const double ld = std::sqrt(s.WertA[7] * s.WertA[7] + s.WertA[8] * s.WertA[8]);
    // The stored components point from end to start, hence both signs are turned.
    s.GLphi = std::atan2(-s.WertA[8], -s.WertA[7]);
    s.phiA[2] = s.phiE[2] = s.GLphi;
    s.LokMatrix = TMatrix6x6{};
    for (int k = 1; k <= 6; ++k) s.WertA[k] = s.WertE[k] = 0.0;

    double eps = ld / s.LGes - 1.0;
    for (const auto& b : s.Last1F) {
        if (b->Typ != Lastart::Vordehnung) continue;
        const TLastfall* lf = u_.Lastfaelle.Zeiger(b->Lastfall);
        if (lf == nullptr || !lf->Berechnet) continue;
        // Wert1 is in per mille: 0.5 with both factors 1 lowers the elastic strain by 0.0005.
        eps -= lf->AktLastfaktor * lf->RFaktor * b->Wert1 / 1000.0;
    }

    if ((eps > 1e-8 && s.StabTyp == StabArt::NurDruck) || (eps < -1e-8 && s.StabTyp == StabArt::NurZug)) {
        // The matrix and end forces were cleared above, so a slack bar adds neither stiffness nor
        // force.
        s.Nx = 0.0;
        s.Qz = 0.0;
        return;
    }

    const TQuerschnitt& q = StabQuerschnitt();
    if (IstLinearTyp(q.Typ) && !IstGevoutet()) {
        s.F_EA = 1.0 / q.EA;
    } else {
        Meldung(IstGevoutet() ? "Gevoutete Stäbe als Zug/Druckstäbe zurzeit noch nicht implementiert!"
                              : "Stäbe als Zug/Druckstäbe mit nichtlinearem Querschnitt zurzeit noch nicht implementiert!");
        // Infinite flexibility makes the normal force and the axial stiffness zero.
        s.F_EA = std::numeric_limits<double>::infinity();
    }

    s.Nx = eps / s.F_EA;
    const double k = 1.0 / (s.LGes * s.F_EA);
    // Stiffness across the chord from the normal force: for a horizontal bar K[1][1] is k and
    // K[2][2] is sg.
    const double sg = s.Nx / ld;
    s.WertA[2] = s.Nx;
    s.WertE[2] = -s.Nx;
    s.Qz = 0.0;
    s.My = 0.0;

    const double c = std::cos(s.GLphi), sn = std::sin(s.GLphi);
    TMatrix6x6& K = s.LokMatrix;
    K[1][1] = c * c * k + sn * sn * sg;
    K[1][2] = K[2][1] = sn * c * (k - sg);
    K[2][2] = sn * sn * k + c * c * sg;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            K[i][j + 3] = -K[i][j];
            K[i + 3][j] = -K[i][j];
            K[i + 3][j + 3] = K[i][j];
        }
}

} // namespace rahmex
