#include "rahmex/model/ModellDateiOeffnen.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/model/ModellPruefung.h"

namespace rahmex {

namespace {

// Larger files are no model files of this program; they are not read into memory.
constexpr std::uintmax_t MaxDateiGroesse = 256u * 1024u * 1024u;

} // namespace

void DateiFehlerbox(const std::string& text)
{
    platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK);
}

void MeldeLesefehler(const std::vector<std::string>& gruende)
{
    std::string text = SprachText("Fehler beim Lesen der Datei!", "Error while reading the file");
    if (!gruende.empty()) text += "\r\n\r\n" + PruefZeilen(gruende);
    DateiFehlerbox(text);
}

void MeldeFremdeDatei(const std::string& kurz)
{
    DateiFehlerbox(SprachText("Die Datei " + kurz + " ist beschädigt" + "\r\n" +
                                  "oder stammt nicht von diesem Programm." + "\r\n\r\n",
                              "The file " + kurz + " is damaged" + "\r\n" + " or was not saved with this program." +
                                  "\r\n\r\n"));
}

bool LiesDateiBytes(const std::string& pfad, std::string& inhalt)
{
    std::error_code fehler;
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    if (fehler || groesse > MaxDateiGroesse) return false;
    return platform::LiesDatei(pfad, inhalt);
}

bool ModellDateiDa(const std::string& name)
{
    if (platform::DateiExistiert(name)) return true;
    const std::string kurz = platform::DateiNameOhneOrdner(name);
    std::error_code fehler;
    if (std::filesystem::is_directory(name, fehler))
        DateiFehlerbox(SprachText("Die Datei " + kurz + " ist ein Ordner und keine Modelldatei.",
                                  "The file " + kurz + " is a folder, not a model file."));
    else
        DateiFehlerbox(SprachText("Die Datei " + kurz + " wurde nicht gefunden.", "The file " + kurz + " was not found."));
    return false;
}

bool OeffneModellDatei(const std::string& name, std::string& inhalt)
{
    if (!ModellDateiDa(name)) return false;
    if (!LiesDateiBytes(name, inhalt)) {
        MeldeLesefehler();
        return false;
    }
    return true;
}

bool KombinationenImRahmen(const ModellPuffer& m)
{
    for (const auto& k : m.LFKombis)
        for (int lf : k->LF)
            if (lf < 0 || lf > MaxLastfallNummer) return false;
    return true;
}

} // namespace rahmex
