#include "rahmex/input/gui/TImportDXF.h"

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
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/Fensterliste.h"

namespace rahmex {

namespace {

std::unique_ptr<TImportDXF> instanz;

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

TImportDXF::TImportDXF(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("ImportDXF");
    setModal(true);
    resize(566, 536);
    setMinimumSize(566, 462);
    OpenDialogDXF = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Oeffnen, this);

    label1_ = new QLabel(this);
    datei_ = new QLineEdit(this);
    datei_->setObjectName("EditDXFFile");
    datei_->setReadOnly(true);
    oeffnen_ = new QPushButton(this);
    oeffnen_->setObjectName("BtnDatei2");
    auto* dateiZeile = new QHBoxLayout;
    dateiZeile->addWidget(label1_);
    dateiZeile->addWidget(datei_, 1);
    dateiZeile->addWidget(oeffnen_);

    zentrieren_ = new QCheckBox(this);
    zentrieren_->setObjectName("CheckZentrieren");
    zentrieren_->setChecked(true);
    label3_ = new QLabel("Offset x / y =", this);
    x_ = new QLineEdit(Q(z_.EditX), this);
    x_->setObjectName("EditX");
    y_ = new QLineEdit(Q(z_.EditY), this);
    y_->setObjectName("EditY");
    label2_ = new QLabel(this);
    skala_ = new QLineEdit(Q(z_.EditScale), this);
    skala_->setObjectName("EditScale");
    label4_ = new QLabel(this);
    querschnitte_ = new QComboBox(this);
    querschnitte_->setObjectName("ComboQuerschnitte");
    auto* werte = new QGridLayout;
    werte->addWidget(zentrieren_, 0, 0, 1, 3);
    werte->addWidget(label3_, 1, 0);
    werte->addWidget(x_, 1, 1);
    werte->addWidget(y_, 1, 2);
    werte->addWidget(label2_, 2, 0);
    werte->addWidget(skala_, 2, 1);
    werte->addWidget(label4_, 3, 0);
    werte->addWidget(querschnitte_, 3, 1, 1, 2);

    vorschau_ = new platform::PaintSurface(this);
    vorschau_->setObjectName("PaintDXF");
    vorschau_->setMinimumSize(200, 150);
    vorschau_->OnPaint = [this](platform::Canvas& c) { z_.ZeichneVorschau(c, vorschau_->width(), vorschau_->height()); };

    info_ = new QPushButton("Info", this);
    info_->setObjectName("BtnInfo4");
    ok_ = new QPushButton("Import", this);
    ok_->setObjectName("BtnOK");
    ok_->setDefault(true);
    esc_ = new QPushButton(this);
    esc_->setObjectName("BtnEsc");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(info_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(esc_);

    auto* v = new QVBoxLayout(this);
    v->addLayout(dateiZeile);
    v->addLayout(werte);
    v->addWidget(vorschau_, 1);
    v->addLayout(knoepfe);

    connect(oeffnen_, &QPushButton::clicked, this, &TImportDXF::BtnDatei2Click);
    connect(zentrieren_, &QCheckBox::clicked, this, &TImportDXF::CheckZentrierenClick);
    connect(skala_, &QLineEdit::textChanged, this, &TImportDXF::EditScaleChange);
    connect(x_, &QLineEdit::textChanged, this, &TImportDXF::EditXYChange);
    connect(y_, &QLineEdit::textChanged, this, &TImportDXF::EditXYChange);
    connect(info_, &QPushButton::clicked, this, &TImportDXF::BtnInfo4Click);
    connect(ok_, &QPushButton::clicked, this, &TImportDXF::BtnOKClick);
    connect(esc_, &QPushButton::clicked, this, &TImportDXF::reject);
    CheckZentrierenClick(true);
    WechselSprache();
}

void TImportDXF::WechselSprache()
{
    setWindowTitle(Q(ImportDXFZustand::Titel()));
    label1_->setText(Q(SprachText("Dateiname", "Filename")));
    oeffnen_->setText(Q(SprachText("DXF öffnen", "Open DXF")));
    zentrieren_->setText(Q(SprachText("Automatisch zentrieren", "Center automatically")));
    label2_->setText(Q(SprachText("Skalierung =", "Scale factor =")));
    label4_->setText(Q(SprachText("Querschnitt:", "Cross-Section:")));
    esc_->setText(Q(SprachText("Abbrechen", "Cancel")));
}

void TImportDXF::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    const std::vector<std::string> eintraege = z_.Zeige();
    datei_->clear();
    querschnitte_->clear();
    for (const std::string& s : eintraege) querschnitte_->addItem(Q(s));
    querschnitte_->setCurrentIndex(eintraege.empty() ? -1 : 0);
    // 10 pixels right of and below the main window, inside the screen.
    const platform::Formular* haupt = Formulare().Suche("TGraphEingabe");
    const QWidget* h = haupt ? haupt->Fenster() : nullptr;
    platform::PlatziereFenster(*this, h ? platform::Rahmen(*h).topLeft() + QPoint(10, 10) : platform::Rahmen(*this).topLeft());
    vorschau_->NeuZeichnen();
}

void TImportDXF::ZeigeOffsets()
{
    const QSignalBlocker bx(x_), by(y_);
    x_->setText(Q(z_.EditX));
    y_->setText(Q(z_.EditY));
}

void TImportDXF::BtnDatei2Click()
{
    if (!z_.Oeffne(*OpenDialogDXF)) return;
    datei_->setText(Q(z_.Datei));
    ZeigeOffsets();
    vorschau_->NeuZeichnen();
}

void TImportDXF::CheckZentrierenClick(bool an)
{
    z_.SetzeZentrieren(an);
    ZeigeOffsets();
    for (QWidget* w : {static_cast<QWidget*>(label3_), static_cast<QWidget*>(x_), static_cast<QWidget*>(y_)})
        w->setEnabled(z_.OffsetFrei());
    vorschau_->NeuZeichnen();
}

void TImportDXF::EditScaleChange()
{
    z_.EditScale = skala_->text().toStdString();
    z_.EditScaleChange();
    ZeigeOffsets();
    vorschau_->NeuZeichnen();
}

void TImportDXF::EditXYChange()
{
    z_.EditX = x_->text().toStdString();
    z_.EditY = y_->text().toStdString();
    vorschau_->NeuZeichnen();
}

void TImportDXF::BtnInfo4Click()
{
    platform::MessageDlg(ImportDXFZustand::Info(), platform::MsgTyp::Information, platform::Knopf::OK);
}

void TImportDXF::BtnOKClick()
{
    z_.Querschnitt = std::max(querschnitte_->currentIndex(), 0);
    if (z_.Importiere()) accept();
}

void TImportDXF::reject()
{
    z_.Abbrechen();
    QDialog::reject();
}

TImportDXF& ImportDXF()
{
    if (!instanz) instanz = std::make_unique<TImportDXF>();
    return *instanz;
}

void EntferneImportDXF() { instanz.reset(); }

} // namespace rahmex
