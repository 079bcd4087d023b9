// Shortened paths of the recent-file menus.
#include "platform/core/Dateipfade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform;

// The shortening as written: the folder's characters in a list, the middle one erased until the
// folder is short enough, the new middle one replaced.
std::string KuerzeSchrittweise(const std::string& pfad, std::size_t laenge, std::size_t ordnerLaenge)
{
    auto zeichen = [](const std::string& s) {
        std::vector<std::string> z;
        for (std::size_t i = 0; i < s.size(); ++i)
            if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80 && !z.empty()) z.back() += s[i];
            else z.emplace_back(1, s[i]);
        return z;
    };
    if (zeichen(pfad).size() <= laenge) return pfad;
    auto ordner = zeichen(OrdnerVon(pfad));
    while (ordner.size() > ordnerLaenge) ordner.erase(ordner.begin() + static_cast<std::ptrdiff_t>(ordner.size() / 2 - 1));
    if (ordner.size() >= 2) ordner[ordner.size() / 2 - 1] = "..";
    std::string t;
    for (const auto& c : ordner) t += c;
    return t + DateiNameOhneOrdner(pfad);
}

TEST(Dateipfade, KuerzePfadWieSchrittweise)
{
    struct Fall { std::size_t laenge, ordnerLaenge; const char* teil; };
    const Fall faelle[] = {{50, 25, "ab/"}, {40, 35, "x"}, {40, 35, "\xC3\xA4/"}, {50, 25, "\xE2\x82\xAC" "b"}};
    for (const Fall& f : faelle)
        for (int n = 0; n < 120; ++n) {
            std::string pfad = "/";
            for (int i = 0; i < n; ++i) pfad += f.teil;
            pfad += "/name.rxm";
            EXPECT_EQ(KuerzePfad(pfad, f.laenge, f.ordnerLaenge), KuerzeSchrittweise(pfad, f.laenge, f.ordnerLaenge))
                << pfad;
        }
    EXPECT_EQ(KuerzePfad("/ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqr/a.rxm", 50, 25), "/ABCDEFGHIJ..ghijklmnopqr/a.rxm");
}

// A folder of millions of characters keeps its first and last ones.
TEST(Dateipfade, KuerzePfadSehrLang)
{
    const std::string pfad = "/anfang" + std::string(4u << 20, 'x') + "ende/a.rxm";
    const std::string k = KuerzePfad(pfad, 50, 25);
    EXPECT_EQ(k, "/anfangxxxx..xxxxxxxxende/a.rxm");
}

} // namespace
