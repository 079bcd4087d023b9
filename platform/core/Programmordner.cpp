/*
 * Finds the folder a program runs from and a folder it can write to. A process-wide setting behind
 * a mutex takes precedence over the executable's own folder, and SchreibOrdner joins the write
 * probe with the configuration path.
 */
#include "platform/core/Programmordner.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

// A function-local static is created on first use, so the lock also works for calls made while
// other statics are still being constructed.
std::mutex& Sperre()
{
    static std::mutex m;
    return m;
}

std::string& GesetzterOrdner()
{
    static std::string ordner;
    return ordner;
}

// Empty text stays empty instead of becoming "/"; ProgrammOrdner relies on this to recognise a
// folder that is not set.
std::string MitTrenner(std::string ordner)
{
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';
    return ordner;
}

} // namespace

std::string ProgrammOrdner()
{
    {
        std::lock_guard<std::mutex> l(Sperre());
        if (!GesetzterOrdner().empty()) return GesetzterOrdner();
    }
    std::error_code fehler;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (fehler || exe.empty()) return "./";
    return MitTrenner(exe.parent_path().string());
}

void SetzeProgrammOrdner(const std::string& ordner)
{
    std::lock_guard<std::mutex> l(Sperre());
    GesetzterOrdner() = MitTrenner(ordner);
}

bool OrdnerBeschreibbar(const std::string& ordner)
{
    std::string vorlage = MitTrenner(ordner.empty() ? std::string(".") : ordner) + ".schreibprobe.XXXXXX";
    // mkstemp replaces the X characters in place, so vorlage afterwards holds the real name that
    // unlink needs.
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(vorlage.c_str());
    return true;
}

std::string KonfigurationsOrdner(const std::string& programm)
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string basis;
    // A relative XDG_CONFIG_HOME is ignored like a missing one.
    if (xdg && *xdg == '/') {
        basis = xdg;
    } else {
        const char* home = std::getenv("HOME");
        basis = std::string(home && *home ? home : ".") + "/.config";
    }
    return MitTrenner(MitTrenner(basis) + programm);
}

std::string SchreibOrdner(const std::string& programmOrdner, const std::string& programm)
{
    if (OrdnerBeschreibbar(programmOrdner)) return programmOrdner;
    const std::string ordner = KonfigurationsOrdner(programm);
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    return ordner;
}

} // namespace platform
