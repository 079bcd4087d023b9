#pragma once

#include "platform/core/DateiDialog.h"

#include <cstddef>
#include <optional>
#include <string>

// The utility library's own text window without widgets: its save state, the change question,
// new, open and save, find and replace, spreadsheet conversions. German texts only.
namespace tavolo {

class TextfensterZustand {
public:
    // Save state: 0 saved under DateiName and unchanged, 1 changed since, 2 new and unnamed,
    // 3 new, unnamed and changed.
    int Geaendert = 2;
    std::string DateiName;
    std::string Caption = "Editor";

    // The edit's text changed: an even state becomes odd.
    void TextGeaendert();

    // A new window's text under its title (LF made CR LF); filling the edit counts as a change.
    std::string ShowText(const std::string& titel, const std::string& text);

    // Asks "Der Text wurde geändert, …" when the text is changed; false when the command must end
    // (Cancel, or Yes with a save that did not happen).
    bool Aenderungsfrage(const std::string& inhalt, platform::DateiDialog& speichern);
    // "Neu": true when the edit must be emptied (the state is then 2, the caption "[noname.txt]").
    bool Neu(const std::string& inhalt, platform::DateiDialog& speichern);
    // "Öffnen": the new edit text, none when nothing was opened (a read error is shown).
    std::optional<std::string> Oeffnen(const std::string& inhalt, platform::DateiDialog& oeffnen,
                                       platform::DateiDialog& speichern);
    void Speichern(const std::string& inhalt, platform::DateiDialog& speichern);
    void SpeichernAls(const std::string& inhalt, platform::DateiDialog& speichern);
    // Closing ("Ende", Esc, the window's close): the change question first.
    bool DarfSchliessen(const std::string& inhalt, platform::DateiDialog& speichern);

    // Find: the start of the occurrence, or none ("… nicht gefunden !" is shown; an empty
    // pattern shows nothing).
    static std::optional<std::size_t> Suchen(const std::string& inhalt, std::size_t selStart, std::size_t selLaenge,
                                             const std::string& muster, bool grossKlein, bool abwaerts);
    // Replace all behind the selection; shows the count. The new text, none when nothing was replaced.
    static std::optional<std::string> ErsetzeAlle(const std::string& inhalt, std::size_t selStart,
                                                  std::size_t selLaenge, const std::string& suche,
                                                  const std::string& ersatz, bool grossKlein);

    // Text of the information box.
    static std::string InfoText();

private:
    bool Schreibe(const std::string& pfad, const std::string& inhalt);
};

} // namespace tavolo
