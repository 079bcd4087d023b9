#pragma once

#include "sektra2/engine/Grenzwerte.h"
#include "sektra2/engine/QuerschnittsListen.h"
#include "sektra2/engine/QuerschnittsSaetze.h"
#include "sektra2/engine/Sektra2Export.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sektra2 {

inline constexpr std::int32_t QskMarke = 26061977;      // current format
inline constexpr std::int32_t QskMarkeAlt = 21111974;   // older format, read only
inline constexpr std::int32_t QskVersion = 202;         // version written
inline constexpr std::int32_t QskVersionGrenze = 203;   // versions from here on are refused

// Where a section file is read to or written from: lists, title (65 characters) and the
// parameter block [1..20].
struct DateiInhalt {
    QuerschnittsListen& Listen;
    std::string& Titel;
    std::array<double, 21>& ParameterReal;
    std::array<int, 21>& ParameterInt;
};
// The file-transfer globals DPktF …, DateiTitel, DateiParameterReal, DateiParameterInt.
DateiInhalt DateiTransfer();

enum class LeseStatus { Ok, FremdeDatei, NeueVersion, Fehler };

// Outcome of reading the bytes of a section file.
struct LeseBefund {
    LeseStatus Status = LeseStatus::Ok;
    bool AltesFormat = false;
    std::int32_t Version = 0;
    Lesefehler Fehler;
};

// Reads a section file of either format into q (lists expected empty). Counts, corner counts
// and every index are checked; on a fault what was read so far stays in the lists.
SEKTRA2_EXPORT LeseBefund LiesQuerschnitt(std::span<const std::uint8_t> daten, const DateiInhalt& q);
// Reader of the older format (mark included).
LeseBefund LiesAltesFormat(std::span<const std::uint8_t> daten, const DateiInhalt& q);

// Checks every point, group and material index of q against its list.
bool PruefeIndizes(const QuerschnittsListen& q, Lesefehler& f);
// The strain limits a section file stores (ParameterReal 1, 2, 3, 8, 9), repaired as every
// reader of limits repairs them.
Grenzwerte DateiGrenzen(const std::array<double, 21>& parameterReal);
// Checks the point table of every type 4 material (PruefePunkttabelle) and the denominator of
// every type 16 law up to the compression limit of g for its kind (PruefeEC2Nenner); the fault
// names the material.
bool PruefeBaustoffe(const QuerschnittsListen& q, const Grenzwerte& g, Lesefehler& f);

// Recounts Anzahl of every group from the points, then drops trailing groups without bars
// while more than two groups are left.
void ZaehleGruppen(QuerschnittsListen& q);
// The bytes of a section file of the current version (groups recounted first; polygons of
// fewer than 3 corners are left out).
std::vector<std::uint8_t> SchreibeQuerschnitt(const DateiInhalt& q);

// Empty transfer lists before and after a read or write of a section file.
void ErzeugeDateiListen();
void GibDateiListenFrei();

// Reads EinAusgabeDatei into the transfer globals; shows an error box and gives false on failure.
bool LeseQuerschnittsdatei();
// Writes the transfer globals to EinAusgabeDatei (temporary file renamed over the old one). Shows
// no message: false and the reason in `fehler` when the file cannot be written.
bool SchreibeQuerschnittsdatei(std::string* fehler = nullptr);

} // namespace sektra2
