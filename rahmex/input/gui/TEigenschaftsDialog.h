#pragma once

#include <QDialog>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "rahmex/input/Eigenschaftsfelder.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rahmex {

// What a property dialog shares: OK and cancel, the placement and gathering on showing, the
// load-case box with "Neu", and the reset of the main window's tools on closing.
class TEigenschaftsDialog : public QDialog {
public:
    enum class BeimSchliessen { Werkzeug, Knoepfe, Nichts };

    // `lastfall`: with LFBox and BtnNeu; `lfAktuell`: "Neu" also makes the new case current.
    TEigenschaftsDialog(const char* name, BeimSchliessen schliessen, bool lastfall, bool lfAktuell);

    virtual void WechselSprache();
    void BtnOKClick();
    void BtnNeuClick();

protected:
    virtual void Sammle() = 0;
    // The fault lines of what OK would store (each naming its field); OK writes nothing then.
    virtual std::vector<std::string> Pruefe() const { return {}; }
    virtual void Schreibe() = 0;

    void showEvent(QShowEvent* e) override;
    void done(int r) override;

    // An edit field whose user edits go into the field (a text set by the dialog does not).
    QLineEdit* Feld(const char* name, TFeld& feld);
    static void Zeige(QLineEdit* w, const TFeld& feld);
    // A radio group whose clicks call `wahl` with the button's position.
    QButtonGroup* Gruppe(std::initializer_list<QAbstractButton*> knoepfe, const std::function<void(int)>& wahl);
    // The same over a row of buttons sized by its table.
    QButtonGroup* KnopfGruppe(std::span<QRadioButton* const> knoepfe, const std::function<void(int)>& wahl);
    // Shows choice w (−1: none chosen).
    static void ZeigeWahl(QButtonGroup* g, int w);
    // A check box showing −1 as grey; the first click ends the grey state.
    static void ZeigeDreifach(QCheckBox* c, int w);
    // Fills LFBox and shows the position w.
    void FuelleLastfallBox(int w);

    QGridLayout* inhalt_;
    QComboBox* lfBox_ = nullptr;
    QLabel* labelLF_ = nullptr;
    QPushButton* btnNeu_ = nullptr;
    TWahl* lastfall_ = nullptr;  // the load-case field of the subclass's struct
    QPushButton *btnOK_, *btnEsc_;

private:
    BeimSchliessen schliessen_;
    bool lfAktuell_;
};

} // namespace rahmex
