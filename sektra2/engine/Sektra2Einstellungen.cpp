/*
 * Keeps the program's settings in a text file of 65 lines whose meaning depends only on their
 * position, as there are no keys. A reading fills the library's globals directly from the lines,
 * repairs the strain limits and then checks the other values against their ranges. A repaired
 * value gives a note with its line number, which goes to the log and stays available until the
 * next notes replace it. Texts that were no numbers are remembered during a reading, so the checks
 * have to run before that memory is emptied. Reader, writer and line constants share one order, so
 * a new line has to be entered in all three.
 */
#include "sektra2/engine/Sektra2Einstellungen.h"

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/core/TextUmwandlung.h"
#include "platform/core/Win1252.h"
#include "platform/core/Zeilenende.h"
#include "sektra2/engine/Grenzwerte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2LetzteDateien.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <utility>
#include <vector>

namespace sektra2 {

namespace {

const char* const DateiName = "Sektra2.INI";

// Splits at line feeds and drops one carriage return before each, so both line ending styles read
// alike. Empty lines in between are kept, because an unused recent-file entry is an empty line and
// dropping it would shift all later values: "a\n\nb\n" gives "a", "", "b". A final line feed adds
// no extra line.
std::vector<std::string> Zeilen(const std::string& inhalt)
{
    std::vector<std::string> z;
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        auto ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = inhalt.size();
        std::string zeile = inhalt.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        z.push_back(std::move(zeile));
        // Without a final line feed ende equals the size, so anfang passes it and the loop ends.
        anfang = ende + 1;
    }
    return z;
}

// The texts of the number lines that held no number, by line; read as NaN, so that every
// check of the value gives its standard, and shown in the notes as they stand.
std::map<int, std::string> KeineZahlen;

// Reads the lines into the globals in file order; false at the first missing line or the
// first integer line that is no integer. What was read before stays.
bool LiesZeilen(const std::vector<std::string>& z)
{
    std::size_t nr = 0;
    auto text = [&](std::string& s) {
        if (nr >= z.size()) return false;
        s = z[nr++];
        return true;
    };
    // The target is assigned only after a successful conversion, so a line that is no integer
    // leaves the earlier setting in place and ends the reading.
    auto ganz = [&](int& v) {
        if (nr >= z.size()) return false;
        const auto wert = platform::LiesGanzzahl(platform::Trimme(z[nr++]));
        if (!wert) return false;
        v = *wert;
        return true;
    };
    auto zahl = [&](double& v) {
        if (nr >= z.size()) return false;
        const std::string text = platform::Trimme(z[nr++]);
        const auto w = platform::LiesZahlMitKommaStreng(text);
        v = w || text.empty() ? w.value_or(0.0) : std::nan("");
        // nr has already moved on, so it equals the line number counted from 1, which is the key
        // the checks use to look up the text.
        if (!w && !text.empty()) KeineZahlen[static_cast<int>(nr)] = text;
        return true;
    };
    // The arrays are used from index 1; element 0 has no line in the file.
    for (std::size_t i = 1; i <= 4; ++i)
        if (!text(ZuletztGeoeffnet[i])) return false;
    for (std::size_t i = 1; i <= 50; ++i)
        if (!ganz(Einstellungen[i])) return false;
    if (!zahl(DehnungslinienAbstand) || !ganz(LoeschOptionen[1]) || !ganz(LoeschOptionen[2]) ||
        !zahl(Rastergroesse))
        return false;
    for (std::size_t i = 1; i <= 7; ++i)
        if (!zahl(StandardParameter[i])) return false;
    return true;
}

// The lines of the file: four recent files, Einstellungen[1..50] and eleven numbers; a line
// longer than a path is read as empty.
constexpr std::size_t DateiZeilen = 65;

bool LiesDateiZeilen()
{
    // Entries of an earlier reading would otherwise show up as the texts of this file's lines.
    KeineZahlen.clear();
    std::string inhalt;
    if (!platform::LiesZeilenBegrenzt(IniDateiName, DateiZeilen, platform::MaxPfadLaenge, inhalt)) return false;
    // The globals are overwritten line by line, so a false result can leave them partly from the
    // file; both callers have to deal with that state.
    if (LiesZeilen(Zeilen(platform::TextDateiZuUtf8(inhalt)))) return true;
    // The strain limits are repaired only after a whole file: a text read before the fault
    // counts as a missing number.
    for (double& p : StandardParameter)
        if (std::isnan(p)) p = 0.0;
    return false;
}

// Admissible range of a setting; a value outside it takes the standard value.
struct Bereich {
    double unten, oben;
    // Both bounds belong to the range. A NaN fails both comparisons and is therefore not admitted,
    // which is how lines without a number reach their standard value.
    bool Erlaubt(double w) const { return w >= unten && w <= oben; }
};
constexpr Bereich Schalter{0, 1};
// The colour limit 16777215 and the integer settings are represented exactly as double, so one
// range type serves integers and numbers.
constexpr Bereich Farbe{0, 0xFFFFFF};
constexpr Bereich Linienbreite{1, 100};

// Every position with a standard value except the pick distance, the picture size and the font
// size, which PruefeEinstellungen clamps.
struct EinstellungsBereich {
    int Position;
    Bereich Grenze;
};
constexpr EinstellungsBereich Bereiche[] = {
    {EditorPos::RasterSichtbar, Schalter},
    {EditorPos::RasterMinAbstand, {5, 1000}},
    {EditorPos::LastfallAnzeigen, Schalter},
    {EditorPos::Kraftpfeil, {1, 1000}},
    {EditorPos::Punktnummern, Schalter},
    {EditorPos::Koordinatenkreuz, Schalter},
    {EditorPos::BetonSchwerpunkt, Schalter},
    {EditorPos::Bewehrungsgruppen, Schalter},
    {EditorPos::RasterFangen, Schalter},
    {EditorPos::Materialfarbe1, Farbe},
    {EditorPos::Materialfarbe2, Farbe},
    {EditorPos::Materialfarbe3, Farbe},
    {EditorPos::Materialfarbe4, Farbe},
    {EditorPos::Materialfarbe5, Farbe},
    {EditorPos::Materialfarbe6, Farbe},
    {EditorPos::NettoBetonflaeche, Schalter},
    {EditorPos::Linienbreite1, Linienbreite},
    {EditorPos::Linienbreite2, Linienbreite},
    {EditorPos::Linienbreite3, Linienbreite},
    {EditorPos::Linienbreite4, Linienbreite},
    {EditorPos::Linienbreite5, Linienbreite},
    {EditorPos::Linienbreite6, Linienbreite},
    {EditorPos::NurLinien3D, Schalter},
    {EditorPos::IterationsProtokolle, {0, 3}},   // two flags
    {EditorPos::Punktkreuze, Schalter},
    {EditorPos::MaterialListe, Schalter},
    {EditorPos::SpannungenImBild, Schalter},
    {EditorPos::Randbemassung, Schalter},
    {EditorPos::Englisch, Schalter},
};
constexpr Bereich DehnungslinienBereich{0.001, 1000.0};   // ‰
constexpr Bereich RasterBereich{0.0, 1e6};                // 0 = no grid step

std::string Zahltext(double w)
{
    // NaN and infinities get fixed words here, so that ZahlZuText receives finite values only.
    if (std::isnan(w)) return "NaN";
    if (std::isinf(w)) return w > 0 ? "inf" : "-inf";
    return ZahlZuText(8, 1, w);
}

// The value of a line as the notes show it: the line's text when it held no number.
std::string Werttext(int zeile, double w)
{
    const auto k = KeineZahlen.find(zeile);
    return k == KeineZahlen.end() ? Zahltext(w) : platform::GekuerzterText(k->second);
}

std::string Hinweiskopf(int zeile, const std::string& feld, const std::string& wert)
{
    return std::string(DateiName) + ", " + SprachText("Zeile ", "line ") + std::to_string(zeile) + ": " + feld +
           " = " + wert;
}

// "Sektra2.INI, line n: name = value is outside [a .. b]; ... is used."
std::string Hinweis(int zeile, const std::string& feld, const std::string& wert, const std::string& bereich,
                    const std::string& ersatz)
{
    const std::string kopf = Hinweiskopf(zeile, feld, wert);
    return SprachText(kopf + " liegt außerhalb von " + bereich + "; es gilt " + ersatz + ".",
                      kopf + " is outside " + bereich + "; " + ersatz + " is used.");
}

std::string Bereichstext(const Bereich& b) { return "[" + Zahltext(b.unten) + " .. " + Zahltext(b.oben) + "]"; }

// Lines of the file: four recent files, then Einstellungen[1..50], then the numbers.
constexpr int ErsteEinstellungsZeile = 5;
constexpr int DehnungslinienZeile = 55;
constexpr int LoeschZeile = 56;
constexpr int RasterZeile = 58;
constexpr int ParameterZeile = 59;

// Leaves an admitted value alone and otherwise replaces it by the standard, not by the nearest
// bound: a strain line distance of 5000 becomes 1, not 1000. The note is built before w is
// overwritten, since it shows the rejected value.
void Begrenze(double& w, const Bereich& b, double standard, int zeile, const std::string& feld,
              std::vector<std::string>& hinweise)
{
    if (b.Erlaubt(w)) return;
    // Tells a line that held text from a number out of range, so the note can quote the text
    // instead of "NaN".
    if (KeineZahlen.contains(zeile)) {
        const std::string kopf = Hinweiskopf(zeile, feld, Werttext(zeile, w));
        hinweise.push_back(SprachText(kopf + " ist keine Zahl; es gilt " + Zahltext(standard) + ".",
                                      kopf + " is not a number; " + Zahltext(standard) + " is used."));
    } else {
        hinweise.push_back(Hinweis(zeile, feld, Zahltext(w), Bereichstext(b), Zahltext(standard)));
    }
    w = standard;
}

// Integer lines without an integer already end the reading, so only the range can fail here.
void BegrenzeGanz(int& w, const Bereich& b, int standard, int zeile, const std::string& feld,
                  std::vector<std::string>& hinweise)
{
    if (b.Erlaubt(w)) return;
    hinweise.push_back(Hinweis(zeile, feld, std::to_string(w), Bereichstext(b), std::to_string(standard)));
    w = standard;
}

// Notes for the limits that a repair changed.
void GrenzwertHinweise(const Grenzwerte& vorher, const Grenzwerte& nachher, std::vector<std::string>& hinweise)
{
    const std::pair<double Grenzwerte::*, const char*> felder[] = {
        {&Grenzwerte::BetonDruck, "EpsBetonDruck"}, {&Grenzwerte::BetonZentrisch, "EpsBetonZentrisch"},
        {&Grenzwerte::BetonZug, "EpsBetonZug"},     {&Grenzwerte::StahlZug, "EpsStahlZug"},
        {&Grenzwerte::StahlDruck, "EpsStahlDruck"}, {&Grenzwerte::BewehrungMin, "BewehrungMin"},
        {&Grenzwerte::BewehrungMax, "BewehrungMax"}};
    for (std::size_t i = 0; i < std::size(felder); ++i) {
        const double a = vorher.*felder[i].first, b = nachher.*felder[i].first;
        // A NaN equals nothing, not even itself, so a limit that was no number never passes as
        // unchanged.
        if (a == b) continue;
        const int zeile = ParameterZeile + static_cast<int>(i);
        const std::string kopf = Hinweiskopf(zeile, felder[i].second, Werttext(zeile, a));
        hinweise.push_back(SprachText(kopf + " ist nicht zulässig; es gilt " + Zahltext(b) + ".",
                                      kopf + " is not admissible; " + Zahltext(b) + " is used."));
    }
}

std::vector<std::string> EinstellungsHinweiseLetzte;

void LeereLetzteDateien()
{
    for (std::size_t i = 1; i <= 4; ++i) ZuletztGeoeffnet[i].clear();
}

// Repaired standard limits become the active ones.
void UebernehmeStandardGrenzwerte(std::vector<std::string>& hinweise)
{
    Grenzwerte g = StandardGrenzwerte();
    const Grenzwerte vorher = g;
    PruefeGrenzwerte(g);
    GrenzwertHinweise(vorher, g, hinweise);
    // Both sets receive the same repaired limits. PruefeEinstellungen later checks the active set,
    // so this has to happen before it for the limits of the file to be the ones checked.
    SetzeStandardGrenzwerte(g);
    SetzeAktiveGrenzwerte(g);
}

// The notes of a reading: to the standard log stream and kept for the caller.
void MerkeHinweise(std::vector<std::string> hinweise, std::vector<std::string> weitere)
{
    // Notes on the strain limits come first, followed by those of the general check.
    hinweise.insert(hinweise.end(), weitere.begin(), weitere.end());
    for (const std::string& h : hinweise) std::clog << h << '\n';
    EinstellungsHinweiseLetzte = std::move(hinweise);
}

// The settings file whose failed save was reported last: a failure is reported once, again
// only after a save has succeeded or for another file.
std::string GemeldeterSpeicherfehler;

void MeldeSpeicherfehler(const std::string& fehler)
{
    if (GemeldeterSpeicherfehler == IniDateiName) return;
    GemeldeterSpeicherfehler = IniDateiName;
    platform::MessageDlg(SprachText("Die Einstellungen konnten nicht gespeichert werden:", "The settings could not be saved:") +
                             platform::CRLF + fehler,
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
}

} // namespace

std::string EinstellungsDateiName()
{
    // The file name is appended without a separator, so the folder text has to end with one.
    return platform::SchreibOrdner(ProgrammPfad, "rahmex") + DateiName;
}

void LeseEinstellungen()
{
    IniDateiName = EinstellungsDateiName();
    std::vector<std::string> hinweise;
    if (LiesDateiZeilen()) {
        UebernehmeStandardGrenzwerte(hinweise);
    } else {
        // Replaces whatever was read before the fault. The recent files are emptied separately, as
        // the first four lines may already have been taken over.
        StandardEinstellungen();
        LeereLetzteDateien();
    }
    MerkeHinweise(std::move(hinweise), PruefeEinstellungen());
    // Only now may the texts go, since the notes of PruefeEinstellungen quote them. If they
    // stayed, a later check outside a reading could quote lines that no longer belong to the
    // values.
    KeineZahlen.clear();
    AktualisiereDateiMenue();
}

// Differs from LeseEinstellungen in what happens without a usable file: it does not load the
// standard settings, and it does not refresh the file menu.
void LeseEinstellungenKurz()
{
    IniDateiName = EinstellungsDateiName();
    if (!platform::DateiExistiert(IniDateiName)) {
        // With no file the other settings keep their present values; no check runs and the notes
        // of the last reading remain.
        Einstellungen[EditorPos::NettoBetonflaeche] = 1;
        return;
    }
    std::vector<std::string> hinweise;
    if (LiesDateiZeilen())
        UebernehmeStandardGrenzwerte(hinweise);
    else
        LeereLetzteDateien();
    MerkeHinweise(std::move(hinweise), PruefeEinstellungen());
    KeineZahlen.clear();
}

// The reference points to the stored list, whose content changes with the next reading; a caller
// that needs the notes longer has to copy them.
const std::vector<std::string>& EinstellungsHinweise() { return EinstellungsHinweiseLetzte; }

// Must produce the lines in exactly the order LiesZeilen takes them: 4 texts, 50 integers, one
// number, 2 integers and 8 numbers. Empty recent files are written as empty lines to hold their
// place.
std::string EinstellungsText()
{
    std::string s;
    auto zeile = [&](const std::string& t) { s += t + "\n"; };
    for (std::size_t i = 1; i <= 4; ++i) zeile(ZuletztGeoeffnet[i]);
    for (std::size_t i = 1; i <= 50; ++i) zeile(std::to_string(Einstellungen[i]));
    zeile(ZahlZuText(5, 1, DehnungslinienAbstand));
    zeile(std::to_string(LoeschOptionen[1]));
    zeile(std::to_string(LoeschOptionen[2]));
    zeile(ZahlZuText(5, 1, Rastergroesse));
    for (std::size_t i = 1; i <= 7; ++i) zeile(ZahlZuText(8, 1, StandardParameter[i]));
    return s;
}

void SchreibeEinstellungen()
{
    // The pick distance lives in a variable of its own while the program runs; without this copy
    // the file would get the old setting.
    Einstellungen[EditorPos::Fangradius] = Fangradius;
    std::string fehler;
    // Writes to IniDateiName, which the two reading functions set, so one of them has to run
    // first. The view refers to a temporary string that lives until the call has returned.
    if (platform::SpeichereAtomar(IniDateiName, std::string_view(EinstellungsText()), &fehler))
        GemeldeterSpeicherfehler.clear();
    else
        MeldeSpeicherfehler(fehler);
}

// Brings the globals into their ranges and returns one note per change. It works on the present
// values, whether or not a reading came before, and a second run on repaired settings finds
// nothing more to change in them.
std::vector<std::string> PruefeEinstellungen()
{
    std::vector<std::string> hinweise;
    auto feld = [](int pos) { return "Einstellungen[" + std::to_string(pos) + "]"; };
    auto zeile = [](int pos) { return ErsteEinstellungsZeile + pos - 1; };
    auto geklemmt = [&](int pos, int unten, int oben, int wert) {
        int& w = Einstellungen[static_cast<std::size_t>(pos)];
        if (w >= unten && w <= oben) return;
        hinweise.push_back(Hinweis(zeile(pos), feld(pos), std::to_string(w), Bereichstext({double(unten), double(oben)}),
                                   std::to_string(wert)));
        w = wert;
    };
    const int fang = Einstellungen[EditorPos::Fangradius];
    // Too small a pick distance takes 10 rather than the lower bound, too large a one takes the
    // upper bound: 3 becomes 10, 70 becomes 50.
    geklemmt(EditorPos::Fangradius, 5, 50, fang < 5 ? 10 : 50);
    // Follows the clamping so that the separate variable gets the repaired value.
    Fangradius = Einstellungen[EditorPos::Fangradius];
    // Picture sizes go to the nearest bound instead of a standard value: 20 becomes 50.
    for (const int pos : {EditorPos::BildBreite, EditorPos::BildHoehe})
        geklemmt(pos, 50, 100000, std::clamp(Einstellungen[static_cast<std::size_t>(pos)], 50, 100000));
    geklemmt(EditorPos::Schriftgroesse, 6, 100, std::clamp(Einstellungen[EditorPos::Schriftgroesse], 6, 100));
    const auto standard = StandardEinstellungsWerte();
    // The standard values are indexed by the same position as Einstellungen, so one index serves
    // both.
    for (const EinstellungsBereich& b : Bereiche) {
        const auto i = static_cast<std::size_t>(b.Position);
        BegrenzeGanz(Einstellungen[i], b.Grenze, standard[i], zeile(b.Position), feld(b.Position), hinweise);
    }
    Begrenze(DehnungslinienAbstand, DehnungslinienBereich, 1.0, DehnungslinienZeile, "DehnungslinienAbstand", hinweise);
    for (std::size_t i = 1; i <= 2; ++i)
        BegrenzeGanz(LoeschOptionen[i], Schalter, 1, LoeschZeile + static_cast<int>(i) - 1,
                     "LoeschOptionen[" + std::to_string(i) + "]", hinweise);
    Begrenze(Rastergroesse, RasterBereich, 1.0, RasterZeile, "Rastergroesse", hinweise);
    // The strain limits depend on their own check instead of the range table. Only the active set
    // is written back here; the standard set is left as it is.
    Grenzwerte g = AktiveGrenzwerte();
    const Grenzwerte vorher = g;
    PruefeGrenzwerte(g);
    GrenzwertHinweise(vorher, g, hinweise);
    SetzeAktiveGrenzwerte(g);
    return hinweise;
}

} // namespace sektra2

extern "C" void LoadIniShort()
{
    // The program folder has to be known first, because the path of the settings file is formed
    // from it.
    sektra2::ProgrammPfad = sektra2::ProgrammOrdner();
    sektra2::LeseEinstellungenKurz();
}
