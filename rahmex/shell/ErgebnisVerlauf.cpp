#include "rahmex/shell/ErgebnisVerlauf.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Beschriftungswinkel.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Diagrammfilter.h"
#include "rahmex/shell/Wertmarken.h"
#include "rahmex/shell/ZeichneKnoten.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "rahmex/shell/Strichlinie.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

using platform::Punkt;
using platform::RoundPix;
namespace G = Ergebnisgroesse;

inline constexpr platform::Farbe Hellgrau = platform::RGB(232, 232, 232);

// The bar's axis on the screen and the direction of its ordinates.
struct TAchse {
    Punkt A, E;
    double px = 0.0, py = 0.0; // pixels per metre along the bar
    double dx = 0.0, dy = 0.0; // unit ordinate direction: the bar turned 90° clockwise on the screen
    double L = 0.0;
    double theta0 = 0.0;       // label angle

    Punkt Achse(double x) const { return {A.x + RoundPix(px * x), A.y + RoundPix(py * x)}; }
    Punkt Ordinate(double x, double o) const { return {A.x + RoundPix(px * x + dx * o), A.y + RoundPix(py * x + dy * o)}; }
    Punkt AnA(double o) const { return {A.x + RoundPix(dx * o), A.y + RoundPix(dy * o)}; }
    Punkt AnE(double o) const { return {E.x + RoundPix(dx * o), E.y + RoundPix(dy * o)}; }
};

std::optional<TAchse> Achse(const TStab& s, const TZeichenkontext& kontext)
{
    const TKnoten* a = KnotenListe.Zeiger(s.KnA);
    const TKnoten* e = KnotenListe.Zeiger(s.KnE);
    if (!a || !e || !(s.LGes > 0.0) || !std::isfinite(s.LGes)) return std::nullopt;
    TAchse r;
    r.A = kontext.Pixel(*a);
    r.E = kontext.Pixel(*e);
    r.L = s.LGes;
    r.px = (r.E.x - r.A.x) / s.LGes;
    r.py = (r.E.y - r.A.y) / s.LGes;
    const double phi = std::atan2(e->yReal - a->yReal, e->xReal - a->xReal);
    r.dx = std::sin(phi);
    r.dy = std::cos(phi);
    r.theta0 = Querwinkel(phi);
    return r;
}

bool Reicht(const DArray& a, int n) { return a.size() >= static_cast<std::size_t>(n); }

enum class Marke { Anfang, Ende, Extrem };

// A label at a joint: its node, and the unit direction in which it may move off the node's
// number (away from the bar's axis along the ordinate).
struct TGelenkmarke {
    int knoten;
    double rx, ry;
};

inline constexpr int Ausweichweg = 400; // pixels a joint label moves at most

// The label's point moved along the marke's direction by the fewest pixels that keep its text
// off the number of the marke's node; unmoved when it is clear or the numbers are off. Without
// a direction (an ordinate of 0) it moves to the side that needs the shorter way.
Punkt FreiVonKnotennummer(platform::Canvas& c, const TZeichenkontext& kontext, Punkt p, double winkel,
                          const std::string& text, int v, int h, const TGelenkmarke& g)
{
    const std::optional<TTextRahmen> nummer = KnotennummerRahmen(c, g.knoten, kontext);
    if (!nummer) return p;
    const TTextRahmen r = WertTextRahmen(c, p.x, p.y, winkel, text, v, h, kontext.Wertschrift());
    if (!r.Schneidet(*nummer)) return p;
    const bool beide = g.rx == 0.0 && g.ry == 0.0;
    const double rx = beide ? std::sin(winkel) : g.rx, ry = beide ? std::cos(winkel) : g.ry;
    for (int t = 1; t <= Ausweichweg; ++t)
        for (const int seite : {1, -1}) {
            if (seite < 0 && !beide) continue;
            const int dx = RoundPix(seite * t * rx), dy = RoundPix(seite * t * ry);
            const TTextRahmen q{r.links + dx, r.oben + dy, r.rechts + dx, r.unten + dy};
            if (!q.Schneidet(*nummer)) return {p.x + dx, p.y + dy};
        }
    return p;
}

// The form of an extreme's label along its bar, readable, centred on its point and on the side
// its ordinate points to: where the label across the bar finds no room beyond the diagram (the
// next bar lies nearer than the label is long).
TWertform Laengsform(Punkt p, double theta0, const TAusweichrichtung& richtung)
{
    double winkel = theta0 - std::numbers::pi / 2;
    if (winkel > HalbPiZehn) winkel -= std::numbers::pi;
    if (winkel <= -HalbPiZehn) winkel += std::numbers::pi;
    // The text's downward direction on the screen, against the way off the axis.
    const bool darunter = std::sin(winkel) * richtung.wx + std::cos(winkel) * richtung.wy >= 0.0;
    return {p, winkel, darunter ? 1 : -1, 0};
}

// The form of an end's label along its bar, beyond its point, running from it into the span:
// where the label across the bar lies on the axis of the bar beyond the joint. Turned over (v
// negated) it stands on the axis side of its point.
TWertform Endform(Punkt p, double theta0, const TAusweichrichtung& richtung)
{
    TWertform f = Laengsform(p, theta0, richtung);
    const bool vorwaerts = std::cos(f.winkel) * richtung.qx - std::sin(f.winkel) * richtung.qy >= 0.0;
    f.h = vorwaerts ? -1 : 1;
    return f;
}

// A label whose codes follow the sign of v and the reading direction (a flipped text never
// stands upside down); `mitte` puts an end label on the line (joint of collinear bars). A label
// at a joint keeps off the node's number. In a drawing of the whole model the label of bar stabNr
// waits for the lines and moves as `richtung` allows; it labels the bars `auch` as well (which
// have the same value at its joint).
void Beschrifte(platform::Canvas& c, const TZeichenkontext& kontext, int stabNr, Punkt p, double theta0, double v, double wert, Marke m, bool mitte,
                const std::optional<TGelenkmarke>& gelenk, const TAusweichrichtung& richtung,
                const std::vector<int>& auch = {}, std::vector<Punkt> bezug = {})
{
    const bool gedreht = v < 0 ? !(theta0 >= -HalbPiZehn && theta0 <= HalbPiZehn)
                               : !(theta0 > -HalbPiZehn && theta0 < HalbPiZehn);
    const int f = gedreht ? -1 : 1;
    const int h = (v < 0 ? -1 : 1) * f;
    int vc = m == Marke::Anfang ? f : m == Marke::Ende ? -f : 0;
    if (mitte) vc = 0;
    const double winkel = gedreht ? theta0 + std::numbers::pi : theta0;
    if (!MarkenGesucht(kontext)) return;
    const std::string text = Werttext(wert);
    if (TWertmarken* w = kontext.marken) {
        TWertmarke marke = GedrehteWertmarke(c, p, winkel, text, vc, h, richtung, std::abs(wert));
        marke.stab = stabNr;
        marke.feldwert = m == Marke::Extrem;
        marke.bezug = std::move(bezug);
        marke.eigner.push_back(stabNr);
        marke.eigner.insert(marke.eigner.end(), auch.begin(), auch.end());
        if (m == Marke::Extrem && !richtung.beide) marke.formen.push_back(Laengsform(p, theta0, richtung));
        if (m != Marke::Extrem && !mitte && !richtung.beide) {
            // Along the bar beyond the ordinate's end, else on its axis side.
            TWertform f = Endform(p, theta0, richtung);
            marke.formen.push_back(f);
            f.v = -f.v;
            marke.formen.push_back(f);
        }
        w->Sammle(std::move(marke));
        return;
    }
    if (gelenk) p = FreiVonKnotennummer(c, kontext, p, winkel, text, vc, h, *gelenk);
    WertTextGedreht(c, p.x, p.y, winkel, text, vc, h, kontext.Wertschrift());
}

// A label moves along its ordinate, away from the axis (either way for 0), and along the bar:
// at an extreme either way, at a bar end into its span.
TAusweichrichtung Markenweg(const TAchse& a, double o, int laengs)
{
    const double s = o > 0 ? 1.0 : o < 0 ? -1.0 : 0.0;
    TAusweichrichtung r{s == 0.0 ? a.dx : s * a.dx, s == 0.0 ? a.dy : s * a.dy, s == 0.0};
    const double l = std::hypot(a.px, a.py);
    if (l > 0.0) {
        r.qx = (laengs < 0 ? -1.0 : 1.0) * a.px / l;
        r.qy = (laengs < 0 ? -1.0 : 1.0) * a.py / l;
        r.querBeide = laengs == 0;
    }
    return r;
}
TAusweichrichtung Ordinatenweg(const TAchse& a, double o) { return Markenweg(a, o, 0); }
TAusweichrichtung Gelenkweg(const TAchse& a, double o, bool amAnfang) { return Markenweg(a, o, amAnfang ? 1 : -1); }

// The joint marke of a bar end whose ordinate is o pixels.
TGelenkmarke Gelenk(const TAchse& a, int knoten, double o)
{
    const double s = o > 0 ? 1.0 : o < 0 ? -1.0 : 0.0;
    return {knoten, s * a.dx, s * a.dy};
}

// How far into the span the points lie that an end value describes, pixels along the axis: the
// end of its diagram off the joint, where the axes of the bars meeting there pass through its
// ordinate's end, every 2 pixels from 8 to 16.
inline constexpr double Endeinzug[] = {8.0, 10.0, 12.0, 14.0, 16.0};

// The points an end value of ordinate o describes away from its own place: its ordinate's end
// moved each Endeinzug pixels along the axis into the span (at most half the bar).
std::vector<Punkt> Innenpunkte(const TAchse& a, double o, bool amAnfang)
{
    const double l = std::hypot(a.px, a.py);
    std::vector<Punkt> p;
    for (const double einzug : Endeinzug) {
        const double t = l > 0.0 ? std::min(einzug / l, a.L / 2) : 0.0;
        p.push_back(a.Ordinate(amAnfang ? t : a.L - t, o));
    }
    return p;
}

// Draws the points as polylines, one per run of segments of one colour (segment j runs from
// p[j] to p[j + 1]).
void Farbzug(platform::Canvas& c, const std::vector<Punkt>& p, const std::vector<platform::Farbe>& farbe, int breite)
{
    std::size_t j = 0;
    while (j < farbe.size()) {
        std::size_t k = j;
        while (k + 1 < farbe.size() && farbe[k + 1] == farbe[j]) ++k;
        platform::SetzeStiftFarbe(c, farbe[j], breite);
        c.Polylinie(std::vector<Punkt>(p.begin() + static_cast<std::ptrdiff_t>(j),
                                       p.begin() + static_cast<std::ptrdiff_t>(k) + 2));
        j = k + 1;
    }
}

// Pen of the bar's diagram: red for a selected bar unless only selected bars show results.
platform::Farbe Grundfarbe(const TStab& s)
{
    const bool nurAusgewaehlte = IntEinstellungen[EinstPos::NurAusgewaehlteStaebe] == 1;
    return s.Selected && !nurAusgewaehlte ? platform::clRed : Zeichenparameter.DiagrammFarbe1;
}

// Inactive truss bar: a light-grey dashed line along the bar.
void Inaktiv(platform::Canvas& c, const TAchse& a, platform::Farbe grund)
{
    platform::SetzeStiftFarbe(c, grund == Zeichenparameter.DiagrammFarbe1 ? Hellgrau : grund, 3);
    ZeichneStrichlinie(c, a.A.x, a.A.y, a.E.x, a.E.y);
}

// The value the bar's neighbour has at the joint (its last value for the start neighbour,
// its first for the end neighbour), if it has one.
std::optional<double> Nachbarwert(int nachbar, int groesse, bool letzter)
{
    const TErgVektor* e = ErgVektorListe.Zeiger(nachbar);
    if (!e || e->Anzahl < 1) return std::nullopt;
    const DArray* f = Ergebnisfeld(*e, groesse);
    if (!f || !Reicht(*f, e->Anzahl)) return std::nullopt;
    return (*f)[letzter ? static_cast<std::size_t>(e->Anzahl - 1) : 0];
}

// The bending moment at an end of bar i carries over to the other bars joined there, also at an
// angle: the value is written once, by the first bar that shows it (a bar ending at the joint
// before one starting there, then by number). True when such a bar precedes bar i. The labels
// `marken` of a drawing of the whole model know the bars at the joint.
bool EckwertVorher(TWertmarken* marken, int stabNr, const TStab& s, int knoten, double wert)
{
    if (ErgebnisAnzeige != G::Biegemoment || s.KnA == s.KnE) return false;
    const bool endet = s.KnE == knoten;
    auto vorher = [&](int j) {
        const TStab& t = StabListe[j];
        if (j == stabNr || t.KnA == t.KnE || (t.KnA != knoten && t.KnE != knoten)) return false;
        const bool tEndet = t.KnE == knoten;
        if (!(tEndet && !endet) && !(tEndet == endet && j < stabNr)) return false;
        if (!(t.LGes > 0.0) || !DiagrammGezeigt(j, t)) return false;
        const std::optional<double> w = Nachbarwert(j, G::Biegemoment, tEndet);
        return w && WerteTextGleich(*w, wert);
    };
    // In a drawing of the whole model the bars at the joint are known, else all are asked.
    if (marken) {
        const std::span<const int> staebe = marken->StaebeAm(knoten);
        return std::any_of(staebe.begin(), staebe.end(), vorher);
    }
    for (int j = 0; j < StabListe.Count(); ++j)
        if (vorher(j)) return true;
    return false;
}

// The other bars at the node whose diagram shows the value there as well: a label at the joint
// labels them too (in a drawing of the whole model, whose labels are `marken`; none else).
std::vector<int> GleicheAmKnoten(TWertmarken* marken, int stabNr, int knoten, int groesse, double wert)
{
    std::vector<int> r;
    if (!marken) return r;
    for (const int j : marken->StaebeAm(knoten)) {
        if (j == stabNr) continue;
        const TStab& t = StabListe[j];
        if (t.KnA == t.KnE || !(t.LGes > 0.0) || !DiagrammGezeigt(j, t)) continue;
        const std::optional<double> w = Nachbarwert(j, groesse, t.KnE == knoten);
        if (w && WerteTextGleich(*w, wert)) r.push_back(j);
    }
    return r;
}

} // namespace

std::string Werttext(double wert) { return " " + ZahlZuText(IntEinstellungen[EinstPos::Nachkommastellen], 1, wert); }

bool WerteTextGleich(double a, double b)
{
    const int d = IntEinstellungen[EinstPos::Nachkommastellen];
    // Texts of d decimals that stand for the same number lie less than a unit of the last
    // decimal apart; values farther apart (of fixed-point size) need not be written out.
    static constexpr double einheit[] = {1E0, 1E-1, 1E-2,  1E-3,  1E-4,  1E-5,  1E-6,  1E-7,
                                         1E-8, 1E-9, 1E-10, 1E-11, 1E-12, 1E-13, 1E-14, 1E-15};
    if (std::fabs(a) < 1E9 && std::fabs(b) < 1E9 && d >= 0 && d <= 15 && std::fabs(a - b) > 1.5 * einheit[d])
        return false;
    return ZahlZuText(d, 1, a) == ZahlZuText(d, 1, b);
}

bool IstLokalesExtremum(double vorher, double wert, double nachher)
{
    return (vorher < wert && nachher <= wert) || (vorher > wert && nachher >= wert);
}

const DArray* Ergebnisfeld(const TErgVektor& e, int groesse)
{
    switch (groesse) {
    case G::Querkraft: return &e.Qz;
    case G::Normalkraft: return &e.Nx;
    case G::Dehnung: return &e.E0;
    case G::Dehnsteifigkeit: return &e.EA;
    case G::Biegemoment: return &e.My;
    case G::Kruemmung: return &e.kz;
    case G::Biegesteifigkeit: return &e.EI;
    case G::Ausnutzung: return &e.RG;
    case G::Schubsteifigkeit: return &e.GA;
    case G::Bettung: return &e.EB;
    case G::Bewehrung: return &e.Astot;
    default: return nullptr;
    }
}

void ZeichneErgebnisVerlauf(platform::Canvas& c, const DArray& x, const DArray& w, const DArray& rg, double massstab,
                            int n, int stabNr, int groesse, const TZeichenkontext& kontext)
{
    const TStab* s = StabListe.Zeiger(stabNr);
    if (!s || n < 1 || !Reicht(x, n) || !Reicht(w, n)) return;
    if (groesse == G::Bewehrung && !Reicht(rg, n)) return;
    if (groesse == G::Schubsteifigkeit && w[0] == 0.0) return;
    const std::optional<TAchse> a = Achse(*s, kontext);
    if (!a) return;
    const std::size_t N = static_cast<std::size_t>(n);
    const int breite = Zeichenparameter.DiagrammStrichstaerke;
    const platform::Farbe grund = Grundfarbe(*s);
    if (s->StabTyp > StabArt::Normal &&
        (groesse == G::Normalkraft || groesse == G::Dehnung || groesse == G::Dehnsteifigkeit) && w[0] == 0.0) {
        Inaktiv(c, *a, grund);
        return;
    }

    // Utilisation above 1 (for the reinforcement: of its point) turns segments and labels red.
    auto ueber = [&](std::size_t i) {
        if (groesse == G::Ausnutzung) return w[i] > 1.0;
        if (groesse == G::Bewehrung) return rg[i] > 1.0;
        return false;
    };

    std::vector<Punkt> p{a->A};
    std::vector<platform::Farbe> farbe;
    for (std::size_t i = 0; i < N; ++i) {
        p.push_back(a->Ordinate(x[i], massstab * w[i]));
        farbe.push_back(ueber(i) || (i > 0 && ueber(i - 1)) ? platform::clRed : grund);
    }
    p.push_back(a->E);
    farbe.push_back(farbe.back());
    Farbzug(c, p, farbe, breite);

    if (IntEinstellungen[EinstPos::ErgebnisBeschriftung] != 1) return;
    auto wert = [&](std::size_t i) { return groesse == G::Bewehrung ? std::abs(w[i]) : w[i]; };
    auto stift = [&](bool rot) { platform::SetzeStiftFarbe(c, rot ? platform::clRed : grund, breite); };

    // The end values are labels only: a drawing measured without labels asks nothing of them.
    if (!ErgebnisOptionen.NurExtrema && MarkenGesucht(kontext)) {
        const std::optional<double> vorne = s->NachbA >= 0 ? Nachbarwert(s->NachbA, groesse, true) : std::nullopt;
        if (!(vorne && WerteTextGleich(w[0], *vorne)) && !EckwertVorher(kontext.marken, stabNr, *s, s->KnA, w[0])) {
            stift(ueber(0));
            Beschrifte(c, kontext, stabNr, a->AnA(massstab * w[0]), a->theta0, w[0], wert(0), Marke::Anfang, false,
                       Gelenk(*a, s->KnA, massstab * w[0]), Gelenkweg(*a, massstab * w[0], true),
                       GleicheAmKnoten(kontext.marken, stabNr, s->KnA, groesse, w[0]), Innenpunkte(*a, massstab * w[0], true));
        }
        const std::optional<double> hinten = s->NachbE >= 0 ? Nachbarwert(s->NachbE, groesse, false) : std::nullopt;
        if (!EckwertVorher(kontext.marken, stabNr, *s, s->KnE, w[N - 1])) {
            stift(ueber(N - 1));
            Beschrifte(c, kontext, stabNr, a->AnE(massstab * w[N - 1]), a->theta0, w[N - 1], wert(N - 1), Marke::Ende,
                       hinten && WerteTextGleich(w[N - 1], *hinten), Gelenk(*a, s->KnE, massstab * w[N - 1]),
                       Gelenkweg(*a, massstab * w[N - 1], false), GleicheAmKnoten(kontext.marken, stabNr, s->KnE, groesse, w[N - 1]),
                       Innenpunkte(*a, massstab * w[N - 1], false));
        }
    }
    for (std::size_t i = 1; i + 1 < N; ++i) {
        if (!IstLokalesExtremum(w[i - 1], w[i], w[i + 1])) continue;
        stift(ueber(i) || (groesse == G::Ausnutzung && ueber(i - 1)));
        const Punkt q = a->Ordinate(x[i], massstab * w[i]);
        const Punkt b = a->Achse(x[i]);
        c.Linie(b.x, b.y, q.x, q.y);
        // The end labels already stand: an extreme that reads as an end's value is not written
        // again (the last points of a bar repeat its end where a load ends with the bar, and a
        // constant quantity has extremes of rounding noise), and one at an end only where it
        // differs clearly from that end's value.
        if (!ErgebnisOptionen.NurExtrema && MarkenGesucht(kontext)) {
            if (WerteTextGleich(w[i], w[0]) || WerteTextGleich(w[i], w[N - 1])) continue;
            const bool amAnfang = x[i] <= 0.005 * a->L, amEnde = amAnfang || x[i] >= 0.995 * a->L;
            const double ende = amAnfang ? w[0] : w[N - 1];
            if (amEnde && ende != 0.0 && !(std::abs(w[i] / ende - 1.0) > 0.1)) continue;
        }
        Beschrifte(c, kontext, stabNr, q, a->theta0, w[i], wert(i), Marke::Extrem, false, std::nullopt,
                   Ordinatenweg(*a, massstab * w[i]));
    }
}

void ZeichneRandwertVerlauf(platform::Canvas& c, const DArray& x, const DArray& w, double massstab, int n,
                            int stabNr, int seite, const TZeichenkontext& kontext)
{
    const TStab* s = StabListe.Zeiger(stabNr);
    if (!s || n < 1 || !Reicht(x, n) || !Reicht(w, n)) return;
    const std::optional<TAchse> a = Achse(*s, kontext);
    if (!a) return;
    const std::size_t N = static_cast<std::size_t>(n);
    const TZeichenparameter& z = Zeichenparameter;
    const int breite = z.DiagrammStrichstaerke;
    const platform::Farbe grund = Grundfarbe(*s);
    const bool rot = s->Selected && IntEinstellungen[EinstPos::NurAusgewaehlteStaebe] != 1;
    if (s->StabTyp > StabArt::Normal &&
        (ErgebnisAnzeige == G::Randdehnung || ErgebnisAnzeige == G::Stahlspannung) && w[0] == 0.0) {
        Inaktiv(c, *a, grund);
        return;
    }

    // Lower-edge values on the positive side, upper-edge values on the other, both by magnitude.
    const double seitig = seite == 0 ? 1.0 : -1.0;
    auto ordinate = [&](std::size_t i) { return seitig * std::abs(w[i]) * massstab; };
    std::vector<Punkt> p{a->A};
    std::vector<platform::Farbe> farbe;
    for (std::size_t i = 0; i < N; ++i) {
        p.push_back(a->Ordinate(x[i], ordinate(i)));
        platform::Farbe f = w[i] < 0 ? z.DiagrammFarbe2 : z.DiagrammFarbe1;
        if (i > 0 && std::abs(w[i]) < std::abs(w[i - 1])) {
            if (w[i - 1] < 0) f = z.DiagrammFarbe2;
            if (w[i - 1] > 0) f = z.DiagrammFarbe1;
        }
        farbe.push_back(rot ? platform::clRed : f);
    }
    p.push_back(a->E);
    farbe.push_back(farbe.back());
    Farbzug(c, p, farbe, breite);

    if (IntEinstellungen[EinstPos::ErgebnisBeschriftung] != 1) return;
    // Label colour by the sign of the value; orientation by the side the point was drawn on.
    auto stift = [&](std::size_t i) {
        platform::SetzeStiftFarbe(c, rot ? platform::clRed : w[i] < 0 ? z.DiagrammFarbe2 : z.DiagrammFarbe1, breite);
    };
    auto richtung = [&](std::size_t i) {
        const bool gegen = (seite == 1 && w[i] > 0) || (seite == 0 && w[i] < 0);
        return gegen ? -w[i] : w[i];
    };
    stift(0);
    Beschrifte(c, kontext, stabNr, a->AnA(ordinate(0)), a->theta0, richtung(0), w[0], Marke::Anfang, false,
               Gelenk(*a, s->KnA, ordinate(0)), Gelenkweg(*a, ordinate(0), true));
    stift(N - 1);
    Beschrifte(c, kontext, stabNr, a->AnE(ordinate(N - 1)), a->theta0, richtung(N - 1), w[N - 1], Marke::Ende, false,
               Gelenk(*a, s->KnE, ordinate(N - 1)), Gelenkweg(*a, ordinate(N - 1), false));
    for (std::size_t i = 1; i + 1 < N; ++i) {
        if (!IstLokalesExtremum(w[i - 1], w[i], w[i + 1])) continue;
        stift(i);
        const Punkt q = a->Ordinate(x[i], ordinate(i));
        const Punkt b = a->Achse(x[i]);
        c.Linie(b.x, b.y, q.x, q.y);
        if (x[i] > 0.005 * a->L && x[i] < 0.995 * a->L)
            Beschrifte(c, kontext, stabNr, q, a->theta0, richtung(i), w[i], Marke::Extrem, false, std::nullopt,
                       Ordinatenweg(*a, ordinate(i)));
    }
}

} // namespace rahmex
