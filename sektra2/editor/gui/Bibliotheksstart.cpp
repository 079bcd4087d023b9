// Only in libsektra2: the library's message boxes are Qt boxes. Its copy of the platform layer
// has a dialog sink of its own, which the host's cannot reach; the GUI test binary links the
// library statically and sets the one sink of the process itself.
#include "platform/core/Dialoge.h"
#include "platform/qt/QtDialoge.h"
#include "platform/qt/QtDispatcher.h"
#include "sektra2/analyses/gui/TDrucken.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "tavolo/Fensterexporte.h"

#include <QApplication>

#include <memory>

namespace {

void SorgeFuerQtDialoge()
{
    static std::unique_ptr<platform::QtDispatcher> dispatcher;
    static std::unique_ptr<platform::QtDialoge> dialoge;
    if (dialoge || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    dispatcher = std::make_unique<platform::QtDispatcher>();
    dialoge = std::make_unique<platform::QtDialoge>(*dispatcher);
    platform::SetzeDialoge(dialoge.get());
}

[[maybe_unused]] const bool angemeldet = [] {
    sektra2::BeimErzeugenDerFenster = &SorgeFuerQtDialoge;
    // The utility library's text window and viewer print through the library's print dialogs.
    RegistriereDruckfunktionen(&DruckeText, &DruckeMetaFile);
    return true;
}();

} // namespace
