// The load sweep of the frame sweep tool: reinforced-concrete storey frames of varied sections,
// concrete, storey heights and bays, each run at fractions of its loads in one load step and at
// its full loads in 20 steps; one line per run and a table per fraction and step count. The
// haunch sweep runs frames with haunched beams and their prismatic twins, the column sweep frames
// with tapered columns and theirs.
#include "bench/RahmenLastreihe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/BenchRahmen.h"
#include "bench/LastreiheTabelle.h"
#include "bench/ReiheLauf.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace bench {
namespace {

using namespace rahmex;

constexpr double Fyd = 434780.0; // kN/m²

// Bars of diameter d (mm), cm².
constexpr double Staebe(int n, double d) { return n * M_PI * d * d / 400.0; }

// Columns: b × h with As at each face. Beams: b × h with their bottom and top steel.
struct Stuetzenart {
    const char* Name;
    double b, h, As;
};
struct Riegelart {
    const char* Name;
    double b, h, AsUnten, AsOben;
};
const std::array<Stuetzenart, 3> Stuetzen{{{"s35", 0.35, 0.35, Staebe(4, 16)},
                                           {"s40", 0.40, 0.40, Staebe(3, 20)},
                                           {"s45", 0.45, 0.45, Staebe(3, 25)}}};
const std::array<Riegelart, 4> Riegel{{{"r30x60", 0.30, 0.60, Staebe(3, 20), Staebe(4, 20)},
                                       {"r25x45", 0.25, 0.45, Staebe(2, 16), Staebe(3, 16)},
                                       {"r30x50", 0.30, 0.50, Staebe(3, 20), Staebe(2, 20)},
                                       {"r30x45", 0.30, 0.45, Staebe(3, 20), Staebe(4, 20)}}}; // the haunch sweep's too
// Bays: equal ones of 5, 6 or 7 m, or 4, 7, 5 m repeated.
const std::array<const char*, 4> Felderarten{"5", "6", "7", "4/7/5"};
constexpr std::array<double, 3> Geschosshoehen{3.0, 3.5, 4.0};
constexpr std::array<double, 3> Betone{11.3, 17.0, 22.7}; // fcd, N/mm²
constexpr std::array<double, 4> VoutenBetone{11.3, 17.0, 19.8, 22.7};

// Haunched beams: the beam's section at mid-span, deeper by dh at the columns. Ends: a haunch
// over the share `anteil` of the span at each end, prismatic between; two: two haunched bars
// meeting at mid-span; one: one haunched bar per span, deep at its left end in odd bays, at its
// right end in even ones. A twin has the same bars, all of the mid-span section.
enum class Voutenform { Keine, Enden, Zwei, Eine };

struct Voute {
    Voutenform Form = Voutenform::Keine;
    double Anteil = 0.0, dh = 0.0;
    bool Zwilling = false;
};

// Tapered columns of the column's width and bars: Fuss deep at the base and Kopf at the top of
// every storey's bars, or of the whole height shared out among the storeys. A twin (the beams'
// Zwilling) has prismatic columns of each bar's mean depth.
enum class Stuetzenform { Gleich, Geschoss, Hoehe };

struct Verjuengung {
    Stuetzenform Form = Stuetzenform::Gleich;
    double Fuss = 0.0, Kopf = 0.0;
};

struct Lastrahmen {
    int Nr = 0, S = 1, B = 1;
    double Hoehe = 3.0;
    int Felder = 0, Stuetze = 1, Riegel = 2; // indices into the tables above
    double fcd = 17.0;
    bool gelenkig = false;
    double q = 0.0, H = 0.0; // full loads: kN/m on every beam, kN at every floor
    Voute V;
    Verjuengung T;
};

// The depths of the columns of storey g (1 … S) at their base and top.
std::pair<double, double> Stuetzentiefen(const Lastrahmen& r, int g)
{
    const Verjuengung& t = r.T;
    const double h = Stuetzen[static_cast<std::size_t>(r.Stuetze)].h;
    if (t.Form == Stuetzenform::Gleich) return {h, h};
    auto tiefe = [&](int k) {
        if (t.Form == Stuetzenform::Geschoss) return k == g ? t.Kopf : t.Fuss;
        return t.Fuss + (t.Kopf - t.Fuss) * k / r.S;
    };
    const double fuss = tiefe(g - 1), kopf = tiefe(g);
    if (r.V.Zwilling) return {(fuss + kopf) / 2, (fuss + kopf) / 2};
    return {fuss, kopf};
}

// "-", or the form's letter (e, z, s) with the haunch's share and dh, a twin with "p" before it
// ("p-": the twin of a frame with tapered columns only).
std::string VoutenText(const Voute& v)
{
    if (v.Form == Voutenform::Keine) return v.Zwilling ? "p-" : "-";
    const char f = v.Form == Voutenform::Enden ? 'e' : v.Form == Voutenform::Zwei ? 'z' : 's';
    char t[32];
    std::snprintf(t, sizeof t, "%s%c%.2f+%.2f", v.Zwilling ? "p" : "", f, v.Anteil, v.dh);
    return t;
}

bool LiesVoute(const std::string& t, Voute& v)
{
    v = {};
    if (t == "-") return true;
    std::size_t i = 0;
    if (i < t.size() && t[i] == 'p') v.Zwilling = true, ++i;
    if (t.substr(i) == "-") return true;
    if (i >= t.size()) return false;
    const char f = t[i++];
    v.Form = f == 'e' ? Voutenform::Enden : f == 'z' ? Voutenform::Zwei : f == 's' ? Voutenform::Eine : Voutenform::Keine;
    const std::size_t plus = t.find('+', i);
    if (v.Form == Voutenform::Keine || plus == std::string::npos) return false;
    v.Anteil = std::atof(t.substr(i, plus - i).c_str());
    v.dh = std::atof(t.substr(plus + 1).c_str());
    return v.Anteil > 0.0 && v.Anteil <= 1.0 && v.dh >= 0.0;
}

// The column's name, with "g" (per storey) or "h" (over the height) and its depths at the base
// and at the top for tapered ones: s40g0.50-0.35.
std::string StuetzenText(const Lastrahmen& r)
{
    std::string t = Stuetzen[static_cast<std::size_t>(r.Stuetze)].Name;
    if (r.T.Form == Stuetzenform::Gleich) return t;
    char v[32];
    std::snprintf(v, sizeof v, "%c%.2f-%.2f", r.T.Form == Stuetzenform::Geschoss ? 'g' : 'h', r.T.Fuss, r.T.Kopf);
    return t + v;
}

bool LiesStuetze(const std::string& t, Lastrahmen& r)
{
    r.Stuetze = -1;
    r.T = {};
    for (std::size_t i = 0; i < Stuetzen.size(); ++i) {
        const std::string name = Stuetzen[i].Name;
        if (t.compare(0, name.size(), name) != 0) continue;
        r.Stuetze = static_cast<int>(i);
        if (t.size() == name.size()) return true;
        const char f = t[name.size()];
        const std::size_t strich = t.find('-', name.size() + 1);
        if ((f != 'g' && f != 'h') || strich == std::string::npos) return false;
        r.T.Form = f == 'g' ? Stuetzenform::Geschoss : Stuetzenform::Hoehe;
        r.T.Fuss = std::atof(t.substr(name.size() + 1, strich - name.size() - 1).c_str());
        r.T.Kopf = std::atof(t.substr(strich + 1).c_str());
        return r.T.Fuss > 0.1 && r.T.Kopf > 0.1;
    }
    return false;
}

double Spannweite(const Lastrahmen& r, int f)
{
    constexpr std::array<double, 3> ungleich{4.0, 7.0, 5.0};
    return r.Felder < 3 ? 5.0 + r.Felder : ungleich[static_cast<std::size_t>(f % 3)];
}

double Gesamtlaenge(const Lastrahmen& r)
{
    double L = 0.0;
    for (int f = 0; f < r.B; ++f) L += Spannweite(r, f);
    return L;
}

// Rough utilisation at `anteil` of the loads, as the recipe frames' estimate: the larger of beam
// and column. Beam: qL²/12 plus the sway moment of the lowest storey at an outer joint against
// the top steel, qL²/16 against the bottom steel (L the largest bay). Column: N of the column
// with the largest share of the beams and its moment in a linear interaction of N/NRd and
// M/MRd, the sway moments raised by 1/(1 − P/Pcr) with a storey buckling load of cracked
// columns (E = 1000 fcd). Pinned bases double the sway. Tapered columns count with their
// smallest depth.
double Ausnutzung(const Lastrahmen& r, double anteil = 1.0)
{
    Stuetzenart st = Stuetzen[static_cast<std::size_t>(r.Stuetze)];
    if (r.T.Form != Stuetzenform::Gleich) st.h = std::min(r.T.Fuss, r.T.Kopf);
    const Riegelart& ri = Riegel[static_cast<std::size_t>(r.Riegel)];
    const double q = anteil * r.q, H = anteil * r.H, h = r.Hoehe, fcd = 1000.0 * r.fcd;
    double Lmax = 0.0, Lanteil = 0.0;
    for (int f = 0; f <= r.B; ++f) {
        const double links = f > 0 ? Spannweite(r, f - 1) : 0.0, rechts = f < r.B ? Spannweite(r, f) : 0.0;
        Lmax = std::max(Lmax, rechts);
        Lanteil = std::max(Lanteil, (links + rechts) / 2);
    }
    const double MRdOben = ri.AsOben * 1e-4 * Fyd * 0.9 * (ri.h - 0.05);
    const double MRdUnten = ri.AsUnten * 1e-4 * Fyd * 0.9 * (ri.h - 0.05);
    const double MRdStuetze = st.As * 1e-4 * Fyd * 0.9 * (st.h - 0.05);
    const double NRd = st.b * st.h * fcd + 2 * st.As * 1e-4 * Fyd;
    const double EIc = 0.5 * 1000.0 * fcd * st.b * std::pow(st.h, 3) / 12;
    const double sway = r.gelenkig ? 2.0 : 1.0;
    const double Pcr = (r.gelenkig ? 0.25 : 0.5) * (r.B + 1) * 12 * EIc / (h * h);
    const double P = q * Gesamtlaenge(r) * r.S;
    const double alpha = P < Pcr ? 1.0 / (1.0 - P / Pcr) : 1e9;
    const double V = r.S * H;
    const double MRiegel = q * Lmax * Lmax / 12 + alpha * sway * V * h / (r.B + 1);
    const double NStuetze = q * Lanteil * r.S;
    const double MStuetze = alpha * sway * V * h / (2.0 * (r.B + 1)) + q * Lmax * Lmax / 24;
    return std::max({MRiegel / MRdOben, q * Lmax * Lmax / 16 / MRdUnten, NStuetze / NRd + MStuetze / MRdStuetze});
}

// The frame in the globals at `anteil` of its loads in `schritte` load steps; one bar per member,
// q on every beam (down) and H at every floor (to +x, at the left).
void Baue(const Lastrahmen& r, double anteil, int schritte)
{
    NeuesRechenmodell(true, schritte);
    BaustoffListe[0].PRL[1] = BaustoffListe[0].PRL[4] = -1000.0 * r.fcd;
    const Stuetzenart& st = Stuetzen[static_cast<std::size_t>(r.Stuetze)];
    const Riegelart& ri = Riegel[static_cast<std::size_t>(r.Riegel)];
    std::map<double, int> stuetzen; // column sections by depth
    auto stuetze = [&](double h) {
        const auto [i, neu] = stuetzen.try_emplace(h, 0);
        if (neu) i->second = Querschnitt(true, {st.b, h, st.As});
        return i->second;
    };
    stuetze(Stuetzentiefen(r, 1).first); // the first section, as for prismatic columns
    const int riegel = Querschnitt(true, {ri.b, ri.h, ri.AsUnten});
    QSListe[riegel].As2 = ri.AsOben;
    const bool gevoutet = r.V.Form != Voutenform::Keine && !r.V.Zwilling;
    const int tief = gevoutet ? Querschnitt(true, {ri.b, ri.h + r.V.dh, ri.AsUnten}) : riegel;
    QSListe[tief].As2 = ri.AsOben;
    const int G = r.S, F = r.B;
    auto knoten = [F](int g, int f) { return g * (F + 1) + f; };
    for (int g = 0; g <= G; ++g) {
        double x = 0.0;
        for (int f = 0; f <= F; ++f) {
            TKnoten& k = KnotenListe.Add();
            k.xReal = x;
            k.yReal = g * r.Hoehe;
            if (g == 0) {
                k.xT = k.yT = Lagerwirkung::Starr;
                k.xS = k.yS = 1e16;
                if (!r.gelenkig) {
                    k.rT = Lagerwirkung::Starr;
                    k.rS = 1e16;
                }
            }
            if (f < F) x += Spannweite(r, f);
        }
    }
    auto stab = [](int a, int e, int q) {
        TStab& s = NeuerStab(StabListe);
        s.KnA = a, s.KnE = e, s.QNrA = s.QNrE = q;
        s.TypAnf = s.TypEnd = {{1, 1, 1}};
        return StabListe.Count() - 1;
    };
    // a beam's bar from node a to e, its sections at its ends
    auto riegelstab = [&](int a, int e, int qa, int qe) {
        const int b = stab(a, e, qa);
        StabListe[b].QNrE = qe;
        TBelastung& l = StabListe[b].Last1F.Add();
        l.Typ = Lastart::LinienlastGlobalY, l.Wert1 = anteil * r.q, l.xEnde = -1.0, l.Lastfall = 1;
    };
    auto zwischenknoten = [](double x, double y) {
        TKnoten& k = KnotenListe.Add();
        k.xReal = x, k.yReal = y;
        return KnotenListe.Count() - 1;
    };
    for (int g = 1; g <= G; ++g) {
        const auto [fuss, kopf] = Stuetzentiefen(r, g);
        const int qFuss = stuetze(fuss), qKopf = stuetze(kopf);
        for (int f = 0; f <= F; ++f) StabListe[stab(knoten(g - 1, f), knoten(g, f), qFuss)].QNrE = qKopf;
        for (int f = 0; f < F; ++f) {
            const int a = knoten(g, f), e = knoten(g, f + 1);
            const double xa = KnotenListe[a].xReal, xe = KnotenListe[e].xReal, y = KnotenListe[a].yReal;
            switch (r.V.Form) {
            case Voutenform::Keine: riegelstab(a, e, riegel, riegel); break;
            case Voutenform::Eine:
                if (f % 2 == 0) riegelstab(a, e, tief, riegel);
                else riegelstab(a, e, riegel, tief);
                break;
            case Voutenform::Zwei: {
                const int m = zwischenknoten((xa + xe) / 2, y);
                riegelstab(a, m, tief, riegel);
                riegelstab(m, e, riegel, tief);
                break;
            }
            case Voutenform::Enden: {
                const double l = r.V.Anteil * (xe - xa);
                const int m1 = zwischenknoten(xa + l, y), m2 = zwischenknoten(xe - l, y);
                riegelstab(a, m1, tief, riegel);
                riegelstab(m1, m2, riegel, riegel);
                riegelstab(m2, e, riegel, tief);
                break;
            }
            }
        }
        TKnotenlast& w = KnotenlastListe.Add();
        w.KnNr = knoten(g, 0), w.Typ = KnotenlastArt::KraftX, w.Wert1 = -anteil * r.H, w.Lastfall = 1;
    }
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
}

// The draws of a sweep from its seed: frame i is the same for any count above i.
class Wuerfel {
public:
    explicit Wuerfel(unsigned saat) : z_(saat) {}
    int Ganz(int a, int b) { return std::uniform_int_distribution<int>(a, b)(z_); }
    double Reell(double a, double b) { return std::uniform_real_distribution<double>(a, b)(z_); }

private:
    std::mt19937 z_;
};

double Halbe(double x) { return std::max(0.5, std::round(x * 2.0) / 2.0); }

// Full loads q 8–40 kN/m and H 1–20 kN, lowered by a fifth until the utilisation is at most
// `grenze`.
void ZieheLasten(Wuerfel& w, Lastrahmen& r, double grenze)
{
    r.q = Halbe(w.Reell(8.0, 40.0));
    r.H = Halbe(w.Reell(1.0, 20.0));
    for (int k = 0; k < 40 && Ausnutzung(r) > grenze; ++k) {
        r.q = Halbe(0.8 * r.q);
        r.H = Halbe(0.8 * r.H);
    }
}

// Mostly 1–12 storeys × 1–8 bays, one in 16 of 13–20 storeys × 9–16 bays.
std::vector<Lastrahmen> Ziehe(int anzahl, unsigned saat, double grenze)
{
    Wuerfel w(saat);
    std::vector<Lastrahmen> rahmen;
    for (int i = 0; i < anzahl; ++i) {
        Lastrahmen r;
        r.Nr = i;
        const bool gross = w.Ganz(0, 15) == 0;
        r.S = gross ? w.Ganz(13, 20) : w.Ganz(1, 12);
        r.B = gross ? w.Ganz(9, 16) : w.Ganz(1, 8);
        r.Hoehe = Geschosshoehen[static_cast<std::size_t>(w.Ganz(0, 2))];
        r.Felder = w.Ganz(0, 3);
        r.Stuetze = w.Ganz(0, 2);
        r.Riegel = w.Ganz(0, 2);
        r.fcd = Betone[static_cast<std::size_t>(w.Ganz(0, 2))];
        r.gelenkig = w.Ganz(0, 1) == 1;
        ZieheLasten(w, r, grenze);
        rahmen.push_back(r);
    }
    return rahmen;
}

// The fields of a frame of the haunch and column sweeps: 1–8 storeys × 1–6 bays, storey height,
// bays, column, beam (of four), concrete (of four), base.
Lastrahmen ZieheKleinenRahmen(Wuerfel& w, int nr)
{
    Lastrahmen r;
    r.Nr = nr;
    r.S = w.Ganz(1, 8);
    r.B = w.Ganz(1, 6);
    r.Hoehe = Geschosshoehen[static_cast<std::size_t>(w.Ganz(0, 2))];
    r.Felder = w.Ganz(0, 3);
    r.Stuetze = w.Ganz(0, 2);
    r.Riegel = w.Ganz(0, 3);
    r.fcd = VoutenBetone[static_cast<std::size_t>(w.Ganz(0, 3))];
    r.gelenkig = w.Ganz(0, 1) == 1;
    return r;
}

// A haunched beam: its form, its share of the span (1/10–1/4 at both ends) and its depth
// (0.10–0.25 m more).
Voute ZieheVoute(Wuerfel& w)
{
    constexpr std::array<double, 4> Anteile{0.10, 0.15, 0.20, 0.25};
    Voute v;
    v.Form = std::array{Voutenform::Enden, Voutenform::Zwei, Voutenform::Eine}[static_cast<std::size_t>(w.Ganz(0, 2))];
    v.Anteil = v.Form == Voutenform::Enden ? Anteile[static_cast<std::size_t>(w.Ganz(0, 3))]
               : v.Form == Voutenform::Zwei ? 0.5
                                           : 1.0;
    v.dh = 0.05 * w.Ganz(2, 5);
    return v;
}

// `anzahl` small frames, each shaped by `form`, loaded as above and followed by its prismatic twin.
template <class Form>
std::vector<Lastrahmen> ZieheMitZwillingen(int anzahl, unsigned saat, double grenze, Form form)
{
    Wuerfel w(saat);
    std::vector<Lastrahmen> rahmen;
    for (int i = 0; i < anzahl; ++i) {
        Lastrahmen r = ZieheKleinenRahmen(w, i);
        form(w, r);
        ZieheLasten(w, r, grenze);
        rahmen.push_back(r);
        r.V.Zwilling = true;
        rahmen.push_back(r);
    }
    return rahmen;
}

// Frames with haunched beams; the utilisation that of the twin.
std::vector<Lastrahmen> ZieheVouten(int anzahl, unsigned saat, double grenze)
{
    return ZieheMitZwillingen(anzahl, saat, grenze, [](Wuerfel& w, Lastrahmen& r) { r.V = ZieheVoute(w); });
}

// Frames with tapered columns: tapered per storey or over the height, 0.40–0.60 deep at one end
// and 0.30 up to 0.10 less at the other, the deep end at the base or at the top; half of them with
// haunched beams. The utilisation with the columns' smallest depth.
std::vector<Lastrahmen> ZieheStuetzen(int anzahl, unsigned saat, double grenze)
{
    return ZieheMitZwillingen(anzahl, saat, grenze, [](Wuerfel& w, Lastrahmen& r) {
        r.T.Form = w.Ganz(0, 1) == 0 ? Stuetzenform::Geschoss : Stuetzenform::Hoehe;
        const int tief = w.Ganz(8, 12), flach = w.Ganz(6, tief - 2); // in 5 cm
        const bool obenTief = w.Ganz(0, 1) == 1;
        r.T.Fuss = 0.05 * (obenTief ? flach : tief);
        r.T.Kopf = 0.05 * (obenTief ? tief : flach);
        if (w.Ganz(0, 1) == 1) r.V = ZieheVoute(w);
    });
}

// A fraction in % and a step count.
struct Laufart {
    double anteil;
    int schritte;
};

// REIHE_LAEUFE=“5/1,100/20” or the sweep's runs (the haunch sweep's from 0.5 %).
std::vector<Laufart> Laufarten(bool vouten)
{
    std::vector<Laufart> l;
    if (const char* e = std::getenv("REIHE_LAEUFE")) {
        std::stringstream s(e);
        std::string t;
        while (std::getline(s, t, ',')) {
            const auto p = t.find('/');
            l.push_back({std::atof(t.substr(0, p).c_str()), p == std::string::npos ? 1 : std::atoi(t.substr(p + 1).c_str())});
        }
        return l;
    }
    if (vouten) return {{0.5, 1}, {1, 1}, {2, 1}, {5, 1}, {10, 1}, {25, 1}, {50, 1}, {100, 1}, {100, 20}};
    return {{1, 1}, {2, 1}, {5, 1}, {10, 1}, {25, 1}, {50, 1}, {100, 1}, {100, 20}};
}

const char* Kopf =
    "#  nr  S  B    h L     col           beam   haunch       fcd base       q     H     %  n  u100     u end           step  "
    "unbalanced       dF  w sw   cpu(s)   w/% (mm) first message\n";

// The line of a run; the table reads it back.
std::string Zeile(const Lastrahmen& r, const Laufart& a, const Reihenlauf& l)
{
    char z[1024];
    std::snprintf(z, sizeof z,
                  "%4d %2d %2d %4.1f %-5s %-13s %-7s %-12s %4.1f %-6s %5.1f %5.1f %5g %2d %5.2f %5.3f %-13s %4d %11.6f %8.4f "
                  "%2d %2d %8.2f %10.6f %s\n",
                  r.Nr, r.S, r.B, r.Hoehe, Felderarten[static_cast<std::size_t>(r.Felder)], StuetzenText(r).c_str(),
                  Riegel[static_cast<std::size_t>(r.Riegel)].Name, VoutenText(r.V).c_str(), r.fcd,
                  r.gelenkig ? "pinned" : "fixed", r.q, r.H, a.anteil, a.schritte, Ausnutzung(r), Ausnutzung(r, a.anteil / 100.0),
                  l.ende.c_str(), l.schritt, l.unbalanced, std::max(l.dFx, l.dFy), l.meldungen, l.stabwarnungen, l.cpu,
                  l.wMax / a.anteil, l.erste.c_str());
    return z;
}

Reihenlauf Rechne(const Lastrahmen& r, const Laufart& a)
{
    sektra2::SetzeSektra2Zurueck();
    Baue(r, a.anteil / 100.0, a.schritte);
    const double anteil = a.anteil / 100.0;
    return RechneReihenlauf(anteil * r.S * r.H, anteil * r.q * Gesamtlaenge(r) * r.S);
}

// `rahmen S B h L col beam haunch fcd base q H [% n]`: one frame of the given fields.
bool LiesRahmen(const std::string* a, Lastrahmen& r)
{
    r.S = std::atoi(a[0].c_str());
    r.B = std::atoi(a[1].c_str());
    r.Hoehe = std::atof(a[2].c_str());
    auto index = [](const auto& tabelle, const std::string& name, auto gib) {
        for (std::size_t i = 0; i < tabelle.size(); ++i)
            if (name == gib(tabelle[i])) return static_cast<int>(i);
        return -1;
    };
    r.Felder = index(Felderarten, a[3], [](const char* n) { return n; });
    const bool stuetze = LiesStuetze(a[4], r);
    r.Riegel = index(Riegel, a[5], [](const Riegelart& s) { return s.Name; });
    const bool voute = stuetze && LiesVoute(a[6], r.V);
    r.fcd = std::atof(a[7].c_str());
    r.gelenkig = a[8] == "pinned";
    r.q = std::atof(a[9].c_str());
    r.H = std::atof(a[10].c_str());
    return voute && r.S > 0 && r.B > 0 && r.Felder >= 0 && r.Stuetze >= 0 && r.Riegel >= 0;
}

bool Lies(const std::string& zeile, Ergebniszeile& e)
{
    if (zeile.empty() || zeile[0] == '#') return false;
    std::istringstream s(zeile);
    std::string f[11];
    if (!(s >> e.nr)) return false;
    for (std::string& t : f) s >> t;
    if (!(s >> e.anteil >> e.schritte >> e.u100 >> e.u >> e.ende >> e.schritt >> e.unbalanced >> e.dF >> e.w >> e.sw >> e.cpu >>
          e.wProProzent))
        return false;
    Lastrahmen r;
    if (!LiesRahmen(f, r)) return false;
    e.uEnde = Ausnutzung(r, e.anteil / 100.0 * std::min(1.0, double(std::max(e.schritt, 1)) / e.schritte));
    e.rahmen.clear();
    e.art = f[6][0] == 'p'                      ? "twin"
            : r.T.Form != Stuetzenform::Gleich ? "tapered"
            : f[6] == "-"                       ? ""
                                                : "haunch";
    for (int i = 0; i < 11; ++i) e.rahmen += f[i] + (i < 10 ? " " : "");
    char u[16];
    std::snprintf(u, sizeof u, " u100 %.2f", e.u100);
    e.rahmen += u;
    return true;
}

} // namespace

int Lastreihe(int argc, char** argv)
{
    const std::string art = argv[1];
    if (art == "tabelle") {
        std::vector<Ergebniszeile> zeilen;
        auto lies = [&zeilen](std::istream& s) {
            std::string z;
            Ergebniszeile e;
            while (std::getline(s, z))
                if (Lies(z, e)) zeilen.push_back(e);
        };
        if (argc == 2) lies(std::cin);
        for (int i = 2; i < argc; ++i) {
            std::ifstream d(argv[i]);
            lies(d);
        }
        Tabelle(zeilen);
        return 0;
    }
    std::vector<Laufart> laeufe = Laufarten(art == "vouten" || art == "stuetzen");
    std::vector<Lastrahmen> rahmen;
    if (art == "rahmen") {
        Lastrahmen r;
        const std::vector<std::string> felder(argv + 2, argv + std::min(argc, 13));
        if ((argc != 13 && argc != 15) || !LiesRahmen(felder.data(), r)) {
            std::fprintf(stderr, "rahmen_reihe rahmen S B h 5|6|7|4/7/5 s35|s40|s45[g|h<base>-<top>] r30x60|r25x45|r30x50|r30x45 "
                                 "-|p-|[p]e|z|s<share>+<dh> fcd fixed|pinned q H [%% n]\n");
            return 2;
        }
        if (argc == 15) laeufe = {{std::atof(argv[13]), std::atoi(argv[14])}};
        rahmen.push_back(r);
    } else if (art == "lasten" || art == "vouten" || art == "stuetzen") {
        const int anzahl = argc > 2 ? std::atoi(argv[2]) : 240;
        const unsigned saat = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1u;
        const int teil = argc > 5 ? std::atoi(argv[4]) : 0, von = argc > 5 ? std::max(1, std::atoi(argv[5])) : 1;
        const double grenze = std::getenv("REIHE_GRENZE") != nullptr ? std::atof(std::getenv("REIHE_GRENZE")) : 0.9;
        std::set<int> nur;
        if (const char* e = std::getenv("REIHE_NR")) {
            std::stringstream s(e);
            std::string t;
            while (std::getline(s, t, ',')) nur.insert(std::atoi(t.c_str()));
        }
        const std::vector<Lastrahmen> gezogen = art == "vouten"     ? ZieheVouten(anzahl, saat, grenze)
                                                : art == "stuetzen" ? ZieheStuetzen(anzahl, saat, grenze)
                                                                    : Ziehe(anzahl, saat, grenze);
        for (const Lastrahmen& r : gezogen)
            if (nur.empty() ? r.Nr % von == teil : nur.contains(r.Nr)) rahmen.push_back(r);
    } else {
        std::fprintf(stderr, "rahmen_reihe lasten|vouten|stuetzen|rahmen|tabelle ...\n");
        return 2;
    }
    std::fputs(Kopf, stdout);
    std::vector<Ergebniszeile> zeilen;
    for (const Lastrahmen& r : rahmen)
        for (const Laufart& a : laeufe) {
            const std::string z = Zeile(r, a, Rechne(r, a));
            std::fputs(z.c_str(), stdout);
            std::fflush(stdout);
            Ergebniszeile e;
            if (Lies(z, e)) zeilen.push_back(e);
        }
    Tabelle(zeilen);
    return 0;
}

} // namespace bench
