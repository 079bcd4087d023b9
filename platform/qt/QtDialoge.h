#pragma once

#include "platform/core/Dialoge.h"

#include <functional>
#include <memory>

#include <QString>

class QDialog;
class QMessageBox;
class QWidget;

namespace platform {

class Dispatcher;

// Dialog sink with Qt's message and input boxes. Calls from another thread run the box
// on the main thread through the dispatcher's blocking call.
class QtDialoge : public DialogSink {
public:
    explicit QtDialoge(Dispatcher& hauptThread) : hauptThread_(hauptThread) {}

    int MessageDlg(const std::string& text, MsgTyp typ, unsigned knoepfe) override;
    int MessageBox(const std::string& text, const std::string& titel, unsigned flags) override;
    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& titel, const std::string& frage, std::string& wert) override;

    // The boxes as they are shown; every button carries its modal result.
    static std::unique_ptr<QMessageBox> BaueMessageDlg(const std::string& text, MsgTyp typ, unsigned knoepfe,
                                                       QWidget* eltern = nullptr);
    static std::unique_ptr<QMessageBox> BaueMessageBox(const std::string& text, const std::string& titel,
                                                       unsigned flags, QWidget* eltern = nullptr);
    // The text of a box as given (the box shows it line by line, without wrapping, but for a line
    // wider than the box may become on its screen, which it breaks at blanks; a text taller than
    // the box may become there it shows in a scroll area of this name, its label inside).
    static QString Meldungstext(const QMessageBox& box);
    static constexpr const char* Rollbereich = "platformMeldungsbereich";
    // Modal result of the button that closed the box (mrCancel when none did).
    static int Ergebnis(const QMessageBox& box);
    static constexpr const char* ErgebnisEigenschaft = "platformErgebnis";

protected:
    // Shows the dialog modally (tests answer it without a modal loop).
    virtual void Zeige(QDialog& d);

private:
    int ImHauptThread(const std::function<int()>& f);

    Dispatcher& hauptThread_;
};

} // namespace platform
