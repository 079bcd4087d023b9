/*
 * Computes the bending, axial and shear flexibilities of a haunched bar at one position. When both
 * end sections have the same supported shape, their dimensions are blended linearly and the
 * section values follow from the result; otherwise the stiffnesses themselves are blended. Both
 * ways end in reciprocals stored in the bar.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "rahmex/calc/Stabelement.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {
namespace {

} // namespace

void Stabelement::VouteLinear(double x)
{
    TStab& s = s_;
    const double t = Lage(x);
    const TQuerschnitt& S1 = *s.Qv1;
    const TQuerschnitt& S2 = *s.Qv2;
    auto ip = [t](double a, double b) { return (1 - t) * a + t * b; };
    auto ev = [&](int k) { return ip(S1.ExtraVar[k], S2.ExtraVar[k]); };
    const double form = S1.ExtraVar[QSForm::Slot];

    double A = 0, I = 0, As = 0;
    // Blending dimensions keeps the cubic growth of I: heights 0.4 and 0.8 give 0.6 at mid-length,
    // so h³ is 0.216, while averaging the end values would give 0.288.
    bool ausForm =
        form == S2.ExtraVar[QSForm::Slot] && form != QSForm::Steifigkeiten && form != QSForm::Walzprofil;
    if (ausForm) {
        const double b = ev(16), h = ev(17);
        switch (static_cast<int>(form)) {
        case QSForm::Rechteck: {
            A = b * h;
            I = b * h * h * h / 12;
            As = A;
            // An end without wall thickness counts as solid through a wall of half its smaller
            // side: 0.3 × 0.5 gives 0.15, which leaves no cavity, so a hollow section closes
            // gradually towards a solid end.
            auto wand = [](const TQuerschnitt& q) {
                const double w = q.ExtraVar[18];
                return w != 0 ? w : std::min(q.ExtraVar[16], q.ExtraVar[17]) / 2;
            };
            const double w = ip(wand(S1), wand(S2));
            if ((S1.ExtraVar[18] != 0 || S2.ExtraVar[18] != 0) && w > 0) {
                const double bi = std::max(b - 2 * w, 0.0), hi = std::max(h - 2 * w, 0.0);
                A -= bi * hi;
                I -= bi * hi * hi * hi / 12;
                As = 2 * w * (2 * w + hi);
            }
            break;
        }
        case QSForm::Kreis: {
            const double r = b, dicke = ev(18);
            // A wall of zero, or one reaching the centre, means a solid circle.
            const double ri = dicke > 0 && r - dicke > 0 ? r - dicke : 0.0;
            A = std::numbers::pi * (r * r - ri * ri);
            I = std::numbers::pi / 4 * (r * r * r * r - ri * ri * ri * ri);
            As = ri != 0 ? A / 2 : A;
            break;
        }
        case QSForm::Plattenbalken: {
            const double b1 = ev(16), h1 = ev(17), b2 = ev(18), h2 = ev(19), b3 = ev(21), h3 = ev(22);
            double zs = 0;
            DreiRechteckWerte(A, zs, I, b1, h1, b2, h2, b3, h3);
            double bw = b1;
            // The tallest part gives the web width; on equal heights the first part wins, then the
            // second.
            if (h2 > h1 && h2 > h3) bw = b2;
            else if (h3 > h1 && h3 > h2) bw = b3;
            else if (!(h1 >= h2 && h1 >= h3)) bw = h2 >= h3 ? b2 : b3;
            As = std::min((h1 + h2 + h3) * bw, A);
            break;
        }
        case QSForm::Querschnittswerte:
            A = ev(16);
            As = ev(17);
            I = ev(18);
            break;
        default:
            ausForm = false;
            break;
        }
    }
    if (ausForm) {
        const double E = ev(20), nu = ev(23);
        // Ratio of shear modulus to E: nu = 0.2 gives about 0.417.
        const double gamma = 0.5 / (1 + nu);
        s.F_EI = 1 / (E * I * 1000);
        s.F_EA = 1 / (E * A * 1000);
        s.F_GA = 1 / (E * As * 1000) / gamma;
    } else {
        s.F_EI = 1 / ip(S1.EI, S2.EI);
        s.F_EA = 1 / ip(S1.EA, S2.EA);
        s.F_GA = 1 / ip(S1.GA, S2.GA);
    }
    using namespace Schubmodus;
    // One such end is enough to make the whole bar practically rigid in shear.
    if (S1.ExtraVar[Slot] == LinearOhne || S2.ExtraVar[Slot] == LinearOhne) s.F_GA = 1e-12;
}

} // namespace rahmex
