/*
 * Dialog that gathers file, scale, offsets and a list choice for a DXF import and shows a preview.
 * The import itself lies in `v_`: the handlers copy the typed texts into it, let it work and show
 * the offsets it then holds. Handlers that change the input end with a repaint, in which `v_`
 * draws the preview. The import button runs the checks, the choice and the import in this order,
 * and a failure in the checks or the import leaves the dialog open.
 */
#include "platform/qt/DXFImportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/core/Dialoge.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtDateiDialog.h"
#include "platform/qt/QtTexte.h"

namespace platform {

DXFImportDialog::DXFImportDialog(std::unique_ptr<DXFImportVorgang> vorgang, const char* liste, QWidget* eltern)
    : QDialog(eltern), v_(std::move(vorgang))
{
    setObjectName("ImportDXF");
    setModal(true);
    resize(566, 536);
    OpenDialogDXF = std::make_unique<QtDateiDialog>(DateiDialogArt::Oeffnen, this);

    label1_ = new QLabel(this);
    EditDXFFile = new QLineEdit(this);
    EditDXFFile->setObjectName("EditDXFFile");
    EditDXFFile->setReadOnly(true);
    BtnDatei2 = new QPushButton(this);
    BtnDatei2->setObjectName("BtnDatei2");
    auto* dateiZeile = new QHBoxLayout;
    dateiZeile->addWidget(label1_);
    dateiZeile->addWidget(EditDXFFile, 1);
    dateiZeile->addWidget(BtnDatei2);

    CheckZentrieren = new QCheckBox(this);
    CheckZentrieren->setObjectName("CheckZentrieren");
    CheckZentrieren->setChecked(true);
    label3_ = new QLabel(this);
    EditX = new QLineEdit(Q(v_->EditX), this);
    EditX->setObjectName("EditX");
    EditY = new QLineEdit(Q(v_->EditY), this);
    EditY->setObjectName("EditY");
    label2_ = new QLabel(this);
    EditScale = new QLineEdit(Q(v_->EditScale), this);
    EditScale->setObjectName("EditScale");
    label4_ = new QLabel(this);
    Liste = new QComboBox(this);
    Liste->setObjectName(liste);
    auto* werte = new QGridLayout;
    werte->addWidget(CheckZentrieren, 0, 0, 1, 3);
    werte->addWidget(label3_, 1, 0);
    werte->addWidget(EditX, 1, 1);
    werte->addWidget(EditY, 1, 2);
    werte->addWidget(label2_, 2, 0);
    werte->addWidget(EditScale, 2, 1);
    werte->addWidget(label4_, 3, 0);
    werte->addWidget(Liste, 3, 1, 1, 2);

    PaintDXF = new PaintSurface(this);
    PaintDXF->setObjectName("PaintDXF");
    PaintDXF->setMinimumSize(200, 150);
    // The size is read at each paint, so the preview follows when the dialog is resized.
    PaintDXF->OnPaint = [this](Canvas& c) { v_->ZeichneVorschau(c, PaintDXF->width(), PaintDXF->height()); };

    BtnInfo4 = new QPushButton("Info", this);
    BtnInfo4->setObjectName("BtnInfo4");
    BtnOK = new QPushButton("Import", this);
    BtnOK->setObjectName("BtnOK");
    BtnOK->setDefault(true);
    BtnEsc = new QPushButton(this);
    BtnEsc->setObjectName("BtnEsc");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnInfo4);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnOK);
    knoepfe->addWidget(BtnEsc);

    auto* v = new QVBoxLayout(this);
    v->addLayout(dateiZeile);
    v->addLayout(werte);
    v->addWidget(PaintDXF, 1);
    v->addLayout(knoepfe);

    connect(BtnDatei2, &QPushButton::clicked, this, &DXFImportDialog::BtnDatei2Click);
    connect(CheckZentrieren, &QCheckBox::clicked, this, &DXFImportDialog::CheckZentrierenClick);
    connect(EditScale, &QLineEdit::textChanged, this, &DXFImportDialog::EditScaleChange);
    connect(EditX, &QLineEdit::textChanged, this, &DXFImportDialog::EditXYChange);
    connect(EditY, &QLineEdit::textChanged, this, &DXFImportDialog::EditXYChange);
    connect(BtnInfo4, &QPushButton::clicked, this,
            [this] { MessageDlg(InfoText(), MsgTyp::Information, Knopf::OK); });
    connect(BtnOK, &QPushButton::clicked, this, &DXFImportDialog::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, &DXFImportDialog::reject);
    // `clicked` is emitted for the user's clicks but not by setChecked, so the handler is called
    // by hand: it passes the initial state to `v_` and enables or disables the offset fields.
    CheckZentrierenClick(true);
}

void DXFImportDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored; going on would clear the file name and the chosen entry.
    if (e->spontaneous()) return;
    const std::vector<std::string> eintraege = v_->Zeige();
    EditDXFFile->clear();
    Liste->clear();
    for (const std::string& s : eintraege) Liste->addItem(Q(s));
    Liste->setCurrentIndex(eintraege.empty() ? -1 : 0);
    const QWidget* h = Bezugsfenster();
    // With a reference window the dialog stands 10 pixels right of and below its corner, otherwise
    // it keeps its own position.
    PlatziereFenster(*this, h ? Rahmen(*h).topLeft() + QPoint(10, 10) : Rahmen(*this).topLeft());
    PaintDXF->NeuZeichnen();
}

void DXFImportDialog::ZeigeOffsets()
{
    // Without the blockers, setting EditX would call EditXYChange, which copies the old text of
    // EditY into `v_` and so overwrites the new offset before it is shown.
    const QSignalBlocker bx(EditX), by(EditY);
    EditX->setText(Q(v_->EditX));
    EditY->setText(Q(v_->EditY));
}

void DXFImportDialog::BtnDatei2Click()
{
    // When nothing was opened, the file name, the offsets and the preview stay as they are.
    if (!v_->Oeffne(*OpenDialogDXF)) return;
    EditDXFFile->setText(Q(v_->Datei));
    ZeigeOffsets();
    PaintDXF->NeuZeichnen();
}

void DXFImportDialog::CheckZentrierenClick(bool an)
{
    v_->SetzeZentrieren(an);
    ZeigeOffsets();
    // The casts give the list one common element type, which cannot be deduced from QLabel* and
    // QLineEdit*.
    for (QWidget* w : {static_cast<QWidget*>(label3_), static_cast<QWidget*>(EditX), static_cast<QWidget*>(EditY)})
        w->setEnabled(v_->OffsetFrei());
    PaintDXF->NeuZeichnen();
}

void DXFImportDialog::EditScaleChange()
{
    // The text must be stored first, as EditScaleChange of `v_` takes no argument. The offsets are
    // shown again afterwards because they may depend on the scale.
    v_->EditScale = EditScale->text().toStdString();
    v_->EditScaleChange();
    ZeigeOffsets();
    PaintDXF->NeuZeichnen();
}

// Serves both offset fields and copies both texts, whichever of them changed.
void DXFImportDialog::EditXYChange()
{
    v_->EditX = EditX->text().toStdString();
    v_->EditY = EditY->text().toStdString();
    PaintDXF->NeuZeichnen();
}

void DXFImportDialog::BtnOKClick()
{
    if (!EingabenGueltig()) return;
    // An empty list has the index -1, which is passed on as 0.
    v_->Waehle(std::max(Liste->currentIndex(), 0));
    if (!v_->Importiere()) return;
    // accept() hides the dialog and sets its result before NachImport runs.
    accept();
    NachImport();
}

// The cancel button, the Escape key and closing the window all arrive here, since QDialog routes
// them through this virtual method; `v_` therefore learns of each cancellation.
void DXFImportDialog::reject()
{
    v_->Abbrechen();
    QDialog::reject();
}

} // namespace platform
