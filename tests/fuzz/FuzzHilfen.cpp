#include "FuzzHilfen.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

void RaeumeAuf()
{
    std::error_code f;
    std::filesystem::remove_all(Arbeitsordner(), f);
}

} // namespace

const std::string& Arbeitsordner()
{
    static const std::string ordner = [] {
        // A folder in memory when there is one: the file-based readers run for every input.
        const char* basis = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string vorlage = std::string(basis) + "/rahmex-fuzz-XXXXXX";
        if (::mkdtemp(vorlage.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        return vorlage + "/";
    }();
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
