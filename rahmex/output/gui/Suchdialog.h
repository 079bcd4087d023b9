#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rahmex {

// Small non-modal find or replace dialog of the text window: search text, replacement,
// match case, direction (find only); whole words are not offered.
class Suchdialog : public QDialog {
    Q_OBJECT

public:
    Suchdialog(bool ersetzen, QWidget* eltern);

    std::string Suchtext() const;
    std::string Ersatz() const;
    bool GrossKlein() const;
    bool Abwaerts() const;
    void Sprache();

    QLineEdit* SuchFeld() const { return suche_; }
    QLineEdit* ErsatzFeld() const { return ersatz_; }
    QCheckBox* GrossKleinFeld() const { return grossKlein_; }

signals:
    void Weitersuchen();
    void Ersetzen();
    void AllesErsetzen();

private:
    bool mitErsetzen_;
    QLineEdit* suche_;
    QLineEdit* ersatz_ = nullptr;
    QCheckBox* grossKlein_;
    QRadioButton* hoch_ = nullptr;
    QRadioButton* runter_ = nullptr;
    QPushButton* weiter_;
    QPushButton* ersetzen_ = nullptr;
    QPushButton* alle_ = nullptr;
    QPushButton* abbrechen_;
};

} // namespace rahmex
