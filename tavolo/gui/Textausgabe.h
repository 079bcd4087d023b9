#pragma once

#include <QMainWindow>
#include <QPoint>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/DateiDialog.h"
#include "platform/core/Sammlung.h"
#include "platform/qt/Schriftwahl.h"
#include "tavolo/TavoloExport.h"
#include "tavolo/TextListeZustand.h"

class QComboBox;
class QPlainTextEdit;
class QToolButton;

namespace platform {
class Suchdialog;
}

namespace tavolo::ausgabe {

// The output text window of the frame program and of the section library: titled texts in a
// list, editing, find and replace, spreadsheet conversions, open and save. Each program keeps
// its own window over its own list of texts and its own language flag.
class TAVOLO_EXPORT TTextausgabe : public QMainWindow {
    Q_OBJECT

public:
    TTextausgabe(platform::Sammlung<TTextString>& texte, std::function<bool()> englisch, QWidget* eltern = nullptr);
    ~TTextausgabe() override;

    // Adds the text as a new entry under `titel` and shows it.
    void ShowNewText(const std::string& titel, const std::string& s1);
    // The same under a title named in both languages, shown in the window's language.
    void ShowNewText(const std::string& titel, const std::string& titelEnglisch, const std::string& s1);
    void ChangeSprache_Textausgabe();

    // Commands of the menu.
    void Neu();
    void Oeffnen();
    void Speichern();
    void SpeichernAls();
    void Loeschen();
    void ExcelKonformKlick(bool mitTab);
    void Schrift();     // font dialog; the editor takes the chosen font
    void SucheText();   // with the find dialog's settings
    void SucheWeiter(); // with the replace dialog's settings, downwards
    void Ersetzen(bool alle);
    void Waehle(int nr);

    // Where the window opens and goes when it takes a new text (its frame's top left corner),
    // till the user moves it; without it the window's design place.
    std::function<QPoint()> Startplatz;
    // The window it belongs to: the window manager keeps it in front of that window.
    std::function<QWidget*()> Besitzer;
    // A new text brought to the front of the open window moves it to the cascade's next place
    // when pictures were placed after it, so that it covers none of their title bars.
    bool NeuerTextInDieKaskade = false;

    // Print command: hands the shown text and its title to the program's text printing.
    std::function<void(const std::string& titel, const std::string& text)> TextDrucken;
    void Drucken();

    // The editor's text with CR LF line breaks.
    std::string Inhalt() const;
    TextListeZustand& Zustand() { return zustand_; }
    QPlainTextEdit* Editor() const { return editor_; }
    QComboBox* TitelListe() const { return titel_; }
    platform::Suchdialog* FindDialog() const { return finden_; }
    platform::Suchdialog* ReplaceDialog() const { return ersetzen_; }
    // File dialogs and the font dialog (tests put scripted ones in).
    std::unique_ptr<platform::DateiDialog> OpenDialog, SaveDialog;
    platform::Schriftwahl FontDialog;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void BaueMenue();
    void ZeigeZustand();
    void ZumStartplatz();
    void AmStartplatz();
    void UebernimmEditor();
    void Waehle(std::size_t start, std::size_t laenge);
    std::size_t AuswahlStart() const;
    std::size_t AuswahlLaenge() const;
    bool Englisch() const { return englisch_ && englisch_(); }
    std::string T(const std::string& de, const std::string& en) const { return Englisch() ? en : de; }
    void Suche(const std::string& muster, bool grossKlein, bool abwaerts);

    std::function<bool()> englisch_;
    TextListeZustand zustand_;
    QComboBox* titel_;
    QToolButton* loeschen_;
    QPlainTextEdit* editor_;
    platform::Suchdialog* finden_;
    platform::Suchdialog* ersetzen_;
    bool fuellen_ = false;
};

} // namespace tavolo::ausgabe
