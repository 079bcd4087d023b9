#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace rahmex {

// About box "Info: Rahmex": picture, version, date of the program file and two links that the
// desktop opens. It has no language method.
class TInfoFrm : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* WebVerweis = "https://www.rahmex.de";
    static constexpr const char* MailAdresse = "info@rahmex.de";

    explicit TInfoFrm(QWidget* eltern = nullptr);

    QLabel* Label3 = nullptr;   // date and time of the program file
    QLabel* Label4 = nullptr;   // version
    QLabel* Label7 = nullptr;   // web link
    QLabel* Label9 = nullptr;   // mail link
    QPushButton* BtnOK = nullptr;

    void Label7Click();
    void Label9Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The program's about box; created on first use.
TInfoFrm& InfoFrm();
void EntferneInfoFrm();

} // namespace rahmex
