#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SchreiberLE.h"

// Sequential access to the results file: reading with the bytes left always known, writing
// with the first failure remembered, and the reusable copy buffer.
namespace rahmex {

class ErgebnisZiel;

// Copy buffer of the results file: 4096 bytes, enlarged to twice a block that does not fit.
class ErgebnisPuffer {
public:
    ErgebnisPuffer() : daten_(4096) {}
    // Room for n bytes.
    std::uint8_t* Platz(std::size_t n)
    {
        if (n > daten_.size()) daten_.resize(2 * n);
        return daten_.data();
    }
    std::size_t Groesse() const { return daten_.size(); }

private:
    std::vector<std::uint8_t> daten_;
};

struct DateiSchliesser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using DateiHandle = std::unique_ptr<std::FILE, DateiSchliesser>;

// Results file opened for reading; every read fails rather than run past the end.
class ErgebnisQuelle {
public:
    explicit ErgebnisQuelle(const std::string& name);
    bool Offen() const { return f_ != nullptr; }
    // Not opened because there is no file of that name.
    bool Fehlt() const { return fehlt_; }
    std::uint64_t Groesse() const { return groesse_; }
    std::uint64_t Rest() const { return groesse_ - pos_; }
    bool Lies(void* p, std::size_t n);
    bool Ueberspringe(std::uint64_t n);
    bool I32(std::int32_t& v);
    // Copies n bytes to `ziel` through the buffer.
    bool Kopiere(ErgebnisZiel& ziel, ErgebnisPuffer& puffer, std::uint64_t n);

private:
    DateiHandle f_;
    std::uint64_t groesse_ = 0, pos_ = 0;
    bool fehlt_ = false;
};

// Results file created for writing; Schliesse reports whether every byte reached the disk.
class ErgebnisZiel {
public:
    explicit ErgebnisZiel(const std::string& name);
    bool Offen() const { return f_ != nullptr; }
    void Schreibe(const void* p, std::size_t n);
    void Schreibe(const platform::SchreiberLE& w) { Schreibe(w.Daten().data(), w.Groesse()); }
    bool Ok() const { return ok_; }
    // Flushes, syncs and closes; false when anything failed since opening.
    bool Schliesse();

private:
    DateiHandle f_;
    bool ok_ = true;
};

} // namespace rahmex
