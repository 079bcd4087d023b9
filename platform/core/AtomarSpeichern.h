#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Writes a temporary file in the target's folder, flushes it and renames it over the target.
// On failure the old file is untouched, the temporary file removed, and `fehler` says why.
bool SpeichereAtomar(const std::string& pfad, std::span<const std::uint8_t> daten, std::string* fehler = nullptr);
bool SpeichereAtomar(const std::string& pfad, std::string_view daten, std::string* fehler = nullptr);

// Reads a whole file; false when it cannot be opened or read.
bool LiesDatei(const std::string& pfad, std::string& inhalt);

} // namespace platform
