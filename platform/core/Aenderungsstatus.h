#pragma once

// The change status of a program's open document (its AenderungsStatus): whether the document
// differs from its file and whether it has a file yet.
namespace platform::Aenderung {

inline constexpr int Gespeichert = 0;  // as in its file
inline constexpr int Geaendert = 1;    // changed since it was opened or saved
inline constexpr int Neu = 2;          // never saved
inline constexpr int NeuGeaendert = 3; // never saved, and changed

// The status after a change: a new document stays new, every other one counts as changed.
constexpr int NachAenderung(int status) { return status == Neu || status == NeuGeaendert ? NeuGeaendert : Geaendert; }
// Changed since it was opened or saved.
constexpr bool IstGeaendert(int status) { return status == Geaendert || status == NeuGeaendert; }
// Without a file yet.
constexpr bool IstNeu(int status) { return status == Neu || status == NeuGeaendert; }

} // namespace platform::Aenderung
