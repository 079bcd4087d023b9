/*
 * Runs the dialogs that shift, rotate and mirror the selected points, with typed values or with
 * the mouse. OK checks the number fields, stores the input in a global and calls the
 * transformation; if that fails, the dialog stays open. The mouse button stores the same input
 * without applying it, switches Werkzeug and the cursor and hides the dialog, so the values wait
 * in the global for the mouse tool. Cancel sets SelPunkte back to SelPunkteAlt, with one exception
 * in TSchieben, and returns to the selection tool.
 */
#include "sektra2/editor/gui/Sektra2Transformdialoge.h"
#include "platform/qt/Zahlfelder.h"

#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace sektra2 {

namespace {

// Makes selection the active tool again. The hooks are optional, so each is tested before its
// call; Werkzeug is set even when neither is there.
void Ende()
{
    Werkzeug = Werkzeuge::Auswahl;
    if (MausHaken.Cursor) MausHaken.Cursor(0);
    if (MausHaken.AuswahlKnopf) MausHaken.AuswahlKnopf();
}

void Mauswerkzeug(int werkzeug, int cursor)
{
    Werkzeug = werkzeug;
    if (MausHaken.Cursor) MausHaken.Cursor(cursor);
}

} // namespace

// ---- TSchieben ----

TSchieben::TSchieben(QWidget* eltern) : TEingabeDialog("Schieben", eltern)
{
    CheckRelativ = Haken("CheckRelativ", 0, 0, 3);
    CheckRelativ->setChecked(true);
    Label1 = Text("Label1", 1, 0);
    VonY = Feld("VonY", 1, 1);
    VonZ = Feld("VonZ", 1, 2);
    Label2 = Text("Label2", 2, 0);
    NachY = Feld("NachY", 2, 1);
    NachZ = Feld("NachZ", 2, 2);
    CheckKopieren = Haken("CheckKopieren", 3, 0);
    Label3 = Text("Label3", 3, 1);
    AnzKopien = Feld("AnzKopien", 3, 2);
    AnzKopien->setText("1");
    BtnSchieben = Knopf("BtnSchieben", 4, 0);
    BtnOK = Knopf("BtnOK", 4, 1);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    BtnESC = Knopf("BtnESC", 4, 2);
    for (QLineEdit* f : {VonY, VonZ, NachY, NachZ, AnzKopien}) f->setMaxLength(10);
    connect(CheckRelativ, &QCheckBox::clicked, this, &TSchieben::CheckRelativClick);
    connect(CheckKopieren, &QCheckBox::clicked, this, &TSchieben::CheckKopierenClick);
    connect(BtnOK, &QPushButton::clicked, this, &TSchieben::BtnOKClick);
    connect(BtnESC, &QPushButton::clicked, this, &TSchieben::BtnESCClick);
    connect(BtnSchieben, &QPushButton::clicked, this, &TSchieben::BtnSchiebenClick);
    // Qt does not emit clicked for setChecked, so both handlers run here by hand to bring the
    // visible fields in line with the boxes. WechselSprache writes to the labels and buttons, so
    // it has to come after their creation.
    CheckRelativClick();
    CheckKopierenClick();
    WechselSprache();
}

void TSchieben::FormShow()
{
    VonY->setText(Q(SprachText("0,000", "0.000")));
    VonZ->setText(Q(SprachText("0,000", "0.000")));
    NachY->clear();
    NachZ->clear();
    NachY->setFocus();
}

void TSchieben::CheckRelativClick()
{
    const bool relativ = CheckRelativ->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(VonY), static_cast<QWidget*>(VonZ)})
        w->setVisible(!relativ);
    // Eingabe reads the origin fields even while they are hidden, so they go back to zero: a start
    // of 1.500 typed before would otherwise be passed on unseen.
    if (relativ) {
        VonY->setText(Q(SprachText("0,000", "0.000")));
        VonZ->setText(Q(SprachText("0,000", "0.000")));
        Label2->setText(Q(SprachText("Relativ  d y / d z", "Relative d y / d z")));
    } else {
        Label2->setText(Q(SprachText("Nach Punkt ( Y / Z )", "To point ( Y / Z )")));
    }
}

void TSchieben::CheckKopierenClick()
{
    const bool an = CheckKopieren->isChecked();
    Label3->setVisible(an);
    AnzKopien->setVisible(an);
    if (an) {
        if (AnzKopien->text().trimmed() == "0") AnzKopien->setText("1");
        AnzKopien->setFocus();
    }
}

SchiebenEingabe TSchieben::Eingabe() const
{
    // The fields are passed on as text, not parsed. AnzKopien is filled in even when Kopieren is
    // off, so the flag has to be looked at first.
    SchiebenEingabe e;
    e.Relativ = CheckRelativ->isChecked();
    e.VonY = S(VonY->text());
    e.VonZ = S(VonZ->text());
    e.NachY = S(NachY->text());
    e.NachZ = S(NachZ->text());
    e.Kopieren = CheckKopieren->isChecked();
    e.AnzKopien = S(AnzKopien->text());
    return e;
}

void TSchieben::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    SchiebenWerte = Eingabe();
    if (!SchiebeAuswahl(SchiebenWerte)) return;
    // While Werkzeug is PunkteSchieben, the dialog and the tool stay as they are after a shift.
    // Otherwise the cancel handler does the closing, so SelPunkteAlt becomes the selection after a
    // successful shift too, unless DehnungInteraktiv is set.
    if (Werkzeug != Werkzeuge::PunkteSchieben) BtnESCClick();
}

void TSchieben::BtnESCClick()
{
    hide();
    // setChecked does not emit clicked, so each box is followed by its handler; this hides the
    // origin and copy fields again for the next showing.
    CheckRelativ->setChecked(true);
    CheckRelativClick();
    CheckKopieren->setChecked(false);
    CheckKopierenClick();
    if (!DehnungInteraktiv) SelPunkte = SelPunkteAlt;
    Ende();
}

void TSchieben::BtnSchiebenClick()
{
    SchiebenWerte = Eingabe();
    // A count that LeseAnzahlKopien returns as zero or less becomes 1, so the factor below is at
    // least 1. With 3 selected points and 4 copies, 3 * 4 = 12 helper points are requested;
    // without Kopieren it is 3.
    const int n = CheckKopieren->isChecked() ? LeseAnzahlKopien(S(AnzKopien->text())) : 1;
    AnzahlKopien = n > 0 ? n : 1;
    ErzeugeHilfspunkte(static_cast<int>(SelPunkte.size()) * AnzahlKopien);
    // Widget pixels count from 0, so a negative position keeps these points off the drawing until
    // they get a new one.
    for (auto& k : PktListe2) {
        k->yPix = -10;
        k->zPix = -10;
    }
    Mauswerkzeug(Werkzeuge::Schieben, Cursor::Schieben);
    // The dialog closes without Ende and without touching SelPunkte, because the tool just set has
    // to stay active and works on the current selection.
    hide();
}

void TSchieben::WechselSprache()
{
    setWindowTitle(Q(SprachText("Punkt(e) Verschieben", "Shift Points")));
    Label1->setText(Q(SprachText("Von Punkt ( y / z )", "From Point ( y / z )")));
    Label2->setText(Q(SprachText("Relativ  d y / d z", "Relative d y / d z")));
    Label3->setText(Q(SprachText("Anzahl der Kopien", "No. of copies")));
    BtnESC->setText(Q(SprachText("Abbrechen", "Cancel")));
    CheckKopieren->setText(Q(SprachText("Kopieren", "Copy")));
    CheckRelativ->setText(Q(SprachText("Relativverschiebung", "Relative shift")));
    BtnSchieben->setText(Q(SprachText("Schieben mit der Maus", "Shift with mouse")));
}

// ---- TRotieren ----

TRotieren::TRotieren(QWidget* eltern) : TEingabeDialog("Rotieren", eltern)
{
    Label3 = Text("Label3", 0, 0);
    PktY = Feld("PktY", 0, 1);
    PktZ = Feld("PktZ", 0, 2);
    PktY->setText(Q(SprachText("0,000", "0.000")));
    PktZ->setText(Q(SprachText("0,000", "0.000")));
    Label4 = Text("Label4", 1, 0);
    Winkel = Feld("Winkel", 1, 1);
    Winkel->setText("0");
    CheckKopieren = Haken("CheckKopieren", 2, 0);
    Label5 = Text("Label5", 2, 1);
    AnzKopien = Feld("AnzKopien", 2, 2);
    AnzKopien->setText("1");
    BtnRotieren = Knopf("BtnRotieren", 3, 0);
    BtnOK = Knopf("BtnOK", 3, 1);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    BtnEsc = Knopf("BtnEsc", 3, 2);
    // One lambda serves both the click and the initial state, for which no signal comes. It
    // captures only this, so the copy that connect keeps does not depend on the constructor's
    // locals.
    auto kopieren = [this] {
        const bool an = CheckKopieren->isChecked();
        Label5->setVisible(an);
        AnzKopien->setVisible(an);
        if (an && AnzKopien->text().trimmed() == "0") AnzKopien->setText("1");
    };
    connect(CheckKopieren, &QCheckBox::clicked, this, kopieren);
    kopieren();
    connect(BtnOK, &QPushButton::clicked, this, &TRotieren::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, &TRotieren::BtnEscClick);
    connect(BtnRotieren, &QPushButton::clicked, this, &TRotieren::BtnRotierenClick);
    WechselSprache();
}

void TRotieren::FormShow() { PktY->setFocus(); }

RotierenEingabe TRotieren::Eingabe() const
{
    // The values are matched by position, so their order has to follow the members of
    // RotierenEingabe.
    return {S(PktY->text()), S(PktZ->text()), S(Winkel->text()), CheckKopieren->isChecked(), S(AnzKopien->text())};
}

void TRotieren::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    RotierenWerte = Eingabe();
    // On success SelPunkte stays as DreheAuswahl leaves it; only the cancel handler goes back to
    // SelPunkteAlt.
    if (!DreheAuswahl(RotierenWerte)) return;
    hide();
    CheckKopieren->setChecked(false);
    Ende();
}

void TRotieren::BtnEscClick()
{
    hide();
    CheckKopieren->setChecked(false);
    SelPunkte = SelPunkteAlt;
    Ende();
}

void TRotieren::BtnRotierenClick()
{
    RotierenWerte = Eingabe();
    Mauswerkzeug(Werkzeuge::Drehen, Cursor::RotMitt);
    hide();
}

void TRotieren::WechselSprache()
{
    setWindowTitle(Q(SprachText("Punkt(e) rotieren", "Rotate Points")));
    Label3->setText(Q(SprachText("Mittelpunkt ( y / z ) der Rotation", "Centre ( y / z ) of rotation")));
    Label4->setText(Q(SprachText("Drehwinkel in Grad", "Rotation-angle [ ° ]")));
    Label5->setText(Q(SprachText("Anzahl der Kopien", "Number of copies")));
    CheckKopieren->setText(Q(SprachText("Kopieren", "Copy")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
    BtnRotieren->setText(Q(SprachText("Rotieren mit Maus", "Rotate with mouse")));
}

// ---- TSpiegeln ----

TSpiegeln::TSpiegeln(QWidget* eltern) : TEingabeDialog("Spiegeln", eltern)
{
    Label2 = Text("Label2", 0, 0);
    PktY = Feld("PktY", 0, 1);
    PktZ = Feld("PktZ", 0, 2);
    PktY->setText(Q(SprachText("0,000", "0.000")));
    PktZ->setText(Q(SprachText("0,000", "0.000")));
    Label1 = Text("Label1", 1, 0);
    Y_Achse = Radio("Y_Achse", 1, 1);
    Z_Achse = Radio("Z_Achse", 1, 2);
    AchseFrei = Radio("AchseFrei", 2, 1);
    Winkel = Feld("Winkel", 2, 2);
    Winkel->setText("0");
    Winkel->setEnabled(false);
    Y_Achse->setChecked(true);
    CheckKopieren = Haken("CheckKopieren", 3, 0);
    BtnSpiegeln = Knopf("BtnSpiegeln", 4, 0);
    BtnOK = Knopf("BtnOK", 4, 1);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    BtnEsc = Knopf("BtnEsc", 4, 2);
    // The angle field alone carries the axis to Eingabe: the y axis stands for 0 and the z axis
    // for 90 degrees. It is locked for both, so the number cannot drift away from the checked
    // button.
    connect(Y_Achse, &QRadioButton::clicked, this, [this] {
        Winkel->setText("0");
        Winkel->setEnabled(false);
    });
    connect(Z_Achse, &QRadioButton::clicked, this, [this] {
        Winkel->setText("90");
        Winkel->setEnabled(false);
    });
    // The free axis takes over the number already there: after the z axis the field starts at 90.
    connect(AchseFrei, &QRadioButton::clicked, this, [this] { Winkel->setEnabled(true); });
    connect(BtnOK, &QPushButton::clicked, this, &TSpiegeln::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, &TSpiegeln::BtnEscClick);
    connect(BtnSpiegeln, &QPushButton::clicked, this, &TSpiegeln::BtnSpiegelnClick);
    WechselSprache();
}

void TSpiegeln::FormShow() { PktY->setFocus(); }

SpiegelnEingabe TSpiegeln::Eingabe() const
{
    // The radio buttons are not passed on, since the angle already tells the axis.
    return {S(PktY->text()), S(PktZ->text()), S(Winkel->text()), CheckKopieren->isChecked()};
}

void TSpiegeln::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    SpiegelnWerte = Eingabe();
    if (!SpiegleAuswahlOK(SpiegelnWerte)) return;
    hide();
    CheckKopieren->setChecked(false);
    Ende();
}

void TSpiegeln::BtnEscClick()
{
    hide();
    CheckKopieren->setChecked(false);
    SelPunkte = SelPunkteAlt;
    Ende();
}

void TSpiegeln::BtnSpiegelnClick()
{
    // Stored first, so that SpiegelnWerte is filled by the time the tool is active.
    SpiegelnWerte = Eingabe();
    Mauswerkzeug(Werkzeuge::Spiegeln, Cursor::Spiegeln);
    hide();
}

void TSpiegeln::WechselSprache()
{
    setWindowTitle(Q(SprachText("Punkt(e) spiegeln", "Flip Points")));
    Label1->setText(Q(SprachText("Spiegeln an der ", "Flip at axis")));
    Label2->setText(Q(SprachText("Spiegeln an Punkt ( y / z )", "Flip at point ( y / z )")));
    CheckKopieren->setText(Q(SprachText("Kopieren", "Copy")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
    Y_Achse->setText(Q(SprachText("y - Achse", "y - axis")));
    Z_Achse->setText(Q(SprachText("z - Achse", "z - axis")));
    AchseFrei->setText(Q(SprachText("Winkel in [ ° ]", "Angle in [ ° ]")));
    BtnSpiegeln->setText(Q(SprachText("Spiegeln mit der Maus", "Flip with mouse")));
}

} // namespace sektra2
