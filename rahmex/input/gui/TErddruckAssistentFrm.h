#pragma once

#include <QDialog>

#include <optional>

#include "rahmex/input/Erddruckassistent.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace rahmex {

class TSkizzenfeld;

// Assistant "Bauwerk-Boden Interaktion": a soil profile, earth-pressure coefficients per
// layer and the layers beside a pile. It changes nothing in the model; most of its buttons
// have no action. It has no language method.
class TErddruckAssistentFrm : public QDialog {
public:
    explicit TErddruckAssistentFrm(QWidget* eltern = nullptr);

    // Handlers (also called by tests).
    void EditDeltaAChange();
    void BtnAktualisierePYClick();
    void BtnCopy2Click();
    void BtnDelete2Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* Feld(const char* name) const;
    std::string Text(const char* name) const;
    std::string Zelle(int zeile, int spalte) const;
    void SchreibeTabellenkoepfe();

    QTabWidget* seiten_;
    QTableWidget *sg1_, *sgAktiv_;
    QComboBox* lfBox_;
    TSkizzenfeld* pb3_;
    std::optional<BodenprofilEingabe> profil_; // drawn by "Aktualisieren"
};

TErddruckAssistentFrm& ErddruckAssistentFrm();
void EntferneErddruckAssistentFrm();

} // namespace rahmex
