#pragma once

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/core/FestKomma.h"
#include "sektra2/engine/Punkttabelle.h"
#include "sektra2/engine/TMaterial.h"

namespace sektra2 {

// Strain (mm/m) at which the denominator 1 + (k − 2)·η of a type 16 law (η = eps / PEC2[2],
// k = PEC2[4]) vanishes inside its compression range from the ultimate strain epsGrenze up to
// 0, where the stress would be infinite; NaN when it vanishes nowhere there or the law is no
// type 16 law. Header-only, as PruefePunkttabelle.
inline double EC2Polstelle(const TMaterial& m, double epsGrenze)
{
    constexpr double keine = std::numeric_limits<double>::quiet_NaN();
    if (m.Typ != Materialgesetz::BetonEC2) return keine;
    const double k = m.PEC2[4];
    const double e1 = m.PEC2[2];
    if (e1 == 0.0 || k == 2.0) return keine;
    const double pol = e1 / (2.0 - k);
    return std::isfinite(pol) && pol < 0.0 && pol >= epsGrenze ? pol : keine;
}

namespace ec2 {
// A strain in mm/m as the faults name it beside the strain `neben`: three decimals, trailing
// zeros dropped, and as many more as tell the two apart; with a decimal comma in German.
inline std::string Dehnungstext(double x, double neben, bool englisch)
{
    std::string t = platform::ZahlUnterscheidbar(x, 3, neben);
    if (const auto k = t.find('.'); k != std::string::npos && !englisch) t[k] = ',';
    return t;
}
} // namespace ec2

// The fault of a type 16 law whose denominator vanishes before its ultimate strain epsGrenze,
// naming the strain of the pole; empty when there is none.
inline TabellenBefund PruefeEC2Nenner(const TMaterial& m, double epsGrenze)
{
    const double pol = EC2Polstelle(m, epsGrenze);
    if (std::isnan(pol)) return {};
    auto p = [&](bool en) { return ec2::Dehnungstext(pol, epsGrenze, en); };
    auto g = [&](bool en) { return ec2::Dehnungstext(epsGrenze, pol, en); };
    return {"der Nenner des Gesetzes nach EC2 wird bei eps = " + p(false) + " mm/m Null, vor der Bruchdehnung von " +
                g(false) + " mm/m",
            "the denominator of the EC2 law is zero at eps = " + p(true) + " mm/m, before the ultimate strain of " +
                g(true) + " mm/m"};
}

// The fault of a type 16 law in its compression range up to epsGrenze: the pole of
// PruefeEC2Nenner, or else a positive stress at the limit (the editor's test of positive stress
// in compression), naming the strain k·PEC2[2] where the numerator k·η − η² changes its sign;
// empty when the law is sound there or is no type 16 law.
inline TabellenBefund PruefeEC2Druckbereich(const TMaterial& m, double epsGrenze)
{
    if (TabellenBefund t = PruefeEC2Nenner(m, epsGrenze); !t.Ok()) return t;
    if (m.Typ != Materialgesetz::BetonEC2 || !(m.EC2Druckspannung(epsGrenze) > 0.0)) return {};
    const double k = m.PEC2[4];
    const double wechsel = k > 0.0 ? k * m.PEC2[2] : 0.0;
    auto w = [&](bool en) { return ec2::Dehnungstext(wechsel, epsGrenze, en); };
    auto g = [&](bool en) { return ec2::Dehnungstext(epsGrenze, wechsel, en); };
    return {"die Spannung des Gesetzes nach EC2 wechselt bei eps = " + w(false) +
                " mm/m das Vorzeichen (positive Spannung im Druckbereich), vor der Bruchdehnung von " + g(false) +
                " mm/m",
            "the stress of the EC2 law changes its sign at eps = " + w(true) +
                " mm/m (positive stress in compression), before the ultimate strain of " + g(true) + " mm/m"};
}

} // namespace sektra2
