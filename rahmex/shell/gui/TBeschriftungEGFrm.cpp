/*
 * Shows and changes the properties of Mini-CAD labels: six coordinate pairs, a text, two sizes and
 * three colours. Showing the dialog loads the values into f_ and fills the controls from it.
 * Typing or choosing a colour writes straight back to f_ and marks the field as changed; OK checks
 * the coordinate rows and hands f_ over as a whole. The handlers hold references to fields of f_,
 * so those fields must keep their addresses while the dialog lives.
 */
#include "rahmex/shell/gui/TBeschriftungEGFrm.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <tuple>

#include "platform/core/Dialoge.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/QtFarbe.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

std::unique_ptr<TBeschriftungEGFrm> instanzBeschriftungEGFrm;

// QColor::name() yields the form #rrggbb, so pure red becomes "background-color: #ff0000;".
void Faerbe(QPushButton* panel, platform::Farbe f)
{
    panel->setStyleSheet(QString("background-color: %1;").arg(platform::ZuQColor(f).name()));
}

// An edit that marks its field when the user changes it.
QLineEdit* Feld(QWidget* eltern, const std::string& name, TEigenschaftsFeld& feld)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(Q(name));
    // textEdited is sent for user input but not for setText, so Zeige can fill the edits without
    // marking fields as changed. Typing the old text again still marks the field.
    QObject::connect(e, &QLineEdit::textEdited, eltern, [&feld](const QString& t) {
        feld.text = t.toStdString();
        feld.geaendert = true;
    });
    return e;
}

} // namespace

TBeschriftungEGFrm::TBeschriftungEGFrm(QWidget* eltern) : QDialog(eltern, Qt::Tool)
{
    setObjectName("TBeschriftungEGFrm");
    auto* layout = new QVBoxLayout(this);
    // A caption in the program's language, set again on every switch.
    auto beschriftet = [this](auto* w, const char* de, const char* en) {
        // The closure keeps a plain pointer to the widget, which must live as long as texte_;
        // children of the dialog do.
        texte_.push_back([w, de, en] { w->setText(T(de, en)); });
        return w;
    };

    auto* gruppe = new QGroupBox(this);
    texte_.push_back([gruppe] { gruppe->setTitle(T(" Koordinaten x / y ", " Coordinates x / y ")); });
    auto* punkte = new QGridLayout(gruppe);
    // Names and grid rows count from 1, the arrays from 0: k = 6 ties EditX6 to f_.x[5].
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        editX_[i] = Feld(this, "EditX" + std::to_string(k), f_.x[i]);
        editY_[i] = Feld(this, "EditY" + std::to_string(k), f_.y[i]);
        punkte->addWidget(new QLabel(QString::number(k), gruppe), k, 0);
        punkte->addWidget(editX_[i], k, 1);
        punkte->addWidget(editY_[i], k, 2);
    }
    layout->addWidget(gruppe);

    auto* felder = new QGridLayout;
    EditText = Feld(this, "EditText", f_.text);
    EditLinienbreite = Feld(this, "EditLinienbreite", f_.linienbreite);
    EditTextgroesse = Feld(this, "EditTextgroesse", f_.textgroesse);
    int zeile = 0;
    for (auto [e, text, textEn] : {std::tuple{EditText, "Text =", "Text ="},
                                   std::tuple{EditLinienbreite, "Linienbreite =", "Line width ="},
                                   std::tuple{EditTextgroesse, "Textgröße =", "Text size ="}}) {
        felder->addWidget(beschriftet(new QLabel(this), text, textEn), zeile, 0);
        felder->addWidget(e, zeile++, 1);
    }
    // Continues the row counter of the loop above, so the colours take rows 3 to 5. The click
    // handler outlives this constructor and therefore copies the pointer p; feld refers to a
    // member of f_, not to a local.
    auto panel = [&](QPushButton*& p, const char* name, const char* text, const char* textEn, TFarbFeld& feld) {
        p = new QPushButton(this);
        p->setObjectName(name);
        p->setFixedSize(40, 18);
        connect(p, &QPushButton::clicked, this, [this, p, &feld] { FarbKlick(p, feld); });
        felder->addWidget(beschriftet(new QLabel(this), text, textEn), zeile, 0);
        felder->addWidget(p, zeile++, 1);
    };
    panel(PanelFarbe1, "PanelFarbe1", "Linienfarbe", "Line colour", f_.linienfarbe);
    panel(PanelFarbe2, "PanelFarbe2", "Farbe Füllung", "Fill colour", f_.fuellfarbe);
    panel(PanelFarbe3, "PanelFarbe3", "Textfarbe", "Text colour", f_.textfarbe);
    layout->addLayout(felder);

    LabelAnzahlBS = new QLabel(this);
    LabelAnzahlBS->setObjectName("LabelAnzahlBS");
    layout->addWidget(LabelAnzahlBS);
    auto* knoepfe = new QHBoxLayout;
    BtnOK = new QPushButton("OK", this);
    BtnOK->setObjectName("BtnOK");
    BtnAbbrechen = beschriftet(new QPushButton(this), "Abbrechen", "Cancel");
    BtnAbbrechen->setObjectName("BtnAbbrechen");
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    knoepfe->addWidget(BtnOK);
    knoepfe->addWidget(BtnAbbrechen);
    layout->addLayout(knoepfe);

    // A cancelled colour dialog returns an invalid QColor, which becomes nullopt and leaves the
    // field untouched.
    Farbwahl = [this](platform::Farbe alt) -> std::optional<platform::Farbe> {
        const QColor c = QColorDialog::getColor(platform::ZuQColor(alt), this);
        if (!c.isValid()) return std::nullopt;
        return platform::VonQColor(c);
    };
    // The captions created above are still empty; they must be set before adjustSize measures the
    // dialog.
    WechselSprache();
    adjustSize();
}

void TBeschriftungEGFrm::WechselSprache()
{
    setWindowTitle(T("Mini-CAD - Eigenschaften", "Mini-CAD - Properties"));
    for (const auto& setze : texte_) setze();
}

void TBeschriftungEGFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and must not move the dialog. A corner at (100, 80) gives the position (105, 85).
    if (!e->spontaneous() && GraphEingabe) platform::PlatziereFenster(*this, Arbeitsecke(*GraphEingabe) + QPoint(5, 5));
    FormShow();
}

void TBeschriftungEGFrm::FormShow()
{
    // Replaces the change marks together with the values, so entries left from a cancelled session
    // are dropped.
    f_ = ZeigeBeschriftungEigenschaften();
    Zeige();
}

void TBeschriftungEGFrm::Zeige()
{
    for (int k = 1; k <= 6; ++k) {
        EditX(k)->setText(Q(f_.x[static_cast<std::size_t>(k - 1)].text));
        EditY(k)->setText(Q(f_.y[static_cast<std::size_t>(k - 1)].text));
    }
    EditText->setText(Q(f_.text.text));
    EditLinienbreite->setText(Q(f_.linienbreite.text));
    EditTextgroesse->setText(Q(f_.textgroesse.text));
    Faerbe(PanelFarbe1, f_.linienfarbe.farbe);
    Faerbe(PanelFarbe2, f_.fuellfarbe.farbe);
    Faerbe(PanelFarbe3, f_.textfarbe.farbe);
    LabelAnzahlBS->setText(Q(AnzahlText(f_.anzahl)));
}

void TBeschriftungEGFrm::FarbKlick(QPushButton* panel, TFarbFeld& feld)
{
    // An empty Farbwahl counts as a cancelled choice.
    const std::optional<platform::Farbe> neu = Farbwahl ? Farbwahl(feld.farbe) : std::nullopt;
    if (!neu) return;
    // Marks the field even if the chosen colour equals the old one.
    feld = {*neu, true};
    Faerbe(panel, feld.farbe);
}

void TBeschriftungEGFrm::BtnOKClick()
{
    // A failed check leaves the dialog open with the entries kept in f_; nothing is written before
    // it passes.
    if (!KoordinatenzeilenPruefen(*this, editX_, editY_)) return;
    try {
        SchreibeBeschriftungEigenschaften(f_);
    } catch (const KonvertierungsFehler& e) {
        // The dialog stays open; nothing has changed.
        platform::MessageDlg(e.what(), platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    // Reached only when writing has not thrown.
    accept();
}

TBeschriftungEGFrm& BeschriftungEGFrm()
{
    // Created on first use, without a parent; the unique_ptr is the owner.
    if (!instanzBeschriftungEGFrm) instanzBeschriftungEGFrm = std::make_unique<TBeschriftungEGFrm>();
    return *instanzBeschriftungEGFrm;
}

// References obtained earlier dangle after this; the next access builds a new dialog. Without an
// instance it does nothing.
void EntferneBeschriftungEGFrm() { instanzBeschriftungEGFrm.reset(); }

} // namespace rahmex
