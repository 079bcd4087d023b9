/*
 * Fills the global material list from a library file, through an installed reader or else the
 * cross-section library's own.
 */
#include "rahmex/model/StandardBaustoffe.h"

#include "rahmex/model/Globals.h"
#include "sektra2/engine/Baustoffbibliothek.h"

namespace rahmex {

namespace {

BaustoffLeser& GesetzterLeser()
{
    static BaustoffLeser leser;
    return leser;
}

std::unique_ptr<platform::Sammlung<sektra2::TMaterial>> LiesBaustoffe(const std::string& datei)
{
    if (GesetzterLeser()) return GesetzterLeser()(datei);
    return sektra2::LeseBaustoffe(datei);
}

} // namespace

void SetzeBaustoffLeser(BaustoffLeser leser) { GesetzterLeser() = std::move(leser); }

std::string StandardBaustoffDatei() { return ProgrammVerzeichnis + "Rahmex-Baustoffe.qsk"; }

void LeseStandardBaustoffe()
{
    const auto gelesen = LiesBaustoffe(StandardBaustoffDatei());
    // Without a collection, list and AktMaterial stay as they were.
    if (!gelesen) return;
    for (const auto& m : *gelesen) {
        sektra2::TMaterial& neu = BaustoffListe.Add();
        // Copied because the collection read is freed on return, while AktMaterial must point at
        // an element that stays in BaustoffListe.
        neu = *m;
        AktMaterial = &neu;
    }
}

} // namespace rahmex
