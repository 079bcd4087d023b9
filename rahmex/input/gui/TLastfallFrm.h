#pragma once

#include <QWidget>

#include "rahmex/input/LastfallAuswahl.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QSplitter;
class QToolButton;

namespace rahmex {

// Window "Lastfälle / Lastfallkombinationen": the shown load cases or the one shown
// combination, the current load case, new, renamed and deleted load cases, and the start of
// the calculation. It stays beside the main window, at the top right of its working area.
class TLastfallFrm : public QWidget {
public:
    explicit TLastfallFrm(QWidget* eltern = nullptr);

    void WechselSprache();
    // Refills both lists from the model and chooses the shown combination again.
    void AktualisiereLastfallFenster();

    // Handlers (also called by tests).
    void ListboxLFClick();
    void ListBoxLFKClick();
    void ListBoxLFKExit();
    void BtnAllesClick();
    void BtnNixClick();
    void BtnNeuClick();
    void BtnDelLFClick();
    void BtnEckeClick();
    // Starts the inline renaming of the current load case.
    void Umbenennen();

    const LastfallFensterInhalt& Inhalt() const { return inhalt_; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ZeigeInhalt();
    void ZeigeLabel();
    void Platziere();
    void UmbenennenEnde();
    void Neuzeichnen(bool koordinaten);

    LastfallFensterInhalt inhalt_;
    bool fuellen_ = false;
    QListWidget* listeLF_;
    QListWidget* listeLFK_;
    QSplitter* splitter_;
    QLabel* label1_;
    QLabel* labelLFK_;
    QLabel* labelLF_;
    QLineEdit* editLF_;
    QToolButton* btnAlles_;
    QToolButton* btnNix_;
    QToolButton* btnNeu_;
    QToolButton* btnDelLF_;
    QToolButton* btnStart_;
    QToolButton* btnEcke_;
};

// The program's window; created on first use.
TLastfallFrm& LastfallFrm();
void EntferneLastfallFrm();

} // namespace rahmex
