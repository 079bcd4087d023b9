#pragma once

#include <cstddef>
#include <cstdint>

// Layout of the model file "*.rxm" and of its annotation file ("*.rxm_z").
namespace rahmex::ModellDateiFormat {

inline constexpr std::int32_t Kennung = 0x0141FD90;   // 21101968
inline constexpr std::int32_t Version = 111;          // written; 100 to 111 are read
inline constexpr std::int32_t AeltesteVersion = 100;

// Short-string fields (characters; one length byte in front on disk)
inline constexpr std::size_t BezeichnungLaenge = 100;
inline constexpr std::size_t NameLaenge = 40;
inline constexpr std::size_t QSNameLaenge = 100;      // 40 before version 111
inline constexpr std::size_t Sektra2NameLaenge = 255;
inline constexpr std::size_t BeschriftungsTextLaenge = 100;

// Record sizes of version 111
inline constexpr std::size_t KnotenSatz = 80;         // 64 before version 102
inline constexpr std::size_t StabSatz = 48;           // 44 before version 109
inline constexpr std::size_t StabLastSatz = 40;
inline constexpr std::size_t QuerschnittSatz = 901;
inline constexpr std::size_t KriterienSatz = 208;     // 44 for versions 101 to 106
inline constexpr std::size_t KriterienSatzAlt = 44;
inline constexpr std::size_t LastfallSatz = 49;       // 45 before version 104
inline constexpr std::size_t KnotenlastSatz = 61;
inline constexpr std::size_t FederSatz = 873;
inline constexpr std::size_t BeschriftungsSatz = 225;
inline constexpr std::size_t BaustoffSatzMin = 41 + 2 + 4 + 80; // name, flags, law type, MWB

inline constexpr int FederWertePaare = 50;
inline constexpr int BeschriftungsPaare = 6;
inline constexpr int KriterienReserveDouble = 10;
inline constexpr int KriterienReserveInteger = 7;

// Companion file of the annotations: the model file's full name followed by this.
inline constexpr const char* BeschriftungsEndung = "_z";

} // namespace rahmex::ModellDateiFormat
