#pragma once

#include <cstdint>
#include <string>

#include "platform/core/LeserLE.h"
#include "rahmex/model/ModellZiel.h"

namespace rahmex {

enum class LeseStatus { Ok, FalscheKennung, ZuNeueVersion, Lesefehler };

// What the reader reports besides the model.
struct LeseInfo {
    std::int32_t Version = 0;
    std::string Bezeichnung;    // SystemBezeichnung of the file
    double MaxEinzellast = 0.0; // largest point load read
    double MaxLinienlast = 0.0; // largest line-load value read
};

// Reads a model file of versions 100 to 111 (header and sections) into m, with the repairs of
// old files' peculiarities. On entry m holds the criteria and load histories that
// versions without them keep (those of a new model) and otherwise empty collections. Every
// count is checked against the remaining bytes before anything is allocated. The caller
// checks the references of the model (PruefeModell) before using it.
LeseStatus LiesModell(platform::LeserLE& l, ModellPuffer& m, LeseInfo& info);

// Reads an annotation file and appends its annotations; an AnzPunkte of 0 becomes 1. False on
// a short or impossible record.
bool LiesBeschriftungen(platform::LeserLE& l, platform::Sammlung<TBeschriftung>& b);

} // namespace rahmex
