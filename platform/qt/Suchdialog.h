#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {

// Small non-modal find or replace dialog of the text windows (the common find and replace
// dialogs): search text, replacement, match case, direction (find only); whole words are not
// offered. German captions unless switched to English.
class Suchdialog : public QDialog {
    Q_OBJECT

public:
    Suchdialog(bool ersetzen, QWidget* eltern, bool englisch = false);

    std::string Suchtext() const;
    std::string Ersatz() const;
    bool GrossKlein() const;
    bool Abwaerts() const;
    void Sprache(bool englisch);

    QLineEdit* SuchFeld() const { return suche_; }
    QLineEdit* ErsatzFeld() const { return ersatz_; }
    QCheckBox* GrossKleinFeld() const { return grossKlein_; }

signals:
    void Weitersuchen();
    void Ersetzen();
    void AllesErsetzen();

private:
    bool mitErsetzen_;
    QLabel* suchText_;
    QLabel* ersatzText_ = nullptr;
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

} // namespace platform
