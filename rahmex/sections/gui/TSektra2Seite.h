#pragma once

#include <QSize>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "rahmex/sections/EditorSeiten.h"
#include "platform/core/Picture.h"
#include "rahmex/sections/Sektra2Datei.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform {
class Canvas;
class PaintSurface;
}

namespace rahmex {

// Page " Sektra2-Querschnitt (NL)": a section file of the data folder with its heights, edge
// distances and area, the reference point, the time-dependent values and the shear choice.
class TSektra2Seite : public QWidget {
    Q_OBJECT

public:
    explicit TSektra2Seite(QWidget* eltern = nullptr);

    void Zeige(const Sektra2Seite& s, const std::vector<std::string>& dateien);
    // The page as its controls hold it now.
    Sektra2Seite Seite() const { return Lies(); }
    // The values of the file read last (Gelesen false when none could be read).
    const Sektra2Dateiwerte& Werte() const { return w_; }
    void WechselSprache();

    // After a file was read.
    std::function<void()> BeiAenderung;

    QComboBox* AuswahlSektra2() const { return datei_; }
    platform::PaintSurface* PB_Sektra2() const { return pb_; }
    QLabel* Label(int nr) const; // 169 … 172

private:
    Sektra2Seite Lies() const;
    void AuswahlSektra2Change();
    void GASchalter();
    // The library's picture of the chosen file at the paint box's size, with its values.
    void LadeBild();
    void PB_Sektra2Paint(platform::Canvas& c);

    Sektra2Seite s_;
    Sektra2Dateiwerte w_;
    bool zeigt_ = false;
    platform::Picture bild_;
    QSize bildGroesse_;

    QComboBox *datei_, *bezugspunkt_;
    QLabel *l169_, *l170_, *l171_, *l172_;
    QLineEdit *epsS_, *phi_, *fct_, *ga_;
    QRadioButton* gaModus_[3];
    QLabel *gaLabel_, *gaEinheit_;
    platform::PaintSurface* pb_;
};

} // namespace rahmex
