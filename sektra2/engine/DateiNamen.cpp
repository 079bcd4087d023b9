/*
 * Cuts a path at its last '/' so that folder and name joined give the path again, and looks up
 * files on disk.
 */
#include "sektra2/engine/DateiNamen.h"

#include <filesystem>
#include <system_error>

namespace sektra2 {

std::string NameOhneOrdner(const std::string& pfad)
{
    const auto p = pfad.find_last_of('/');
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

std::string OrdnerVon(const std::string& pfad)
{
    const auto p = pfad.find_last_of('/');
    return p == std::string::npos ? std::string() : pfad.substr(0, p + 1);
}

bool DateiExistiert(const std::string& pfad)
{
    // Taking the error here makes a failed lookup return false instead of throwing.
    std::error_code fehler;
    return !pfad.empty() && std::filesystem::is_regular_file(pfad, fehler);
}

} // namespace sektra2
