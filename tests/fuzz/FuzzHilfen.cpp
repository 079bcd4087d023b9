#include "FuzzHilfen.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/AtomarSpeichern.h"

namespace fuzz {

int StilleDialoge::MessageDlg(const std::string&, platform::MsgTyp, unsigned knoepfe)
{
    return platform::StandardAntwort(knoepfe);
}

int StilleDialoge::MessageBox(const std::string&, const std::string&, unsigned flags)
{
    return platform::StandardAntwort(platform::KnoepfeVonMB(flags));
}

void LeiteDialogeUm()
{
    static StilleDialoge dialoge;
    platform::SetzeDialoge(&dialoge);
}

namespace {

constexpr int MaxOrdner = 100;

void RaeumeAuf()
{
    std::error_code f;
    std::filesystem::remove_all(Arbeitsordner(), f);
}

// The first folder "<base>/rahmex-fuzz-<program>-<n>" of this user that no other process holds,
// emptied: a run gets the same paths every time (the paths reach the code under test, and with
// them its branches and comparisons). A lock file beside the folder holds it until the process
// ends (a lock on the folder itself would keep out the saves into it).
std::string NimmOrdner()
{
    // fuzzlauf.sh names a folder of its run, under the same name in every run.
    if (const char* lauf = std::getenv("FUZZ_ARBEITSORDNER"); lauf != nullptr && *lauf != '\0') {
        std::error_code f;
        if (!std::filesystem::is_directory(lauf, f)) {
            std::fprintf(stderr, "no scratch folder %s\n", lauf);
            std::abort();
        }
        return std::string(lauf) + "/";
    }
    // A folder in memory when there is one: the file-based readers run for every input.
    const std::string basis = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    for (int n = 1; n <= MaxOrdner; ++n) {
        const std::string ordner =
            basis + "/rahmex-fuzz-" + program_invocation_short_name + "-" + std::to_string(n);
        const std::string sperre = ordner + ".sperre";
        const int fd = ::open(sperre.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) continue;
        struct stat st{};
        if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        if (::mkdir(ordner.c_str(), 0700) != 0 && errno != EEXIST) break;
        if (::lstat(ordner.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
            ::close(fd);
            continue;
        }
        // What a run that ended on a finding (without its clean-up) left.
        std::error_code f;
        for (const auto& e : std::filesystem::directory_iterator(ordner, f)) std::filesystem::remove_all(e.path(), f);
        return ordner + "/";
    }
    std::fprintf(stderr, "no scratch folder in %s\n", basis.c_str());
    std::abort();
}

} // namespace

const std::string& Arbeitsordner()
{
    static const std::string ordner = NimmOrdner();
    static const bool registriert = std::atexit(RaeumeAuf) == 0;
    (void)registriert;
    return ordner;
}

std::span<const std::uint8_t> Bytes(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::span<const std::uint8_t> Bytes(const std::vector<std::uint8_t>& v) { return {v.data(), v.size()}; }

std::string Text(const std::uint8_t* daten, std::size_t groesse)
{
    return std::string(reinterpret_cast<const char*>(daten), groesse);
}

void SchreibeDatei(const std::string& pfad, std::span<const std::uint8_t> daten)
{
    std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(daten.data()), static_cast<std::streamsize>(daten.size()));
}

std::string LiesDatei(const std::string& pfad)
{
    std::string s;
    return platform::LiesDatei(pfad, s) ? s : std::string();
}

void Erwarte(bool bedingung, const char* was)
{
    if (bedingung) return;
    std::fprintf(stderr, "fuzz finding: %s\n", was);
    std::abort();
}

} // namespace fuzz
