#include "rahmex/model/LetzteDateien.h"

#include <array>
#include <vector>

#include "platform/core/Dateipfade.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellFenster.h"

namespace rahmex {

namespace {

constexpr std::size_t KurzeLaenge = 50;
constexpr std::size_t OrdnerLaenge = 25;

// The characters (code points) of a UTF-8 text.
std::vector<std::string> Zeichen(const std::string& s)
{
    std::vector<std::string> z;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = 1;
        while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
        z.push_back(s.substr(i, n));
        i += n;
    }
    return z;
}

} // namespace

std::string KuerzePfad(const std::string& pfad)
{
    if (Zeichen(pfad).size() <= KurzeLaenge) return pfad;
    std::vector<std::string> ordner = Zeichen(platform::OrdnerVon(pfad));
    while (ordner.size() > OrdnerLaenge) {
        const std::size_t n = ordner.size() / 2; // 1-based position
        ordner.erase(ordner.begin() + static_cast<std::ptrdiff_t>(n - 1));
    }
    const std::size_t n = ordner.size() / 2;
    if (n >= 1) ordner[n - 1] = "..";
    std::string ergebnis;
    for (const auto& c : ordner) ergebnis += c;
    return ergebnis + platform::DateiNameOhneOrdner(pfad);
}

void MerkeLetzteDatei()
{
    int bis = LetzteDateien.Anzahl;
    for (int i = 1; i <= LetzteDateien.Anzahl; ++i)
        if (LetzteDateien[i] == SystemDateiName) {
            bis = i;
            break;
        }
    for (int i = bis; i >= 2; --i) LetzteDateien[i] = LetzteDateien[i - 1];
    LetzteDateien[1] = SystemDateiName;
    AktualisiereDateiMenue();
}

void AktualisiereDateiMenue()
{
    std::array<DateiMenueEintrag, 6> eintraege{};
    bool trennlinie = false;
    for (int i = 1; i <= LetzteDateien.Anzahl; ++i) {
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
