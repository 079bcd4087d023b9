/*
 * Carries out the file commands: starting, opening and saving a model, and asking about unsaved
 * changes first. The Befehl functions and the two that open a recent file or the backup ask
 * through FrageAenderungenSpeichern, then hand over to NeuesSystem, OeffneModell or
 * SpeichereSystem. They share the globals SystemDateiName, AenderungsStatus and DatenVerzeichnis.
 * SpeichereSystem does not set SystemDateiName, so its callers set it beforehand and put the old
 * name back when the save fails.
 */
#include "rahmex/model/Lebenszyklus.h"

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/LetzteDateien.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/model/StandardBaustoffe.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex {

namespace {

namespace Knopf = platform::Knopf;
using platform::MsgTyp;

// The part that NeuesSystem and InitSystem have in common. Both go on to read the default
// materials and empty the undo ring, so that no undo step leads back into the previous model.
void InitialisiereModell()
{
    NeuesModell();
    Fenster().SetzeTitel("Rahmex - [noname]");
    // A model without a file: Save asks for a name (Save As).
    Fenster().SpeichernAktiv(true);
    Fenster().AktualisiereAuswahlMenues();
    Fenster().ErgebnisMenuesAus();
}

void NichtGefunden(const std::string& name)
{
    const std::string kurz = platform::DateiNameOhneOrdner(name);
    platform::MessageDlg(SprachText("Die Datei " + kurz + " wurde nicht gefunden.", "File " + kurz + " not found."),
                         MsgTyp::Fehler, Knopf::OK);
}

// Annotations written over the annotation file that could not be read when the model was
// opened replace what it holds: only when the user agrees. True to go on with the save.
bool UeberschreibeUngeleseneBeschriftungen(const std::string& name)
{
    // The link is resolved just as LiesModellDatei did when it recorded the unread file; otherwise
    // the two paths would differ for one and the same file.
    const std::string datei = BeschriftungsDateiName(platform::Verknuepfungsziel(name));
    // Without annotations there is nothing to ask, because SchreibeSystemDatei then leaves the
    // unread file out of the save. Saving under another name leads to another annotation file and
    // needs no question either.
    if (BeschriftungsListe.Leer() || datei != UngeleseneBeschriftungsdatei) return true;
    const std::string kurz = platform::DateiNameOhneOrdner(datei);
    return platform::MessageDlg(
               SprachText("Die Beschriftungsdatei " + kurz + " konnte beim Öffnen des Modells nicht gelesen werden." +
                              "\r\n" + "Soll sie mit den jetzigen Beschriftungen überschrieben werden?",
                          "The annotation file " + kurz + " could not be read when the model was opened." + "\r\n" +
                              "Overwrite it with the current annotations?"),
               MsgTyp::Bestaetigung, Knopf::JaNein) == platform::mrYes;
}

// The order counts: the zoom sets the view, the screen coordinates follow from it, and the redraw
// uses them.
void ZeigeGanzesModell()
{
    AusschnittFest = 0;
    Fenster().ZoomeGesamtsystem();
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
}

} // namespace

void NeuesSystem()
{
    InitialisiereModell();
    // The new model has no file: what names the file (titles, print headers, proposed file
    // names) does not name the previous model's.
    SystemDateiName.clear();
    Fenster().SchliesseModellFenster();
    LeseStandardBaustoffe();
    LeereUndoRing();
    Fenster().SetzeErgebnisseZurueck();
}

void InitSystem()
{
    InitialisiereModell();
    LeseStandardBaustoffe();
    LeereUndoRing();
}

int FrageUeberschreiben(const std::string& name)
{
    // A name that is still free needs no question.
    if (!platform::DateiExistiert(name)) return 0;
    const std::string kurz = platform::DateiNameOhneOrdner(name);
    const int antwort = platform::MessageDlg(
        SprachText("Die Datei " + kurz + " existiert bereits !" + "\r\n" + "Soll sie überschrieben werden ?",
                   "The file " + kurz + " exists !" + "\r\n" + "Overwrite the existing file ?"),
        MsgTyp::Warnung, Knopf::JaNeinAbbrechen);
    if (antwort == platform::mrYes) return 0;
    // The refused name is cleared in both dialogs, since only the name is passed in and not the
    // dialog it came from.
    Fenster().SpeichernDialog().FileName.clear();
    Fenster().BildDialog().FileName.clear();
    return antwort == platform::mrNo ? 2 : 1;
}

// A result of 0 after No means that the caller may discard the changes; the status stays as it was
// until the caller replaces the model.
int FrageAenderungenSpeichern()
{
    if (!platform::Aenderung::IstGeaendert(AenderungsStatus)) return 0;
    const int antwort =
        platform::MessageDlg(SprachText("Das System wurde geändert.\r\nSollen die Änderungen gespeichert werden?",
                                        "The System was changed.\r\nSave changes ?"),
                             MsgTyp::Bestaetigung, Knopf::JaNeinAbbrechen);
    if (antwort == platform::mrNo) return 0;
    // Whatever is neither Yes nor No, such as closing the box, counts as cancel, so the model is
    // not lost by accident.
    if (antwort != platform::mrYes) return 1;
    const std::string bisher = SystemDateiName;
    // A new model has no file yet, so a name must be chosen first. A model with a file is saved
    // under its own name without a dialog.
    if (AenderungsStatus == platform::Aenderung::NeuGeaendert) {
        platform::DateiDialog& dialog = Fenster().SpeichernDialog();
        for (;;) {
            if (!dialog.Execute()) return 1;
            // Answer 2 (choose another name) matches neither test below and shows the dialog
            // again; 1 gives up the whole command, 0 leaves the loop with the name accepted.
            const int f = FrageUeberschreiben(dialog.FileName);
            if (f == 1) return 1;
            if (f == 0) break;
        }
        SystemDateiName = dialog.FileName;
    }
    if (SpeichereSystem(SystemDateiName)) return 0;
    SystemDateiName = bisher; // the model was not saved: the command that asked must not go on
    return 1;
}

bool SpeichereSystem(const std::string& name)
{
    const std::string kurz = platform::DateiNameOhneOrdner(name);
    if (platform::IstSchreibgeschuetzt(name)) {
        const int antwort = platform::MessageDlg(
            SprachText("Die Datei " + kurz + " ist schreibgeschützt!" + "\r\n" + "Schreibschutz aufheben?",
                       "The file " + kurz + " is write-protected!" + "\r\n" + "Skip write-protection?"),
            MsgTyp::Bestaetigung, Knopf::JaNein);
        // Declining ends the save before anything is written, and the model stays marked changed.
        if (antwort != platform::mrYes) return false;
        platform::HebeSchreibschutzAuf(name);
    }
    // The question has to come before the write, because SchreibeSystemDatei shows no messages and
    // replaces the annotation file without asking.
    if (!UeberschreibeUngeleseneBeschriftungen(name)) return false;
    std::string grund;
    if (!SchreibeSystemDatei(name, &grund)) {
        platform::MessageDlg(SprachText("Fehler beim Speichern der Datei!", "Error while writing the file") + "\r\n" + grund,
                             MsgTyp::Fehler, Knopf::OK);
        return false;
    }
    // Reached only after a successful write. A failure returns earlier, so status, caption and
    // results file name still describe the last saved state.
    AenderungsStatus = platform::Aenderung::Gespeichert;
    Fenster().SpeichernAktiv(false);
    Fenster().SetzeTitel("Rahmex - " + kurz);
    ErgebnisDateiName = ErgebnisDateiNameZu(name);
    return true;
}

bool OeffneModell(const std::string& name)
{
    // Reading goes into a local buffer, so the current model is cleared only once the new one has
    // been read and checked.
    GelesenesModell g;
    if (!LiesModellDatei(name, g)) return false;
    NeuesSystem();
    // Must stand between its neighbours: NeuesSystem clears the name, and UebernimmModell needs it
    // because MerkeLetzteDatei puts SystemDateiName at the top of the recent files.
    SystemDateiName = name;
    UebernimmModell(g, name);
    DatenVerzeichnis = platform::OrdnerVon(name);
    Fenster().SpeichernDialog().InitialDir = DatenVerzeichnis;
    Fenster().AktualisiereAuswahlMenues();
    ZeigeGanzesModell();
    return true;
}

void OeffneLetzteDatei(int n)
{
    if (!LetzteDateien.Gueltig(n)) return;
    // A copy, not a reference: opening the model reorders the list, so slot n may hold another
    // path before the name is last used.
    const std::string name = LetzteDateien[n];
    if (!platform::DateiExistiert(name)) {
        NichtGefunden(name);
        // Closes the gap by moving the later entries up. With n = 4 and six entries, 5 and 6 move
        // to 4 and 5, and slot 6 is cleared below.
        for (int i = n; i < LetzteDateien.Anzahl; ++i) LetzteDateien[i] = LetzteDateien[i + 1];
        LetzteDateien[LetzteDateien.Anzahl].clear();
        return;
    }
    if (FrageAenderungenSpeichern() == 0) OeffneModell(name);
}

void OeffneSicherheitskopie()
{
    // An empty name means that there is no backup; the message then names the place where one
    // would be.
    const std::string name = VorhandeneSicherheitskopie();
    if (name.empty()) {
        NichtGefunden(SicherheitskopieName());
        return;
    }
    if (FrageAenderungenSpeichern() == 0) OeffneModell(name);
}

bool BefehlNeu()
{
    // Asked before the file dialog in BefehlOeffnen as well, so a cancelled question leaves both
    // model and dialog untouched.
    if (FrageAenderungenSpeichern() != 0) return false;
    NeuesSystem();
    ZeigeGanzesModell();
    return true;
}

bool BefehlOeffnen()
{
    if (FrageAenderungenSpeichern() != 0) return false;
    platform::DateiDialog& dialog = Fenster().OeffnenDialog();
    if (!dialog.Execute()) return false;
    return OeffneModell(dialog.FileName);
}

bool BefehlSpeichern()
{
    // A model that has never had a file goes to Save As, where the name is chosen.
    if (!platform::Aenderung::IstNeu(AenderungsStatus)) return SpeichereSystem(SystemDateiName);
    return BefehlSpeichernUnter();
}

bool BefehlSpeichernUnter()
{
    platform::DateiDialog& dialog = Fenster().SpeichernDialog();
    // Proposes the present file name without its folder. A new model has none to propose, so the
    // dialog keeps what it holds.
    if (!platform::Aenderung::IstNeu(AenderungsStatus)) dialog.FileName = platform::DateiNameOhneOrdner(SystemDateiName);
    for (;;) {
        if (!dialog.Execute()) return false;
        const int f = FrageUeberschreiben(dialog.FileName);
        if (f == 1) return false;
        if (f == 0) break;
    }
    // Kept so that a failed save does not leave the model under a name that was never written.
    const std::string bisher = SystemDateiName;
    SystemDateiName = dialog.FileName;
    if (!SpeichereSystem(SystemDateiName)) {
        SystemDateiName = bisher;
        return false;
    }
    // Set before MerkeLetzteDatei, because the menu compares each entry's folder with
    // DatenVerzeichnis to decide between bare name and shortened path.
    DatenVerzeichnis = platform::OrdnerVon(SystemDateiName);
    MerkeLetzteDatei();
    return true;
}

} // namespace rahmex
