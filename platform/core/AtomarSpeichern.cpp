#include "platform/core/AtomarSpeichern.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace platform {

bool SpeichereAtomar(const std::string& pfad, std::span<const std::uint8_t> daten, std::string* fehler)
{
    auto Fehler = [&](const char* was) {
        if (fehler) *fehler = std::string(was) + ": " + std::strerror(errno);
        return false;
    };
    std::string vorlage = pfad + ".tmpXXXXXX";
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) return Fehler(pfad.c_str());
    std::size_t geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = ::write(fd, daten.data() + geschrieben, daten.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            ::unlink(vorlage.c_str());
            errno = e;
            return Fehler(pfad.c_str());
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    ::fchmod(fd, 0644);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int e = errno;
        ::unlink(vorlage.c_str());
        errno = e;
        return Fehler(pfad.c_str());
    }
    if (std::rename(vorlage.c_str(), pfad.c_str()) != 0) {
        const int e = errno;
        ::unlink(vorlage.c_str());
        errno = e;
        return Fehler(pfad.c_str());
    }
    return true;
}

bool SpeichereAtomar(const std::string& pfad, std::string_view daten, std::string* fehler)
{
    return SpeichereAtomar(pfad, std::span(reinterpret_cast<const std::uint8_t*>(daten.data()), daten.size()),
                           fehler);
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

} // namespace platform
