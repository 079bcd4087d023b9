#pragma once

#include "platform/core/Picture.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Pictures as enhanced (EMF) and old-style (WMF) metafiles: our own writer and reader of the
// records that our pictures use. Foreign files are read as far as their records are known;
// unknown records are skipped by their size.
namespace tavolo {

enum class MetaFormat { Emf, Wmf };

std::vector<std::uint8_t> SchreibeEmf(const platform::Picture& bild);
std::vector<std::uint8_t> SchreibeWmf(const platform::Picture& bild);

// Read a whole file into `bild` (replaced only on success); false with a message in `fehler`
// for a file that is not a metafile or is damaged.
bool LiesEmf(std::span<const std::uint8_t> daten, platform::Picture& bild, std::string* fehler = nullptr);
bool LiesWmf(std::span<const std::uint8_t> daten, platform::Picture& bild, std::string* fehler = nullptr);
// EMF or WMF by the file's first bytes.
bool LiesMetaDatei(std::span<const std::uint8_t> daten, platform::Picture& bild, std::string* fehler = nullptr);

// The format a name asks for by its extension (".EMF", ".WMF" in any case); any other name
// gets ".emf" appended and is written as EMF.
MetaFormat FormatFuerName(std::string& name);

// Loads a file; false with a message naming the file.
bool LadeMetaDatei(const std::string& pfad, platform::Picture& bild, std::string* fehler = nullptr);
// Saves atomically (temporary file renamed over the old one).
bool SpeichereMetaDatei(const std::string& pfad, const platform::Picture& bild, MetaFormat format,
                        std::string* fehler = nullptr);

} // namespace tavolo
