/*
 * Derives the names and folders of the files kept beside a model or the program, by string work
 * except where the writable folder or an existing backup is looked up. A section file name taken
 * from a model passes IstReinerDateiname before a folder is put in front of it.
 */
#include "rahmex/model/Ablageorte.h"

#include "platform/core/Dateipfade.h"
#include "platform/core/Programmordner.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellDateiFormat.h"

namespace rahmex {

std::string SchreibVerzeichnis() { return platform::SchreibOrdner(ProgrammVerzeichnis, "rahmex"); }

std::string SicherheitskopieName()
{
    return SchreibVerzeichnis() + SprachText("Sicherheitskopie vor dem Rechnen.rxm", "Backup before calculation.rxm");
}

std::string VorhandeneSicherheitskopie()
{
    const std::string deutsch = SchreibVerzeichnis() + "Sicherheitskopie vor dem Rechnen.rxm";
    const std::string englisch = SchreibVerzeichnis() + "Backup before calculation.rxm";
    for (const std::string& name : {SicherheitskopieName(), SpracheEnglisch ? deutsch : englisch})
        if (platform::DateiExistiert(name)) return name;
    return {};
}

std::string ErgebnisDateiNameZu(const std::string& modellDatei)
{
    // Only the three letters go and the dot stays: "halle.rxm" becomes "halle.erg". A name under
    // three characters yields just "erg".
    const std::size_t n = modellDatei.size() >= 3 ? modellDatei.size() - 3 : 0;
    return modellDatei.substr(0, n) + "erg";
}

std::string BeschriftungsDateiName(const std::string& modellDatei)
{
    return modellDatei + ModellDateiFormat::BeschriftungsEndung;
}

bool IstReinerDateiname(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 4 keeps the zero character in the search set; without it the literal
    // would end before it.
    return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

std::string QuerschnittsdateiPfad(const std::string& ordner, const std::string& name)
{
    return IstReinerDateiname(name) ? ordner + name : std::string();
}

} // namespace rahmex
