/*
 * Asks for a PDF name and carries a print job from a temporary file to its target. The constructor
 * creates the temporary file, the printer fills it, and Uebernimm saves its content as the target.
 * The destructor deletes the temporary file, whether or not the job was taken over.
 */
#include "platform/core/Druckdatei.h"

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/DateiDialog.h"

#include <filesystem>
#include <unistd.h>
#include <utility>

namespace platform {

std::optional<std::string> FragePdfDatei(DateiDialog& dialog, const std::string& vorher, bool englisch)
{
    const std::filesystem::path alt(vorher);
    dialog.Titel = englisch ? "Print to file" : "In Datei drucken";
    dialog.Filter = englisch ? "PDF file (*.pdf)|*.pdf|All files (*.*)|*.*" : "PDF-Datei (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*";
    dialog.DefaultExt = "pdf";
    dialog.InitialDir = alt.has_parent_path() ? alt.parent_path().string() : std::string();
    dialog.FileName = alt.filename().string();
    if (!dialog.Execute() || dialog.FileName.empty()) return std::nullopt;
    std::filesystem::path neu(dialog.FileName);
    // "plan" becomes "plan.pdf", while "plan.v2" stays, since ".v2" counts as an extension.
    if (!neu.has_extension()) neu += ".pdf";
    return neu.string();
}

Druckdatei::Druckdatei(std::string ziel) : ziel_(std::move(ziel))
{
    std::error_code f;
    std::filesystem::path ordner = std::filesystem::temp_directory_path(f);
    if (f) ordner = "/tmp";
    std::string vorlage = (ordner / "druck-XXXXXX").string();
    const int fd = ::mkstemp(vorlage.data());
    if (fd >= 0) {
        ::close(fd);
        // temp_ stays empty when mkstemp fails, and Uebernimm then returns false.
        temp_ = vorlage;
    }
}

Druckdatei::~Druckdatei()
{
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool Druckdatei::Uebernimm(std::string* fehler)
{
    std::string inhalt;
    if (temp_.empty() || !LiesDatei(temp_, inhalt) || inhalt.empty()) {
        if (fehler) *fehler = "the printed file is missing or empty";
        return false;
    }
    return SpeichereAtomar(ziel_, std::string_view(inhalt), fehler);
}

} // namespace platform
