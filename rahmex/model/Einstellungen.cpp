#include "rahmex/model/Einstellungen.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/TextUmwandlung.h"
#include "platform/core/Win1252.h"
#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/LetzteDateien.h"

namespace rahmex {

namespace {

constexpr const char* DateiName = "Rahmex.ini";
constexpr int ErsteIntZeile = 7;
constexpr int ErsteRealZeile = 207;
constexpr int SprachZeile = 307;

// Defaults of IntEinstellungen: {position, value}; positions not listed keep their values.
constexpr std::pair<int, int> IntStandard[] = {
    {1, 1},    {2, 20},   {3, 1},    {4, 1},    {5, 0},    {6, 1},    {7, 1},    {8, 1},    {9, 15},   {10, 1},
    {11, 0xFF0000}, {12, 0x008000}, {13, 0x0000FF}, {14, 0x800080}, {15, 0x808000}, {16, 0x000080},
    {17, 1600}, {18, 1200}, {19, 12},  {20, 8},
    {21, 2},   {22, 2},   {23, 2},   {24, 2},   {25, 2},   {26, 2},
    {27, 1},   {28, 0},   {29, 1},   {30, 1},   {31, 2},   {32, 0},   {33, 0},   {34, 1},   {35, 8},   {36, 1},
    {37, 0},   {38, 0},   {39, 1},   {40, 1},   {41, 1},   {42, 1},   {43, 0},   {44, 0},   {45, 0},   {46, 0},
    {47, 0},   {48, 0},
    {51, 16},  {52, 1},   {53, 20},  {54, 10},  {55, 15},  {56, 1},   {57, 20},  {58, 40},  {59, 1},
    {60, 0},   {61, 1},   {62, 1},   {63, 1},   {64, 0},   {65, 1},
    {66, 10},  {67, 4},   {68, 0xFF8000}, {69, 2},
    {70, 1},   {71, 1},   {72, 0},   {73, 1},   {74, 0},   {75, 0},   {76, 1},   {77, 0},   {78, 0},   {79, 0},
    {80, 1},   {81, 1},   {82, 0},   {83, 0},   {84, 1},   {85, 1},   {86, 1},   {87, 0},   {88, 0},   {89, 0},
    {90, 100}, {91, 70},  {92, 80},  {93, 60},  {94, 50},
    {95, 0x008000}, {96, 0xFF0000}, {97, 0x008000}, {98, 0x800080}, {99, 0x800080},
    {100, 1},  {101, 0},  {102, 0},  {103, 0},  {104, 100}, {105, 0}, {106, 0},  {107, 0},  {108, 0},  {109, 0},
    {110, 0},  {111, 0x808080}, {112, 1},
};

constexpr std::pair<int, double> RealStandard[] = {
    {1, 1.0}, {11, 0.01}, {12, 1E-8}, {13, 1E6}, {14, 0.5}, {15, 0.5}, {16, 0.002},
};

struct RealGrenze {
    int Position;
    double Grenze;
    double Ersatz;
};
constexpr RealGrenze RealGrenzen[] = {
    {11, 1E-8, 0.001}, {12, 1E-9, 1E-5}, {13, 1.0, 1E12}, {14, 1E-7, 0.5},
};

std::string Zeile(const std::vector<std::string>& zeilen, int nr)
{
    const std::size_t i = static_cast<std::size_t>(nr - 1);
    return i < zeilen.size() ? zeilen[i] : std::string();
}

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

// The lines of the settings file; the configuration folder falls back to a file shipped
// in the program folder.
bool LiesZeilen(std::vector<std::string>& zeilen)
{
    std::string inhalt;
    if (!platform::LiesDatei(EinstellungsDateiName, inhalt)) {
        const std::string mitgeliefert = ProgrammVerzeichnis + DateiName;
        if (mitgeliefert == EinstellungsDateiName || !platform::LiesDatei(mitgeliefert, inhalt)) return false;
    }
    zeilen = Zeilen(platform::TextDateiZuUtf8(inhalt));
    return true;
}

// Throws KonvertierungsFehler for a line that is no integer.
void UebernimmZeilen(const std::vector<std::string>& zeilen)
{
    for (int i = 1; i <= 6; ++i) LetzteDateien[i] = Zeile(zeilen, i);
    for (int i = 1; i <= IntEinstellungsFeld::Anzahl; ++i)
        IntEinstellungen[i] = TextZuInt(Zeile(zeilen, ErsteIntZeile + i - 1));
    for (int i = 1; i <= RealEinstellungsFeld::Anzahl; ++i)
        RealEinstellungen[i] = TextZuZahl(Zeile(zeilen, ErsteRealZeile + i - 1));
    const std::string sprache = platform::Trimme(Zeile(zeilen, SprachZeile));
    SpracheEnglisch = !sprache.empty() && TextZuInt(sprache) == 1;
}

} // namespace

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

void PruefeEinstellungen()
{
    for (const RealGrenze& g : RealGrenzen)
        if (!(RealEinstellungen[g.Position] >= g.Grenze)) RealEinstellungen[g.Position] = g.Ersatz;
    int& bild = IntEinstellungen[EinstPos::QuerschnittsbildGroesse];
    if (bild < 1) bild = 100;
    // A new model needs one load step and one iteration per step at least.
    int& schritte = IntEinstellungen[EinstPos::AnzLastschritte];
    if (schritte < 1 || schritte > MaxLastschritte) schritte = 10;
    if (IntEinstellungen[EinstPos::AnzItLS] < 1) IntEinstellungen[EinstPos::AnzItLS] = 15;
    IntEinstellungen[EinstPos::NurAusgewaehlteStaebe] = 0;
}

void LeseEinstellungen()
{
    EinstellungsDateiName = SchreibVerzeichnis() + DateiName;
    std::vector<std::string> zeilen;
    bool ok = LiesZeilen(zeilen);
    if (ok) {
        try {
            UebernimmZeilen(zeilen);
        } catch (const KonvertierungsFehler&) {
            ok = false;
        }
    }
    if (!ok) {
        StandardEinstellungen();
        for (auto& d : LetzteDateien) d.clear();
    }
    PruefeEinstellungen();
    UebernehmeBerechnungskriterien();
    AktualisiereDateiMenue();
}

void SchreibeEinstellungen()
{
    if (EinstellungsDateiName.empty()) EinstellungsDateiName = SchreibVerzeichnis() + DateiName;
    std::string text;
    for (const auto& d : LetzteDateien) text += d + "\n";
    for (int w : IntEinstellungen) text += std::to_string(w) + "\n";
    for (double w : RealEinstellungen) text += ZahlZuText(8, 1, w) + "\n";
    text += SpracheEnglisch ? "1\n" : "0\n";
    platform::SpeichereAtomar(EinstellungsDateiName, std::string_view(text));
}

} // namespace rahmex
