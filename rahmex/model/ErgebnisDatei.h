#pragma once

#include <string>

// Results file of a model (ErgebnisDateiName): stored result sets, each with a title, a time
// stamp and an identity (TSavedErg::Kennung), for the model as it was when they were stored.
// ErgSpeicherListe holds the titles in file order; a file of another bar or node count holds no
// set the list may name (another program changed the model). Every change writes the whole file anew into
// a temporary file beside it and renames that over the old file (platform::SpeichereAtomar: a
// link keeps pointing at the new data, the file keeps its permission bits, a failure leaves the
// old file as it was). A change reads the old file under the lock of the saves and writes only
// what it changes: the other sets keep the titles the file holds, which another program may have
// given them, and the list takes the file's sets afterwards.
namespace rahmex {

inline constexpr int ErgebnisDateiMagic = 9041940;
inline constexpr int ErgebnisDateiVersion = 103;

// ErgebnisDateiName with its last character replaced by '$' ("erg" -> "er$"): the fixed
// temporary name of earlier versions; a file of that name is removed by the next rewrite.
std::string TemporaereErgebnisDatei();

// True when the results file exists and fits the model (magic, version, bar and node count,
// size). A file of another model is deleted (checked and removed under the lock of the saves)
// and reported, or, when it cannot be removed, reported with the reason; a foreign or older file
// is reported and kept.
bool PruefeErgebnisDatei();

// Fills ErgSpeicherListe from the header of the results file (Gespeichert = 1, Aktiv = 0).
bool LeseErgebnisListe();

// Appends the current results (ErgVektorListe, bar summaries, ErgebnisMaxima, node values) as
// a new set after the sets the file holds; the caller has appended its TSavedErg to
// ErgSpeicherListe, which gets a new identity where its time stamp leaves room for one, and then
// holds the set as the file does. On failure the list loses that entry again.
bool SpeichereErgebnis();

// Loads set n (0-based) of the list into the result collections. When the file no longer holds
// that set at its place (another program deleted or replaced sets; for a set without an
// identity also where any set of the list is not at its place, whatever its title), nothing is
// loaded; the list is read again and the user told so.
bool LadeErgebnis(int n);

// Writes the titles of ErgSpeicherListe into the file: with `satz`, only that set's title, the
// others as the file holds them (another program may have renamed them); without, all titles of
// the list. A file whose sets are not those of the list (count and identities; the titles of
// sets without one), changed by
// another program, keeps its titles; the list is read again and the user told so. After any
// other failure the list has the titles of the file again.
bool UmbenenneErgebnis(int satz = -1);
// Set `satz` renamed to `titel`: the list takes the title when the file does; a file that cannot
// be read leaves both as they were.
bool UmbenenneErgebnis(int satz, const std::string& titel);

// Deletes set n (0-based) from the file and from ErgSpeicherListe; the file goes with its last
// set, checked and removed under the lock of the saves (a failure says why), also when this
// model's own change made it unfit. When the file holds other sets than the list, whatever model
// they are of, nothing is deleted; the list is read again and the user told so. A file that
// cannot be read (another program's or version's, damaged) stays, and the user is told why.
bool LoescheErgebnis(int n);

// Deletes a file if it exists.
void LoescheDatei(const std::string& name);
// Deletes the file `neu` if it exists, then renames `alt` to `neu` if it exists.
void ErsetzeDatei(const std::string& alt, const std::string& neu);

} // namespace rahmex
