/*
 * Converts the typed fields of the curve dialogs and starts the matching engine routine. Counts
 * are parsed strictly and before anything is computed, so a bad one returns false with a message
 * already shown; other numbers go through TextZuZahl. Angles are typed in degrees and handed on in
 * radians.
 */
#include "sektra2/analyses/Kurvendialoge.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2MkLinie.h"
#include "sektra2/engine/MkNetze.h"
#include "sektra2/engine/MNLinie.h"
#include "sektra2/engine/MyMzLinie.h"
#include "sektra2/engine/NEpsLinie.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sektra2 {

constexpr double Pi = 3.1415926535897932385;

namespace {
double Zahl(const std::string& t) { return TextZuZahl(t); }
double Bogen(const std::string& t) { return TextZuZahl(t) / 180.0 * Pi; }
} // namespace

// Only spaces are trimmed, and the whole remainder must be a number: " +400 " gives 400, while
// "12,5" and "40a" fail, as does a value too large for int. Zero and negative counts pass. After a
// failure n may still have changed, as "40a" leaves 40 in it.
bool LeseAnzahl(const std::string& text, int& n)
{
    const auto a = text.find_first_not_of(' ');
    bool ok = a != std::string::npos;
    if (ok) {
        const auto z = text.find_last_not_of(' ');
        const char* anfang = text.data() + a;
        const char* ende = text.data() + z + 1;
        // from_chars does not accept a leading plus sign.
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
    // The limits may be typed in either order: 0 and -1000 become the range -1000 to 0.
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

namespace sektra2 {

// "100\n\n-50\n" gives 100, 0, -50, and an empty memo gives an empty list. The carriage return
// counts as blank, so empty lines with Windows line ends are recognised too.
std::vector<double> LeseNormalkraefte(const std::string& memo)
{
    std::vector<double> n;
    std::size_t a = 0;
    while (a < memo.size()) {
        std::size_t e = memo.find('\n', a);
        if (e == std::string::npos) e = memo.size();
        const std::string zeile = memo.substr(a, e - a);
        // A blank line is the axial force 0.
        n.push_back(zeile.find_first_not_of(" \t\r") == std::string::npos ? 0.0 : TextZuZahl(zeile));
        a = e + 1;
    }
    return n;
}

// On a false return, maximum stays untouched and beginn is not called.
bool StarteMyMzLinie(const MyMzEingabe& e, int& maximum, const Fortschritt& f, const std::function<void(int)>& beginn)
{
    int n = 0;
    if (!LeseAnzahl(e.Anzahl, n)) return false;
    if (!e.Schar) {
        maximum = n;
        if (beginn) beginn(maximum);
        BerechneMyMzLinie(n, TextZuZahl(e.N), f);
        return true;
    }
    const std::vector<double> kraefte = LeseNormalkraefte(e.Memo);
    if (kraefte.empty()) return false;
    // One progress step per point of each line: 72 points for 3 forces give 216.
    maximum = n * static_cast<int>(kraefte.size());
    if (beginn) beginn(maximum);
    BerechneMyMzLinienSchar(kraefte, n, f);
    return true;
}

// Each page has its own count and angle fields, and only those of the chosen page are read, so a
// bad count on the other page does no harm.
bool StarteMNLinie(const MNEingabe& e)
{
    int n = 0;
    if (e.Seite == 1) {
        if (!LeseAnzahl(e.AnzahlM, n)) return false;
        BerechneMNLinieMomentenwinkel(n, e.PosNeg2, TextZuZahl(e.AlphaM) / 180.0 * Pi);
        return true;
    }
    if (!LeseAnzahl(e.Anzahl, n)) return false;
    const double alpha = TextZuZahl(e.Alpha) / 180.0 * Pi;
    if (!e.Viele) {
        BerechneMNLinie(n, e.Optimierung, e.PosNeg1, alpha);
        return true;
    }
    double von = TextZuZahl(e.Von), bis = TextZuZahl(e.Bis);
    // A negative limit is replaced by a tiny positive one: -5 becomes 1e-7. The two limits are not
    // sorted here, unlike in StarteMkNDiagramm.
    if (von < 0) von = 1e-7;
    if (bis < 0) bis = 1e-7;
    BerechneMNLinienSchar(n, e.AnzL, e.PosNeg1, alpha, von, bis);
    return true;
}

} // namespace sektra2
