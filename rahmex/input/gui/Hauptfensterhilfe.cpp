/*
 * Lets input dialogs act on the main window without holding a pointer to it. The helpers look the
 * window up in the register on every call and leave it alone when there is none.
 */
#include "rahmex/input/gui/Hauptfensterhilfe.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Mausbearbeitung.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/GraphEingabe.h"

namespace rahmex {

QWidget* HauptFenster()
{
    const platform::Formular* f = Formulare().Suche("TGraphEingabe");
    return f ? f->Fenster() : nullptr;
}

void BeendeWerkzeug()
{
    Bearbeitungsmodus = Modus::Auswahl;
    SetzeHauptCursor(0);
    if (QWidget* h = HauptFenster())
        if (auto* a = h->findChild<QAction*>("BtnSelect")) a->setChecked(true);
}

void DrueckeAuswahlKnopf()
{
    // setChecked emits toggled but not triggered, so slots bound to triggered do not run.
    if (QWidget* h = HauptFenster())
        if (auto* a = h->findChild<QAction*>("BtnSelect")) a->setChecked(true);
}

void SetzeHauptCursor(int nummer)
{
    // The cast gives null for a missing window as well as for one of another class.
    if (auto* m = dynamic_cast<TMausFenster*>(HauptFenster())) m->SetzeCursor(nummer);
}

void PlatziereAmHauptfenster(QWidget& dialog)
{
    if (const QWidget* h = HauptFenster()) {
        const QPoint p = Arbeitsecke(*h);
        // Negative coordinates are raised to 0: a corner at (-8, 40) becomes (0, 40).
        platform::PlatziereFenster(dialog, QPoint(std::max(p.x(), 0), std::max(p.y(), 0)));
    }
}

} // namespace rahmex
