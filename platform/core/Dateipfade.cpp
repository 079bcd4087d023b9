/*
 * Splits paths at the last '/', shortens them for a menu, and checks, unlocks or deletes files
 * through POSIX calls. Nothing is kept between calls. Shortening counts UTF-8 characters instead
 * of bytes, so no cut falls inside a character. Deletion asks the hook of Dateieingriff first.
 */
#include "platform/core/Dateipfade.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Dateieingriff.h"

namespace platform {

std::string DateiNameOhneOrdner(const std::string& pfad)
{
    const auto p = pfad.rfind('/');
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

std::string OrdnerVon(const std::string& pfad)
{
    const auto p = pfad.rfind('/');
    return p == std::string::npos ? std::string() : pfad.substr(0, p + 1);
}

namespace {

bool IstFolgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t Zeichenzahl(std::string_view s)
{
    std::size_t n = 0;
    for (const char c : s) n += IstFolgebyte(c) ? 0 : 1;
    return n;
}

// Byte offset of character n (a code point) of s; its size beyond the last character.
std::size_t Byte(std::string_view s, std::size_t n)
{
    // The order of the && matters: n counts down at the first byte of a character, not at its
    // continuation bytes.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!IstFolgebyte(s[i]) && n-- == 0) return i;
    return s.size();
}

} // namespace

std::string KuerzePfad(const std::string& pfad, std::size_t laenge, std::size_t ordnerLaenge)
{
    if (Zeichenzahl(pfad) <= laenge) return pfad;
    const std::string ordner = OrdnerVon(pfad);
    const std::size_t l = Zeichenzahl(ordner);
    // Dropping the middle character again and again drops one run of characters: the first
    // `vorn` and the last `hinten` characters stay.
    std::size_t vorn = l, hinten = 0;
    // The folder "/abcdefgh/" (10 characters) with ordnerLaenge 6 ends at vorn 2 and hinten 4,
    // which joins to "/afgh/".
    while (vorn + hinten > std::max<std::size_t>(ordnerLaenge, 2)) {
        const std::size_t i = (vorn + hinten) / 2 - 1;
        if (i < vorn) {
            hinten += vorn - i - 1;
            vorn = i;
        } else {
            --hinten;
        }
    }
    const std::string_view o(ordner);
    const std::size_t vornEnde = Byte(o, vorn), hintenAnfang = Byte(o, l - hinten);
    std::string kurz = std::string(o.substr(0, vornEnde)) + std::string(o.substr(hintenAnfang));
    if (vorn + hinten >= 2) {
        // In that example index 2, the "f", gives way to two dots: "/a..gh/", one character longer
        // than ordnerLaenge. A folder that was short enough already loses its middle character
        // too.
        const std::size_t mitte = Byte(kurz, (vorn + hinten) / 2 - 1);
        kurz.replace(mitte, Byte(kurz, (vorn + hinten) / 2) - mitte, "..");
    }
    return kurz + DateiNameOhneOrdner(pfad);
}

bool DateiExistiert(const std::string& pfad)
{
    // stat follows links, so a link to a missing file counts as missing.
    struct stat st {};
    return !pfad.empty() && ::stat(pfad.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool IstSchreibgeschuetzt(const std::string& pfad)
{
    struct stat st {};
    if (pfad.empty() || ::stat(pfad.c_str(), &st) != 0) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool HebeSchreibschutzAuf(const std::string& pfad)
{
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) return false;
    // The mask keeps the permission bits of the mode and drops the file type.
    return ::chmod(pfad.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

bool LoescheDatei(const std::string& pfad)
{
    if (Eingriff(Dateischritt::Entfernen, pfad) != 0) return false;
    if (::unlink(pfad.c_str()) == 0) return true;
    // A file that was not there counts as removed.
    return errno == ENOENT;
}

} // namespace platform
