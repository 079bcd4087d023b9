#include "sektra2/engine/Sektra2LetzteDateien.h"

#include "platform/core/Dateipfade.h"
#include "platform/core/TextUmwandlung.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace sektra2 {

namespace {

// Splits UTF-8 text into its characters (each a UTF-8 sequence).
std::vector<std::string> Zeichen(const std::string& s)
{
    std::vector<std::string> z;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = 1;
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        n = std::min(n, s.size() - i);
        z.push_back(s.substr(i, n));
        i += n;
    }
    return z;
}

std::string Verbinde(const std::vector<std::string>& z)
{
    std::string s;
    for (const auto& c : z) s += c;
    return s;
}

} // namespace

void MerkeLetzteDatei()
{
    auto& e = ZuletztGeoeffnet;
    std::size_t n = 4;
    for (std::size_t i = 1; i <= 4; ++i)
        if (e[i] == QuerschnittDateiName) {
            n = i;
            break;
        }
    for (std::size_t i = n; i > 1; --i) e[i] = e[i - 1];
    e[1] = QuerschnittDateiName;
    AktualisiereDateiMenue();
}

DateiMenue DateiMenueFuer(const std::string& aktuellerOrdner)
{
    DateiMenue m;
    for (std::size_t k = 1; k <= 4; ++k) {
        const std::string& eintrag = ZuletztGeoeffnet[k];
        m.Sichtbar[k] = !eintrag.empty();
        if (!m.Sichtbar[k]) continue;
        const std::string text = platform::OrdnerVon(eintrag) == aktuellerOrdner ? platform::DateiNameOhneOrdner(eintrag) : KuerzePfad(eintrag);
        m.Beschriftung[k] = "&" + std::to_string(k) + " - " + text;
        m.TrennerSichtbar = true;
    }
    return m;
}

void AktualisiereDateiMenue()
{
    for (std::size_t k = 1; k <= 4; ++k) ZuletztGeoeffnet[k] = platform::TrimmeDateiname(ZuletztGeoeffnet[k]);
    std::error_code fehler;
    std::string ordner = std::filesystem::current_path(fehler).string();
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';
    const DateiMenue m = DateiMenueFuer(ordner);
    if (EditorRueckrufe.ZeigeDateiMenue) EditorRueckrufe.ZeigeDateiMenue(m);
}

std::string KuerzePfad(const std::string& pfad)
{
    if (Zeichen(pfad).size() <= 40) return pfad;
    auto ordner = Zeichen(platform::OrdnerVon(pfad));
    while (ordner.size() > 35) ordner.erase(ordner.begin() + static_cast<std::ptrdiff_t>(ordner.size() / 2 - 1));
    // Positions count from 1: character ⌊L/2⌋ is element ⌊L/2⌋ − 1.
    if (ordner.size() >= 2) ordner[ordner.size() / 2 - 1] = "..";
    return Verbinde(ordner) + platform::DateiNameOhneOrdner(pfad);
}

} // namespace sektra2
