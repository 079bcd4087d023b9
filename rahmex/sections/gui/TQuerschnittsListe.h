#pragma once

#include <QDialog>

#include <vector>

class QListWidget;
class QPushButton;

namespace rahmex {

// Window "Liste aller Querschnitte": every section of the model in one row; new sections,
// copies, editing, deletion, moving, sorting, the import of section files, their check and the
// quick change of time-dependent values.
class TQuerschnittsListe : public QDialog {
    Q_OBJECT

public:
    explicit TQuerschnittsListe(QWidget* eltern = nullptr);

    void WechselSprache();
    void AktualisiereListe();

    void BtnNeuClick();
    void BtnNeuKopieClick();
    void BtnBearbeitenClick();
    void BtnDelClick();
    void BtnUpClick();
    void BtnDownClick();
    void BtnSortClick();
    void BtnSektra2Click();
    void BtnTestSektra2Click();
    void BtnAnderungClick();

    QListWidget* ListeQuerschnitte() const { return liste_; }
    QPushButton* Knopf(const char* name) const;
    // Positions of the selected rows, ascending.
    std::vector<int> Auswahl() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Opens the editor on the section at `position`; 0 confirmed, 1 cancelled.
    int OeffneEditor(int position);
    void Waehle(const std::vector<int>& zeilen);
    void Freigaben();

    QListWidget* liste_;
    std::vector<QPushButton*> knoepfe_;
};

TQuerschnittsListe& QuerschnittsListe();
void EntferneQuerschnittsListe();

} // namespace rahmex
