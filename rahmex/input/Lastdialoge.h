#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "rahmex/model/Lastarten.h"

// The single-load, line-load and nodal-load dialogs without their windows: the fields the
// mouse modes 10, 9 and 13 read at every click, the checks of their placement buttons with
// the arming of the mode, and their cancel.
namespace rahmex {

// Kind of a single load.
enum class Einzellastart { Kraft, Biegemoment, Verdrehung };

// The kind buttons of the single-load dialogs, in their order.
inline constexpr std::array EinzellastArten{Einzellastart::Kraft, Einzellastart::Biegemoment, Einzellastart::Verdrehung};

// The button of a kind of single load.
constexpr int ArtKnopf(Einzellastart a)
{
    for (std::size_t i = 0; i < EinzellastArten.size(); ++i)
        if (EinzellastArten[i] == a) return static_cast<int>(i);
    return -1;
}

// Direction buttons of a single force: local x, local y, global x, global y, at an angle to
// the bar, at an angle to the global axes.
namespace Kraftrichtung {
inline constexpr int LokalX = 0;
inline constexpr int LokalY = 1;
inline constexpr int GlobalX = 2;
inline constexpr int GlobalY = 3;
inline constexpr int WinkelLokal = 4;
inline constexpr int WinkelGlobal = 5;
} // namespace Kraftrichtung

// Load kind of each direction button of a single force.
inline constexpr std::array<int, 6> KraftrichtungTyp{Lastart::EinzelkraftLokalX,       Lastart::EinzelkraftLokalY,
                                                     Lastart::EinzelkraftGlobalX,      Lastart::EinzelkraftGlobalY,
                                                     Lastart::EinzelkraftLokalSchraeg, Lastart::EinzelkraftGlobalSchraeg};

// Fields of "Einzellast erzeugen".
struct EinzellastEingabe {
    Einzellastart Art = Einzellastart::Kraft;
    int Richtung = Kraftrichtung::GlobalY;
    std::string Wert;          // EditLast
    std::string X = "0";       // EditX, position from the bar start
    std::string Winkel = "0";  // EditWinkel
};

// Direction buttons of a line load: local x, local y, global x and y along the true length,
// global x and y per projected length.
namespace Linienrichtung {
inline constexpr int LokalX = 0;
inline constexpr int LokalY = 1;
inline constexpr int GlobalX = 2;
inline constexpr int GlobalY = 3;
inline constexpr int ProjektionX = 4;
inline constexpr int ProjektionY = 5;
} // namespace Linienrichtung

// Load kind of each direction button of a line load.
inline constexpr std::array<int, 6> LinienrichtungTyp{Lastart::LinienlastLokalX,      Lastart::LinienlastLokalY,
                                                      Lastart::LinienlastGlobalX,     Lastart::LinienlastGlobalY,
                                                      Lastart::LinienlastProjektionX, Lastart::LinienlastProjektionY};

// Nodal kind of each button of the page "Kraft / Moment" and of the page "Weg / Verdrehung".
inline constexpr std::array<int, 3> KnotenkraftTyp{KnotenlastArt::KraftX, KnotenlastArt::KraftY, KnotenlastArt::Moment};
inline constexpr std::array<int, 3> KnotenwegTyp{KnotenlastArt::VerschiebungX, KnotenlastArt::VerschiebungY,
                                                 KnotenlastArt::Verdrehung};
static_assert(KnotenkraftTyp.size() == KnotenwegTyp.size(), "the properties dialog of both pages has one set of buttons");

// The button of a kind in one of the tables above, -1 if the kind has none.
template <std::size_t N>
constexpr int TypKnopf(const std::array<int, N>& tabelle, int typ)
{
    for (std::size_t i = 0; i < N; ++i)
        if (tabelle[i] == typ) return static_cast<int>(i);
    return -1;
}

// The kind of a button in one of the tables above, 0 (no kind) for none chosen.
template <std::size_t N>
constexpr int KnopfTyp(const std::array<int, N>& tabelle, int knopf)
{
    return knopf >= 0 && knopf < static_cast<int>(N) ? tabelle[static_cast<std::size_t>(knopf)] : 0;
}

// The button of a nodal kind on its page (x, y, moment or rotation), -1 for an unknown kind.
constexpr int KnotenlastKnopf(int typ)
{
    const int k = TypKnopf(KnotenkraftTyp, typ);
    return k >= 0 ? k : TypKnopf(KnotenwegTyp, typ);
}

// Pages of "Erzeugen einer Linienlast".
enum class LinienlastSeite { Linienlast, Vordehnung };

// Fields of "Erzeugen einer Linienlast".
struct LinienlastEingabe {
    LinienlastSeite Seite = LinienlastSeite::Linienlast;
    int Richtung = Linienrichtung::GlobalY;
    std::string FF = "0";           // constant part
    std::string FS = "0";           // gradient
    bool GradientErhoehen = false;  // "Bei Gradient automatisch erhöhen"
    std::string Xa = "0";
    bool BalkenEnde = true;         // "bis Balkenende"
    std::string Xe = "-1";
    std::string Eps0 = "0";         // prestrain page
    std::string K = "0";
    std::string Xa2 = "0";
    bool BalkenEnde2 = true;
    std::string Xe2 = "-1";

    bool operator==(const LinienlastEingabe&) const = default;
};

// Fields of "Knotenlast erzeugen": the active page, the chosen button of each page (0 x,
// 1 y, 2 moment or rotation) and the value of each page.
struct KnotenlastEingabe {
    bool Kraft = true;  // page "Kraft / Moment" active, else "Weg / Verdrehung"
    int ArtK = 1;
    std::string WertK;
    int ArtW = 1;
    std::string WertW;
};

// The fields as the dialogs left them; the mouse modes read them at every click and hand them
// to the placement (Lastplatzierung.h); the line-load mode keeps the fields the placement returns
// for the next click (a growing load continues).
extern EinzellastEingabe EinzellastFelder;
extern LinienlastEingabe LinienlastFelder;
extern KnotenlastEingabe KnotenlastFelder;
// All three back to their start values.
void SetzeLastdialogeZurueck();

// "Bis Balkenende" ticked: the end field shows "-1"; cleared: it takes the start field's text.
void SetzeBalkenEnde(LinienlastEingabe& e, bool prestrainSeite, bool ticked);

// The checks of the placement buttons: the message (line-load lines each ended by CR LF),
// empty when the fields may arm the mode. A negative position is corrected in its field (start to "0",
// end of a line load to "-1").
std::string PruefeEinzellast(EinzellastEingabe& e);
std::string PruefeLinienlast(LinienlastEingabe& e);
std::string PruefeKnotenlast(const KnotenlastEingabe& e);

// The load-case box (entry index, −1 none) must name a user load case: load case 0 holds the
// springs and bedding and is computed in every run. The message, empty when it does.
std::string LastfallPruefen(int lastfallEintrag);

// The placement buttons: check the fields and the load-case box (entry index, −1 none), show
// every fault in one error box and return false; otherwise record the one undo step of the
// arming, set the mode and AktLastfallNr (entry + 1), keep the fields for the mouse and
// return true. The dialog then sets the cursor (ArmCursor…) and closes.
bool StarteEinzellast(EinzellastEingabe& e, int lastfallEintrag);
bool StarteLinienlast(LinienlastEingabe& e, int lastfallEintrag);
bool StarteKnotenlast(const KnotenlastEingabe& e, int lastfallEintrag);

// Cursors of the armed modes: 29 single load; 34 line load, 36 prestrain; nodal load 39 for
// x, 37 for y, 40 for the moment and the rotation.
int EinzellastCursor();
int LinienlastCursor(const LinienlastEingabe& e);
int KnotenlastCursor(const KnotenlastEingabe& e);

// Cancel of the three dialogs: mode 0, load scales recomputed, redraw, load-case window refilled.
void BeendeLastplatzierung();

// Information boxes of the line-load dialog: the sign rules of prestrain and precurvature,
// and the gradient of projected line loads.
std::string InfoVorzeichen();
std::string InfoProjektion();

} // namespace rahmex
