/*
 * Draws the overlays of the section picture: load arrows, compression zones, strain lines,
 * material list, safety line and a notice. The input is global state: the point, polygon and
 * material lists, the result values and the view, whose PixelY and PixelZ turn section coordinates
 * into pixels. Strain labels and the safety line ask the shared Beschriftungen plan for a free
 * place, so the order of drawing decides which one gives way. Functions that change the font set
 * it back to black and not bold at their end.
 */
#include "sektra2/editor/Ueberlagerungen.h"

#include "platform/core/Pixel.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Beschriftungsplan.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Lastbezug.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

namespace sektra2 {

using platform::Buerste;
using platform::BuersteStil;
using platform::Canvas;
using platform::Farbe;
using platform::Punkt;

namespace {

void Stift(Canvas& c, Farbe f, int breite = 1)
{
    c.SetzeStift(platform::Stift{f, breite, platform::StiftStil::Solid, platform::StiftModus::Copy});
}

void Pinsel(Canvas& c, Farbe f, BuersteStil stil = BuersteStil::Solid) { c.SetzeBuerste(Buerste{f, stil}); }

// Size 0 keeps the current size.
void Schrift(Canvas& c, Farbe f, bool fett, int groesse = 0)
{
    platform::Schrift s = c.AktSchrift();
    s.farbe = f;
    s.fett = fett;
    if (groesse > 0) s.groesse = groesse;
    c.SetzeSchrift(s);
}

// Changes only the colour; weight and size stay as the last Schrift call left them.
void Text(Canvas& c, int x, int y, const std::string& t, Farbe f)
{
    platform::Schrift s = c.AktSchrift();
    s.farbe = f;
    c.SetzeSchrift(s);
    c.Text(x, y, t);
}

std::string Zahl(double v) { return ZahlZuTextSprache(4, 1, v); }
// Judged by the formatted text and not by the raw number, so a value that would be printed as zero
// gets no arrow or label.
bool Vorhanden(double v) { return TextZuZahl(ZahlZuText(4, 0, v)) != 0.0; }
// Changes the variable itself, here often a global, so that later divisions by it are defined.
void NichtNull(double& v)
{
    if (v == 0.0) v = 1e-12;
}

void Marke(Canvas& c, int x, int y, Farbe f, const std::string& text)
{
    Stift(c, f);
    // The clear brush keeps the ring from covering the section beneath.
    Pinsel(c, platform::clWhite, BuersteStil::Clear);
    c.Linie(x - 10, y, x + 10, y);
    c.Linie(x, y - 10, x, y + 10);
    c.Ellipse(x - 5, y - 5, x + 6, y + 6);
    Text(c, x + 5, y + 5, text, f);
}

// The strain is a plane over the section: with e[1] = −1, e[2] = 0 and e[3] = 2 it is 0 at z =
// 0.5. Negative values are compression, as ZeichneDruckzone uses them.
double Dehnung(double y, double z)
{
    const auto& e = ErgebnisWerte[5];
    return e[1] + e[2] * y + e[3] * z;
}

void Tragfaehigkeitsbox(Canvas& c)
{
    const std::string z1 = SprachText("Die Beanspruchung kann nicht aufgenommen werden.",
                                      "External force too large, bearing capacity is reached.");
    const std::string z2 = SprachText("Die Sicherheit beträgt     gamma = ", "Resulting safety factor  gamma = ") +
                           Zahl(Sicherheitsfaktor) + " .";
    Schrift(c, platform::clBlack, true, 10);
    Pinsel(c, clWarnRosa);
    Stift(c, platform::clBlack);
    // Measured after the font is set, since the box takes its size from this text; its height
    // leaves room for two lines.
    const auto g = c.TextGroesse(z1);
    c.Rechteck(3, 3, g.cx + 11, 2 * g.cy + 14);
    c.Text(6, 6, z1);
    c.Text(6, g.cy + 10, z2);
    Schrift(c, platform::clBlack, false, 8);
}

} // namespace

void ZeichneBelastung(Canvas& c)
{
    const auto& a = Ansicht;
    if (Einstellungen[EditorPos::BetonSchwerpunkt] == 1)
        Marke(c, PixelY(a, SchwerpunktY), PixelZ(a, SchwerpunktZ), clMaroon,
              AktLast && AktLast->BzgPkt == LastBezug::Ideell ? "S, ideell" : "S");
    if (AktLast == nullptr) {
        Schrift(c, platform::clRed, true);
        c.Text(5, 5, SprachText("Belastung existiert nicht!", "Load is not defined!"));
        Schrift(c, platform::clBlack, false);
        return;
    }
    if (Einstellungen[EditorPos::LastfallAnzeigen] == 0) return;
    const TLast& l = *AktLast;
    // P holds the forces shown in purple, Q those of the result, shown in red beside them. When
    // only resultants were calculated, they take the place of the load in P.
    std::array<double, 3> P{}, Q{};
    const bool mitErgebnis = ErgebnisArt >= ErgebnisArten::Dehnungszustand && ErgebnisArt <= ErgebnisArten::Bemessung;
    if (ErgebnisArt == ErgebnisArten::Keines) P = {l.N, l.My, l.Mz};
    else if (ErgebnisArt == ErgebnisArten::Resultanten) P = {ErgebnisWerte[2][1], ErgebnisWerte[2][2], ErgebnisWerte[2][3]};
    else if (mitErgebnis) {
        P = {l.N, l.My, l.Mz};
        Q = {ErgebnisWerte[2][1], ErgebnisWerte[2][2], ErgebnisWerte[2][3]};
    }
    // The largest moment shown sets the common scale of both arrows. It cannot be 0 where it
    // divides, because an arrow is drawn only for a moment that is present.
    double f = std::max(std::fabs(P[1]), std::fabs(P[2]));
    if (mitErgebnis) f = std::max({f, std::fabs(Q[1]), std::fabs(Q[2])});

    // Local copies, so that the global reference point changes only when LastBezugspunkt reports
    // success.
    double by = BezugspunktY, bz = BezugspunktZ;
    if (LastBezugspunkt(l, by, bz)) {
        BezugspunktY = by;
        BezugspunktZ = bz;
    }
    const int X = PixelY(a, BezugspunktY), Y = PixelZ(a, BezugspunktZ);
    // Left out only when the centroid mark is already drawn at the same place.
    if (BezugspunktY != SchwerpunktY || BezugspunktZ != SchwerpunktZ || Einstellungen[EditorPos::BetonSchwerpunkt] != 1)
        Marke(c, X, Y, clPurple, SprachText("BzgPkt", "Ref.Pt."));

    Schrift(c, clPurple, true);
    const bool zeigeQ = ErgebnisAktuell && ErgebnisArt >= ErgebnisArten::Dehnungszustand;
    if (Vorhanden(P[0])) {
        // The long red text goes first and the purple one over its beginning, so that only the
        // part with the result value stays red.
        if (zeigeQ) Text(c, X + 7, Y - 19, "N = " + Zahl(P[0]) + " / " + Zahl(Q[0]), platform::clRed);
        Text(c, X + 7, Y - 19, "N = " + Zahl(P[0]), clPurple);
    }
    const int skala = Einstellungen[EditorPos::Kraftpfeil];
    Stift(c, clPurple);
    if (Vorhanden(P[1])) {
        const int s = P[1] > 0.0 ? 1 : -1;
        // Kraftpfeil is the length in pixels for the largest moment. With f = 200 and a scale of
        // 100, a moment of 50 gives 25 pixels, raised to the minimum of 30 so that the heads have
        // room.
        int len = platform::TruncPix(P[1] / f * skala);
        if (std::abs(len) < 30) len = 30 * s;
        // The arrow starts 15 pixels off the reference point; both heads point towards it, with
        // their tips at 15 and 30 pixels.
        c.Linie(X + 15 * s, Y, X + 15 * s + len, Y);
        c.Linie(X + 15 * s, Y, X + 30 * s, Y + 5);
        c.Linie(X + 15 * s, Y, X + 30 * s, Y - 5);
        c.Linie(X + 30 * s, Y, X + 45 * s, Y + 5);
        c.Linie(X + 30 * s, Y, X + 45 * s, Y - 5);
        const std::string t = Zahl(P[1]);
        // Text is drawn from its left end, so on the negative side it is moved left by about 7
        // pixels a character: five characters give −33 − 35 = −68.
        const int d = P[1] > 0.0 ? 33 : -33 - 7 * static_cast<int>(platform::Utf8Laenge(t));
        Text(c, X + 15 * s + d, Y + 1, t, clPurple);
        if (zeigeQ) Text(c, X + 15 * s + d, Y + 14, Zahl(Q[1]), platform::clRed);
    }
    if (Vorhanden(P[2])) {
        // Pixel rows count downwards, so the sign is turned and a positive moment is drawn
        // upwards.
        const int s = P[2] > 0.0 ? -1 : 1;
        int len = -platform::TruncPix(P[2] / f * skala);
        if (std::abs(len) < 30) len = 30 * s;
        Stift(c, clPurple);
        c.Linie(X, Y + 15 * s, X, Y + 15 * s + len);
        c.Linie(X, Y + 15 * s, X + 5, Y + 30 * s);
        c.Linie(X, Y + 15 * s, X - 5, Y + 30 * s);
        c.Linie(X, Y + 30 * s, X + 5, Y + 45 * s);
        c.Linie(X, Y + 30 * s, X - 5, Y + 45 * s);
        const int ty = P[2] >= 0.0 ? Y + 15 * s - 40 : Y + 15 * s + 30;
        Text(c, X + 3, ty, Zahl(P[2]), clPurple);
        if (zeigeQ) Text(c, X + 3, ty + 13, Zahl(Q[2]), platform::clRed);
    }
    Schrift(c, platform::clBlack, false);
}

void ZeichneDruckzonen(Canvas& c)
{
    for (auto& g : GruppenListe) ZeichneDruckzone(c, *g);
}

// Cuts the polygon along the neutral axis and fills the part with negative strain. NulllinieY0 and
// NulllinieZ0 are where that axis meets the y and z axes, so its equation is y + q·z = NulllinieY0
// with q = NulllinieY0 / NulllinieZ0; zeros are replaced first because of this quotient.
void ZeichneDruckzone(Canvas& c, TGruppe& g)
{
    NichtNull(NulllinieY0);
    NichtNull(NulllinieZ0);
    const TMaterial* m = BaustoffListe.Zeiger(g.MatNr);
    if (m == nullptr || m->EModul == 0.0) return;
    const double q = NulllinieY0 / NulllinieZ0;
    Stift(c, platform::clBlack);
    // The loop reads one entry past the last corner, so the polygon has to be closed before it.
    g.Schliessen();
    std::vector<Punkt> zone;
    for (int i = 1; i <= g.AnzahlEcken(); ++i) {
        const TPkt* p1 = PktListe.Zeiger(g.NrPkt[static_cast<std::size_t>(i)]);
        const TPkt* p2 = PktListe.Zeiger(g.NrPkt[static_cast<std::size_t>(i) + 1]);
        if (!p1 || !p2) continue;
        const double nenner = q * (p2->zReal - p1->zReal) + (p2->yReal - p1->yReal);
        // 0 means an edge parallel to the neutral axis, which has no crossing.
        if (nenner != 0.0) {
            // With intercepts 2 and 4, q is 0.5; on the edge from (0, 0) to (4, 0) t = 2 / 4 =
            // 0.5, so the crossing is at (2, 0).
            const double t = (NulllinieY0 - p1->yReal - q * p1->zReal) / nenner;
            if (t > 0.0 && t < 1.0)
                zone.push_back({PixelY(Ansicht, p1->yReal + t * (p2->yReal - p1->yReal)),
                                PixelZ(Ansicht, p1->zReal + t * (p2->zReal - p1->zReal))});
        }
        // Each edge adds its crossing first and then its end corner if compressed, which keeps the
        // outline in order and takes no corner twice.
        if (Dehnung(p2->yReal, p2->zReal) < 0.0) zone.push_back({p2->yPix, p2->zPix});
    }
    if (zone.size() < 3) return;
    Pinsel(c, m->Beton ? clGrey : clDruckBlau);
    c.Polygon(zone);
}

// Draws the line of equal strain through (y, z), clipped to the visible range, and labels it with
// wert. It does not check that the strain at that point is wert; the caller has to supply a
// matching point.
void ZeichneDehnungslinie(Canvas& c, double wert, double y, double z)
{
    const auto& a = Ansicht;
    // The direction of the neutral axis: from (0, NulllinieZ0) to (NulllinieY0, 0).
    const double dy = NulllinieY0, dz = -NulllinieZ0;
    std::vector<std::pair<double, double>> s;
    // Crossing with a border of constant z, kept only if it lies within the visible y range;
    // senkrecht does the same for constant y.
    auto waagrecht = [&](double zk) {
        if (dz == 0.0) return;
        const double t = (zk - z) / dz, yk = y + t * dy;
        const double u = (yk - a.BereichYMin) / (a.BereichYMax - a.BereichYMin);
        if (u >= 0.0 && u <= 1.0) s.emplace_back(yk, zk);
    };
    auto senkrecht = [&](double yk) {
        if (dy == 0.0) return;
        const double t = (yk - y) / dy, zk = z + t * dz;
        const double u = (zk - a.BereichZMin) / (a.BereichZMax - a.BereichZMin);
        if (u >= 0.0 && u <= 1.0) s.emplace_back(yk, zk);
    };
    waagrecht(a.BereichZMin);
    waagrecht(a.BereichZMax);
    senkrecht(a.BereichYMin);
    senkrecht(a.BereichYMax);
    if (s.size() < 2) return;
    const int x1 = PixelY(a, s[0].first), y1 = PixelZ(a, s[0].second);
    const int x2 = PixelY(a, s[1].first), y2 = PixelZ(a, s[1].second);
    Stift(c, platform::clBlack, wert == 0.0 ? 2 : 1);
    c.Linie(x1, y1, x2, y2);
    Stift(c, platform::clBlack);
    // The label goes to the left end of the line.
    int lx = x2, ly = y2;
    if (x1 < x2) {
        lx = x1;
        ly = y1;
    }
    // Near the upper edge the label is lowered so that its top is at row 0.
    if (ly < 5) ly = 14;
    Pinsel(c, platform::clWhite, BuersteStil::Clear);
    Schrift(c, wert >= 0.0 ? platform::clBlack : platform::clRed, wert == 0.0);
    const std::string t = ZahlZuTextSprache(3, 0, wert);
    const auto g = c.TextGroesse(t);
    // Crowded labels step away from the nearer edge of the picture.
    const int richtung = 2 * (ly - 14) < a.ZeichenHoehe ? 1 : -1;
    const int d = Beschriftungen.Platziere({lx + 1, ly - 14, lx + 1 + g.cx, ly - 14 + g.cy}, richtung);
    c.Text(lx + 1, ly - 14 + d, t);
    Schrift(c, platform::clBlack, false);
}

void ZeichneDehnungsverteilung(Canvas& c)
{
    auto& e = ErgebnisWerte[5];
    // Besides guarding the zeros, this keeps k2 below from being 0.
    for (int i = 1; i <= 3; ++i) NichtNull(e[static_cast<std::size_t>(i)]);
    if (Sicherheitsfaktor < 0.99999) Tragfaehigkeitsbox(c);
    const auto& r4 = ErgebnisWerte[4];
    const int H = Ansicht.ZeichenHoehe;
    // Only when both values exceed 1e8 in size does the strain count as constant and a text
    // replaces the lines.
    if (std::fabs(r4[2]) <= 1e8 || std::fabs(r4[3]) <= 1e8) {
        NichtNull(NulllinieY0);
        NichtNull(NulllinieZ0);
        // Points are projected on the direction (sin w, cos w) across the neutral axis: r4[1] = 0
        // gives w = 90° and v = y, r4[1] = 90 gives v = z. The outermost points supply the extreme
        // strains.
        const double w = (90.0 - r4[1]) * std::numbers::pi / 180.0;
        double pmax = 0.0, pmin = 0.0, epsMax = 0.0, epsMin = 0.0;
        // The first point sets both limits, so the starting zeros do not take part.
        bool erster = true;
        for (const auto& p : PktListe) {
            const double v = p->yReal * std::sin(w) + p->zReal * std::cos(w);
            if (erster || v > pmax) {
                pmax = v;
                epsMax = Dehnung(p->yReal, p->zReal);
            }
            if (erster || v < pmin) {
                pmin = v;
                epsMin = Dehnung(p->yReal, p->zReal);
            }
            erster = false;
        }
        const double k2 = e[2] * e[2] + e[3] * e[3];
        // From (NulllinieY0, 0), where the strain is 0, the step v·(e[2], e[3]) / k2 raises it by
        // exactly v. With e[2] = 3, e[3] = 4 and v = 5 the step is (0.6, 0.8) and the gain 1.8 +
        // 3.2 = 5.
        auto linie = [&](double v) { ZeichneDehnungslinie(c, v, NulllinieY0 + v * e[2] / k2, v * e[3] / k2); };
        const double d = DehnungslinienAbstand;
        const double lo = std::min(epsMin, epsMax), hi = std::max(epsMin, epsMax);
        // At most 10000 lines from the lowest strain on; over a point so far off that the strains
        // are no numbers of lines, none.
        const double j0 = d > 0.0 ? std::trunc(lo / d) : 0.0, j1 = d > 0.0 ? std::trunc(hi / d) : 0.0;
        // Lines stand at multiples of d: strains from −1.2 to 0.8 with d = 0.5 give j = −2 to 1,
        // that is −1, −0.5, 0 and 0.5.
        if (d > 0.0 && std::fabs(j0) < 1e15 && std::fabs(j1) < 1e15)
            for (double j = j0; j <= j1 && j - j0 < 10000.0; j += 1.0) linie(j * d);
        linie(ErgebnisWerte[6][3]);
        linie(epsMax);
        linie(epsMin);
        // Drawn again because the lines may have run across the first box.
        if (Sicherheitsfaktor < 0.99999 && (ErgebnisArt == ErgebnisArten::Dehnungszustand || ErgebnisArt == ErgebnisArten::Sicherheit)) Tragfaehigkeitsbox(c);
    } else {
        Schrift(c, platform::clBlack, false, 8);
        const std::string t = SprachText("konstante Dehnung eps = ", "Constant strain eps = ") + Zahl(e[1]);
        const auto g = c.TextGroesse(t);
        Pinsel(c, clYellow);
        Stift(c, platform::clBlack);
        c.Rechteck(3, H - g.cy - 8, g.cx + 11, H - 3);
        c.Text(6, H - 19, t);
    }
    Schrift(c, platform::clBlack, false, 8);
}

int ZeichneBaustoffliste(Canvas& c)
{
    // Tested here too, so that a hidden list costs no effective section.
    if (Einstellungen[EditorPos::MaterialListe] == 0) return 0;
    QuerschnittsListen kopie;
    return ZeichneBaustoffliste(c, WirksamerQuerschnitt(EditorQuerschnitt, kopie));
}

// Returns the number of rows drawn, 0 when the list is switched off.
int ZeichneBaustoffliste(Canvas& c, const QuerschnittsListen& w)
{
    if (Einstellungen[EditorPos::MaterialListe] == 0) return 0;
    // A group's material as its points calculate with it: a recess takes its polygon's.
    std::set<int> benutzt = Gruppenbaustoffe(EditorQuerschnitt, w), markiert;
    for (const auto& g : GruppenListe) {
        benutzt.insert(g->MatNr);
        if (g->QueMark) markiert.insert(g->MatNr);
    }
    // Selected points mark the material of their reinforcement group; group 0 is left out.
    for (int i : SelPunkte)
        if (const TPkt* p = w.Pkt.Zeiger(i); p && p->BewGr >= 1)
            if (const TBewGr* g = w.BewGr.Zeiger(p->BewGr)) markiert.insert(g->MatNr);
    Pinsel(c, platform::clWhite, BuersteStil::Clear);
    Schrift(c, platform::clBlack, false);
    const int H = Ansicht.ZeichenHoehe;
    int k = 0;
    // Rows are stacked upwards from the bottom edge, so running backwards puts the lowest number
    // on top. A reference of −1 in the set is not reached.
    for (int i = BaustoffListe.Count() - 1; i >= 0; --i) {
        if (!benutzt.count(i)) continue;
        ++k;
        const TMaterial& m = BaustoffListe[i];
        // The mark by selection goes before the colour of the material kind.
        const Farbe f = markiert.count(i) ? platform::clRed : m.Beton ? clFastSchwarz : platform::clBlue;
        if (ErgebnisVorhanden) Text(c, 40, H - 15 - 12 * k, m.Name, f);
        else Text(c, 5, H - 5 - 12 * k, m.Name, f);
    }
    Schrift(c, platform::clBlack, false);
    return k;
}

void ZeichneSicherheitszeile(Canvas& c, int m)
{
    Schrift(c, Sicherheitsfaktor >= 0.99999 ? platform::clGreen : platform::clRed, true);
    const std::string t = SprachText("Sicherheit    =", "Safety    = ") + ZahlZuTextSprache(4, 0, Sicherheitsfaktor);
    const auto g = c.TextGroesse(t);
    // Leaves room for m rows of 12 pixels: with a height of 400 and m = 3 the line is at 335, the
    // top row at 349.
    int y = Ansicht.ZeichenHoehe - 12 * m - 29;
    // Above the material list; a strain label in its way pushes it further up.
    y += Beschriftungen.Platziere({40, y, 40 + g.cx, y + g.cy}, -1);
    c.Text(40, y, t);
    // The blanks after the word leave a gap for the gamma; its place is the measured width of the
    // word with one blank.
    const int x = 40 + c.TextGroesse(SprachText("Sicherheit ", "Safety ")).cx;
    c.Text(x, y, "γ");
    Schrift(c, platform::clBlack, false);
}

void ZeichneInteraktivHinweis(Canvas& c)
{
    Schrift(c, platform::clRed, true);
    Pinsel(c, platform::clWhite, BuersteStil::Clear);
    c.Text(5, 5, SprachText("Dehnungszustand nicht aktuell", "Strain state not up to date"));
    Schrift(c, platform::clBlack, false);
}

} // namespace sektra2
