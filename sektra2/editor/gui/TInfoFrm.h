#pragma once

#include <QDialog>

class QLabel;

namespace sektra2 {

// The editor's about box: name, version, date of the library file, links of the makers.
class TInfoFrm : public QDialog {
    Q_OBJECT

public:
    explicit TInfoFrm(QWidget* eltern = nullptr);

    void WechselSprache();
    QLabel* LabelDatum = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace sektra2
