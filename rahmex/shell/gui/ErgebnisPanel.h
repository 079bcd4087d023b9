#pragma once

#include <QFrame>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace rahmex {

// One panel of the stored-results window: number, title, date, delete button and the edit for
// renaming. A click anywhere on it (its labels pass the mouse on) reports Klick, a double click
// Doppelklick.
class ErgebnisPanel : public QFrame {
public:
    ErgebnisPanel(int k, QWidget* eltern);

    int Index() const { return k_; }
    QLabel* Nummer() const { return nummer_; }
    QLabel* Titel() const { return titel_; }
    QLabel* Datum() const { return datum_; }
    QToolButton* BtnDel() const { return del_; }
    QLineEdit* Text() const { return text_; }

    // Selected: dark blue with white texts and the delete button shown; else light grey, black.
    void Markiere(bool ausgewaehlt);
    bool Markiert() const { return markiert_; }

    std::function<void(int)> Klick;
    std::function<void(int)> Doppelklick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int k_;
    bool gedrueckt_ = false;
    bool markiert_ = true; // so that the first Markiere(false) sets the colours
    QLabel* nummer_;
    QLabel* titel_;
    QLabel* datum_;
    QToolButton* del_;
    QLineEdit* text_;
};

} // namespace rahmex
