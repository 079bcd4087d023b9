/*
 * Holds the program's settings between runs as a plain text file in which the line number alone
 * tells what a value is. Loading goes from the file's lines into the global arrays, then through
 * the range checks, and only then into the calculation parameters. If the file cannot be read or
 * an integer line is bad, the defaults take its place and pass the same checks. Values that had to
 * be replaced leave notes, which are kept for later display and logged. Saving writes the arrays
 * back in the same order, so reader, writer and line constants must change together.
 */
#include "rahmex/model/Einstellungen.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "platform/core/Win1252.h"
#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Kriteriengrenzen.h"
#include "rahmex/model/LetzteDateien.h"
#include "rahmex/model/TQuerschnitt.h"

namespace rahmex {

namespace {

using namespace EinstPos;

constexpr const char* DateiName = "Rahmex.ini";
constexpr int ErsteIntZeile = 7;
constexpr int ErsteRealZeile = 207;
constexpr int SprachZeile = 307;

// Defaults of IntEinstellungen: {position, value}; positions not listed keep their values.
constexpr std::pair<int, int> IntStandard[] = {
    {RasterSichtbar, 1},
    {RasterMinAbstand, 20},
    {LoeschenBestaetigen, 1},
    {LetztesErgebnisNachAbbruch, 1},
    {Knotennummern, 0},
    {Koordinatenkreuz, 1},
    {Querschnittsnamen, 1},
    {ErgebnisBeschriftung, 1},
    {Fangradius, 15},
    {RasterAktiv, 1},
    {Stiftfarbe1, 0xFF0000},
    {Stiftfarbe2, 0x008000},
    {Stiftfarbe3, 0x0000FF},
    {Stiftfarbe4, 0x800080},
    {Stiftfarbe5, 0x808000},
    {Stiftfarbe6, 0x000080},
    {BildBreite, 1600},
    {BildHoehe, 1200},
    {BildSchriftgroesse, 12},
    {Schriftgroesse, 8},
    {Stiftbreite1, 2},
    {Stiftbreite2, 2},
    {Stiftbreite3, 2},
    {Stiftbreite4, 2},
    {Stiftbreite5, 2},
    {Stiftbreite6, 2},
    {Stabnummern, 1},
    {Reserve28, 0},
    {Knotenkreuz, 1},
    {StabFaser, 1},
    {VouteTeil, 2},
    {DiagrammKreuze, 0},
    {Querschnittsgrafik, 0},
    {StabExtrapolation, 1},
    {Reserve35, 8},
    {SchriftFett, 1},
    {NurAusgewaehlteStaebe, 0},
    {AbbruchIteration, 0},
    {NeuerQuerschnittsTyp, 1},
    {LastenKopieren, 1},
    {NumVerformungen, 1},
    {NumReaktionen, 1},
    {NumBettung, 0},
    {NumSpannungen, 0},
    {NumBewehrung, 0},
    {NumMaxima, 0},
    {Reserve47, 0},
    {VerformungsRegler, 0},
    {MinTeil, 16},
    {Reserve52, 1},
    {AnzItUeb, 20},
    {AnzLastschritte, 10},
    {AnzItLS, 15},
    {Reserve56, 1},
    {Steigung, 20},
    {MaxVerfeinerung, 40},
    {ErgebnisLoeschenBestaetigen, 1},
    {Protokoll, 0},
    {ProtokollKnotenkraefte, 1},
    {ProtokollKnotenwege, 1},
    {ProtokollMaxErr, 1},
    {NumErgebnisse, 0},
    {GrafErgebnisse, 1},
    {ErgebnisSchriftgroesse, 10},
    {Nachkommastellen, 4},
    {ErgebnisFarbe1, 0xFF8000},
    {ErgebnisLinienbreite, 2},
    {NumStab, 1},
    {NumQz, 1},
    {NumGA, 0},
    {NumNx, 1},
    {NumE0, 0},
    {NumEA, 0},
    {NumMy, 1},
    {NumKz, 0},
    {NumEI, 0},
    {NumRG, 0},
    {KurveQ, 1},
    {KurveN, 1},
    {KurveEps0, 0},
    {KurveEA, 0},
    {KurveM, 1},
    {KurveK, 1},
    {KurveEI, 1},
    {KurvePhi, 0},
    {KurveGA, 0},
    {KurveEB, 0},
    {LinienlastGroesse, 100},
    {VordehnungGroesse, 70},
    {EinzellastGroesse, 80},
    {WegGroesse, 60},
    {KnotenkraftGroesse, 50},
    {FarbeLinienlast, 0x008000},
    {FarbeVordehnung, 0xFF0000},
    {FarbeEinzellast, 0x008000},
    {FarbeWeg, 0x800080},
    {FarbeKnotenkraft, 0x800080},
    {Verf, 1},
    {ProtokollExtrapolation, 0},
    {ProtokollLokalK, 0},
    {ProtokollUebertragung, 0},
    {QuerschnittsbildGroesse, 100},
    {StabDaempfungAus, 0},
    {FEDaempfungAus, 0},
    {SpannungenVerschmiert, 0},
    {Randmassstab, 0},
    {Stablaengen, 0},
    {Strichschrift, 0},
    {ErgebnisFarbe2, 0x808080},
    {BeschriftungenSichtbar, 1},
};

// Real positions missing here are left alone by StandardEinstellungen, but Standardwert gives 0
// for them when their line holds no number.
constexpr std::pair<int, double> RealStandard[] = {
    {Rastergroesse, 1.0},
    {KonvergenzFE1, 0.01},
    {KonvergenzUe, 1E-8},
    {Divergenz, 1E6},
    {KonvergenzFE2, 0.5},
    {LTeil, 0.5},
    {MinTeilnachVerf, 0.002},
};

// A floor with its own replacement, which differs from the default in some rows: a KonvergenzFE1
// of 0 becomes 0.001, although the default is 0.01.
struct RealGrenze {
    int Position;
    double Grenze;
    double Ersatz;
};
constexpr RealGrenze RealGrenzen[] = {
    {KonvergenzFE1, 1E-8, 0.001}, {KonvergenzUe, 1E-9, 1E-5}, {Divergenz, 1.0, 1E12}, {KonvergenzFE2, 1E-7, 0.5},
};

// Admissible range of every position that the program reads; a value outside it takes the
// default. Reserve positions and the unnamed ones are kept as read.
struct Bereich {
    int Position;
    Kriteriumsgrenze Grenze;
};
constexpr Kriteriumsgrenze Schalter{0, 1};
// Three bytes of colour, so a negative number or one with a fourth byte is refused.
constexpr Kriteriumsgrenze Farbe{0, 0xFFFFFF};
constexpr Kriteriumsgrenze Schrift{1, 200};      // points or pixels
constexpr Kriteriumsgrenze Stiftbreite{1, 100};  // pixels
constexpr Kriteriumsgrenze Symbol{1, 1000};      // size of a load symbol, pixels

constexpr Bereich IntBereiche[] = {
    {RasterSichtbar, Schalter},
    {RasterMinAbstand, {5, 1000}},
    {LoeschenBestaetigen, Schalter},
    {LetztesErgebnisNachAbbruch, Schalter},
    {Knotennummern, Schalter},
    {Koordinatenkreuz, Schalter},
    {Querschnittsnamen, Schalter},
    {ErgebnisBeschriftung, Schalter},
    {Fangradius, {5, 50}},                        // the view dialog's up-down range
    {RasterAktiv, Schalter},
    {Stiftfarbe1, Farbe},
    {Stiftfarbe2, Farbe},
    {Stiftfarbe3, Farbe},
    {Stiftfarbe4, Farbe},
    {Stiftfarbe5, Farbe},
    {Stiftfarbe6, Farbe},
    {BildBreite, {50, 100000}},
    {BildHoehe, {50, 100000}},
    {BildSchriftgroesse, Schrift},
    {Schriftgroesse, Schrift},
    {Stiftbreite1, Stiftbreite},
    {Stiftbreite2, Stiftbreite},
    {Stiftbreite3, Stiftbreite},
    {Stiftbreite4, Stiftbreite},
    {Stiftbreite5, Stiftbreite},
    {Stiftbreite6, Stiftbreite},
    {Stabnummern, Schalter},
    {Knotenkreuz, Schalter},
    {StabFaser, Schalter},
    {VouteTeil, KriterienGrenzen::VouteTeil},
    {DiagrammKreuze, Schalter},
    {Querschnittsgrafik, {0, QSGrafik::Band + QSGrafik::Bilder}},
    {StabExtrapolation, Schalter},
    {SchriftFett, Schalter},
    {NurAusgewaehlteStaebe, Schalter},
    {AbbruchIteration, {0, KriterienGrenzen::AnzItLS.oben}},
    {NeuerQuerschnittsTyp, {QSTyp::Linear, QSTyp::Schleuderbeton}},
    {LastenKopieren, Schalter},
    {NumVerformungen, Schalter},
    {NumReaktionen, Schalter},
    {NumBettung, Schalter},
    {NumSpannungen, Schalter},
    {NumBewehrung, Schalter},
    {NumMaxima, Schalter},
    {VerformungsRegler, {0, VerformungsReglerMax}},
    {MinTeil, KriterienGrenzen::MinTeil},
    {AnzItUeb, KriterienGrenzen::AnzItUeb},
    {AnzLastschritte, KriterienGrenzen::AnzLastschritte},
    {AnzItLS, KriterienGrenzen::AnzItLS},
    {Steigung, KriterienGrenzen::Steigung},
    {MaxVerfeinerung, KriterienGrenzen::MaxVerfeinerung},
    {ErgebnisLoeschenBestaetigen, Schalter},
    {Protokoll, Schalter},
    {ProtokollKnotenkraefte, Schalter},
    {ProtokollKnotenwege, Schalter},
    {ProtokollMaxErr, Schalter},
    {NumErgebnisse, Schalter},
    {GrafErgebnisse, Schalter},
    {ErgebnisSchriftgroesse, Schrift},
    {Nachkommastellen, {0, MaxNachkommastellen}},
    {ErgebnisFarbe1, Farbe},
    {ErgebnisLinienbreite, Stiftbreite},
    {NumStab, Schalter},
    {NumQz, Schalter},
    {NumGA, Schalter},
    {NumNx, Schalter},
    {NumE0, Schalter},
    {NumEA, Schalter},
    {NumMy, Schalter},
    {NumKz, Schalter},
    {NumEI, Schalter},
    {NumRG, Schalter},
    {KurveQ, Schalter},
    {KurveN, Schalter},
    {KurveEps0, Schalter},
    {KurveEA, Schalter},
    {KurveM, Schalter},
    {KurveK, Schalter},
    {KurveEI, Schalter},
    {KurvePhi, Schalter},
    {KurveGA, Schalter},
    {KurveEB, Schalter},
    {LinienlastGroesse, Symbol},
    {VordehnungGroesse, Symbol},
    {EinzellastGroesse, Symbol},
    {WegGroesse, Symbol},
    {KnotenkraftGroesse, Symbol},
    {FarbeLinienlast, Farbe},
    {FarbeVordehnung, Farbe},
    {FarbeEinzellast, Farbe},
    {FarbeWeg, Farbe},
    {FarbeKnotenkraft, Farbe},
    {Verf, KriterienGrenzen::Verf},
    {ProtokollExtrapolation, Schalter},
    {ProtokollLokalK, Schalter},
    {ProtokollUebertragung, Schalter},
    {QuerschnittsbildGroesse, {1, 1000}},          // percent
    {StabDaempfungAus, Schalter},
    {FEDaempfungAus, Schalter},
    {SpannungenVerschmiert, Schalter},
    {Randmassstab, Schalter},
    {Stablaengen, Schalter},
    {Strichschrift, Schalter},
    {ErgebnisFarbe2, Farbe},
    {BeschriftungenSichtbar, Schalter},
};

constexpr Bereich RealBereiche[] = {
    {Rastergroesse, {0.0, 1e6}},                  // cm; 0 = no smallest step
    {KonvergenzFE1, KriterienGrenzen::KonvergenzFE1},
    {KonvergenzUe, KriterienGrenzen::KonvergenzUe},
    {Divergenz, KriterienGrenzen::Divergenz},
    {KonvergenzFE2, KriterienGrenzen::KonvergenzFE2},
    {LTeil, KriterienGrenzen::LTeil},
    {MinTeilnachVerf, KriterienGrenzen::MinTeilnachVerf},
};

// Searches the default table for a position and gives 0 if it is not there. A position added to
// IntBereiche or RealBereiche therefore needs a default too: a rejected RasterMinAbstand without
// one would become 0, which its own range of 5 to 1000 excludes.
template <class T, std::size_t N>
T Standardwert(const std::pair<int, T> (&tabelle)[N], int pos)
{
    for (const auto& [p, w] : tabelle)
        if (p == pos) return w;
    return T{};
}

// NaN and the infinities are spelled out here, before the number formatting, so a note can name
// such a value readably.
std::string Zahltext(double w)
{
    if (std::isnan(w)) return "NaN";
    if (std::isinf(w)) return w > 0 ? "inf" : "-inf";
    return ZahlZuText(8, 1, w);
}

std::string Hinweiskopf(int zeile, const std::string& feld, int pos, const std::string& wert)
{
    return std::string(DateiName) + ", " + SprachText("Zeile ", "line ") + std::to_string(zeile) + ": " + feld + "[" +
           std::to_string(pos) + "] = " + wert;
}

// "Rahmex.ini, line n: name[pos] = value is not between a and b; ... is used."
std::string Hinweis(int zeile, const std::string& feld, int pos, const std::string& wert, const std::string& bereich,
                    const std::string& ersatz)
{
    const std::string kopf = Hinweiskopf(zeile, feld, pos, wert);
    return SprachText(kopf + " liegt außerhalb von " + bereich + "; es gilt " + ersatz + ".",
                      kopf + " is outside " + bereich + "; " + ersatz + " is used.");
}

// "Rahmex.ini, line n: RealEinstellungen[pos] = text is not a number; ... is used."
std::string KeineZahlHinweis(int zeile, int pos, const std::string& text, double ersatz)
{
    const std::string kopf = Hinweiskopf(zeile, "RealEinstellungen", pos, platform::GekuerzterText(text));
    return SprachText(kopf + " ist keine Zahl; es gilt " + Zahltext(ersatz) + ".",
                      kopf + " is not a number; " + Zahltext(ersatz) + " is used.");
}

// Interval notation: a round bracket marks an excluded lower limit, a square one an included
// limit. The upper limit is shown as included in both cases.
std::string Bereichstext(const Kriteriumsgrenze& g)
{
    return (g.untenAusgeschlossen ? "(" : "[") + Zahltext(g.unten) + " .. " + Zahltext(g.oben) + "]";
}

// Notes of the latest LeseEinstellungen, replaced as a whole by the next one. EinstellungsHinweise
// hands out a reference to this list, so a caller that wants to keep the notes across another load
// has to copy them.
std::vector<std::string> EinstellungsHinweiseLetzte;

// Line numbers count from 1. A line past the end of a short file reads as empty instead of
// failing, which leaves it to the conversion of that line to decide what follows.
std::string Zeile(const std::vector<std::string>& zeilen, int nr)
{
    const std::size_t i = static_cast<std::size_t>(nr - 1);
    return i < zeilen.size() ? zeilen[i] : std::string();
}

// Splits at line feeds and drops one carriage return before each, so both kinds of line ending
// work. Empty lines in between are kept, since losing one would move all later settings; a final
// line feed adds no extra line. "a\r\n\r\nb\n" gives "a", "" and "b".
std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string s = text.substr(anfang, ende - anfang);
        if (!s.empty() && s.back() == '\r') s.pop_back();
        z.push_back(std::move(s));
        anfang = ende + 1;
    }
    return z;
}

// The lines of the settings file, a line longer than a path may be read as empty; the
// configuration folder falls back to a file shipped in the program folder.
bool LiesZeilen(std::vector<std::string>& zeilen)
{
    // Nothing after the language line is used, so no more than 307 lines are requested.
    const auto lies = [](const std::string& pfad, std::string& inhalt) {
        return platform::LiesZeilenBegrenzt(pfad, SprachZeile, platform::MaxPfadLaenge, inhalt);
    };
    std::string inhalt;
    if (!lies(EinstellungsDateiName, inhalt)) {
        const std::string mitgeliefert = ProgrammVerzeichnis + DateiName;
        // If both paths are the same file, a second attempt would only repeat the failure, so it
        // is skipped.
        if (mitgeliefert == EinstellungsDateiName || !lies(mitgeliefert, inhalt)) return false;
    }
    zeilen = Zeilen(platform::TextDateiZuUtf8(inhalt));
    return true;
}

// A real as its line holds it: eight decimals at most.
std::string RealZeile(double w)
{
    // Loading rounds with the same format that saving uses. A KonvergenzUe of 4E-9 would pass its
    // floor of 1E-9 as typed, but it is 0 at eight decimals; rounded first, it is caught and
    // replaced by 1E-5 at once, not only at the next start.
    return ZahlZuText(8, 1, w);
}

// Throws KonvertierungsFehler for a line that is no integer.
// A real line that holds no number gives the default of its position and a note in `hinweise`.
void UebernimmZeilen(const std::vector<std::string>& zeilen, std::vector<std::string>& hinweise)
{
    // Writes straight into the global settings while reading. An exception part-way leaves some
    // values taken and others not, so the caller has to put the defaults in place afterwards, as
    // LeseEinstellungen does.
    for (int i = 1; i <= 6; ++i) LetzteDateien[i] = Zeile(zeilen, i);
    for (int i = 1; i <= IntEinstellungsFeld::Anzahl; ++i)
        IntEinstellungen[i] = TextZuInt(Zeile(zeilen, ErsteIntZeile + i - 1));
    // Only the positions are remembered at first. The notes are built after the language line has
    // been read, so that they appear in the language the file asks for.
    std::vector<int> keineZahl;
    for (int i = 1; i <= RealEinstellungsFeld::Anzahl; ++i) {
        const std::string text = Zeile(zeilen, ErsteRealZeile + i - 1);
        // A blank line is not reported as a wrong number; it goes on to the ordinary conversion
        // below.
        if (!platform::Trimme(text).empty() && !platform::LiesZahlMitKommaStreng(text)) {
            RealEinstellungen[i] = Standardwert(RealStandard, i);
            keineZahl.push_back(i);
            continue;
        }
        // Rounded as the file will hold it, so the limits judge what is written again.
        RealEinstellungen[i] = TextZuZahl(RealZeile(TextZuZahl(text)));
    }
    const std::string sprache = platform::Trimme(Zeile(zeilen, SprachZeile));
    // Only 1 selects English; a blank or absent line and other integers mean German. Text that is
    // no integer throws, and then the whole file is given up for the defaults.
    SpracheEnglisch = !sprache.empty() && TextZuInt(sprache) == 1;
    for (int i : keineZahl) {
        const int zeile = ErsteRealZeile + i - 1;
        hinweise.push_back(KeineZahlHinweis(zeile, i, platform::Trimme(Zeile(zeilen, zeile)), RealEinstellungen[i]));
    }
}

// The settings file whose failed save was reported last: a failure is reported once, again
// only after a save has succeeded or for another file.
std::string GemeldeterSpeicherfehler;

void MeldeSpeicherfehler(const std::string& fehler)
{
    // The file name serves as the mark for "already reported". It is set before the box opens, so
    // another failed save during the box would stay silent; SchreibeEinstellungen clears it after
    // a success.
    if (GemeldeterSpeicherfehler == EinstellungsDateiName) return;
    GemeldeterSpeicherfehler = EinstellungsDateiName;
    platform::MessageDlg(SprachText("Die Einstellungen konnten nicht gespeichert werden:", "The settings could not be saved:") +
                             CRLF + fehler,
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
}

} // namespace

// Passes the global settings arrays to the overload that fills the global Berechnungsparameter. It
// belongs after the last change to the arrays, which is why loading calls it once the limits have
// been applied.
void UebernehmeBerechnungskriterien()
{
    UebernehmeBerechnungskriterien(Berechnungsparameter, IntEinstellungen, RealEinstellungen);
}

void StandardEinstellungen()
{
    for (const auto& [pos, wert] : IntStandard) IntEinstellungen[pos] = wert;
    for (const auto& [pos, wert] : RealStandard) RealEinstellungen[pos] = wert;
    UebernehmeBerechnungskriterien();
}

// Corrects the settings in place, despite sounding like a mere test, and returns a note for each
// value replaced by the three tables. The floors come first, then the integer and real ranges, and
// last the limits for the calculation criteria. The caller still has to run
// UebernehmeBerechnungskriterien for the result to reach the calculation parameters.
std::vector<std::string> PruefeEinstellungen()
{
    std::vector<std::string> hinweise;
    for (const RealGrenze& g : RealGrenzen) {
        double& w = RealEinstellungen[g.Position];
        // Written as "not at least the floor is replaced", so NaN, for which the comparison is
        // false, gets the replacement too. The range check further down then judges the replaced
        // value.
        if (w >= g.Grenze) continue;
        // w refers to the setting itself, so the note must be built before the assignment;
        // otherwise it would show the replacement as the rejected value.
        hinweise.push_back(Hinweis(ErsteRealZeile + g.Position - 1, "RealEinstellungen", g.Position, Zahltext(w),
                                   "[" + Zahltext(g.Grenze) + " ..]", Zahltext(g.Ersatz)));
        w = g.Ersatz;
    }
    // Every other value outside its range takes its default; a new model takes its criteria
    // from here.
    for (const Bereich& b : IntBereiche) {
        int& w = IntEinstellungen[b.Position];
        if (b.Grenze.Erlaubt(w)) continue;
        const int standard = Standardwert(IntStandard, b.Position);
        hinweise.push_back(Hinweis(ErsteIntZeile + b.Position - 1, "IntEinstellungen", b.Position, std::to_string(w),
                                   Bereichstext(b.Grenze), std::to_string(standard)));
        w = standard;
    }
    for (const Bereich& b : RealBereiche) {
        double& w = RealEinstellungen[b.Position];
        if (b.Grenze.Erlaubt(w)) continue;
        const double standard = Standardwert(RealStandard, b.Position);
        hinweise.push_back(Hinweis(ErsteRealZeile + b.Position - 1, "RealEinstellungen", b.Position, Zahltext(w),
                                   Bereichstext(b.Grenze), Zahltext(standard)));
        w = standard;
    }
    // Runs after the single checks, so it starts from values already within their own ranges.
    // Changes made here add nothing to the returned notes.
    BegrenzeKriterienEinstellungen(IntEinstellungen, RealEinstellungen);
    // Reset at every check, without a note: a stored 1 passes its range as a switch but does not
    // outlast loading.
    IntEinstellungen[EinstPos::NurAusgewaehlteStaebe] = 0;
    return hinweise;
}

const std::vector<std::string>& EinstellungsHinweise() { return EinstellungsHinweiseLetzte; }

// Checks only the given integer positions and puts their defaults in place without notes.
// Positions that have no row in IntBereiche are ignored, and the calculation parameters are not
// refreshed.
void BegrenzeIntEinstellungen(std::span<const int> positionen)
{
    for (const Bereich& b : IntBereiche)
        if (std::find(positionen.begin(), positionen.end(), b.Position) != positionen.end() &&
            !b.Grenze.Erlaubt(IntEinstellungen[b.Position]))
            IntEinstellungen[b.Position] = Standardwert(IntStandard, b.Position);
}

void LeseEinstellungen()
{
    // Set before reading, and kept even if the content then comes from the file in the program
    // folder, so the next save goes to the writable folder and leaves the shipped file alone.
    EinstellungsDateiName = SchreibVerzeichnis() + DateiName;
    std::vector<std::string> zeilen, hinweise;
    bool ok = LiesZeilen(zeilen);
    if (ok) {
        try {
            UebernimmZeilen(zeilen, hinweise);
        } catch (const KonvertierungsFehler&) {
            ok = false;
        }
    }
    // Discards a file that could only be taken over in part: the default tables are applied and
    // the recent files emptied, since those may already have been filled from it.
    if (!ok) {
        StandardEinstellungen();
        for (auto& d : LetzteDateien) d.clear();
        hinweise.clear();
    }
    // Runs for the defaults as well as for a file that was read. Its notes follow those about
    // lines without a number, so the list is grouped by kind of fault and not by line.
    const std::vector<std::string> bereiche = PruefeEinstellungen();
    hinweise.insert(hinweise.end(), bereiche.begin(), bereiche.end());
    EinstellungsHinweiseLetzte = std::move(hinweise);
    for (const std::string& h : EinstellungsHinweiseLetzte) std::clog << h << '\n';
    // Needed even after StandardEinstellungen, which has already done this, because the check in
    // between may have changed values.
    UebernehmeBerechnungskriterien();
    AktualisiereDateiMenue();
}

void SchreibeEinstellungen()
{
    // A save without a load beforehand has no file name yet, so the same one is formed here that
    // loading would use.
    if (EinstellungsDateiName.empty()) EinstellungsDateiName = SchreibVerzeichnis() + DateiName;
    std::string text;
    // The order of the blocks must match the line constants used for reading: recent files,
    // integers, reals, language. Each entry takes exactly one line, and an empty recent file still
    // writes its line feed to hold its place.
    for (const auto& d : LetzteDateien) text += d + "\n";
    for (int w : IntEinstellungen) text += std::to_string(w) + "\n";
    for (double w : RealEinstellungen) text += RealZeile(w) + "\n";
    text += SpracheEnglisch ? "1\n" : "0\n";
    std::string fehler;
    if (platform::SpeichereAtomar(EinstellungsDateiName, std::string_view(text), &fehler))
        GemeldeterSpeicherfehler.clear();
    else
        MeldeSpeicherfehler(fehler);
}

} // namespace rahmex
