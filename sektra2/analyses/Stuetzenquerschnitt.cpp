/*
 * Builds a column section in the shared editor lists (PktListe, GruppenListe, BewGrListe,
 * BaustoffListe) and computes two values for its design, K2 and the bar diameter. The two section
 * functions append polygons first, then make sure group 1 exists, then append the bars that refer
 * to it. They clear nothing, so leftover points and polygons stay in the section unless the lists
 * are emptied first; only the material list is cleared here. Polygons and group 1 carry fixed
 * material numbers 0, 1 and 2, which must match the order in which ErzeugeStuetzenBaustoffe adds
 * the materials. Lengths are in m, bar areas in cm².
 */
#include "sektra2/analyses/Stuetzenquerschnitt.h"

#include "sektra2/analyses/BaustoffeMSV.h"
#include "sektra2/analyses/Modellstuetze.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sektra2 {

namespace {

constexpr double pi = std::numbers::pi;

int NeuerPunkt(double y, double z)
{
    TPkt& p = PktListe.Add();
    p.yReal = y;
    p.zReal = z;
    return PktListe.Count() - 1;
}

// NrPkt[0] holds the number of corners and the point indices follow from NrPkt[1]. Schliessen runs
// only once all corners are entered.
void Polygon(const std::vector<std::pair<double, double>>& ecken, int mat, int polygonart)
{
    TGruppe g;
    g.MatNr = mat;
    g.Polygonart = polygonart;
    g.NrPkt[0] = static_cast<int>(ecken.size());
    for (std::size_t k = 0; k < ecken.size(); ++k) g.NrPkt[k + 1] = NeuerPunkt(ecken[k].first, ecken[k].second);
    g.Schliessen();
    GruppenListe.Add(std::make_unique<TGruppe>(g));
}

// r is the distance of the corners, not the radius of the circle meant; callers multiply by
// Faktor32Eck first to keep the circle's area. Corners 0, 8, 16 and 24 lie on the axes, so the
// polygon reaches exactly r along y and z.
void Kreis32(double r, int mat, int polygonart)
{
    std::vector<std::pair<double, double>> e;
    for (int k = 0; k < 32; ++k) e.emplace_back(r * std::cos(2 * pi * k / 32), r * std::sin(2 * pi * k / 32));
    Polygon(e, mat, polygonart);
}

// Bars refer to group 1 by index, so entry 0 must exist before it; in an empty list it is added
// with MatNr -1. An existing entry 1 is reused, with its steel number and its three strain values
// reset.
void Gruppe1()
{
    if (BewGrListe.Leer()) BewGrListe.Add().MatNr = -1;
    if (BewGrListe.Count() < 2) BewGrListe.Add();
    TBewGr& g = BewGrListe[1];
    g.MatNr = 1;
    g.Eps0 = g.ky = g.kz = 0.0;
}

const TMaterial* Eintrag(const platform::Sammlung<TMaterial>& l, int i) { return l.Gueltig(i) ? &l[i] : nullptr; }

// With q null the result keeps the default values and still gets its type, so the material numbers
// stay in step. Only four entries are scaled; the strain entries 2, 5, 12 and 15 are left as they
// are.
TMaterial Kopie(const TMaterial* q, bool beton, double faktor)
{
    TMaterial m;
    if (q) {
        m.PRL = q->PRL;
        m.Name = q->Name;
    }
    m.Typ = Materialgesetz::ParabelRechteck;
    m.Beton = beton;
    for (std::size_t i : {1u, 4u, 11u, 14u}) m.PRL[i] *= faktor;
    // Keeps entry 5 strictly below entry 2 and entry 15 strictly above entry 12. Equal values of
    // -2 in 2 and 5, for instance, turn entry 5 into -7.
    if (m.PRL[5] >= m.PRL[2]) m.PRL[5] = m.PRL[2] - 5.0;
    if (m.PRL[15] <= m.PRL[12]) m.PRL[15] = m.PRL[12] + 5.0;
    return m;
}

} // namespace

// A 32-gon with corner radius R has the area 32·R²·sin(π/32)·cos(π/32); setting this equal to π·r²
// gives R/r, about 1.0032.
double Faktor32Eck() { return std::sqrt(pi / (32.0 * std::sin(pi / 32.0) * std::cos(pi / 32.0))); }

int MindestStabanzahl(bool kreis) { return kreis ? 6 : 4; }

// The 32-gon of d.i reaches f·d.i/2 along y and z; the core's rectangle is the one
// ErzeugeStuetzenQuerschnitt makes, its circle the 32-gon of d.a/2 − d.bü with the same corners.
double GroessteAussparungRechteck(double b, double h, double dbu)
{
    // The absolute values match the polygon, which has the extent |u| even when d.bü exceeds half
    // a side. For b = 0.4, h = 0.3, d.bü = 0.05 the smaller half side is 0.10, so the result is
    // 0.2 / 1.0032 = 0.1994.
    return 2.0 * std::min(std::abs(b / 2.0 - dbu), std::abs(h / 2.0 - dbu)) / Faktor32Eck();
}

// Faktor32Eck cancels because core and recess are both enlarged by it. Without a core the value is
// negative, and PasstInDenKern then refuses a d.i of 0 as well.
double GroessteAussparungKreis(double da, double dbu) { return 2.0 * (da / 2.0 - dbu); }

// The relative tolerance absorbs binary rounding, as in 2·(0.25 − 0.05) against a typed 0.4.
bool PasstInDenKern(double di, double groesste) { return di <= groesste + 1e-12 * std::abs(groesste); }

bool FuelltDenKern(double di, double groesste)
{
    return PasstInDenKern(di, groesste) && di >= groesste - 1e-12 * std::abs(groesste);
}

void ErzeugeStab(double flaeche, double y, double z)
{
    TPkt& p = PktListe.Add();
    p.yReal = y;
    p.zReal = z;
    p.Flaeche = flaeche;
    p.BewGr = 1;
}

void VerteileBewehrungslage(int n, double As, double y1, double z1, double y2, double z2)
{
    // Rounding comes before the check, so n = -1 becomes 0 and is caught too, and As / n cannot
    // divide by zero.
    if (n % 2 != 0) ++n;
    if (n <= 0) return;
    const int m = n / 2;
    double summe = 0;
    for (int r = 1; r <= m; ++r) summe += (r - 0.5) * (r - 0.5);
    // Bars sit at ±0.5, ±1.5, ... spacings s from the middle. Equating 2·(As/n)·s²·summe with
    // As·L²/12 gives s = L·sqrt(n / (24·summe)). For n = 10, summe is 41.25 and s = 0.1005·L, so
    // the outermost bars lie 0.452·L from the middle, just inside the ends.
    const double f = std::sqrt(n / (24.0 * summe));
    const double sy = (y1 - y2) * f, sz = (z1 - z2) * f;
    const double ym = (y1 + y2) / 2.0, zm = (z1 + z2) / 2.0;
    for (int c = m; c >= -m + 1; --c) ErzeugeStab(As / n, ym - sy / 2.0 + c * sy, zm - sz / 2.0 + c * sz);
}

void ErzeugeStuetzenQuerschnitt(int anordnung, int n, double b, double h, double d1, double dbu, double di)
{
    double u = b / 2.0 - dbu, w = h / 2.0 - dbu;
    if (u == 0.0 || w == 0.0) return;
    Polygon({{u, w}, {-u, w}, {-u, -w}, {u, -w}}, 0, Polygonarten::Voll);
    if (dbu > 0.0) {
        Polygon({{b / 2, h / 2}, {-b / 2, h / 2}, {-b / 2, -h / 2}, {b / 2, -h / 2}}, 2, Polygonarten::Voll);
        // From here u and w are the outer half sizes, so d1 counts from the outer edge with or
        // without a border: b = 0.4 and d1 = 0.05 give U = 0.15 in both cases.
        u = b / 2.0;
        w = h / 2.0;
    }
    if (di > 0.0) Kreis32(Faktor32Eck() * di / 2.0, 0, Polygonarten::Aussparung);
    Gruppe1();
    const double U = u - d1, W = w - d1;
    // 2 % of the gross area, converted from m² to cm²: 0.4 × 0.4 gives 32 cm².
    const double As0 = 0.02 * b * h * 10000.0;
    switch (anordnung) {
    case R2Verschmiert:
        VerteileBewehrungslage(10, As0 / 2, -U, W, U, W);
        VerteileBewehrungslage(10, As0 / 2, -U, -W, U, -W);
        break;
    case R2Staebe: {
        const int m = n / 2;
        // The spacing divides by m − 1, so a row needs two bars. The polygons and group 1 are
        // already in the lists when this returns.
        if (m < 2) return;
        const double s = 2 * U / (m - 1);
        for (const double z : {W, -W})
            for (int k = 0; k < m; ++k) ErzeugeStab(As0 / n, U - k * s, z);
        break;
    }
    case R4Verschmiert:
        VerteileBewehrungslage(10, As0 / 4, -U, W, U, W);
        VerteileBewehrungslage(10, As0 / 4, U, -W, U, W);
        VerteileBewehrungslage(10, As0 / 4, -U, -W, U, -W);
        VerteileBewehrungslage(10, As0 / 4, -U, -W, -U, W);
        break;
    case R4Staebe: {
        // q is the number of spaces per side. The two rows along y include the corners and the
        // sides add only inner bars, so no corner is doubled: n = 8 gives q = 2, that is 2·3 + 2·1
        // = 8 bars.
        const int q = n / 4;
        if (q < 1) return;
        const double sy = 2 * U / q, sz = 2 * W / q;
        for (const double z : {W, -W})
            for (int k = 0; k <= q; ++k) ErzeugeStab(As0 / n, U - k * sy, z);
        for (const double y : {U, -U})
            for (int k = 1; k <= q - 1; ++k) ErzeugeStab(As0 / n, y, W - k * sz);
        break;
    }
    default: break;
    }
}

void ErzeugeKreisQuerschnitt(int n, double da, double di, double d1, double dbu)
{
    const double rc = da / 2.0 - dbu;
    // All refusals come before the first append, so a refused circle leaves the lists untouched.
    if (rc == 0.0 || !PasstInDenKern(di, GroessteAussparungKreis(da, dbu)) || n <= 0) return;
    const double f = Faktor32Eck();
    if (!FuelltDenKern(di, GroessteAussparungKreis(da, dbu))) {
        Kreis32(f * rc, 0, Polygonarten::Voll);
        if (di > 0.0) Kreis32(f * di / 2.0, 0, Polygonarten::Aussparung);
    }
    if (dbu > 0.0) Kreis32(f * da / 2.0, 2, Polygonarten::Voll);
    Gruppe1();
    // The bars lie on the true circle, without Faktor32Eck, starting on the positive y axis.
    const double r = da / 2.0 - d1;
    const double As0 = 0.02 * pi * (da / 2) * (da / 2) * 10000.0;
    for (int k = 0; k < n; ++k) ErzeugeStab(As0 / n, r * std::cos(2 * pi * k / n), r * std::sin(2 * pi * k / n));
}

void ErzeugeStuetzenBaustoffe(const ModellstuetzenEingabe& e, const MSVBaustoffe& b)
{
    const bool ec2 = e.Norm == MSVNorm::EC2;
    const TMaterial* beton = ec2 ? Eintrag(b.BetonEC2, e.BetonEC2) : Eintrag(b.BetonOENorm, e.BetonOENorm);
    const TMaterial* stahl = ec2 ? Eintrag(b.StahlEC2, e.StahlEC2) : Eintrag(b.StahlOENorm, e.StahlOENorm);
    const double alpha = ec2 ? TextZuZahl(e.Alpha) : 1.0;
    BaustoffListe.Clear();
    BaustoffListe.Add(std::make_unique<TMaterial>(Kopie(beton, true, 1000.0 * alpha)));
    BaustoffListe.Add(std::make_unique<TMaterial>(Kopie(stahl, false, 1000.0)));
    const double dbu = e.Form == MSVForm::Kreis ? TextZuZahl(e.DBuK) : TextZuZahl(e.DBu);
    // The section functions use the same d.bü > 0 test for the polygon with material 2, so both
    // must see the same d.bü.
    if (dbu > 0.0) {
        TMaterial& m = BaustoffListe.Add();
        m.Name = "Pseudobaustoff für Umrandung";
        m.Typ = Materialgesetz::Linear;
    }
    if (beton) {
        // Concrete limits come from the table entry itself, steel limits from the copy after Kopie
        // has adjusted its strains. With no concrete chosen, the three concrete limits keep their
        // previous values.
        EpsBetonDruck = beton->PRL[5];
        EpsBetonZentrisch = beton->PRL[2];
        EpsBetonZug = beton->PRL[15];
    }
    EpsStahlZug = BaustoffListe[1].PRL[15];
    EpsStahlDruck = BaustoffListe[1].PRL[5];
    // A zero tensile limit of the concrete is replaced by four times that of the steel, for
    // example 40 for a steel limit of 10.
    if (EpsBetonZug == 0.0) EpsBetonZug = 4.0 * EpsStahlZug;
}

double BerechneK2(const MSVWerte& w, double AsTot, std::string* hinweis)
{
    if (w.Nx >= 0.0) return 1.0;
    const double Ncd = std::abs(w.FlaecheAc * w.Fcd * 1000.0);
    // The negated comparison also catches NaN, which would pass a plain Ncd <= 0.
    if (!(Ncd > 0.0) || !std::isfinite(Ncd)) {
        if (hinweis) *hinweis = "   f.cd = 0 bzw. A.c = 0: K2 = 1 angenommen";
        return 1.0;
    }
    // cm² times N/mm² over 10 gives kN, like N.cd. With A.c = 0.16, f.cd = 20, 32 cm² and f.yd =
    // 435, N.cd = 3200 and ω = 0.435; N = -2000 then gives K2 = 0.81 / 1.035 = 0.78. Up to |N| =
    // 0.4·N.cd the clamp holds K2 at 1.
    const double omega = AsTot * w.Fyd / 10.0 / Ncd;
    return std::clamp((omega + 1.0 - std::abs(w.Nx) / Ncd) / (omega + 0.6), 0.0, 1.0);
}

double WaehleStabdurchmesser(const MSVWerte& w, double flaeche)
{
    // The factor 20 is 2 for the diameter times 10 from cm to mm: 3 cm² gives 19.5 mm and so the
    // 20 mm bar. Above 50 mm no entry fits and the computed diameter is returned unrounded.
    const double d = 20.0 * std::sqrt(std::max(flaeche, 0.0) / pi);
    double ds = d;
    for (const double s : {6.0, 8.0, 10.0, 12.0, 14.0, 16.0, 20.0, 26.0, 30.0, 36.0, 40.0, 50.0})
        if (s >= d) {
            ds = s;
            break;
        }
    // A compressed column gets at least 12 mm, or 10 mm if its smaller side is below 0.2 m.
    if (w.Nx < 0.0) ds = std::max(ds, std::min(w.BreiteB, w.HoeheH) >= 0.2 ? 12.0 : 10.0);
    return ds;
}

} // namespace sektra2
