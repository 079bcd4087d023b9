#include "bench/LastreiheTabelle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace bench {
namespace {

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

// The largest displacement per unit load of a frame's converged one-step runs at 0.5–5 % against
// that at 10 %: by kind the frames compared, those off by more than 2 % and 3 %, the largest
// deviation, and every frame off by more than 3 %.
void Verschiebungstabelle(const std::vector<Ergebniszeile>& zeilen)
{
    std::map<std::pair<int, std::string>, std::map<double, double>> w; // frame: w/% by fraction
    std::map<std::pair<int, std::string>, std::string> namen;
    for (const Ergebniszeile& e : zeilen)
        if (e.schritte == 1 && e.ende == "converged" && e.wProProzent > 0.0) {
            w[{e.nr, e.art}][e.anteil] = e.wProProzent;
            namen[{e.nr, e.art}] = e.rahmen;
        }
    struct Abweichungen {
        int rahmen = 0, ueber2 = 0, ueber3 = 0;
        double groesste = 0.0;
    };
    std::map<std::string, Abweichungen> arten;
    std::vector<std::string> ueber3;
    for (const auto& [k, werte] : w) {
        const auto zehn = werte.find(10.0);
        if (zehn == werte.end()) continue;
        double d = 0.0;
        for (const auto& [anteil, wp] : werte)
            if (anteil < 10.0 && anteil >= 0.5) d = std::max(d, std::abs(wp / zehn->second - 1.0));
        Abweichungen& a = arten[k.second];
        ++a.rahmen;
        a.ueber2 += d > 0.02;
        a.ueber3 += d > 0.03;
        a.groesste = std::max(a.groesste, d);
        if (d > 0.03) {
            char t[64];
            std::snprintf(t, sizeof t, "# %4d %-7s %5.1f %%: ", k.first, k.second.c_str(), 100.0 * d);
            ueber3.push_back(t + namen[k]);
        }
    }
    if (arten.empty()) return;
    std::printf("# displacement per unit load at 0.5-5 %% against 10 %% (converged one-step runs)\n");
    std::printf("# kind     frames  off >2 %%  off >3 %%  largest %%\n");
    for (const auto& [art, a] : arten)
        std::printf("# %-7s %7d %9d %9d %10.2f\n", art.c_str(), a.rahmen, a.ueber2, a.ueber3, 100.0 * a.groesste);
    for (const std::string& t : ueber3) std::printf("%s\n", t.c_str());
}

} // namespace

void Tabelle(const std::vector<Ergebniszeile>& zeilen)
{
    std::map<std::tuple<std::string, double, int>, Summe> summen; // by kind, fraction and steps
    std::map<std::string, Summe> arten;
    Summe alle;
    std::map<std::pair<int, std::string>, std::pair<std::string, std::string>> versagen; // frame: its fields, its failed runs
    for (const Ergebniszeile& e : zeilen) {
        summen[{e.art, e.anteil, e.schritte}].Dazu(e);
        arten[e.art].Dazu(e);
        alle.Dazu(e);
        if (e.ende == "converged" && e.w == 0 && e.dF <= 0.01) continue;
        auto& [rahmen, laeufe] = versagen[{e.nr, e.art}];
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
    std::printf("# kind         %%  steps  runs  clean  warned  failed  failed uEnd<0.6  failed u100<0.6  cpu sum (s)  cpu max (s)\n");
    auto zeile = [](const char* was, const Summe& s) {
        std::printf("# %s %5d  %5d  %6d  %6d  %15d  %15d  %11.1f  %11.2f\n", was, s.laeufe, s.sauber, s.gewarnt,
                    s.versagt, s.versagtUnter, s.versagtUnter100, s.cpu, s.cpuMax);
    };
    for (const auto& [k, s] : summen) {
        char was[48];
        std::snprintf(was, sizeof was, "%-7s %5g  %5d", std::get<0>(k).c_str(), std::get<1>(k), std::get<2>(k));
        zeile(was, s);
    }
    if (arten.size() > 1)
        for (const auto& [art, s] : arten) {
            char was[48];
            std::snprintf(was, sizeof was, "%-7s   all       ", art.c_str());
            zeile(was, s);
        }
    zeile("          all       ", alle);
    std::set<std::pair<int, std::string>> rahmen;
    for (const Ergebniszeile& e : zeilen) rahmen.insert({e.nr, e.art});
    std::printf("# frames: %zu, with a run not clean: %zu\n", rahmen.size(), versagen.size());
    for (const auto& [k, v] : versagen) std::printf("# %4d %s:%s\n", k.first, v.first.c_str(), v.second.c_str());
    Verschiebungstabelle(zeilen);
}

} // namespace bench
