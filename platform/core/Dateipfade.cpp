#include "platform/core/Dateipfade.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string DateiNameOhneOrdner(const std::string& pfad)
{
    const auto p = pfad.rfind('/');
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

std::string OrdnerVon(const std::string& pfad)
{
    const auto p = pfad.rfind('/');
    return p == std::string::npos ? std::string() : pfad.substr(0, p + 1);
}

bool DateiExistiert(const std::string& pfad)
{
    struct stat st {};
    return !pfad.empty() && ::stat(pfad.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool IstSchreibgeschuetzt(const std::string& pfad)
{
    struct stat st {};
    if (pfad.empty() || ::stat(pfad.c_str(), &st) != 0) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool HebeSchreibschutzAuf(const std::string& pfad)
{
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) return false;
    return ::chmod(pfad.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

bool LoescheDatei(const std::string& pfad)
{
    if (::unlink(pfad.c_str()) == 0) return true;
    return errno == ENOENT;
}

} // namespace platform
