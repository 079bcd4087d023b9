#include "sektra2/editor/gui/TImportDXF.h"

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
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/HilfsFunctions.h"

namespace sektra2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

TImportDXF::TImportDXF(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("ImportDXF");
    setModal(true);
    resize(566, 536);
    OpenDialogDXF = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Oeffnen, this);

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
    label3_ = new QLabel("Offset X / Y =                           /", this);
    EditX = new QLineEdit(Q(z_.EditX), this);
    EditX->setObjectName("EditX");
    EditY = new QLineEdit(Q(z_.EditY), this);
    EditY->setObjectName("EditY");
    label2_ = new QLabel(this);
    EditScale = new QLineEdit(Q(z_.EditScale), this);
    EditScale->setObjectName("EditScale");
    label4_ = new QLabel("Material:", this);
    ComboMaterial = new QComboBox(this);
    ComboMaterial->setObjectName("ComboMaterial");
    auto* werte = new QGridLayout;
    werte->addWidget(CheckZentrieren, 0, 0, 1, 3);
    werte->addWidget(label3_, 1, 0);
    werte->addWidget(EditX, 1, 1);
    werte->addWidget(EditY, 1, 2);
    werte->addWidget(label2_, 2, 0);
    werte->addWidget(EditScale, 2, 1);
    werte->addWidget(label4_, 3, 0);
    werte->addWidget(ComboMaterial, 3, 1, 1, 2);

    PaintDXF = new platform::PaintSurface(this);
    PaintDXF->setObjectName("PaintDXF");
    PaintDXF->setMinimumSize(200, 150);
    PaintDXF->OnPaint = [this](platform::Canvas& c) { z_.ZeichneVorschau(c, PaintDXF->width(), PaintDXF->height()); };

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

    connect(BtnDatei2, &QPushButton::clicked, this, &TImportDXF::BtnDatei2Click);
    connect(CheckZentrieren, &QCheckBox::clicked, this, &TImportDXF::CheckZentrierenClick);
    connect(EditScale, &QLineEdit::textChanged, this, &TImportDXF::EditScaleChange);
    connect(EditX, &QLineEdit::textChanged, this, &TImportDXF::EditXYChange);
    connect(EditY, &QLineEdit::textChanged, this, &TImportDXF::EditXYChange);
    connect(BtnInfo4, &QPushButton::clicked, this,
            [] { platform::MessageDlg(DXFPolygonImport::Info(), platform::MsgTyp::Information, platform::Knopf::OK); });
    connect(BtnOK, &QPushButton::clicked, this, &TImportDXF::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, &TImportDXF::reject);
    CheckZentrierenClick(true);
    WechselSprache();
}

void TImportDXF::WechselSprache()
{
    setWindowTitle(Q(DXFPolygonImport::Titel()));
    label1_->setText(Q(SprachText("Dateiname", "File name")));
    BtnDatei2->setText(Q(SprachText("DXF öffnen", "Open DXF")));
    CheckZentrieren->setText(Q(SprachText("Automatisch zentrieren", "Centre DXF-file")));
    label2_->setText(Q(SprachText("Skalierung =", "Scale =")));
    BtnInfo4->setToolTip(Q(SprachText("Information zum DXF-Import von Polylinien", "Information for DXF-import of polylines")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
}

void TImportDXF::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    const std::vector<std::string> eintraege = z_.Zeige();
    EditDXFFile->clear();
    ComboMaterial->clear();
    for (const std::string& s : eintraege) ComboMaterial->addItem(Q(s));
    ComboMaterial->setCurrentIndex(eintraege.empty() ? -1 : 0);
    // 10 pixels right of and below the editor, inside the screen.
    const QWidget* h = EditorHauptfenster();
    platform::PlatziereFenster(*this, h ? platform::Rahmen(*h).topLeft() + QPoint(10, 10) : platform::Rahmen(*this).topLeft());
    PaintDXF->NeuZeichnen();
}

void TImportDXF::ZeigeOffsets()
{
    const QSignalBlocker bx(EditX), by(EditY);
    EditX->setText(Q(z_.EditX));
    EditY->setText(Q(z_.EditY));
}

void TImportDXF::BtnDatei2Click()
{
    if (!z_.Oeffne(*OpenDialogDXF)) return;
    EditDXFFile->setText(Q(z_.Datei));
    ZeigeOffsets();
    PaintDXF->NeuZeichnen();
}

void TImportDXF::CheckZentrierenClick(bool an)
{
    z_.SetzeZentrieren(an);
    ZeigeOffsets();
    for (QWidget* w : {static_cast<QWidget*>(label3_), static_cast<QWidget*>(EditX), static_cast<QWidget*>(EditY)}) w->setEnabled(!an);
    PaintDXF->NeuZeichnen();
}

void TImportDXF::EditScaleChange()
{
    z_.EditScale = EditScale->text().toStdString();
    z_.EditScaleChange();
    ZeigeOffsets();
    PaintDXF->NeuZeichnen();
}

void TImportDXF::EditXYChange()
{
    z_.EditX = EditX->text().toStdString();
    z_.EditY = EditY->text().toStdString();
    PaintDXF->NeuZeichnen();
}

void TImportDXF::BtnOKClick()
{
    z_.Material = std::max(ComboMaterial->currentIndex(), 0);
    if (!z_.Importiere()) return;
    accept();
    if (TGraphEingabe* g = GraphEingabe()) {
        ZoomAlles(std::max(1, g->Paint1->width()), std::max(1, g->Paint1->height()));
        g->ZeigeSchalter();
    }
    PixelRechnen();
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
}

void TImportDXF::reject()
{
    z_.Abbrechen();
    QDialog::reject();
}

} // namespace sektra2
