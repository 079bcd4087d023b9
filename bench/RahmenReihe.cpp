// A sweep over reinforced-concrete storey frames, not a test: 3 m storeys, 5 m bays, columns
// 0.40 × 0.40, beams 0.30 × 0.50, 3 Ø20 at each face, fixed or pinned bases. Each frame runs in
// 1, 2, 5 and 20 load steps; one line per run with its end, the balance of the reactions, the
// warnings, the CPU time and a rough utilisation of the frame.
//   rahmen_reihe [anzahl [saat [teil von]]]       frames drawn at random (default 100, seed 1)
//   rahmen_reihe S B q H gelenkig schritte       one frame
// The load sweep (RahmenLastreihe.cpp): frames of varied sections, concrete (fcd 11.3, 17, 22.7),
// storeys (3.0, 3.5, 4.0 m) and bays (5, 6, 7 m or 4/7/5 m), fixed or pinned, each at 1, 2, 5,
// 10, 25, 50 and 100 % of its loads in one load step and at 100 % in 20 steps; a table per
// fraction and step count at the end (lines starting with #).
//   rahmen_reihe lasten [anzahl [saat [teil von]]]   frames drawn at random (default 240, seed 1);
//                                                    part `teil` of `von` takes frames i % von == teil
//   rahmen_reihe vouten [anzahl [saat [teil von]]]   frames of 1–8 storeys × 1–6 bays with haunched
//                                                    beams, each with its prismatic twin, from 0.5 %
//   rahmen_reihe stuetzen [anzahl [saat [teil von]]] frames of 1–8 storeys × 1–6 bays with tapered
//                                                    columns, half with haunched beams, each with its
//                                                    prismatic twin, from 0.5 %
//   rahmen_reihe rahmen S B h L col beam haunch fcd fixed|pinned q H [% n]   one frame, as a line
//                                                    names it (haunch "-", or e.g. e0.20+0.15: haunches
//                                                    over 0.20 of the span at both ends, 0.15 m deeper;
//                                                    z0.50: two haunched bars; s1.00: one per span;
//                                                    p before it: the prismatic twin, "p-" without
//                                                    haunches; col e.g. s40g0.50-0.35: 0.50 deep at the
//                                                    base of every storey, 0.35 at its top, or
//                                                    s40h0.30-0.55 over the height)
//   rahmen_reihe tabelle [file...]                  the table over the lines of several parts
// Columns: s35 (0.35 × 0.35, 4 Ø16 per face), s40 (0.40 × 0.40, 3 Ø20), s45 (0.45 × 0.45, 3 Ø25);
// beams: r30x60 (3 Ø20 bottom, 4 Ø20 top), r25x45 (2 Ø16, 3 Ø16), r30x50 (3 Ø20, 2 Ø20), r30x45
// (3 Ø20, 4 Ø20; the haunch sweeps only). A line ends with the largest displacement of a node
// per percent of the loads, and the table compares it at 0.5–5 % with that at 10 % per frame.
// Environment: REIHE_GRENZE utilisation above which a drawn frame is only listed (0.9; in the
// load sweep its loads are lowered below it), REIHE_LANG the whole first message,
// REIHE_PROTOKOLL=file the calculation log (with REIHE_UEBERTRAGUNG the bars' passes), REIHE_FE1
// a smaller final limit with 40 iterations; in the load sweep REIHE_NR=i,j only those frames and
// REIHE_LAEUFE=%/n,... other runs (e.g. 5/1,100/20).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchRahmen.h"
#include "bench/RahmenLastreihe.h"
#include "bench/ReiheLauf.h"

namespace {

using namespace rahmex;

struct Fall {
    int S = 0, B = 0;
    double q = 0.0, H = 0.0;
    bool gelenkig = false;
};

// Rough utilisation: the larger of beam and column. Beam: qL²/12 plus the sway moment of the
// lowest storey at an outer joint against As·fyd·0.9d. Column: N of an inner column and its
// sway moment in a linear interaction of N/NRd and M/MRd, the sway moments raised by
// 1/(1 − P/Pcr) with a storey buckling load of cracked columns. Pinned bases double the sway.
double Ausnutzung(const Fall& f)
{
    constexpr double L = 5.0, h = 3.0, fyd = 434780.0, fcd = 17000.0;
    const double As = 3 * M_PI * 0.02 * 0.02 / 4;                   // m²
    const double MRdRiegel = As * fyd * 0.9 * 0.45;                // kNm
    const double MRdStuetze = As * fyd * 0.9 * 0.35;
    const double NRd = 0.16 * fcd + 2 * As * fyd;                  // kN
    const double EIc = 0.5 * 17e6 * std::pow(0.4, 4) / 12;         // cracked, kNm²
    const double sway = f.gelenkig ? 2.0 : 1.0;
    const double Pcr = (f.gelenkig ? 0.25 : 0.5) * (f.B + 1) * 12 * EIc / (h * h);
    const double P = f.q * L * f.B * f.S;
    const double alpha = P < Pcr ? 1.0 / (1.0 - P / Pcr) : 1e9;
    const double V = f.S * f.H;
    const double MRiegel = f.q * L * L / 12 + alpha * sway * V * h / (f.B + 1);
    const double NStuetze = f.q * L * f.S;
    const double MStuetze = alpha * sway * V * h / (2.0 * (f.B + 1)) + f.q * L * L / 24;
    return std::max(MRiegel / MRdRiegel, NStuetze / NRd + MStuetze / MRdStuetze);
}

bench::Reihenlauf Rechne(const Fall& f, int schritte)
{
    bench::Rahmenart r = bench::Geschossrahmen(f.S, f.B, f.q, f.H);
    r.gelenkig = f.gelenkig;
    r.Lastschritte = schritte;
    sektra2::SetzeSektra2Zurueck();
    bench::Rahmen(true, r);
    return bench::RechneReihenlauf(f.S * f.H, f.S * f.B * 5.0 * f.q);
}

void Zeile(const Fall& f, int schritte, const bench::Reihenlauf& l)
{
    std::printf("%2d %2d %5.1f %5.2f %-6s %2d %5.2f %-13s %8.4f %8.4f %2d %8.2f %s\n", f.S, f.B, f.q, f.H,
                f.gelenkig ? "pinned" : "fixed", schritte, Ausnutzung(f), l.ende.c_str(), l.dFx, l.dFy, l.meldungen,
                l.cpu, l.erste.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]).find_first_not_of("0123456789") != std::string::npos)
        return bench::Lastreihe(argc, argv);
    std::printf(" S  B     q     H base   n  util end              dFx      dFy  w   cpu(s) first message\n");
    if (argc == 7) {
        const Fall f{std::atoi(argv[1]), std::atoi(argv[2]), std::atof(argv[3]), std::atof(argv[4]),
                     std::atoi(argv[5]) != 0};
        const int n = std::atoi(argv[6]);
        Zeile(f, n, Rechne(f, n));
        return 0;
    }
    const int anzahl = argc > 1 ? std::atoi(argv[1]) : 100;
    const unsigned saat = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u;
    const int teil = argc > 4 ? std::atoi(argv[3]) : 0, von = argc > 4 ? std::atoi(argv[4]) : 1;
    std::mt19937 z(saat);
    std::vector<Fall> faelle;
    for (int i = 0; i < anzahl; ++i) {
        Fall f;
        f.S = std::uniform_int_distribution<int>(2, 20)(z);
        f.B = std::uniform_int_distribution<int>(1, 40)(z);
        f.q = std::round(std::uniform_real_distribution<double>(8.0, 35.0)(z) * 2.0) / 2.0;
        f.H = std::round(std::uniform_real_distribution<double>(0.5, 15.0)(z) * 2.0) / 2.0;
        f.gelenkig = std::uniform_int_distribution<int>(0, 1)(z) == 1;
        faelle.push_back(f);
    }
    // Frames above this utilisation are listed, not run (overloaded frames take long to fail).
    const double grenze = std::getenv("REIHE_GRENZE") != nullptr ? std::atof(std::getenv("REIHE_GRENZE")) : 0.9;
    for (int i = teil; i < anzahl; i += von) {
        const Fall& f = faelle[static_cast<std::size_t>(i)];
        if (Ausnutzung(f) > grenze) {
            bench::Reihenlauf l;
            l.ende = "skipped";
            Zeile(f, 0, l);
            continue;
        }
        for (const int n : {1, 2, 5, 20}) Zeile(f, n, Rechne(f, n));
    }
    return 0;
}
