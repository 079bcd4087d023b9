#include "platform/core/AtomarSpeichern.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/core/Dateieingriff.h"

namespace platform {

namespace {

constexpr int MaxVerknuepfungen = 40;
constexpr mode_t NeueDateiRechte = 0644;
// A leftover that cannot be locked (no locks on its file system, no permission to open it) is
// removed only after this many seconds without a change.
constexpr time_t AlterOhneSperre = 3600;
// Attempts at a new temporary file that the clean-up of another save removed before it was locked.
constexpr int SperrVersuche = 100;

std::string Ordner(const std::string& pfad)
{
    const auto i = pfad.rfind('/');
    if (i == std::string::npos) return ".";
    return i == 0 ? "/" : pfad.substr(0, i);
}

bool SchreibeAlles(int fd, std::span<const std::uint8_t> daten)
{
    std::size_t geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = ::write(fd, daten.data() + geschrieben, daten.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

// Closes fd; false when `ok` is false (errno of the failed step kept) or closing fails.
bool Schliesse(int fd, bool ok)
{
    const int e = errno;
    const bool zu = ::close(fd) == 0;
    if (!ok) errno = e;
    return ok && zu;
}

// Creates a new file named `vorlage` with its last six characters made unique; -1 on failure.
int NeueDatei(std::string& vorlage)
{
    if (Eingriff(Dateischritt::Anlegen, vorlage) != 0) return -1;
    return ::mkstemp(vorlage.data());
}

// An open descriptor that keeps a shared lock on a temporary file of a running save: the
// clean-up of another save of the same target removes only files it can lock alone.
class Sperre {
public:
    Sperre() = default;
    explicit Sperre(int fd) : fd_(fd) {}
    Sperre(Sperre&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    Sperre& operator=(Sperre&& o) noexcept
    {
        if (this != &o) {
            Frei();
            fd_ = std::exchange(o.fd_, -1);
        }
        return *this;
    }
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    ~Sperre() { Frei(); }

    void Frei()
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

bool GleicheDatei(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Locks the open file `fd` (LOCK_SH or LOCK_EX), waiting while another holder excludes it;
// false when it no longer has the name `pfad` (a clean-up or a save put another file there or
// removed it first). Without locks on the file system the file stays unlocked, and the clean-up
// goes by its age.
bool SperreUnterNamen(int fd, const std::string& pfad, int wie)
{
    while (::flock(fd, wie) != 0 && errno == EINTR) {
    }
    struct stat offen{}, name{};
    return ::fstat(fd, &offen) == 0 && ::lstat(pfad.c_str(), &name) == 0 && GleicheDatei(offen, name);
}

// NeueDatei with the new file locked alone (Sperre): after it has taken the target's place it
// still keeps out the readers of the set until the save ends; -1 on failure.
int NeueGesperrteDatei(std::string& vorlage)
{
    const std::string muster = vorlage;
    for (int versuch = 0; versuch < SperrVersuche; ++versuch) {
        vorlage = muster;
        const int fd = NeueDatei(vorlage);
        if (fd < 0 || SperreUnterNamen(fd, vorlage, LOCK_EX)) return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

// Copies the file `von` to the new file `nach` with its permission bits (where hard links are
// not supported).
bool Kopiere(const std::string& von, const std::string& nach, mode_t rechte)
{
    std::string inhalt;
    if (!LiesDatei(von, inhalt)) return false;
    const int fd = ::open(nach.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rechte & 07777);
    if (fd < 0) return false;
    const bool ok = SchreibeAlles(fd, {reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size()}) &&
                    ::fsync(fd) == 0;
    if (!Schliesse(fd, ok)) {
        const int e = errno;
        ::unlink(nach.c_str());
        errno = e;
        return false;
    }
    return true;
}

// The endings of the temporary files beside a target, each followed by six characters of mkstemp.
constexpr std::string_view TempEndung = ".tmp";
constexpr std::string_view AltEndung = ".alt";
constexpr std::size_t ZufallsZeichen = 6;

std::string NameOhneOrdner(const std::string& pfad)
{
    const auto i = pfad.rfind('/');
    return i == std::string::npos ? pfad : pfad.substr(i + 1);
}

// The start of a target's name that its temporary files carry: at most TempStammLaenge bytes,
// not ending inside a UTF-8 sequence.
std::string_view TempStamm(std::string_view ziel)
{
    if (ziel.size() <= TempStammLaenge) return ziel;
    std::size_t n = TempStammLaenge;
    while (n > 0 && (static_cast<unsigned char>(ziel[n]) & 0xC0) == 0x80) --n;
    return ziel.substr(0, n);
}

// The mkstemp pattern of a temporary file beside `pfad` with the ending `endung`.
std::string TempVorlage(const std::string& pfad, std::string_view endung)
{
    const auto i = pfad.rfind('/');
    const std::string ordner = i == std::string::npos ? std::string() : pfad.substr(0, i + 1);
    return ordner + std::string(TempStamm(NameOhneOrdner(pfad))) + std::string(endung) + "XXXXXX";
}

bool LangeUnveraendert(const struct stat& st) { return st.st_ctime + AlterOhneSperre < ::time(nullptr); }

// Removes the regular file `pfad` unless a running save holds it (Sperre).
void EntferneRest(const std::string& pfad)
{
    struct stat st{};
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    int fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fd = ::open(pfad.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == EACCES && LangeUnveraendert(st)) ::unlink(pfad.c_str());
        return;
    }
    struct stat offen{};
    const bool frei = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && LangeUnveraendert(st));
    if (frei && ::fstat(fd, &offen) == 0 && ::lstat(pfad.c_str(), &st) == 0 && GleicheDatei(offen, st))
        ::unlink(pfad.c_str());
    ::close(fd);
}

// Removes the temporary files that an interrupted save of `pfad` left in its folder; those of
// saves still running stay.
void RaeumeReste(const std::string& pfad)
{
    const std::string ordner = Ordner(pfad), ziel = NameOhneOrdner(pfad);
    DIR* d = ::opendir(ordner.c_str());
    if (!d) return;
    std::vector<std::string> reste;
    while (const dirent* e = ::readdir(d))
        if (IstTempName(e->d_name, ziel)) reste.push_back(ordner + "/" + e->d_name);
    ::closedir(d);
    for (const std::string& r : reste) EntferneRest(r);
}

// One target of the set and what has been done to it.
struct Schritt {
    std::string Pfad;        // the file written or removed
    std::optional<std::span<const std::uint8_t>> Daten;
    const DateiSchreiber* Schreiber = nullptr; // writes the new contents instead of Daten
    std::string Temp;        // the new contents, until renamed
    std::string Alt;         // the old file, kept under a second name
    Sperre TempSperre, AltSperre; // held until the save ends
    bool Ersetzt = false;    // the target holds the new state

    bool Neu() const { return Daten || Schreiber; }
};

class Sammelspeicherung {
public:
    explicit Sammelspeicherung(std::span<const DateiZiel> ziele)
    {
        for (const DateiZiel& z : ziele) {
            Schritt& s = schritte_.emplace_back();
            s.Pfad = z.Daten ? Verknuepfungsziel(z.Pfad) : z.Pfad;
            s.Daten = z.Daten;
        }
    }

    Sammelspeicherung(const std::string& pfad, const DateiSchreiber& schreibe, Schreibsperre art)
        : sperreZuerst_(art == Schreibsperre::MitAltemInhalt)
    {
        Schritt& s = schritte_.emplace_back();
        s.Pfad = Verknuepfungsziel(pfad);
        s.Schreiber = &schreibe;
    }

    bool Speichere(std::string* fehler)
    {
        std::vector<std::string> pfade;
        for (const Schritt& s : schritte_) pfade.push_back(s.Pfad);
        for (int versuch = 0; versuch < SperrVersuche; ++versuch) {
            std::optional<Speichersperre> sperre;
            bool ohneZiel = false;
            if (sperreZuerst_) {
                sperre.emplace(pfade);
                // Without a target the writer reads nothing: it writes before the lock is taken.
                ohneZiel = sperre->OhneDatei();
                if (ohneZiel) sperre.reset();
            }
            for (Schritt& s : schritte_)
                if (s.Neu() && !SchreibeTemp(s)) return Abbruch(s.Pfad, fehler);
            if (!sperre) sperre.emplace(pfade);
            if (ohneZiel && !sperre->OhneDatei()) {
                // Another save put the target in place meanwhile: the writer starts again from it.
                sperre.reset();
                VerwirfTemp();
                continue;
            }
            // The first file names the set's lock: it takes its new state last.
            for (auto s = schritte_.rbegin(); s != schritte_.rend(); ++s)
                if (!Ersetze(*s, &*sperre)) return Abbruch(s->Pfad, fehler);
            for (Schritt& s : schritte_)
                if (!s.Alt.empty()) ::unlink(s.Alt.c_str());
            sperre.reset();
            for (Schritt& s : schritte_) {
                s.TempSperre.Frei();
                s.AltSperre.Frei();
            }
            for (const Schritt& s : schritte_) SichereOrdner(s.Pfad);
            for (const Schritt& s : schritte_) RaeumeReste(s.Pfad);
            return true;
        }
        errno = EAGAIN;
        return Abbruch(schritte_.front().Pfad, fehler);
    }

private:
    bool SchreibeTemp(Schritt& s)
    {
        std::string temp = TempVorlage(s.Pfad, TempEndung);
        const int fd = NeueGesperrteDatei(temp);
        if (fd < 0) return false;
        s.Temp = temp;
        s.TempSperre = Sperre(fd);
        struct stat st{};
        const mode_t rechte = ::stat(s.Pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? st.st_mode & 07777 : NeueDateiRechte;
        if (s.Daten) return SchreibeAlles(fd, *s.Daten) && ::fchmod(fd, rechte) == 0 && ::fsync(fd) == 0;
        if (::fchmod(fd, rechte) != 0) return false;
        errno = EIO; // a writer that fails without a system error
        if (!(*s.Schreiber)(temp)) return false;
        return ::fsync(fd) == 0;
    }

    // Keeps the old file under a second name, then puts the new state in place.
    static bool Ersetze(Schritt& s, const Speichersperre* satzSperre)
    {
        if (Eingriff(Dateischritt::Ersetzen, s.Pfad) != 0) return false;
        struct stat st{};
        if (::lstat(s.Pfad.c_str(), &st) == 0 && !SichereAlt(s, st, satzSperre)) return false;
        if (s.Neu()) {
            if (std::rename(s.Temp.c_str(), s.Pfad.c_str()) != 0) return false;
            s.Temp.clear();
        } else if (!s.Alt.empty() && ::unlink(s.Pfad.c_str()) != 0) {
            return false;
        }
        s.Ersetzt = true;
        return true;
    }

    static bool SichereAlt(Schritt& s, struct stat st, const Speichersperre* satzSperre)
    {
        for (int versuch = 0; versuch < SperrVersuche; ++versuch) {
            if (S_ISDIR(st.st_mode)) {
                errno = EISDIR;
                return false;
            }
            std::string alt = TempVorlage(s.Pfad, AltEndung);
            const int fd = NeueDatei(alt);
            if (fd < 0) return false;
            ::close(fd);
            ::unlink(alt.c_str());
            if (::link(s.Pfad.c_str(), alt.c_str()) != 0) {
                if (errno == ENOENT) {
                    // Another save replaced the target meanwhile and its old file had no name
                    // left: keep the new one, or nothing when the target is gone.
                    if (::lstat(s.Pfad.c_str(), &st) != 0) return true;
                    continue;
                }
                const bool ohneLinks = errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK || errno == ENOSYS;
                if (!ohneLinks || !S_ISREG(st.st_mode) || !Kopiere(s.Pfad, alt, st.st_mode)) return false;
            }
            if (!S_ISREG(st.st_mode)) {
                s.Alt = alt;
                return true;
            }
            // Unreadable old files stay unlocked: the clean-up leaves them alone for a while.
            int sperre = ::open(alt.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (sperre < 0) sperre = ::open(alt.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (sperre < 0 && errno != EACCES) {
                if (errno == ENOENT) continue; // removed by another save's clean-up
                return false;
            }
            // The set's first file is the one its Speichersperre holds: locked already.
            if (sperre >= 0 && satzSperre && satzSperre->Haelt(sperre)) {
                ::close(sperre);
                sperre = -1;
            }
            if (sperre >= 0 && !SperreUnterNamen(sperre, alt, LOCK_SH)) {
                ::close(sperre);
                continue;
            }
            s.Alt = alt;
            s.AltSperre = Sperre(sperre);
            return true;
        }
        errno = EAGAIN;
        return false;
    }

    // Removes the temporary files written (nothing has been put in place yet).
    void VerwirfTemp()
    {
        for (Schritt& s : schritte_) {
            if (!s.Temp.empty()) ::unlink(s.Temp.c_str());
            s.Temp.clear();
            s.TempSperre.Frei();
        }
    }

    // Gives every target its old state back and removes what was written.
    bool Abbruch(const std::string& pfad, std::string* fehler)
    {
        if (fehler) *fehler = pfad + ": " + std::strerror(errno);
        for (auto s = schritte_.rbegin(); s != schritte_.rend(); ++s) {
            if (s->Ersetzt) {
                if (!s->Alt.empty())
                    std::rename(s->Alt.c_str(), s->Pfad.c_str());
                else if (s->Neu())
                    ::unlink(s->Pfad.c_str());
            } else if (!s->Alt.empty()) {
                ::unlink(s->Alt.c_str());
            }
            if (!s->Temp.empty()) ::unlink(s->Temp.c_str());
            s->TempSperre.Frei();
            s->AltSperre.Frei();
        }
        return false;
    }

    static void SichereOrdner(const std::string& pfad)
    {
        const int fd = ::open(Ordner(pfad).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        ::fsync(fd);
        ::close(fd);
    }

    std::vector<Schritt> schritte_;
    bool sperreZuerst_ = false;
};

} // namespace

Speichersperre::Speichersperre(std::span<const std::string> pfade, Sperrart art)
{
    if (pfade.empty()) return;
    const int wie = art == Sperrart::Geteilt ? LOCK_SH : LOCK_EX;
    const std::string erste = Verknuepfungsziel(pfade.front());
    for (int versuch = 0; versuch < SperrVersuche; ++versuch) {
        const int fd = ::open(erste.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            // A save that put another file in its place meanwhile (or removed it) held it.
            if (SperreUnterNamen(fd, erste, wie)) {
                datei_ = fd;
                return;
            }
            ::close(fd);
            continue;
        }
        if (errno != ENOENT) break;
        SperreOrdner(pfade, wie);
        struct stat st{};
        ohneDatei_ = ::stat(erste.c_str(), &st) != 0 && errno == ENOENT;
        if (ohneDatei_) return;
        GibOrdnerFrei(); // another save put the file in place meanwhile: lock that
    }
    SperreOrdner(pfade, wie);
}

void Speichersperre::SperreOrdner(std::span<const std::string> pfade, int wie)
{
    // One descriptor per folder (told apart by device and inode), locked in that order, so that
    // two saves of sets across the same folders cannot wait for each other.
    struct Ordnerfd {
        dev_t dev;
        ino_t ino;
        int fd;
    };
    std::vector<Ordnerfd> liste;
    for (const std::string& p : pfade) {
        const int fd = ::open(Ordner(Verknuepfungsziel(p)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat st{};
        if (fd < 0) continue;
        if (::fstat(fd, &st) != 0 || std::any_of(liste.begin(), liste.end(), [&](const Ordnerfd& o) {
                return o.dev == st.st_dev && o.ino == st.st_ino;
            })) {
            ::close(fd);
            continue;
        }
        liste.push_back({st.st_dev, st.st_ino, fd});
    }
    std::sort(liste.begin(), liste.end(),
              [](const Ordnerfd& a, const Ordnerfd& b) { return a.dev != b.dev ? a.dev < b.dev : a.ino < b.ino; });
    for (const Ordnerfd& o : liste) {
        while (::flock(o.fd, wie) != 0 && errno == EINTR) {
        }
        ordner_.push_back(o.fd);
    }
}

void Speichersperre::GibOrdnerFrei()
{
    for (auto i = ordner_.rbegin(); i != ordner_.rend(); ++i) ::close(*i);
    ordner_.clear();
}

Speichersperre::~Speichersperre()
{
    GibOrdnerFrei();
    if (datei_ >= 0) ::close(datei_);
}

bool Speichersperre::Haelt(int fd) const
{
    struct stat a{}, b{};
    return datei_ >= 0 && ::fstat(datei_, &a) == 0 && ::fstat(fd, &b) == 0 && GleicheDatei(a, b);
}

std::string Verknuepfungsziel(const std::string& pfad)
{
    std::string p = pfad;
    for (int i = 0; i < MaxVerknuepfungen; ++i) {
        struct stat st{};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::string ziel(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(p.c_str(), ziel.data(), ziel.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= ziel.size()) return p;
        ziel.resize(static_cast<std::size_t>(n));
        p = ziel.front() == '/' ? ziel : Ordner(p) + "/" + ziel;
    }
    return p;
}

bool SpeichereAtomar(std::span<const DateiZiel> ziele, std::string* fehler)
{
    return Sammelspeicherung(ziele).Speichere(fehler);
}

bool SpeichereAtomar(const std::string& pfad, std::span<const std::uint8_t> daten, std::string* fehler)
{
    const DateiZiel ziel{pfad, daten};
    return SpeichereAtomar(std::span(&ziel, 1), fehler);
}

bool SpeichereAtomar(const std::string& pfad, std::string_view daten, std::string* fehler)
{
    return SpeichereAtomar(pfad, std::span(reinterpret_cast<const std::uint8_t*>(daten.data()), daten.size()),
                           fehler);
}

bool SpeichereAtomar(const std::string& pfad, const DateiSchreiber& schreibe, std::string* fehler, Schreibsperre sperre)
{
    return Sammelspeicherung(pfad, schreibe, sperre).Speichere(fehler);
}

bool IstTempName(std::string_view name, std::string_view ziel)
{
    const auto mitStamm = [name](std::string_view stamm) {
        if (name.size() != stamm.size() + TempEndung.size() + ZufallsZeichen || !name.starts_with(stamm)) return false;
        const std::string_view endung = name.substr(stamm.size(), TempEndung.size());
        if (endung != TempEndung && endung != AltEndung) return false;
        const std::string_view zufall = name.substr(stamm.size() + TempEndung.size());
        return std::all_of(zufall.begin(), zufall.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        });
    };
    return mitStamm(TempStamm(ziel)) || mitStamm(ziel);
}

bool LiesDatei(const std::string& pfad, std::string& inhalt)
{
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    if (f.bad()) return false;
    inhalt = std::move(s).str();
    return true;
}

bool LiesZeilenBegrenzt(const std::string& pfad, std::size_t maxZeilen, std::size_t maxLaenge, std::string& inhalt)
{
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return false;
    std::streambuf& quelle = *f.rdbuf();
    std::string text, zeile;
    bool zuLang = false;
    std::size_t zeilen = 0;
    for (int c; zeilen < maxZeilen && (c = quelle.sbumpc()) != std::char_traits<char>::eof();) {
        if (c == '\n') {
            text += zeile;
            text += '\n';
            zeile.clear();
            zuLang = false;
            ++zeilen;
        } else if (!zuLang && (zeile.size() < maxLaenge || (zeile.size() == maxLaenge && c == '\r'))) {
            zeile += static_cast<char>(c);
        } else {
            zeile.clear();
            zuLang = true;
        }
    }
    if (zeilen < maxZeilen) text += zeile;
    inhalt = std::move(text);
    return true;
}

} // namespace platform
