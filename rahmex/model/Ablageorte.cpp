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
    const std::size_t n = modellDatei.size() >= 3 ? modellDatei.size() - 3 : 0;
    return modellDatei.substr(0, n) + "erg";
}

std::string BeschriftungsDateiName(const std::string& modellDatei)
{
    return modellDatei + ModellDateiFormat::BeschriftungsEndung;
}

} // namespace rahmex
