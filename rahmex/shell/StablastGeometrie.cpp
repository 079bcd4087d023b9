#include "rahmex/shell/StablastGeometrie.h"

#include <cmath>
#include <numbers>

#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/Lastposition.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex {

namespace {

using platform::RoundPix;

inline constexpr double MinPfeil = 15.0;   // shortest force arrow, pixels
inline constexpr double Grad = std::numbers::pi / 180.0;

// Point at `x` metres along the bar (the fraction x / L of the pixel segment); a bar without
// length puts everything at its start.
platform::Punkt Entlang(const TStabLage& s, double x)
{
    const double t = s.L > 0.0 ? x / s.L : 0.0;
    return {RoundPix(t * (s.E.x - s.A.x) + s.A.x), RoundPix(t * (s.E.y - s.A.y) + s.A.y)};
}

void Setze(int& x, int& y, double px, double py)
{
    x = RoundPix(px);
    y = RoundPix(py);
}

double Signum(double v) { return v >= 0.0 ? 1.0 : -1.0; }

// Force components scaled to pixels; a vector shorter than the minimum is lengthened to it.
void Mindestlaenge(double& d, double& e)
{
    const double l = std::hypot(d, e);
    if (l < MinPfeil && l > 0.0) {
        d *= MinPfeil / l;
        e *= MinPfeil / l;
    }
}

// A projected line load's ordinates across the direction it is given across (horizontal across
// x, vertical across y); the area stands on the projection.
void AufProjektion(TBelastung& b, double q1, double q2, Globalachse quer)
{
    b.x1bPix = b.x1Pix;
    b.y1bPix = b.y1Pix;
    b.x4bPix = b.x4Pix;
    b.y4bPix = b.y4Pix;
    if (quer == Globalachse::X) {
        Setze(b.x2Pix, b.y2Pix, b.x1Pix + q1, b.y1Pix);
        Setze(b.x3Pix, b.y3Pix, b.x4Pix + q2, b.y4Pix);
        // The area stands on a vertical line through the bar end farther in its direction.
        const int sg = q1 >= 0.0 ? 1 : -1;
        const int v = sg * (b.x4Pix - b.x1Pix);
        if (v < 1) {
            b.x4bPix -= v * sg;
            b.x3Pix -= v * sg;
        } else {
            b.x1bPix += v * sg;
            b.x2Pix += v * sg;
        }
        return;
    }
    Setze(b.x2Pix, b.y2Pix, b.x1Pix, b.y1Pix - q1);
    Setze(b.x3Pix, b.y3Pix, b.x4Pix, b.y4Pix - q2);
    // The area stands on a horizontal line at the height of the upper bar end.
    const int v = b.y4Pix - b.y1Pix;
    if (v < 0) {
        b.y1bPix += v;
        b.y2Pix += v;
    } else {
        b.y4bPix = b.y1Pix;
        b.y3Pix -= v;
    }
}

void Linienlast(TBelastung& b, const TStabLage& s, const Lastlage& lage)
{
    const TZeichenparameter& z = Zeichenparameter;
    const double hoehe = IntEinstellungen[EinstPos::LinienlastGroesse];
    const bool projiziert = IstProjizierteLinienlast(b.Typ) && s.L > 0.0;
    const double anteil = projiziert ? ProjektionsAnteil(b.Typ, std::fabs(s.dx) / s.L, std::fabs(s.dy) / s.L) : 1.0;
    const double q1 = b.Wert1 / z.MaxLinienlast * hoehe;
    const double q2 = Endordinate(b, lage, anteil) / z.MaxLinienlast * hoehe;
    if (IstProjizierteLinienlast(b.Typ)) {
        AufProjektion(b, q1, q2, ProjektionsQuer(b.Typ));
        return;
    }
    const double si = std::sin(s.phi), co = std::cos(s.phi);
    switch (b.Typ) {
    case Lastart::LinienlastLokalX:
    case Lastart::LinienlastLokalY:
        Setze(b.x2Pix, b.y2Pix, b.x1Pix - si * q1, b.y1Pix - co * q1);
        Setze(b.x3Pix, b.y3Pix, b.x4Pix - si * q2, b.y4Pix - co * q2);
        break;
    case Lastart::LinienlastGlobalX:
        Setze(b.x2Pix, b.y2Pix, b.x1Pix + q1, b.y1Pix);
        Setze(b.x3Pix, b.y3Pix, b.x4Pix + q2, b.y4Pix);
        break;
    case Lastart::LinienlastGlobalY:
        Setze(b.x2Pix, b.y2Pix, b.x1Pix, b.y1Pix - q1);
        Setze(b.x3Pix, b.y3Pix, b.x4Pix, b.y4Pix - q2);
        break;
    default:
        break;
    }
}

void Einzelkraft(TBelastung& b, const TStabLage& s)
{
    const double massstab = IntEinstellungen[EinstPos::EinzellastGroesse] / Zeichenparameter.MaxEinzelkraft;
    const double si = std::sin(s.phi), co = std::cos(s.phi);
    if (IstKomponentenkraft(b.Typ)) {
        double d = b.Wert1 * massstab, e = b.Wert2 * massstab;
        Mindestlaenge(d, e);
        if (IstLokaleKraft(b.Typ))
            Setze(b.x2Pix, b.y2Pix, b.x1Pix + co * d + si * e, b.y1Pix - si * d + co * e);
        else
            Setze(b.x2Pix, b.y2Pix, b.x1Pix + d, b.y1Pix - e);
        return;
    }
    // Force at an angle to the bar or to the global axes.
    const double gamma = IstLokaleKraft(b.Typ) ? -s.phi - b.Wert2 * Grad : -b.Wert2 * Grad;
    double f = b.Wert1 * massstab;
    if (std::fabs(f) < MinPfeil) f = MinPfeil * Signum(f);
    Setze(b.x2Pix, b.y2Pix, b.x1Pix + f * std::cos(gamma), b.y1Pix + f * std::sin(gamma));
}

} // namespace

void BerechneStablastPunkte(TBelastung& b, const TStabLage& s)
{
    // What of the load lies on its bar, as the calculation takes it.
    const Lastlage lage = LageAufStab(b, s.L);
    const platform::Punkt p1 = Entlang(s, lage.Anfang);
    b.x1Pix = p1.x;
    b.y1Pix = p1.y;
    if (b.IstStreckenlast()) {
        const platform::Punkt p4 = Entlang(s, lage.Ende);
        b.x4Pix = p4.x;
        b.y4Pix = p4.y;
    }
    if (IstLinienlast(b.Typ)) {
        Linienlast(b, s, lage);
        return;
    }
    const double si = std::sin(s.phi), co = std::cos(s.phi);
    switch (b.Typ) {
    case Lastart::EinzelkraftLokalX:
    case Lastart::EinzelkraftLokalY:
    case Lastart::EinzelkraftGlobalX:
    case Lastart::EinzelkraftGlobalY:
    case Lastart::EinzelkraftLokalSchraeg:
    case Lastart::EinzelkraftGlobalSchraeg:
        Einzelkraft(b, s);
        break;
    case Lastart::Moment:
    case Lastart::Verdrehung:
        // Points of the curved arrow of radius 21, for picking.
        b.x1bPix = b.x1Pix + 21;
        b.y1bPix = b.y1Pix;
        b.x2Pix = b.x1Pix + 11;
        b.y2Pix = b.y1Pix - 11;
        b.x3Pix = b.x1Pix;
        b.y3Pix = b.y1Pix - 21;
        b.x4bPix = b.x1Pix - 11;
        b.y4bPix = b.y1Pix - 11;
        b.x4Pix = b.x1Pix - 21;
        b.y4Pix = b.y1Pix;
        break;
    case Lastart::Vordehnung: {
        const double m = IntEinstellungen[EinstPos::VordehnungGroesse];
        Setze(b.x2Pix, b.y2Pix, b.x1Pix - si * m, b.y1Pix - co * m);
        Setze(b.x3Pix, b.y3Pix, b.x4Pix - si * m, b.y4Pix - co * m);
        break;
    }
    case Lastart::Wegfeder:
        // Centre of the number circle.
        Setze(b.x2Pix, b.y2Pix, b.x1Pix + 50 * std::sin(b.Wert2 * Grad), b.y1Pix + 50 * std::cos(b.Wert2 * Grad));
        break;
    case Lastart::Drehfeder:
        b.x2Pix = b.x1Pix - 52;
        b.y2Pix = b.y1Pix + 28;
        break;
    case Lastart::Bettung: {
        b.x1Pix = s.A.x;
        b.y1Pix = s.A.y;
        b.x4Pix = s.E.x;
        b.y4Pix = s.E.y;
        const double vx = 55 * std::sin(b.Wert2 * Grad), vy = 55 * std::cos(b.Wert2 * Grad);
        Setze(b.x2Pix, b.y2Pix, b.x1Pix + vx, b.y1Pix + vy);
        Setze(b.x3Pix, b.y3Pix, b.x4Pix + vx, b.y4Pix + vy);
        break;
    }
    default:
        break;
    }
}

std::optional<TStabLage> Stablage(const TStab& stab, const TZeichenkontext& kontext)
{
    const TKnoten* a = KnotenListe.Zeiger(stab.KnA);
    const TKnoten* e = KnotenListe.Zeiger(stab.KnE);
    if (!a || !e) return std::nullopt;
    TStabLage lage;
    lage.A = kontext.Pixel(*a);
    lage.E = kontext.Pixel(*e);
    lage.dx = e->xReal - a->xReal;
    lage.dy = e->yReal - a->yReal;
    lage.phi = std::atan2(lage.dy, lage.dx);
    lage.L = std::sqrt(lage.dx * lage.dx + lage.dy * lage.dy);
    return lage;
}

void BerechneStablasten(TStab& stab)
{
    const std::optional<TStabLage> l = Stablage(stab);
    if (!l) return;
    const TStabLage& lage = *l;
    stab.phiA[1] = stab.phiA[2] = stab.phiE[1] = stab.phiE[2] = lage.phi;
    stab.LGes = lage.L;
    for (auto& l : stab.Last1F) BerechneStablastPunkte(*l, lage);
}

} // namespace rahmex
