#pragma once

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QToolButton;

namespace platform {
class Canvas;
class PaintSurface;
}

namespace rahmex {

// The frame that the reinforced-concrete pages of the section editor share (design, non-linear,
// spun concrete): the sketch in the right column over the buttons for the ultimate strains and
// for saving as a Sektra2 file, the page's callbacks, the dimensions group and the form box of
// the rectangle / circle / T-beam pages, and the time-dependent values. What differs between
// the pages stands in their Variante; their own controls and values are theirs.
class TBewehrungsseite : public QWidget {
    Q_OBJECT

public:
    std::function<void()> BeiAenderung;
    std::function<void()> Grenzdehnungen;
    std::function<void()> Speichern;

protected:
    struct Variante {
        const char* Seite;            // object names: the page, its sketch and its two buttons
        const char* Skizze;
        const char* BtnGrenz;
        const char* BtnSave;
        int SkizzeBreite = 300;       // least size of the sketch
        std::string GrenzEn;          // English caption of the strain button
        std::string GrenzHinweisDe, GrenzHinweisEn;   // its hint (none when empty)
    };
    struct Abmessungen {
        QComboBox* Form;              // rectangle, circle, T-beam
        QGroupBox* Gruppe;
        QGridLayout* Gitter;          // rows 0 to 2 taken
        QLabel *Zeile1, *Zeile2, *Breite, *Hoehe;
        QLineEdit *Breite1, *Hoehe1, *Breite2, *Hoehe2;
    };
    struct Zeitwerte {
        QGridLayout* Gitter;          // rows 0 to 2 taken
        QLineEdit *EpsS, *Phi, *Fct;
    };

    TBewehrungsseite(Variante v, QWidget* eltern);

    // The form box and the dimensions group with its two rows of width and height (object
    // names in order), kept in abm_.
    const Abmessungen& BaueAbmessungen(const char* form, const char* b1, const char* h1, const char* b2, const char* h2);
    // Shrinkage, creep and effective tensile strength.
    Zeitwerte BaueZeitwerte(const char* epsS, const char* phi, const char* fct);
    // The sketch (drawn by zeichne) and the two buttons, connected to the callbacks.
    void BaueSkizzeUndKnoepfe(std::function<void(platform::Canvas&, int, int)> zeichne);
    // The page: the left column, then the sketch, below it the given widgets and layouts, the
    // buttons last.
    void Anordne(QLayout* links, std::initializer_list<QObject*> unterSkizze);
    // The buttons' texts in the current language.
    void BeschrifteKnoepfe();
    // Rectangle, circle, T-beam in the current language, keeping the choice.
    static void FuelleFormen(QComboBox* form);

    Abmessungen abm_{};
    platform::PaintSurface* pb_ = nullptr;
    QToolButton *btnGrenz_ = nullptr, *btnSave_ = nullptr;
    bool zeigt_ = false;

private:
    Variante v_;
};

} // namespace rahmex
