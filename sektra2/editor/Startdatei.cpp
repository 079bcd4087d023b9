/*
 * Chooses the section the editor starts with: the file named by the first argument, or a fallback
 * with the default materials.
 */
#include "sektra2/editor/Startdatei.h"

#include "sektra2/editor/Aenderungen.h"
#include "sektra2/engine/Baustoffbibliothek.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace sektra2 {

std::string StartQuerschnitt(const std::vector<std::string>& argumente)
{
    if (argumente.empty()) return {};
    std::string endung = std::filesystem::path(argumente[0]).extension().string();
    // Only the extension is raised to capitals for the comparison; the path is returned as given.
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return endung == ".QSK" ? argumente[0] : std::string();
}

bool OeffneStartQuerschnitt(const std::vector<std::string>& argumente)
{
    if (const std::string datei = StartQuerschnitt(argumente); !datei.empty()) {
        // OeffneQuerschnitt takes no argument, so the global file name must be set first.
        QuerschnittDateiName = datei;
        if (OeffneQuerschnitt()) return true;
        NeuerQuerschnitt();
    }
    LeseStandardBaustoffe();
    return false;
}

} // namespace sektra2
