/*
 * Chooses between the EMF and WMF codecs and connects them with files on disk. Loading reads the
 * whole file into memory and picks the reader by content, so the extension plays no part. Saving
 * takes the format from the caller; FormatFuerName supplies it and may lengthen the name, so the
 * changed name has to be the one passed on as path.
 */
#include "tavolo/MetaDatei.h"

#include "platform/core/AtomarSpeichern.h"
#include "tavolo/EmfFormat.h"

#include <algorithm>
#include <cctype>

namespace tavolo {

bool LiesMetaDatei(std::span<const std::uint8_t> daten, platform::Picture& bild, std::string* fehler)
{
    // An enhanced metafile starts with its header record, type 1 (an old-style one with its
    // placeable key or with type 1 and header size 9 as two 16-bit words).
    const bool emf = daten.size() >= 4 && daten[0] == emf::EMR_HEADER && daten[1] == 0 && daten[2] == 0 &&
                     daten[3] == 0;
    // Anything else, even empty data, goes to LiesWmf, which then has to reject what is not a
    // metafile.
    return emf ? LiesEmf(daten, bild, fehler) : LiesWmf(daten, bild, fehler);
}

MetaFormat FormatFuerName(std::string& name)
{
    const auto punkt = name.find_last_of('.');
    const auto trenner = name.find_last_of('/');
    std::string endung;
    // A dot counts only behind the last slash: "a.b/plan" has no extension and becomes
    // "a.b/plan.emf".
    if (punkt != std::string::npos && (trenner == std::string::npos || punkt > trenner)) endung = name.substr(punkt);
    std::transform(endung.begin(), endung.end(), endung.begin(), [](unsigned char c) { return std::toupper(c); });
    if (endung == ".WMF") return MetaFormat::Wmf;
    // Another extension is kept, not replaced: "plan.txt" becomes "plan.txt.emf".
    if (endung != ".EMF") name += ".emf";
    return MetaFormat::Emf;
}

bool LadeMetaDatei(const std::string& pfad, platform::Picture& bild, std::string* fehler)
{
    std::string inhalt;
    if (!platform::LiesDatei(pfad, inhalt)) {
        if (fehler) *fehler = "Die Datei " + pfad + " kann nicht gelesen werden.";
        return false;
    }
    const auto* p = reinterpret_cast<const std::uint8_t*>(inhalt.data());
    std::string grund;
    if (!LiesMetaDatei({p, inhalt.size()}, bild, &grund)) {
        if (fehler) *fehler = pfad + ": " + grund;
        return false;
    }
    return true;
}

bool SpeichereMetaDatei(const std::string& pfad, const platform::Picture& bild, MetaFormat format,
                        std::string* fehler)
{
    const std::vector<std::uint8_t> daten = format == MetaFormat::Wmf ? SchreibeWmf(bild) : SchreibeEmf(bild);
    return platform::SpeichereAtomar(pfad, daten, fehler);
}

} // namespace tavolo
