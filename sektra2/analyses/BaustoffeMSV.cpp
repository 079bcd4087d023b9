/*
 * Reads the material table into four lists, split by standard and by concrete or steel. The text
 * is first brought to Windows-1252, then cut into lines, and each record is taken from fixed
 * columns of two successive lines. Reading appends, so a second call on the same MSVBaustoffe adds
 * the records again.
 */
#include "sektra2/analyses/BaustoffeMSV.h"

#include "platform/core/TextUmwandlung.h"
#include "platform/core/Win1252.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace sektra2 {

namespace {

// Columns a..b (counted from 1) of a line; what lies beyond its end is missing.
std::string Spalten(const std::string& z, std::size_t a, std::size_t b)
{
    if (z.size() < a) return {};
    return z.substr(a - 1, b - a + 1);
}

std::string Gross(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Windows-1252 lower-case umlauts (ö, ä, ü) to upper case.
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        // The upper-case letter lies 0x20 below: ö 0xF6 becomes Ö 0xD6, which the comparison with
        // ÖNORM needs.
        if (u == 0xF6 || u == 0xE4 || u == 0xFC) c = static_cast<char>(u - 0x20);
    }
    return s;
}

double Feld(const std::string& z, int k)
{
    // Fields are 8 columns wide and start 9 apart: k = 0 reads 57 to 64, k = 4 reads 93 to 100.
    const std::size_t a = 57 + static_cast<std::size_t>(k) * 9;
    return TextZuZahl(platform::Trimme(Spalten(z, a, a + 7)));
}

std::vector<std::string> Zeilen(std::string_view inhalt)
{
    std::vector<std::string> z;
    std::string s;
    for (char c : inhalt) {
        if (c == '\n') {
            if (!s.empty() && s.back() == '\r') s.pop_back();
            z.push_back(s);
            s.clear();
        } else {
            s += c;
        }
    }
    if (!s.empty()) z.push_back(s);
    return z;
}

} // namespace

void LeseBaustoffeMSVText(std::string_view inhalt, MSVBaustoffe& m)
{
    std::string text(inhalt);
    // Columns are counted in bytes, so an umlaut must take one byte; two-byte UTF-8 letters would
    // shift the fields behind them.
    if (platform::IstUtf8(text)) text = platform::Utf8ZuW1252(platform::TextDateiZuUtf8(text));
    const std::vector<std::string> z = Zeilen(text);
    for (std::size_t i = 0; i < z.size(); ++i) {
        const std::string erste = z[i];
        const std::string t = platform::Trimme(erste);
        if (t.rfind("//", 0) == 0 || t.size() < 94) continue;
        // The second line is consumed unchecked, so a comment between the two lines of a record
        // would be read as its values.
        ++i;
        const std::string zweite = i < z.size() ? z[i] : std::string();
        const bool oeNorm = Gross(platform::Trimme(Spalten(erste, 4, 10))) == "\xD6NORM";
        const bool beton = Gross(platform::Trimme(Spalten(erste, 53, 55))) == "B";
        platform::Sammlung<TMaterial>& liste =
            oeNorm ? (beton ? m.BetonOENorm : m.StahlOENorm) : (beton ? m.BetonEC2 : m.StahlEC2);
        int& standard = oeNorm ? (beton ? m.StandardBetonOENorm : m.StandardStahlOENorm)
                               : (beton ? m.StandardBetonEC2 : m.StandardStahlEC2);
        TMaterial& mat = liste.Add();
        mat.Beton = beton;
        // The index counts from 0 within the chosen list; with several stars the last one wins.
        if (platform::Trimme(Spalten(erste, 1, 3)) == "*") standard = liste.Count() - 1;
        mat.Typ = Materialgesetz::ParabelRechteck;
        mat.Name = platform::ErsteZeichen(platform::W1252ZuUtf8(platform::Trimme(Spalten(erste, 12, 51))), 40);
        for (int k = 0; k < 5; ++k) {
            // The second line fills PRL 1 to 5, the first line PRL 11 to 15.
            mat.PRL[static_cast<std::size_t>(k + 1)] = Feld(zweite, k);
            mat.PRL[static_cast<std::size_t>(k + 11)] = Feld(erste, k);
        }
    }
}

bool LeseBaustoffeMSV(const std::string& datei, MSVBaustoffe& m)
{
    std::error_code f;
    if (!std::filesystem::is_regular_file(datei, f)) {
        m.DateiVorhanden = false;
        return false;
    }
    std::ifstream ein(datei, std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    LeseBaustoffeMSVText(inhalt, m);
    m.DateiVorhanden = true;
    return true;
}

std::vector<std::string> MSVNamen(const platform::Sammlung<TMaterial>& l)
{
    std::vector<std::string> n;
    for (const auto& m : l) n.push_back(m->Name);
    return n;
}

} // namespace sektra2
