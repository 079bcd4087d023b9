/*
 * Builds the texts of the error boxes about the results file and shows them. The Melde functions
 * word a message in German and English, let SprachText choose and end in Fehlerbox. Where a text
 * names the file, Kurzname takes the name from the global ErgebnisDateiName at that moment, so the
 * global must still name the file concerned. Nothing here opens or deletes the file: what happened
 * to it comes in through the arguments.
 */
#include "rahmex/model/ErgebnisMeldungen.h"

#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

// The single place where a box is raised, so the messages share one type and one button.
void Fehlerbox(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK); }

std::string Kurzname() { return platform::DateiNameOhneOrdner(ErgebnisDateiName); }

// An empty reason gives an empty string and not a lone line break, so the box does not end in a
// blank line.
std::string Grundzeile(const std::string& grund) { return grund.empty() ? std::string() : "\r\n" + grund; }

// Shared by MeldeNichtEntfernt, which shows it alone, and Entfernt, which puts it at the end of a
// longer message.
std::string NichtEntfernt(const std::string& grund)
{
    const std::string name = Kurzname();
    return SprachText("Die Ergebnisdatei " + name + " kann nicht gelöscht werden!",
                      "The result-file " + name + " can not be deleted!") +
           Grundzeile(grund);
}

// The last line of a message on a file of another model: removed, or why not.
std::string Entfernt(const std::optional<std::string>& grund)
{
    // No value means the removal succeeded. A value means it failed, even when the string in it is
    // empty; then only the line with the reason is left out.
    return grund ? NichtEntfernt(*grund)
                 : SprachText("Die Ergebnisdatei wird gelöscht!", "The file with results will be deleted!");
}

} // namespace

void MeldeKeineErgebnisdatei()
{
    Fehlerbox(SprachText("Die Datei ist keine Ergebnisdatei vom Programm Rahmex !",
                         "File with results of Rahmex is not valid !"));
}

void MeldeVersion(std::int32_t version)
{
    // The file is kept in this case, so the text must name it for the user to delete it by hand.
    const std::string v = std::to_string(version);
    const std::string name = Kurzname();
    Fehlerbox(SprachText("Diese Ergebnisdatei liegt in der Version " + v + " vor und kann nicht gelesen werden !" +
                             "\r\n" + "Bitte löschen Sie die Ergebnisdatei " + name + "." + "\r\n" +
                             "Anschließend können Sie wieder Ergebnisse abspeichern.",
                         "The file with results was saved in file-version " + v +
                             " and can not be read with this version !" + "\r\n" +
                             "Please delete the result-file " + name + "." + "\r\n" +
                             "After this you can save results again."));
}

// Each half picks singular or plural by its own number: datei = 1 and modell = 3 give "1 beam
// only" and then "3 beams". The second half ends in two line breaks, which set the line from
// Entfernt apart.
void MeldeStabzahl(int datei, int modell, const std::optional<std::string>& grund)
{
    const std::string n = std::to_string(datei), m = std::to_string(modell);
    std::string text = datei == 1 ? SprachText("In der Ergebnisdatei sind die Ergebnisse für 1 Stab !\r\n",
                                               "There are saved results for 1 beam only !\r\n")
                                  : SprachText("In der Ergebnisdatei sind die Ergebnisse für " + n + " Stäbe !" + "\r\n",
                                               "There are saved results for " + n + " beams !" + "\r\n");
    text += modell == 1 ? SprachText("In der aktuellen Datei gibt es jedoch 1 Stab !\r\n\r\n",
                                     "In the present file there is 1 beam only !\r\n\r\n")
                        : SprachText("In der aktuellen Datei gibt es jedoch " + m + " Stäbe !" + "\r\n\r\n",
                                     "Differential to it in the present file there are " + m + " beams !" + "\r\n\r\n");
    Fehlerbox(text + Entfernt(grund));
}

// Both counts are plain ints, so the compiler does not notice swapped arguments: datei belongs to
// the first sentence, modell to the second. The removal must have been tried before the call,
// because the last line reports its outcome.
void MeldeKnotenzahl(int datei, int modell, const std::optional<std::string>& grund)
{
    const std::string n = std::to_string(datei), m = std::to_string(modell);
    Fehlerbox(SprachText("In der Ergebnisdatei sind die Ergebnisse für " + n + " Knoten !" + "\r\n" +
                             "In der aktuellen Datei gibt es jedoch " + m + " Knoten !" + "\r\n\r\n",
                         "In the result-file there are results for " + n + " nodes !" + "\r\n" +
                             "Differential to it, in the present file there are " + m + " nodes !" + "\r\n\r\n") +
              Entfernt(grund));
}

void MeldeBeschaedigt()
{
    const std::string name = Kurzname();
    Fehlerbox(SprachText("Die Ergebnisdatei " + name + " ist beschädigt und kann nicht gelesen werden!",
                         "The result-file " + name + " is damaged and can not be read!"));
}

// The text says that the list has been read again, but this function only shows it; the reading is
// up to the caller.
void MeldeGeaendert()
{
    const std::string name = Kurzname();
    Fehlerbox(SprachText("Die Ergebnisdatei " + name + " wurde inzwischen von einem anderen Programm geändert." +
                             "\r\n" + "Ihre Liste wurde neu gelesen; bitte wiederholen Sie den Vorgang.",
                         "The result-file " + name + " was changed by another program meanwhile." + "\r\n" +
                             "Its list has been read again; please repeat the operation."));
}

void MeldeNichtLesbar()
{
    const std::string name = Kurzname();
    Fehlerbox(SprachText("Die Ergebnisdatei " + name + " kann nicht geöffnet werden!",
                         "The result-file " + name + " can not be opened!"));
}

void MeldeNichtGeschrieben(const std::string& grund)
{
    const std::string name = Kurzname();
    Fehlerbox(SprachText("Die Ergebnisdatei " + name + " konnte nicht geschrieben werden!",
                         "The result-file " + name + " could not be written!") +
              Grundzeile(grund));
}

void MeldeNichtEntfernt(const std::string& grund) { Fehlerbox(NichtEntfernt(grund)); }

} // namespace rahmex
