#include "platform/core/Prozessoren.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The first line of a file, empty where it cannot be read.
std::string ErsteZeile(const fs::path& datei)
{
    std::ifstream d(datei);
    std::string z;
    std::getline(d, z);
    return z;
}

// A positive number filling the whole text (but blanks around it).
bool PositiveZahl(const std::string& text, double& wert)
{
    const char* anfang = text.c_str();
    char* ende = nullptr;
    wert = std::strtod(anfang, &ende);
    if (ende == anfang) return false;
    while (*ende == ' ' || *ende == '\t' || *ende == '\r') ++ende;
    return *ende == '\0' && std::isfinite(wert) && wert > 0.0;
}

// cgroup v2: "quota period", "max period" without a quota.
double QuoteV2(const fs::path& ordner)
{
    std::istringstream z(ErsteZeile(ordner / "cpu.max"));
    std::string quote, periode;
    double q = 0.0, p = 0.0;
    if (!(z >> quote >> periode) || !PositiveZahl(quote, q) || !PositiveZahl(periode, p)) return 0.0;
    return q / p;
}

// cgroup v1: a quota of −1 is none.
double QuoteV1(const fs::path& ordner)
{
    double q = 0.0, p = 0.0;
    if (!PositiveZahl(ErsteZeile(ordner / "cpu.cfs_quota_us"), q) ||
        !PositiveZahl(ErsteZeile(ordner / "cpu.cfs_period_us"), p))
        return 0.0;
    return q / p;
}

// The smaller of two quotas, 0 standing for none.
double Kleinere(double a, double b) { return a <= 0.0 ? b : b <= 0.0 ? a : std::min(a, b); }

// The smallest quota from the cgroup `pfad` below `basis` up to `basis`.
double KleinsteQuote(const fs::path& basis, const std::string& pfad, double (*quote)(const fs::path&))
{
    fs::path relativ = fs::path(pfad).relative_path().lexically_normal();
    // A cgroup outside the visible hierarchy (a namespace shows it with "/.."): its root only.
    if (!relativ.empty() && *relativ.begin() == "..") relativ.clear();
    double kleinste = 0.0;
    while (true) {
        kleinste = Kleinere(kleinste, quote(basis / relativ));
        if (relativ.empty()) return kleinste;
        relativ = relativ.parent_path();
    }
}

bool Vorhanden(const fs::path& p)
{
    std::error_code f;
    return fs::exists(p, f);
}

// Whether the comma-separated list names the controller.
bool Nennt(const std::string& liste, const std::string& regler)
{
    std::istringstream s(liste);
    std::string t;
    while (std::getline(s, t, ','))
        if (t == regler) return true;
    return false;
}

} // namespace

int AffinitaetsProzessoren()
{
    // Machines with more CPUs than a cpu_set_t holds need a larger mask.
    for (std::size_t saetze = 1; saetze <= 1024; saetze *= 2) {
        std::vector<cpu_set_t> menge(saetze);
        const std::size_t groesse = saetze * sizeof(cpu_set_t);
        CPU_ZERO_S(groesse, menge.data());
        if (sched_getaffinity(0, groesse, menge.data()) == 0) return CPU_COUNT_S(groesse, menge.data());
        if (errno != EINVAL) return 0;
    }
    return 0;
}

double CgroupQuote(const fs::path& wurzel, const fs::path& zugehoerigkeit)
{
    std::ifstream d(zugehoerigkeit);
    std::string zeile;
    double kleinste = 0.0;
    // "hierarchy:controllers:path"; cgroup v2 has no controllers.
    while (std::getline(d, zeile)) {
        const std::size_t a = zeile.find(':');
        const std::size_t b = a == std::string::npos ? a : zeile.find(':', a + 1);
        if (b == std::string::npos) continue;
        const std::string regler = zeile.substr(a + 1, b - a - 1), pfad = zeile.substr(b + 1);
        if (regler.empty()) {
            // The unified hierarchy at the root, or beside the v1 folders in a hybrid layout.
            const fs::path basis = Vorhanden(wurzel / "cgroup.controllers") ? wurzel : wurzel / "unified";
            kleinste = Kleinere(kleinste, KleinsteQuote(basis, pfad, QuoteV2));
        } else if (Nennt(regler, "cpu")) {
            for (const fs::path& basis : {wurzel / regler, wurzel / "cpu"})
                if (Vorhanden(basis)) {
                    kleinste = Kleinere(kleinste, KleinsteQuote(basis, pfad, QuoteV1));
                    break;
                }
        }
    }
    return kleinste;
}

int NutzbareProzessoren(const fs::path& wurzel, const fs::path& zugehoerigkeit)
{
    int n = AffinitaetsProzessoren();
    if (n <= 0) n = static_cast<int>(std::thread::hardware_concurrency());
    const double quote = CgroupQuote(wurzel, zugehoerigkeit);
    if (quote > 0.0) {
        const int q = static_cast<int>(std::ceil(std::min(quote, 1e6)));
        n = n > 0 ? std::min(n, q) : q;
    }
    return std::max(1, n);
}

} // namespace platform
