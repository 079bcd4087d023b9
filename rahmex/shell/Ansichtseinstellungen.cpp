/*
 * Moves the view settings between the global arrays, where they are numbers, and the dialog's
 * struct, where they are text. One list of positions drives loading, checking and storing, so a
 * setting added to that list takes part in all three. The reset works on the struct alone, and
 * nothing reaches the globals or the settings file until UebernehmeAnsicht runs. PruefeAnsicht has
 * to succeed before that call, because storing converts the same texts again without catching a
 * failure.
 */
#include "rahmex/shell/Ansichtseinstellungen.h"

#include <array>

#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex {

namespace {

using namespace EinstPos;

// The order decides which faulty field PruefeAnsicht reports first. The size must match the list:
// a larger one would fill up with zeros, and position 0 would then be loaded and stored as well.
constexpr std::array<int, 43> positionen{
    RasterSichtbar, RasterAktiv, RasterMinAbstand, Querschnittsnamen, Querschnittsgrafik, Koordinatenkreuz,
    Randmassstab, BeschriftungenSichtbar, Knotennummern, Stabnummern, StabFaser, Stablaengen, Knotenkreuz,
    SchriftFett, Strichschrift, ErgebnisSchriftgroesse, Nachkommastellen, QuerschnittsbildGroesse,
    LinienlastGroesse, VordehnungGroesse, EinzellastGroesse, WegGroesse, KnotenkraftGroesse, FarbeLinienlast,
    FarbeVordehnung, FarbeEinzellast, FarbeWeg, FarbeKnotenkraft, ErgebnisBeschriftung, LoeschenBestaetigen,
    LastenKopieren, ErgebnisLoeschenBestaetigen, Fangradius, Stiftfarbe1, Stiftfarbe2, Stiftfarbe3, Stiftfarbe4,
    Stiftfarbe5, Stiftfarbe6, BildBreite, BildHoehe, BildSchriftgroesse, Schriftgroesse};
// The pen widths follow the font size in the order of OK.
constexpr std::array<int, 6> stiftbreiten{Stiftbreite1, Stiftbreite2, Stiftbreite3, Stiftbreite4, Stiftbreite5,
                                          Stiftbreite6};

// Built at compile time, 43 positions and then 6 pen widths, 49 in all. A total that is too small
// fails to compile, one that is too large leaves zeros at the end.
constexpr std::array<int, 49> reihenfolge = [] {
    std::array<int, 49> a{};
    std::size_t i = 0;
    for (int p : positionen) a[i++] = p;
    for (int p : stiftbreiten) a[i++] = p;
    return a;
}();

// Red sits in the lowest byte and blue in the third, so Farbe(0, 128, 0) is 32768 and Farbe(0, 0,
// 255) is 16711680.
constexpr int Farbe(int r, int g, int b) { return r | (g << 8) | (b << 16); }

constexpr int Blau = Farbe(0, 0, 255), Gruen = Farbe(0, 128, 0), Rot = Farbe(255, 0, 0),
              Lila = Farbe(128, 0, 128), Petrol = Farbe(0, 128, 128), Kastanie = Farbe(128, 0, 0),
              Hellblau = Farbe(128, 128, 255);

struct Ruecksetzwert {
    int position;
    const char* wert;
};

std::string T(int v) { return std::to_string(v); }

} // namespace

// The span refers to a constant array of static lifetime, so callers may keep it.
std::span<const int> AnsichtPositionen() { return reihenfolge; }

TAnsichtWerte AnsichtAusEinstellungen()
{
    TAnsichtWerte w;
    for (int p : reihenfolge) w.I[p] = std::to_string(IntEinstellungen[p]);
    w.R1 = ZahlZuText(8, 1, RealEinstellungen[Rastergroesse]);
    w.Federn = FedernAnzeigen;
    return w;
}

// Starts from a copy, so what the tables below do not name survives: Randmassstab,
// BeschriftungenSichtbar, Stablaengen and Schriftgroesse.
TAnsichtWerte AnsichtStandard(const TAnsichtWerte& jetzt)
{
    TAnsichtWerte w = jetzt;
    const Ruecksetzwert werte[] = {
        {Koordinatenkreuz, "1"}, {Knotennummern, "1"}, {Knotenkreuz, "1"}, {Querschnittsnamen, "1"},
        {Querschnittsgrafik, "0"}, {QuerschnittsbildGroesse, "100"}, {ErgebnisBeschriftung, "1"},
        {Stabnummern, "0"}, {StabFaser, "1"},
        {LinienlastGroesse, "100"}, {VordehnungGroesse, "80"}, {EinzellastGroesse, "40"}, {WegGroesse, "70"},
        {KnotenkraftGroesse, "90"},
        {ErgebnisSchriftgroesse, "18"}, {Nachkommastellen, "4"}, {SchriftFett, "1"}, {Strichschrift, "0"},
        {RasterAktiv, "1"}, {RasterSichtbar, "1"}, {RasterMinAbstand, "15"}, {Fangradius, "15"},
        {LoeschenBestaetigen, "1"}, {ErgebnisLoeschenBestaetigen, "1"}, {LastenKopieren, "1"},
        {BildBreite, "1600"}, {BildHoehe, "1200"}, {BildSchriftgroesse, "20"}};
    for (const auto& r : werte) w.I[r.position] = r.wert;
    // Pairs of position and colour, which is why the loop below advances by two.
    const int farben[] = {FarbeLinienlast, Gruen, FarbeVordehnung, Blau, FarbeEinzellast, Hellblau,
                          FarbeWeg, Kastanie, FarbeKnotenkraft, Lila};
    for (std::size_t i = 0; i < std::size(farben); i += 2) w.I[farben[i]] = T(farben[i + 1]);
    const int stifte[] = {Blau, Rot, Petrol, Kastanie, Gruen, Lila};
    for (int k = 0; k < 6; ++k) {
        // Relies on the six colour positions being consecutive, and likewise the six width
        // positions.
        w.I[Stiftfarbe1 + k] = T(stifte[k]);
        w.I[Stiftbreite1 + k] = "2";
    }
    // In centimetres, as Rasterweite divides it by 100: 0.1 gives 0.001 m, the finest step there
    // is, so the reset value never coarsens the raster.
    w.R1 = "0.1";
    w.Federn = true;
    return w;
}

std::optional<std::string> PruefeAnsicht(const TAnsichtWerte& w)
{
    for (int p : reihenfolge) {
        const auto it = w.I.find(p);
        try {
            // Converted just for the exception; the number is dropped. A position missing from the
            // map is treated as empty text, the same way as when storing.
            TextZuInt(it == w.I.end() ? std::string() : it->second);
        } catch (const KonvertierungsFehler& e) {
            return std::string(e.what());
        }
    }
    return std::nullopt;
}

void UebernehmeAnsicht(const TAnsichtWerte& w)
{
    for (int p : reihenfolge) {
        const auto it = w.I.find(p);
        // A conversion error here would leave the earlier positions already overwritten, hence the
        // check beforehand.
        IntEinstellungen[p] = TextZuInt(it == w.I.end() ? std::string() : it->second);
    }
    if (IntEinstellungen[RasterMinAbstand] < 5) IntEinstellungen[RasterMinAbstand] = 5;
    BegrenzeIntEinstellungen(reihenfolge);
    RealEinstellungen[Rastergroesse] = TextZuZahl(w.R1);
    // Zero is kept and means no lower limit for the raster step.
    if (RealEinstellungen[Rastergroesse] < 0) RealEinstellungen[Rastergroesse] = 1;
    FedernAnzeigen = w.Federn;
    SchreibeEinstellungen();
}

} // namespace rahmex
