/*
 * Adds the Extras command that runs ErzeugeAussparungen and redraws, and sets its caption in the
 * current language.
 */
#include "sektra2/editor/gui/TGraphEingabe.h"

#include "platform/qt/PaintSurface.h"
#include "sektra2/editor/Bearbeitungshilfen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace sektra2 {

void TGraphEingabe::BaueEingabebefehle(QMenu* extras)
{
    // Created without text; BeschrifteEingabebefehle finds the action again by this name.
    QAction* a = NeueAktion("Bewehrungs1", extras);
    connect(a, &QAction::triggered, this, [this] {
        ErzeugeAussparungen();
        Paint1->NeuZeichnen();
    });
}

void TGraphEingabe::BeschrifteEingabebefehle()
{
    if (QAction* a = Aktion("Bewehrungs1"))
        a->setText(QString::fromStdString(SprachText("Beton-Nettofläche erzeugen", "Create net area")));
}

} // namespace sektra2
