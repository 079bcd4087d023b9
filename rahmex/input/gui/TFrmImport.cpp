/*
 * Shows the state object z_ as a dialog and passes the user's input back to it. z_ decides which
 * boxes are ticked or enabled, opens the file and carries out the import; the widgets hold no
 * rules of their own. Zeige copies z_ to the widgets, while the open and import handlers read the
 * text fields into z_ before they use it.
 */
#include "rahmex/input/gui/TFrmImport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

std::unique_ptr<TFrmImport> instanzFrmImport;

} // namespace

TFrmImport::TFrmImport(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("FrmImport");
    setWindowTitle(ImportZustand::Titel());
    setModal(true);
    setFixedSize(333, 234);

    datei_ = new QLineEdit(this);
    datei_->setObjectName("EditFileName");
    oeffnen_ = new QPushButton("...", this);
    oeffnen_->setObjectName("BtnOpen");
    auto* dateiZeile = new QHBoxLayout;
    dateiZeile->addWidget(datei_, 1);
    dateiZeile->addWidget(oeffnen_);

    auto* raster = new QGridLayout;
    // The enum values must run from 0 without gaps, as they serve as index into boxen_ and as grid
    // position. The boxes fill columns of five: box 7 lands in row 2, column 1.
    for (int i = 0; i < ImportBoxAnzahl; ++i) {
        const auto b = static_cast<ImportBox>(i);
        auto* box = new QCheckBox(ImportZustand::Text(b), this);
        box->setObjectName(ImportZustand::Name(b));
        boxen_[static_cast<std::size_t>(i)] = box;
        raster->addWidget(box, i % 5, i / 5);
        // clicked is sent for user actions only, unlike toggled, so the setChecked calls in Zeige
        // do not come back here. One click may change other boxes in z_, hence the full refresh.
        connect(box, &QCheckBox::clicked, this, [this, b](bool an) {
            z_.Klick(b, an);
            Zeige();
        });
    }

    dx_ = new QLineEdit(this);
    dx_->setObjectName("EditDX");
    dy_ = new QLineEdit(this);
    dy_->setObjectName("EditDY");
    auto* versatz = new QHBoxLayout;
    auto* versatzText = new QLabel("Offset dx / dy =", this);
    versatz->addWidget(versatzText);
    // Empty offsets are no shift.
    MarkiereZahlfeld(dx_, versatzText, true);
    MarkiereZahlfeld(dy_, versatzText, true);
    versatz->addWidget(dx_);
    versatz->addWidget(dy_);
    versatz->addWidget(new QLabel("[ m ]", this));

    ok_ = new QPushButton("Import", this);
    ok_->setObjectName("BtnOK");
    // Return starts the import.
    ok_->setDefault(true);
    esc_ = new QPushButton("Abbrechen", this);
    esc_->setObjectName("BtnEsc");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(esc_);

    auto* v = new QVBoxLayout(this);
    v->addLayout(dateiZeile);
    v->addLayout(raster);
    v->addLayout(versatz);
    v->addLayout(knoepfe);

    connect(oeffnen_, &QPushButton::clicked, this, &TFrmImport::BtnOpenClick);
    connect(ok_, &QPushButton::clicked, this, &TFrmImport::BtnOKClick);
    connect(esc_, &QPushButton::clicked, this, &QDialog::reject);
    // Needs all boxes and text fields to exist, so it comes last.
    Zeige();
}

void TFrmImport::Zeige()
{
    for (int i = 0; i < ImportBoxAnzahl; ++i) {
        const ImportBoxZustand& b = z_.Box(static_cast<ImportBox>(i));
        boxen_[static_cast<std::size_t>(i)]->setChecked(b.An);
        boxen_[static_cast<std::size_t>(i)]->setEnabled(b.Frei);
    }
    datei_->setText(Q(z_.Datei));
    dx_->setText(Q(z_.DX));
    dy_->setText(Q(z_.DY));
}

void TFrmImport::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    // Centred again on each opening, not just the first.
    platform::ZentriereFenster(*this);
}

void TFrmImport::BtnOpenClick()
{
    // The typed name goes into z_ first, so that Oeffnen starts from what the user sees.
    // Afterwards only the file field is rewritten, which leaves offsets being typed untouched.
    z_.Datei = datei_->text().toStdString();
    z_.Oeffnen(Fenster().OeffnenDialog());
    datei_->setText(Q(z_.Datei));
}

void TFrmImport::BtnOKClick()
{
    // Nothing is taken over into z_ while a number field is invalid. The dialog closes only if
    // Importiere reports success; otherwise it stays open with its entries.
    if (!ZahlfelderPruefen(*this)) return;
    z_.Datei = datei_->text().toStdString();
    z_.DX = dx_->text().toStdString();
    z_.DY = dy_->text().toStdString();
    if (z_.Importiere()) accept();
}

// The same instance is handed out each time, so z_ and with it the ticks and texts last from one
// opening to the next.
TFrmImport& FrmImport()
{
    if (!instanzFrmImport) instanzFrmImport = std::make_unique<TFrmImport>();
    return *instanzFrmImport;
}

void EntferneFrmImport() { instanzFrmImport.reset(); }

} // namespace rahmex
