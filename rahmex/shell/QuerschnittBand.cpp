/*
 * Computes how far the edges of a section lie from the bar axis, and draws a bar as a filled band
 * between those edges. QuerschnittRaender turns the stored values of a section into six distances
 * in metres. ZeichneQuerschnittBand takes them for the start and the end section, divides them by
 * the scale from QuerschnittsMassstab and lays them off across the axis in pixels. Colours and the
 * choice of layers follow the start section; the end section supplies only its distances.
 */
#include <cmath>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/QuerschnittGrafik.h"
#include "rahmex/shell/Strichlinie.h"

namespace rahmex {

namespace {

using platform::Punkt;
using platform::RGB;

namespace Form = QSForm;
inline constexpr platform::Farbe Silber = RGB(192, 192, 192);
inline constexpr platform::Farbe Marineblau = RGB(0, 0, 128);

// Upper and lower edge of a T-beam of slab b × h and web w × k, from the centroid.
void Plattenbalken(double b, double h, double w, double k, TQuerschnittRaender& r)
{
    // Twice the first moment over twice the area: flanges b − w wide and h deep plus a web over
    // the full depth h + k. With b = 3 and h = w = k = 1, n is 8 and z is (2 + 4) / 8 = 0.75, so
    // Oben is 0.75 and Unten 1.25.
    const double n = 2.0 * (b * h + w * k);
    const double z = n != 0.0 ? (h * (b - w) * h + w * (h + k) * (h + k)) / n : 0.0;
    r.Oben = z;
    r.Unten = h + k - z;
    // The inner band marks the narrower rectangle: the slab when the web is at least as wide, else
    // the web. In the example above the inner edges are −0.25 and 1.25, whose sum is the web depth
    // 1.
    if (w >= b) {
        r.InnenOben = r.Oben;
        r.InnenUnten = r.Unten - k;
    } else {
        r.InnenOben = r.Oben - h;
        r.InnenUnten = r.Unten;
    }
}

bool IstBeton(const TQuerschnitt& q)
{
    const sektra2::TMaterial* m = BaustoffListe.Zeiger(q.MaterialBeton);
    return !m || m->Beton;
}

platform::Farbe Bandfarbe(const TQuerschnitt& q)
{
    switch (q.Typ) {
    case QSTyp::Linear: return RGB(153, 170, 255);
    case QSTyp::Stahlbeton: return IstBeton(q) ? RGB(187, 187, 187) : RGB(192, 208, 255);
    case QSTyp::Sektra2Datei: return RGB(187, 204, 187);
    case QSTyp::Bemessung: return RGB(204, 204, 221);
    case QSTyp::SchleuderbetonTemp: return RGB(221, 187, 187);
    case QSTyp::Schleuderbeton: return RGB(221, 204, 170);
    default: return Silber;
    }
}

platform::Farbe Innenfarbe(const TQuerschnitt& q, platform::Farbe band)
{
    switch (q.Typ) {
    case QSTyp::Linear: return RGB(170, 204, 255);
    case QSTyp::Stahlbeton: return IstBeton(q) ? RGB(221, 221, 221) : RGB(208, 224, 255);
    case QSTyp::Bemessung: return RGB(221, 221, 255);
    case QSTyp::SchleuderbetonTemp: return RGB(255, 220, 220);
    case QSTyp::Schleuderbeton: return RGB(255, 237, 203);
    default: return band;
    }
}

} // namespace

int QuerschnittsForm(const TQuerschnitt& q)
{
    // Checked before the cast, since converting NaN or a double beyond the range of int is
    // undefined. The fraction is cut off, so 1.9 counts as 1.
    const double f = q.ExtraVar[QSForm::Slot];
    return std::isfinite(f) && std::abs(f) < 1e6 ? static_cast<int>(f) : -1;
}

double QuerschnittsMassstab(const TZeichenkontext& kontext)
{
    const int prozent = IntEinstellungen[EinstPos::QuerschnittsbildGroesse];
    // At 0.01 m per pixel and 200 per cent m is 0.005, so a depth of 0.6 m takes 120 pixels. A
    // setting of 0 gives no finite quotient and ends as 0, which the drawing methods test before
    // they divide by m.
    const double m = kontext.Ansicht().MeterProPixelX * 100.0 / prozent;
    return prozent > 0 && m > 0.0 && std::isfinite(m) ? m : 0.0;
}

TQuerschnittRaender QuerschnittRaender(const TQuerschnitt& q)
{
    TQuerschnittRaender r;
    const auto& E = q.ExtraVar;
    int form = QuerschnittsForm(q);
    auto gleich = [&](double o, double innen) {
        r.Oben = r.Unten = o;
        r.InnenOben = r.InnenUnten = innen;
    };
    // Cleared by each branch without layers, so that an unknown type or concrete shape keeps both
    // reinforcement positions at 0.
    bool bewehrt = true;
    switch (q.Typ) {
    case QSTyp::Linear:
        bewehrt = false;
        switch (form) {
        // The depth of the rectangle with the same EI / EA, as that ratio is h² / 12: 0.03 gives h
        // = 0.6 and edges at 0.3.
        case Form::Steifigkeiten: gleich(q.EA > 0.0 ? std::sqrt(12.0 * q.EI / q.EA) / 2.0 : 0.0, 0.0); break;
        case Form::Rechteck: gleich(E[17] / 2.0, E[18] > 0.0 ? E[17] / 2.0 - E[18] : 0.0); break;
        case Form::Kreis: gleich(E[16], E[18] > 0.0 ? E[16] - E[18] : 0.0); break;
        case Form::Walzprofil: gleich(E[17] / 2.0, E[18] == std::trunc(E[18]) ? E[17] / 2.0 - E[19] : 0.0); break;
        case Form::Plattenbalken: {
            // Three rectangles stacked from the top: B1 × H1, B2 × H2, B3 × H3.
            const double g = E[17], h = E[16], l = E[18], k = E[19], p = E[21], qq = E[22];
            const double n = g * h + l * k + p * qq;
            const double z = n != 0.0 ? (g * g * h / 2.0 + l * k * (g + k / 2.0) + p * qq * (g + k + qq / 2.0)) / n : 0.0;
            r.Oben = z;
            r.Unten = g + k + qq - z;
            r.InnenOben = r.Oben - g;
            r.InnenUnten = r.Unten - qq;
            break;
        }
        case Form::Querschnittswerte:
            r.Oben = E[21] != 0.0 ? E[18] / E[21] : 0.0;
            r.Unten = E[22] != 0.0 ? E[18] / E[22] : 0.0;
            break;
        default: break;
        }
        break;
    case QSTyp::Stahlbeton:
        // Without a shape code a rectangle, as the picture pass stores it and the section is built.
        if (form == Form::Steifigkeiten) form = Form::Rechteck;
        if (form == Form::Rechteck) gleich(q.Hoehe / 2.0, E[19] / 2.0);
        else if (form == Form::Kreis) gleich(q.Breite, E[18]);
        else if (form == Form::Plattenbalken) Plattenbalken(q.Breite, q.Hoehe, E[18], E[19], r);
        else bewehrt = false;
        break;
    case QSTyp::Sektra2Datei:
        r.Oben = E[17];
        r.Unten = E[19];
        break;
    case QSTyp::Bemessung:
        if (form == Form::Rechteck) gleich(E[17] / 2.0, E[19] / 2.0);
        else if (form == Form::Kreis) gleich(E[16], E[18]);
        else if (form == Form::Plattenbalken) Plattenbalken(E[16], E[17], E[18], E[19], r);
        else bewehrt = false;
        break;
    case QSTyp::SchleuderbetonTemp: gleich(q.Hoehe / 2.0, E[16] / 2.0); bewehrt = false; break;
    // Breite and Hoehe are outer and inner diameter here, while the circle of Stahlbeton holds its
    // radius in Breite.
    case QSTyp::Schleuderbeton: gleich(q.Breite / 2.0, q.Hoehe / 2.0); bewehrt = false; break;
    default: bewehrt = false; break;
    }
    if (bewehrt) {
        r.BewehrungOben = r.Oben - q.d2;
        r.BewehrungUnten = r.Unten - q.d1;
        // A ring of bars lies at one distance from the outer edge.
        if ((q.Typ == QSTyp::Stahlbeton || q.Typ == QSTyp::Bemessung) && form == Form::Kreis)
            r.BewehrungOben = r.BewehrungUnten;
    }
    return r;
}

void ZeichneQuerschnittBand(platform::Canvas& c, int stabNr, const TZeichenkontext& kontext)
{
    TStab* s = StabListe.Zeiger(stabNr);
    if (!s) return;
    const TKnoten* a = KnotenListe.Zeiger(s->KnA);
    const TKnoten* e = KnotenListe.Zeiger(s->KnE);
    const TQuerschnitt* qa = QSListe.Zeiger(s->QNrA);
    const TQuerschnitt* qe = QSListe.Zeiger(s->QNrE);
    if (!a || !e || !qa || !qe) return;
    const double L = std::hypot(e->xReal - a->xReal, e->yReal - a->yReal);
    // Stored even when the length or the scale then stops the drawing.
    s->LGes = L;
    const double m = QuerschnittsMassstab(kontext);
    if (!(L > 0.0) || m == 0.0) return;

    // Unit vector across the bar, away from the fibre side (upwards for a bar from left to right).
    const double nx = (a->yReal - e->yReal) / L, ny = (a->xReal - e->xReal) / L;
    // z counts positive away from the fibre side, so lower edges are passed negated.
    auto punkt = [&](const TKnoten& k, double z) {
        const Punkt p = kontext.Pixel(k);
        return Punkt{platform::TruncPix(p.x + z / m * nx + 0.5), platform::TruncPix(p.y + z / m * ny + 0.5)};
    };
    const TQuerschnittRaender ra = QuerschnittRaender(*qa), re = QuerschnittRaender(*qe);

    platform::SetzeStiftFarbe(c, platform::clBlack, 1);
    const platform::Farbe band = Bandfarbe(*qa);
    c.SetzeBuerste({band, platform::BuersteStil::Solid});
    // The corners run round the band, down the start section and up the end section; in another
    // order the outline would cross itself.
    c.Polygon({punkt(*a, ra.Oben), punkt(*a, -ra.Unten), punkt(*e, -re.Unten), punkt(*e, re.Oben)});
    // The sum is tested because InnenOben alone is negative for a T-beam whose centroid lies
    // within the slab.
    if (ra.InnenOben + ra.InnenUnten > 0.0) {
        c.SetzeBuerste({Innenfarbe(*qa, band), platform::BuersteStil::Solid});
        c.Polygon({punkt(*a, ra.InnenOben), punkt(*a, -ra.InnenUnten), punkt(*e, -re.InnenUnten),
                   punkt(*e, re.InnenOben)});
    }

    platform::SetzeStiftFarbe(c, Marineblau, 2);
    auto lage = [&](double zA, double zE, bool gestrichelt) {
        const Punkt p = punkt(*a, zA), q = punkt(*e, zE);
        if (gestrichelt) ZeichneStrichlinie(c, p.x, p.y, q.x, q.y);
        else c.Linie(p.x, p.y, q.x, q.y);
    };
    const bool typ2 = qa->Typ == QSTyp::Stahlbeton, typ4 = qa->Typ == QSTyp::Bemessung;
    if (typ2 || typ4) {
        // A Stahlbeton circle gets this line even without As2, and Bemessung gets it in every
        // case, dashed when the design is Einseitig.
        if ((typ2 && qa->As2 > 0) || typ4 || QuerschnittsForm(*qa) == Form::Kreis)
            lage(ra.BewehrungOben, re.BewehrungOben, typ4 && qa->TypR == Bewehrungsart::Einseitig);
        if ((typ2 && qa->As1 > 0) || typ4) lage(-ra.BewehrungUnten, -re.BewehrungUnten, false);
    } else if (qa->Typ == QSTyp::Sektra2Datei) {
        if (qa->d1 != 0.0) lage(-ra.BewehrungUnten, -re.BewehrungUnten, false);
        if (qa->d2 != 0.0) lage(ra.BewehrungOben, re.BewehrungOben, false);
    }
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
}

} // namespace rahmex
