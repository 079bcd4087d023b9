/*
 * Runs the file commands of a text window on a save state whose parity says whether the text has
 * changed. Neu, Oeffnen and DarfSchliessen first go through Aenderungsfrage, which may save by way
 * of Speichern, and they stop when it returns false. The text itself is not kept here: callers
 * pass it in and put a returned text into their edit. Name, state and caption change only after
 * the reading or writing has succeeded.
 */
#include "tavolo/Textfenster.h"

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dialoge.h"
#include "tavolo/TextDatei.h"
#include "tavolo/Textsuche.h"

namespace tavolo {

namespace {

const char* const kFilter = "Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*";

void Fehler(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK); }

} // namespace

void TextfensterZustand::TextGeaendert()
{
    // 0 becomes 1 and 2 becomes 3; an odd state stays, so repeated edits do not turn a named text
    // into an unnamed one.
    if (Geaendert % 2 == 0) ++Geaendert;
}

std::string TextfensterZustand::ShowText(const std::string& titel, const std::string& text)
{
    Caption = titel;
    DateiName.clear();
    Geaendert = 2;
    // Leaves the state at 3, so closing the window asks about saving even if the user typed
    // nothing.
    TextGeaendert();
    return WandleZeilenenden(text);
}

bool TextfensterZustand::Aenderungsfrage(const std::string& inhalt, platform::DateiDialog& speichern)
{
    if (Geaendert % 2 == 0) return true;
    const int antwort = platform::MessageDlg("Der Text wurde geändert, soll er gespeichert werden?",
                                             platform::MsgTyp::Bestaetigung, platform::Knopf::JaNeinAbbrechen);
    if (antwort == platform::mrCancel) return false;
    if (antwort == platform::mrYes) {
        Speichern(inhalt, speichern);
        // Speichern returns no result, so the state tells: anything above 0 means that the dialog
        // was cancelled or the write failed, and the text must not be dropped. After a No the
        // state stays odd and the command goes on.
        if (Geaendert > 0) return false;
    }
    return true;
}

bool TextfensterZustand::Neu(const std::string& inhalt, platform::DateiDialog& speichern)
{
    if (!Aenderungsfrage(inhalt, speichern)) return false;
    Geaendert = 2;
    DateiName.clear();
    Caption = "[noname.txt]";
    return true;
}

std::optional<std::string> TextfensterZustand::Oeffnen(const std::string& inhalt, platform::DateiDialog& oeffnen,
                                                       platform::DateiDialog& speichern)
{
    if (!Aenderungsfrage(inhalt, speichern)) return std::nullopt;
    oeffnen.Filter = kFilter;
    if (!oeffnen.Execute()) return std::nullopt;
    std::string bytes;
    // Read before any field is touched, so after a failure the old text keeps its name, state and
    // caption.
    if (!platform::LiesDatei(oeffnen.FileName, bytes)) {
        Fehler("Die Datei " + oeffnen.FileName + " kann nicht gelesen werden.");
        return std::nullopt;
    }
    DateiName = oeffnen.FileName;
    Geaendert = 0;
    Caption = DateiName;
    return TextDateiZuText(bytes);
}

bool TextfensterZustand::Schreibe(const std::string& pfad, const std::string& inhalt)
{
    std::string grund;
    if (platform::SpeichereAtomar(pfad, std::string_view(inhalt), &grund)) return true;
    Fehler("Die Datei " + pfad + " kann nicht geschrieben werden." + (grund.empty() ? "" : "\n" + grund));
    return false;
}

void TextfensterZustand::Speichern(const std::string& inhalt, platform::DateiDialog& speichern)
{
    // A successful write sets 0 and a failed one leaves 1, so the second test does not open the
    // dialog after either. States 2 and 3 have no file name yet and go to it directly; state 0
    // writes nothing.
    if (Geaendert == 1 && Schreibe(DateiName, inhalt)) Geaendert = 0;
    if (Geaendert > 1) SpeichernAls(inhalt, speichern);
}

void TextfensterZustand::SpeichernAls(const std::string& inhalt, platform::DateiDialog& speichern)
{
    speichern.Filter = kFilter;
    if (!speichern.Execute() || speichern.FileName.empty()) return;
    // The new name is taken over only once the file is written; until then a later save still goes
    // to the old one.
    if (!Schreibe(speichern.FileName, inhalt)) return;
    DateiName = speichern.FileName;
    Geaendert = 0;
    Caption = DateiName;
}

bool TextfensterZustand::DarfSchliessen(const std::string& inhalt, platform::DateiDialog& speichern)
{
    return Aenderungsfrage(inhalt, speichern);
}

std::optional<std::size_t> TextfensterZustand::Suchen(const std::string& inhalt, std::size_t selStart,
                                                      std::size_t selLaenge, const std::string& muster,
                                                      bool grossKlein, bool abwaerts)
{
    if (muster.empty()) return std::nullopt;
    const auto k = SucheText(inhalt, selStart, selLaenge, muster, grossKlein, abwaerts);
    if (!k)
        platform::MessageDlg(muster + " nicht gefunden !", platform::MsgTyp::Information, platform::Knopf::OK);
    return k;
}

std::optional<std::string> TextfensterZustand::ErsetzeAlle(const std::string& inhalt, std::size_t selStart,
                                                           std::size_t selLaenge, const std::string& suche,
                                                           const std::string& ersatz, bool grossKlein)
{
    if (suche.empty()) return std::nullopt;
    int anzahl = 0;
    std::string neu = ErsetzeAlleHinterAuswahl(inhalt, selStart, selLaenge, suche, ersatz, grossKlein, anzahl);
    platform::MessageDlg(ErsetzungsMeldung(anzahl, suche, grossKlein), platform::MsgTyp::Information,
                         platform::Knopf::OK);
    // The count is shown even when it is 0, but then no text is returned and the caller can leave
    // its edit alone.
    if (anzahl == 0) return std::nullopt;
    return neu;
}

std::string TextfensterZustand::InfoText()
{
    return "Texteditor\n\rVersion 1.1\n\r\n\rletzte Änderung: 25.10.2005";
}

} // namespace tavolo
