/*
 * Checks that a file can be opened, loads it whole into memory and puts failures into words.
 * OeffneModellDatei joins the steps: ModellDateiDa tests the name, LiesDateiBytes reads,
 * NichtLesbar wraps the reason into a sentence and DateiFehlerbox shows it. LiesDateiBytes itself
 * shows nothing and returns the reason as text, with an empty text meaning success.
 */
#include "rahmex/model/ModellDateiOeffnen.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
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

// Megabytes of a file size, rounded up, so that a file beyond the bound never reads as the bound.
std::string Megabytes(std::uintmax_t bytes)
{
    constexpr std::uintmax_t MB = 1024u * 1024u;
    // Adding MB - 1 before the division rounds up: 268435457 bytes, one more than 256 MB, gives
    // 257 MB, while exactly 256 MB stays 256 MB.
    return std::to_string((bytes + MB - 1) / MB) + " MB";
}

std::string Grund(int fehler)
{
    // Each branch returns the end of a sentence, since NichtLesbar puts it after a colon and adds
    // the full stop. Code 0 needs a text as well: an empty reason would count as a successful
    // read.
    switch (fehler) {
    case EACCES:
    case EPERM:
        return SprachText("keine Leseberechtigung", "no permission to read it");
    case EISDIR:
        return SprachText("sie ist ein Ordner", "it is a folder");
    case ENOENT:
        return SprachText("sie existiert nicht", "it does not exist");
    case 0:
        return SprachText("unbekannter Fehler", "unknown error");
    default:
        return std::strerror(fehler);
    }
}

} // namespace

void DateiFehlerbox(const std::string& text)
{
    platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK);
}

void MeldeLesefehler(const std::vector<std::string>& gruende)
{
    // Without reasons the box holds only this line; the blank line is added just when a list
    // follows.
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

std::string LiesDateiBytes(const std::string& pfad, std::string& inhalt)
{
    std::error_code fehler;
    // The size is asked for first, so an oversized file is turned down before its content is
    // loaded. A file of exactly MaxDateiGroesse is still read.
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    if (fehler) return Grund(fehler.value());
    if (groesse > MaxDateiGroesse)
        return SprachText("sie ist " + Megabytes(groesse) + " groß, gelesen werden höchstens " +
                              Megabytes(MaxDateiGroesse),
                          "it has " + Megabytes(groesse) + ", at most " + Megabytes(MaxDateiGroesse) + " are read");
    // Successful calls need not reset errno, so an old value could otherwise be reported as the
    // cause of this failure.
    errno = 0;
    if (!platform::LiesDatei(pfad, inhalt)) return Grund(errno);
    return {};
}

std::string NichtLesbar(const std::string& kurz, const std::string& grund)
{
    return SprachText("Die Datei " + kurz + " kann nicht gelesen werden: " + grund + ".",
                      "The file " + kurz + " can not be read: " + grund + ".");
}

bool ModellDateiDa(const std::string& name)
{
    // The folder test below only picks the message. With an error code passed in, is_directory
    // does not throw but answers false, which leads to "not found".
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
    // ModellDateiDa has already shown its message here, so a second box would repeat the failure.
    if (!ModellDateiDa(name)) return false;
    if (const std::string grund = LiesDateiBytes(name, inhalt); !grund.empty()) {
        DateiFehlerbox(NichtLesbar(platform::DateiNameOhneOrdner(name), grund));
        return false;
    }
    return true;
}

bool KombinationenImRahmen(const ModellPuffer& m)
{
    // Both ends, 0 and MaxLastfallNummer, are allowed; a model without combinations passes.
    for (const auto& k : m.LFKombis)
        for (int lf : k->LF)
            if (lf < 0 || lf > MaxLastfallNummer) return false;
    return true;
}

} // namespace rahmex
