#pragma once

#include "platform/core/DateiDialog.h"
#include "platform/qt/Schriftwahl.h"
#include "tavolo/Textfenster.h"

#include <QFont>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QPlainTextEdit;

namespace platform {
class Suchdialog;
}

namespace tavolo {

// The utility library's text window: one text to edit, load and save, find and replace,
// spreadsheet conversions, print. German only; each call of ShowText opens another one.
class TTextausgabe : public QMainWindow {
    Q_OBJECT

public:
    explicit TTextausgabe(QWidget* eltern = nullptr);
    ~TTextausgabe() override;

    // A new window with the text under the title, placed in the cascade and shown.
    static TTextausgabe* ShowText(const std::string& titel, const std::string& text);
    // The most recently created text window that is still open.
    static TTextausgabe* Letztes();

    // Menu commands.
    void Neu1Click();
    void ffnen1Click();
    void mn_SaveClick();
    void mn_SaveAsClick();
    void mn_PrintClick();
    void mn_FontClick();
    void mn_SearchAgainClick();
    void Excelkonform1Click();
    void ExcelkonformmitTab1Click();
    void mn_HelpClick();
    // Buttons of the find and replace dialogs.
    void FindDialogFind();
    void ReplaceDialogFind();
    void ReplaceDialogReplace(bool alle);

    // The edit's text with CR LF line breaks.
    std::string Inhalt() const;
    TextfensterZustand& Zustand() { return zustand_; }
    QPlainTextEdit* TextBox() const { return text_; }
    platform::Suchdialog* FindDialog() const { return finden_; }
    platform::Suchdialog* ReplaceDialog() const { return ersetzen_; }
    QAction* Aktion(const char* objektName) const;

    // File dialogs and the font dialog (tests put scripted ones in).
    std::unique_ptr<platform::DateiDialog> OpenDialog, SaveDialog;
    platform::Schriftwahl FontDialog;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BaueMenue();
    void ZeigeCaption();
    void SetzeText(const std::string& text);
    void Suche(const std::string& muster, bool grossKlein, bool abwaerts);

    TextfensterZustand zustand_;
    QPlainTextEdit* text_;
    platform::Suchdialog* finden_;
    platform::Suchdialog* ersetzen_;
};

} // namespace tavolo
