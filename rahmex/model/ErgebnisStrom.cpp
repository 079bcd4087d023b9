/*
 * Reads and writes the results file as a stream and turns errors into a lasting state. A source
 * whose read or seek fails drops its handle, so later reads fail too; a target remembers a failed
 * write in ok_. Callers can therefore chain calls and test the result at the end.
 */
#include "rahmex/model/ErgebnisStrom.h"

#include <algorithm>
#include <cerrno>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Dateieingriff.h"
#include "platform/core/LeserLE.h"

namespace rahmex {

ErgebnisQuelle::ErgebnisQuelle(const std::string& name)
    : f_(platform::Eingriff(platform::Dateischritt::Lesen, name) == 0 ? std::fopen(name.c_str(), "rb") : nullptr)
{
    // errno is read before a later call can change it.
    fehlt_ = !f_ && errno == ENOENT;
    struct stat st {};
    // Only a regular file has a size that Rest can rely on.
    if (f_ && ::fstat(::fileno(f_.get()), &st) == 0 && S_ISREG(st.st_mode))
        groesse_ = static_cast<std::uint64_t>(st.st_size);
    else
        f_.reset();
}

bool ErgebnisQuelle::Lies(void* p, std::size_t n)
{
    if (!f_ || n > Rest()) return false;
    if (n && std::fread(p, 1, n, f_.get()) != n) {
        f_.reset();
        return false;
    }
    pos_ += n;
    return true;
}

bool ErgebnisQuelle::Ueberspringe(std::uint64_t n)
{
    // Seeking past the end would succeed, so the limit is tested here.
    if (!f_ || n > Rest()) return false;
    const std::uint64_t neu = pos_ + n;
    if (::fseeko(f_.get(), static_cast<off_t>(neu), SEEK_SET) != 0) {
        f_.reset();
        return false;
    }
    pos_ = neu;
    return true;
}

bool ErgebnisQuelle::I32(std::int32_t& v)
{
    std::uint8_t b[4];
    if (!Lies(b, sizeof b)) return false;
    platform::LeserLE l{std::span<const std::uint8_t>(b)};
    return l.I32(v);
}

bool ErgebnisQuelle::Kopiere(ErgebnisZiel& ziel, ErgebnisPuffer& puffer, std::uint64_t n)
{
    if (n > Rest()) return false;
    while (n > 0) {
        // With a buffer of 4096 bytes, 10000 bytes go in pieces of 4096, 4096 and 1808.
        const std::size_t stueck = static_cast<std::size_t>(std::min<std::uint64_t>(n, puffer.Groesse()));
        std::uint8_t* p = puffer.Platz(stueck);
        if (!Lies(p, stueck)) return false;
        ziel.Schreibe(p, stueck);
        n -= stueck;
    }
    return ziel.Ok();
}

ErgebnisZiel::ErgebnisZiel(const std::string& name) : f_(std::fopen(name.c_str(), "wb")) { ok_ = f_ != nullptr; }

void ErgebnisZiel::Schreibe(const void* p, std::size_t n)
{
    if (ok_ && n && std::fwrite(p, 1, n, f_.get()) != n) ok_ = false;
}

bool ErgebnisZiel::Schliesse()
{
    if (!f_) return false;
    // Flushing comes first, since fsync covers only what has left the stream's buffer.
    if (ok_ && std::fflush(f_.get()) != 0) ok_ = false;
    if (ok_ && ::fsync(::fileno(f_.get())) != 0) ok_ = false;
    // release keeps the handle from closing the file a second time.
    if (std::fclose(f_.release()) != 0) ok_ = false;
    return ok_;
}

} // namespace rahmex
