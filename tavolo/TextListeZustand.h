#pragma once

#include <string>
#include <vector>

#include "platform/core/Sammlung.h"
#include "tavolo/Textdokumente.h"

// State of the output text window without widgets: the list of titled texts, the shown entry,
// the editor content and its change state (0 stored, 1 stored and changed, 2 new, 3 new and changed).
namespace tavolo {

class TextListeZustand {
public:
    explicit TextListeZustand(platform::Sammlung<TTextString>& liste) : liste_(liste) {}

    // Adds a new entry (file name "noname.txt", state 2) and shows it; a title named in both
    // languages (`titelEnglisch` not empty) is shown in the language set.
    void ShowNewText(const std::string& titel, const std::string& s, const std::string& titelEnglisch = {});
    // The language of the titles shown; the caption follows.
    void Sprache(bool englisch);
    // Copies the editor into entry nr; nothing for an invalid nr.
    void TextEinlesen(int nr);
    // Puts entry nr into the editor; nothing for an invalid nr.
    void TextAusgeben(int nr);
    // Choice in the title list.
    void Waehle(int nr);
    // Removes the shown entry; false when the list is then empty (the window closes).
    bool Loesche();
    // Closing: every entry is discarded.
    void Schliesse();

    // The user changed the editor content.
    void Geaendert();
    // Takes over the editor's content as it stands (no change of state).
    void UebernimmEditor(const std::string& s) { inhalt_ = s; }
    // Replaces the editor content as a change (conversions, replace).
    void SetzeInhalt(const std::string& s);

    // Opens a text file as a new entry; false (nothing added) when it cannot be read.
    bool Oeffne(const std::string& pfad);
    // Writes the editor content to `pfad` as UTF-8; the state becomes 0. False on failure.
    bool SpeichereUnter(const std::string& pfad, std::string* fehler = nullptr);
    // "Speichern" needs "Speichern Als" (state 2 or 3).
    bool BrauchtSpeichernAls() const { return geaendertText_ >= 2; }

    // Some text (the editor or an entry) holds changes that were never stored.
    bool HatUngespeicherteAenderungen() const;

    const std::string& Inhalt() const { return inhalt_; }
    int AktuellNr() const { return aktuellNr_; }
    int GeaendertText() const { return geaendertText_; }
    const std::string& DateiNameText() const { return dateiNameText_; }
    const std::string& Caption() const { return caption_; }
    void SetzeCaption(const std::string& c) { caption_ = c; }
    std::vector<std::string> Titel() const;   // in the language set

private:
    platform::Sammlung<TTextString>& liste_;
    std::string inhalt_;
    int aktuellNr_ = -1;
    int geaendertText_ = 2;
    std::string dateiNameText_;
    std::string caption_ = "Text-Editor";
    bool englisch_ = false;

    const std::string& TitelVon(int nr) const;
};

} // namespace tavolo
