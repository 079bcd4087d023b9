#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One file of a set that is saved together: the new contents, or none to remove the file.
struct DateiZiel {
    std::string Pfad;
    std::optional<std::span<const std::uint8_t>> Daten;
};

// Allein: a save that puts files in place; Geteilt: a reader of a set, whom only saves exclude.
enum class Sperrart { Allein, Geteilt };

// The lock of the set of files `pfade` (each after its symbolic links), waiting while another
// holder excludes it: a save holds it alone while it puts its set of files in place, a reader of
// the set holds it shared while it reads the files, so that the files of one set always come
// from one save. The set is named by its first file: while that exists, the lock is the file's
// own (the file that has the name once the lock is taken; a save locks its new file before that
// takes the name, so that the lock goes over with it), and saves or readers of other files wait
// for none of it. While the first file does not exist, the lock is that of the folders of all
// the files, taken in a fixed order. A file that cannot be opened for reading, a folder that
// cannot be opened, or a file system without locks, stays unlocked. Nothing is shown to the user
// while the lock is held: a message waiting for an answer would keep every other save waiting.
class Speichersperre {
public:
    explicit Speichersperre(std::span<const std::string> pfade, Sperrart art = Sperrart::Allein);
    ~Speichersperre();
    Speichersperre(const Speichersperre&) = delete;
    Speichersperre& operator=(const Speichersperre&) = delete;

    // The first file did not exist when the lock was taken: the folders are locked.
    bool OhneDatei() const { return ohneDatei_; }
    // The open file `fd` is the first file, which this lock holds.
    bool Haelt(int fd) const;

private:
    void SperreOrdner(std::span<const std::string> pfade, int wie);
    void GibOrdnerFrei();

    int datei_ = -1;
    bool ohneDatei_ = false;
    std::vector<int> ordner_;
};

// Saves the files together. Every new file is first written to a temporary file beside its
// target and flushed; then each target is replaced by a rename, its old state kept as a hard
// link until all targets are done. When any step fails, every target is given back its old
// state (contents or absence), the temporary files are removed and `fehler` says why. The
// targets are put in place under their Speichersperre: another save of the same files waits.
// A target that is a symbolic link is written where the link points (the link stays); a file
// that replaces another keeps the other's permission bits, a new file gets 0644. A file to
// remove is removed by its own name (a link itself, not its target). The temporary files are
// named after the target's first TempStammLaenge bytes + ".tmp" or ".alt" + six letters or
// digits, so that a target of the longest name has them too. After success, those that an
// interrupted earlier save of a target left beside it are removed; a save keeps its own locked
// while it runs, so that another save of the same target leaves them alone.
bool SpeichereAtomar(std::span<const DateiZiel> ziele, std::string* fehler = nullptr);

// One file saved in the same way.
bool SpeichereAtomar(const std::string& pfad, std::span<const std::uint8_t> daten, std::string* fehler = nullptr);
bool SpeichereAtomar(const std::string& pfad, std::string_view daten, std::string* fehler = nullptr);

// Writes the contents of a file that is too large to hold in memory: `schreibe` gets the name
// of the new, empty temporary file beside the target, writes it whole (and may read the old
// target meanwhile) and returns false on any failure. Then as above. With MitAltemInhalt the
// Speichersperre is held from before the writer runs, so that what it read of the old target
// is what it replaces (the writer must not save the same target itself then); where there is no
// target yet, the writer runs first and the lock is taken to put the file in place: when another
// save has put a target there meanwhile, the writer runs again under its lock.
using DateiSchreiber = std::function<bool(const std::string& tempPfad)>;
enum class Schreibsperre { BeimErsetzen, MitAltemInhalt };
bool SpeichereAtomar(const std::string& pfad, const DateiSchreiber& schreibe, std::string* fehler = nullptr,
                     Schreibsperre sperre = Schreibsperre::BeimErsetzen);

// Bytes of a target's name that its temporary files begin with (cut before a UTF-8 sequence).
inline constexpr std::size_t TempStammLaenge = 40;

// True for a name that a save of `ziel` (a file name without folder) gives its temporary files,
// or that earlier versions gave them (the whole name + ending).
bool IstTempName(std::string_view name, std::string_view ziel);

// The file that a path names after following symbolic links (at most 40); the path itself when
// it is no link. A link to a missing file gives the missing file's path.
std::string Verknuepfungsziel(const std::string& pfad);

// Reads a whole file; false when it cannot be opened or read.
bool LiesDatei(const std::string& pfad, std::string& inhalt);

// Reads the first `maxZeilen` lines of a text file (each ended by LF, the last one maybe not),
// each of at most `maxLaenge` bytes before its CR LF or LF: a longer line is passed over without
// holding it and read as an empty line. False when the file cannot be opened or read.
bool LiesZeilenBegrenzt(const std::string& pfad, std::size_t maxZeilen, std::size_t maxLaenge, std::string& inhalt);

} // namespace platform
