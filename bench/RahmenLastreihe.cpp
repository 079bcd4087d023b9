// The load sweep of the frame sweep tool: reinforced-concrete storey frames of varied sections,
// concrete, storey heights and bays, each run at fractions of its loads in one load step and at
// its full loads in 20 steps; one line per run and a table per fraction and step count.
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
#include <utility>
#include <vector>

#include "bench/BenchRahmen.h"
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
const std::array<Riegelart, 3> Riegel{{{"r30x60", 0.30, 0.60, Staebe(3, 20), Staebe(4, 20)},
                                       {"r25x45", 0.25, 0.45, Staebe(2, 16), Staebe(3, 16)},
                                       {"r30x50", 0.30, 0.50, Staebe(3, 20), Staebe(2, 20)}}};
// Bays: equal ones of 5, 6 or 7 m, or 4, 7, 5 m repeated.
const std::array<const char*, 4> Felderarten{"5", "6", "7", "4/7/5"};
constexpr std::array<double, 3> Geschosshoehen{3.0, 3.5, 4.0};
constexpr std::array<double, 3> Betone{11.3, 17.0, 22.7}; // fcd, N/mm²

struct Lastrahmen {
    int Nr = 0, S = 1, B = 1;
    double Hoehe = 3.0;
    int Felder = 0, Stuetze = 1, Riegel = 2; // indices into the tables above
    double fcd = 17.0;
    bool gelenkig = false;
    double q = 0.0, H = 0.0; // full loads: kN/m on every beam, kN at every floor
};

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
// columns (E = 1000 fcd). Pinned bases double the sway.
double Ausnutzung(const Lastrahmen& r, double anteil = 1.0)
{
    const Stuetzenart& st = Stuetzen[static_cast<std::size_t>(r.Stuetze)];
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
    const int stuetze = Querschnitt(true, {st.b, st.h, st.As});
    const int riegel = Querschnitt(true, {ri.b, ri.h, ri.AsUnten});
    QSListe[riegel].As2 = ri.AsOben;
    const int G = r.S, F = r.B;
    auto knoten = [F](int g, int f) { return g * (F + 1) + f; };
    for (int g = 0; g <= G; ++g) {
        double x = 0.0;
        for (int f = 0; f <= F; ++f) {
            TKnoten& k = KnotenListe.Add();
            k.xReal = x;
            k.yReal = g * r.Hoehe;
            if (g == 0) {
                k.xT = k.yT = 1;
                k.xS = k.yS = 1e16;
                if (!r.gelenkig) {
                    k.rT = 1;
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
    for (int g = 1; g <= G; ++g) {
        for (int f = 0; f <= F; ++f) stab(knoten(g - 1, f), knoten(g, f), stuetze);
        for (int f = 0; f < F; ++f) {
            const int b = stab(knoten(g, f), knoten(g, f + 1), riegel);
            TBelastung& l = StabListe[b].Last1F.Add();
            l.Typ = Lastart::LinienlastGlobalY, l.Wert1 = anteil * r.q, l.xEnde = -1.0, l.Lastfall = 1;
        }
        TKnotenlast& w = KnotenlastListe.Add();
        w.KnNr = knoten(g, 0), w.Typ = KnotenlastArt::KraftX, w.Wert1 = -anteil * r.H, w.Lastfall = 1;
    }
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
}

// Frames drawn one after the other from the seed: frame i is the same for any count above i.
// Mostly 1–12 storeys × 1–8 bays, one in 16 of 13–20 storeys × 9–16 bays. Full loads q 8–40
// kN/m and H 1–20 kN, lowered by a fifth until the utilisation is at most `grenze`.
std::vector<Lastrahmen> Ziehe(int anzahl, unsigned saat, double grenze)
{
    std::mt19937 z(saat);
    auto ganz = [&z](int a, int b) { return std::uniform_int_distribution<int>(a, b)(z); };
    auto halbe = [](double x) { return std::max(0.5, std::round(x * 2.0) / 2.0); };
    std::vector<Lastrahmen> rahmen;
    for (int i = 0; i < anzahl; ++i) {
        Lastrahmen r;
        r.Nr = i;
        const bool gross = ganz(0, 15) == 0;
        r.S = gross ? ganz(13, 20) : ganz(1, 12);
        r.B = gross ? ganz(9, 16) : ganz(1, 8);
        r.Hoehe = Geschosshoehen[static_cast<std::size_t>(ganz(0, 2))];
        r.Felder = ganz(0, 3);
        r.Stuetze = ganz(0, 2);
        r.Riegel = ganz(0, 2);
        r.fcd = Betone[static_cast<std::size_t>(ganz(0, 2))];
        r.gelenkig = ganz(0, 1) == 1;
        r.q = halbe(std::uniform_real_distribution<double>(8.0, 40.0)(z));
        r.H = halbe(std::uniform_real_distribution<double>(1.0, 20.0)(z));
        for (int k = 0; k < 40 && Ausnutzung(r) > grenze; ++k) {
            r.q = halbe(0.8 * r.q);
            r.H = halbe(0.8 * r.H);
        }
        rahmen.push_back(r);
    }
    return rahmen;
}

// A fraction in % and a step count.
struct Laufart {
    double anteil;
    int schritte;
};

// REIHE_LAEUFE=“5/1,100/20” or the sweep's runs.
std::vector<Laufart> Laufarten()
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
    return {{1, 1}, {2, 1}, {5, 1}, {10, 1}, {25, 1}, {50, 1}, {100, 1}, {100, 20}};
}

const char* Kopf =
    "#  nr  S  B    h L     col    beam    fcd base       q     H     %  n  u100     u end           step  unbalanced"
    "       dF  w sw   cpu(s) first message\n";

// The line of a run; the table reads it back.
std::string Zeile(const Lastrahmen& r, const Laufart& a, const Reihenlauf& l)
{
    char z[1024];
    std::snprintf(z, sizeof z,
                  "%4d %2d %2d %4.1f %-5s %-3s %-7s %4.1f %-6s %5.1f %5.1f %5g %2d %5.2f %5.3f %-13s %4d %11.6f %8.4f %2d "
                  "%2d %8.2f %s\n",
                  r.Nr, r.S, r.B, r.Hoehe, Felderarten[static_cast<std::size_t>(r.Felder)],
                  Stuetzen[static_cast<std::size_t>(r.Stuetze)].Name, Riegel[static_cast<std::size_t>(r.Riegel)].Name,
                  r.fcd, r.gelenkig ? "pinned" : "fixed", r.q, r.H, a.anteil, a.schritte, Ausnutzung(r),
                  Ausnutzung(r, a.anteil / 100.0), l.ende.c_str(), l.schritt, l.unbalanced, std::max(l.dFx, l.dFy),
                  l.meldungen, l.stabwarnungen, l.cpu, l.erste.c_str());
    return z;
}

Reihenlauf Rechne(const Lastrahmen& r, const Laufart& a)
{
    sektra2::SetzeSektra2Zurueck();
    Baue(r, a.anteil / 100.0, a.schritte);
    const double anteil = a.anteil / 100.0;
    return RechneReihenlauf(anteil * r.S * r.H, anteil * r.q * Gesamtlaenge(r) * r.S);
}

// `rahmen S B h L col beam fcd base q H [% n]`: one frame of the given fields.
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
    r.Stuetze = index(Stuetzen, a[4], [](const Stuetzenart& s) { return s.Name; });
    r.Riegel = index(Riegel, a[5], [](const Riegelart& s) { return s.Name; });
    r.fcd = std::atof(a[6].c_str());
    r.gelenkig = a[7] == "pinned";
    r.q = std::atof(a[8].c_str());
    r.H = std::atof(a[9].c_str());
    return r.S > 0 && r.B > 0 && r.Felder >= 0 && r.Stuetze >= 0 && r.Riegel >= 0;
}

// One run as the table reads it back from a line.
struct Ergebniszeile {
    int nr = 0;
    std::string rahmen; // the frame's fields up to its loads
    double anteil = 0.0, u100 = 0.0, u = 0.0, dF = 0.0, cpu = 0.0, unbalanced = 0.0;
    double uEnde = 0.0; // utilisation at the loads of the step in which the run ended
    int schritte = 0, w = 0, sw = 0, schritt = 0;
    std::string ende;
};

bool Lies(const std::string& zeile, Ergebniszeile& e)
{
    if (zeile.empty() || zeile[0] == '#') return false;
    std::istringstream s(zeile);
    std::string f[10];
    if (!(s >> e.nr)) return false;
    for (std::string& t : f) s >> t;
    if (!(s >> e.anteil >> e.schritte >> e.u100 >> e.u >> e.ende >> e.schritt >> e.unbalanced >> e.dF >> e.w >> e.sw >> e.cpu))
        return false;
    Lastrahmen r;
    if (!LiesRahmen(f, r)) return false;
    e.uEnde = Ausnutzung(r, e.anteil / 100.0 * std::min(1.0, double(std::max(e.schritt, 1)) / e.schritte));
    e.rahmen.clear();
    for (int i = 0; i < 10; ++i) e.rahmen += f[i] + (i < 9 ? " " : "");
    char u[16];
    std::snprintf(u, sizeof u, " u100 %.2f", e.u100);
    e.rahmen += u;
    return true;
}

// Clean: converged without a message and with balanced reactions; warned: converged with a
// message or reactions off by more than 0.01 kN; failed: any other end, counted also where the
// utilisation at the loads of the step in which it ended or the frame's at its full loads is
// below 0.6.
struct Summe {
    int laeufe = 0, sauber = 0, gewarnt = 0, versagt = 0, versagtUnter = 0, versagtUnter100 = 0;
    double cpu = 0.0, cpuMax = 0.0;
    void Dazu(const Ergebniszeile& e)
    {
        ++laeufe;
        cpu += e.cpu;
        cpuMax = std::max(cpuMax, e.cpu);
        if (e.ende != "converged") {
            ++versagt;
            if (e.uEnde < 0.6) ++versagtUnter;
            if (e.u100 < 0.6) ++versagtUnter100;
        } else if (e.w > 0 || e.dF > 0.01)
            ++gewarnt;
        else
            ++sauber;
    }
};

void Tabelle(const std::vector<Ergebniszeile>& zeilen)
{
    std::map<std::pair<double, int>, Summe> summen;
    Summe alle;
    std::map<int, std::pair<std::string, std::string>> versagen; // frame: its fields, its failed runs
    for (const Ergebniszeile& e : zeilen) {
        summen[{e.anteil, e.schritte}].Dazu(e);
        alle.Dazu(e);
        if (e.ende == "converged" && e.w == 0 && e.dF <= 0.01) continue;
        auto& [rahmen, laeufe] = versagen[e.nr];
        rahmen = e.rahmen;
        // a warned run with its messages and reaction error, a failed one with its unbalanced load
        // (and its step where there are several)
        const bool konvergiert = e.ende == "converged";
        char t[96];
        if (konvergiert)
            std::snprintf(t, sizeof t, " %g%%/%d warned w%d sw%d dF %.4f", e.anteil, e.schritte, e.w, e.sw, e.dF);
        else if (e.schritte > 1)
            std::snprintf(t, sizeof t, " %g%%/%d %s in step %d (u %.2f) %.4f", e.anteil, e.schritte, e.ende.c_str(),
                          e.schritt, e.uEnde, e.unbalanced);
        else
            std::snprintf(t, sizeof t, " %g%%/%d %s %.4f", e.anteil, e.schritte, e.ende.c_str(), e.unbalanced);
        if (!laeufe.empty()) laeufe += ",";
        laeufe += t;
    }
    std::printf("# failed uEnd<0.6: utilisation at the loads of the step in which the run ended; u100: the frame's\n");
    std::printf("#     %%  steps  runs  clean  warned  failed  failed uEnd<0.6  failed u100<0.6  cpu sum (s)  cpu max (s)\n");
    auto zeile = [](const char* was, const Summe& s) {
        std::printf("# %s %5d  %5d  %6d  %6d  %15d  %15d  %11.1f  %11.2f\n", was, s.laeufe, s.sauber, s.gewarnt,
                    s.versagt, s.versagtUnter, s.versagtUnter100, s.cpu, s.cpuMax);
    };
    for (const auto& [k, s] : summen) {
        char was[32];
        std::snprintf(was, sizeof was, "%5g  %5d", k.first, k.second);
        zeile(was, s);
    }
    zeile("  all       ", alle);
    std::set<int> rahmen;
    for (const Ergebniszeile& e : zeilen) rahmen.insert(e.nr);
    std::printf("# frames: %zu, with a run not clean: %zu\n", rahmen.size(), versagen.size());
    for (const auto& [nr, v] : versagen) std::printf("# %4d %s:%s\n", nr, v.first.c_str(), v.second.c_str());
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
    std::vector<Laufart> laeufe = Laufarten();
    std::vector<Lastrahmen> rahmen;
    if (art == "rahmen") {
        Lastrahmen r;
        const std::vector<std::string> felder(argv + 2, argv + std::min(argc, 12));
        if ((argc != 12 && argc != 14) || !LiesRahmen(felder.data(), r)) {
            std::fprintf(stderr, "rahmen_reihe rahmen S B h 5|6|7|4/7/5 s35|s40|s45 r30x60|r25x45|r30x50 fcd fixed|pinned q H [%% n]\n");
            return 2;
        }
        if (argc == 14) laeufe = {{std::atof(argv[12]), std::atoi(argv[13])}};
        rahmen.push_back(r);
    } else if (art == "lasten") {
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
        for (const Lastrahmen& r : Ziehe(anzahl, saat, grenze))
            if (nur.empty() ? r.Nr % von == teil : nur.contains(r.Nr)) rahmen.push_back(r);
    } else {
        std::fprintf(stderr, "rahmen_reihe lasten|rahmen|tabelle ...\n");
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
