/*
 * Lets the user edit the project title in a modal dialog and shows figures about the section
 * beside it. The constructor builds the controls once and WechselSprache gives them their
 * captions. Values are fetched from SystemInfoZeigen at every show, and only OK hands the title
 * back through SystemInfoUebernehmen. Cancelling drops the edit, since the next show loads the
 * stored title again.
 */
#include "sektra2/editor/gui/TFrmTitel.h"

#include "sektra2/editor/Sektra2SystemInfo.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


namespace sektra2 {

TFrmTitel::TFrmTitel(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("FrmTitel");
    resize(362, 289);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    layout->addWidget(Label1);
    EditTitel = new QLineEdit(this);
    EditTitel->setObjectName("EditTitel");
    // The limit also applies to setText, so a longer stored title is cut when shown, and OK then
    // passes on the cut text.
    EditTitel->setMaxLength(TitelLaenge);
    layout->addWidget(EditTitel);

    datei_ = new QGroupBox(this);
    datei_->setObjectName("GroupBox2");
    auto* d = new QGridLayout(datei_);
    Label10 = new QLabel(datei_);
    Label10->setObjectName("Label10");
    Label13 = new QLabel(datei_);
    Label13->setObjectName("Label13");
    Label12 = new QLabel(datei_);
    Label12->setObjectName("Label12");
    // Lets a long folder text break into further lines instead of widening the dialog.
    Label12->setWordWrap(true);
    Label11 = new QLabel(datei_);
    Label11->setObjectName("Label11");
    d->addWidget(Label10, 0, 0, 1, 2);
    d->addWidget(Label13, 1, 0);
    d->addWidget(Label12, 1, 1);
    d->addWidget(Label11, 2, 0, 1, 2);
    layout->addWidget(datei_);

    anzahl_ = new QGroupBox(this);
    anzahl_->setObjectName("GroupBox1");
    auto* a = new QGridLayout(anzahl_);
    for (int i = 0; i < 4; ++i) {
        Zeile[i] = new QLabel(anzahl_);
        // Row i holds a caption and its number; i = 0 makes Label2 and Label6, i = 3 makes Label5
        // and Label9.
        Zeile[i]->setObjectName(QString("Label%1").arg(i + 2));
        Anzahl[i] = new QLabel(anzahl_);
        Anzahl[i]->setObjectName(QString("Label%1").arg(i + 6));
        Anzahl[i]->setAlignment(Qt::AlignCenter);
        Anzahl[i]->setFixedWidth(41);
        a->addWidget(Zeile[i], i, 0);
        a->addWidget(Anzahl[i], i, 1);
    }
    layout->addWidget(anzahl_);

    auto* knoepfe = new QHBoxLayout;
    BtnOK = new QPushButton("OK", this);
    BtnOK->setObjectName("BtnOK");
    // Enter in the title field therefore acts as OK.
    BtnOK->setDefault(true);
    BtnEsc = new QPushButton(this);
    BtnEsc->setObjectName("BtnEsc");
    knoepfe->addStretch();
    knoepfe->addWidget(BtnOK);
    knoepfe->addWidget(BtnEsc);
    layout->addLayout(knoepfe);
    connect(BtnOK, &QPushButton::clicked, this, &TFrmTitel::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, &TFrmTitel::BtnEscClick);
    // Must stay last, because it writes to labels, boxes and buttons that have to exist by then.
    WechselSprache();
}

void TFrmTitel::showEvent(QShowEvent* e)
{
    PlatziereAmEditor(*this);
    const SystemInfoAnzeige a = SystemInfoZeigen();
    EditTitel->setText(Q(a.Titel));
    // The order has to match the captions that WechselSprache gives Zeile[0] to Zeile[3],
    // otherwise the numbers stand beside the wrong words.
    const int werte[4] = {a.Polygone, a.Materialien, a.Punkte, a.Bewehrungsgruppen};
    for (int i = 0; i < 4; ++i) Anzahl[i]->setText(QString::number(werte[i]));
    Label10->setText(Q(a.Datei));
    Label12->setText(Q(a.Pfad));
    Label11->setText(Q(a.Status));
    QDialog::showEvent(e);
}

void TFrmTitel::BtnOKClick()
{
    // The title is handed over before accept ends exec, so the caller already finds it stored when
    // exec returns.
    SystemInfoUebernehmen(EditTitel->text().toStdString());
    accept();
}

void TFrmTitel::BtnEscClick() { reject(); }

// Changes captions only, so it can also run while the dialog is open without touching the typed
// title or the values shown.
void TFrmTitel::WechselSprache()
{
    setWindowTitle(Q(SprachText("Systeminfo", "System Information")));
    Label1->setText(Q(SprachText("Bezeichnung des Projektes (max. 65 Zeichen)", "Name of project (max. 65 characters)")));
    datei_->setTitle(Q(SprachText(" Datei ", " File ")));
    Label13->setText(Q(SprachText("Pfad :", "Directory")));
    anzahl_->setTitle(Q(SprachText(" Anzahl der Elemente ", " Number of elements ")));
    Zeile[0]->setText(Q(SprachText("Querschnitte  . . . . . . . .", "Polygons . . . . . . . . . .")));
    Zeile[1]->setText(Q(SprachText("Materialien . . . . . . . . . .", "Materials . . . . . . . . . .")));
    Zeile[2]->setText(Q(SprachText("Punkte . . . . . . . . . . . . .", "Points . . . . . . . . . . . . .")));
    Zeile[3]->setText(Q(SprachText("Bewehrungsgruppen  . . ", "Reinforcement groups . .")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
}

} // namespace sektra2
