#include "sektra2/analyses/Kurvendialoge.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/HilfsFunctions.h"
#include "sektra2/engine/MkLinie.h"
#include "sektra2/engine/MkNetze.h"
#include "sektra2/engine/NEpsLinie.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sektra2 {

namespace {
constexpr double Pi = 3.1415926535897932385;
double Zahl(const std::string& t) { return TextZuZahl(t); }
double Bogen(const std::string& t) { return TextZuZahl(t) / 180.0 * Pi; }
} // namespace

bool LeseAnzahl(const std::string& text, int& n)
{
    const auto a = text.find_first_not_of(' ');
    bool ok = a != std::string::npos;
    if (ok) {
        const auto z = text.find_last_not_of(' ');
        const char* anfang = text.data() + a;
        const char* ende = text.data() + z + 1;
        if (*anfang == '+') ++anfang;
        const auto [p, ec] = std::from_chars(anfang, ende, n);
        ok = ec == std::errc() && p == ende;
    }
    if (!ok)
        platform::MessageDlg(SprachText("'" + text + "' ist kein gültiger Integerwert", "'" + text + "' is not a valid integer value"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
    return ok;
}

bool StarteMkLinie(const MkLinieEingabe& e, const Fortschritt& f)
{
    int n = 0;
    if (!LeseAnzahl(e.Anzahl, n)) return false;
    BerechneMkLinie(n, Zahl(e.N), Bogen(e.Alpha), Zahl(e.MaxFehler), e.Steifigkeit, f);
    return true;
}

void StarteMkNDiagramm(const MkNEingabe& e, const Fortschritt& f)
{
    const double von = Zahl(e.VonN), bis = Zahl(e.BisN);
    BerechneMkNDiagramm(e.TeilMk, e.TeilN, e.Nur2D, std::min(von, bis), std::max(von, bis), Bogen(e.Alpha), f);
}

void StarteMkAlphaDiagramm(const MkAlphaEingabe& e, const Fortschritt& f)
{
    const double von = Bogen(e.VonAlpha), bis = Bogen(e.BisAlpha);
    BerechneMkNDiagrammFesterWinkel(e.TeilMk, e.TeilAlpha, Zahl(e.N), std::min(von, bis), std::max(von, bis), f);
}

bool StarteNEpsLinie(const NEpsEingabe& e, const Fortschritt& f)
{
    int n = 0;
    if (!LeseAnzahl(e.Anzahl, n)) return false;
    BerechneNEpsLinie(n, std::abs(Zahl(e.M)), Bogen(e.Alpha), Zahl(e.MaxFehler), f);
    return true;
}

} // namespace sektra2
