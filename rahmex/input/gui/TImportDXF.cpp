/*
 * Fits the general DXF import dialog of the platform layer to this program. It supplies the state
 * object, the texts in two languages, the number check and the window to refer to; the widgets
 * used here come from the base class.
 */
#include "rahmex/input/gui/TImportDXF.h"

#include <QLabel>
#include <QPushButton>
#include <QCheckBox>
#include <QLineEdit>

#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

std::unique_ptr<TImportDXF> instanzImportDXF;

} // namespace

TImportDXF::TImportDXF(QWidget* eltern)
    : DXFImportDialog(std::make_unique<ImportDXFZustand>(), "ComboQuerschnitte", eltern)
{
    setMinimumSize(566, 462);
    label3_->setText("Offset x / y =");
    MarkiereZahlfeld(EditX, label3_);
    MarkiereZahlfeld(EditY, label3_);
    MarkiereZahlfeld(EditScale, label2_);
    // Called from the constructor, so the captions are in place before the first showing.
    WechselSprache();
}

bool TImportDXF::EingabenGueltig() { return ZahlfelderPruefen(*this); }

void TImportDXF::WechselSprache()
{
    setWindowTitle(Q(ImportDXFZustand::Titel()));
    label1_->setText(Q(SprachText("Dateiname", "Filename")));
    BtnDatei2->setText(Q(SprachText("DXF öffnen", "Open DXF")));
    CheckZentrieren->setText(Q(SprachText("Automatisch zentrieren", "Center automatically")));
    label2_->setText(Q(SprachText("Skalierung =", "Scale factor =")));
    label4_->setText(Q(SprachText("Querschnitt:", "Cross-Section:")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
}

const QWidget* TImportDXF::Bezugsfenster() const
{
    // The main window is looked up by name at each call, and null is returned while it is not
    // registered.
    const platform::Formular* haupt = Formulare().Suche("TGraphEingabe");
    return haupt ? haupt->Fenster() : nullptr;
}

TImportDXF& ImportDXF()
{
    if (!instanzImportDXF) instanzImportDXF = std::make_unique<TImportDXF>();
    return *instanzImportDXF;
}

void EntferneImportDXF() { instanzImportDXF.reset(); }

} // namespace rahmex
