/*
 * Builds a dialog that shows the section values and stiffnesses of the edited section for a chosen
 * kind, unit and reference material. The constructor creates the widgets and connects the three
 * choices to BerechneWerte, which reads them, has the values calculated, and writes the resulting
 * strings into the labels and into Kopiertext. Showing the dialog refills the material list with
 * fuellen_ set, so no calculation runs on a half-filled list, and then calculates once. The copy
 * button only passes on the text that the last successful calculation left behind.
 */
#include "sektra2/analyses/gui/TQuerschnitt.h"

#include "platform/core/Dialoge.h"
#include "sektra2/analyses/Querschnittswerte.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>


namespace sektra2 {

namespace {

// A label that checks its radio button when clicked.
class KlickLabel : public QLabel {
public:
    // One line: wrapped, the grid would give it one line's height and cut it.
    KlickLabel(QRadioButton* ziel, QWidget* eltern) : QLabel(eltern), ziel_(ziel) {}

protected:
    // Uses click() and not setChecked(), because only a click makes the button group emit
    // idClicked and so start BerechneWerte.
    void mousePressEvent(QMouseEvent*) override { ziel_->click(); }

private:
    // Not owned: the button and this label are both children of the same group box, which deletes
    // them.
    QRadioButton* ziel_;
};
} // namespace

// Texts that depend on the language stay empty while the widgets are built. WechselSprache fills
// them at the end, when every label it touches exists.
TQuerschnitt::TQuerschnitt(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Querschnitt");
    auto* layout = new QVBoxLayout(this);
    gruppe1_ = new QGroupBox(this);
    gruppe1_->setObjectName("GroupBox1");
    auto* g1 = new QGridLayout(gruppe1_);
    label15_ = new QLabel(gruppe1_);
    label12_ = new QLabel(gruppe1_);
    auto* arten = new QButtonGroup(this);
    const char* labelNamen[4] = {"Label9", "Label10", "Label11", "Label13"};
    // Counted apart from i because the two headings take rows of their own. label15_ lands in row
    // 0 and kinds 0 and 1 in rows 1 and 2, then label12_ takes row 3 and kinds 2 and 3 follow in
    // rows 4 and 5.
    int zeile = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == 0) g1->addWidget(label15_, zeile++, 0, 1, 2);
        if (i == 2) g1->addWidget(label12_, zeile++, 0, 1, 2);
        ArtQueWerte[i] = new QRadioButton(gruppe1_);
        ArtQueWerte[i]->setObjectName(QString("ArtQueWerte%1").arg(i + 1));
        // The id equals the array index, 0 to 3, whereas Art() counts from 1.
        arten->addButton(ArtQueWerte[i], i);
        ArtLabel[i] = new KlickLabel(ArtQueWerte[i], gruppe1_);
        ArtLabel[i]->setObjectName(labelNamen[i]);
        g1->addWidget(ArtQueWerte[i], zeile, 0);
        // The row advances only here, after the button has been placed, so that button and label
        // share a row.
        g1->addWidget(ArtLabel[i], zeile++, 1);
    }
    layout->addWidget(gruppe1_);

    auto* mitte = new QHBoxLayout;
    einheiten_ = new QGroupBox(this);
    einheiten_->setObjectName("Einheit");
    auto* e = new QVBoxLayout(einheiten_);
    auto* einheitGruppe = new QButtonGroup(this);
    const char* einheitTexte[4] = {"[ m ]", "[ dm ]", "[ cm ]", "[ mm ]"};
    for (int i = 0; i < 4; ++i) {
        Einheit[i] = new QRadioButton(einheitTexte[i], einheiten_);
        Einheit[i]->setObjectName(QString("Einheit%1").arg(i));
        einheitGruppe->addButton(Einheit[i], i);
        e->addWidget(Einheit[i]);
    }
    // Centimetres are the default. showEvent resets the kind and the material but not the unit, so
    // a unit chosen by the user survives closing and reopening the same dialog object.
    Einheit[2]->setChecked(true);
    mitte->addWidget(einheiten_);
    auto* matSeite = new QVBoxLayout;
    label8_ = new QLabel(this);
    label8_->setWordWrap(true);
    MatAuswahl = new QComboBox(this);
    MatAuswahl->setObjectName("MatAuswahl");
    LabelMat = new QLabel(this);
    LabelMat->setObjectName("LabelMat");
    LabelMat->setStyleSheet("color: red");
    matSeite->addWidget(label8_);
    matSeite->addWidget(MatAuswahl);
    matSeite->addWidget(LabelMat);
    mitte->addLayout(matSeite, 1);
    layout->addLayout(mitte);

    gruppe2_ = new QGroupBox(this);
    gruppe2_->setObjectName("GroupBox2");
    auto* g2 = new QGridLayout(gruppe2_);
    // Creates a label with an object name but no text. The text comes later, from WechselSprache
    // for captions and from BerechneWerte for values.
    auto neu = [this](const char* name, QWidget* eltern) {
        auto* l = new QLabel(eltern);
        l->setObjectName(name);
        return l;
    };
    Label3 = neu("Label3", gruppe2_);
    Label4 = neu("Label4", gruppe2_);
    Label1 = neu("Label1", gruppe2_);
    Label2 = neu("Label2", gruppe2_);
    LabIyy = neu("LabIyy", gruppe2_);
    LabIzz = neu("LabIzz", gruppe2_);
    LabIyz = neu("LabIyz", gruppe2_);
    Label14 = neu("Label14", gruppe2_);
    LabAlpha = neu("LabAlpha", gruppe2_);
    LabI1 = neu("LabI1", gruppe2_);
    LabI2 = neu("LabI2", gruppe2_);
    g2->addWidget(Label3, 0, 0);
    g2->addWidget(Label4, 0, 1);
    g2->addWidget(Label1, 1, 0);
    g2->addWidget(Label2, 1, 1);
    g2->addWidget(LabIyy, 2, 0);
    g2->addWidget(LabIzz, 2, 1);
    g2->addWidget(LabIyz, 3, 0);
    g2->addWidget(Label14, 4, 0);
    g2->addWidget(LabAlpha, 4, 1);
    g2->addWidget(LabI1, 5, 0);
    g2->addWidget(LabI2, 5, 1);
    layout->addWidget(gruppe2_);

    gruppe3_ = new QGroupBox(this);
    gruppe3_->setObjectName("GroupBox3");
    auto* g3 = new QGridLayout(gruppe3_);
    const char* steifNamen[6] = {"Label16", "Label17", "Label18", "Label19", "Label21", "Label22"};
    for (int i = 0; i < 6; ++i) Steifigkeit[i] = neu(steifNamen[i], gruppe3_);
    label20_ = neu("Label20", gruppe3_);
    // Entries 0 to 3 fill the left column. Entries 4 and 5 go to the right column below label20_,
    // the heading for the principal axes. BerechneWerte relies on this order of the array.
    for (int i = 0; i < 4; ++i) g3->addWidget(Steifigkeit[i], i, 0);
    g3->addWidget(label20_, 0, 1);
    g3->addWidget(Steifigkeit[4], 1, 1);
    g3->addWidget(Steifigkeit[5], 2, 1);
    layout->addWidget(gruppe3_);

    auto* knoepfe = new QHBoxLayout;
    BtnCopy = new QToolButton(this);
    BtnCopy->setObjectName("BtnCopy");
    BtnCopy->setText("Copy");
    BtnOK = new QPushButton("OK", this);
    BtnOK->setObjectName("BtnOK");
    BtnOK->setDefault(true);
    knoepfe->addWidget(BtnCopy);
    knoepfe->addStretch();
    knoepfe->addWidget(BtnOK);
    layout->addLayout(knoepfe);

    // idClicked reports clicks but not setChecked(), so showEvent can preselect a kind without
    // starting a calculation.
    connect(arten, &QButtonGroup::idClicked, this, [this](int) { BerechneWerte(); });
    connect(einheitGruppe, &QButtonGroup::idClicked, this, [this](int) { BerechneWerte(); });
    // Unlike the button groups, this signal also fires when code changes the index, which is why
    // fuellen_ is needed while the list is rebuilt.
    connect(MatAuswahl, &QComboBox::currentIndexChanged, this, [this](int) { BerechneWerte(); });
    connect(BtnCopy, &QToolButton::clicked, this, &TQuerschnitt::BtnCopyClick);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    WechselSprache();
}

// Turns the checked button into a kind from 1 to 4, so the third button, index 2, gives 3. With
// none checked, as before the first showing, it falls back to 1.
int TQuerschnitt::Art() const
{
    for (int i = 0; i < 4; ++i)
        if (ArtQueWerte[i]->isChecked()) return i + 1;
    return 1;
}

void TQuerschnitt::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Leaving here keeps the user's position, kind and material.
    if (e->spontaneous()) return;
    PlatziereAmEditor(*this);
    // clear() and the first addItem() both move the current index and would each trigger
    // BerechneWerte through the signal.
    fuellen_ = true;
    MatAuswahl->clear();
    // The list is rebuilt at each showing because the materials may have changed in between.
    // BerechneWerte passes on the bare combo box index, so the entries must stay in the order of
    // BaustoffListe, without sorting or filtering.
    for (const auto& m : BaustoffListe) MatAuswahl->addItem(Q(m->Name));
    if (MatAuswahl->count() > 0) MatAuswahl->setCurrentIndex(0);
    ArtQueWerte[0]->setChecked(true);
    fuellen_ = false;
    // Must follow the reset of fuellen_, since the call would otherwise return at once. It makes
    // up for the signals ignored during filling.
    BerechneWerte();
}

void TQuerschnitt::BerechneWerte()
{
    if (fuellen_) return;
    // Matches the default set in the constructor and applies if no unit button is checked.
    int einheit = 2;
    for (int i = 0; i < 4; ++i)
        if (Einheit[i]->isChecked()) einheit = i;
    Querschnittswerte w;
    // The braces pass kind, unit and material index in that order; with no materials the index is
    // -1. On failure the method leaves before touching any label, so the display and Kopiertext
    // both keep the values of the last success.
    if (!BerechneQuerschnittswerte({Art(), einheit, MatAuswahl->currentIndex()}, w)) return;
    LabelMat->setText(Q(w.LabelMat));
    Label4->setText(Q(w.Flaeche));
    Label2->setText(Q(w.Schwerpunkt));
    LabIyy->setText(Q(w.LabIyy));
    LabIzz->setText(Q(w.LabIzz));
    LabIyz->setText(Q(w.LabIyz));
    // The sign is added for the display only. QuerschnittswerteText below receives w without it.
    LabAlpha->setText(QString::fromUtf8("α ") + Q(w.LabAlpha));
    LabI1->setText(Q(w.LabI1));
    LabI2->setText(Q(w.LabI2));
    // The order must match Steifigkeit: four values for the left column, then the two for the
    // principal axes. The pointers refer to the local w and are used up in the next line.
    const std::string* s[6] = {&w.EA, &w.EIyy, &w.EIzz, &w.EIyz, &w.EI1, &w.EI2};
    for (int i = 0; i < 6; ++i) Steifigkeit[i]->setText(Q(*s[i]));
    // Renewed with every successful calculation, whether or not the user copies, so that the
    // clipboard text always belongs to the values on display.
    Kopiertext = Q(QuerschnittswerteText(Art(), w));
}

void TQuerschnitt::BtnCopyClick()
{
    // Copies first and then shows the same text in the message, so the user sees exactly what was
    // placed on the clipboard.
    QApplication::clipboard()->setText(Kopiertext);
    platform::MessageDlg(SprachText("Folgender Text wurde in die Zwischenablage kopiert:",
                                    "Following text was copied to the clipboard:") + "\r\n\r\n" + Kopiertext.toStdString(),
                         platform::MsgTyp::Information, platform::Knopf::OK);
}

// Sets captions, titles and tooltips only. Value labels and Kopiertext keep the language they were
// calculated in until BerechneWerte runs again.
void TQuerschnitt::WechselSprache()
{
    setWindowTitle(Q(SprachText("Querschnittswerte / linear-elastische Steifigkeiten", "Cross-Section Values / lin.-elast. Stiffness")));
    BtnCopy->setToolTip(Q(SprachText("Kopiert die Querschnittswerte in die Zwischenablage", "Copy the cross-section-values to clipboard")));
    gruppe2_->setTitle(Q(SprachText(" Querschnittswerte ", " Cross-section values ")));
    LabIyy->setToolTip(Q(SprachText("Flächenträgheitsmoment um die y-Achse", "Moment of inertia for the y-axis")));
    LabIzz->setToolTip(Q(SprachText("Flächenträgheitsmoment um die z-Achse", "Moment of inertia for the z-axis")));
    LabIyz->setToolTip(Q(SprachText("Deviationsmoment", "Moment of deviation")));
    LabAlpha->setToolTip(Q(SprachText("Winkel zwischen Hauptachsensystem und Koordinatensystem",
                                      "Angle between the principal axis and the coordinate system")));
    Label1->setText(Q(SprachText("Schwerpunkt    Y / Z =", "Centre of gravity Y / Z =")));
    Label3->setText(Q(SprachText("Querschnittsfläche  A =", "Cross-section area A =")));
    // A general sentence that stands only until the next successful calculation, which overwrites
    // this label with its own text.
    LabelMat->setText(Q(SprachText("Querschnittswerte bezogen auf den E-Modul des Materials",
                                   "Cross-section values related to the elastic modulus of material")));
    Label14->setText(Q(SprachText("Transformation ins Hauptachsensystem", "Transformation to principle axis system")));
    label8_->setText(Q(SprachText("Alle Querschnittswerte sollen bei der Berechnung auf den Tangenten-E-Modul  folgenden Baustoffs bezogen werden:",
                                  "In the calculation, all cross-section values should be related to the tangent E-modulus of the following material:")));
    einheiten_->setTitle(Q(SprachText(" Einheiten ", " Units ")));
    gruppe1_->setTitle(Q(SprachText(" Art der Querschnittswerte ", " Type of cross-section-values ")));
    ArtLabel[0]->setText(Q(SprachText("Flächen der Polygone ohne Berücksichtigung des E-Moduls", "Area of polygons without considering the E-modulus")));
    ArtLabel[1]->setText(Q(SprachText("Flächen der Polygone mit Berücksichtigung des E-Moduls", "Area of polygons with considering the E-modulus")));
    ArtLabel[2]->setText(Q(SprachText("mit der Bruttofläche der Polygone (Aussparungen für die Bewehrung werden nicht berücksichtigt)",
                                      "with gross area of the polygons (recesses for the reinforcement are not taken into account)")));
    label12_->setText(Q(SprachText("Ideelle Querschnittswerte:", "Ideal cross-section values")));
    ArtLabel[3]->setText(Q(SprachText("mit der Nettofläche der Polygone (Aussparungen für die Bewehrung werden berücksichtigt)",
                                      "with net area of the polygons (recesses for the reinforcement are taken into account)")));
    label15_->setText(Q(SprachText("Geometrische Querschnittswerte:", "Geometric values")));
    gruppe3_->setTitle(Q(SprachText(" Steifigkeitswerte ", " Stiffness ")));
    label20_->setText(Q(SprachText("Werte im Hauptachsensystem", "Values for principle axis system")));
}

} // namespace sektra2
