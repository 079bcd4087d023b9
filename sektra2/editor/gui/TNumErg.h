#pragma once

#include <QMainWindow>

#include "sektra2/engine/Sektra2HilfsFunctions.h"

class QAction;
class QPlainTextEdit;

namespace sektra2 {

// The numeric results of the last analysis as plain text; the analyses replace its text, the
// editor's command shows it. The three display switches act on the next text.
class TNumErg : public QMainWindow {
    Q_OBJECT

public:
    explicit TNumErg(QWidget* eltern = nullptr);

    void WechselSprache();
    // The text of an analysis, shown in the language set, after a switch in the other.
    void SetzeText(const Zweisprachig& text);
    std::string Text() const;
    void ExtraFEnster1Click();
    void Kopieren1Click();
    // "Stay always on top": checked, a window the editor keeps in front of it; else a plain one.
    void Vordergrund(bool oben);

    QPlainTextEdit* ErgAusgabe = nullptr;
    QAction* CheckSpannungen = nullptr;
    QAction* CheckLegende = nullptr;
    QAction* CheckBaustoffe = nullptr;
    QAction* mn_Vordergrund = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    Zweisprachig text_;
};

} // namespace sektra2
