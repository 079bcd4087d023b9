#pragma once

#include <array>
#include <string>

#include "platform/core/DateiDialog.h"

namespace rahmex {

// One recent-file item of the File menu.
struct DateiMenueEintrag {
    bool Sichtbar = false;
    std::string Titel; // "&1 - name"

    bool operator==(const DateiMenueEintrag&) const = default;
};

// What the model operations need of the main window: caption, buttons, menus, windows, view
// and the model file dialogs. The main window implements it; without one every call does
// nothing and the file dialogs are cancelled.
class ModellFenster {
public:
    ModellFenster();
    virtual ~ModellFenster() = default;

    virtual void SetzeTitel(const std::string& titel);
    // Save button and menu item.
    virtual void SpeichernAktiv(bool aktiv);
    virtual void RueckgaengigKnopf(bool aktiv, const std::string& hinweis);
    virtual void WiederherstellenKnopf(bool aktiv, const std::string& hinweis);
    // Delete results, numeric results, single and overall graphic results, load-displacement diagram.
    virtual void ErgebnisMenuesAus();
    virtual void AktualisiereAuswahlMenues();
    // Closes the results window (when open), the results-along-a-bar window, the stored-results
    // window and the load-case window, and empties the object information of the status bar.
    virtual void SchliesseModellFenster();
    // Resets the results window's page and filters.
    virtual void SetzeErgebnisseZurueck();
    virtual void AktualisiereLastfallFenster();
    // Load maxima of the drawing parameters (point loads, line loads).
    virtual void SetzeLastMaxima(double einzellast, double linienlast);
    virtual void ZoomeGesamtsystem();
    virtual void BerechneBildschirmKoordinaten();
    virtual void NeuZeichnen();
    // Recent files of the File menu and the separator above them.
    virtual void ZeigeLetzteDateien(const std::array<DateiMenueEintrag, 6>& eintraege, bool trennlinie);

    // Model file dialogs (open, save) and the picture save dialog.
    virtual platform::DateiDialog& OeffnenDialog() { return oeffnen_; }
    virtual platform::DateiDialog& SpeichernDialog() { return speichern_; }
    virtual platform::DateiDialog& BildDialog() { return bild_; }
    // Save dialog of section files.
    virtual platform::DateiDialog& QSKDialog() { return qsk_; }

private:
    platform::ScriptedDateiDialog oeffnen_{platform::DateiDialogArt::Oeffnen};
    platform::ScriptedDateiDialog speichern_{platform::DateiDialogArt::Speichern};
    platform::ScriptedDateiDialog bild_{platform::DateiDialogArt::Speichern};
    platform::ScriptedDateiDialog qsk_{platform::DateiDialogArt::Speichern};
};

// The current main window (never null: a silent one until one is set).
ModellFenster& Fenster();
// Sets the main window (nullptr restores the silent one); returns the previous one.
ModellFenster* SetzeFenster(ModellFenster* fenster);

} // namespace rahmex
