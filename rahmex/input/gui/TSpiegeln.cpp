/*
 * Handles the dialog for mirroring at a line through a point, where the line follows the x axis,
 * the y axis or a free angle. Radio buttons, angle field, spin box and three small pictures have
 * to agree: showEvent sets them from the shared record SpiegelnEingabe, and Achse sets them after
 * a click. Lies writes the controls back before OK calls SpiegelnOK, before the mouse mode starts
 * and on Cancel.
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

// --- Mirror -----------------------------------------------------------------------------------

TSpiegeln::TSpiegeln(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Spiegeln");
    setModal(true);
    PktX = Feld(this, "PktX", 10);
    PktY = Feld(this, "PktY", 10);
    Winkel = Feld(this, "Winkel", 20);
    WinkelStrg = new QSpinBox(this);
    WinkelStrg->setObjectName("WinkelStrg");
    WinkelStrg->setRange(0, 90);
    // The member names differ from the labels: Y_Achse stands for the x axis (Spiegelachse::X) and
    // Z_Achse for the y axis (Spiegelachse::Y). All three buttons share the dialog as parent, so
    // Qt lets only one be on.
    Y_Achse = new QRadioButton(this);
    Y_Achse->setObjectName("Y_Achse");
    Z_Achse = new QRadioButton(this);
    Z_Achse->setObjectName("Z_Achse");
    AchseFrei = new QRadioButton(this);
    AchseFrei->setObjectName("AchseFrei");
    CheckKopieren = new QCheckBox(this);
    CheckKopieren->setObjectName("CheckKopieren");
    CheckRotiereFedern = new QCheckBox(this);
    CheckRotiereFedern->setObjectName("CheckRotiereFedern");
    BtnOK = Knopf(this, "BtnOK", "OK");
    BtnOK->setDefault(true);
    BtnEsc = Knopf(this, "BtnEsc", "Abbrechen");
    BtnSpiegeln = Knopf(this, "BtnSpiegeln", "Spiegeln mit der Maus");
    punkt_ = new QLabel(this);
    achse_ = new QLabel(this);
    BildY = Achsenbild(this, "BildY", 0);
    BildZ = Achsenbild(this, "BildZ", 90);
    // The 30 degrees are a fixed sample; the picture does not follow the entered angle.
    BildFR = Achsenbild(this, "BildFR", 30);

    auto* g = new QGridLayout;
    g->addWidget(punkt_, 0, 0, 1, 4);
    // All three pictures lie in the same cell, so only one may be visible at a time; showEvent and
    // Achse see to that.
    for (QLabel* b : {BildY, BildZ, BildFR}) g->addWidget(b, 3, 3, 3, 1);
    g->addWidget(new QLabel("x =", this), 1, 0);
    g->addWidget(PktX, 1, 1);
    g->addWidget(new QLabel("y =", this), 1, 2);
    g->addWidget(PktY, 1, 3);
    g->addWidget(achse_, 2, 0, 1, 4);
    g->addWidget(Y_Achse, 3, 0, 1, 2);
    g->addWidget(Z_Achse, 4, 0, 1, 2);
    g->addWidget(AchseFrei, 5, 0);
    g->addWidget(Winkel, 5, 1);
    g->addWidget(WinkelStrg, 5, 2);
    g->addWidget(CheckKopieren, 6, 0, 1, 4);
    g->addWidget(CheckRotiereFedern, 7, 0, 1, 4);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(Knopfzeile(BtnOK, BtnEsc, BtnSpiegeln));

    // clicked is emitted for the user's clicks, not for setChecked, so loading the record in
    // showEvent does not run Achse and overwrite the angle.
    connect(Y_Achse, &QRadioButton::clicked, this, &TSpiegeln::Achse);
    connect(Z_Achse, &QRadioButton::clicked, this, &TSpiegeln::Achse);
    connect(AchseFrei, &QRadioButton::clicked, this, &TSpiegeln::Achse);
    connect(WinkelStrg, &QSpinBox::valueChanged, this, [this](int w) { Winkel->setText(QString::number(w)); });
    connect(BtnOK, &QPushButton::clicked, this, &TSpiegeln::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, &TSpiegeln::BtnEscClick);
    connect(BtnSpiegeln, &QPushButton::clicked, this, &TSpiegeln::BtnSpiegelnClick);
    MarkiereAlleZahlfelder(*this, true); // an empty field keeps its meaning; letters are refused
    WechselSprache();
}

void TSpiegeln::WechselSprache()
{
    setWindowTitle(T("Spiegeln", "Mirror"));
    punkt_->setText(T("Spiegeln an Punkt ( x / y )", "Mirror at point (x / y)"));
    achse_->setText(T("Spiegeln an der ", "Mirror at"));
    Y_Achse->setText(T("x - Achse", "x - Axis"));
    Z_Achse->setText(T("y - Achse", "y - Axis"));
    AchseFrei->setText(T("Winkel in [ ° ]", "Angle in [ ° ]"));
    CheckKopieren->setText(T("Kopieren", "Copy"));
    CheckRotiereFedern->setText(T("Ausrichtung der elast. Bettung und der Federn mit verändern",
                                  "Automatically change of direction of elastic bedding"));
    BtnEsc->setText(T("Abbrechen", "Cancel"));
    BtnSpiegeln->setText(T("Spiegeln mit der Maus", "Mirror with mouse"));
}

void TSpiegeln::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Skips shows that the window system causes, so typed entries are not replaced by the record.
    if (e->spontaneous()) return;
    const TSpiegelnEingabe& z = SpiegelnEingabe;
    PktX->setText(Q(z.PktX));
    PktY->setText(Q(z.PktY));
    Winkel->setText(Q(z.Winkel));
    (z.Achse == Spiegelachse::X ? Y_Achse : z.Achse == Spiegelachse::Y ? Z_Achse : AchseFrei)->setChecked(true);
    const bool frei = z.Achse == Spiegelachse::Frei;
    // The angle can be edited only for the free axis; for the others it is given by the choice.
    Winkel->setEnabled(frei);
    WinkelStrg->setEnabled(frei);
    BildY->setVisible(z.Achse == Spiegelachse::X);
    BildZ->setVisible(z.Achse == Spiegelachse::Y);
    BildFR->setVisible(frei);
    CheckKopieren->setChecked(z.Kopieren);
    CheckRotiereFedern->setChecked(z.RotiereFedern);
    // Follows the field without changing it: an angle of 120 stays in the field while the spin box
    // stops at its maximum of 90.
    Stelle(WinkelStrg, z.Winkel);
    Platziere(*this);
    PktX->setFocus();
}

void TSpiegeln::Achse()
{
    const bool frei = AchseFrei->isChecked();
    BildY->setVisible(Y_Achse->isChecked());
    BildZ->setVisible(Z_Achse->isChecked());
    BildFR->setVisible(frei);
    // A fixed axis writes its own angle, 0 for x and 90 for y. The free axis leaves the text, so
    // after the y axis it starts at 90.
    if (Y_Achse->isChecked()) Winkel->setText("0");
    if (Z_Achse->isChecked()) Winkel->setText("90");
    // Comes after the texts above, since it reads the field.
    Stelle(WinkelStrg, S(Winkel));
    Winkel->setEnabled(frei);
    WinkelStrg->setEnabled(frei);
}

void TSpiegeln::Lies()
{
    TSpiegelnEingabe& z = SpiegelnEingabe;
    z.PktX = S(PktX);
    z.PktY = S(PktY);
    z.Winkel = S(Winkel);
    // Free is what remains when neither fixed axis is checked.
    z.Achse = Y_Achse->isChecked() ? Spiegelachse::X : Z_Achse->isChecked() ? Spiegelachse::Y : Spiegelachse::Frei;
    z.Kopieren = CheckKopieren->isChecked();
    z.RotiereFedern = CheckRotiereFedern->isChecked();
}

void TSpiegeln::BtnOKClick()
{
    // Must come before Lies, otherwise refused text would land in the record.
    if (!ZahlfelderPruefen(*this)) return;
    Lies();
    SpiegelnOK();
    accept();
    Waehlen();
}

void TSpiegeln::BtnEscClick()
{
    Lies();
    reject();
    // Follows Lies, which would set the flag from the check box again.
    SpiegelnEingabe.Kopieren = false;
    Bearbeitungsmodus = Modus::Auswahl;
    Waehlen();
}

// Starts the mouse tool instead of mirroring at once. There is no copy count to convert here, only
// the flag in the record.
void TSpiegeln::BtnSpiegelnClick()
{
    if (!ZahlfelderPruefen(*this)) return;
    Lies();
    Bearbeitungsmodus = Modus::Spiegeln;
    Cursor(22);
    accept();
}

} // namespace rahmex
