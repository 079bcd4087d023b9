/*
 * Keeps the editor's settings in a text file whose lines carry no keys, so that a value is known
 * by its position alone. Reading splits the file into lines, fills the global variables in order
 * and then forces some of them into their ranges; writing builds the same sequence from the
 * globals. ProgrammPfad must be set before a read, and a read sets IniDateiName, which
 * SchreibeEinstellungen uses as its target.
 */
#include "sektra2/engine/Einstellungen.h"

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Programmordner.h"
#include "platform/core/TextUmwandlung.h"
#include "platform/core/Win1252.h"
#include "sektra2/engine/Grenzwerte.h"
#include "sektra2/engine/HilfsFunctions.h"
#include "sektra2/engine/LetzteDateien.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <vector>

namespace sektra2 {

namespace {

const char* const DateiName = "Sektra2.INI";

// Empty lines are kept because they count as positions, while a line break at the very end adds
// none: "a\r\n\r\nb\r\n" gives "a", "" and "b".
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
        anfang = ende + 1;
    }
    return z;
}

// Reads the lines into the globals in file order; false at the first missing line or the
// first integer line that is no integer. What was read before stays.
bool LiesZeilen(const std::vector<std::string>& z)
{
    // The three readers share this position, so the order of the calls below is the file format: 4
    // names, 50 integers, 4 mixed values and 7 parameters, 65 lines in all.
    std::size_t nr = 0;
    auto text = [&](std::string& s) {
        if (nr >= z.size()) return false;
        s = z[nr++];
        return true;
    };
    auto ganz = [&](int& v) {
        if (nr >= z.size()) return false;
        const auto wert = platform::LiesGanzzahl(platform::Trimme(z[nr++]));
        if (!wert) return false;
        v = *wert;
        return true;
    };
    auto zahl = [&](double& v) {
        if (nr >= z.size()) return false;
        v = TextZuZahl(z[nr++]);
        return true;
    };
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

bool LiesDateiZeilen()
{
    std::string inhalt;
    if (!platform::LiesDatei(IniDateiName, inhalt)) return false;
    return LiesZeilen(Zeilen(platform::TextDateiZuUtf8(inhalt)));
}

void LeereLetzteDateien()
{
    for (std::size_t i = 1; i <= 4; ++i) ZuletztGeoeffnet[i].clear();
}

// Repaired standard limits become the active ones.
void UebernehmeStandardGrenzwerte()
{
    Grenzwerte g = StandardGrenzwerte();
    PruefeGrenzwerte(g);
    SetzeStandardGrenzwerte(g);
    SetzeAktiveGrenzwerte(g);
}

} // namespace

std::string EinstellungsDateiName()
{
    return platform::SchreibOrdner(ProgrammPfad, "rahmex") + DateiName;
}

void LeseEinstellungen()
{
    IniDateiName = EinstellungsDateiName();
    if (LiesDateiZeilen()) {
        UebernehmeStandardGrenzwerte();
    } else {
        // LiesZeilen may have stopped halfway with some globals already set, so the defaults are
        // applied after it.
        StandardEinstellungen();
        LeereLetzteDateien();
    }
    PruefeEinstellungen();
    AktualisiereDateiMenue();
}

void LeseEinstellungenKurz()
{
    IniDateiName = EinstellungsDateiName();
    if (!platform::DateiExistiert(IniDateiName)) {
        // Without a file only this one setting is given; the return skips PruefeEinstellungen and
        // leaves the other globals as they stand.
        Einstellungen[EditorPos::NettoBetonflaeche] = 1;
        return;
    }
    // Unlike in LeseEinstellungen, a file that breaks off keeps the values read up to there and
    // gets no defaults.
    if (LiesDateiZeilen())
        UebernehmeStandardGrenzwerte();
    else
        LeereLetzteDateien();
    PruefeEinstellungen();
}

// Each line must match the one LiesZeilen expects at that place; a line added here alone would
// shift those that follow.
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
    // The radius in use is the global Fangradius, so it goes back into its slot before the text is
    // built.
    Einstellungen[EditorPos::Fangradius] = Fangradius;
    platform::SpeichereAtomar(IniDateiName, std::string_view(EinstellungsText()));
}

void PruefeEinstellungen()
{
    Fangradius = Einstellungen[EditorPos::Fangradius];
    // A value below 5 is replaced by 10, not raised to 5: 3 becomes 10, 80 becomes 50 and 5 stays.
    if (Fangradius < 5) Fangradius = 10;
    if (Fangradius > 50) Fangradius = 50;
    Einstellungen[EditorPos::BildBreite] = std::clamp(Einstellungen[EditorPos::BildBreite], 50, 100000);
    Einstellungen[EditorPos::BildHoehe] = std::clamp(Einstellungen[EditorPos::BildHoehe], 50, 100000);
    Einstellungen[EditorPos::Schriftgroesse] = std::clamp(Einstellungen[EditorPos::Schriftgroesse], 6, 100);
    Grenzwerte g = AktiveGrenzwerte();
    PruefeGrenzwerte(g);
    SetzeAktiveGrenzwerte(g);
}

} // namespace sektra2

extern "C" void LoadIniShort()
{
    sektra2::ProgrammPfad = sektra2::ProgrammOrdner();
    sektra2::LeseEinstellungenKurz();
}
