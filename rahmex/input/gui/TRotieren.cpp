/*
 * Handles rotation about a centre by an angle, either at once from typed numbers or with the
 * mouse. The entries live as text in the shared record RotierenEingabe: showEvent fills the
 * controls from it and Lies writes them back, so they outlast the closing of the window. OK and
 * the mouse button have the number fields checked, then call Lies, and only then go on to
 * RotierenOK or the mouse mode. Cancel calls Lies too but switches copying off.
 */
#include "rahmex/input/gui/Transformfenster.h"
#include "rahmex/input/gui/TransformfensterHilfen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/qt/Fensterplatz.h"
#include "rahmex/input/Transformdialoge.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Messen.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/GraphEingabe.h"

namespace rahmex {

using namespace transformfenster;

// --- Rotate -----------------------------------------------------------------------------------

TRotieren::TRotieren(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Rotieren");
    setModal(true);
    PktX = Feld(this, "PktX", 20);
    PktY = Feld(this, "PktY", 20);
    Winkel = Feld(this, "Winkel", 20);
    AnzKopien = Feld(this, "AnzKopien", 10);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setRange(0, 359);
    Label5 = new QLabel(this);
    UpDown2 = Zaehler(this, "UpDown2", AnzKopien);
    CheckKopieren = new QCheckBox(this);
    CheckKopieren->setObjectName("CheckKopieren");
    CheckRotiereFedern = new QCheckBox(this);
    CheckRotiereFedern->setObjectName("CheckRotiereFedern");
    BtnOK = Knopf(this, "BtnOK", "OK");
    BtnOK->setDefault(true);
    BtnEsc = Knopf(this, "BtnEsc", "Abbrechen");
    BtnRotieren = Knopf(this, "BtnRotieren", "Rotieren mit Maus");
    mitte_ = new QLabel(this);
    winkel_ = new QLabel(this);

    auto* g = new QGridLayout;
    g->addWidget(mitte_, 0, 0, 1, 4);
    g->addWidget(new QLabel("x =", this), 1, 0);
    g->addWidget(PktX, 1, 1);
    g->addWidget(new QLabel("y =", this), 1, 2);
    g->addWidget(PktY, 1, 3);
    g->addWidget(winkel_, 2, 0, 1, 2);
    g->addWidget(Winkel, 2, 2);
    g->addWidget(UpDown1, 2, 3);
    g->addWidget(CheckKopieren, 3, 0, 1, 2);
    g->addWidget(Label5, 4, 0, 1, 2);
    g->addWidget(AnzKopien, 4, 2);
    g->addWidget(UpDown2, 4, 3);
    g->addWidget(CheckRotiereFedern, 5, 0, 1, 4);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(Knopfzeile(BtnOK, BtnEsc, BtnRotieren));

    // One-way link: a step of the spin box overwrites the field, while text typed into the field
    // does not move the spin box.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int w) { Winkel->setText(QString::number(w)); });
    connect(CheckKopieren, &QCheckBox::clicked, this, &TRotieren::CheckKopierenClick);
    connect(CheckRotiereFedern, &QCheckBox::clicked, this, &TRotieren::CheckKopierenClick);
    connect(BtnOK, &QPushButton::clicked, this, &TRotieren::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, &TRotieren::BtnEscClick);
    connect(BtnRotieren, &QPushButton::clicked, this, &TRotieren::BtnRotierenClick);
    // An empty field keeps its meaning; letters are refused. The number of copies has its own message.
    MarkiereAlleZahlfelder(*this, true, {AnzKopien});
    WechselSprache();
}

void TRotieren::WechselSprache()
{
    setWindowTitle(T("Punkt(e) rotieren", "Rotate"));
    mitte_->setText(T("Mittelpunkt ( x / y ) der Rotation", "Centre ( x / y ) of rotation"));
    winkel_->setText(T("Drehwinkel in Grad", "Angle in [ ° ]"));
    Label5->setText(T("Anzahl der Kopien", "No. of copies"));
    CheckRotiereFedern->setText(T("Ausrichtung der elast. Bettung und der Federn mit verändern",
                                  "Change orientation of elastic bedding"));
    CheckKopieren->setText(T("Kopieren", "Copy"));
    BtnEsc->setText(T("Abbrechen", "Cancel"));
    BtnRotieren->setText(T("Rotieren mit Maus", "Rotate with mouse"));
}

void TRotieren::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for instance when a minimised window
    // returns. Loading the record then would wipe out what the user has typed since.
    if (e->spontaneous()) return;
    const TRotierenEingabe& z = RotierenEingabe;
    PktX->setText(Q(z.PktX));
    PktY->setText(Q(z.PktY));
    Winkel->setText(Q(z.Winkel));
    AnzKopien->setText(Q(z.AnzKopien));
    CheckKopieren->setChecked(z.Kopieren);
    CheckRotiereFedern->setChecked(z.RotiereFedern);
    // setChecked emits no clicked signal, so CheckKopierenClick does not run here and the
    // visibility has to be set directly.
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, AnzKopien, UpDown2}) w->setVisible(z.Kopieren);
    // Both calls leave the fields alone: an angle of 400 stays in the field while the spin box
    // shows 359.
    Stelle(UpDown1, z.Winkel);
    Stelle(UpDown2, z.AnzKopien);
    Platziere(*this);
    PktY->setFocus();
}

void TRotieren::CheckKopierenClick()
{
    const bool an = CheckKopieren->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, AnzKopien, UpDown2}) w->setVisible(an);
    if (an) AnzKopien->setFocus();
}

// Copies the controls as they are, without check or conversion, which is why Cancel can use it
// with half-typed numbers.
void TRotieren::Lies()
{
    TRotierenEingabe& z = RotierenEingabe;
    z.PktX = S(PktX);
    z.PktY = S(PktY);
    z.Winkel = S(Winkel);
    z.AnzKopien = S(AnzKopien);
    z.Kopieren = CheckKopieren->isChecked();
    z.RotiereFedern = CheckRotiereFedern->isChecked();
}

void TRotieren::BtnOKClick()
{
    // Checked before Lies, so a refused entry leaves the record as it was.
    if (!ZahlfelderPruefen(*this)) return;
    Lies();
    // On false the dialog stays open for a correction; the record already holds the entries.
    if (!RotierenOK()) return;
    accept();
    Waehlen();
}

// Keeps the entries although the user cancels: the next show reads them from the record again.
void TRotieren::BtnEscClick()
{
    Lies();
    reject();
    // Has to come after Lies, which would set the flag from the check box again.
    RotierenEingabe.Kopieren = false;
    Bearbeitungsmodus = Modus::Auswahl;
    Waehlen();
}

void TRotieren::BtnRotierenClick()
{
    if (!ZahlfelderPruefen(*this)) return;
    Lies();
    Bearbeitungsmodus = Modus::Rotieren;
    Cursor(25);
    accept();
    // The count is converted after accept, so a message about a bad count comes when the dialog
    // has already closed. The tool then goes on with one copy.
    AnzahlKopien = MausKopien(RotierenEingabe.AnzKopien, RotierenEingabe.Kopieren);
}

} // namespace rahmex
