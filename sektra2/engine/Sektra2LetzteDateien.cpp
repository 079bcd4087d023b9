/*
 * Keeps ZuletztGeoeffnet, the four recent files in slots 1 to 4 with the newest first, and turns
 * it into menu captions. Each new file ends in a refresh that trims the entries in place and
 * passes the finished menu to the editor's callback, if one is set.
 */
#include "sektra2/engine/Sektra2LetzteDateien.h"

#include "platform/core/Dateipfade.h"
#include "platform/core/TextUmwandlung.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <filesystem>
#include <system_error>

namespace sektra2 {

void MerkeLetzteDatei()
{
    auto& e = ZuletztGeoeffnet;
    // Without a match n stays 4 and the oldest entry is overwritten; with a match in slot 2, slots
    // 3 and 4 stay as they are.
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
    // With the error_code, a failed lookup gives an empty folder instead of an exception.
    std::string ordner = std::filesystem::current_path(fehler).string();
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';
    const DateiMenue m = DateiMenueFuer(ordner);
    if (EditorRueckrufe.ZeigeDateiMenue) EditorRueckrufe.ZeigeDateiMenue(m);
}

std::string KuerzePfad(const std::string& pfad)
{
    constexpr std::size_t Laenge = 40, OrdnerLaenge = 35;
    return platform::KuerzePfad(pfad, Laenge, OrdnerLaenge);
}

} // namespace sektra2
