/*
 * Common life cycle of the load placement dialogs: opening restores the fields, hiding stores
 * them, and cancelling also ends the tool. Derived classes must set lfBox_ before the first
 * showing, which dereferences it.
 */
#include "rahmex/input/gui/Lastplatzierungsdialog.h"

#include <QComboBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/LastfallAuswahl.h"
#include "rahmex/input/gui/Hauptfensterhilfe.h"
#include "rahmex/input/gui/LastfallBoxFuellen.h"

namespace rahmex {

void TLastplatzierungsDialog::BtnEscClick()
{
    // Closing comes first: it hides the dialog, and hideEvent stores the fields before the
    // placement ends.
    close();
    BeendeWerkzeug();
    BeendeLastplatzierung();
}

void TLastplatzierungsDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    PlatziereAmHauptfenster(*this);
    FuelleLastfallBox(*lfBox_, LastfallBoxArt::Erzeugung);
    ZeigeFelder();
}

void TLastplatzierungsDialog::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    if (!e->spontaneous()) MerkeFelder();
}

void TLastplatzierungsDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        BtnEscClick();
        return;
    }
    // Escape never gets here, as QDialog would merely reject the dialog and leave the tool active.
    QDialog::keyPressEvent(e);
}

} // namespace rahmex
