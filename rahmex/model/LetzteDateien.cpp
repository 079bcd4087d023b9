/*
 * Keeps the list of recent files in order and shows it in the File menu. MerkeLetzteDatei moves
 * the current file to the top and then has AktualisiereDateiMenue rebuild the entries and write
 * the settings.
 */
#include "rahmex/model/LetzteDateien.h"

#include <array>

#include "platform/core/Dateipfade.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellFenster.h"

namespace rahmex {

namespace {

constexpr std::size_t KurzeLaenge = 50;
constexpr std::size_t OrdnerLaenge = 25;

} // namespace

std::string KuerzePfad(const std::string& pfad)
{
    return platform::KuerzePfad(pfad, KurzeLaenge, OrdnerLaenge);
}

void MerkeLetzteDatei()
{
    // Starting from the last slot means that a name not found pushes the last entry out.
    int bis = LetzteDateien.Anzahl;
    for (int i = 1; i <= LetzteDateien.Anzahl; ++i)
        if (LetzteDateien[i] == SystemDateiName) {
            bis = i;
            break;
        }
    // Runs downwards so that no entry is overwritten before it is copied. For a name found at 3,
    // entry 2 goes to 3 and 1 to 2.
    for (int i = bis; i >= 2; --i) LetzteDateien[i] = LetzteDateien[i - 1];
    LetzteDateien[1] = SystemDateiName;
    AktualisiereDateiMenue();
}

void AktualisiereDateiMenue()
{
    std::array<DateiMenueEintrag, 6> eintraege{};
    bool trennlinie = false;
    for (int i = 1; i <= LetzteDateien.Anzahl; ++i) {
        // A reference, so the trimmed name also replaces the one in the list.
        std::string& d = LetzteDateien[i];
        d = platform::TrimmeDateiname(d);
        if (d.empty()) continue;
        DateiMenueEintrag& e = eintraege[static_cast<std::size_t>(i - 1)];
        e.Sichtbar = true;
        e.Titel = "&" + std::to_string(i) + " - " +
                  (platform::OrdnerVon(d) == DatenVerzeichnis ? platform::DateiNameOhneOrdner(d) : KuerzePfad(d));
        trennlinie = true;
    }
    Fenster().ZeigeLetzteDateien(eintraege, trennlinie);
    SchreibeEinstellungen();
}

} // namespace rahmex
